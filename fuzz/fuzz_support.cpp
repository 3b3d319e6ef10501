/*
 * Provides the helpers the fuzz targets share: a view of raw input bytes as text and its split
 * into lines, a scratch folder made once per process, seed files from the source tree cached on
 * first read, a filter keeping typeable characters, and FuzzLab. FuzzLab builds a LabRunner on the
 * scratch folder, its own output stream and an in-memory file system, and turns script errors into
 * a false return.
 */
#include "fuzz_support.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace pw::fuzz {

namespace fs = std::filesystem;

std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

std::vector<std::string_view> linesOf(std::string_view input) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // Empty input gives no lines. A trailing line feed adds no empty last line, but "a\n\nb" gives
    // "a", "", "b".
    while (start < input.size()) {
        const auto end = input.find('\n', start);
        const auto stop = end == std::string_view::npos ? input.size() : end;
        lines.push_back(input.substr(start, stop - start));
        start = stop + 1;
    }
    return lines;
}

namespace {

struct ScratchFolder {
    std::string path;
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "pathwick-fuzz-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so pattern itself becomes the folder's path.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a scratch folder");
        path = pattern + "/";
    }
    ~ScratchFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

const std::string& scratchFolder() {
    // Made on the first call, and removed by its destructor at process exit.
    static const ScratchFolder folder;
    return folder.path;
}

const std::string& sourceFile(const std::string& relativePath) {
    // Entries are never erased, and std::map nodes do not move, so returned references stay valid
    // for the whole run.
    static std::map<std::string, std::string> files;
    const auto it = files.find(relativePath);
    if (it != files.end())
        return it->second;
    std::ifstream in(fs::path(PATHWICK_SOURCE_DIR) / relativePath, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + relativePath);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return files.emplace(relativePath, std::move(content)).first->second;
}

std::string typeable(std::string_view line) {
    std::string text;
    text.reserve(line.size());
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        // Keeps every byte from 0x20 upward except DEL, bytes above 0x7f included, and also keeps
        // tab. For example, "a\r\tb" becomes "a\tb".
        if (byte >= 0x20 && byte != 0x7f)
            text += c;
        else if (c == '\t')
            text += c;
    }
    return text;
}

// Members are built in declaration order, so files_ and out_ exist before the runner that is
// handed them.
FuzzLab::FuzzLab() : runner_(std::make_unique<cli::LabRunner>(scratchFolder(), out_, files_)) {}

bool FuzzLab::run(const std::string& line) {
    try {
        runner_->runLine(line);
        return true;
    } catch (const cli::ScriptError&) {
        return false;
    }
}

void FuzzLab::clearOutput() {
    // str({}) empties the buffer, and clear() resets the stream's error flags.
    out_.str({});
    out_.clear();
    runner_->dialogs().takeMessages();
}

}  // namespace pw::fuzz
