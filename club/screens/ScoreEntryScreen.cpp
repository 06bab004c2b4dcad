/*
 * Runs the entry of one member's round: the widgets gather course, tees, part of the course, hole
 * scores or a total, putts, marks and date, and entry_ holds the round and decides what it
 * accepts. Signals and the event filter lead to small handlers that pass a change to entry_ and
 * then redraw from its answer, so the screen follows entry_ and not the other way round. A course
 * has to be chosen before a member is shown, because the tees and ratings on show come from both.
 * The screen works for one preset member, closing after a posted round, or for an operator who
 * enters member after member. Every way out passes through closeEvent, which settles unsaved
 * entries before the next screen opens.
 */
#include "club/screens/ScoreEntryScreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/Dates.h"
#include "core/Format.h"
#include "ui/Boxes.h"
#include "ui/HintPanel.h"
#include "ui/PickList.h"
#include "ui/PointerNote.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

namespace club::screens {

namespace {

// The four Parts, PartNames and PartCaptions entries run in step, and partButtons_ takes the same
// index. setHints and the focus calls use fixed positions, such as partButtons_[0] for Front, so a
// change of order has to be made in all of them.
constexpr CoursePart Parts[4] = {CoursePart::Front, CoursePart::Back, CoursePart::Other, CoursePart::Eighteen};
const char* const PartNames[4] = {"frontButton", "backButton", "otherButton", "eighteenButton"};
const char* const PartCaptions[4] = {"Front 9 [F]", "Back 9 [B]", "Other 9 [O]", "18 Holes [T]"};
// Ordered nine by nine, rating before slope, so a figure's index is twice the nine plus 0 or 1.
// buildCourseArea and showRatings both count on that order.
const char* const FigureNames[6] = {"frontRatingPanel", "frontSlopePanel", "backRatingPanel",
                                    "backSlopePanel",   "otherRatingPanel", "otherSlopePanel"};

// Zero and negative values come out as an empty text, so a par, total or held score that is not
// there leaves its panel blank instead of showing 0.
QString number(int v) { return v > 0 ? QString::number(v) : QString(); }

// minChars reserves room for that many letters W plus 8 pixels for the frame, so the panel does
// not shrink when its text is short or empty. With 0 the label keeps its natural width.
QLabel* panel(const QString& name, int minChars = 0) {
    auto* l = new QLabel;
    l->setObjectName(name);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (minChars > 0) l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString(minChars, 'W')) + 8);
    return l;
}

// A rating figure as the panel shows it: ratings with one decimal, slopes whole.
QString figureText(double v, bool slope) {
    // lround goes to the nearest whole number with halves away from zero, so a slope of 112.5
    // shows as 113. A rating of 36 shows as 36.0.
    if (slope) return QString::number(std::lround(v));
    return QString::number(v, 'f', 1);
}

// The status line after a save.
constexpr const char* RoundPostedStatus = " Round posted";
constexpr const char* NineHeldStatus = " Nine held for the next nine";

// Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter, so both
// are tested.
bool isEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

}  // namespace

