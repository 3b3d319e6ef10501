#pragma once
// Which fonts a text is drawn with: the tests' view of font fallback.

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

namespace pw::gui::test {

// The families the glyphs of `text` are drawn with in `font`, in lower case
// and sorted: Qt names a substituted face as the request spelled it, and
// lists the runs in no set order.
inline QStringList familiesDrawing(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns())
        families << run.rawFont().familyName().toLower();
    families.sort();
    return families;
}

}  // namespace pw::gui::test
