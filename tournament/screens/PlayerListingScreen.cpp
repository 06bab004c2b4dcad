/*
 * Lets the user choose a player listing or mailing labels and sends the result to a grid on screen
 * or to the printer. The range, order and output controls are read together by request(), and
 * arrange() uses that same request to decide which controls apply. Changes to those controls pass
 * through a handler that resets dependent choices before the controls are rearranged. For a single
 * player's label, leaving the name box fills the pick list, and a pick there sets pickedRecord_.
 * runListing() checks the request, builds the report or grid from the player records and passes it
 * to output_.
 */
#include "tournament/screens/PlayerListingScreen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "tournament/Results.h"
#include "ui/Boxes.h"
#include "ui/HintPanel.h"
#include "ui/PickList.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

namespace tournament::screens {

namespace {
// Builds a short fixed list that shows all its rows without scroll bars. The width comes from the
// longest text plus the frame and 16 pixels of margin. The height is rows times row height plus
// the frame and 2 pixels: three rows of 16 pixels with a 1-pixel frame give 48 + 2 + 2 = 52. Row 0
// is made current here, before the caller connects signals, so no handler runs during
// construction.
QListWidget* listOf(const char* name, const QStringList& items, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->addItems(items);
    list->setCurrentRow(0);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int widest = 0;
    for (const QString& item : items) widest = std::max(widest, list->fontMetrics().horizontalAdvance(item));
    list->setMinimumWidth(widest + 2 * list->frameWidth() + 16);
    list->setFixedHeight(list->sizeHintForRow(0) * static_cast<int>(items.size()) + 2 * list->frameWidth() + 2);
    return list;
}
}  // namespace

// The context, navigator and output are held by reference, so they must outlive the screen.
// Signals are connected after the controls have their starting values, and one closing call to
// arrange() then sets the first visible layout.
PlayerListingScreen::PlayerListingScreen(TournamentContext& ctx, const Navigator& nav, report::Output& output,
                                         QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), nav_(nav), output_(output) {
    setObjectName("tsel");
    setWindowTitle("Selection");
    ui::centreOnFirstShow(this, true);
    ui::closeOnEscape(this);

    // Rows are cast straight to ListingRange in request(), so the order of these texts must match
    // the enum values. The same holds for orderList_ and ListingOrder.
    rangeList_ = listOf("rangeList", {"Sort by Flight", "Sort All", "Single Player"}, this);
    flightBox_ = ui::fitNumberBox(ui::makeBox("flightBox", 3, core::KeyMode::Digits, ctx_.prompts, ui::TournamentTyping, this), 3);
    flightCaption_ = ui::makeCaption("&Flight", flightBox_);
    orderList_ = listOf("orderList", {"Alphabetical", "By Handicap", "By Grouping", "Mailing Labels "}, this);
    QStringList sizes;
    // Row i is label size i, which lets request() pass the current row on as labelSize without a
    // lookup.
    for (int i = 0; i < LabelSizeCount; ++i) sizes << QString::fromStdString(labelSizeText(i));
    sizeList_ = listOf("labelSizeList", sizes, this);
    sizeCaption_ = new QLabel("Label Sizes", this);

    auto* outputFrame = new QGroupBox(this);
    outputFrame->setObjectName("outputFrame");
    // Both options have outputFrame as parent, which is what makes Qt treat them as mutually
    // exclusive.
    display_ = new QRadioButton("&Display", outputFrame);
    display_->setObjectName("displayOption");
    print_ = new QRadioButton("&Print", outputFrame);
    print_->setObjectName("printOption");
    display_->setChecked(true);
    auto* outputLayout = new QVBoxLayout(outputFrame);
    outputLayout->addWidget(display_);
    outputLayout->addWidget(print_);

    guestsOnly_ = new QCheckBox("Guests Only", this);
    guestsOnly_->setObjectName("guestsOnlyCheck");
    doubleSpace_ = new QCheckBox("Print Double Space", this);
    doubleSpace_->setObjectName("doubleSpaceCheck");
    nameBox_ = ui::makeBox("playerBox", 15, core::KeyMode::Upper, ctx_.prompts, ui::TournamentTyping, this);
    playerCaption_ = ui::makeCaption("Pla&yer", nameBox_);
    pickList_ = ui::makePickList("playerPickList", 6, 30, this);
    continue_ = ui::makeButton("&Continue", "continueButton", this);
    exit_ = ui::makeButton("E&xit", "exitButton", this);

    auto* left = new QVBoxLayout;
    left->addWidget(rangeList_);
    auto* flightRow = new QHBoxLayout;
    flightRow->addWidget(flightCaption_);
    flightRow->addWidget(flightBox_);
    flightRow->addStretch(1);
    left->addLayout(flightRow);
    left->addWidget(orderList_);
    left->addWidget(playerCaption_);
    left->addWidget(nameBox_);
    left->addWidget(pickList_);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(outputFrame);
    right->addWidget(sizeCaption_);
    right->addWidget(sizeList_);
    right->addWidget(guestsOnly_);
    right->addWidget(doubleSpace_);
    right->addStretch(1);
    right->addWidget(continue_);
    right->addWidget(exit_);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    // The hints of this screen always show, without changing the stored help-tips setting.
    hintPanel_ = new ui::HintPanel(this, true);
    layout->addWidget(hintPanel_);

    hintPanel_->setHint(playerCaption_, " Enter first letters of last name and click list ");
    hintPanel_->setHint(nameBox_, " Enter first letters of last name and click list ");
    for (QWidget* w : std::initializer_list<QWidget*>{outputFrame, display_, print_})
        hintPanel_->setHint(w, " Option to display or print listings ");
    hintPanel_->setHint(flightBox_, " Enter the flight letter for listing ");
    hintPanel_->setHint(sizeCaption_, " Select page (laser) or continuous (dot matrix) label size ");
    hintPanel_->setHint(sizeList_, " Select page (laser) or continuous (dot matrix) label size ");
    hintPanel_->setHint(guestsOnly_, " Prints labels for guests only ");
    hintPanel_->setHint(rangeList_, " Select sort method ");
    hintPanel_->setHint(doubleSpace_, " Prints a space between each player listed ");
    hintPanel_->setHint(orderList_, " Prints a space between each player listed ");

    connect(rangeList_, &QListWidget::currentRowChanged, this, &PlayerListingScreen::rangeChosen);
    connect(orderList_, &QListWidget::currentRowChanged, this, &PlayerListingScreen::orderChosen);
    // Switching between the two options makes both emit toggled, one with false and one with true.
    // Acting on true alone runs outputChosen() once per switch.
    connect(display_, &QRadioButton::toggled, this, [this](bool on) { if (on) outputChosen(); });
    connect(print_, &QRadioButton::toggled, this, [this](bool on) { if (on) outputChosen(); });
    // A mouse action can raise both signals for one item. Handling it twice is harmless, because
    // playerPicked() just sets the same record and text again.
    connect(pickList_, &QListWidget::itemClicked, this, &PlayerListingScreen::playerPicked);
    connect(pickList_, &QListWidget::itemActivated, this, &PlayerListingScreen::playerPicked);
    connect(continue_, &QPushButton::clicked, this, &PlayerListingScreen::runListing);
    connect(exit_, &QPushButton::clicked, this, &QWidget::close);
    nameBox_->installEventFilter(this);
    // Typing a new name drops the earlier pick, so a label cannot be made for a player the box no
    // longer names. textEdited is used because it ignores setText(), by which playerPicked()
    // writes the record number into the box.
    connect(nameBox_, &QLineEdit::textEdited, this, [this] { pickedRecord_ = 0; });

    arrange();
    flightBox_->setFocus();
}

// Reads the controls without changing them. A list with no current row reports -1, which is raised
// to 0 and so counts as the first choice. The flight and the picked record are filled in whatever
// the range is; a singleRecord of 0 means nobody has been picked.
ListingRequest PlayerListingScreen::request() const {
    ListingRequest r;
    r.range = static_cast<ListingRange>(std::max(0, rangeList_->currentRow()));
    r.order = static_cast<ListingOrder>(std::max(0, orderList_->currentRow()));
    r.flight = ui::boxValue(flightBox_);
    r.print = print_->isChecked();
    // A hidden check box keeps its tick, so visibility is tested as well: a tick left over from
    // another order or output must not affect this listing. isVisible() is also false until the
    // window itself is shown.
    r.doubleSpace = doubleSpace_->isVisible() && doubleSpace_->isChecked();
    r.guestsOnly = guestsOnly_->isVisible() && guestsOnly_->isChecked();
    r.labelSize = std::max(0, sizeList_->currentRow());
    r.singleRecord = pickedRecord_;
    return r;
}

// Shows and hides the controls that the range, the order and the output call for.
void PlayerListingScreen::arrange() {
    // The request is used here for its range, order and print fields, which do not depend on
    // visibility. By Flight with Alphabetical on Display shows the flight box alone. Single Player
    // with Mailing Labels on Print shows the name box, pick list and label sizes, but not Guests
    // Only.
    const ListingRequest r = request();
    const bool labels = r.order == ListingOrder::MailingLabels;
    const bool single = r.range == ListingRange::SinglePlayer;
    flightCaption_->setVisible(r.range == ListingRange::ByFlight);
    flightBox_->setVisible(r.range == ListingRange::ByFlight);
    const bool pick = single && labels;
    playerCaption_->setVisible(pick);
    nameBox_->setVisible(pick);
    pickList_->setVisible(pick);
    sizeCaption_->setVisible(labels && r.print);
    sizeList_->setVisible(labels && r.print);
    guestsOnly_->setVisible(labels && r.print && !single);
    doubleSpace_->setVisible(!labels && !single && r.print &&
                             (r.order == ListingOrder::Alphabetical || r.order == ListingOrder::ByHandicap));
}

// Leaving Single Player forgets the name, the list and the pick. The record is zeroed explicitly
// because clear() does not emit textEdited, the signal that would otherwise reset it.
void PlayerListingScreen::rangeChosen() {
    if (rangeList_->currentRow() != static_cast<int>(ListingRange::SinglePlayer)) {
        nameBox_->clear();
        pickList_->clear();
        pickedRecord_ = 0;
    }
    arrange();
    if (rangeList_->currentRow() == static_cast<int>(ListingRange::ByFlight)) flightBox_->setFocus();
}

void PlayerListingScreen::orderChosen() {
    if (orderList_->currentRow() == static_cast<int>(ListingOrder::MailingLabels)) {
        // Labels are always printed; the first size and Guests Only are offered afresh.
        print_->setChecked(true);
        // Repeated here because setChecked(true) emits nothing when Print was already on, and
        // outputChosen() would then not reset these two.
        sizeList_->setCurrentRow(0);
        guestsOnly_->setChecked(true);
    }
    arrange();
}

// Choosing Display while Mailing Labels is the order is turned back to Print. That setChecked()
// re-enters this method through the print option's signal, and the inner call does the resets and
// arrange(), so the outer one just returns.
void PlayerListingScreen::outputChosen() {
    if (display_->isChecked() && orderList_->currentRow() == static_cast<int>(ListingOrder::MailingLabels)) {
        print_->setChecked(true);
        return;
    }
    if (print_->isChecked()) {
        sizeList_->setCurrentRow(0);
        guestsOnly_->setChecked(true);
    }
    arrange();
}

// Runs when focus leaves the name box. The old matches go first, so a blank entry ends with an
// empty list.
void PlayerListingScreen::nameLeft() {
    pickList_->clear();
    const std::string typed = nameBox_->text().trimmed().toStdString();
    // Text made of digits alone is taken as the record number playerPicked() wrote there, not as a
    // name to search for. The pick stays in force.
    if (typed.empty() || typed.find_first_not_of("0123456789") == std::string::npos) return;
    ui::showLines(pickList_, ctx_.data.playerList(typed, false));
    pickList_->setFocus();
}

void PlayerListingScreen::playerPicked() {
    QListWidgetItem* item = pickList_->currentItem();
    if (!item) return;
    // The record number is taken from the text of the list entry, so the entries must keep the
    // form recordOfEntry() reads.
    pickedRecord_ = recordOfEntry(ui::toRecord(item->text()));
    nameBox_->setText(QString::number(pickedRecord_));
}

// A request that listingStart() rejects ends with a beep or a message before a record is read. An
// empty player file ends the run silently.
void PlayerListingScreen::runListing() {
    const ListingRequest r = request();
    switch (listingStart(r)) {
    case ListingStart::Beep: ctx_.prompts.beep(); return;
    case ListingStart::NoFlight: ctx_.prompts.tell(NoFlightMessage); return;
    case ListingStart::Run: break;
    }
    if (ctx_.data.playerCount() < 1) return;
    report::Report paper;
    report::Grid grid;
    {
        // The busy cursor lasts for this block, so it is gone before the output is printed or
        // displayed.
        ui::BusyCursor busy;
        const std::vector<PlayerRecord> players = readPlayers(ctx_.data);
        const PlayerIndexes& ix = ctx_.data.indexes();
        if (r.order == ListingOrder::MailingLabels) {
            paper = labelReport(r, labelPlayers(r, players, ix), players);
        } else {
            const auto items = playerListing(r, players, ix);
            // Done before either listing is built, since both builders take these settings.
            fillTitleCodes(ctx_.data.settings);
            if (r.print) paper = listingReport(items, players, ctx_.data.settings, r.doubleSpace, ctx_.clock.today());
            else grid = listingGrid(items, players, ctx_.data.settings);
        }
    }
    // The labels branch fills paper and leaves grid empty, so labels must go to print() whatever
    // the output option says.
    if (r.print || r.order == ListingOrder::MailingLabels) output_.print(paper);
    else output_.displayGrid(grid);
}

bool PlayerListingScreen::eventFilter(QObject* watched, QEvent* event) {
    // Watches the name box without consuming the event: QLineEdit still gets its own focus
    // handling through the return below.
    if (watched == nameBox_ && event->type() == QEvent::FocusOut && ui::leftForAnotherControl(event)) nameLeft();
    return QWidget::eventFilter(watched, event);
}

void PlayerListingScreen::closeEvent(QCloseEvent* e) {
    // The flag is set before showMain() is called, so a further close event, even one raised from
    // within that call, does not bring the main form back twice.
    if (!exiting_) {
        exiting_ = true;
        hintPanel_->setHintsEnabled(false);
        if (nav_.showMain) nav_.showMain();
    }
    QWidget::closeEvent(e);
}

}  // namespace tournament::screens
