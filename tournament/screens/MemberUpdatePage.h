#pragma once
// The "&Update" page of Add/Edit Tournament Players: posting the round to the members and the
// tournament's own totals. The page reads its boxes, calls tournament/MemberPosting and tells
// what came of it.
#include <QWidget>

#include "core/MemberIndex.h"
#include "core/RecordFile.h"
#include "tournament/TournamentContext.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace ui {
class HintPanel;
}

namespace tournament::screens {

class MemberUpdatePage : public QWidget {
    Q_OBJECT
public:
    // members and memberIndexes belong to the players screen, which opens the member file.
    MemberUpdatePage(TournamentContext& ctx, const core::RecordFile<core::MemberRecord>& members,
                     const core::MemberIndexes& memberIndexes, QWidget* parent = nullptr);
    // Without a member file only the totals that need no member are offered.
    void setMembersPresent(bool present);
    void addHints(ui::HintPanel& hints);

private:
    void updateMembers();
    void updateTotals();

    TournamentContext& ctx_;
    const core::RecordFile<core::MemberRecord>& members_;
    const core::MemberIndexes& memberIndexes_;
    QWidget* frame_;
    QCheckBox* nineHole_;
    QCheckBox* tournament_;
    QCheckBox* away_;
    QCheckBox* ringerboard_;
    QPushButton* membersButton_;
    QCheckBox* handicaps_;
    QCheckBox* addToSeason_;
    QCheckBox* clearScores_;
    QCheckBox* clearSeason_;
    QWidget* selector_;
    QRadioButton* holes18_;
    QRadioButton* front_;
    QRadioButton* back_;
    QPushButton* totalsButton_;
};

}  // namespace tournament::screens
