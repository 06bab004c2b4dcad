#pragma once
#include <QLabel>
#include <QPoint>

namespace ui {

// A one-line note beside the mouse pointer, in front of every window, never taking the focus.
class PointerNote {
public:
    PointerNote();
    ~PointerNote();
    PointerNote(const PointerNote&) = delete;
    PointerNote& operator=(const PointerNote&) = delete;

    // An empty text hides the note.
    void show(const QString& text);
    void show(const QString& text, const QPoint& pointer);
    void hide();
    bool isShown() const;
    QString text() const;

private:
    QLabel* label_;
};

}  // namespace ui