// Qt::Window makes this a window of its own even when a parent is given. The body keeps a strict
// order: the note, then the widgets, then the course, then the member, since each step uses what
// the one before it set up.
ScoreEntryScreen::ScoreEntryScreen(ClubContext& context, const Navigator& navigator, ui::PointerNote* note,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(context), nav_(navigator), note_(note), entry_(context) {
    setObjectName("scr");
    setWindowTitle("Score Entry");
    ui::closeOnAltF4(this);
    // A caller may pass no note. The screen then makes one that ownNote_ keeps alive, and from
    // here on note_ can be used without a null test. This comes before build, which hands note_ to
    // the hint panel.
    if (!note_) {
        ownNote_ = std::make_unique<ui::PointerNote>();
        note_ = ownNote_.get();
    }
    build();

    dateBox_->setText(ui::fromRecord(core::dateText(ctx_.clock.today())));
    fillCourseList();
    // Row -1 stands for the home course. The list must be filled by now so that the matching row
    // can be marked, and showMember further down needs the course for its tees and ratings.
    chooseCourse(-1);

    // takeUpMember runs only when memberEntry says so. If it fails, memberMode_ stays false and
    // the screen opens in the operator's layout with the member box.
    memberMode_ = entry_.memberEntry() && entry_.takeUpMember(ctx_.currentMemberRecord, handicap::EntryMode::Member);
    if (memberMode_) {
        memberLabel_->hide();
        memberBox_->hide();
        memberPickList_->hide();
        showMember();
        courseList_->setFocus();
    } else {
        memberPanel_->setEnabled(false);
        memberPanel_->hide();
        memberBox_->setFocus();
    }
    resetScreen();
    adjustSize();
    ui::centre(this);
}

// The note may belong to the caller and outlive this screen, so it is hidden here rather than left
// showing. When it is the screen's own, ownNote_ is still alive while this body runs.
ScoreEntryScreen::~ScoreEntryScreen() {
    if (note_) note_->hide();
}

// ---- building ----------------------------------------------------------------------------------

void ScoreEntryScreen::build() {
    hints_ = new ui::HintPanel(this, ctx_.data.settings.hintsOn(), note_);
    saveButton_ = ui::makeButton("Save [F2]", "saveButton");
    exitButton_ = ui::makeButton("Exit [F4]", "exitButton");
    connect(saveButton_, &QPushButton::clicked, this, &ScoreEntryScreen::saveButton);
    // The button calls close, as F4 and Esc do in formKey, so the question about unsaved entries
    // is asked in one place, closeEvent.
    connect(exitButton_, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton_);
    buttons->addWidget(exitButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildMemberArea());
    layout->addWidget(buildCourseArea());
    layout->addWidget(buildScoreArea());
    layout->addLayout(buttons);
    layout->addWidget(hints_);

    // These three come last because they need the finished widgets: setHints uses their pointers,
    // setTabOrder needs them in one window, and watchKeys finds only children that the layout has
    // already placed under this screen.
    setHints();
    chainTabOrder();
    watchKeys();
}

QWidget* ScoreEntryScreen::buildMemberArea() {
    auto* area = new QWidget;
    memberLabel_ = new QLabel("Member (nnn)");
    memberLabel_->setObjectName("memberLabel");
    memberBox_ = ui::makeBox("memberBox", 15, core::KeyMode::Upper, ctx_.prompts);
    memberBox_->setFixedWidth(memberBox_->fontMetrics().horizontalAdvance(QString(12, 'W')));
    memberLabel_->setBuddy(memberBox_);
    memberBox_->installEventFilter(this);

    memberPickList_ = ui::makePickList("memberPickList", 6, ui::MemberLineChars);
    // A mouse click arrives as itemClicked. Enter on the list passes eventFilter untouched and
    // arrives as itemActivated, so the keyboard can choose a member too.
    connect(memberPickList_, &QListWidget::itemClicked, this, &ScoreEntryScreen::chooseListedMember);
    connect(memberPickList_, &QListWidget::itemActivated, this, &ScoreEntryScreen::chooseListedMember);

    memberPanel_ = new QFrame;
    memberPanel_->setObjectName("memberPanel");
    memberPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    memberName_ = panel("memberNamePanel", 16);
    QFont big = memberName_->font();
    big.setBold(true);
    memberName_->setFont(big);
    sexPanel_ = panel("sexPanel", 1);
    classPanel_ = panel("classPanel", 1);
    leaguesPanel_ = panel("leaguesPanel", 3);
    // The panel keeps its room while hidden, so the window neither grows nor moves when a member is chosen.
    QSizePolicy keepRoom = memberPanel_->sizePolicy();
    // A hidden widget normally gives up its place in the layout; this setting makes the layout
    // keep it.
    keepRoom.setRetainSizeWhenHidden(true);
    memberPanel_->setSizePolicy(keepRoom);
    auto* panelRow = new QHBoxLayout(memberPanel_);
    panelRow->addWidget(memberName_, 1);
    panelRow->addWidget(sexPanel_);
    panelRow->addWidget(classPanel_);
    panelRow->addWidget(leaguesPanel_);

    dateBox_ = ui::makeBox("dateBox", 8, core::KeyMode::Upper, ctx_.prompts);
    dateBox_->setFixedWidth(dateBox_->fontMetrics().horizontalAdvance("00-00-0000") + 8);
    dateBox_->installEventFilter(this);
    auto* dateLabel = new QLabel("Date");
    dateLabel->setBuddy(dateBox_);

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(dateLabel);
    dateRow->addWidget(dateBox_);

    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(memberLabel_, 0, 0);
    grid->addWidget(memberBox_, 1, 0, Qt::AlignTop);
    grid->addWidget(memberPickList_, 0, 1, 2, 1);
    grid->addWidget(memberPanel_, 2, 0, 1, 2);
    grid->addLayout(dateRow, 0, 3, Qt::AlignRight | Qt::AlignTop);
    grid->setColumnStretch(2, 1);
    return area;
}

QWidget* ScoreEntryScreen::buildCourseArea() {
    auto* area = new QWidget;
    courseList_ = new QListWidget;
    courseList_->setObjectName("courseList");
    courseList_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    courseList_->setFixedHeight(courseList_->fontMetrics().height() * 5 + 8);
    courseList_->setMinimumWidth(courseList_->fontMetrics().horizontalAdvance(QString(26, 'W')));
    courseList_->installEventFilter(this);
    // currentRowChanged also fires when code moves the current row, not just for the user. Code
    // that fills a list or marks a row therefore blocks the list's signals first, or it would
    // choose a course by itself.
    connect(courseList_, &QListWidget::currentRowChanged, this, &ScoreEntryScreen::chooseCourse);

    teesList_ = new QListWidget;
    teesList_->setObjectName("teesList");
    teesList_->setFixedHeight(courseList_->height());
    teesList_->setMinimumWidth(teesList_->fontMetrics().horizontalAdvance(QString(16, 'W')));
    teesList_->installEventFilter(this);
    connect(teesList_, &QListWidget::currentRowChanged, this, &ScoreEntryScreen::chooseTees);

    courseName_ = panel("courseNamePanel", 16);
    teesName_ = panel("teesNamePanel", 10);

    ratingPanel_ = new QFrame;
    ratingPanel_->setObjectName("ratingPanel");
    ratingPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* figures = new QGridLayout(ratingPanel_);
    auto* caption = new QLabel("&Rating   Slope");
    // As the caption's buddy, the tees list gets the focus on Alt+R, from the ampersand in the
    // caption.
    caption->setBuddy(teesList_);
    figures->addWidget(caption, 0, 1, 1, 2);
    const char* rows[3] = {"F", "B", "O"};
    for (int r = 0; r < 3; ++r) {
        figures->addWidget(new QLabel(rows[r]), r + 1, 0);
        for (int c = 0; c < 2; ++c) {
            // Turns row and column into the index used by FigureNames: row 1 (B) and column 1
            // (slope) give 3, the backSlopePanel.
            const int e = 2 * r + c;
            QLabel* figure = panel(FigureNames[e], 3);
            figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            figures_[static_cast<std::size_t>(e)] = figure;
            figures->addWidget(figure, r + 1, c + 1);
        }
    }

    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel("Courses"), 0, 0);
    grid->addWidget(new QLabel("Tees"), 0, 1);
    grid->addWidget(courseList_, 1, 0);
    grid->addWidget(teesList_, 1, 1);
    grid->addWidget(ratingPanel_, 0, 2, 2, 1);
    grid->addWidget(courseName_, 2, 0);
    grid->addWidget(teesName_, 2, 1);
    grid->setColumnStretch(0, 1);
    return area;
}

