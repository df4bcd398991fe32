// The runtime's program directory and its two file operations. Every path
// they write or remove lies directly in the program's directory: a path
// anywhere else, or any path at all while that directory cannot be found,
// is left alone.
#include "ui/OwnFiles.h"
#include "ui/Runtime.h"

#include <string_view>
#include <utility>

namespace ui {
namespace {

std::optional<std::string>& directoryOverride() {
    static std::optional<std::string> directory;
    return directory;
}

OwnFiles& writtenFiles() {
    static OwnFiles files;
    return files;
}

#ifdef _WIN32
constexpr std::string_view Separators = "\\/";
#else
constexpr std::string_view Separators = "/";
#endif

// Whether the path names an entry of the program's directory itself.
bool InProgramDirectory(const std::string& path) {
    const std::string directory = ProgramDirectory();
    if (directory.empty() || Separators.find(directory.back()) == std::string_view::npos ||
        path.size() <= directory.size() || path.compare(0, directory.size(), directory) != 0)
        return false;
    const std::string_view name = std::string_view(path).substr(directory.size());
    return name != "." && name != ".." && name.find_first_of(Separators) == std::string_view::npos;
}

} // namespace

std::string ProgramDirectory() {
    if (directoryOverride())
        return *directoryOverride();
    // The empty text when it cannot be found: nothing is then written.
    return ExecutableDirectory().value_or(std::string());
}

void WriteBytesToFile(const std::string& path, std::span<const char> bytes) {
    if (InProgramDirectory(path))
        writtenFiles().write(path, bytes);
}

void RemoveFile(const std::string& path) {
    if (InProgramDirectory(path))
        writtenFiles().remove(path);
}

const OwnFiles& FilesWrittenByThisProcess() {
    return writtenFiles();
}

namespace seams {
void OverrideProgramDirectory(std::optional<std::string> directory) {
    directoryOverride() = std::move(directory);
}
} // namespace seams

} // namespace ui
