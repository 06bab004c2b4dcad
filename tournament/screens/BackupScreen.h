#pragma once
// Backup Files (sav), "Restore Files" when restoring: copies the open tournament, tntcrs.txt and
// tntset.txt to a drive or folder, or back.
#include <QWidget>

#include "core/Platform.h"
#include "tournament/Backup.h"
#include "tournament/TournamentContext.h"
#include "tournament/screens/Navigator.h"
#include "ui/BackupPlaceForm.h"

namespace tournament::screens {

class BackupScreen : public QWidget {
    Q_OBJECT
public:
    BackupScreen(TournamentContext& ctx, const Navigator& nav, const core::BackupPlaces& places, BackupMode mode,
                 QWidget* parent = nullptr);
    BackupMode mode() const { return mode_; }

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void continueCopy();

    TournamentContext& ctx_;
    const Navigator& nav_;
    const core::BackupPlaces& places_;
    BackupMode mode_;
    ui::BackupPlaceForm form_;
};

}  // namespace tournament::screens
