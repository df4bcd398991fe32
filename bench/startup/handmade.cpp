// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// The floor for the window layer: the main window's 51 controls made by hand
// with plain Qt calls, at the places and with the texts of the main window,
// in the program's font (the face and size that the look names, taken from
// its header alone), with neither the table, the builder nor the skin.
// Like the other start-ups it quits once the window has painted its first
// frame.
#include "FirstFrame.h"
#include "ui/Identity.h"
#include "ui/Portal.h"
#include "ui/look/Look.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace {

QFont ProgramFont() {
    QFont font;
    font.setFamilies(ui::look::FontFamilies());
    // A size in pixels does not vary with the screen's dots per inch, so the text keeps its
    // proportion to the fixed pixel geometry below.
    font.setPixelSize(ui::LinePitch);
    return font;
}

QLabel* Label(QWidget* parent, int x, int y, int w, int h, const QString& text,
              Qt::GlobalColor colour = Qt::black) {
    // The parent owns the widget and deletes it, here as in Field and Button, so callers may
    // ignore the returned pointer. The coordinates count from the parent's top left corner.
    auto* made = new QLabel(text, parent);
    made->setGeometry(x, y, w, h);
    // Black stands for "leave the palette alone": such a label keeps the palette it was given and
    // skips the cost of a palette of its own.
    if (colour != Qt::black) {
        QPalette palette = made->palette();
        palette.setColor(QPalette::WindowText, colour);
        made->setPalette(palette);
    }
    return made;
}

QLineEdit* Field(QWidget* parent, int x, int y, int w, int h, bool shown = true) {
    auto* made = new QLineEdit(parent);
    made->setGeometry(x, y, w, h);
    // Showing a window also shows its children, except those hidden explicitly, so this must
    // happen before window.show().
    if (!shown)
        made->hide();
    return made;
}

QPushButton* Button(QWidget* parent, int x, int y, int w, int h, const QString& text) {
    auto* made = new QPushButton(text, parent);
    made->setGeometry(x, y, w, h);
    return made;
}

