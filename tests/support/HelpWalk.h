#pragma once
// Walking a program's windows with F1: each window's help part must be in the program's help
// file, and F1 pressed where the window's keyboard is must open the help window at that part.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTimer>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>
#include <vector>

#include "ui/HelpKey.h"
#include "ui/HelpWindow.h"

namespace testing_support {

// The program's windows on screen, other than the help window and pointer notes.
inline QSet<QWidget*> shownWindows() {
    QSet<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->objectName() == "helpWindow") continue;
        if (w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup) continue;
        out.insert(w);
    }
    return out;
}

inline std::vector<QWidget*> windowsOpenedSince(const QSet<QWidget*>& before) {
    std::vector<QWidget*> out;
    for (QWidget* w : shownWindows())
        if (!before.contains(w)) out.push_back(w);
    return out;
}

// Closes the windows opened since `before`; screens delete themselves on closing, and go at once.
inline void closeWindowsOpenedSince(const QSet<QWidget*>& before) {
    std::vector<QPointer<QWidget>> opened;
    for (QWidget* w : windowsOpenedSince(before)) opened.emplace_back(w);
    for (const auto& w : opened)
        if (w) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class HelpWalk {
public:
    HelpWalk(ui::HelpWindow& help, const QString& helpFile) : help_(help), file_(helpFile) {
        sections_ = ui::helpSections(helpFile);
    }

    // F1 where the window's keyboard is (its focused control, or the window) opens the help at
    // the window's part, and that part is in the file.
    void check(QWidget* window) {
        const QString name = window->objectName();
        SCOPED_TRACE(("window \"" + name + "\"").toStdString());
        EXPECT_FALSE(name.isEmpty()) << "every window has its short name as its object name";
        EXPECT_TRUE(sections_.contains(name))
            << QFileInfo(file_).fileName().toStdString() << " has no part for the window \"" << name.toStdString()
            << "\" (\"" << window->windowTitle().toStdString() << "\"): add <h2><a name=\"" << name.toStdString()
            << "\"></a>...</h2> with what it is for, its keys and its messages";
        // A part worth opening: what the window is for, its keys and its messages, not a line.
        const QString part = sectionText(name);
        EXPECT_GE(part.split(' ', Qt::SkipEmptyParts).size(), 40) << "the part is a few words: " << part.toStdString();
        EXPECT_TRUE(part.contains("Esc") || part.contains("Alt") || part.contains("F4") || part.contains("Enter"))
            << "the part names no key of the window: " << part.toStdString();
        help_.close();
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(target, Qt::Key_F1);
        ASSERT_NE(help_.browser(), nullptr);
        EXPECT_TRUE(help_.browser()->isVisible());
        EXPECT_EQ(help_.shownSection(), name);
        EXPECT_EQ(help_.browser()->source().fragment(), name);
        checked_ << name;
        help_.close();
    }

    // Runs `open`, answering every modal dialog it raises: a dialog of the program is checked
    // like a window first; each is then cancelled (a file dialog of the system only cancelled).
    template <typename Open>
    void openAnsweringDialogs(Open open) {
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            if (!qobject_cast<QFileDialog*>(dialog)) check(dialog);
            dialog->reject();
        });
        timer.start();
        open();
        timer.stop();
    }

    // The text of a part: from its anchor to the next heading of its level or above, tags removed.
    QString sectionText(const QString& name) const {
        QFile file(file_);
        if (!file.open(QIODevice::ReadOnly)) return {};
        const QString html = QString::fromUtf8(file.readAll());
        const qsizetype at = html.indexOf(QRegularExpression("(name|id)=\"" + QRegularExpression::escape(name) + "\""));
        if (at < 0) return {};
        const qsizetype start = qMax<qsizetype>(0, html.lastIndexOf("<h", at));
        const qsizetype end = html.indexOf(QRegularExpression("<h[12][ >]"), at);
        QTextDocument doc;
        doc.setHtml(html.mid(start, end < 0 ? -1 : end - start));
        return doc.toPlainText().simplified();
    }

    const QStringList& sections() const { return sections_; }
    const QStringList& checked() const { return checked_; }

private:
    ui::HelpWindow& help_;
    QString file_;
    QStringList sections_;
    QStringList checked_;
};

}  // namespace testing_support
