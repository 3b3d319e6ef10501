#include "font_substitutions.hpp"

#include <QApplication>
#include <QFont>
#include <QStringList>

namespace pw::gui {

namespace {

struct Substitution {
    const char* family;  // as the windows name it (UTF-8)
    QStringList replacements;
};

}  // namespace

void installFontSubstitutions() {
    // The CJK fonts come last or alone so that Chinese captions never fall to boxes.
    const Substitution table[] = {
        {"楷体_GB2312", {"AR PL UKai CN", "WenQuanYi Micro Hei"}},
        {"宋体", {"WenQuanYi Micro Hei"}},
        {"MS Sans Serif", {"DejaVu Sans", "WenQuanYi Micro Hei"}},
        {"System", {"DejaVu Sans", "WenQuanYi Micro Hei"}},
        {"Arial", {"DejaVu Sans", "WenQuanYi Micro Hei"}},
    };
    for (const auto& row : table)
        QFont::insertSubstitutions(QString::fromUtf8(row.family), row.replacements);
    // Qt's own dialogs and message boxes use the desktop's font: its Chinese
    // too comes from the fonts the program installs, not whatever else is there.
    QFont::insertSubstitution(QApplication::font().family(), QStringLiteral("WenQuanYi Micro Hei"));
}

}  // namespace pw::gui