QWidget* ScoreEntryScreen::buildScoreArea() {
    auto* area = new QWidget;
    auto* partRow = new QHBoxLayout;
    for (std::size_t p = 0; p < 4; ++p) {
        auto* button = ui::makeButton(PartCaptions[p], PartNames[p]);
        // A click flips a checkable button before its handler runs. choosePart then calls
        // showPart, which sets all four from entry_, so the pressed look ends up matching the part
        // really chosen.
        button->setCheckable(true);
        const CoursePart part = Parts[p];
        connect(button, &QPushButton::clicked, this, [this, part] { choosePart(part); });
        partButtons_[p] = button;
        partRow->addWidget(button);
    }
    partRow->addStretch();

    holeArea_ = new QWidget;
    holeArea_->setObjectName("holeArea");
    auto* holes = new QGridLayout(holeArea_);
    holes->setContentsMargins(0, 0, 0, 0);
    holes->addWidget(new QLabel("Hole"), 0, 0);
    holes->addWidget(new QLabel("Par"), 1, 0);
    holes->addWidget(new QLabel("Strokes"), 2, 0);
    for (int h = 0; h < 9; ++h) {
        holes->addWidget(new QLabel(QString::number(h + 1)), 0, h + 1, Qt::AlignCenter);
        auto* par = new QLabel;
        par->setObjectName(QString("parLabel%1").arg(h + 1));
        par->setAlignment(Qt::AlignCenter);
        parLabels_[static_cast<std::size_t>(h)] = par;
        holes->addWidget(par, 1, h + 1);
        auto* box = ui::makeBox(QString("holeBox%1").arg(h + 1), 2, core::KeyMode::Digits, ctx_.prompts);
        box->setAlignment(Qt::AlignCenter);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance("0000") + 8);
        // textEdited fires for the user's typing but not for setText or clear. Emptying the boxes
        // in resetScreen or showMember therefore neither marks the round changed nor moves the
        // cursor. The index h is captured by value because the loop variable is gone when the
        // signal comes.
        connect(box, &QLineEdit::textEdited, this, [this, h] { holeEdited(h); });
        holeBoxes_[static_cast<std::size_t>(h)] = box;
        holes->addWidget(box, 2, h + 1);
    }
    holes->addWidget(new QLabel("Par"), 0, 10, Qt::AlignCenter);
    parTotal_ = panel("parTotalPanel", 2);
    parTotal_->setAlignment(Qt::AlignCenter);
    holes->addWidget(parTotal_, 1, 10);
    holes->addWidget(new QLabel("ESC"), 0, 11, Qt::AlignCenter);
    escPanel_ = panel("escPanel", 2);
    escPanel_->setAlignment(Qt::AlignCenter);
    holes->addWidget(escPanel_, 2, 11);

    totalBox_ = ui::fitNumberBox(ui::makeBox("totalBox", 3, core::KeyMode::Digits, ctx_.prompts), 3);
    // Typing a total marks the round changed, but the total that holeLeft writes with setText does
    // not pass here; holeEdited has set changed_ for it already.
    connect(totalBox_, &QLineEdit::textEdited, this, [this] { changed_ = true; });
    auto* totalLabel = new QLabel("Score");
    totalLabel->setBuddy(totalBox_);

    puttsBox_ = ui::makeBox("puttsBox", 2, core::KeyMode::Digits, ctx_.prompts);
    puttsBox_->setFixedWidth(totalBox_->width());
    puttsBox_->setAlignment(Qt::AlignRight);
    puttsLabel_ = new QLabel("Putts");
    puttsLabel_->setBuddy(puttsBox_);

    heldPanel_ = new QFrame;
    heldPanel_->setObjectName("heldPanel");
    heldPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    heldScore_ = panel("heldScorePanel", 2);
    heldPutts_ = panel("heldPuttsPanel", 2);
    heldScore_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    heldPutts_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* heldRow = new QHBoxLayout(heldPanel_);
    heldRow->addWidget(new QLabel("Previous 9 hole score"));
    heldRow->addWidget(heldScore_);
    heldRow->addWidget(heldPutts_);

    auto* totalsRow = new QHBoxLayout;
    totalsRow->addWidget(totalLabel);
    totalsRow->addWidget(totalBox_);
    totalsRow->addSpacing(12);
    totalsRow->addWidget(puttsLabel_);
    totalsRow->addWidget(puttsBox_);
    totalsRow->addSpacing(12);
    totalsRow->addWidget(heldPanel_);
    totalsRow->addStretch();

    tournamentBox_ = new QCheckBox("Tournament [U]");
    tournamentBox_->setObjectName("tournamentBox");
    nineHoleBox_ = new QCheckBox("Nine Hole [N]");
    nineHoleBox_->setObjectName("nineHoleBox");
    // toggled fires for clicks, for the N and U keys and for setChecked in code, so the rule
    // between the two marks holds whichever way a box is changed.
    connect(tournamentBox_, &QCheckBox::toggled, this, &ScoreEntryScreen::tournamentToggled);
    connect(nineHoleBox_, &QCheckBox::toggled, this, &ScoreEntryScreen::nineHoleToggled);
    auto* marksRow = new QHBoxLayout;
    marksRow->addWidget(tournamentBox_);
    marksRow->addWidget(nineHoleBox_);
    marksRow->addStretch();

    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(partRow);
    layout->addWidget(holeArea_);
    layout->addLayout(totalsRow);
    layout->addLayout(marksRow);
    return area;
}

