/*
 * Builds the grade table shared by the CSV and the workbook, then writes it as CSV. gradeTableOf
 * makes a header row and one row per entry of the report, in the report's order. Text cells are
 * escaped and given their spreadsheet guard when the table is built, so csvOf only has to add CSV
 * quoting. Number cells carry only a number and are written bare.
 */
#include "report_csv.hpp"

#include "report_text.hpp"

namespace pw::cli {

namespace {

// A field holding none of comma, quote, CR or LF goes out as it is; otherwise it is wrapped in
// quotes and each inner quote doubled, so a"b becomes "a""b".
std::string quotedField(const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    std::string quoted = "\"";
    for (char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

GradeCell textCell(const std::string& text) {
    return {spreadsheetText(escapedText(text)), std::nullopt};
}

}  // namespace

std::string studentOf(const std::string& fileName) {
    std::string stem = fileName;
    // dot > 0 keeps a name such as ".notes" whole instead of emptying it; a name made only of
    // digits, such as "7.txt", gives an empty student.
    if (const auto dot = stem.rfind('.'); dot != std::string::npos && dot > 0)
        stem.erase(dot);
    while (!stem.empty() && stem.back() >= '0' && stem.back() <= '9') stem.pop_back();
    return stem;
}

std::string spreadsheetText(const std::string& text) {
    // Only the first character is tested, so "-5" becomes "'-5" while "5-" stays as it is.
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string::npos)
        return "'" + text;
    return text;
}

std::string csvField(const std::string& text) {
    return quotedField(spreadsheetText(text));
}

std::string failedColumn(const FileResult& file) {
    switch (file.kind) {
        case EntryKind::Refused:
            return "refused: " + file.reason;
        case EntryKind::Skipped:
            return "skipped: " + file.reason;
        case EntryKind::Graded:
            break;
    }
    std::string out;
    // The FAIL lines come first, joined by " | ", and the ERROR line goes last, so a run with no
    // failures and no error gives an empty column.
    for (const auto& failure : file.failures) out += (out.empty() ? "" : " | ") + failure;
    if (file.error)
        out += (out.empty() ? "" : " | ") + *file.error;
    return out;
}

std::vector<std::vector<GradeCell>> gradeTableOf(const GradeReport& report) {
    std::vector<std::vector<GradeCell>> table;
    table.push_back({{"file", {}}, {"student", {}}, {"score", {}}, {"total", {}}, {"failed", {}}});
    for (const auto& file : report.files) {
        auto& row = table.emplace_back();
        row.push_back(textCell(file.name));
        row.push_back(textCell(studentOf(file.name)));
        if (file.kind == EntryKind::Graded) {
            row.push_back({"", file.score});
            row.push_back({"", file.total});
        } else {
            // A refused or skipped entry gets two empty cells, with empty text and no number, so
            // score and total stay blank rather than showing 0.
            row.push_back({});
            row.push_back({});
        }
        row.push_back(textCell(failedColumn(file)));
    }
    return table;
}

std::string csvOf(const GradeReport& report) {
    std::string csv;
    for (const auto& row : gradeTableOf(report)) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                csv += ',';
            // A number is written bare, while text is already escaped and guarded by textCell, so
            // only CSV quoting is left to do here.
            csv += row[i].number ? std::to_string(*row[i].number) : quotedField(row[i].text);
        }
        csv += '\n';
    }
    return csv;
}

}  // namespace pw::cli
