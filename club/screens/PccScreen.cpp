/*
 * Shows and stores one playing conditions value per day and course. The date box and the course
 * list together form the key. Whenever either changes, the stored value is looked up again and put
 * in the value list, and saving writes the list's value back under the same key. Both directions
 * depend on the value list being in ascending order without gaps, because values and list rows are
 * converted by a fixed offset.
 */
#include "club/screens/PccScreen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Dates.h"
#include "handicap/PccBook.h"
#include "ui/Boxes.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

namespace club::screens {

namespace {
// Value of row 0 in the list below, so row = value - LowestPcc: a stored +2 selects row 3, and row
// 3 saves as 3 + (-1) = 2. Changing the first choice means changing this too.
constexpr int LowestPcc = -1;
const char* const PccChoices[] = {"-1", "0", "+1", "+2", "+3"};
}  // namespace

PccScreen::PccScreen(ClubContext& context, QWidget* parent) : QDialog(parent), ctx_(context) {
    setObjectName("pcc");
    setWindowTitle("PCC of the Day");
    date_ = ui::makeBox("dateBox", 8, core::KeyMode::Upper, ctx_.prompts, this);
    date_->setText(QString::fromStdString(core::dateText(ctx_.clock.today())));
    course_ = new QComboBox(this);
    course_->setObjectName("courseList");
    for (int r = 1; r <= ctx_.data.courses.count(); ++r) {
        // Record numbers run from 1 to count inclusive, and a record that cannot be read is left
        // out, so a list row is not a record number. The course id travels as item data for that
        // reason.
        if (const auto c = ctx_.data.courses.read(r))
            course_->addItem(ui::fromRecord(c->CourseName.trimmed()), ui::fromRecord(c->CourseId.str()));
    }
    pcc_ = new QComboBox(this);
    pcc_->setObjectName("pccList");
    for (const char* choice : PccChoices) pcc_->addItem(choice);
    auto* save = ui::makeButton("Sa&ve", "saveButton", this);
    auto* exit = ui::makeButton("E&xit", "exitButton", this);
    status_ = new QLabel(this);
    status_->setObjectName("statusPanel");

    auto* form = new QFormLayout;
    form->addRow(ui::makeCaption("&Date", date_), date_);
    form->addRow(ui::makeCaption("&Course", course_), course_);
    form->addRow(ui::makeCaption("&PCC", pcc_), pcc_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(status_);
    ui::centreOnFirstShow(this);

    connect(date_, &QLineEdit::editingFinished, this, [this] {
        // Runs on Enter or when the box loses focus. The box takes the returned text even after a
        // beep, and the lookup must follow that, since dateKey() reads the box.
        const core::DateEntry e = core::dateFromTyped(ui::toRecord(date_->text()), ctx_.clock.today());
        if (e.beep) ctx_.prompts.beep();
        date_->setText(ui::fromRecord(e.text));
        showStored();
    });
    connect(course_, &QComboBox::currentIndexChanged, this, [this] { showStored(); });
    // The local button pointer hides the method of the same name here, hence the explicit this.
    connect(save, &QPushButton::clicked, this, [this] { this->save(); });
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    showStored();
}

std::int32_t PccScreen::dateKey() const { return core::dateKey(ui::toRecord(date_->text())); }

// Does nothing without a course or with a date key of 0 or less, leaving the previous value and
// status on display.
void PccScreen::showStored() {
    if (course_->currentIndex() < 0 || dateKey() <= 0) return;
    const int stored = handicap::pccFor(ctx_.data.dataPath(""), dateKey(), ui::toRecord(course_->currentData().toString()));
    pcc_->setCurrentIndex(stored - LowestPcc);
    status_->clear();
}

void PccScreen::save() {
    if (course_->currentIndex() < 0 || dateKey() <= 0) {
        ctx_.prompts.beep();
        return;
    }
    const bool saved = handicap::setPcc(ctx_.data.dataPath(""), dateKey(),
                                        ui::toRecord(course_->currentData().toString()), pcc_->currentIndex() + LowestPcc);
    if (!saved) {
        ctx_.prompts.tell("PCC Not Saved!");
        return;
    }
    status_->setText("PCC Saved");
}

}  // namespace club::screens