void ScoreEntryScreen::setHints() {
    // The list type is spelled out because the pointers are of different widget classes, from
    // which the compiler could not deduce one element type.
    for (QWidget* w : std::initializer_list<QWidget*>{memberPanel_, memberName_, sexPanel_, classPanel_, leaguesPanel_})
        hints_->setHint(w, " Member name, sex, class and league");
    hints_->setHint(courseName_, " Selected course. Shows [A] on scoresheet if other than home course");
    hints_->setHint(totalBox_, " 9 or 18 hole total score (LESS ESC!) entry");
    hints_->setHint(puttsBox_, " 9 or 18 hole total putt entry");
    hints_->setHint(partButtons_[0], " Click to hold score for front 9 and clear entry");
    hints_->setHint(partButtons_[1], " Click to hold score for back 9 and clear entry");
    hints_->setHint(partButtons_[2], " Click to hold score for other 9 (27 hole courses) and clear entry");
    hints_->setHint(partButtons_[3], " Click to hold score for 18 holes and clear entry");
    hints_->setHint(saveButton_, " Saves and displays scoresheet");
    for (QWidget* w : std::initializer_list<QWidget*>{heldPanel_, heldScore_, heldPutts_})
        hints_->setHint(w, " Previous 9 hole score. Held for grouping with next nine");
    hints_->setHint(tournamentBox_, " Click for tournament scores. Displays [T] on scoresheet");
    hints_->setHint(nineHoleBox_, " Click for nine hole handicapping. Displays [N] on scoresheet");
    hints_->setHint(escPanel_, "Equitable stroke adjustment to total score");
    hints_->setHint(teesName_, " Selected tees or extended rating");
    for (auto* box : holeBoxes_) hints_->setHint(box, "Hole score entry. Press 1[ENTER] for a hole-in-one");
    hints_->setHint(courseList_, " Golf course listing. Click mouse button to select  ");
    hints_->setHint(teesList_, " Extended ratings [Defaults to Standard] . Click mouse button to select");
    hints_->setHint(ratingPanel_, " Men's or Ladies' individual nine hole course and slope ratings");
    for (auto* figure : figures_) hints_->setHint(figure, " Men's or Ladies' individual nine hole course and slope ratings");
    hints_->setHint(memberBox_, " Enter membership code or letters of last name");
    hints_->setHint(dateBox_, " Accept current date or enter 1, 2 or 4 digits");
}

