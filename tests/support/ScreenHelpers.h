#pragma once
// Finding and showing the real widgets of a screen, for the screen tests of both programs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QObject>
#include <QString>
#include <QTest>
#include <QWidget>

namespace testing_support {

// A control below `root` by its object name; a missing one fails the test with its name.
template <typename W = QWidget>
W* find(const QObject* root, const QString& name) {
    W* w = root->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

// The shown top-level window of that object name, if there is one.
inline QWidget* visibleWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

// Shows a screen and waits until it has the keyboard; false when it never got it.
inline bool showActive(QWidget* screen) {
    screen->show();
    screen->activateWindow();
    return QTest::qWaitForWindowActive(screen);
}

}  // namespace testing_support
