#include "report_csv.hpp"

#include "report_text.hpp"

namespace pw::cli {

std::string studentOf(const std::string& fileName) {
    std::string stem = fileName;
    if (const auto dot = stem.rfind('.'); dot != std::string::npos && dot > 0)
        stem.erase(dot);
    while (!stem.empty() && stem.back() >= '0' && stem.back() <= '9') stem.pop_back();
    return stem;
}

std::string csvField(const std::string& text) {
    std::string field = text;
    if (!field.empty() && std::string_view("=+-@\t\r").find(field.front()) != std::string::npos)
        field.insert(0, "'");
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
    for (const auto& failure : file.failures) out += (out.empty() ? "" : " | ") + failure;
    if (file.error)
        out += (out.empty() ? "" : " | ") + *file.error;
    return out;
}

std::string csvOf(const GradeReport& report) {
    std::string csv = "file,student,score,total,failed\n";
    for (const auto& file : report.files) {
        csv += csvField(escapedText(file.name)) + ',' +
               csvField(escapedText(studentOf(file.name))) + ',';
        if (file.kind == EntryKind::Graded)
            csv += std::to_string(file.score) + ',' + std::to_string(file.total) + ',';
        else
            csv += ",,";
        csv += csvField(escapedText(failedColumn(file))) + '\n';
    }
    return csv;
}

}  // namespace pw::cli
