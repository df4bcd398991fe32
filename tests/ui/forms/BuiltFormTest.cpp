// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// Each of the program's windows, built and shown under the offscreen
// platform on the program's own runtime and look, against its reviewed
// record (FormRecord.h), read from this folder of the source tree as the
// test runs.
//
// Run with --write FOLDER, the binary writes the records of the windows as
// they are built now into FOLDER instead of testing: the build's target
// update-form-records does that into this folder, and the difference is
// reviewed before it is committed.
#include "FormRecord.h"
#include "tests/support/QtTestEnvironment.h"
#include "ui/form/Window.h"
#include "ui/form/WindowBuilder.h"
#include "ui/runtime/Runtime.h"
#include "ui/windows/Windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace {

// The record's own licence lines, which the licence check must not read as
// this file's.
// REUSE-IgnoreStart
const QStringList Header = {
    QStringLiteral("SPDX-FileCopyrightText: 2026 The Tollimar developers"),
    QStringLiteral("SPDX-License-Identifier: MIT"),
    // REUSE-IgnoreEnd
    QStringLiteral("The window as built under the offscreen platform: the window first, then"),
    QStringLiteral("each control in the order of the widget tree, one a line. Written by the"),
    QStringLiteral("build's target update-form-records, never by hand; review the difference"),
    QStringLiteral("before committing it (docs/architecture.md)."),
};

// The window built from its table and shown, as the runtime opens it.
std::unique_ptr<ui::Window> Shown(const ui::WindowDef& definition) {
    std::unique_ptr<ui::Window> window = ui::BuildWindow(definition);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    QCoreApplication::processEvents();
    return window;
}

// "MainWindow.txt".
QString RecordName(const ui::WindowDef& definition) {
    return QString::fromUtf8(definition.name.data(),
                             static_cast<qsizetype>(definition.name.size())) +
           QStringLiteral(".txt");
}