// The order differs from the layout: Save and Exit follow the putts, while the two marks and the
// date box come last. A round can so be typed and saved without tabbing through fields that often
// stay as they are.
void ScoreEntryScreen::chainTabOrder() {
    std::vector<QWidget*> chain{memberBox_, memberPickList_, courseList_, teesList_};
    for (auto* b : partButtons_) chain.push_back(b);
    for (auto* b : holeBoxes_) chain.push_back(b);
    for (QWidget* w : std::initializer_list<QWidget*>{totalBox_, puttsBox_, saveButton_, exitButton_, tournamentBox_,
                                                      nineHoleBox_, dateBox_})
        chain.push_back(w);
    // Each call links one pair, and each pair starts with the widget that ended the one before, so
    // the links join into a single chain.
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// The screen's keys reach it from every control: installed after the keystroke filters, so the
// screen sees a key first.
void ScoreEntryScreen::watchKeys() {
    for (QWidget* w : findChildren<QWidget*>()) {
        // The four excluded controls installed this filter when they were built. Widgets that take
        // no focus, such as the labels, receive no keystrokes and need none.
        if (w->focusPolicy() != Qt::NoFocus && w != memberBox_ && w != courseList_ && w != teesList_ && w != dateBox_)
            w->installEventFilter(this);
    }
}

// ---- keys --------------------------------------------------------------------------------------

bool ScoreEntryScreen::formKey(QKeyEvent* key) {
    // Returns true when the key was used up. The function keys and Esc are tested before the
    // modifiers, so they work with Ctrl or Alt held as well.
    switch (key->key()) {
    case Qt::Key_F2:
        saveButton();
        return true;
    case Qt::Key_F4:
    case Qt::Key_Escape:
        close();
        return true;
    default:
        break;
    }
    // Combinations with Ctrl or Alt stay with Qt, so Alt+R can reach the tees list and Ctrl with a
    // letter does not choose a part. Shift is let through because either case counts.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const QString text = key->text();
    // Arrows and similar keys carry no text and are passed on. Digits get past this test but match
    // no case below, so they still reach the boxes.
    if (text.size() != 1) return false;
    // The letters work in either case: nobody holds Shift for a part of the course, and a
    // lower-case letter sent on into a hole box would only beep there.
    switch (text[0].toUpper().unicode()) {
    case 'F': choosePart(CoursePart::Front); return true;
    case 'B': choosePart(CoursePart::Back); return true;
    case 'O': choosePart(CoursePart::Other); return true;
    case 'T': choosePart(CoursePart::Eighteen); return true;
    case 'N': nineHoleBox_->toggle(); return true;
    case 'U': tournamentBox_->toggle(); return true;
    default:
        return false;
    }
}

// Serves keys that arrive at the screen itself, for instance when a control has left them unused.
void ScoreEntryScreen::keyPressEvent(QKeyEvent* event) {
    if (!formKey(event)) QWidget::keyPressEvent(event);
}

bool ScoreEntryScreen::eventFilter(QObject* watched, QEvent* event) {
    // Leaving a box is handled here because the filter sees every FocusOut of the watched
    // controls. False is returned so that the box still does its own focus handling.
    if (event->type() == QEvent::FocusOut && ui::leftForAnotherControl(event)) {
        if (watched == memberBox_) memberBoxLeft();
        else if (watched == dateBox_) dateLeft();
        else if (std::find(holeBoxes_.begin(), holeBoxes_.end(), watched) != holeBoxes_.end()) holeLeft();
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == memberBox_) {
        // Save and Exit work from the member box too (the cursor waits there between members);
        // the letters are the member's name there. Save is for the member on show, so the box
        // shows that member again rather than a half-typed other one.
        const int k = key->key();
        // With the old text back, memberBoxLeft finds the box unchanged when a refused save moves
        // the cursor to another control, and does not take up someone else and clear the round.
        // While takenUpFrom_ is empty, what was typed stays.
        if (k == Qt::Key_F2 && !takenUpFrom_.isEmpty()) memberBox_->setText(takenUpFrom_);
        if (k == Qt::Key_F2 || k == Qt::Key_F4 || k == Qt::Key_Escape) return formKey(key);
        return false;
    }
    // The screen's letters are tried before the control gets the key: F in a hole box chooses the
    // front nine instead of being typed, while a digit goes on to the box.
    if (formKey(key)) return true;
    // Enter leads along the form: from the courses to the tees, from the tees to the Front button,
    // and on a button it acts as a click.
    if (isEnter(key)) {
        if (watched == courseList_) {
            teesList_->setFocus();
            return true;
        }
        if (watched == teesList_) {
            partButtons_[0]->setFocus();
            return true;
        }
        if (auto* button = qobject_cast<QPushButton*>(watched)) {
            button->click();
            return true;
        }
    }
    const bool holeBox = std::find(holeBoxes_.begin(), holeBoxes_.end(), watched) != holeBoxes_.end();
    const bool typed = key->text().size() == 1 && key->text()[0].isPrint();
    // A score means nothing until a part is chosen, so a 5 typed into hole 1 too early is
    // swallowed and the cursor goes to the Front button. Tab and Backspace are not printable and
    // pass through.
    if (typed && entry_.part() == CoursePart::None && (holeBox || watched == totalBox_)) {
        ctx_.prompts.beep();
        note(holeBox ? SelectNineFirstNote : SelectNineOrEighteenFirstNote);
        partButtons_[0]->setFocus();
        return true;
    }
    return false;
}

void ScoreEntryScreen::note(const char* text) { note_->show(QString::fromLatin1(text)); }

// ---- course and tees ---------------------------------------------------------------------------

void ScoreEntryScreen::fillCourseList() {
    // Clearing the list can report row -1, which chooseCourse would take as a request for the home
    // course.
    const QSignalBlocker block(courseList_);
    courseList_->clear();
    for (const CourseLine& line : courseLines(ctx_.data)) {
        auto* item = new QListWidgetItem(ui::fromRecord(line.name), courseList_);
        // The record number travels with the line, so the order of the list need not follow the
        // order of the records.
        item->setData(Qt::UserRole, line.recordNo);
    }
}

// row -1: the home course, as the screen opens.
void ScoreEntryScreen::chooseCourse(int row) {
    int recordNo = HomeCourseRecord;
    if (row >= 0) {
        if (auto* item = courseList_->item(row)) recordNo = item->data(Qt::UserRole).toInt();
    }
    // When entry_ does not accept the course, the screen is left as it was, still showing the
    // course before.
    if (!entry_.chooseCourse(recordNo)) return;
    if (row < 0) {
        // The list shows the home course chosen, so that focusing the list does not choose another.
        const QSignalBlocker block(courseList_);
        for (int r = 0; r < courseList_->count(); ++r)
            if (courseList_->item(r)->data(Qt::UserRole).toInt() == recordNo) courseList_->setCurrentRow(r);
    }
    const core::CourseRecord& course = entry_.course();
    courseName_->setText(ui::fromRecordTrimmed(course.CourseName.str()));
    teesName_->clear();
    {
        const QSignalBlocker block(teesList_);
        teesList_->clear();
        for (const auto& name : course.RatingName) teesList_->addItem(ui::fromRecordTrimmed(name.str()));
    }
    // Scores belong to the course they were played on, so the part, holes, total and putts are
    // cleared. With a member present, showMember then sets the tees and ratings anew for this
    // course.
    resetScreen();
    if (entry_.hasMember()) {
        showMember();
        if (row >= 0) courseList_->setFocus();
    }
}

void ScoreEntryScreen::chooseTees(int row) {
    // Row -1 means that the list has no current row; item(row) would then be null.
    if (row < 0) return;
    entry_.chooseTees(row);
    teesName_->setText(teesList_->item(row)->text());
    showRatings(false);
}

// ---- member ------------------------------------------------------------------------------------

void ScoreEntryScreen::memberBoxLeft() {
    // An empty box would list every member; "XX" asks for that.
    if (memberBox_->text().trimmed().isEmpty()) return;
    // Passing through the box (Tab from the date box wraps here) leaves the member and the round
    // being entered as they are; only a changed box chooses again.
    if (memberBox_->text() == takenUpFrom_) return;
    // The typed text fills the pick list. A negative selected index means that no single line was
    // settled on: the lines stay on show and the user picks one, which leads to
    // chooseListedMember.
    core::PickList list;
    {
        ui::BusyCursor busy;
        list = core::fillMemberPickList(ui::toRecord(memberBox_->text()), core::PickListMode::ScoreEntry,
                                        ctx_.data.memberIndex, ctx_.data.members);
    }
    ui::showMemberLines(memberPickList_, list.lines, list.selected);
    if (list.beep) ctx_.prompts.beep();
    if (list.selected < 0) return;
    if (entry_.takeUpMemberNumber(core::memberNumberFromLine(list.lines[static_cast<std::size_t>(list.selected)])))
        memberTakenUp();
}

void ScoreEntryScreen::chooseListedMember(QListWidgetItem* item) {
    // The number is read back from the text of the line, not from data stored with it, so the
    // lines on show have to stay in the form that memberNumberFromLine reads.
    if (item && entry_.takeUpMemberNumber(core::memberNumberFromLine(ui::toRecord(item->text())))) memberTakenUp();
}

// Operator mode: the member's panel, putt box and figures follow the member at once, so nothing
// of the previous member stays on show; the cursor goes to the scores.
void ScoreEntryScreen::memberTakenUp() {
    // Keeps what was typed, be it a code or letters of a name, so that memberBoxLeft can tell a
    // mere pass through the box from a new choice. It is set for a member picked from the list as
    // well.
    takenUpFrom_ = memberBox_->text();
    resetScreen();
    showMember();
    if (entry_.totalOnly()) totalBox_->setFocus();
    else holeBoxes_[0]->setFocus();
}

void ScoreEntryScreen::showMember() {
    const core::MemberRecord& m = entry_.member();
    memberName_->setText(ui::fromRecord(memberName(m)));
    sexPanel_->setText(QString::fromLatin1(sexLetter(m).c_str()));
    classPanel_->setText(QString::fromLatin1(core::classLetter(m.ClassCode).c_str()));
    leaguesPanel_->setText(ui::fromRecord(m.Leagues.str()));
    memberPanel_->setEnabled(true);
    memberPanel_->show();

    holeArea_->setVisible(!entry_.totalOnly());
    const bool putts = entry_.puttsShown();
    puttsLabel_->setVisible(putts);
    puttsBox_->setVisible(putts);
    heldPutts_->setVisible(putts);

    // Must come before showRatings, which draws whatever set entry_ currently holds.
    entry_.showStandardRatings();
    {
        // The standard set is the current entry even where it is not shown selected, so that
        // focusing the list does not choose other tees.
        const QSignalBlocker block(teesList_);
        // Whole-number division turns an element index into a row of the tees list, six figures to
        // a set: elements 0 to 5 give row 0, element 6 gives row 1.
        const int standard = handicap::standardSetElement(entry_.course(), m.Sex) / 6;
        const bool first = entry_.firstTeesSelected() && teesList_->count() > 0;
        teesList_->clearSelection();
        if (first) teesList_->setCurrentRow(0);
        else if (standard < teesList_->count()) teesList_->setCurrentRow(standard, QItemSelectionModel::NoUpdate);
        teesName_->setText(first ? teesList_->item(0)->text() : QString());
    }
    showRatings(true);

    for (auto* box : holeBoxes_) box->clear();
    showHeld();
}

// The standard set shows its front figures always; chosen tees only the figures above 0.
void ScoreEntryScreen::showRatings(bool frontAlways) {
    const handicap::RatingSet& r = entry_.ratings();
    const handicap::NineRating nines[3] = {r.front, r.back, r.other};
    // Asks for the front figures even at 0, but not before there is a member. Rating and slope are
    // judged apart: a back nine rated 35.2 with slope 0 shows 35.2 and an empty slope, while a
    // forced front shows 0.0 and 0.
    const bool front = frontAlways && entry_.hasMember();
    for (std::size_t n = 0; n < 3; ++n) {
        const bool show = nines[n].rating > 0 || (n == 0 && front);
        figures_[2 * n]->setText(show ? figureText(nines[n].rating, false) : QString());
        const bool showSlope = nines[n].slope > 0 || (n == 0 && front);
        figures_[2 * n + 1]->setText(showSlope ? figureText(nines[n].slope, true) : QString());
    }
}

void ScoreEntryScreen::showHeld() {
    const core::MemberRecord& m = entry_.member();
    heldScore_->setText(number(m.HeldNineScore));
    heldPutts_->setText(number(m.HeldNinePutts));
}

// ---- part and holes ----------------------------------------------------------------------------

void ScoreEntryScreen::choosePart(CoursePart part) {
    note_->hide();
    const PartChoice choice = entry_.choosePart(part);
    // On a refusal entry_.part() decides what is shown: showPart undoes the press that the click
    // has already made on the button, and the cursor stays where it is.
    if (choice.refused) {
        ctx_.prompts.beep();
        note(choice.note.c_str());
        showPart();
        return;
    }
    showPart();
    if (part == CoursePart::Eighteen || entry_.totalOnly()) totalBox_->setFocus();
    else holeBoxes_[0]->setFocus();
}

void ScoreEntryScreen::showPart() {
    // The buttons are in no exclusive group; this loop is what keeps at most one pressed.
    // setChecked does not send clicked, so choosePart is not called again.
    for (std::size_t p = 0; p < 4; ++p) partButtons_[p]->setChecked(entry_.part() == Parts[p]);
    for (std::size_t h = 0; h < 9; ++h) parLabels_[h]->setText(number(entry_.pars()[h]));
    parTotal_->setText(number(entry_.parTotal()));
}

void ScoreEntryScreen::holeEdited(int hole) {
    changed_ = true;
    const int value = ui::boxValue(holeBoxes_[static_cast<std::size_t>(hole)]);
    // entry_ must have the new score before the next line asks it for the stroke adjustment.
    entry_.setHole(hole, value);
    escPanel_->setText(number(entry_.escAdjustment(nineHoleBox_->isChecked())));
    // Two digits fit in a box, so a 1 may be the start of 12; holeComplete tells whether to wait.
    // Once complete, the cursor moves on, and that move triggers holeLeft, which brings the total
    // up to date.
    if (!holeComplete(value)) return;
    if (hole < 8) holeBoxes_[static_cast<std::size_t>(hole + 1)]->setFocus();
    else if (puttsBox_->isVisible()) puttsBox_->setFocus();
    else saveButton_->setFocus();
}

void ScoreEntryScreen::holeLeft() {
    // When entry_ returns no total, the box keeps what it holds, so a total typed by hand is not
    // wiped.
    if (auto total = entry_.totalFromHoles(nineHoleBox_->isChecked())) totalBox_->setText(QString::number(*total));
}

void ScoreEntryScreen::dateLeft() {
    // The box is rewritten with the completed date, worked out from the typed text and today, even
    // when the entry earns a beep. saveEntries reads the date from the box, so this has to have
    // run by then.
    const core::DateEntry date = core::dateFromTyped(ui::toRecord(dateBox_->text()), ctx_.clock.today());
    dateBox_->setText(ui::fromRecord(date.text));
    if (date.beep) ctx_.prompts.beep();
}

// A nine-hole round is never a tournament round.
void ScoreEntryScreen::tournamentToggled(bool on) {
    // Unticking fires this handler again with on false, which does nothing, so the two handlers
    // cannot call each other without end.
    if (on && nineHoleBox_->isChecked()) tournamentBox_->setChecked(false);
}

void ScoreEntryScreen::nineHoleToggled(bool on) {
    if (on) tournamentBox_->setChecked(false);
}

// ---- saving and leaving ------------------------------------------------------------------------

void ScoreEntryScreen::saveButton() {
    // A preset member goes on to the scoresheet once a round is posted. A held nine keeps the
    // screen open for the next nine, and an operator stays for the next member.
    if (saveEntries() == SaveEnd::Posted && memberMode_) {
        toScoresheet_ = true;
        close();
    }
}

ScoreEntryScreen::SaveEnd ScoreEntryScreen::saveEntries() {
    note_->hide();
    // A box the cursor is still in counts as left.
    QWidget* focus = QApplication::focusWidget();
    // F2 saves without moving the cursor, so no FocusOut has come from the current box. Its leave
    // step is run here, or the date might still be incomplete and the total lack the last hole.
    if (focus == dateBox_) dateLeft();
    if (std::find(holeBoxes_.begin(), holeBoxes_.end(), focus) != holeBoxes_.end()) holeLeft();
    // Eighteen holes cannot count as a nine-hole round, so the mark is taken off before the marks
    // are read below.
    if (entry_.part() == CoursePart::Eighteen) nineHoleBox_->setChecked(false);

    ScoreEntry::Marks marks;
    marks.total = ui::boxValue(totalBox_);
    marks.putts = ui::boxValue(puttsBox_);
    marks.tournament = tournamentBox_->isChecked();
    marks.nineHole = nineHoleBox_->isChecked();
    marks.date = ui::toRecord(dateBox_->text());
    SavedPosting saved;
    {
        ui::BusyCursor busy;
        saved = entry_.save(marks);
    }
    // Each refusal returns before changed_ is cleared and the boxes are emptied, so the entries
    // stay to be corrected and closing still asks about them.
    switch (saved.posting.outcome) {
    case PostingOutcome::NothingEntered:
        ctx_.prompts.beep();
        note(NothingEnteredNote);
        return SaveEnd::Refused;
    case PostingOutcome::NoPart:
        ctx_.prompts.beep();
        note(SelectNineOrEighteenFirstNote);
        partButtons_[0]->setFocus();
        return SaveEnd::Refused;
    case PostingOutcome::Recheck:
        ctx_.prompts.tell(RecheckScoreMessage);
        return SaveEnd::Refused;
    case PostingOutcome::NoDate:
        ctx_.prompts.beep();
        note(DateMissingNote);
        dateBox_->setFocus();
        return SaveEnd::Refused;
    case PostingOutcome::Held:
    case PostingOutcome::Posted:
        break;
    }
    // The round was accepted but not written. changed_ and the boxes are left alone so that the
    // save can be tried again.
    if (!saved.written) {
        ctx_.prompts.tell(ScoreNotSavedMessage);
        return SaveEnd::Refused;
    }
    changed_ = false;
    // Read again from the member record, since saving a nine can change the held score and putts.
    showHeld();
    resetScreen();
    const bool held = saved.posting.outcome == PostingOutcome::Held;
    hints_->showStatus(held ? NineHeldStatus : RoundPostedStatus);
    if (!memberMode_) {
        // The next member typed, even the same one again, is chosen afresh.
        takenUpFrom_.clear();
        memberBox_->setFocus();
        // With the old text selected, the next code typed replaces it.
        memberBox_->selectAll();
    }
    else if (held) partButtons_[1]->setFocus();
    return held ? SaveEnd::Held : SaveEnd::Posted;
}

void ScoreEntryScreen::resetScreen() {
    // Clearing the boxes does not reach holeEdited, so entry_ has to be emptied by its own call.
    // It goes first because showPart, at the end, draws the part and pars from entry_. Date,
    // course and member stay.
    entry_.resetEntries();
    tournamentBox_->setChecked(false);
    nineHoleBox_->setChecked(false);
    for (auto* box : holeBoxes_) box->clear();
    totalBox_->clear();
    puttsBox_->clear();
    escPanel_->clear();
    showPart();
}

void ScoreEntryScreen::closeEvent(QCloseEvent* event) {
    note_->hide();
    // The tests run from left to right: after a posted save toScoresheet_ skips the question, and
    // an unchanged screen closes without asking. A No leaves the entries unsaved and lets the
    // window close.
    if (!toScoresheet_ && changed_ && ui::askSaveEntries(ctx_.prompts)) {
        const SaveEnd end = saveEntries();
        // A refused save has said why; the round stays on the screen to be corrected, not lost.
        if (end == SaveEnd::Refused) {
            event->ignore();
            return;
        }
        if (end == SaveEnd::Posted && memberMode_) toScoresheet_ = true;
    }
    event->accept();
    // go returns false after telling the user when no scoresheet slot is filled; the screen then
    // returns to its caller, so the user is not left without a window.
    if (toScoresheet_ && Navigator::go(nav_.openScoresheet, ctx_.prompts, ScoresheetUse::AfterPosting)) return;
    returnToCaller();
}

void ScoreEntryScreen::returnToCaller() {
    // The mark in the context tells which screen opened this one; any mark other than Maintenance
    // leads to the access screen. An empty slot is passed over without a message.
    const auto& back = ctx_.caller == CallerMark::Maintenance ? nav_.showMaintenance : nav_.showAccess;
    if (back) back();
}

}  // namespace club::screens
