// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/form/Window.h"

#include "ui/platform/Text.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>
#include <QtGlobal>
#include <utility>

namespace ui {
namespace {

// Field texts are nearly always ASCII numbers: those are copied straight into
// the string, without the intermediate QByteArray that toStdString() makes.
std::string ToUtf8(const QString& text) {
    std::string ascii(static_cast<std::size_t>(text.size()), '\0');
    const QChar* unit = text.constData();
    for (std::size_t i = 0; i < ascii.size(); ++i) {
        if (unit[i].unicode() >= 0x80)
            return text.toStdString();
        ascii[i] = static_cast<char>(unit[i].unicode());
    }
    return ascii;
}

} // namespace

Window::Window(const WindowDef& definition, QWidget* parent)
    : QWidget(parent, Qt::Window), definition_(definition) {
    setObjectName(ToQString(definition.name));
}

void Window::indexControls(ControlIndex controls) {
    controls_ = std::move(controls);
}

QWidget* Window::control(std::string_view name) const {
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

std::string Window::text(std::string_view controlName) const {
    const QWidget* widget = control(controlName);
    QString value;
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        value = edit->text();
    else if (auto* label = qobject_cast<const QLabel*>(widget))
        value = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        value = button->text();
    else if (auto* group = qobject_cast<const QGroupBox*>(widget))
        value = group->title();
    else
        qFatal("window %s has no control %s with a text", qPrintable(objectName()),
               qPrintable(ToQString(controlName)));
    return ToUtf8(value);
}

void Window::setText(std::string_view controlName, std::string_view text) {
    QWidget* widget = control(controlName);
    const QString value = ToQString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(value);
        // Show the start of a long result (the leading digits), not its end.
        edit->setCursorPosition(0);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(value);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(value);
    } else {
        qFatal("window %s has no control %s with a text", qPrintable(objectName()),
               qPrintable(ToQString(controlName)));
    }
}

void Window::fitOuterSize() {
    // The definition gives the outer size; the frame is known only once the
    // platform has decorated the window, and is zero where it reports none.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize client(definition_.width - frame.left() - frame.right(),
                       definition_.height - frame.top() - frame.bottom());
    if (client.isValid() && size() != client)
        setFixedSize(client);
}

void Window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitOuterSize();
}

void Window::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    fitOuterSize();
}

} // namespace ui
