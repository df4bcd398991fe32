// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// The floor for start-up: the least a Qt Widgets program does to show one
// window with one label in the program's CJK font (ui/look/Look.h), the
// program's Chinese name in it (a text of no window, which a window's new
// caption leaves as it is), quitting
// once the window has painted its first frame. Built with
// TOLLIMAR_BENCH_TITLED_FLOOR it stays open under a title instead, for
// timings that wait for a titled window on the screen (the Windows program
// under Wine).
#include "FirstFrame.h"
#include "ui/Identity.h"
#include "ui/look/Look.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QStringList>
#include <QWidget>

int main(int, char** argv) {
    int argc = 1;
    char* args[] = {argv[0], nullptr};
    QApplication app(argc, args);

    QFont font;
    font.setFamilies(ui::look::FontFamilies());
    font.setPixelSize(ui::LinePitch);
    QApplication::setFont(font);

    QWidget window;
    window.resize(200, 60);
    QLabel label(QString::fromUtf8(ui::identity::NameZh.data(),
                                   static_cast<qsizetype>(ui::identity::NameZh.size())),
                 &window);
    label.move(10, 10);
#ifdef TOLLIMAR_BENCH_TITLED_FLOOR
    window.setWindowTitle(QStringLiteral(TOLLIMAR_BENCH_TITLED_FLOOR));
#else
    new bench::QuitAfterFirstFrame(&window); // owned by the window
#endif
    window.show();
    return QApplication::exec();
}
