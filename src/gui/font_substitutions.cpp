#include "font_substitutions.hpp"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>

#include <vector>

namespace pw::gui {

namespace {

// The CJK font the program's package depends on (fonts-wqy-microhei).
const char* const kCjkFamily = "WenQuanYi Micro Hei";

struct Substitution {
    const char* family;  // as the windows name it (UTF-8)
    QStringList replacements;
};

// How a family draws the columns the notes are laid out in.
enum class Columns { None, Letters, LettersAndChinese };

// Fontconfig marks none of the CJK fonts as fixed-width, so the widths are
// measured: every letter equally wide, and a Chinese character (also the
// Chinese quotation marks) as wide as two of them.
Columns columnsOf(const QString& family) {
    if (!QFontDatabase::hasFamily(family))
        return Columns::None;
    QFont font(family, 10);
    font.setStyleStrategy(QFont::NoFontMerging);
    if (QFontInfo(font).family().compare(family, Qt::CaseInsensitive) != 0)
        return Columns::None;
    const QFontMetricsF metrics(font);
    const qreal letter = metrics.horizontalAdvance(u'M');
    if (letter <= 0 || metrics.horizontalAdvance(u'i') != letter)
        return Columns::None;
    for (char16_t chinese : {u'\u4E2D', u'\uFF1B', u'\u201C'}) {  // 中 ； “
        if (!metrics.inFont(QChar(chinese)) ||
            metrics.horizontalAdvance(QChar(chinese)) != 2 * letter)
            return Columns::Letters;
    }
    return Columns::LettersAndChinese;
}

// The Windows families the windows name and what draws them here. The CJK
// fonts come last or alone so that Chinese captions never fall to boxes.
const std::vector<Substitution>& substitutions() {
    static const std::vector<Substitution> table = [] {
        const QString cjk = QString::fromLatin1(kCjkFamily);
        return std::vector<Substitution>{
            {"楷体_GB2312", {QStringLiteral("AR PL UKai CN"), cjk}},
            {"MS Sans Serif", {QStringLiteral("DejaVu Sans"), cjk}},
            {"System", {QStringLiteral("DejaVu Sans"), cjk}},
            {"Arial", {QStringLiteral("DejaVu Sans"), cjk}},
        };
    }();
    return table;
}

// The replacements of `family` this machine has, in order; empty for a family
// the table does not name or none of whose replacements is installed.
QStringList installedReplacements(const QString& family) {
    static QHash<QString, QStringList> known;
    const auto found = known.constFind(family);
    if (found != known.cend())
        return *found;
    QStringList installed;
    const QStringList families = QFontDatabase::families();
    for (const auto& row : substitutions()) {
        if (QString::fromUtf8(row.family) != family)
            continue;
        for (const QString& replacement : row.replacements) {
            if (families.contains(replacement, Qt::CaseInsensitive) &&
                !installed.contains(replacement))
                installed << replacement;
        }
    }
    known.insert(family, installed);
    return installed;
}

}  // namespace

QStringList fixedWidthCjkFamilies() {
    // Song-style faces first, as 宋体 is; fonts-arphic-ukai, which the program
    // installs for 楷体, also draws Chinese exactly two letters wide; the
    // fixed-width face of fonts-wqy-microhei lines up letters only (its
    // Chinese is five thirds of a letter).
    return {QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Sans Mono CJK SC"),
            QStringLiteral("WenQuanYi Zen Hei Mono"), QStringLiteral("AR PL UKai CN"),
            QStringLiteral("WenQuanYi Micro Hei Mono")};
}

QString songStandIn() {
    for (Columns wanted : {Columns::LettersAndChinese, Columns::Letters}) {
        for (const QString& family : fixedWidthCjkFamilies()) {
            if (columnsOf(family) == wanted)
                return family;
        }
    }
    return QString::fromLatin1(kCjkFamily);
}

QFont programFont(const QString& family, int pointSize) {
    QFont font(family, pointSize);
    // Naming the installed fonts spares Qt a fallback query to fontconfig for
    // a family that is not there, one per font and start.
    if (const QStringList installed = installedReplacements(family); !installed.isEmpty())
        font.setFamilies(installed);
    return font;
}

void installProgramFonts() {
    const QString cjk = QString::fromLatin1(kCjkFamily);
    for (const auto& row : substitutions()) {
        QStringList replacements = row.replacements;
        replacements.removeDuplicates();
        QFont::insertSubstitutions(QString::fromUtf8(row.family), replacements);
    }
    // Qt's own dialogs and message boxes use the desktop's font: its Chinese
    // too comes from the fonts the program installs, not whatever else is there.
    QFont::insertSubstitution(QApplication::font().family(), cjk);

    // fonts-wqy-microhei turns hinting off in its fontconfig rules, but Qt
    // reads only the hint style and would hint it lightly. Hinting a CJK face
    // runs FreeType's auto-hinter over its whole character map at the first
    // Chinese character (a few milliseconds of every start) for glyphs that
    // differ by a fraction of a pixel. The fonts the windows name inherit
    // this from the application font.
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
}

void installSongSubstitution() {
    // Choosing the stand-in opens and measures the CJK faces; only the
    // instruction texts use 宋体, so a start without them does not pay it.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QStringList replacements{songStandIn(), QString::fromLatin1(kCjkFamily)};
    replacements.removeDuplicates();
    QFont::insertSubstitutions(QStringLiteral("宋体"), replacements);
}

}  // namespace pw::gui
