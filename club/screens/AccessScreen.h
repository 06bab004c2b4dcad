#pragma once
// The access screen (ads): the club program opens on it. Four large buttons, the number panel by
// which members identify themselves or the operator gives the maintenance code, the bulletin and
// the member listing that leads to a scoresheet.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "club/ClubContext.h"
#include "club/screens/Navigator.h"

class QGroupBox;
class QHBoxLayout;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ui {
class HintPanel;
class PointerNote;
}  // namespace ui

namespace club::screens {

class AccessScreen : public QWidget {
    Q_OBJECT
public:
    enum class State { Main, CodeEntry, Listing };
    enum class Target { None, ScoreEntry, Reservations, Maintenance };

    static constexpr const char* MemberPrompt = "Please Enter Your Membership Number";
    static constexpr const char* CodePrompt = "Please Enter The Maintenance Code";
    static constexpr const char* MemberNotFound = "Membership Number Not Found! Please Try Again";
    static constexpr const char* CodeNotFound = "Maintenance Code Not Found! Please Try Again";

    AccessScreen(ClubContext& context, Navigator& navigator, ui::PointerNote* note = nullptr, QWidget* parent = nullptr);

    // The first load: the start-up check (its message shown, the screen opens regardless), the
    // title, the hints and the bulletin; then the screen is shown as on every activation.
    void open();
    // Shown again when another screen returns here: members and courses are reloaded from the
    // data folder and the desktop setting is applied (a full-screen kiosk window when hidden).
    void activate();
    // The program is ending: the desktop comes back.
    void leaveKiosk();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void enterScores();
    void reserveTimes();
    void displayScores();
    void maintenance();

    void showMain();
    void showNumberPanel(Target target, const char* prompt);
    void showListing();
    bool numberBoxKey(QKeyEvent* key);
    void pressEnter();
    void exitNumberPanel();
    void clearCode();
    void fillListing();
    void clearListing();
    void openListedMember();
    void exitListing();
    void applyDesktop();
    void placePanels();
    // The access screen closes when another screen opens; an empty slot says it is not there yet.
    bool leaveFor(const std::function<void()>& slot);

    ClubContext& ctx_;
    Navigator& nav_;
    State state_ = State::Main;
    Target target_ = Target::None;
    std::string typedCode_;  // the digits typed; the box shows only stars
    bool closingForGood_ = false;

    QLabel* titlePanel_ = nullptr;
    QPushButton* enterScoresButton_ = nullptr;
    QPushButton* reserveTimesButton_ = nullptr;
    QPushButton* displayScoresButton_ = nullptr;
    QPushButton* maintenanceButton_ = nullptr;
    QGroupBox* bulletinPanel_ = nullptr;
    QLabel* bulletinText_ = nullptr;
    QFrame* numberPanel_ = nullptr;
    QLabel* promptLabel_ = nullptr;
    QLineEdit* numberBox_ = nullptr;
    QPushButton* enterButton_ = nullptr;
    QPushButton* exitCodeButton_ = nullptr;
    QFrame* listingPanel_ = nullptr;
    QLineEdit* listingBox_ = nullptr;
    QListWidget* memberList_ = nullptr;
    std::vector<std::string> listedLines_;  // what memberList_ shows, row for row
    QPushButton* exitListButton_ = nullptr;
    ui::HintPanel* hints_ = nullptr;
    QHBoxLayout* body_ = nullptr;
};

}  // namespace club::screens
