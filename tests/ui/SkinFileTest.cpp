// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// The skin at start-up: written beside the program, applied, removed again,
// and never a way to write through a link or into someone else's file.
#include "UiTestSupport.h"
#include "calc/MainWindowFields.h"
#include "ui/runtime/Runtime.h"
#include "ui/runtime/Skin.h"
#include "ui/windows/Buttons.h"
#include "ui/windows/WindowActions.h"
#include "ui/windows/Windows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <ostream>
#include <span>
#include <string>
#include <vector>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <winioctl.h>
#endif

namespace {

using namespace calc::main_window;
namespace buttons = ui::windows::main_window::buttons;

using namespace ui;
using ui::ToQString;
using uitest::ReadAll;
using uitest::WriteFile;

bool StandsAt(const QString& path) {
    // A dangling link counts: QFileInfo::exists would follow it.
    return QFileInfo(path).isSymLink() || QFileInfo::exists(path);
}

class SkinAtStartUp : public ::testing::Test {
protected:
    void SetUp() override { qApp->setStyleSheet(QString()); }
    void TearDown() override {
        DisposeWindow(windows::MainWindow());
        uitest::Settle();
        qApp->setStyleSheet(QString());
    }

    void start() {
        Window& main = LoadStartWindow(windows::MainWindow());
        window = &main;
    }

    bool skinApplied() const { return qApp->styleSheet() == QString::fromUtf8(EmbeddedSkin()); }

    // The program still works: one calculation through the window.
    void calculates() {
        uitest::TypeInto(*window, recovery::Limit, "600");
        uitest::TypeInto(*window, recovery::Current, "100");
        uitest::ClickButton(*window, buttons::CalculateRecoveryTime);
        EXPECT_EQ(window->text(recovery::Hours), "5.208333333333333");
    }

    uitest::ScratchProgramDirectory directory;
    Window* window = nullptr;
};

TEST(EmbeddedSkin, IsALeanStyleSheetWithTheMarker) {
    const QByteArray skin = EmbeddedSkin();
    EXPECT_TRUE(skin.startsWith(QByteArray(SkinMarker.data(), SkinMarker.size())));
    EXPECT_LT(skin.size(), 8 * 1024);
}

// The one home of the skin file's name against the name players know.
TEST(SkinFileName, IsTheNameInTheProgramDirectory) {
    EXPECT_EQ(identity::SkinFileName, "皮肤.skn");
    uitest::ScratchProgramDirectory directory;
    EXPECT_EQ(directory.skinFile(), directory.path() + QStringLiteral("皮肤.skn"));
}

TEST_F(SkinAtStartUp, IsAppliedAndLeavesNoFile) {
    start();
    EXPECT_TRUE(skinApplied());
    EXPECT_FALSE(StandsAt(directory.skinFile()));
    EXPECT_TRUE(QDir(directory.path()).isEmpty()) << "start-up writes nothing else";
    calculates();
}

TEST_F(SkinAtStartUp, ReplacesAStaleFileAppliesAndRemovesIt) {
    WriteFile(directory.skinFile(), "/* tollimar-skin 1 */ QWidget { background: red; }");
    start();
    EXPECT_TRUE(skinApplied()) << "the stale file's own sheet must not win";
    EXPECT_FALSE(StandsAt(directory.skinFile()));
}

TEST_F(SkinAtStartUp, ReplacesALinkWithoutTouchingItsTarget) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "QFile::link makes a .lnk shortcut on Windows, a plain file like the stale "
                    "file case; symbolic links need rights a player lacks";
#endif
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("precious.txt"));
    WriteFile(target, "keep me");
    ASSERT_TRUE(QFile::link(target, directory.skinFile()));
    start();
    EXPECT_TRUE(skinApplied());
    EXPECT_EQ(ReadAll(target), QByteArray("keep me"));
    EXPECT_FALSE(StandsAt(directory.skinFile()));
}

TEST_F(SkinAtStartUp, ADirectoryStandingAtThePathStaysAndTheProgramStillWorks) {
    ASSERT_TRUE(QDir().mkpath(directory.skinFile()));
    start();
    EXPECT_TRUE(QFileInfo(directory.skinFile()).isDir());
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    calculates();
}

TEST_F(SkinAtStartUp, AMissingProgramDirectoryStillStartsAndCalculates) {
    seams::OverrideProgramDirectory(
        (directory.path() + QStringLiteral("gone") + QDir::separator()).toStdString());
    start();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(QFileInfo::exists(directory.path() + QStringLiteral("gone")));
    calculates();
}

