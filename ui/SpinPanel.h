#pragma once
// A panel showing one value with a spin selector beside it: the upper arrow steps to the next
// value, the lower one to the previous. With the focus on the panel, Up and Down do the same.
#include <QFrame>

class QLabel;
class QToolButton;

namespace ui {

class SpinPanel : public QFrame {
    Q_OBJECT
public:
    // name: the panel's objectName; its arrows are name + "Next" and name + "Previous".
    SpinPanel(const QString& name, QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const;
    // Room for values no wider than `widest` (the panel is made for the widest results caption).
    void fitText(const QString& widest);
    QToolButton* nextArrow() const { return next_; }
    QToolButton* previousArrow() const { return previous_; }

signals:
    void stepped(bool next);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QLabel* value_;
    QToolButton* next_;
    QToolButton* previous_;
};

}  // namespace ui
