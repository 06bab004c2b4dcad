/*
 * Builds and runs a window that shows one member's rounds in a grid, with handicap figures and
 * ringerboard scores around it, and in edit mode lets a round or a ringerboard hole be changed.
 * The constructor builds the widgets for both modes, then hides those the mode does not need.
 * memberRecord_ names the record that showMember reads and paints. cellChosen and ringerClicked
 * copy a selection into boxes and remember it in selectedSlot_ and ringerHole_; save hands these
 * to saveScoresheetEdit, forgets them and repaints. Closing ends in closeEvent, which leads to the
 * next screen for the use.
 */
#include "club/screens/ScoresheetScreen.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/Dates.h"
#include "core/MemberIndex.h"
#include "handicap/StandardRatings.h"
#include "ui/Boxes.h"
#include "ui/HintPanel.h"
#include "ui/PickList.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

namespace club::screens {

namespace {

// The layout needs this to equal HalfColumns: columns 0 to 5 are the left half, 6 the gap, 7 to 12
// the right half. The code below finds a column's place in its half as c % (HalfColumns + 1),
// which would index past the caption arrays if the gap lay elsewhere.
constexpr int GapColumn = LeftHalfLastColumn;  // the narrow column between the two halves
constexpr int HalfColumns = 6;
// The order of these columns is shared by showGrid, which fills them, cellChosen, which reads them
// back by index, and the alignment test in buildGrid. Change them together.
const char* const GridCaptions[HalfColumns] = {"Date", "Diff", "Score", "Putts", "TA", "At "};
// The widest text each grid column holds, so the columns fit without scrolling.
const char* const GridWidest[HalfColumns] = {"00-00-00", "-00.0", "Score", "Putts", "TA", "WWW"};
// Marks the index caption when the tournament index is shown, and also the exceptional
// differentials in showWhs.
const QColor TournamentCaptionColour(128, 0, 0);

QFont fixedFont() { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }

QString text(const std::string& recordText) { return ui::fromRecord(recordText); }

// A sunken read-only panel of fixed pitch, wide enough for `chars` characters.
QLabel* panel(const QString& name, int chars, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setFont(fixedFont());
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align);
    // The width is that of `chars` zeros plus 10 pixels, so 5 gives the width of "00000" plus 10.
    // The font must be set before this, since the metrics are taken from the label's current font.
    label->setFixedWidth(label->fontMetrics().horizontalAdvance(QString(chars, '0')) + 10);
    label->setMinimumHeight(label->fontMetrics().height() + 6);
    return label;
}

}  // namespace

