// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/form/WindowBuilder.h"

#include "ui/controls/CellGridLabel.h"
#include "ui/controls/FieldLine.h"
#include "ui/controls/FieldTip.h"
#include "ui/controls/TransparentLabel.h"
#include "ui/controls/WrapLabel.h"
#include "ui/form/AccessibleName.h"
#include "ui/form/Place.h"
#include "ui/form/TableCheck.h"
#include "ui/look/Look.h"
#include "ui/platform/Text.h"

#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMovie>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <utility>

namespace ui {
namespace {

// A window icon from an image resource, read by the reader that its suffix
// names. Left to guess, Qt would load every image-format plugin to ask each
// whether it reads the file before it tries its own built-in PNG reader.
QIcon LoadIcon(const QString& path) {
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

QColor ToColour(Rgb rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Runs a callback on a press of the left mouse button on the watched widget.
class LeftPressRelay : public QObject {
public:
    LeftPressRelay(QWidget* watched, std::function<void()> onPress)
        : QObject(watched), onPress_(std::move(onPress)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            onPress_();
        return false;
    }

private:
    std::function<void()> onPress_;
};

// Keeps the controls of a tab page where the table puts them, measured from
// the tab control's top left: the page itself sits wherever the style puts
// it, and moves when the tab control is laid out or restyled.
class TabPagePlacer : public QObject {
public:
    explicit TabPagePlacer(QTabWidget* tabs) : QObject(tabs), tabs_(tabs) {}

    void add(QWidget* page, QWidget* control, QPoint fromTabControl) {
        placed_.push_back({page, control, fromTabControl});
        page->installEventFilter(this);
        if (QWidget* stack = page->parentWidget())
            stack->installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
            place();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void place() {
        for (const Placed& p : placed_)
            p.control->move(p.fromTabControl - p.page->mapTo(tabs_, QPoint(0, 0)));
    }

    struct Placed {
        QWidget* page;
        QWidget* control;
        QPoint fromTabControl;
    };
    QTabWidget* tabs_;
    std::vector<Placed> placed_;
};

void SetTextColour(QWidget* widget, QPalette::ColorRole role, Rgb colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, ToColour(colour));
    widget->setPalette(palette);
}

QLabel* MakeLabel(const ControlDef& row) {
    QLabel* label = row.fit == Fit::CellGrid ? new CellGridLabel(nullptr)
                    : row.fit == Fit::Wrap   ? new WrapLabel(nullptr)
                                             : new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(ToQString(row.caption));
    label->setAlignment(look::LabelAlignment);
    SetTextColour(label, QPalette::WindowText, row.colour);
    return label;
}

// The rectangle a label needs: its own, widened to the right for a Grow
// caption that would not fit on one line.
QRect LabelRect(const QLabel* label, const ControlDef& row) {
    QRect rect(row.left, row.top, row.width, row.height);
    if (row.fit == Fit::Grow) {
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        rect.setWidth(std::max(row.width, needed));
    }
    return rect;
}

QWidget* MakeControl(Window& window, const ControlDef& row) {
    const auto bound = [&window, &row]() -> std::function<void()> {
        if (!row.handler)
            return {};
        return [run = row.handler, target = &window] { run(*target); };
    }();

    switch (row.kind) {
    case Kind::EditBox: {
        auto* edit = new QLineEdit;
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Text, ToColour(row.colour));
        palette.setColor(QPalette::Base, Qt::white);
        edit->setPalette(palette);
        edit->setAccessibleName(ToQString(AccessibleName(window.definition().controls, row)));
        CentreTextLine(*edit, row.height);
        if (row.visible)
            new FieldTip(*edit, row.tip);
        else
            edit->setFocusPolicy(Qt::NoFocus); // a scratch field is never reached by Tab
        return edit;
    }
    case Kind::Label:
        return MakeLabel(row);
    case Kind::Button: {
        auto* button = new QPushButton(ToQString(row.caption));
        button->setAutoDefault(false);
        SetTextColour(button, QPalette::ButtonText, row.colour);
        if (bound)
            QObject::connect(button, &QPushButton::clicked, button, bound);
        return button;
    }
    case Kind::GroupBox: {
        auto* group = new QGroupBox(ToQString(row.caption));
        SetTextColour(group, QPalette::WindowText, row.colour);
        return group;
    }
    case Kind::TabControl: {
        auto* tabs = new QTabWidget;
        for (const QString& title : ToQString(row.caption).split(QLatin1Char('|')))
            tabs->addTab(new QWidget, title);
        if (bound)
            QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [bound](int) { bound(); });
        return tabs;
    }
    case Kind::PictureBox: {
        auto* picture = new QLabel;
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* movie = new QMovie(ToQString(row.caption), QByteArray(), picture);
        picture->setMovie(movie);
        movie->start();
        if (bound)
            new LeftPressRelay(picture, bound);
        return picture;
    }
    case Kind::TransparentLabel: {
        auto* area = new TransparentLabel;
        if (bound)
            area->setOnLeftPress(bound);
        return area;
    }
    }
    qFatal("control %s has an unknown kind", qPrintable(ToQString(row.name)));
}

// Where a row lies in the window's client area, from the table alone.
QRect AbsoluteRect(const WindowDef& definition, const ControlDef& row) {
    const Place place = PlaceInWindow(definition.controls, row);
    return {place.left, place.top, place.width, place.height};
}

// Tab goes through the visible edit boxes and buttons in reading order: line
// by line from the top, left to right within a line. A control belongs to the
// line of the first control whose height spans its vertical centre.
void SetReadingTabOrder(Window& window) {
    const WindowDef& definition = window.definition();
    struct Stop {
        QRect rect;
        QWidget* widget;
    };
    std::vector<Stop> stops;
    for (const ControlDef& row : definition.controls) {
        if (!row.visible || (row.kind != Kind::EditBox && row.kind != Kind::Button))
            continue;
        stops.push_back({AbsoluteRect(definition, row), window.control(row.name)});
    }
    std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
        return a.rect.center().y() < b.rect.center().y();
    });
    std::vector<QWidget*> order;
    for (std::size_t first = 0; first < stops.size();) {
        const QRect seed = stops[first].rect;
        std::size_t end = first + 1;
        while (end < stops.size() && stops[end].rect.center().y() <= seed.bottom())
            ++end;
        std::stable_sort(
            stops.begin() + static_cast<std::ptrdiff_t>(first),
            stops.begin() + static_cast<std::ptrdiff_t>(end),
            [](const Stop& a, const Stop& b) { return a.rect.left() < b.rect.left(); });
        for (std::size_t i = first; i < end; ++i)
            order.push_back(stops[i].widget);
        first = end;
    }
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void ApplyWindowSettings(Window& window, const WindowDef& definition) {
    window.setWindowTitle(ToQString(definition.caption));
    if (!definition.icon.empty())
        window.setWindowIcon(LoadIcon(ToQString(definition.icon)));
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (definition.settings.minimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    window.setWindowFlags(flags);
    // The client area until the platform reports its frame (Window::fitOuterSize).
    window.setFixedSize(definition.width, definition.height);
    window.move(definition.settings.left, definition.settings.top);
}

// What is wrong with the table, for the fatal message.
QString DescribeFault(const WindowDef& definition, const TableFinding& found) {
    const ControlDef& row = definition.controls[found.row];
    const QString name = ToQString(row.name);
    const QString container = ToQString(row.container);
    switch (found.fault) {
    case TableFault::None:
        break;
    case TableFault::DuplicateName:
        return QStringLiteral("two controls are named %1").arg(name);
    case TableFault::MissingContainer:
        return QStringLiteral("%1 lies in %2, which the window does not have").arg(name, container);
    case TableFault::NotAContainer:
        return QStringLiteral("%1 lies in %2, which is no group box or tab control")
            .arg(name, container);
    case TableFault::ContainerLoop:
        return QStringLiteral("%1 lies in %2, whose containers go round in a loop")
            .arg(name, container);
    case TableFault::MissingPage:
        return QStringLiteral("%1 lies on page %2 of %3, which has no such page")
            .arg(name)
            .arg(row.page)
            .arg(row.container.empty() ? QStringLiteral("the window") : container);
    case TableFault::DefaultButtonNotAButton:
        return QStringLiteral("%1 names %2 as its default button, which is no button of the window")
            .arg(name, ToQString(row.defaultButton));
    case TableFault::DefaultButtonNotOnAnEditBox:
        return QStringLiteral("%1 has a default button but is no edit box").arg(name);
    case TableFault::NamedByNoLabel:
        for (const std::string_view label : {row.rowLabel, row.label}) {
            const ControlDef* named = FindRow(definition.controls, label);
            if (!label.empty() && (!named || named->kind != Kind::Label))
                return QStringLiteral("%1 is named after %2, which is no label of the window")
                    .arg(name, ToQString(label));
        }
        break;
    }
    return {};
}

// The program's own tables are checked by the compiler (TableCheck.h); any
// other table with a fault, a test's say, stops the program before a widget
// is made: it is a fault of the program, never a run-time condition.
void CheckTable(const WindowDef& definition) {
    const TableFinding found = FindTableFault(definition.controls);
    if (found.fault != TableFault::None)
        qFatal("window %s, row %zu: %s", qPrintable(ToQString(definition.name)), found.row,
               qPrintable(DescribeFault(definition, found)));
}

// Every control of the table as a child of the window, named and bound to
// its handler, not yet placed.
Window::ControlIndex MakeControls(Window& window) {
    Window::ControlIndex made;
    for (const ControlDef& row : window.definition().controls) {
        QWidget* control = MakeControl(window, row);
        control->setObjectName(ToQString(row.name));
        control->setParent(&window);
        made.emplace(row.name, control);
    }
    return made;
}

// The control into its container at the rectangle. A tab page sits wherever
// the style puts it, so the page's placer keeps the control where the row
// measures it from: the tab control.
using Placers = std::map<QTabWidget*, TabPagePlacer*>;
void PutInContainer(QWidget* control, QWidget* container, const ControlDef& row, QRect rect,
                    Placers& placers) {
    auto* tabs = qobject_cast<QTabWidget*>(container);
    QWidget* parent = tabs ? tabs->widget(row.page) : container;
    control->setParent(parent);
    control->setGeometry(rect);
    if (tabs) {
        TabPagePlacer*& placer = placers[tabs];
        if (!placer)
            placer = new TabPagePlacer(tabs);
        placer->add(parent, control, rect.topLeft());
    }
}

// Each control into its container at its row's place, shown or hidden. A
// container may come after its controls in a table, so this runs once every
// widget exists. A press area ends up above whatever it covers.
void PlaceControls(Window& window) {
    std::vector<QWidget*> raised;
    Placers placers;
    for (const ControlDef& row : window.definition().controls) {
        QWidget* control = window.control(row.name);
        QRect rect(row.left, row.top, row.width, row.height);
        if (auto* label = qobject_cast<QLabel*>(control); label && row.kind == Kind::Label)
            rect = LabelRect(label, row);
        QWidget* container = row.container.empty() ? &window : window.control(row.container);
        PutInContainer(control, container, row, rect, placers);

        if (row.pointer == Pointer::Hand)
            control->setCursor(Qt::PointingHandCursor);
        control->setVisible(row.visible);
        if (row.kind == Kind::TransparentLabel)
            raised.push_back(control);
    }
    for (QWidget* area : raised)
        area->raise();
}

// Enter in an edit box runs its default button; Tab goes in reading order.
void ConnectControls(Window& window) {
    for (const ControlDef& row : window.definition().controls) {
        if (row.defaultButton.empty())
            continue;
        auto* edit = window.controlAs<QLineEdit>(row.name);
        auto* button = window.controlAs<QPushButton>(row.defaultButton);
        QObject::connect(edit, &QLineEdit::returnPressed, button, &QPushButton::click);
    }
    SetReadingTabOrder(window);
}

} // namespace

std::unique_ptr<Window> BuildWindow(const WindowDef& definition) {
    CheckTable(definition);
    auto window = std::make_unique<Window>(definition);
    ApplyWindowSettings(*window, definition);
    window->indexControls(MakeControls(*window));
    PlaceControls(*window);
    ConnectControls(*window);
    return window;
}

} // namespace ui