int WriteRecords(const QString& folder) {
    for (const ui::WindowDef* definition : ui::windows::All()) {
        const std::unique_ptr<ui::Window> window = Shown(*definition);
        QFile file(folder + QLatin1Char('/') + RecordName(*definition));
        if (!window || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
        file.write(formrecord::Format(formrecord::RecordWindow(*window), Header).toUtf8());
        std::printf("wrote %s\n", qPrintable(QDir::toNativeSeparators(file.fileName())));
    }
    return 0;
}

std::string WindowName(const ::testing::TestParamInfo<const ui::WindowDef*>& test) {
    return std::string(test.param->name);
}

class BuiltForm : public ::testing::TestWithParam<const ui::WindowDef*> {};

TEST_P(BuiltForm, ShowsWhatItsRecordSays) {
    QFile file(QStringLiteral(TOLLIMAR_FORM_RECORDS "/") + RecordName(*GetParam()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly))
        << "cannot read the record " << file.fileName().toStdString();
    const formrecord::Parsed reviewed = formrecord::Parse(QString::fromUtf8(file.readAll()));
    ASSERT_TRUE(reviewed.fault.isEmpty()) << reviewed.fault.toStdString();
    ASSERT_FALSE(reviewed.record.empty());

    const std::unique_ptr<ui::Window> window = Shown(*GetParam());
    ASSERT_NE(window, nullptr) << "the window was never exposed";
    const auto differences =
        formrecord::Compare(reviewed.record, formrecord::RecordWindow(*window));
    EXPECT_TRUE(differences.empty())
        << "the built window differs from tests/ui/forms/" << RecordName(*GetParam()).toStdString()
        << ":\n"
        << formrecord::Describe(differences).toStdString()
        << "If the change is meant: cmake --build <build folder> --target update-form-records, "
           "then review the difference before committing it.";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, BuiltForm, ::testing::ValuesIn(ui::windows::All()),
                         WindowName);

// A small window of the test's own, to show what a record catches.
using ui::ControlDef;
using ui::Kind;
constexpr ControlDef SmallControls[] = {
    {.name = "分组框1",
     .kind = Kind::GroupBox,
     .left = 8,
     .top = 8,
     .width = 200,
     .height = 60,
     .caption = "组"},
    {.name = "编辑框1",
     .kind = Kind::EditBox,
     .container = "分组框1",
     .left = 10,
     .top = 20,
     .width = 80,
     .height = 16,
     .defaultButton = "按钮1"},
    {.name = "按钮1",
     .kind = Kind::Button,
     .container = "分组框1",
     .left = 100,
     .top = 16,
     .width = 48,
     .height = 24,
     .caption = "计算"},
    {.name = "标签1",
     .kind = Kind::Label,
     .left = 8,
     .top = 80,
     .width = 100,
     .height = 12,
     .caption = "引号\"与\\斜线"},
};
constexpr ui::WindowDef SmallWindow{.name = "SmallWindow",
                                    .caption = "小 窗口",
                                    .width = 240,
                                    .height = 120,
                                    .icon = "",
                                    .settings = {},
                                    .createdHandler = nullptr,
                                    .controls = SmallControls};

class FormRecordOfASmallWindow : public ::testing::Test {
protected:
    void SetUp() override {
        window = Shown(SmallWindow);
        ASSERT_NE(window, nullptr);
        record = formrecord::RecordWindow(*window);
    }
    std::unique_ptr<ui::Window> window;
    formrecord::Record record;
};

// Written and read back, the record is the same, quotes, backslashes and
// blanks included; the window comes first, then its controls, each
// container before what it holds.
TEST_F(FormRecordOfASmallWindow, ReadsBackAsWritten) {
    const formrecord::Parsed parsed = formrecord::Parse(formrecord::Format(record, {"a header"}));
    ASSERT_TRUE(parsed.fault.isEmpty()) << parsed.fault.toStdString();
    EXPECT_EQ(parsed.record, record);
    QStringList names;
    for (const formrecord::Line& line : record)
        names.append(line.name);
    EXPECT_EQ(names, (QStringList{"SmallWindow", "分组框1", "编辑框1", "按钮1", "标签1"}));
}

// One pixel, one character, one Tab stop: each shows as the control's one
// property, with what it was and what it is.
TEST_F(FormRecordOfASmallWindow, AChangeShowsAsTheControlsProperty) {
    struct Change {
        const char* control;
        void (*make)(ui::Window&);
        const char* property;
        const char* was;
        const char* is;
    };
    const Change changes[] = {
        {"按钮1", [](ui::Window& w) { w.control("按钮1")->move(101, 16); }, "at", "100,16",
         "101,16"},
        {"按钮1", [](ui::Window& w) { w.controlAs<QPushButton>("按钮1")->setText("计 算"); },
         "text", "计算", "计 算"},
        {"按钮1", [](ui::Window& w) { w.control("按钮1")->setFocusPolicy(Qt::NoFocus); }, "tab",
         "2", "(none)"},
        {"SmallWindow", [](ui::Window& w) { w.setWindowTitle("小窗口"); }, "title", "小 窗口",
         "小窗口"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.property);
        const std::unique_ptr<ui::Window> changed = Shown(SmallWindow);
        ASSERT_NE(changed, nullptr);
        change.make(*changed);
        const auto differences = formrecord::Compare(record, formrecord::RecordWindow(*changed));
        ASSERT_EQ(differences.size(), 1u) << formrecord::Describe(differences).toStdString();
        EXPECT_EQ(differences[0].control, QString::fromUtf8(change.control));
        EXPECT_EQ(differences[0].property, QString::fromUtf8(change.property));
        EXPECT_EQ(differences[0].was, QString::fromUtf8(change.was));
        EXPECT_EQ(differences[0].is, QString::fromUtf8(change.is));
    }
}

// A control that the window lacks, or has more of, or in another order.
TEST_F(FormRecordOfASmallWindow, AMissingControlAndAnotherOrderShow) {
    formrecord::Record fewer = record;
    fewer.erase(fewer.begin() + 4);
    std::vector<formrecord::Difference> differences = formrecord::Compare(record, fewer);
    ASSERT_EQ(differences.size(), 1u) << formrecord::Describe(differences).toStdString();
    EXPECT_EQ(differences[0].control, "标签1");
    EXPECT_EQ(differences[0].is, "(none)");

    formrecord::Record swapped = record;
    std::swap(swapped[2], swapped[3]);
    differences = formrecord::Compare(record, swapped);
    ASSERT_EQ(differences.size(), 1u) << formrecord::Describe(differences).toStdString();
    EXPECT_EQ(differences[0].property, "order");
}

} // namespace

namespace ui {
void PrintTo(const WindowDef* definition, std::ostream* out) {
    *out << definition->name;
}
} // namespace ui

int main(int argc, char** argv) {
    support::PrepareQtTestEnvironment();
    const char* writeTo = nullptr;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--write") == 0)
            writeTo = argv[i + 1];
    if (!writeTo)
        ::testing::InitGoogleTest(&argc, argv);
    ui::Runtime runtime(argv[0]);
    if (writeTo)
        return WriteRecords(QString::fromLocal8Bit(writeTo));
    return RUN_ALL_TESTS();
}