// The context and the navigator are kept by reference, so both must outlive the window. rules_ is
// worked out once here; a change of settings while the window is open does not reach it.
ScoresheetScreen::ScoresheetScreen(ClubContext& context, const Navigator& navigator, ScoresheetUse use, QWidget* parent)
    : QWidget(parent, Qt::Window),
      context_(context),
      navigator_(navigator),
      use_(use),
      rules_(handicap::rulesOf(context.data.settings)) {
    setObjectName("dsp");
    setWindowTitle("Member Scoresheet");
    ui::closeOnAltF4(this);

    auto* top = new QHBoxLayout;
    top->addWidget(buildMemberPanel(), 1);
    top->addWidget(buildEditMember());
    auto* figuresRow = new QHBoxLayout;
    figuresRow->addWidget(buildFigures());
    figuresRow->addWidget(buildTournament());
    figuresRow->addStretch();

    commentLine_ = new QLabel;
    commentLine_->setObjectName("commentLine");
    commentLine_->setTextFormat(Qt::PlainText);
    QFont commentFont = font();
    commentFont.setBold(true);
    commentFont.setPointSizeF(commentFont.pointSizeF() * 1.3);
    commentLine_->setFont(commentFont);
    commentLine_->setStyleSheet("color: #000080;");
    commentTimer_ = new QTimer(this);
    commentTimer_->setObjectName("commentTimer");
    // Single shot: the line is hidden once, CommentMilliseconds after showEvent starts the timer.
    // It is not started here, because the window is not on screen yet.
    commentTimer_->setSingleShot(true);
    commentTimer_->setInterval(CommentMilliseconds);
    connect(commentTimer_, &QTimer::timeout, commentLine_, &QWidget::hide);

    sortNineButton_ = ui::makeButton("[S]ort9", "sortNineButton");
    sortEighteenButton_ = ui::makeButton("S[o]rt18", "sortEighteenButton");
    clearButton_ = ui::makeButton("[C]lear", "clearButton");
    saveButton_ = ui::makeButton("Save [F2]", "saveButton");
    exitButton_ = ui::makeButton("Exit  [F4]", "exitButton");
    auto* buttons = new QHBoxLayout;
    for (auto* b : {sortNineButton_, sortEighteenButton_, clearButton_, saveButton_}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(exitButton_);
    connect(sortNineButton_, &QPushButton::clicked, this, &ScoresheetScreen::sortNine);
    connect(sortEighteenButton_, &QPushButton::clicked, this, &ScoresheetScreen::sortEighteen);
    connect(clearButton_, &QPushButton::clicked, this, &ScoresheetScreen::clearRound);
    connect(saveButton_, &QPushButton::clicked, this, &ScoresheetScreen::save);
    // The button, Escape and F4 all call close(), so closeEvent is the one place that stops the
    // timer and leads on to the next screen.
    connect(exitButton_, &QPushButton::clicked, this, &QWidget::close);

    hints_ = new ui::HintPanel(this, context.data.settings.hintsOn());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(figuresRow);
    layout->addWidget(buildRingerboard());
    layout->addWidget(buildGrid());
    layout->addWidget(buildEditBoxes());
    layout->addWidget(commentLine_);
    layout->addLayout(buttons);
    layout->addWidget(hints_);

    addShortcut(QKeySequence(Qt::Key_Escape), [this] { close(); });
    addShortcut(QKeySequence(Qt::Key_F4), [this] { close(); });
    // Letter keys reach these only while no text box has the focus: a box takes what is typed.
    if (editMode()) {
        // Each key is registered once per window. Two shortcuts with the same keys would be
        // ambiguous to Qt, which then does not emit activated for either.
        addShortcut(QKeySequence(Qt::Key_F2), [this] { save(); });
        addShortcut(QKeySequence(Qt::Key_C), [this] { clearRound(); });
        addShortcut(QKeySequence(Qt::SHIFT | Qt::Key_C), [this] { clearRound(); });
        // A box takes a plain C as typing; Alt+C reaches "[C]lear" from anywhere.
        addShortcut(QKeySequence(Qt::ALT | Qt::Key_C), [this] { clearRound(); });
    } else {
        // A QKeySequence includes its modifiers, so the letter with Shift is registered separately
        // and the sort works for a small or a capital letter.
        addShortcut(QKeySequence(Qt::Key_S), [this] { sortNine(); });
        addShortcut(QKeySequence(Qt::SHIFT | Qt::Key_S), [this] { sortNine(); });
        addShortcut(QKeySequence(Qt::Key_O), [this] { sortEighteen(); });
        addShortcut(QKeySequence(Qt::SHIFT | Qt::Key_O), [this] { sortEighteen(); });
    }

    // Widgets of the other mode are hidden, not left out, so the rest of the class can use every
    // pointer without a null test.
    editMemberPanel_->setVisible(editMode());
    editBoxesPanel_->setVisible(editMode());
    ringerBoxLabel_->setVisible(editMode());
    ringerBox_->setVisible(editMode());
    clearButton_->setVisible(editMode());
    saveButton_->setVisible(editMode());
    sortNineButton_->setVisible(!editMode());
    sortEighteenButton_->setVisible(!editMode());
    // Without a focus policy the holes drop out of the Tab round when there is nothing to edit.
    // They can still be clicked, which is why ringerClicked tests the mode itself.
    for (auto* hole : ringer_) hole->setFocusPolicy(editMode() ? Qt::StrongFocus : Qt::NoFocus);
    grid_->setSelectionMode(editMode() ? QAbstractItemView::ContiguousSelection : QAbstractItemView::NoSelection);
    // Hidden by default; only the branch for AfterPosting below shows it again, and only when
    // there is a line to show.
    commentLine_->hide();

    setHints();
    chainTabOrder();

    // Edit mode does not take up the member of the context: the operator starts in the member box,
    // and chooseMember sets memberRecord_ once a line is picked. The other uses show the context's
    // member at once.
    if (editMode()) {
        showMember();
        memberBox_->setFocus();
    } else {
        memberRecord_ = displayedMemberRecord();
        showMember();
        if (use_ == ScoresheetUse::AfterPosting) {
            if (auto member = context_.data.members.read(memberRecord_)) {
                const std::string line = commentLine(*member, context_.data.settings);
                commentLine_->setText(text(line));
                commentLine_->setVisible(!line.empty());
            }
        }
        exitButton_->setFocus();
    }
    // Sized only after the visibility is settled, so hidden panels take no room, and centred last
    // because centring depends on the final size.
    adjustSize();
    ui::centre(this);
}

// The shortcut is a child of the window and the window is also the context of the connection, so
// both go with it and the action cannot run on a destroyed screen.
void ScoresheetScreen::addShortcut(const QKeySequence& keys, const std::function<void()>& action) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this, action);
}

// ---- building ----------------------------------------------------------------------------------

QWidget* ScoresheetScreen::buildMemberPanel() {
    auto* group = new QGroupBox("Member");
    group->setObjectName("memberPanel");
    nameLabel_ = panel("memberNamePanel", 28, Qt::AlignLeft | Qt::AlignVCenter);
    sexLabel_ = panel("sexPanel", 1, Qt::AlignCenter);
    classLabel_ = panel("classPanel", 1, Qt::AlignCenter);
    leaguesLabel_ = panel("leaguesPanel", 3, Qt::AlignLeft | Qt::AlignVCenter);
    auto* grid = new QGridLayout(group);
    grid->addWidget(ui::makeCaption("Name"), 0, 0);
    grid->addWidget(ui::makeCaption("Sex"), 0, 1);
    grid->addWidget(ui::makeCaption("Class"), 0, 2);
    grid->addWidget(ui::makeCaption("Leagues"), 0, 3);
    grid->addWidget(nameLabel_, 1, 0);
    grid->addWidget(sexLabel_, 1, 1);
    grid->addWidget(classLabel_, 1, 2);
    grid->addWidget(leaguesLabel_, 1, 3);
    // The empty column 4 takes the spare width, which keeps the four panels together at the left.
    grid->setColumnStretch(4, 1);
    return group;
}

