#pragma once
// PCC of the Day (`pcc`): the operator enters the playing conditions calculation of a day at a
// course for the World Handicap System (-1 to +3, 0 when nothing is entered).
#include <QDialog>

#include "club/ClubContext.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace club::screens {

class PccScreen : public QDialog {

public:
    explicit PccScreen(ClubContext& context, QWidget* parent = nullptr);

private:
    void showStored();
    void save();
    std::int32_t dateKey() const;

    ClubContext& ctx_;
    QLineEdit* date_;
    QComboBox* course_;
    QComboBox* pcc_;
    QLabel* status_;
};

}  // namespace club::screens
