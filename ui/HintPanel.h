#pragma once
// The bottom status panel of a screen and its one-second hint timer.
#include <QHash>
#include <QLabel>
#include <QTimer>

namespace ui {

class PointerNote;

class HintPanel : public QLabel {
    Q_OBJECT
public:
    // form: the screen; enabled: StatusHints is "Y" (otherwise nothing of this runs).
    HintPanel(QWidget* form, bool enabled, PointerNote* note = nullptr);
    void setHint(QWidget* control, const QString& hint);
    void setHintsEnabled(bool on);
    bool hintsEnabled() const { return enabled_; }
    // A short word on what just happened ("Member saved"), shown at once whether or not hints are
    // on, and cleared a few seconds later unless something else was written meanwhile.
    void showStatus(const QString& text);
    static constexpr int StatusMilliseconds = 4000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPending();
    QWidget* form_;
    bool enabled_;
    PointerNote* note_;
    QHash<QObject*, QString> hints_;
    QString pending_;
    QTimer timer_;
    QTimer statusTimer_;
    QString status_;
};

}  // namespace ui
