/*
 * Runs the club program's opening screen as a small state machine: a main state with four buttons,
 * a code entry state with the number panel, and a member listing. Buttons and shortcut keys share
 * the same handlers, which either show a panel or leave through a Navigator slot. A member found
 * by number or picked from the list is put in the shared ClubContext before the slot is called, so
 * the next screen can read it there. What Enter, F4 and a lost focus do depends on state_ and
 * target_, so each transition sets these before it hides or shows anything. The constructor builds
 * the widgets, open loads the data once, and activate serves every later return.
 */
#include "club/screens/AccessScreen.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "club/Access.h"
#include "core/MemberIndex.h"
#include "ui/Boxes.h"
#include "ui/HelpKey.h"
#include "ui/HintPanel.h"
#include "ui/PickList.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

namespace club::screens {

namespace {
// Size given by applyDesktop when the desktop is not hidden; a full-screen window ignores it.
constexpr int NormalWidth = 1024;
constexpr int NormalHeight = 720;

// The # selectors match the object names given in the constructor and build. A widget renamed
// there loses its style without any error.
const char* const kStyle = R"(
#titlePanel { background-color: #1e5631; color: white; font-size: 30px; font-weight: bold;
              padding: 18px; border-bottom: 4px solid #c9a227; }
#enterScoresButton, #reserveTimesButton, #displayScoresButton, #maintenanceButton {
    background-color: white; color: #1e5631; font-size: 24px; font-weight: bold;
    border: 2px solid #1e5631; border-radius: 10px; padding: 12px; min-height: 84px; min-width: 260px; }
#enterScoresButton:hover, #reserveTimesButton:hover, #displayScoresButton:hover, #maintenanceButton:hover {
    background-color: #e3efe5; }
#enterScoresButton:pressed, #reserveTimesButton:pressed, #displayScoresButton:pressed, #maintenanceButton:pressed {
    background-color: #1e5631; color: white; }
#bulletinPanel { background-color: #fffdf3; border: 2px solid #c9a227; border-radius: 10px;
                 margin-top: 22px; font-size: 20px; font-weight: bold; color: #1e5631; }
#bulletinPanel::title { subcontrol-origin: margin; left: 16px; padding: 0 6px; }
#bulletinText { font-size: 20px; font-weight: normal; color: #222; padding: 10px; }
#numberPanel, #listingPanel { background-color: white; border: 2px solid #1e5631; border-radius: 10px; }
#promptLabel { font-size: 24px; font-weight: bold; color: #1e5631; border: none; }
#numberBox { font-size: 40px; letter-spacing: 6px; padding: 8px; border: 2px solid #1e5631;
             border-radius: 6px; background: #f7faf7; }
#enterButton, #exitCodeButton, #exitListButton {
    font-size: 20px; font-weight: bold; padding: 10px 22px; min-height: 44px; border-radius: 8px;
    border: 2px solid #1e5631; background-color: #f2f7f2; color: #1e5631; }
#enterButton { background-color: #1e5631; color: white; }
#lastNameCaption { font-size: 18px; font-weight: bold; color: #1e5631; border: none; padding-right: 8px; }
#indexCaption, #nameCaption { color: #1e5631; border: none; }
#listingBox { font-size: 22px; padding: 6px; border: 2px solid #1e5631; border-radius: 6px; }
#memberList { border: 1px solid #9bb59f; }
#hintPanel { background-color: #dfe7df; font-size: 14px; padding: 2px 6px; }
)";

QPushButton* bigButton(const char* caption, const char* name, QWidget* parent) {
    auto* b = ui::makeButton(caption, name, parent);
    // Keys, not focus, drive the buttons: the form keeps the keyboard while no box has it.
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QLabel* caption(const char* text, const char* name, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// Bulletin text as typed on the settings screen, with its line breaks.
QString bulletinFrom(const core::SettingsRecord& settings) {
    QString text = ui::fromRecord(core::trimSpaces(settings.Bulletin.str()));
    // The pair goes first: with the two replacements swapped, "a\r\nb" would become "a\n\nb" and
    // show a blank line between the two.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text;
}
}  // namespace

AccessScreen::AccessScreen(ClubContext& context, Navigator& navigator, ui::PointerNote* note, QWidget* parent)
    : QWidget(parent), ctx_(context), nav_(navigator) {
    setObjectName("ads");
    setWindowTitle(ProgramTitle);
    // The screen itself must be able to hold the focus, because the shortcut keys arrive in its
    // own keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(kStyle);
    // Made before build, which puts this panel in the page layout and registers the hints with it.
    hints_ = new ui::HintPanel(this, false, note);
    build();
}

// Creates every widget once; later state changes only hide, show and refill them. The title, the
// prompt and the bulletin stay without text here because they depend on the settings or on the
// target chosen.
void AccessScreen::build() {
    titlePanel_ = new QLabel(this);
    titlePanel_->setObjectName("titlePanel");
    titlePanel_->setAlignment(Qt::AlignCenter);

    enterScoresButton_ = bigButton("Enter Scores", "enterScoresButton", this);
    reserveTimesButton_ = bigButton("Reserve Times", "reserveTimesButton", this);
    displayScoresButton_ = bigButton("Display Scores", "displayScoresButton", this);
    maintenanceButton_ = bigButton("Maintenance", "maintenanceButton", this);
    connect(enterScoresButton_, &QPushButton::clicked, this, &AccessScreen::enterScores);
    connect(reserveTimesButton_, &QPushButton::clicked, this, &AccessScreen::reserveTimes);
    connect(displayScoresButton_, &QPushButton::clicked, this, &AccessScreen::displayScores);
    connect(maintenanceButton_, &QPushButton::clicked, this, &AccessScreen::maintenance);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(22);
    buttons->addStretch(1);
    for (QPushButton* b : {enterScoresButton_, reserveTimesButton_, displayScoresButton_, maintenanceButton_})
        buttons->addWidget(b);
    buttons->addStretch(1);

    // Bulletin board.
    bulletinPanel_ = new QGroupBox("Bulletin Board", this);
    bulletinPanel_->setObjectName("bulletinPanel");
    bulletinText_ = new QLabel(bulletinPanel_);
    bulletinText_->setObjectName("bulletinText");
    // Keeps a bulletin containing characters such as < from being read as rich text.
    bulletinText_->setTextFormat(Qt::PlainText);
    bulletinText_->setWordWrap(true);
    bulletinText_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* bulletinLayout = new QVBoxLayout(bulletinPanel_);
    bulletinLayout->addWidget(bulletinText_);

    // Number panel: members' numbers and the maintenance code, shown as stars.
    numberPanel_ = new QFrame(this);
    numberPanel_->setObjectName("numberPanel");
    ui::keepF1(numberPanel_);  // F1 presses "[Enter]" here
    promptLabel_ = caption("", "promptLabel", numberPanel_);
    promptLabel_->setAlignment(Qt::AlignCenter);
    numberBox_ = new QLineEdit(numberPanel_);
    numberBox_->setObjectName("numberBox");
    numberBox_->setAlignment(Qt::AlignCenter);
    numberBox_->setFixedWidth(380);
    // The box is written only from the typed code; nothing is pasted, dropped or composed into it.
    numberBox_->setReadOnly(true);
    numberBox_->setContextMenuPolicy(Qt::NoContextMenu);
    numberBox_->setAcceptDrops(false);
    numberBox_->setAttribute(Qt::WA_InputMethodEnabled, false);
    // The filter sees each key press before the read-only box does and hands it to numberBoxKey,
    // the one place where typed digits are collected.
    numberBox_->installEventFilter(this);
    enterButton_ = bigButton("[Enter]", "enterButton", numberPanel_);
    exitCodeButton_ = bigButton("Exit  [F4]", "exitCodeButton", numberPanel_);
    connect(enterButton_, &QPushButton::clicked, this, &AccessScreen::pressEnter);
    connect(exitCodeButton_, &QPushButton::clicked, this, &AccessScreen::exitNumberPanel);
    auto* numberLayout = new QVBoxLayout(numberPanel_);
    numberLayout->setContentsMargins(30, 30, 30, 30);
    numberLayout->setSpacing(24);
    numberLayout->addStretch(1);
    numberLayout->addWidget(promptLabel_);
    numberLayout->addWidget(numberBox_, 0, Qt::AlignHCenter);
    auto* numberButtons = new QHBoxLayout;
    numberButtons->addStretch(1);
    numberButtons->addWidget(enterButton_);
    numberButtons->addSpacing(20);
    numberButtons->addWidget(exitCodeButton_);
    numberButtons->addStretch(1);
    numberLayout->addLayout(numberButtons);
    numberLayout->addStretch(2);

    // Member listing for the scoresheets.
    listingPanel_ = new QFrame(this);
    listingPanel_->setObjectName("listingPanel");
    auto* lastNameCaption = caption("Last Name (nnn)", "lastNameCaption", listingPanel_);
    listingBox_ = ui::makeBox("listingBox", 5, core::KeyMode::Upper, ctx_.prompts, listingPanel_);
    listingBox_->setFixedWidth(160);
    // Watched for the loss of focus, which is what fills the list.
    listingBox_->installEventFilter(this);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(14);  // small enough for the whole of the widest line on a 1280-pixel screen
    // The captions share the lines' fixed pitch so that they stand over their columns.
    QFont fixedBold = fixed;
    fixedBold.setBold(true);
    auto* indexCaption = caption("Index 18-9", "indexCaption", listingPanel_);
    auto* nameCaption = caption("Member's Name", "nameCaption", listingPanel_);
    indexCaption->setFont(fixedBold);
    nameCaption->setFont(fixedBold);
    // Wide enough for the member number at the end of the widest line.
    memberList_ = ui::makePickList("memberList", 0, 0, listingPanel_);
    memberList_->setFont(fixed);
    memberList_->setFixedWidth(ui::pickListWidth(memberList_, ui::IndexedMemberLineChars));
    memberList_->installEventFilter(this);
    // The double click has already made its row the current one, so openListedMember can read the
    // row from the list, just as it does for Enter.
    connect(memberList_, &QListWidget::itemDoubleClicked, this, [this] { openListedMember(); });
    exitListButton_ = bigButton("Exit  [F4]", "exitListButton", listingPanel_);
    connect(exitListButton_, &QPushButton::clicked, this, &AccessScreen::exitListing);
    // Tab from the name box goes straight to the list, and leaving the box that way fills it.
    setTabOrder(listingBox_, memberList_);

    auto* listingLayout = new QGridLayout(listingPanel_);
    listingLayout->setContentsMargins(24, 20, 24, 20);
    listingLayout->setVerticalSpacing(10);
    auto* boxRow = new QHBoxLayout;
    boxRow->addWidget(lastNameCaption);
    boxRow->addWidget(listingBox_);
    boxRow->addStretch(1);
    boxRow->addWidget(exitListButton_);
    listingLayout->addLayout(boxRow, 0, 0);
    // Eleven characters of figures come before the name on every line.
    auto* captions = new QHBoxLayout;
    captions->setSpacing(0);
    captions->setContentsMargins(memberList_->frameWidth() + 3, 0, 0, 0);
    indexCaption->setFixedWidth(QFontMetrics(fixed).horizontalAdvance(QString(11, 'x')));
    captions->addWidget(indexCaption);
    captions->addWidget(nameCaption);
    captions->addStretch(1);
    listingLayout->addLayout(captions, 1, 0);
    listingLayout->addWidget(memberList_, 2, 0);

    auto* content = new QVBoxLayout;
    content->addWidget(bulletinPanel_, 1);
    content->addWidget(numberPanel_, 1);
    // Centred rather than stretched, because the list has a fixed width.
    content->addWidget(listingPanel_, 1, Qt::AlignHCenter);

    // With no panel beside them the buttons stand in the middle; a panel takes all the room there is.
    auto* body = body_ = new QHBoxLayout;
    body->setContentsMargins(40, 30, 40, 30);
    body->setSpacing(40);
    // The order of these four items matters: placePanels addresses the content column by its
    // index, 2.
    body->addStretch(0);
    body->addLayout(buttons, 0);
    body->addLayout(content, 1);
    body->addStretch(0);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(titlePanel_);
    // On a wide kiosk display the panel keeps a readable width in the middle.
    auto* bodyArea = new QWidget(this);
    bodyArea->setMaximumWidth(1280);
    bodyArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    bodyArea->setLayout(body);
    auto* middle = new QHBoxLayout;
    middle->addStretch(0);
    middle->addWidget(bodyArea, 1);
    middle->addStretch(0);
    page->addLayout(middle, 1);
    page->addWidget(hints_);

    hints_->setHint(enterScoresButton_, " Click or press [E] or [ENTER] to add new scores");
    hints_->setHint(reserveTimesButton_, " Click or press [R] to reserve or display tee-times");
    hints_->setHint(displayScoresButton_, " Click or press [D] to display members' scoresheet");
    hints_->setHint(maintenanceButton_, " Displays the Maintenance Menu");
    hints_->setHint(listingBox_, " Enter up to 5 letters of the last name and press [ENTER] for a membership listing");
    hints_->setHint(memberList_, " Use arrow keys or click on member's name and press [ENTER] to display record");
    hints_->setHint(numberBox_, " Enter your membership number. Press [ENTER] or click the [ENTER] button");
    hints_->setHint(enterButton_, " Click or press [ENTER]. Displays the score entry form");

    // As wide as the listing needs from the start, so the window keeps its size when it appears.
    numberPanel_->hide();
    bulletinPanel_->hide();
    // A layout leaves hidden widgets out of its size hint, so the listing is still unhidden when
    // the width is measured and is hidden only afterwards.
    setMinimumWidth(minimumSizeHint().width());
    listingPanel_->hide();
}

void AccessScreen::open() {
    // The title codes, the hint switch and the bulletin below are all taken from
    // ctx_.data.settings, so the files are opened before any of them is set.
    core::StartupReport report = ctx_.data.openDataFiles();
    if (!report.ok()) ctx_.prompts.tell(report.message());
    titlePanel_->setText(QString(ProgramTitle) + "   ");
    putTitleCodes(ctx_.data.settings);
    hints_->setHintsEnabled(ctx_.data.settings.hintsOn());
    showMain();
    activate();
}

void AccessScreen::activate() {
    // Reloaded on every return, so that a number typed next is looked up among the members now in
    // the data folder.
    ctx_.data.reloadMembers();
    ctx_.data.reloadCourses();
    // Every return finds the screen as it opened: no listing or number panel left over from the
    // last visitor, whose keys would otherwise open another member.
    showMain();
    applyDesktop();
    raise();
    activateWindow();
    // Takes the focus away from any child, so that the next key reaches the shortcuts in
    // keyPressEvent.
    setFocus();
}

void AccessScreen::applyDesktop() {
    if (ctx_.data.settings.hideDesktop()) {
        // The whole display, also where no window manager honours the full-screen request.
        if (QScreen* display = screen()) setGeometry(display->geometry());
        showFullScreen();
        return;
    }
    // Size and position are set only when the window comes out of full screen or was hidden. A
    // window already visible keeps the place and size the user gave it.
    if (isFullScreen() || !isVisible()) {
        showNormal();
        resize(NormalWidth, NormalHeight);
        ui::centre(this);
    }
    show();
}

void AccessScreen::leaveKiosk() {
    // Lets closeEvent accept a close from now on, even though the maintenance slot is filled.
    closingForGood_ = true;
    if (isFullScreen()) showNormal();
    hide();
}

void AccessScreen::closeEvent(QCloseEvent* event) {
    // Once the maintenance menu is there, the program ends only from it.
    if (nav_.openMaintenance && !closingForGood_) {
        event->ignore();
        return;
    }
    // The desktop comes back when the program ends.
    if (isFullScreen()) showNormal();
    event->accept();
    if (nav_.quit) nav_.quit();
}

// ---- main state ----

void AccessScreen::enterScores() {
    // With member entry switched off no number is asked for: the score entry screen opens
    // directly, and the current member fields of the context are not touched on this path.
    if (!ctx_.data.settings.memberEntry()) {
        showMain();
        ctx_.caller = CallerMark::AccessScreen;
        leaveFor(nav_.openScoreEntry);
        return;
    }
    showNumberPanel(Target::ScoreEntry, MemberPrompt);
}

void AccessScreen::reserveTimes() { showNumberPanel(Target::Reservations, MemberPrompt); }

void AccessScreen::displayScores() { showListing(); }

void AccessScreen::maintenance() {
    // Without a code to ask for, the menu opens at once; otherwise pressEnter opens it after the
    // code matched.
    if (!maintenanceNeedsCode(ctx_.data.settings)) {
        showMain();
        leaveFor(nav_.openMaintenance);
        return;
    }
    showNumberPanel(Target::Maintenance, CodePrompt);
}

bool AccessScreen::leaveFor(const std::function<void()>& slot) {
    // Hidden before the slot runs, because a slot that comes back through activate would otherwise
    // have its screen hidden again afterwards. With an empty slot the screen stays visible and
    // Navigator::go is left to tell the user.
    if (slot) hide();
    return Navigator::go(slot, ctx_.prompts);
}

void AccessScreen::showMain() {
    // The state changes first, so that boxes losing the focus as they hide do nothing.
    state_ = State::Main;
    target_ = Target::None;
    // Digits typed by one visitor must not remain for the next.
    clearCode();
    numberPanel_->hide();
    listingPanel_->hide();
    bulletinText_->setText(bulletinFrom(ctx_.data.settings));
    bulletinPanel_->setVisible(bulletinShown(ctx_.data.settings));
    // Comes after the panels are hidden or shown, since it works from their present visibility.
    placePanels();
    setFocus();
}

void AccessScreen::placePanels() {
    // Uses isHidden rather than isVisible: open calls showMain before the window is shown, when
    // isVisible is false for every child, while isHidden still tells which panels were hidden on
    // purpose.
    const bool panel = !bulletinPanel_->isHidden() || !numberPanel_->isHidden() || !listingPanel_->isHidden();
    // Index 2 is the content column, after the left spacer and the buttons. At stretch 0 it claims
    // no extra room and the spacers centre the buttons; at 1 it takes all the spare width.
    body_->setStretch(2, panel ? 1 : 0);
}

// Receives keys while the screen has the focus, and also those that a focused child leaves
// unhandled, since Qt passes these on to the parent. Key presses in the number box never get here,
// because numberBoxKey consumes each of them.
void AccessScreen::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // F4 is consumed in every state; in the main state it does nothing.
    if (key == Qt::Key_F4) {
        if (state_ == State::CodeEntry) exitNumberPanel();
        else if (state_ == State::Listing) exitListing();
        return;
    }
    // Covers the case where the number panel is open but its box has lost the focus; with the
    // focus in the box, numberBoxKey does the same.
    if (state_ == State::CodeEntry && (enter || key == Qt::Key_F1)) {
        pressEnter();
        return;
    }
    // Combinations such as Ctrl+E or Alt+M must not act as the plain letters. Shift is not tested,
    // so capitals work too.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Keys of the four buttons, taken while no text box has the focus.
    if ((enter && state_ == State::Main) || key == Qt::Key_E) enterScores();
    else if (key == Qt::Key_R) reserveTimes();
    else if (key == Qt::Key_D) displayScores();
    else if (key == Qt::Key_M) maintenance();
    else QWidget::keyPressEvent(event);
}

// ---- number panel ----

void AccessScreen::showNumberPanel(Target target, const char* prompt) {
    // Set before the listing is hidden: the name box may lose the focus at that moment, and
    // eventFilter fills the list only in the Listing state.
    state_ = State::CodeEntry;
    target_ = target;
    clearCode();
    listingPanel_->hide();
    bulletinPanel_->hide();
    promptLabel_->setText(prompt);
    numberPanel_->show();
    placePanels();
    // From here on key presses go to numberBoxKey instead of the letter shortcuts.
    numberBox_->setFocus();
}

// Code and stars are cleared together, so that the box keeps showing one star for each digit held.
void AccessScreen::clearCode() {
    typedCode_.clear();
    numberBox_->clear();
}

// Returns true on every path, so the event filter stops each key here. Keys that are not handled,
// such as Tab, Backspace or a letter, only beep and leave the typed digits unchanged.
bool AccessScreen::numberBoxKey(QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F1:
        pressEnter();
        return true;
    case Qt::Key_F4:
        exitNumberPanel();
        return true;
    // These keys carry no digit and would beep below; they are swallowed silently because they are
    // pressed along with others.
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        break;
    }
    const QString text = key->text();
    // Testing the text instead of the key code accepts the keypad as well as the top row. Only 0
    // to 9 pass, so the cast to char below loses nothing.
    const bool digit = text.size() == 1 && text[0] >= '0' && text[0] <= '9' &&
                       !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!digit) {
        ctx_.prompts.beep();
        return true;
    }
    typedCode_ += static_cast<char>(text[0].unicode());
    // The stars are rebuilt from the length: after "123" and a 4 the code is "1234" and the box
    // shows "****". Being read-only stops the user's typing, not setText.
    numberBox_->setText(QString(static_cast<qsizetype>(typedCode_.size()), '*'));
    return true;
}