QString Utf8(std::string_view text) {
    // The length is passed along because a string_view need not end in a NUL.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

int main(int, char** argv) {
    // Qt is given the program name alone, so command-line arguments do not reach it. QApplication
    // keeps a reference to argc and uses args, so both must outlive app.
    int argc = 1;
    char* args[] = {argv[0], nullptr};
    QApplication app(argc, args);
    // Set before any widget exists, so each one starts with this font instead of being changed to
    // it later.
    QApplication::setFont(ProgramFont());

    // Declared after app and therefore destroyed before it, as Qt requires of widgets. Its
    // destructor also deletes the controls made below.
    QWidget window;
    window.setWindowTitle(Utf8(ui::identity::MainWindowCaption));
    window.setFixedSize(399, 273);
    window.move(50, 50);

    auto* recovery = new QGroupBox(QStringLiteral("体活恢复时间计算"), &window);
    recovery->setGeometry(4, 2, 388, 48);
    // Placed within the group box: (4, 15) here is (8, 17) in the window, as the box itself sits
    // at (4, 2).
    Label(recovery, 4, 15, 56, 24, QStringLiteral("体活上限:"));
    Field(recovery, 60, 19, 40, 16);
    Label(recovery, 108, 19, 56, 16, QStringLiteral("体活现值:"));
    Field(recovery, 164, 19, 40, 16);
    Label(recovery, 214, 19, 56, 16, QStringLiteral("还需时间:"), Qt::red);
    Field(recovery, 268, 19, 32, 16);
    Label(recovery, 300, 19, 24, 16, QStringLiteral("小时"));
    Button(recovery, 332, 9, 48, 32, QStringLiteral("计算"));
    // These four stay hidden but are still created, since they count towards the 51 controls. They
    // would reach to 54 in a box 48 high, which does not show while they are hidden.
    Field(recovery, 220, 38, 32, 16, false);
    Field(recovery, 268, 38, 32, 16, false);
    Field(recovery, 76, 38, 24, 16, false);
    Field(recovery, 124, 38, 32, 16, false);

    auto* gems = new QGroupBox(QStringLiteral("宝石合成"), &window);
    gems->setGeometry(4, 52, 388, 132);
    Label(gems, 10, 17, 56, 16, QStringLiteral("目标等级:"));
    Field(gems, 67, 16, 24, 16);
    Label(gems, 100, 13, 80, 24, QStringLiteral("一级宝石价格:"));
    Field(gems, 180, 17, 32, 16);
    Label(gems, 217, 17, 24, 16, QStringLiteral("万"));
    Button(gems, 244, 12, 136, 24, QStringLiteral("计算"));
    // A dashed rule made of text: 77 hyphens in a label only 8 pixels high.
    Label(gems, 4, 39, 376, 8, QString(77, QLatin1Char('-')));
    Label(gems, 11, 50, 56, 16, QStringLiteral("共需体力:"), Qt::red);
    Field(gems, 67, 50, 32, 16);
    Label(gems, 111, 46, 56, 24, QStringLiteral("成本价钱:"));
    Field(gems, 167, 50, 32, 16);
    Label(gems, 205, 50, 16, 16, QStringLiteral("万"));
    Label(gems, 227, 46, 80, 24, QStringLiteral("推荐最低售价:"), Qt::red);
    Field(gems, 306, 50, 40, 16);
    Label(gems, 11, 73, 80, 24, QStringLiteral("共需一级宝石:"));
    Field(gems, 89, 77, 32, 16);
    Label(gems, 126, 74, 24, 24, QStringLiteral("颗"));
    Button(gems, 309, 76, 72, 26, QStringLiteral("作者资料"));
    Label(gems, 309, 106, 70, 24, Utf8(ui::identity::Credit), Qt::red)->setWordWrap(true);

    // From here the controls belong to the window although they lie over the gem box, which covers
    // y 52 to 184. Later siblings stack above earlier ones, so they must be made after the box, or
    // it would lie on top of them and take their clicks. This label at (355, 103) would be at
    // (351, 51) inside the box.
    Label(&window, 355, 103, 16, 16, QStringLiteral("万"));
    Label(&window, 154, 126, 80, 24, QStringLiteral("共需二级宝石:"));
    Field(&window, 234, 130, 32, 16);
    Label(&window, 271, 127, 24, 24, QStringLiteral("颗"));
    Label(&window, 15, 153, 80, 25, QStringLiteral("共需三级宝石:"));
    Field(&window, 95, 157, 32, 16);
    Label(&window, 132, 153, 24, 24, QStringLiteral("颗"));
    Label(&window, 154, 153, 80, 24, QStringLiteral("共需四级宝石:"));
    Field(&window, 234, 157, 32, 16);
    Label(&window, 271, 154, 24, 24, QStringLiteral("颗"));

    Button(&window, 7, 187, 64, 32, QStringLiteral("家具配方"));
    Button(&window, 91, 187, 121, 34, QStringLiteral("综合计算"));
    Button(&window, 226, 188, 80, 32, QStringLiteral("清空"));
    Button(&window, 319, 188, 72, 32, QStringLiteral("退出"));

    Label(&window, 16, 224, 144, 16, Utf8(ui::portal::MakerLine), Qt::red);
    // An empty label laid over the text before it, there only to show the hand cursor. Being made
    // later, it lies on top. It spans x 8 to 152 while the text's label runs from 16 to 160, so
    // the last 8 pixels of that label show no hand.
    Label(&window, 8, 226, 144, 14, QString())->setCursor(Qt::PointingHandCursor);
    Label(&window, 168, 224, 192, 16, Utf8(ui::portal::AddressWithSlogan), Qt::blue);
    Label(&window, 160, 225, 200, 16, QString())->setCursor(Qt::PointingHandCursor);

    // Installed before show(), so the first paint cannot slip past the filter.
    new bench::QuitAfterFirstFrame(&window); // owned by the window
    window.show();
    // Returns 0 once the filter has seen the window's first paint event.
    return QApplication::exec();
}