QWidget* ScoresheetScreen::buildEditMember() {
    auto* box = new QWidget;
    box->setObjectName("editMemberPanel");
    editMemberPanel_ = box;

    memberBox_ = ui::makeBox("memberBox", 0, core::KeyMode::Upper, context_.prompts);
    memberBox_->setFixedWidth(memberBox_->fontMetrics().horizontalAdvance("WWWWWWW") + 10);
    // Lets eventFilter see the focus leave this box; that is what fills the pick list.
    memberBox_->installEventFilter(this);
    memberLabel_ = ui::makeCaption("Mem&ber", memberBox_);
    memberLabel_->setObjectName("memberLabel");

    pickList_ = ui::makePickList("memberPickList", 6, ui::MemberLineChars);
    // Both signals are connected so that the mouse and the keyboard can pick a line. One gesture,
    // such as a double click, may raise both; chooseMember then merely takes up the same member
    // again.
    connect(pickList_, &QListWidget::itemClicked, this, &ScoresheetScreen::chooseMember);
    connect(pickList_, &QListWidget::itemActivated, this, &ScoresheetScreen::chooseMember);

    auto* ratings = new QGroupBox("Rating / Index");
    ratings->setObjectName("ratingPanel");
    ratingBox_ = ui::makeBox("ratingBox", 5, core::KeyMode::SignedDecimal, context_.prompts);
    slopeBox_ = ui::makeBox("slopeBox", 3, core::KeyMode::Digits, context_.prompts);
    for (auto* b : {ratingBox_, slopeBox_}) {
        b->setFixedWidth(b->fontMetrics().horizontalAdvance("000000") + 10);
        b->setAlignment(Qt::AlignRight);
    }
    auto* ratingGrid = new QGridLayout(ratings);
    ratingGrid->addWidget(ui::makeCaption("Rating", ratingBox_), 0, 0);
    ratingGrid->addWidget(ui::makeCaption("Slope", slopeBox_), 0, 1);
    ratingGrid->addWidget(ratingBox_, 1, 0);
    ratingGrid->addWidget(slopeBox_, 1, 1);

    auto* memberColumn = new QVBoxLayout;
    memberColumn->addWidget(memberLabel_);
    memberColumn->addWidget(memberBox_);
    memberColumn->addStretch();
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(memberColumn);
    layout->addWidget(pickList_);
    layout->addWidget(ratings);
    return box;
}

QWidget* ScoresheetScreen::buildFigures() {
    auto* group = new QGroupBox("Handicap");
    group->setObjectName("figuresPanel");
    auto* grid = new QGridLayout(group);
    grid->addWidget(ui::makeCaption("ESC"), 0, 1, Qt::AlignHCenter);
    grid->addWidget(ui::makeCaption("Avg/Putts"), 0, 2, Qt::AlignHCenter);
    grid->addWidget(ui::makeCaption("Games"), 0, 3, Qt::AlignHCenter);
    grid->addWidget(ui::makeCaption("Course Hcp"), 0, 6, Qt::AlignHCenter);
    // Makes one row of the table and stores its labels in `f` for showMember to fill. `kind` goes
    // into the object names, so "18" gives "esc18Panel" and "index18Caption". The caption of the
    // index is kept as well, because showMember recolours it.
    auto row = [&](FigureLabels& f, int r, const QString& kind, const QString& rowCaption) {
        f.esc = panel("esc" + kind + "Panel", 2);
        f.averages = panel("averages" + kind + "Panel", 6);
        f.games = panel("games" + kind + "Panel", 3);
        f.indexCaption = ui::makeCaption("Index");
        f.indexCaption->setObjectName("index" + kind + "Caption");
        f.index = panel("index" + kind + "Panel", 5);
        f.courseHandicap = panel("handicap" + kind + "Panel", 3);
        grid->addWidget(ui::makeCaption(rowCaption), r, 0);
        grid->addWidget(f.esc, r, 1, Qt::AlignHCenter);
        grid->addWidget(f.averages, r, 2, Qt::AlignHCenter);
        grid->addWidget(f.games, r, 3, Qt::AlignHCenter);
        grid->addWidget(f.indexCaption, r, 4, Qt::AlignRight);
        grid->addWidget(f.index, r, 5);
        grid->addWidget(f.courseHandicap, r, 6, Qt::AlignHCenter);
    };
    row(eighteen_, 1, "18", "18 Holes");
    row(nine_, 2, "9", "9 Holes");
    return group;
}

QWidget* ScoresheetScreen::buildTournament() {
    auto* group = new QGroupBox("Tournament");
    group->setObjectName("tournamentPanel");
    tournamentGroup_ = group;
    auto* grid = new QGridLayout(group);
    for (int i = 0; i < 6; ++i) {
        auto* p = panel(QString("tournament%1Panel").arg(i), 4);
        tournament_[static_cast<std::size_t>(i)] = p;
        // Two panels to a row: panel 3 lands in row 1, column 1. The six take rows 0 to 2, which
        // leaves row 3 free for the line below.
        grid->addWidget(p, i / 2, i % 2);
    }
    // Under the World Handicap System this group shows the low index and whether a cap applied.
    whsLine_ = new QLabel(group);
    whsLine_->setObjectName("whsPanel");
    whsLine_->setFont(fixedFont());
    // showMember shows it again when the World Handicap System rules apply.
    whsLine_->hide();
    grid->addWidget(whsLine_, 3, 0, 1, 2);
    return group;
}