void AccessScreen::pressEnter() {
    // The button and the keys both end here; outside code entry there is no target to act on.
    if (state_ != State::CodeEntry) return;
    if (target_ == Target::Maintenance) {
        if (!maintenanceCodeMatches(typedCode_, ctx_.data.settings)) {
            // After a wrong code the panel stays open with an empty box, and the message takes the
            // place of the prompt, so another try can start at once.
            clearCode();
            promptLabel_->setText(CodeNotFound);
            numberBox_->setFocus();
            return;
        }
        showMain();
        leaveFor(nav_.openMaintenance);
        return;
    }
    std::optional<IdentifiedMember> member;
    {
        // The inner block ends the busy cursor before the result is shown or another screen opens.
        ui::BusyCursor busy;
        member = identifyMember(typedCode_, ctx_.data);
    }
    if (!member) {
        clearCode();
        promptLabel_->setText(MemberNotFound);
        numberBox_->setFocus();
        return;
    }
    // The context is filled before leaveFor, because the slot takes no arguments and the opened
    // screen can find the member only there.
    ctx_.currentMemberNumber = member->memberNumber;
    ctx_.currentMemberRecord = member->recordNo;
    ctx_.caller = CallerMark::AccessScreen;
    // Copied because showMain sets target_ back to None; testing the member afterwards would send
    // score entry to the reservations screen.
    const Target target = target_;
    showMain();
    leaveFor(target == Target::ScoreEntry ? nav_.openScoreEntry : nav_.openReservations);
}

