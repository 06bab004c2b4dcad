/*
 * Builds a single QPalette from a few named colours and puts it, with the Fusion style, on the
 * whole application. The palette first takes its roles for all colour groups, then four roles are
 * set again for disabled widgets.
 */
#include "ui/Look.h"

#include <QApplication>
#include <QColor>
#include <QStyle>
#include <QStyleFactory>

namespace ui {

namespace {
const QColor ClubGreen(0x1e, 0x56, 0x31);
const QColor PaleGreen(0xee, 0xf3, 0xee);
const QColor ButtonGreen(0xe3, 0xef, 0xe5);
const QColor Ink(0x1b, 0x1b, 0x1b);
const QColor NoteYellow(0xff, 0xff, 0xe1);
const QColor Dimmed(0x8a, 0x93, 0x8b);
}  // namespace

QPalette clubPalette() {
    QPalette p;
    p.setColor(QPalette::Window, PaleGreen);
    p.setColor(QPalette::WindowText, Ink);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, ButtonGreen);
    p.setColor(QPalette::Text, Ink);
    p.setColor(QPalette::Button, ButtonGreen);
    p.setColor(QPalette::ButtonText, ClubGreen);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, ClubGreen);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, NoteYellow);
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::PlaceholderText, Dimmed);
    p.setColor(QPalette::Link, ClubGreen);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, ButtonGreen);
    p.setColor(QPalette::Mid, QColor(0x9b, 0xb5, 0x9f));
    p.setColor(QPalette::Dark, QColor(0x5f, 0x7a, 0x64));
    p.setColor(QPalette::Shadow, QColor(0x2b, 0x33, 0x2d));
    // This has to follow the calls above: setColor without a group writes the Disabled group too,
    // and would put full-strength ink back over the dimmed text.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, Dimmed);
    // A disabled box takes the window's own colour, so it no longer stands out as a white field.
    p.setColor(QPalette::Disabled, QPalette::Base, PaleGreen);
    return p;
}

void applyLook() {
    // The same style on every desktop, so the palette reads the same everywhere.
    if (QStyle* fusion = QStyleFactory::create("Fusion")) QApplication::setStyle(fusion);
    // Set even when no Fusion style could be created; the colours then apply to the style already
    // in use.
    QApplication::setPalette(clubPalette());
}

}  // namespace ui
