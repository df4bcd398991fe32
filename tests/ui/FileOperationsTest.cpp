// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// The runtime's two file operations on whatever may stand at the path, and
// on paths outside the program's directory.
#include "UiTestSupport.h"
#include "ui/platform/OwnFiles.h"
#include "ui/runtime/Runtime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

using uitest::ReadAll;
using uitest::WriteFile;

enum class Standing { Nothing, File, LinkToFile, DanglingLink, Directory };

struct FileCase {
    const char* name;
    Standing standing;
    bool written; // WriteBytesToFile leaves a regular file with the bytes
    bool removed; // RemoveFile leaves nothing at the path
};

// ctest lists a case by its name, not by the bytes of the struct.
void PrintTo(const FileCase& c, std::ostream* out) {
    *out << c.name;
}

class FileOperations : public ::testing::TestWithParam<FileCase> {
protected:
    void SetUp() override {
#ifdef Q_OS_WIN
        if (GetParam().standing == Standing::LinkToFile ||
            GetParam().standing == Standing::DanglingLink)
            GTEST_SKIP() << "QFile::link makes a .lnk shortcut on Windows, a plain file that the "
                            "File case covers; symbolic links need rights a player lacks";
#endif
        path = dir.skinFile();
        target = elsewhere.filePath(QStringLiteral("target"));
        switch (GetParam().standing) {
        case Standing::Nothing:
            break;
        case Standing::File:
            WriteFile(path, "an older and much longer content than the new bytes");
            break;
        case Standing::LinkToFile:
            WriteFile(target, "target");
            ASSERT_TRUE(QFile::link(target, path));
            break;
        case Standing::DanglingLink:
            ASSERT_TRUE(QFile::link(target, path));
            break;
        case Standing::Directory:
            ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside")));
            break;
        }
    }

    void TearDown() override {
        // The file written stays open until it is removed.
        ui::RemoveFile(path.toStdString());
    }

    // The link's target is never touched, whatever happens at the path.
    void expectTargetUntouched() {
        if (GetParam().standing == Standing::LinkToFile) {
            EXPECT_EQ(ReadAll(target), QByteArray("target"));
        }
        if (GetParam().standing == Standing::DanglingLink) {
            EXPECT_FALSE(QFileInfo::exists(target)) << "a dangling link was written through";
        }
    }

    uitest::ScratchProgramDirectory dir;
    QTemporaryDir elsewhere;
    QString path, target;
};