void AccessScreen::exitNumberPanel() {
    // Does nothing in another state, so that a late call cannot close the listing.
    if (state_ == State::CodeEntry) showMain();
}

// ---- listing ----

void AccessScreen::showListing() {
    state_ = State::Listing;
    target_ = Target::None;
    clearCode();
    numberPanel_->hide();
    bulletinPanel_->hide();
    listingBox_->clear();
    // Lines from an earlier search must not stand under the empty name box.
    clearListing();
    listingPanel_->show();
    placePanels();
    listingBox_->setFocus();
}

void AccessScreen::fillListing() {
    const QString typed = listingBox_->text().trimmed();
    // A lone X in either case starts no search, and the list keeps what it had.
    if (typed == "X" || typed == "x") return;
    core::PickList list = core::fillMemberPickList(ui::toRecord(typed), core::PickListMode::Indexes,
                                                   ctx_.data.memberIndex, ctx_.data.members);
    // The lines stay here as record text, so the member chosen is read from the bytes that were
    // listed rather than from text converted back; the list shows them.
    listedLines_ = std::move(list.lines);
    // One shown text is made for each stored line in the same order, so a row number in the list
    // is also an index into listedLines_.
    std::vector<std::string> shown;
    shown.reserve(listedLines_.size());
    for (const std::string& line : listedLines_)
        shown.push_back(listingLineShown(line, static_cast<std::size_t>(ui::IndexedMemberLineChars)));
    ui::showLines(memberList_, shown, -1);
    // Only the lines were moved out of list, so this flag is still valid.
    if (list.beep) ctx_.prompts.beep();
}

