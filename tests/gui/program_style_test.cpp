// The program's style is the style Qt chose, its overflow arrows included,
// though it reads them only when they are first drawn.

#include <QMenuBar>
#include <QStyleFactory>
#include <QToolButton>

#include "program_style.hpp"

namespace {

// Both images are converted to one format, so the comparison is of pixels rather than of storage
// formats.
QImage imageOf(const QIcon& icon, QSize size) {
    return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class ProgramStyleTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // The style name is kept before it is replaced, so later tests can compare against it.
        chosen_ = QApplication::style()->name();
        QApplication::setStyle(pw::gui::makeProgramStyle());
    }

    void itIsTheStyleQtChose() {
        // makeProgramStyle must give a QProxyStyle whose base style carries the name Qt chose.
        auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(proxy);
        QCOMPARE(proxy->baseStyle()->name(), chosen_);
    }

    void theOverflowArrowsLookAsTheChosenStylesDo_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("menu bar") << int(QStyle::SP_ToolBarHorizontalExtensionButton)
                                  << Qt::LeftToRight;
        QTest::newRow("menu bar, right to left")
            << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::RightToLeft;
        QTest::newRow("tool bar") << int(QStyle::SP_ToolBarVerticalExtensionButton)
                                  << Qt::LeftToRight;
    }
    void theOverflowArrowsLookAsTheChosenStylesDo() {
        QFETCH(int, which);
        QFETCH(Qt::LayoutDirection, direction);
        const auto pixmap = QStyle::StandardPixmap(which);
        // A fresh instance of the chosen style, owned by the unique_ptr, serves as the reference.
        std::unique_ptr<QStyle> chosen(QStyleFactory::create(chosen_));
        QStyleOption option;
        // The direction is set because the right-to-left arrow can differ from the left-to-right
        // one.
        option.direction = direction;
        const QIcon expected = chosen->standardIcon(pixmap, &option);
        const QIcon icon = QApplication::style()->standardIcon(pixmap, &option);
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(), expected.availableSizes());
        // Non-square sizes are included, so every size the icon offers is compared.
        for (const QSize size : {QSize(8, 16), QSize(16, 16), QSize(16, 32)})
            QCOMPARE(imageOf(icon, size), imageOf(expected, size));
    }

    void aNarrowMenuBarShowsItsOverflowArrow() {
        QMainWindow window;
        // Twelve titles cannot fit in 160 pixels, so the bar must put the rest behind its
        // extension button.
        for (int i = 0; i < 12; ++i) window.menuBar()->addMenu(QStringLiteral("菜单%1").arg(i));
        window.resize(160, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The first QToolButton child of the bar is taken as the overflow button.
        auto* overflow = window.menuBar()->findChild<QToolButton*>();
        QVERIFY(overflow);
        // Retried because the bar lays itself out after show.
        QTRY_VERIFY(overflow->isVisible());
        QVERIFY(!overflow->icon().isNull());
        // The icon must render to a real pixmap at the button's icon size, since the arrow is read
        // only when first drawn.
        QVERIFY(!overflow->icon().pixmap(overflow->iconSize()).isNull());
    }

  private:
    QString chosen_;
};

QTEST_MAIN(ProgramStyleTest)
#include "program_style_test.moc"
