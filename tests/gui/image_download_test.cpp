// The image download on the desktop: the marks come one by one as time passes
// while the event loop runs on, so the windows stay alive during a transfer.

#include <QPlainTextEdit>

#include "app/consoles.hpp"
#include "console_text_edit.hpp"
#include "console_windows.hpp"
#include "font_substitutions.hpp"
#include "gui_lab.hpp"
#include "router/router_console.hpp"

using pw::gui::test::Lab;

class ImageDownloadTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { pw::gui::installProgramFonts(); }

    void theMarksComeAsTimePasses() {
        Lab lab;
        lab.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(lab.window.get()));
        lab.shell.choose(pw::MenuItem::AddRouter);
        lab.shell.choose(pw::MenuItem::AddHost);
        lab.shell.clickImage("ROAconsole");
        lab.shell.clickImage("PCA");
        lab.shell.doubleClickDevice("ROA");

        pw::RouterConsole& router = lab.shell.consoles().router();
        router.keyRelease(pw::KeyEvent(pw::vk::kCancel, pw::kCtrl));  // into the ROM monitor
        QPlainTextEdit& edit =
            lab.window->consoleWindows().window(pw::ConsoleKind::Router).textEdit();
        QCOMPARE(edit.toPlainText(), QString("rommon>"));
        QTest::keyClicks(&edit, "copy xmodem: flash:c2600-new.bin");
        QTest::keyClick(&edit, Qt::Key_Return);

        auto marks = [&edit] { return edit.toPlainText().count(u'#'); };
        QTRY_VERIFY_WITH_TIMEOUT(marks() >= 3, 5000);
        const auto first = marks();
        QTest::qWait(500);
        QVERIFY2(marks() > first, "the marks go on while the event loop runs");
        QVERIFY(marks() < pw::ImageDownload::kXmodemTicks);
        QVERIFY(!edit.toPlainText().contains("OK!"));
        QVERIFY(router.download().running());
    }
};

QTEST_MAIN(ImageDownloadTest)
#include "image_download_test.moc"
