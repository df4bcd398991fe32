// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// The runtime's program directory and its two file operations. Every path
// they write or remove lies directly in the program's directory: a path
// anywhere else, or any path at all while that directory cannot be found,
// is left alone.
#include "ui/platform/OwnFiles.h"
#include "ui/runtime/Runtime.h"

#include <string_view>
#include <utility>

namespace ui {
namespace {

#ifdef _WIN32
constexpr std::string_view Separators = "\\/";
#else
constexpr std::string_view Separators = "/";
#endif

// Whether the path names an entry of the directory itself.
bool InDirectory(const std::string& directory, const std::string& path) {
    if (directory.empty() || Separators.find(directory.back()) == std::string_view::npos ||
        path.size() <= directory.size() || path.compare(0, directory.size(), directory) != 0)
        return false;
    const std::string_view name = std::string_view(path).substr(directory.size());
    return name != "." && name != ".." && name.find_first_of(Separators) == std::string_view::npos;
}

} // namespace

std::string Runtime::programDirectory() const {
    if (directoryOverride_)
        return *directoryOverride_;
    // The empty text when it cannot be found: nothing is then written.
    return ExecutableDirectory().value_or(std::string());
}

void Runtime::overrideProgramDirectory(std::optional<std::string> directory) {
    directoryOverride_ = std::move(directory);
}

void Runtime::writeBytesToFile(const std::string& path, std::span<const char> bytes) {
    if (InDirectory(programDirectory(), path))
        written_.write(path, bytes);
}

void Runtime::removeFile(const std::string& path) {
    if (InDirectory(programDirectory(), path))
        written_.remove(path);
}

std::string ProgramDirectory() {
    return Runtime::running().programDirectory();
}

void WriteBytesToFile(const std::string& path, std::span<const char> bytes) {
    Runtime::running().writeBytesToFile(path, bytes);
}

void RemoveFile(const std::string& path) {
    Runtime::running().removeFile(path);
}

const OwnFiles& FilesWrittenByThisProcess() {
    return Runtime::running().filesWritten();
}

namespace seams {
void OverrideProgramDirectory(std::optional<std::string> directory) {
    Runtime::running().overrideProgramDirectory(std::move(directory));
}
} // namespace seams

} // namespace ui
