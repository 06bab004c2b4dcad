#pragma once
// Finding and showing the real widgets of a screen, for the screen tests of both programs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QWidget>
#include <functional>
#include <vector>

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

// Deletes the top-level screens that delete themselves on closing (those `which` accepts), and
// whatever waits to be deleted, before the program that lent them its parts goes: a screen
// deleted later would reach into a program, or a pointer note, that is gone.
inline void deleteSelfDeletingScreens(const std::function<bool(const QWidget*)>& which = {}) {
    std::vector<QPointer<QWidget>> screens;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->testAttribute(Qt::WA_DeleteOnClose) && (!which || which(w))) screens.emplace_back(w);
    for (const auto& w : screens) delete w.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace testing_support