#ifdef Q_OS_UNIX
// Runs the current test again in a process of user 65534, from a copy of this
// executable in a folder that user may enter; its outcome is this test's.
void RunThisTestAsAnUnprivilegedUser() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString::fromUtf8(test->test_suite_name()) + QLatin1Char('.') +
                         QString::fromUtf8(test->name());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QFile::Permissions everyoneMayRun = QFile::ReadOwner | QFile::WriteOwner |
                                              QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(folder.path(), everyoneMayRun));
    const QString copy = folder.filePath(QStringLiteral("tests"));
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    ASSERT_TRUE(QFile::setPermissions(copy, everyoneMayRun));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), QStringLiteral("/nonexistent"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setWorkingDirectory(folder.path());
    child.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                 QStringLiteral("--clear-groups"), copy, QStringLiteral("--gtest_filter=") + name});
    ASSERT_TRUE(child.waitForStarted()) << "setpriv: " << child.errorString().toStdString();
    ASSERT_TRUE(child.waitForFinished(120000)) << "the run as user 65534 did not end";
    const std::string output = child.readAll().toStdString();
    if (output.find("[  SKIPPED ]") != std::string::npos)
        GTEST_SKIP() << "skipped as user 65534:\n" << output;
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_NE(output.find("[       OK ] " + name.toStdString()), std::string::npos) << output;
}
#endif

TEST_F(SkinAtStartUp, AReadOnlyProgramDirectoryStillStartsAndCalculates) {
#ifdef Q_OS_UNIX
    // Root writes into read-only directories: the case runs as another user.
    if (::geteuid() == 0) {
        RunThisTestAsAnUnprivilegedUser();
        return;
    }
#endif
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a folder's read-only attribute does not stop writes on Windows; "
                    "SkinInAPlayersFolder puts a read-only file at the skin's path instead";
#endif
    ASSERT_TRUE(QFile::setPermissions(directory.path(), QFile::ReadOwner | QFile::ExeOwner));
    start();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    calculates();
    QFile::setPermissions(directory.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(SkinAtStartUp, ReachesAWindowOpenedLater) {
    start();
    Window& later = LoadWindow(windows::AuthorWindow());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&later));
    // The skin paints every window's ground in its own colour; without it the
    // window would show the style's default.
    const QColor skinGround(0xee, 0xf1, 0xf6);
    const QImage picture = later.grab().toImage();
    const QPoint outsideThePicture(picture.width() - 1, picture.height() - 1);
    EXPECT_EQ(picture.pixelColor(outsideThePicture), skinGround);
}

