// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// The plain Qt calls the hand-made main window is made of (handmade.cpp),
// and the window itself, one call a row of the main window's table, which
// the build writes out from the table (MakeHandmade.cpp): the same controls,
// places, captions and colours as the real window, with neither the table,
// the builder nor the look at run time.

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace bench {

// colour: 0xRRGGBB, black for 0.
QGroupBox* Group(QWidget* parent, int x, int y, int w, int h, const QString& title);
QLabel* Label(QWidget* parent, int x, int y, int w, int h, const QString& text, QRgb colour);
QLineEdit* Field(QWidget* parent, int x, int y, int w, int h, bool shown);
QPushButton* Button(QWidget* parent, int x, int y, int w, int h, const QString& text);

// Titles, sizes and places the window and fills it.
void MakeMainWindowByHand(QWidget& window);

} // namespace bench
