/*
 * Decides whether a folder named on the command line may become the guest-writable Samba share,
 * and builds the single message that explains a refusal. checkShareFolder runs its checks in a
 * fixed order and stops at the first fault. The folder must exist, and its canonical path must
 * read back from smb.conf unchanged. It must not be or lie in a system folder, and it must have a
 * named owner other than root whose name smb.conf can hold. It must not be a home folder. Refusals
 * about ownership suggest a chown for the user teacherName finds.
 */
#include "share_folder.hpp"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "text/utf8.hpp"

namespace pw::classroom {

namespace {

// Folders that are never the share themselves: shared by the whole system.
constexpr std::array kSystemFolders = {
    std::string_view("/"),    std::string_view("/home"), std::string_view("/media"),
    std::string_view("/mnt"), std::string_view("/opt"),  std::string_view("/srv"),
    std::string_view("/tmp"), std::string_view("/var"),  std::string_view("/var/tmp"),
};

// Folders that hold the system, its programs or its state: nothing in them is
// ever the share. /run is emptied at every start, with the submissions in it.
constexpr std::array kSystemTrees = {
    std::string_view("/bin"),         std::string_view("/boot"),
    std::string_view("/dev"),         std::string_view("/etc"),
    std::string_view("/lib"),         std::string_view("/lib32"),
    std::string_view("/lib64"),       std::string_view("/libx32"),
    std::string_view("/lost+found"),  std::string_view("/proc"),
    std::string_view("/root"),        std::string_view("/run"),
    std::string_view("/sbin"),        std::string_view("/snap"),
    std::string_view("/sys"),         std::string_view("/usr"),
    std::string_view("/var/backups"), std::string_view("/var/cache"),
    std::string_view("/var/lib"),     std::string_view("/var/lock"),
    std::string_view("/var/log"),     std::string_view("/var/mail"),
    std::string_view("/var/run"),     std::string_view("/var/spool"),
};

// Bytes 0x00 to 0x1f, and DEL at 0x7f.
bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

// The path as a terminal can show it: control characters and stray bytes escaped.
std::string printable(std::string_view path) {
    std::string out;
    for (std::size_t i = 0; i < path.size();) {
        const auto c = static_cast<unsigned char>(path[i]);
        // A length of 0 is taken as a byte that starts no valid character: it is escaped alone,
        // and the loop moves on by one byte.
        const std::size_t length = text::utf8CharacterAt(path, i);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (length == 0 || isControl(c)) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            // A whole character is copied, and i skips all of its bytes.
            out.append(path.substr(i, length));
            i += length;
            continue;
        }
        ++i;
    }
    return out;
}

std::string shellQuoted(const std::string& path) {
    std::string out = "'";
    // Inside single quotes the shell reads nothing specially. Each ' closes the quote, adds an
    // escaped quote and reopens it, so it's becomes 'it'\''s'.
    for (const char c : path) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

bool isWithin(std::string_view folder, std::string_view tree) {
    // The byte after the prefix must be '/', so /usrlocal does not count as within /usr.
    return folder == tree ||
           (folder.size() > tree.size() && folder.starts_with(tree) && folder[tree.size()] == '/');
}

// The user the teacher works as, for the chown the tool suggests.
std::string teacherName() {
    // Under sudo, the user who ran sudo is the teacher; an empty or root SUDO_USER is ignored.
    if (const char* sudoUser = std::getenv("SUDO_USER");
        sudoUser && *sudoUser && std::string_view(sudoUser) != "root")
        return sudoUser;
    if (::geteuid() != 0) {
        if (const passwd* user = ::getpwuid(::geteuid()))
            return user->pw_name;
    }
    // With no usable name, the suggested command carries this placeholder for the teacher to
    // replace.
    return "YOUR_NAME";
}

std::string canonicalOrEmpty(const char* path) {
    std::error_code ec;
    const auto canonical = std::filesystem::canonical(path, ec);
    // Empty on failure, which never equals a canonical path, so an unreadable home matches
    // nothing.
    return ec ? std::string() : canonical.string();
}

}  // namespace

std::optional<std::string> unsafeValueCharacters(std::string_view value) {
    // Line breaks are tested before other control characters, so they get the more specific
    // reason. When a value breaks several rules, this order also decides which single reason is
    // reported.
    if (value.find_first_of("\n\r") != std::string_view::npos)
        return "it holds a line break, which would end the line and begin a setting of its own";
    for (const char c : value) {
        if (isControl(static_cast<unsigned char>(c)))
            return "it holds a control character";
    }
    if (value.find('%') != std::string_view::npos)
        return "it holds '%', which Samba reads as a substitution (%m becomes each student's "
               "machine name), so the share would point somewhere else";
    if (value.find('"') != std::string_view::npos)
        return "it holds '\"', which Samba strips from the ends of a value";
    if (value.ends_with('\\'))
        return "it ends in '\\', which joins the next line of smb.conf to it";
    if (value.starts_with(' ') || value.ends_with(' '))
        return "it begins or ends with a blank, which Samba drops when it reads the line";
    if (!text::isUtf8(value))
        return "it holds bytes that are not UTF-8, which Samba cannot convert for the students";
    return std::nullopt;
}

std::optional<std::string> unsafePathCharacters(std::string_view path) {
    // An absolute path starts with "/", so it can never open a comment (";" or "#").
    if (!path.starts_with('/'))
        return "it is not an absolute path";
    return unsafeValueCharacters(path);
}

std::optional<std::string> systemFolder(std::string_view folder) {
    // Trees are tested first, so a path under /var/lib is refused as lying there. /var itself
    // matches only the exact list, so a folder such as /var/homework passes.
    for (const std::string_view tree : kSystemTrees) {
        if (isWithin(folder, tree))
            return folder == tree ? std::string(folder) + " is a system folder"
                                  : std::string(folder) + " lies in " + std::string(tree) +
                                        ", a system folder";
    }
    for (const std::string_view system : kSystemFolders) {
        if (folder == system)
            return std::string(folder) + " is a system folder, shared by every user";
    }
    return std::nullopt;
}

ShareFolder checkShareFolder(const std::string& argument) {
    ShareFolder result;
    std::error_code ec;
    const auto canonical = std::filesystem::canonical(argument, ec);
    // canonical resolves symbolic links, . and .., so every later test sees the real folder. A
    // failure there, or a path that is not a folder, both count as missing.
    if (ec || !std::filesystem::is_directory(canonical, ec)) {
        result.missing = true;
        // The raw argument may hold control characters, so it is escaped before it is printed.
        result.fault = printable(argument) + ": not a folder";
        return result;
    }
    result.path = canonical.string();
    if (const auto unsafe = unsafePathCharacters(result.path)) {
        result.fault = printable(result.path) +
                       " cannot be written into smb.conf safely: " + *unsafe +
                       ". Rename the folder, or share another one.";
        return result;
    }
    // From here the path is known to hold no control characters, so later messages print it as it
    // is.
    if (const auto system = systemFolder(result.path)) {
        result.fault = *system +
                       "; students must not write there. Make a folder for the submissions, "
                       "for example: mkdir ~/homework, and share that.";
        return result;
    }
    struct stat info {};
    if (::stat(result.path.c_str(), &info) != 0) {
        result.missing = true;
        result.fault = result.path + ": its owner cannot be read";
        return result;
    }
    // Built before the owner tests, so every ownership refusal can suggest the same command.
    const std::string chown = "sudo chown " + teacherName() + " " + shellQuoted(result.path);
    const passwd* user = ::getpwuid(info.st_uid);
    // Both uid 0 and an account named root count as root.
    if (info.st_uid == 0 || (user && std::string_view(user->pw_name) == "root")) {
        result.fault = result.path +
                       " belongs to root, and Samba would write the students' files as root. "
                       "Make the folder yours first: " +
                       chown;
        return result;
    }
    // A uid with no passwd entry has no name to put in force user.
    if (!user) {
        result.fault =
            result.path + " belongs to user id " + std::to_string(info.st_uid) +
            ", which has no name Samba can write as. Make the folder yours first: " + chown;
        return result;
    }
    // The owner's name has not been checked yet, so the message escapes it.
    if (const auto unsafe = unsafeValueCharacters(user->pw_name)) {
        result.fault = result.path + " belongs to " + printable(user->pw_name) +
                       ", a name smb.conf cannot hold safely: " + *unsafe +
                       ". Make the folder yours first: " + chown;
        return result;
    }
    result.owner = user->pw_name;
    // The owner's home, not the teacher's, is compared in canonical form; an unreadable home
    // leaves only the /home test.
    const std::string home = user->pw_dir ? canonicalOrEmpty(user->pw_dir) : std::string();
    // Example: /home/alice is refused by the parent test even when its owner's home is elsewhere,
    // while /home/alice/homework passes both tests.
    if (result.path == home || canonical.parent_path() == "/home") {
        result.fault = result.path +
                       " is a home folder, and guests could overwrite the files that set up the "
                       "account. Share a folder made for the submissions inside it, for "
                       "example: mkdir " +
                       shellQuoted(result.path + "/homework");
        return result;
    }
    // Success: fault is empty, and path and owner are both set.
    return result;
}

}  // namespace pw::classroom
