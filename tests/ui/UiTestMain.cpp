// The UI tests run under the offscreen platform with the program's own look,
// and never start a session bus helper that would outlive them.
#include "tests/support/QtTestEnvironment.h"
#include "ui/Look.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    support::PrepareQtTestEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    ui::look::Apply(application);
    return RUN_ALL_TESTS();
}
