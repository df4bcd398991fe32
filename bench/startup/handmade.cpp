// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// The floor for the window layer: the main window's controls made by hand
// with plain Qt calls, at the places and with the texts and colours of the
// main window, in the program's font (the face and size that the look names,
// taken from its header alone), with neither the table, the builder nor the
// skin. The calls, one a row of the main window's table, are written out by
// the build (MakeHandmade.cpp), so the floor keeps to the real window.
// Like the other start-ups it quits once the window has painted its first
// frame.
#include "Handmade.h"

#include "FirstFrame.h"
#include "ui/look/Look.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

namespace {

QFont ProgramFont() {
    QFont font;
    font.setFamilies(ui::look::FontFamilies());
    // A size in pixels does not vary with the screen's dots per inch, so the text keeps its
    // proportion to the fixed pixel geometry below.
    font.setPixelSize(ui::LinePitch);
    return font;
}

} // namespace

namespace bench {

QGroupBox* Group(QWidget* parent, int x, int y, int w, int h, const QString& title) {
    auto* made = new QGroupBox(title, parent);
    made->setGeometry(x, y, w, h);
    return made;
}

QLabel* Label(QWidget* parent, int x, int y, int w, int h, const QString& text, QRgb colour) {
    auto* made = new QLabel(text, parent);
    made->setGeometry(x, y, w, h);
    if (colour != 0) {
        QPalette palette = made->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
        made->setPalette(palette);
    }
    return made;
}

QLineEdit* Field(QWidget* parent, int x, int y, int w, int h, bool shown) {
    auto* made = new QLineEdit(parent);
    made->setGeometry(x, y, w, h);
    if (!shown)
        made->hide();
    return made;
}

QPushButton* Button(QWidget* parent, int x, int y, int w, int h, const QString& text) {
    auto* made = new QPushButton(text, parent);
    made->setGeometry(x, y, w, h);
    return made;
}

} // namespace bench

int main(int, char** argv) {
    int argc = 1;
    char* args[] = {argv[0], nullptr};
    QApplication app(argc, args);
    QApplication::setFont(ProgramFont());

    QWidget window;
    bench::MakeMainWindowByHand(window);

    new bench::QuitAfterFirstFrame(&window); // owned by the window
    window.show();
    return QApplication::exec();
}