TEST_P(FileOperations, WriteLeavesExactlyTheBytesInAFileOfItsOwn) {
    const std::string bytes("new\0skin\r\n", 10);
    ui::WriteBytesToFile(path.toStdString(), bytes);
    const QFileInfo info(path);
    if (GetParam().written) {
#ifdef Q_OS_UNIX
        EXPECT_EQ(info.permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                  QFile::ReadOwner | QFile::WriteOwner)
            << "no other user may change what was written";
#endif
        EXPECT_TRUE(info.isFile());
        EXPECT_FALSE(info.isSymLink());
        EXPECT_EQ(ReadAll(path), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    } else {
        EXPECT_TRUE(info.isDir()) << "what stood there is gone";
    }
    expectTargetUntouched();
}

TEST_P(FileOperations, RemoveTakesTheFileOrLinkButNeverADirectory) {
    ui::RemoveFile(path.toStdString());
    const QFileInfo info(path);
    const bool somethingStands = info.isSymLink() || info.exists();
    EXPECT_EQ(somethingStands, !GetParam().removed);
    expectTargetUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    Standing, FileOperations,
    ::testing::Values(FileCase{"Nothing", Standing::Nothing, true, true},
                      FileCase{"File", Standing::File, true, true},
                      FileCase{"LinkToFile", Standing::LinkToFile, true, true},
                      FileCase{"DanglingLink", Standing::DanglingLink, true, true},
                      FileCase{"Directory", Standing::Directory, false, false}),
    [](const ::testing::TestParamInfo<FileCase>& test) { return test.param.name; });

// Nothing outside the program's directory is ever written or removed, and
// nothing at all while that directory is not known.
struct OutsideCase {
    const char* name;
    const char* directory; // the program directory in use; nullptr: the scratch one
    const char* path;      // under the scratch root; "@" stands for the scratch root itself
};

void PrintTo(const OutsideCase& c, std::ostream* out) {
    *out << c.name;
}

class OutsideTheProgramDirectory : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(OutsideTheProgramDirectory, IsNeitherWrittenNorRemoved) {
    QTemporaryDir root;
    const QString programDirectory =
        QDir::toNativeSeparators(root.filePath(QStringLiteral("program"))) + QDir::separator();
    ASSERT_TRUE(QDir().mkpath(programDirectory));
    const OutsideCase& c = GetParam();
    ui::seams::OverrideProgramDirectory(c.directory ? std::string(c.directory)
                                                    : programDirectory.toStdString());
    QString path = QString::fromUtf8(c.path);
    path.replace(QStringLiteral("@"), QDir::toNativeSeparators(root.path()) + QDir::separator());
    // The working directory takes any relative path.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root.path()));

    ui::WriteBytesToFile(path.toStdString(), std::string("new"));
    const QStringList written = QDir(root.path()).entryList(QDir::Files | QDir::Hidden);
    const QStringList inProgram = QDir(programDirectory).entryList(QDir::Files | QDir::Hidden);
    WriteFile(QDir(root.path()).absoluteFilePath(path), "keep me");
    ui::RemoveFile(path.toStdString());
    const QByteArray kept = ReadAll(QDir(root.path()).absoluteFilePath(path));

    QDir::setCurrent(previous);
    ui::seams::OverrideProgramDirectory(std::nullopt);
    EXPECT_TRUE(written.isEmpty()) << written.join(u' ').toStdString();
    EXPECT_TRUE(inProgram.isEmpty()) << inProgram.join(u' ').toStdString();
    EXPECT_EQ(kept, QByteArray("keep me"));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, OutsideTheProgramDirectory,
    ::testing::Values(OutsideCase{"ParentOfTheProgramDirectory", nullptr, "@皮肤.skn"},
                      OutsideCase{"UpAndOutOfIt", nullptr, "@program/../皮肤.skn"},
                      OutsideCase{"Relative", nullptr, "皮肤.skn"},
                      OutsideCase{"DirectoryNotFound", "", "皮肤.skn"},
                      OutsideCase{"DirectoryNotFoundRoot", "", "@皮肤.skn"}),
    [](const ::testing::TestParamInfo<OutsideCase>& test) { return test.param.name; });

#ifdef Q_OS_LINUX
// The files this process holds open: each written file is held until it is
// removed, and no longer.
std::size_t HeldFiles() {
    return static_cast<std::size_t>(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System).size());
}
#endif

// A second write to the same path replaces the first file: reading back gives
// the second bytes, and the first file is let go.
TEST(OwnFiles, ASecondWriteToThePathForgetsTheFirstFile) {
    uitest::ScratchProgramDirectory dir;
    const std::string path = dir.skinFile().toStdString();
    ui::OwnFiles files;
#ifdef Q_OS_LINUX
    const std::size_t heldBefore = HeldFiles();
#endif
    // On Windows a first file still held keeps the second from taking the
    // path at all.
    ASSERT_TRUE(files.write(path, std::string("the first and longer bytes")));
    ASSERT_TRUE(files.write(path, std::string("second")));
    EXPECT_EQ(files.contents(path), std::optional<std::string>("second"));
    EXPECT_EQ(ReadAll(dir.skinFile()), QByteArray("second"));
#ifdef Q_OS_LINUX
    EXPECT_EQ(HeldFiles(), heldBefore + 1) << "the first file is still held";
#endif
    files.remove(path);
#ifdef Q_OS_LINUX
    EXPECT_EQ(HeldFiles(), heldBefore);
#endif
    EXPECT_FALSE(files.contents(path));
    EXPECT_FALSE(QFileInfo::exists(dir.skinFile()));
}

#ifdef Q_OS_UNIX
// Past a file-size limit the kernel raises SIGXFSZ, which by default ends the
// process: this test would not come back. The write fails as on a full disk
// instead and leaves nothing.
TEST(FileSizeLimit, FailsTheWriteWithoutEndingTheProgram) {
    uitest::ScratchProgramDirectory dir;
    struct rlimit previous = {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    ASSERT_NE(std::signal(SIGXFSZ, SIG_DFL), SIG_ERR);
    struct rlimit small = previous;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ui::WriteBytesToFile(dir.skinFile().toStdString(), std::string(4096, 'x'));
    setrlimit(RLIMIT_FSIZE, &previous);
    EXPECT_FALSE(QFileInfo::exists(dir.skinFile())) << "a cut-short file stayed behind";
    EXPECT_FALSE(ui::FilesWrittenByThisProcess().contents(dir.skinFile().toStdString()));
}
#endif

} // namespace
