#include "report_xlsx.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "report_csv.hpp"
#include "report_text.hpp"

namespace pw::cli {

namespace {

// What one cell holds at most, in characters.
constexpr std::size_t kCellCharacters = 32767;
// Column widths, in characters of the sheet's font: a narrow column still
// shows its title, a long one stops short of hiding the rest of the sheet.
constexpr double kNarrowest = 6;
constexpr double kWidestText = 100;
constexpr double kWidestCheck = 36;

bool continuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The code point of the UTF-8 character at `pos` (the text is valid UTF-8:
// every text here has been through escapedText).
std::uint32_t codePointAt(const std::string& text, std::size_t pos, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    std::uint32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length && pos + i < text.size(); ++i)
        value = (value << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    return value;
}

// East Asian wide and full-width characters: Han, kana, Hangul, the CJK
// punctuation and the full-width forms Chinese reasons are written with.
bool wide(std::uint32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

void check(lxw_error error) {
    if (error != LXW_NO_ERROR)
        throw std::runtime_error(lxw_strerror(error));
}

double widthFor(std::size_t characters, double widest) {
    return std::clamp(static_cast<double>(characters) + 2, kNarrowest, widest);
}

class Workbook {
  public:
    explicit Workbook(const std::string& path) {
        // The library's own scratch files are tmpfile()s: unlinked at once,
        // so even a killed run leaves none.
        lxw_workbook_options options{};
        book_ = workbook_new_opt(path.c_str(), &options);
        if (book_ == nullptr)
            throw std::runtime_error("the workbook could not be started");
        header_ = workbook_add_format(book_);
        format_set_bold(header_);
        format_set_bottom(header_, LXW_BORDER_THIN);
        format_set_text_wrap(header_);
        format_set_align(header_, LXW_ALIGN_VERTICAL_TOP);
        mark_ = workbook_add_format(book_);
        format_set_align(mark_, LXW_ALIGN_CENTER);
        share_ = workbook_add_format(book_);
        format_set_num_format(share_, "0%");
        format_set_align(share_, LXW_ALIGN_CENTER);
        format_set_bold(share_);
    }
    ~Workbook() {
        if (book_ != nullptr)
            workbook_close(book_);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_worksheet* sheet(const char* name) {
        lxw_worksheet* sheet = workbook_add_worksheet(book_, name);
        if (sheet == nullptr)
            throw std::runtime_error("the sheet could not be added");
        return sheet;
    }

    // Text goes in as text, never as a formula, whatever it begins with.
    static void text(lxw_worksheet* sheet, std::size_t row, std::size_t column,
                     const std::string& value, lxw_format* format = nullptr) {
        if (value.empty())
            return;
        check(worksheet_write_string(sheet, static_cast<lxw_row_t>(row),
                                     static_cast<lxw_col_t>(column), cellText(value).c_str(),
                                     format));
    }

    static void number(lxw_worksheet* sheet, std::size_t row, std::size_t column, double value,
                       lxw_format* format = nullptr) {
        check(worksheet_write_number(sheet, static_cast<lxw_row_t>(row),
                                     static_cast<lxw_col_t>(column), value, format));
    }

    static void width(lxw_worksheet* sheet, std::size_t column, double characters) {
        const auto col = static_cast<lxw_col_t>(column);
        check(worksheet_set_column(sheet, col, col, characters, nullptr));
    }

    void close() {
        lxw_workbook* book = std::exchange(book_, nullptr);
        check(workbook_close(book));
    }

    lxw_format* header() const { return header_; }
    lxw_format* mark() const { return mark_; }
    lxw_format* share() const { return share_; }

  private:
    lxw_workbook* book_ = nullptr;
    lxw_format* header_ = nullptr;
    lxw_format* mark_ = nullptr;
    lxw_format* share_ = nullptr;
};

// Sheet "成绩": the CSV's table, its header row frozen.
void writeGrades(Workbook& book, const GradeReport& report) {
    lxw_worksheet* sheet = book.sheet("成绩");
    const auto table = gradeTableOf(report);
    std::vector<std::size_t> widths(table.front().size(), 0);
    for (std::size_t r = 0; r < table.size(); ++r) {
        for (std::size_t c = 0; c < table[r].size(); ++c) {
            const GradeCell& cell = table[r][c];
            if (cell.number) {
                Workbook::number(sheet, r, c, *cell.number);
                widths[c] = std::max(widths[c], std::to_string(*cell.number).size());
            } else {
                Workbook::text(sheet, r, c, cell.text, r == 0 ? book.header() : nullptr);
                widths[c] = std::max(widths[c], displayWidth(cell.text));
            }
        }
    }
    for (std::size_t c = 0; c < widths.size(); ++c)
        Workbook::width(sheet, c, widthFor(widths[c], kWidestText));
    worksheet_freeze_panes(sheet, 1, 0);
}

// Sheet "检查": one row per file of the folder (skipped entries are none). A
// graded file's row has 1 for each check it passed, 0 for one it failed or
// never reached; a refused file's row stays empty, as nothing ran. The last
// row, the share of the graded files that passed each check.
void writeChecks(Workbook& book, const GradeReport& report) {
    lxw_worksheet* sheet = book.sheet("检查");
    const auto& checks = report.plan.checks;
    Workbook::text(sheet, 0, 0, "文件", book.header());
    std::size_t nameWidth = displayWidth("通过比例");
    for (std::size_t c = 0; c < checks.size(); ++c) {
        const std::string title = escapedText(checks[c].line);
        Workbook::text(sheet, 0, c + 1, title, book.header());
        Workbook::width(sheet, c + 1, widthFor(displayWidth(title), kWidestCheck));
    }
    std::vector<int> passed(checks.size(), 0);
    std::size_t row = 0;
    std::size_t graded = 0;
    for (const auto& file : report.files) {
        if (file.kind == EntryKind::Skipped)
            continue;
        ++row;
        const std::string name = spreadsheetText(escapedText(file.name));
        Workbook::text(sheet, row, 0, name);
        nameWidth = std::max(nameWidth, displayWidth(name));
        if (file.kind != EntryKind::Graded)
            continue;
        ++graded;
        for (std::size_t c = 0; c < checks.size() && c < file.outcomes.size(); ++c) {
            const bool pass = file.outcomes[c] == CheckOutcome::Passed;
            passed[c] += pass ? 1 : 0;
            Workbook::number(sheet, row, c + 1, pass ? 1 : 0, book.mark());
        }
    }
    ++row;
    Workbook::text(sheet, row, 0, "通过比例", book.header());
    for (std::size_t c = 0; c < checks.size() && graded > 0; ++c)
        Workbook::number(sheet, row, c + 1,
                         static_cast<double>(passed[c]) / static_cast<double>(graded),
                         book.share());
    Workbook::width(sheet, 0, widthFor(nameWidth, kWidestText));
    worksheet_freeze_panes(sheet, 1, 1);
}

}  // namespace

std::string cellText(const std::string& text) {
    std::size_t characters = 0;
    std::size_t cut = 0;  // where the last character that fits beside the "…" ends
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (continuationByte(text[pos]))
            continue;
        if (characters == kCellCharacters - 1)
            cut = pos;
        ++characters;
    }
    return characters <= kCellCharacters ? text : text.substr(0, cut) + "…";
}

std::size_t displayWidth(const std::string& text) {
    std::size_t width = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t length = 1;
        width += wide(codePointAt(text, pos, length)) ? 2 : 1;
        pos += length;
    }
    return width;
}

std::string xlsxOf(const GradeReport& report, const ReportContext&) {
    // The library writes to a named file only: it writes into a file that
    // lives in memory alone, which is read back, and the caller saves the
    // bytes beside the report's name and renames them into place as every
    // report. Nothing is left on a disk, whenever the run is killed.
    const int fd = ::memfd_create("grades.xlsx", MFD_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error(std::string("no in-memory file: ") + std::strerror(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    {
        Workbook book("/proc/self/fd/" + std::to_string(fd));
        writeGrades(book, report);
        writeChecks(book, report);
        book.close();
    }
    std::string bytes;
    char buffer[64 * 1024];
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
        if (got < 0)
            throw std::runtime_error("the workbook could not be read back");
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        at += got;
    }
    return bytes;
}

}  // namespace pw::cli
