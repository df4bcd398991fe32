// The UI tests run under the offscreen platform with the program's own look,
// and never start a session bus helper that would outlive them.
#include "ui/Look.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tollimar-tests-bus");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    ui::look::Apply(application);
    return RUN_ALL_TESTS();
}
