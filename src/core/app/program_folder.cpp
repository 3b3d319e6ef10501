/*
 * Decides where the program keeps its working files. programLayout looks for exercise labs beside
 * the executable, then in ../share/pathwick/labs, and marks the second case as installed.
 * programFolder then picks --dir, or the writable executable folder when not installed, or the
 * user data folder from userDataFolder, which it creates.
 */
#include "app/program_folder.hpp"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace pw {

namespace {

std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

bool isAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

}  // namespace

std::string userDataFolder(const char* xdgDataHome, const char* home) {
    // Relative values are to be ignored, as the base-directory rules say.
    if (isAbsolute(xdgDataHome))
        return withSlash(withSlash(xdgDataHome) + "pathwick");
    // HOME "/home/u" gives "/home/u/.local/share/pathwick/".
    if (isAbsolute(home))
        return withSlash(withSlash(home) + ".local/share/pathwick");
    // Null or relative values for both variables give an empty string, which programFolder reports
    // as an error.
    return {};
}

ProgramLayout programLayout(const std::string& executableFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    ProgramLayout layout;
    layout.executableFolder = withSlash(executableFolder);
    const std::string beside = layout.executableFolder + "labs";
    const std::string shared = layout.executableFolder + "../share/pathwick/labs";
    // Labs beside the executable take precedence even when the shared folder exists, and installed
    // then stays false.
    if (fs::is_directory(beside, ec)) {
        layout.exerciseLabs = withSlash(beside);
    } else if (fs::is_directory(shared, ec)) {
        // weakly_canonical resolves the "..", so an executable in "/usr/bin/" yields
        // "/usr/share/pathwick/labs/".
        layout.exerciseLabs = withSlash(fs::weakly_canonical(shared, ec).string());
        layout.installed = true;
    }
    return layout;
}

std::optional<std::string> programFolder(const std::optional<std::string>& chosen,
                                         const ProgramLayout& layout, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (chosen) {
        if (!fs::is_directory(*chosen, ec)) {
            *error = "the folder " + *chosen + " does not exist";
            return std::nullopt;
        }
        // A relative --dir is made absolute against the working directory, then canonicalised.
        return withSlash(fs::weakly_canonical(fs::absolute(*chosen, ec), ec).string());
    }
    const std::string& own = layout.executableFolder;
    // An installed layout skips the executable's folder even when it is writable; access checks
    // write permission for the real user.
    if (!layout.installed && !own.empty() && ::access(own.c_str(), W_OK) == 0)
        return own;
    const std::string data = userDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (data.empty()) {
        *error = "neither XDG_DATA_HOME nor HOME names a folder for the program's files";
        return std::nullopt;
    }
    // A creation failure is left in ec; the check below reports it as an unwritable folder.
    fs::create_directories(data, ec);
    if (!fs::is_directory(data, ec) || ::access(data.c_str(), W_OK) != 0) {
        *error = "the folder " + data + " cannot be written";
        return std::nullopt;
    }
    return data;
}

}  // namespace pw
