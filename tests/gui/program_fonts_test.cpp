// The fonts the windows name draw the same whether Qt maps the Windows family
// or the program names this machine's fonts itself.

#include <QFontMetricsF>

#include "font_substitutions.hpp"
#include "glyph_families.hpp"

using pw::gui::test::familiesDrawing;

class ProgramFontsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { pw::gui::installProgramFonts(); }

    void aWindowsFamilyDrawsAsItsSubstitution_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pointSize");
        QTest::newRow("menus and status bar") << QStringLiteral("MS Sans Serif") << 8;
        QTest::newRow("device captions") << QStringLiteral("Arial") << 8;
        QTest::newRow("title") << QString::fromUtf8("楷体_GB2312") << 55;
        QTest::newRow("system") << QStringLiteral("System") << 10;
    }
    void aWindowsFamilyDrawsAsItsSubstitution() {
        QFETCH(QString, family);
        QFETCH(int, pointSize);
        const QString text = QString::fromUtf8("Router1 路由器 f0/0：已连接");
        const QFont named = pw::gui::programFont(family, pointSize);
        const QFont substituted(family, pointSize);
        QVERIFY2(!named.families().contains(family), qPrintable(named.families().join(", ")));
        // The program's CJK font stays named: Chinese never falls to whatever
        // CJK font fontconfig happens to prefer on the machine.
        QCOMPARE(named.families().last(), QStringLiteral("WenQuanYi Micro Hei"));
        QCOMPARE(familiesDrawing(text, named), familiesDrawing(text, substituted));
        QCOMPARE(QFontMetricsF(named).horizontalAdvance(text),
                 QFontMetricsF(substituted).horizontalAdvance(text));
    }

    void aFamilyOutsideTheTableIsLeftAlone() {
        const QFont font = pw::gui::programFont(QStringLiteral("DejaVu Sans Mono"), 9);
        QCOMPARE(font.families(), QStringList{QStringLiteral("DejaVu Sans Mono")});
        QCOMPARE(font.pointSize(), 9);
    }
};

QTEST_MAIN(ProgramFontsTest)
#include "program_fonts_test.moc"