// Widget and stored lines are emptied together; otherwise a row number could point at a line from
// an older listing.
void AccessScreen::clearListing() {
    memberList_->clear();
    listedLines_.clear();
}

void AccessScreen::openListedMember() {
    const int row = memberList_->currentRow();
    // The current row is -1 when nothing is selected, for instance in an empty list; Enter then
    // has no effect.
    if (row < 0 || row >= static_cast<int>(listedLines_.size())) return;
    const std::string line = listedLines_[static_cast<std::size_t>(row)];
    // The number read from the line is looked up again, so the record number comes from the lookup
    // rather than from the listing. If no member is found, the listing stays as it is.
    auto member = identifyMember(std::to_string(core::memberNumberFromLine(line)), ctx_.data);
    if (!member) return;
    ctx_.currentMemberNumber = member->memberNumber;
    ctx_.currentMemberRecord = member->recordNo;
    ctx_.caller = CallerMark::ScoresheetDisplay;
    // With no scoresheet screen to open, the call goes through Navigator::go, and the listing
    // remains on view.
    if (!nav_.openScoresheet) {
        Navigator::go(nav_.openScoresheet, ctx_.prompts, ScoresheetUse::Display);
        return;
    }
    listingBox_->clear();
    clearListing();
    // The state remains Listing while the screen is hidden; activate sets it back to Main on the
    // return.
    hide();
    nav_.openScoresheet(ScoresheetUse::Display);
}

void AccessScreen::exitListing() {
    if (state_ == State::Listing) showMain();
}

bool AccessScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == numberBox_ && event->type() == QEvent::KeyPress)
        return numberBoxKey(static_cast<QKeyEvent*>(event));
    // This event is not consumed: after the list is filled it goes on to the box, which still
    // needs it for its own focus handling.
    if (watched == listingBox_ && event->type() == QEvent::FocusOut) {
        // Leaving the box for another control fills the list; a window switch or a message box does not.
        if (state_ == State::Listing && ui::leftForAnotherControl(event)) fillListing();
    }
    if (watched == memberList_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openListedMember();
            // Consumed, so that the list does not act on the same Enter again.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace club::screens
