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

QFont programFont() {
    QFont font;
    font.setFamilies(ui::look::FontFamilies());
    font.setPixelSize(ui::LinePitch);
    return font;
}

QLabel* label(QWidget* parent, int x, int y, int w, int h, const QString& text,
              Qt::GlobalColor colour = Qt::black) {
    auto* made = new QLabel(text, parent);
    made->setGeometry(x, y, w, h);
    if (colour != Qt::black) {
        QPalette palette = made->palette();
        palette.setColor(QPalette::WindowText, colour);
        made->setPalette(palette);
    }
    return made;
}

QLineEdit* field(QWidget* parent, int x, int y, int w, int h, bool shown = true) {
    auto* made = new QLineEdit(parent);
    made->setGeometry(x, y, w, h);
    if (!shown)
        made->hide();
    return made;
}

QPushButton* button(QWidget* parent, int x, int y, int w, int h, const QString& text) {
    auto* made = new QPushButton(text, parent);
    made->setGeometry(x, y, w, h);
    return made;
}

QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

int main(int, char** argv) {
    int argc = 1;
    char* args[] = {argv[0], nullptr};
    QApplication app(argc, args);
    QApplication::setFont(programFont());

    QWidget window;
    window.setWindowTitle(utf8(ui::identity::MainWindowCaption));
    window.setFixedSize(399, 273);
    window.move(50, 50);

    auto* recovery = new QGroupBox(QStringLiteral("体活恢复时间计算"), &window);
    recovery->setGeometry(4, 2, 388, 48);
    label(recovery, 4, 15, 56, 24, QStringLiteral("体活上限:"));
    field(recovery, 60, 19, 40, 16);
    label(recovery, 108, 19, 56, 16, QStringLiteral("体活现值:"));
    field(recovery, 164, 19, 40, 16);
    label(recovery, 214, 19, 56, 16, QStringLiteral("还需时间:"), Qt::red);
    field(recovery, 268, 19, 32, 16);
    label(recovery, 300, 19, 24, 16, QStringLiteral("小时"));
    button(recovery, 332, 9, 48, 32, QStringLiteral("计算"));
    field(recovery, 220, 38, 32, 16, false);
    field(recovery, 268, 38, 32, 16, false);
    field(recovery, 76, 38, 24, 16, false);
    field(recovery, 124, 38, 32, 16, false);

    auto* gems = new QGroupBox(QStringLiteral("宝石合成"), &window);
    gems->setGeometry(4, 52, 388, 132);
    label(gems, 10, 17, 56, 16, QStringLiteral("目标等级:"));
    field(gems, 67, 16, 24, 16);
    label(gems, 100, 13, 80, 24, QStringLiteral("一级宝石价格:"));
    field(gems, 180, 17, 32, 16);
    label(gems, 217, 17, 24, 16, QStringLiteral("万"));
    button(gems, 244, 12, 136, 24, QStringLiteral("计算"));
    label(gems, 4, 39, 376, 8, QString(77, QLatin1Char('-')));
    label(gems, 11, 50, 56, 16, QStringLiteral("共需体力:"), Qt::red);
    field(gems, 67, 50, 32, 16);
    label(gems, 111, 46, 56, 24, QStringLiteral("成本价钱:"));
    field(gems, 167, 50, 32, 16);
    label(gems, 205, 50, 16, 16, QStringLiteral("万"));
    label(gems, 227, 46, 80, 24, QStringLiteral("推荐最低售价:"), Qt::red);
    field(gems, 306, 50, 40, 16);
    label(gems, 11, 73, 80, 24, QStringLiteral("共需一级宝石:"));
    field(gems, 89, 77, 32, 16);
    label(gems, 126, 74, 24, 24, QStringLiteral("颗"));
    button(gems, 309, 76, 72, 26, QStringLiteral("作者资料"));
    label(gems, 309, 106, 70, 24, utf8(ui::identity::Credit), Qt::red)->setWordWrap(true);

    label(&window, 355, 103, 16, 16, QStringLiteral("万"));
    label(&window, 154, 126, 80, 24, QStringLiteral("共需二级宝石:"));
    field(&window, 234, 130, 32, 16);
    label(&window, 271, 127, 24, 24, QStringLiteral("颗"));
    label(&window, 15, 153, 80, 25, QStringLiteral("共需三级宝石:"));
    field(&window, 95, 157, 32, 16);
    label(&window, 132, 153, 24, 24, QStringLiteral("颗"));
    label(&window, 154, 153, 80, 24, QStringLiteral("共需四级宝石:"));
    field(&window, 234, 157, 32, 16);
    label(&window, 271, 154, 24, 24, QStringLiteral("颗"));

    button(&window, 7, 187, 64, 32, QStringLiteral("家具配方"));
    button(&window, 91, 187, 121, 34, QStringLiteral("综合计算"));
    button(&window, 226, 188, 80, 32, QStringLiteral("清空"));
    button(&window, 319, 188, 72, 32, QStringLiteral("退出"));

    label(&window, 16, 224, 144, 16, utf8(ui::portal::MakerLine), Qt::red);
    label(&window, 8, 226, 144, 14, QString())->setCursor(Qt::PointingHandCursor);
    label(&window, 168, 224, 192, 16, utf8(ui::portal::AddressWithSlogan), Qt::blue);
    label(&window, 160, 225, 200, 16, QString())->setCursor(Qt::PointingHandCursor);

    new bench::QuitAfterFirstFrame(&window); // owned by the window
    window.show();
    return QApplication::exec();
}
