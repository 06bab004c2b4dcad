/*
 * Turns an F1 press into a call on the help viewer. The filter sits on the application object, so
 * it runs ahead of filters set on single widgets. It climbs from the widget's window through the
 * owning windows until one gives a section name. The list of anchors read from the help file lets
 * the help window check such a name.
 */
#include "ui/HelpKey.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QRegularExpression>
#include <QWidget>

namespace ui {

namespace {

// A hidden child that owns F1 does not count, so help works again once that control is hidden.
bool shownOwnerOfF1(const QWidget* window) {
    if (window->property(OwnsF1).toBool()) return true;
    const auto controls = window->findChildren<QWidget*>();
    for (const QWidget* c : controls)
        if (c->property(OwnsF1).toBool() && c->isVisible()) return true;
    return false;
}

}  // namespace

void keepF1(QWidget* control) { control->setProperty(OwnsF1, true); }

QString helpSectionFor(const QWidget* widget) {
    const QWidget* window = widget ? widget->window() : nullptr;
    while (window) {
        if (qobject_cast<const QMessageBox*>(window)) return "messages";
        const bool popup = window->windowType() == Qt::Popup;
        if (!popup && !window->objectName().isEmpty() && !window->objectName().startsWith("qt_")) {
            if (window->objectName() == "helpWindow") return "contents";
            return window->objectName();
        }
        // A menu opened from a window named "scr" is a popup, so the climb goes to its parent's
        // window and returns "scr".
        const QWidget* owner = window->parentWidget();
        window = owner ? owner->window() : nullptr;
    }
    return "contents";
}

QStringList helpSections(const QString& helpFile) {
    QFile file(helpFile);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(file.readAll());
    // Anchor values must stand in double quotes to be found.
    static const QRegularExpression anchor(R"re((?:\bname|\bid)\s*=\s*"([^"]+)")re");
    QStringList names;
    for (auto it = anchor.globalMatch(text); it.hasNext();) names << it.next().captured(1);
    names.removeDuplicates();
    return names;
}

HelpKey::HelpKey(core::HelpViewer& help) : help_(help) { qApp->installEventFilter(this); }

HelpKey::~HelpKey() { qApp->removeEventFilter(this); }

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The key is also seen on its way to the native window object, which is no widget; it passes
    // here and is handled when it reaches the widget.
    if (!widget) return false;
    // Taken at the first control the key reaches, before any box filter of the screen can
    // beep at it; a control that owns F1 keeps it.
    if (shownOwnerOfF1(widget->window())) return false;
    help_.showSection(helpSectionFor(widget).toStdString());
    return true;
}

}  // namespace ui
