#pragma once
// The core keeps its texts as UTF-8 std::string; Qt wants QString.

#include <QString>
#include <string>
#include <string_view>

namespace pw::gui {

inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string utf8(const QString& text) {
    return text.toStdString();
}

}  // namespace pw::gui