#ifdef Q_OS_WIN
std::wstring Wide(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

// The names in a folder, the dot entries left out.
QStringList NamesIn(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A junction at LINK to the directory TARGET, as mklink /J makes it.
bool MakeJunction(const QString& link, const QString& target) {
    if (!QDir().mkdir(link))
        return false;
    const HANDLE folder =
        CreateFileW(Wide(link).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE)
        return false;
    const std::wstring substitute = L"\\??\\" + Wide(target);
    const std::wstring print = Wide(target);
    // REPARSE_DATA_BUFFER with its MountPointReparseBuffer: the tag, the
    // data's length, a reserved word, then four offsets and lengths in bytes
    // into the two NUL-ended names that follow.
    std::vector<unsigned char> buffer(16 + (substitute.size() + print.size() + 2) * 2);
    const auto put16 = [&](std::size_t at, std::size_t value) {
        const auto word = static_cast<WORD>(value);
        std::memcpy(buffer.data() + at, &word, sizeof word);
    };
    const DWORD tag = IO_REPARSE_TAG_MOUNT_POINT;
    std::memcpy(buffer.data(), &tag, sizeof tag);
    put16(4, buffer.size() - 8);
    put16(8, 0);
    put16(10, substitute.size() * 2);
    put16(12, (substitute.size() + 1) * 2);
    put16(14, print.size() * 2);
    std::memcpy(buffer.data() + 16, substitute.c_str(), (substitute.size() + 1) * 2);
    std::memcpy(buffer.data() + 16 + (substitute.size() + 1) * 2, print.c_str(),
                (print.size() + 1) * 2);
    DWORD returned = 0;
    const bool made =
        DeviceIoControl(folder, FSCTL_SET_REPARSE_POINT, buffer.data(),
                        static_cast<DWORD>(buffer.size()), nullptr, 0, &returned, nullptr) != 0;
    CloseHandle(folder);
    if (!made)
        QDir().rmdir(link);
    return made;
}

// A link that Windows itself makes at the skin's path, to a file or to a
// directory, or a junction: the program removes the link itself and never
// what it leads to, applies its skin and leaves nothing at the path. Making a
// symbolic link needs developer mode or a right that a player may lack, and
// Wine makes none (a link made there from the Linux side stands in, below);
// where none can be made the case is skipped.
enum class WindowsLink { ToFile, ToDirectory, Junction };

class SkinAtAWindowsLink : public ::testing::TestWithParam<WindowsLink> {
protected:
    void SetUp() override { qApp->setStyleSheet(QString()); }
    void TearDown() override {
        DisposeWindow(windows::MainWindow());
        uitest::Settle();
        qApp->setStyleSheet(QString());
    }
    uitest::ScratchProgramDirectory directory;
    QTemporaryDir elsewhere;
};

TEST_P(SkinAtAWindowsLink, IsRemovedItselfAndTheSkinApplied) {
    const QString skin = directory.skinFile();
    const QString file = elsewhere.filePath(QStringLiteral("precious.txt"));
    const QString folder = elsewhere.filePath(QStringLiteral("folder"));
    WriteFile(file, "keep me");
    ASSERT_TRUE(QDir().mkpath(folder));
    WriteFile(folder + QStringLiteral("/inside"), "inside");
    bool made = false;
    switch (GetParam()) {
    case WindowsLink::ToFile:
        made = CreateSymbolicLinkW(Wide(skin).c_str(), Wide(file).c_str(),
                                   SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) != 0;
        break;
    case WindowsLink::ToDirectory:
        made = CreateSymbolicLinkW(Wide(skin).c_str(), Wide(folder).c_str(),
                                   SYMBOLIC_LINK_FLAG_DIRECTORY |
                                       SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) != 0;
        break;
    case WindowsLink::Junction:
        made = MakeJunction(skin, folder);
        break;
    }
    // Wine's CreateSymbolicLinkW reports success and makes nothing.
    if (!made || GetFileAttributesW(Wide(skin).c_str()) == INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << "this system makes no such link here";

    Window& main = LoadStartWindow(windows::MainWindow());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(qApp->styleSheet(), QString::fromUtf8(EmbeddedSkin()))
        << "the link stayed in the way";
    EXPECT_FALSE(StandsAt(skin));
    EXPECT_TRUE(NamesIn(directory.path()).isEmpty())
        << NamesIn(directory.path()).join(u' ').toStdString();
    EXPECT_EQ(ReadAll(file), QByteArray("keep me"));
    EXPECT_EQ(NamesIn(folder), QStringList{QStringLiteral("inside")});
    EXPECT_EQ(ReadAll(folder + QStringLiteral("/inside")), QByteArray("inside"));
}

INSTANTIATE_TEST_SUITE_P(Links, SkinAtAWindowsLink,
                         ::testing::Values(WindowsLink::ToFile, WindowsLink::ToDirectory,
                                           WindowsLink::Junction),
                         [](const ::testing::TestParamInfo<WindowsLink>& test) {
                             switch (test.param) {
                             case WindowsLink::ToFile:
                                 return std::string("ToAFile");
                             case WindowsLink::ToDirectory:
                                 return std::string("ToADirectory");
                             case WindowsLink::Junction:
                                 return std::string("Junction");
                             }
                             return std::string();
                         });

// Under Wine the links are Unix symbolic links that the Linux side made in
// the prefix before the suite started (scripts/lib/windows-wine.sh): in
// TOLLIMAR_WINE_LINKS, the folders file/, dir/ and empty-dir/ each hold one
// at the skin's path, to targets/precious.txt, to targets/folder/ (which
// holds a file) and to targets/empty/. Wine follows a Unix link that a file
// or a directory is removed through, so the program must never remove one
// by its name.
class SkinAtAUnixLink : public SkinAtStartUp {
protected:
    void SetUp() override {
        SkinAtStartUp::SetUp();
        links = QDir::fromNativeSeparators(qEnvironmentVariable("TOLLIMAR_WINE_LINKS"));
        if (links.isEmpty())
            GTEST_SKIP() << "no Unix links were prepared (TOLLIMAR_WINE_LINKS)";
    }
    void startIn(const QString& folder) {
        seams::OverrideProgramDirectory(
            QDir::toNativeSeparators(links + QLatin1Char('/') + folder + QLatin1Char('/'))
                .toStdString());
        start();
    }
    QString links;
};

TEST_F(SkinAtAUnixLink, ToAFileIsReplacedAndItsTargetKept) {
    startIn(QStringLiteral("file"));
    EXPECT_TRUE(skinApplied());
    EXPECT_TRUE(NamesIn(links + QStringLiteral("/file")).isEmpty())
        << NamesIn(links + QStringLiteral("/file")).join(u' ').toStdString();
    EXPECT_EQ(ReadAll(links + QStringLiteral("/targets/precious.txt")), QByteArray("keep me"));
    calculates();
}

// Wine offers no way to remove a Unix link to a directory by itself: it
// stays, unfollowed, and the program starts without its skin.
TEST_F(SkinAtAUnixLink, ToADirectoryIsNotFollowed) {
    startIn(QStringLiteral("dir"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(NamesIn(links + QStringLiteral("/dir")),
              QStringList{ToQString(identity::SkinFileName)});
    EXPECT_EQ(NamesIn(links + QStringLiteral("/targets/folder")),
              QStringList{QStringLiteral("inside")});
    EXPECT_EQ(ReadAll(links + QStringLiteral("/targets/folder/inside")), QByteArray("inside"));
    calculates();
}

TEST_F(SkinAtAUnixLink, ToAnEmptyDirectoryIsNotFollowed) {
    startIn(QStringLiteral("empty-dir"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(NamesIn(links + QStringLiteral("/empty-dir")),
              QStringList{ToQString(identity::SkinFileName)});
    EXPECT_TRUE(QFileInfo(links + QStringLiteral("/targets/empty")).isDir())
        << "the link's target was removed";
    calculates();
}
#endif

struct SkinFileCase {
    const char* name;
    QByteArray content; // empty: no file at all
    bool applied;
};

// ctest lists a case by its name, not by the bytes of the struct.
void PrintTo(const SkinFileCase& c, std::ostream* out) {
    *out << c.name;
}

class ApplySkinFileCases : public ::testing::TestWithParam<SkinFileCase> {};

TEST_P(ApplySkinFileCases, OnlyAMarkedLookOnlyFileChangesTheLook) {
    const SkinFileCase& c = GetParam();
    uitest::ScratchProgramDirectory dir;
    const std::string path = dir.skinFile().toStdString();
    if (!c.content.isEmpty())
        WriteBytesToFile(path, std::span<const char>(c.content.constData(),
                                                     static_cast<std::size_t>(c.content.size())));
    const QString before = QStringLiteral("QLabel { margin: 0px; }");
    qApp->setStyleSheet(before);
    ApplySkinFile(path);
    RemoveFile(path);
    EXPECT_EQ(qApp->styleSheet(), c.applied ? QString::fromUtf8(c.content) : before);
    qApp->setStyleSheet(QString());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ApplySkinFileCases,
    ::testing::Values(SkinFileCase{"Marked",
                                   "/* tollimar-skin 1 */\nQPushButton { border: 1px solid gray; }",
                                   true},
                      SkinFileCase{"Missing", "", false},
                      SkinFileCase{"Foreign", "QPushButton { border: 1px solid gray; }", false},
                      SkinFileCase{"OtherVersion", "/* tollimar-skin 2 */\nQLabel {}", false},
                      SkinFileCase{"BinaryJunk", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), false},
                      SkinFileCase{"SetsTheTextOfEveryField",
                                   "/* tollimar-skin 1 */\nQWidget { background: red; }\n"
                                   "QLineEdit { qproperty-text: HACKED; }",
                                   false}),
    [](const ::testing::TestParamInfo<SkinFileCase>& test) { return test.param.name; });

// The skin's folder may be shared: what stands at the path may have been put
// there by someone else, before the write or between the write and the read.
class ForeignSkinFile : public ::testing::Test {
protected:
    void SetUp() override { qApp->setStyleSheet(QString()); }
    void TearDown() override {
        RemoveFile(path);
        qApp->setStyleSheet(QString());
    }

    static QByteArray planted() {
        return "/* tollimar-skin 1 */\nQWidget { background-color: red; }";
    }
    // Takes our file's name away, as anyone who may write to a shared folder
    // can on POSIX. On Windows nobody can while the file is held here, which
    // is what keeps it ours there: the removal is refused.
    void takeAwayItsName() {
        const bool taken = QFile::remove(dir.skinFile());
#ifdef Q_OS_WIN
        EXPECT_FALSE(taken) << "another process took the name of the file held here";
        EXPECT_TRUE(QFileInfo::exists(dir.skinFile()));
#else
        EXPECT_TRUE(taken);
#endif
    }
    void writeOurs() {
        WriteBytesToFile(
            path, std::span<const char>(ours.constData(), static_cast<std::size_t>(ours.size())));
    }

    uitest::ScratchProgramDirectory dir;
    const std::string path = dir.skinFile().toStdString();
    const QByteArray ours = "/* tollimar-skin 1 */\nQLineEdit { border: 1px solid #3d6fb6; }";
};

TEST_F(ForeignSkinFile, APlantedFileThatThisProcessDidNotWriteIsNeverRead) {
    WriteFile(dir.skinFile(), planted());
    ApplySkinFile(path);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
}

TEST_F(ForeignSkinFile, AFileSwappedInAfterTheWriteIsNeverRead) {
    writeOurs();
    takeAwayItsName();
#ifdef Q_OS_WIN
    // Nor can anyone write into it.
    QFile over(dir.skinFile());
    EXPECT_FALSE(over.open(QIODevice::WriteOnly)) << "another process opened it for writing";
#else
    WriteFile(dir.skinFile(), planted());
#endif
    ApplySkinFile(path);
    EXPECT_EQ(qApp->styleSheet(), QString::fromUtf8(ours)) << "only the bytes written here count";
    RemoveFile(path);
    EXPECT_FALSE(StandsAt(dir.skinFile()));
}

TEST_F(ForeignSkinFile, AFileRenamedInPlaceOfOursIsNeverRead) {
    const QString elsewhere = dir.path() + QStringLiteral("prepared");
    WriteFile(elsewhere, planted());
    writeOurs();
#ifdef Q_OS_WIN
    // A rename that replaces a file needs the file's name: refused as well.
    EXPECT_FALSE(MoveFileExW(reinterpret_cast<const wchar_t*>(elsewhere.utf16()),
                             reinterpret_cast<const wchar_t*>(dir.skinFile().utf16()),
                             MOVEFILE_REPLACE_EXISTING))
        << "another file was renamed in place of the one held here";
#else
    takeAwayItsName();
    ASSERT_TRUE(QFile::rename(elsewhere, dir.skinFile()));
#endif
    ApplySkinFile(path);
    EXPECT_EQ(qApp->styleSheet(), QString::fromUtf8(ours));
}

TEST_F(ForeignSkinFile, AFileRemovedAfterTheWriteIsStillOurs) {
    // Another copy of the program in the same folder removed it.
    writeOurs();
    takeAwayItsName();
    ApplySkinFile(path);
    EXPECT_EQ(qApp->styleSheet(), QString::fromUtf8(ours));
}

TEST_F(ForeignSkinFile, AFileAlreadyRemovedByThisProcessIsNotReadAgain) {
    writeOurs();
    RemoveFile(path);
    WriteFile(dir.skinFile(), planted());
    ApplySkinFile(path);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
}

TEST_F(SkinAtStartUp, AProgramDirectoryThatCannotBeFoundWritesNothingAnywhere) {
    // The empty text is what ProgramDirectory gives when it cannot find it;
    // joined with the file's name it would be a path in the working directory.
    QTemporaryDir working;
    WriteFile(working.filePath(ToQString(identity::SkinFileName)),
              "/* tollimar-skin 1 */\nQWidget { color: red; }");
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    seams::OverrideProgramDirectory(std::string());
    start();
    QDir::setCurrent(previous);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    EXPECT_EQ(ReadAll(working.filePath(ToQString(identity::SkinFileName))),
              QByteArray("/* tollimar-skin 1 */\nQWidget { color: red; }"))
        << "a file outside the program's folder was touched";
    EXPECT_EQ(QDir(working.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 1);
    calculates();
}

TEST(ProgramDirectory, IsTheExecutablesDirectoryEndingWithASeparator) {
    const QString directory = ToQString(ProgramDirectory());
    EXPECT_TRUE(directory.endsWith(QDir::separator()));
    EXPECT_EQ(QDir::cleanPath(QDir::fromNativeSeparators(directory)),
              QDir::cleanPath(QCoreApplication::applicationDirPath()));
}

} // namespace
