// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// Helpers shared by the UI tests: real input events delivered the way the
// window system would, and a scratch program directory.

#include "ui/Identity.h"
#include "ui/form/Window.h"
#include "ui/platform/Text.h"
#include "ui/runtime/Runtime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace uitest {

// Lets closed windows finish their deletion, as the event loop would.
inline void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The widget that a press at this point of the window reaches.
inline QWidget* WidgetAt(ui::Window& window, QPoint point) {
    QWidget* target = window.childAt(point);
    return target ? target : &window;
}

// A press of the mouse at a point of the client area, delivered to whatever
// lies on top there.
inline void PressAt(ui::Window& window, QPoint point, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* target = WidgetAt(window, point);
    QTest::mousePress(target, button, {}, target->mapFrom(&window, point));
    QTest::mouseRelease(target, button, {}, target->mapFrom(&window, point));
}

inline QLineEdit* Field(ui::Window& window, std::string_view name) {
    return window.controlAs<QLineEdit>(name);
}

// Clicks into the field and types the text, as a user does.
inline void TypeInto(ui::Window& window, std::string_view name, std::string_view text) {
    QLineEdit* edit = Field(window, name);
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, ui::ToQString(text));
}

inline void ClickButton(ui::Window& window, std::string_view name) {
    QTest::mouseClick(window.control(name), Qt::LeftButton);
}

#ifdef Q_OS_WIN
// The program keeps the files it wrote open with delete access, and Windows
// then lets only a reader that shares delete access open them, which QFile
// does not (UiTestMain.cpp).
QByteArray readSharingDelete(const QString& path);
#endif

// The whole content of a file, or a marker when it cannot be read.
inline QByteArray ReadAll(const QString& path) {
#ifdef Q_OS_WIN
    return readSharingDelete(path);
#else
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
#endif
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A program directory of its own for one test, restored afterwards.
class ScratchProgramDirectory {
public:
    ScratchProgramDirectory() { ui::seams::OverrideProgramDirectory(path().toStdString()); }
    ~ScratchProgramDirectory() { ui::seams::OverrideProgramDirectory(std::nullopt); }

    // With the separator at the end, as ProgramDirectory gives it.
    QString path() const { return QDir::toNativeSeparators(dir_.path()) + QDir::separator(); }
    QString skinFile() const { return path() + ui::ToQString(ui::identity::SkinFileName); }

private:
    QTemporaryDir dir_;
};

} // namespace uitest
