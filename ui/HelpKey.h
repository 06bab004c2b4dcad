#pragma once
// F1 on any window of a program opens its help at the part that describes the window in front:
// one filter on the whole application, so a screen needs no code of its own for it. The part is
// named by the window's object name (the screen's short name, e.g. "scr").
#include <QObject>
#include <QString>
#include <QStringList>

#include "core/Platform.h"

class QWidget;

namespace ui {

// A control that takes F1 for a key of its own (the access screen's number panel, where F1 is
// "[Enter]") carries this property set to true; while such a control is shown in the window
// in front, F1 is left to it.
inline constexpr const char* OwnsF1 = "fairlowOwnsF1";
void keepF1(QWidget* control);

// The help part of the window a key or a click arrived at: the window's object name; a message
// box's part is "messages"; a menu or an unnamed dialog takes the part of the window it belongs
// to; the help window itself and a window of nobody's have "contents".
QString helpSectionFor(const QWidget* widget);

// The names of the parts of an HTML help file (its <a name="..."> and id="..." anchors).
QStringList helpSections(const QString& helpFile);

class HelpKey : public QObject {
public:
    // Filters the whole application's keys from now until it is destroyed.
    explicit HelpKey(core::HelpViewer& help);
    ~HelpKey() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    core::HelpViewer& help_;
};

}  // namespace ui