QWidget* ScoresheetScreen::buildRingerboard() {
    auto* group = new QGroupBox("Ringerboard");
    group->setObjectName("ringerboardPanel");
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    const int width = QFontMetrics(fixedFont()).horizontalAdvance("000") + 14;
    for (int h = 0; h < 18; ++h) {
        const int line = h < 9 ? 0 : 2;
        const int column = 1 + h % 9;
        grid->addWidget(ui::makeCaption(QString::number(h + 1)), line, column, Qt::AlignHCenter);
        auto* hole = ui::makeButton(QString(), QString("ringerPanel%1").arg(h + 1));
        hole->setFont(fixedFont());
        hole->setFixedWidth(width);
        // h is captured by value, since the loop variable is gone by the time of a click. Holes
        // are passed on as 1 to 18, which leaves 0 free to mean that no hole is chosen.
        connect(hole, &QPushButton::clicked, this, [this, h] { ringerClicked(h + 1); });
        ringer_[static_cast<std::size_t>(h)] = hole;
        grid->addWidget(hole, line + 1, column);
    }
    grid->addWidget(ui::makeCaption("Front"), 1, 0);
    grid->addWidget(ui::makeCaption("Back"), 3, 0);

    ringerBox_ = ui::makeBox("ringerHoleBox", 2, core::KeyMode::Digits, context_.prompts);
    ringerBox_->setAlignment(Qt::AlignRight);
    ringerBox_->setFixedWidth(width);
    // Lets eventFilter catch the key that leads from this box to the save button.
    ringerBox_->installEventFilter(this);
    ringerBoxLabel_ = ui::makeCaption("&Hole Score", ringerBox_);
    grid->addWidget(ringerBoxLabel_, 0, 11, Qt::AlignHCenter);
    grid->addWidget(ringerBox_, 1, 11, Qt::AlignHCenter);
    grid->setColumnMinimumWidth(10, 16);
    grid->setColumnStretch(12, 1);
    return group;
}

QWidget* ScoresheetScreen::buildGrid() {
    // Two halves of six columns with the gap between them make 13 columns.
    grid_ = new QTableWidget(ScoresheetRows, 2 * HalfColumns + 1);
    grid_->setObjectName("scoreGrid");
    grid_->setFont(fixedFont());
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next widget of the chain instead of stepping from cell to cell.
    grid_->setTabKeyNavigation(false);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setWordWrap(false);
    QStringList headers;
    for (int half = 0; half < 2; ++half) {
        for (const char* c : GridCaptions) headers << c;
        // The gap needs its own empty header, or the captions of the right half would sit one
        // column too far left.
        if (half == 0) headers << "";
    }
    grid_->setHorizontalHeaderLabels(headers);
    const QFontMetrics cellMetrics(grid_->font());
    const QFontMetrics headMetrics(grid_->horizontalHeader()->font());
    // Must come before the widths are set: the style's own minimum could otherwise force the
    // 10-pixel gap column wider.
    grid_->horizontalHeader()->setMinimumSectionSize(1);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int c = 0; c < grid_->columnCount(); ++c) {
        int width = 10;
        // Takes the wider of the sample text and the caption, plus 16 pixels. Column 8, for
        // instance, gives k = 1 and so compares "-00.0" with "Diff". The gap has k = 6, for which
        // the arrays have no entry, so it is left out.
        if (c != GapColumn) {
            const int k = c % (HalfColumns + 1);
            width = std::max(cellMetrics.horizontalAdvance(GridWidest[k]), headMetrics.horizontalAdvance(GridCaptions[k])) + 16;
        }
        grid_->setColumnWidth(c, width);
    }
    const int total = grid_->horizontalHeader()->length();
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(cellMetrics.height() + 6);
    for (int r = 0; r < ScoresheetRows; ++r) {
        for (int c = 0; c < grid_->columnCount(); ++c) {
            // Every cell gets an item here, gap included. showGrid, showWhs and cellChosen use
            // grid_->item(...) without a null test and rely on this.
            auto* item = new QTableWidgetItem;
            const int k = c % (HalfColumns + 1);
            // Differential, score and putts are right-aligned so that their digits line up; the
            // other columns are centred.
            const bool number = c != GapColumn && (k == 1 || k == 2 || k == 3);
            item->setTextAlignment((number ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter);
            if (c == GapColumn) {
                item->setFlags(Qt::NoItemFlags);
                item->setBackground(palette().window());
            }
            grid_->setItem(r, c, item);
        }
    }
    const int frame = 2 * grid_->frameWidth();
    // With both scroll bars off, anything beyond this size could not be reached, so it is the sum
    // of all columns, the header, all rows and the frame on both sides. The row height and column
    // widths must be set before it is worked out.
    grid_->setFixedSize(total + frame,
                        grid_->horizontalHeader()->sizeHint().height() + ScoresheetRows * grid_->rowHeight(0) + frame);
    connect(grid_, &QTableWidget::cellClicked, this, &ScoresheetScreen::cellChosen);
    connect(grid_, &QTableWidget::cellActivated, this, &ScoresheetScreen::cellChosen);
    return grid_;
}

