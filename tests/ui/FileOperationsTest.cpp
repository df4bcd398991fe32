// The runtime's two file operations on whatever may stand at the path.
#include "UiTestSupport.h"
#include "ui/Runtime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using uitest::readAll;
using uitest::writeFile;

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
        path = dir.filePath(QStringLiteral("皮肤.skn"));
        target = elsewhere.filePath(QStringLiteral("target"));
        switch (GetParam().standing) {
        case Standing::Nothing:
            break;
        case Standing::File:
            writeFile(path, "an older and much longer content than the new bytes");
            break;
        case Standing::LinkToFile:
            writeFile(target, "target");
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

    // The link's target is never touched, whatever happens at the path.
    void expectTargetUntouched() {
        if (GetParam().standing == Standing::LinkToFile) {
            EXPECT_EQ(readAll(target), QByteArray("target"));
        }
        if (GetParam().standing == Standing::DanglingLink) {
            EXPECT_FALSE(QFileInfo::exists(target)) << "a dangling link was written through";
        }
    }

    QTemporaryDir dir, elsewhere;
    QString path, target;
};

TEST_P(FileOperations, WriteLeavesExactlyTheBytesInAFileOfItsOwn) {
    const std::string bytes("new\0skin\r\n", 10);
    ui::WriteBytesToFile(path.toStdString(), bytes);
    const QFileInfo info(path);
    if (GetParam().written) {
        EXPECT_TRUE(info.isFile());
        EXPECT_FALSE(info.isSymLink());
        EXPECT_EQ(readAll(path), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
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
    [](const ::testing::TestParamInfo<FileCase>& info) { return info.param.name; });

} // namespace
