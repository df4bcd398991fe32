// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "ui/platform/NativeWindowGone.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <xcb/xproto.h>

namespace ui {
namespace {

// Watches the X server's events for the destruction of one window. It is a
// child of that window, so it goes with it and stops watching.
class DestroyNotifyWatch : public QObject, public QAbstractNativeEventFilter {
public:
    explicit DestroyNotifyWatch(QWidget& window)
        : QObject(&window), window_(&window), id_(static_cast<xcb_window_t>(window.winId())) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The high bit marks an event that another client sent.
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        if (destroyed->window != id_ || !window_)
            return false;
        // Closed from the loop, not from inside Qt's event dispatch.
        QTimer::singleShot(0, window_.data(), &QWidget::close);
        return false;
    }

private:
    QPointer<QWidget> window_;
    xcb_window_t id_;
};

} // namespace

void CloseWhenNativeWindowIsDestroyed(QWidget& window) {
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        new DestroyNotifyWatch(window);
}

} // namespace ui

#else

namespace ui {

void CloseWhenNativeWindowIsDestroyed(QWidget&) {}

} // namespace ui

#endif
