#pragma once
// Backup Files (sav): copies the club's eight files to a drive or folder, or back ("Restore Files").
// What it does comes from the mode code the maintenance menu left: "S", "SE" (save, then end) or "RE".
#include <QWidget>

#include "club/BackupFiles.h"
#include "club/ClubContext.h"
#include "club/Platform.h"
#include "club/screens/Navigator.h"
#include "ui/BackupPlaceForm.h"

namespace club::screens {

class BackupScreen : public QWidget {
    Q_OBJECT
public:
    BackupScreen(ClubContext& ctx, const Navigator& nav, const BackupPlaces& places, QWidget* parent = nullptr);
    BackupOperation operation() const { return operation_; }

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void continueCopy();

    ClubContext& ctx_;
    const Navigator& nav_;
    const BackupPlaces& places_;
    BackupOperation operation_;
    ui::BackupPlaceForm form_;
    bool ending_ = false;
};

}  // namespace club::screens
