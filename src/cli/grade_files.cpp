#include "grade_files.hpp"

#include <filesystem>

namespace pw::cli {

namespace {

// What the disk says of a file that is not there; the program folder in
// memory says the same, so that a message reads as from a folder on disk.
constexpr const char* kNoSuchFile = "文件或文件夹不存在";

}  // namespace

bool GradingFiles::inProgramFolder(const std::string& path) {
    return path.starts_with(kProgramFolder);
}

bool GradingFiles::exists(const std::string& path) {
    return inProgramFolder(path) ? memory_.exists(path) : local_.exists(path);
}

std::optional<std::string> GradingFiles::readAll(const std::string& path, std::string* error) {
    if (!inProgramFolder(path))
        return local_.readAll(path, error);
    auto content = memory_.readAll(path, nullptr);
    if (!content && error)
        *error = kNoSuchFile;
    return content;
}

IoResult GradingFiles::replaceAtomically(const std::string& path, const std::string& content) {
    return inProgramFolder(path) ? memory_.replaceAtomically(path, content)
                                 : local_.replaceAtomically(path, content);
}

// A copy may cross between memory and disk: a lab saved out of the program
// folder, or a saved one restored into it.
IoResult GradingFiles::copy(const std::string& from, const std::string& to) {
    if (!inProgramFolder(from) && !inProgramFolder(to))
        return local_.copy(from, to);
    std::string error;
    const auto content = readAll(from, &error);
    if (!content)
        return IoResult::failure(error);
    return replaceAtomically(to, *content);
}

IoResult GradingFiles::saveOver(const std::string& path, const std::string& content) {
    return inProgramFolder(path) ? memory_.replaceAtomically(path, content)
                                 : local_.saveOver(path, content);
}

void GradingFiles::removeLeftoverTemporaries(const std::string& path) {
    // A write in memory leaves no temporary file.
    if (!inProgramFolder(path))
        local_.removeLeftoverTemporaries(path);
}

bool GradingFiles::sameFile(const std::string& a, const std::string& b) {
    const bool inA = inProgramFolder(a);
    if (inA != inProgramFolder(b))
        return false;
    if (!inA)
        return local_.sameFile(a, b);
    return std::filesystem::path(a).lexically_normal() ==
           std::filesystem::path(b).lexically_normal();
}

std::optional<std::uintmax_t> GradingFiles::sizeOf(const std::string& path) {
    return inProgramFolder(path) ? memory_.sizeOf(path) : local_.sizeOf(path);
}

IoResult GradingFiles::remove(const std::string& path) {
    return inProgramFolder(path) ? memory_.remove(path) : local_.remove(path);
}

std::unique_ptr<AppendingFile> GradingFiles::createForAppending(const std::string& path,
                                                                std::string* error) {
    return inProgramFolder(path) ? memory_.createForAppending(path, error)
                                 : local_.createForAppending(path, error);
}

std::unique_ptr<FileLock> GradingFiles::lockExclusively(const std::string& path,
                                                        std::string* error) {
    return inProgramFolder(path) ? memory_.lockExclusively(path, error)
                                 : local_.lockExclusively(path, error);
}

}  // namespace pw::cli