QWidget* ScoresheetScreen::buildEditBoxes() {
    auto* box = new QWidget;
    box->setObjectName("editBoxesPanel");
    editBoxesPanel_ = box;
    auto make = [this](const QString& name, int maxLength, core::KeyMode mode, const char* widest) {
        auto* b = ui::makeBox(name, maxLength, mode, context_.prompts);
        b->setFont(fixedFont());
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(widest) + 14);
        return b;
    };
    dateBox_ = make("dateBox", 8, core::KeyMode::Upper, "00-00-00");
    differentialBox_ = make("differentialBox", 5, core::KeyMode::SignedDecimal, "-00.0");
    scoreBox_ = make("scoreBox", 3, core::KeyMode::Digits, "000");
    puttsBox_ = make("puttsBox", 2, core::KeyMode::Digits, "00");
    flagBox_ = make("flagBox", 1, core::KeyMode::Upper, "W");
    courseIdBox_ = make("courseIdBox", 3, core::KeyMode::Upper, "WWW");
    // Only the date and the flag have rules that run when the box is left; eventFilter applies
    // them.
    dateBox_->installEventFilter(this);
    flagBox_->installEventFilter(this);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // The letters after & differ from one another, from those in "Mem&ber" and "&Hole Score", and
    // from the Alt+C shortcut. A letter used twice would make its Alt key ambiguous.
    const std::pair<const char*, QLineEdit*> boxes[] = {{"&Date", dateBox_},   {"Di&ff", differentialBox_},
                                                        {"Sco&re", scoreBox_}, {"&Putts", puttsBox_},
                                                        {"&TA", flagBox_},     {"&At", courseIdBox_}};
    for (const auto& [name, b] : boxes) {
        layout->addWidget(ui::makeCaption(name, b));
        layout->addWidget(b);
        layout->addSpacing(8);
    }
    layout->addStretch();
    return box;
}

void ScoresheetScreen::setHints() {
    const QString memberHint = " Men/Ladies selection of course and index ratings, class and league used for grouping";
    for (auto* p : {nameLabel_, sexLabel_, classLabel_, leaguesLabel_}) hints_->setHint(p, memberHint);
    for (const FigureLabels* f : {&eighteen_, &nine_}) {
        hints_->setHint(f->esc, " Equitable stroke control. Allowable strokes (US) or strokes over par");
        hints_->setHint(f->averages, " Average score and putts ");
        hints_->setHint(f->games, " Number of games played ");
        hints_->setHint(f->index, " Handicap Index or Tournament Index  ");
        hints_->setHint(f->courseHandicap, " Handicap based on STANDARD tee (front/back) ratings");
    }
    for (auto* p : tournament_) hints_->setHint(p, " Indexes of tournament games.");
    for (auto* p : ringer_) hints_->setHint(p, " Click on ringerboard hole score for editing ");
    hints_->setHint(ringerBox_, " Enter new ringerboard hole score and click SAVE  ");
    hints_->setHint(clearButton_, " Clears the data selected for editing and recalculates handicaps");
    hints_->setHint(sortNineButton_, " Sorts 9-hole differential");
    hints_->setHint(saveButton_, " Saves edited data. Calculates on above ratings or home course STANDARD ");
    hints_->setHint(sortEighteenButton_, " Sorts 18-hole differentials ");
    hints_->setHint(memberBox_, "Enter up to 5 letters of member's last name or code");
    hints_->setHint(memberLabel_, "Click to select member");
    hints_->setHint(pickList_, "Click to select member");
    hints_->setHint(ratingBox_, "Enter 18 hole course and slope rating. STANDARD rating used if blank");
    hints_->setHint(slopeBox_, "Enter 18 hole course and slope rating. STANDARD rating used if blank");
    // The hint depends on the mode because cellChosen ignores clicks outside edit mode.
    hints_->setHint(grid_, editMode() ? "Click on left or right side of row to select for editing" : " Game statistics");
    hints_->setHint(dateBox_, "Enter [D] for current date or numbers dd or mmdd or mmddyy");
    hints_->setHint(differentialBox_, "Enter Differential. If score deleted, it is calculated on above or STANDARD ratings");
    hints_->setHint(scoreBox_, "Enter score. If differential deleted, it is calculated on above or STANDARD ratings");
}

void ScoresheetScreen::chainTabOrder() {
    std::vector<QWidget*> chain{memberBox_, pickList_, ratingBox_, slopeBox_, grid_, dateBox_, differentialBox_,
                                scoreBox_, puttsBox_, flagBox_, courseIdBox_, sortNineButton_, sortEighteenButton_,
                                saveButton_, clearButton_, exitButton_};
    for (auto* hole : ringer_) chain.push_back(hole);
    chain.push_back(ringerBox_);
    // Each call places one widget directly after its predecessor, so the pairs must be linked from
    // front to back. Hidden widgets may stay in the chain, as Qt passes over them when Tab is
    // pressed.
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// ---- showing -----------------------------------------------------------------------------------

int ScoresheetScreen::displayedMemberRecord() {
    // The record position is taken only if the member read there carries the number in the
    // context, or if the context has no number. With record 12 and number 57, a member 40 found at
    // 12 is passed over and 57 is looked up instead. If that fails too, the old position is
    // returned, and showMember copes with a record it cannot read.
    const int record = context_.currentMemberRecord;
    if (auto member = context_.data.members.read(record))
        if (context_.currentMemberNumber <= 0 || member->MemberNumber == context_.currentMemberNumber) return record;
    if (auto found = context_.data.findMember(context_.currentMemberNumber)) return *found;
    return record;
}

void ScoresheetScreen::showMember() {
    // The record is read afresh on each call, so after a save the screen shows what is stored, not
    // what was typed.
    const std::optional<core::MemberRecord> member = context_.data.members.read(memberRecord_);
    // When the read fails, the figures and the grid are worked out from a default record, which
    // replaces the previous member's data instead of leaving it on screen. The four member panels
    // are cleared separately below.
    const core::MemberRecord shown = member ? *member : core::MemberRecord{};
    const ScoresheetFigures f = scoresheetFigures(shown, rules_);
    if (member) {
        nameLabel_->setText(text(f.memberName));
        sexLabel_->setText(text(f.sexLetter));
        classLabel_->setText(text(f.classLetter));
        leaguesLabel_->setText(text(f.leagues));
    } else {
        for (auto* p : {nameLabel_, sexLabel_, classLabel_, leaguesLabel_}) p->clear();
    }
    auto showRow = [](const FigureLabels& labels, const FiguresRow& row) {
        labels.esc->setText(text(row.esc));
        labels.averages->setText(text(row.averages));
        labels.games->setText(text(row.games));
        labels.index->setText(text(row.index));
        labels.courseHandicap->setText(text(row.courseHandicap));
    };
    showRow(eighteen_, f.eighteen);
    showRow(nine_, f.nine);
    QPalette captionPalette = eighteen_.indexCaption->palette();
    // Black is set explicitly, since the label may still carry the tournament colour from the
    // member shown before.
    captionPalette.setColor(QPalette::WindowText, f.tournamentIndexShown ? TournamentCaptionColour : QColor(Qt::black));
    eighteen_.indexCaption->setPalette(captionPalette);
    for (std::size_t i = 0; i < tournament_.size(); ++i) {
        tournament_[i]->setText(text(f.tournamentBest[i]));
        // tournamentPanels says how many panels are in use, counted from the first: with 2, panels
        // 0 and 1 are visible and the other four hidden.
        tournament_[i]->setVisible(static_cast<int>(i) < f.tournamentPanels);
    }
    for (std::size_t h = 0; h < ringer_.size(); ++h) ringer_[h]->setText(text(f.ringer[h]));
    showGrid(historyGrid(shown));
    const bool whs = rules_ == handicap::Rules::Whs;
    // The cast relies on buildTournament having stored a QGroupBox in tournamentGroup_.
    static_cast<QGroupBox*>(tournamentGroup_)->setTitle(whs ? "World Handicap System" : "Tournament");
    whsLine_->setVisible(whs);
    if (whs) showWhs(whsSheet(shown));
}

// Fills the text panel and marks the differentials in the grid. An empty index or low index is
// shown as "-", while an empty cap adds no line at all.
void ScoresheetScreen::showWhs(const WhsSheet& sheet) {
    QString line = "Index " + text(sheet.index.empty() ? std::string("-") : sheet.index);
    line += "\nLow   " + text(sheet.lowIndex.empty() ? std::string("-") : sheet.lowIndex);
    if (!sheet.cap.empty()) line += "\n" + text(sheet.cap);
    whsLine_->setText(line);
    // The differentials that make the index are bold; an exceptional score's is dark red.
    for (int n = 0; n < ScoresheetCells; ++n) {
        // Entry n is counted down the left half, then down the right. The added 1 selects the
        // differential: entry 0 is row 0, column 1, and entry ScoresheetRows is row 0, column 8.
        QTableWidgetItem* cell = grid_->item(n % ScoresheetRows, (n < ScoresheetRows ? 0 : HalfColumns + 1) + 1);
        QFont font = cell->font();
        font.setBold(sheet.counts[static_cast<std::size_t>(n)]);
        cell->setFont(font);
        const bool exceptional = sheet.exceptional[static_cast<std::size_t>(n)];
        // The empty brush and tooltip matter as much as the marks: the items are reused for every
        // member, so marks from the last one have to be taken off.
        cell->setForeground(exceptional ? QBrush(TournamentCaptionColour) : QBrush());
        cell->setToolTip(exceptional ? "Exceptional score" : QString());
    }
}

void ScoresheetScreen::showGrid(const ScoreGrid& cells) {
    // The highlight belongs to the rows shown before, so it goes before new text is put in. The
    // items themselves stay; only their text is replaced.
    grid_->clearSelection();
    for (int n = 0; n < ScoresheetCells; ++n) {
        const GridCells& c = cells[static_cast<std::size_t>(n)];
        const int row = n % ScoresheetRows;
        // Entries below ScoresheetRows start at column 0, the rest at column 7, just past the gap.
        const int first = n < ScoresheetRows ? 0 : HalfColumns + 1;
        const std::string values[HalfColumns] = {c.date, c.differential, c.score, c.putts, c.flag, c.courseId};
        for (int k = 0; k < HalfColumns; ++k) grid_->item(row, first + k)->setText(text(values[k]));
    }
}

void ScoresheetScreen::sortNine() { sortedView(handicap::Kind::Nine); }
void ScoresheetScreen::sortEighteen() { sortedView(handicap::Kind::Eighteen); }

void ScoresheetScreen::sortedView(handicap::Kind kind) {
    // cellChosen gets its slot from the cell's position alone. If the grid could be sorted in edit
    // mode, a click would select a different round from the one shown there.
    if (editMode()) return;
    // Sorting only changes what is displayed: the record is read, not written, and the next
    // showMember puts the history order back. If there is no member or sortedGrid returns nothing,
    // the grid stays as it was and the screen beeps.
    const auto member = context_.data.members.read(memberRecord_);
    const auto sorted = member ? sortedGrid(*member, kind) : std::nullopt;
    if (!sorted) {
        context_.prompts.beep();
        return;
    }
    showGrid(*sorted);
}

// ---- edit mode ---------------------------------------------------------------------------------

void ScoresheetScreen::fillPickList() {
    // Runs when the focus leaves the member box, with whatever has been typed so far. The inner
    // block limits the busy cursor to the search, so it is over before the beep and before the
    // list is filled.
    core::PickList list;
    {
        ui::BusyCursor busy;
        list = core::fillMemberPickList(ui::toRecord(memberBox_->text()), core::PickListMode::Plain,
                                        context_.data.memberIndex, context_.data.members);
    }
    if (list.beep) context_.prompts.beep();
    ui::showMemberLines(pickList_, list.lines, list.selected);
}

void ScoresheetScreen::chooseMember(QListWidgetItem* item) {
    if (!item) return;
    // The member is found again through the number in the line's text, so the format of the list
    // lines and this parsing have to agree. Nothing is changed until that member has been found
    // and can be read.
    const int number = core::memberNumberFromLine(ui::toRecord(item->text()));
    const auto record = context_.data.findMember(number);
    if (!record || !context_.data.members.read(*record)) return;
    // Number and record are set together, because displayedMemberRecord checks one against the
    // other.
    context_.currentMemberNumber = number;
    context_.currentMemberRecord = *record;
    memberRecord_ = *record;
    // The slot and the hole chosen for the previous member are dropped along with the texts;
    // otherwise the next save would write them into the new member's record. The rating and slope
    // boxes are left as they are.
    selectedSlot_ = -1;
    ringerHole_ = 0;
    ringerBox_->clear();
    clearEditBoxes(false);
    showMember();
    grid_->setFocus();
    // Makes the first cell current without selecting it, so the keyboard can start from there
    // while no round looks chosen yet.
    grid_->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
}

void ScoresheetScreen::cellChosen(int row, int column) {
    if (!editMode() || memberRecord_ <= 0 || row < 0 || row >= ScoresheetRows) return;
    // The slot is remembered until save or chooseMember resets it to -1, which stands for no round
    // chosen.
    selectedSlot_ = slotOfCell(row, column);
    // The gap column counts as part of the left half here, as LeftHalfLastColumn is the gap
    // itself.
    const int first = column <= LeftHalfLastColumn ? 0 : HalfColumns + 1;
    auto cell = [&](int k) { return grid_->item(row, first + k)->text(); };
    dateBox_->setText(cell(0));
    differentialBox_->setText(cell(1));
    scoreBox_->setText(cell(2));
    puttsBox_->setText(cell(3));
    flagBox_->setText(cell(4));
    courseIdBox_->setText(cell(5));
    // Keeps the cells as they were when picked, in the column order. The boxes will be edited, and
    // save passes on both the picked and the edited texts.
    selectedCells_ = {ui::toRecord(cell(0)), ui::toRecord(cell(1)), ui::toRecord(cell(2)),
                      ui::toRecord(cell(3)), ui::toRecord(cell(4)), ui::toRecord(cell(5))};
    grid_->clearSelection();
    grid_->setRangeSelected(QTableWidgetSelectionRange(row, first, row, first + HalfColumns - 1), true);
    dateBox_->setFocus();
    dateBox_->selectAll();
}

void ScoresheetScreen::ringerClicked(int hole) {
    if (!editMode() || memberRecord_ <= 0) return;
    ringerHole_ = hole;
    // Holes count from 1 and the array from 0, so hole 12 is read from ringer_[11].
    ringerBox_->setText(ringer_[static_cast<std::size_t>(hole - 1)]->text());
    ringerBox_->setFocus();
    ringerBox_->selectAll();
}

void ScoresheetScreen::dateLeft() {
    // The typed text is turned into a date relative to today by dateFromTyped, and its text goes
    // back into the box even when it asks for a beep. setText is skipped when nothing changed,
    // since it would move the cursor and drop the undo history.
    const core::DateEntry entry = core::dateFromTyped(ui::toRecord(dateBox_->text()), context_.clock.today());
    if (entry.beep) context_.prompts.beep();
    const QString shown = text(entry.text);
    if (dateBox_->text() != shown) dateBox_->setText(shown);
}

// Returns false after a refused flag, having beeped, emptied the box and arranged for the focus to
// return. save stops on that result; eventFilter can ignore it because the focus is already taken
// care of.
bool ScoresheetScreen::flagLeft() {
    if (flagAccepted(ui::toRecord(flagBox_->text()))) return true;
    context_.prompts.beep();
    flagBox_->clear();
    // The focus is moving away as this runs; it is taken back once the move is over.
    QTimer::singleShot(0, flagBox_, [box = flagBox_] { box->setFocus(); });
    return false;
}

RoundBoxes ScoresheetScreen::editBoxes() const {
    // The values are matched to RoundBoxes by position, so their order must follow its fields:
    // date, differential, score, putts, flag, course.
    return {ui::toRecord(dateBox_->text()),  ui::toRecord(differentialBox_->text()), ui::toRecord(scoreBox_->text()),
            ui::toRecord(puttsBox_->text()), ui::toRecord(flagBox_->text()),         ui::toRecord(courseIdBox_->text())};
}

void ScoresheetScreen::clearEditBoxes(bool keepFlag) {
    for (auto* b : {dateBox_, differentialBox_, scoreBox_, puttsBox_, courseIdBox_}) b->clear();
    if (!keepFlag) flagBox_->clear();
}

void ScoresheetScreen::save() {
    // Without a member taken up there is no record to write to, so F2 and Clear do nothing until
    // one has been picked.
    if (!editMode() || memberRecord_ <= 0) return;
    // F2 does not leave the box it is pressed in, so the leaving rules are applied here too.
    dateLeft();
    // A refused flag ends the save before anything is written, and the selection and other boxes
    // stay for another try. A beep from the date does not stop it.
    if (!flagLeft()) return;

    ScoresheetEdit edit;
    // One edit can carry a ringerboard hole, a round, or both. Hole 0 and slot -1 mark the part
    // that was not chosen, and selectedCells is filled in only for a chosen round.
    edit.ringerHole = ringerHole_;
    edit.ringerValue = ui::toRecord(ringerBox_->text());
    edit.slot = selectedSlot_;
    if (selectedSlot_ >= 0) edit.selectedCells = selectedCells_;
    edit.boxes = editBoxes();
    // These two boxes are not cleared after a save or when another member is picked, so what they
    // hold goes along with each later save until it is changed.
    edit.rating = ui::toRecord(ratingBox_->text());
    edit.slope = ui::toRecord(slopeBox_->text());
    {
        ui::BusyCursor busy;
        saveScoresheetEdit(context_.data.members, memberRecord_, edit, handicap::homeCourse(context_.data.courses),
                           rules_, context_.clock.today());
    }
    // What was saved is forgotten, so a second save cannot write empty boxes over it.
    if (ringerHole_ > 0) {
        ringerHole_ = 0;
        ringerBox_->clear();
    }
    if (selectedSlot_ >= 0) {
        selectedSlot_ = -1;
        clearEditBoxes(false);
    }
    // Reads the record again, so the figures and the grid reflect the saved edit.
    showMember();
    grid_->setFocus();
}

void ScoresheetScreen::clearRound() {
    if (!editMode()) return;
    // Empties the boxes of the round but keeps the flag, then saves at once through the normal
    // path, so flagLeft can still refuse. A ringerboard hole chosen beforehand is saved in the
    // same step.
    clearEditBoxes(true);
    save();
}

// ---- events ------------------------------------------------------------------------------------

bool ScoresheetScreen::eventFilter(QObject* watched, QEvent* event) {
    // The event is not swallowed here: control runs on to the end, so the box still handles its
    // own loss of focus. Moves that leftForAnotherControl does not count leave the boxes
    // unchecked.
    if (event->type() == QEvent::FocusOut && ui::leftForAnotherControl(event)) {
        if (watched == memberBox_) fillPickList();
        else if (watched == dateBox_) dateLeft();
        else if (watched == flagBox_) flagLeft();
    }
    // Enter in the ringerboard hole box goes on to "Save [F2]".
    if (watched == ringerBox_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) {
        // Returning true keeps the key from Qt's own focus handling. This box is last in the tab
        // chain, so the focus would otherwise go round to the start instead of to the save button.
        saveButton_->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ScoresheetScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events can come again, for example after the window was hidden, so commentTimed_ lets
    // the timer start only once. The time counts from the first showing, not from the construction
    // of the window.
    if (!commentTimed_ && commentLine_->isVisibleTo(this)) {
        commentTimed_ = true;
        commentTimer_->start();
    }
}

void ScoresheetScreen::closeEvent(QCloseEvent* event) {
    event->accept();
    commentTimer_->stop();
    // Points at the navigator's own function, so nothing is copied. Both the pointer and the
    // function are tested before the call, because calling an empty std::function throws.
    const std::function<void()>* back = nullptr;
    switch (use_) {
    case ScoresheetUse::Edit: back = &navigator_.showMaintenance; break;
    case ScoresheetUse::AfterPosting: back = &navigator_.openScoreEntry; break;
    case ScoresheetUse::Display: back = &navigator_.showAccess; break;
    }
    // Somewhere to go back to in any case: the access screen when the way back is not there.
    if (back && *back) (*back)();
    else if (navigator_.showAccess) navigator_.showAccess();
}

}  // namespace club::screens
