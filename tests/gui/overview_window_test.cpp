// The IP address overview window: opened from the menu, showing the shell's
// text, following it while open, hidden by its close box.

#include <QMenuBar>
#include <QPlainTextEdit>

#include "font_substitutions.hpp"
#include "gui_lab.hpp"
#include "overview_window.hpp"
#include "qt_text.hpp"

using pw::gui::qs;
using pw::gui::test::Lab;

// Each test gets a fresh Lab with one host, PCA, and an address written for it, so the overview
// has a first line to check.
class OverviewWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { pw::gui::installProgramFonts(); }

    void init() {
        lab_ = std::make_unique<Lab>();
        lab_->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(lab_->window.get()));
        lab_->shell.choose(pw::MenuItem::AddHost);  // PCA
        lab_->shell.store().write("PCA", "PCA ip", "10.1.1.2 255.255.255.0");
    }
    void cleanup() { lab_.reset(); }

    void theMenuShowsTheOverviewBesideTheMainWindow() {
        // The menu action is found by object name, searching nested drop-downs.
        lab_->window->menuBar()->findChild<QAction*>("N12")->trigger();
        pw::gui::OverviewWindow& overview = lab_->window->overviewWindow();
        QVERIFY(overview.isVisible());
        // The overview is not modal and leaves no modal widget active, so the main window stays
        // usable beside it.
        QVERIFY(!overview.isModal());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(overview.objectName(), QString("Form2"));
        QCOMPARE(overview.windowTitle(), QString::fromUtf8("图中设备IP地址"));
        // The box holds the shell's overview text minus its final newline.
        QCOMPARE(text() + '\n', qs(lab_->shell.overview().text));
        QVERIFY(text().startsWith("PCA: 10.1.1.2 255.255.255.0\n"));

        // Only the close box in the title bar.
        const Qt::WindowFlags flags = overview.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Retried because the window system may place the frame after show; the frame must sit at
        // (1, 2) and measure 181 by 504.
        QTRY_COMPARE(overview.frameGeometry(), QRect(1, 2, 181, 504));

        // Read only: no typing, no selecting, no scroll bar.
        QPlainTextEdit& box = overview.textBox();
        // Disabled as well as read-only, so the text can be neither typed into nor selected.
        QVERIFY(!box.isEnabled());
        QVERIFY(box.isReadOnly());
        QCOMPARE(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    void theOpenOverviewFollowsTheStore() {
        lab_->shell.choose(pw::MenuItem::IpOverview);
        lab_->shell.store().write("PCA", "PCA ip", "10.1.1.3 255.255.255.0");
        // The overview is shown, so the refresh rebuilds the box from the new address.
        lab_->shell.refreshOverviewIfShown();
        QVERIFY(text().startsWith("PCA: 10.1.1.3 255.255.255.0\n"));
    }

    void theCloseBoxHidesItUntilTheMenuOpensItAgain() {
        lab_->shell.choose(pw::MenuItem::IpOverview);
        pw::gui::OverviewWindow& overview = lab_->window->overviewWindow();
        // The close box hides the window and clears the shell's shown flag.
        QVERIFY(overview.close());
        QVERIFY(!overview.isVisible());
        QVERIFY(!lab_->shell.overview().shown);

        // Closed, it is not rebuilt after a command.
        lab_->shell.store().write("PCA", "PCA ip", "10.1.1.4 255.255.255.0");
        // With the flag cleared, the refresh leaves the closed window untouched.
        lab_->shell.refreshOverviewIfShown();
        QVERIFY(!overview.isVisible());

        lab_->shell.choose(pw::MenuItem::IpOverview);
        QVERIFY(overview.isVisible());
        // Reopened from the menu, it shows the latest address.
        QVERIFY(text().startsWith("PCA: 10.1.1.4 255.255.255.0\n"));
    }

  private:
    // Reads the box as plain text, which the checks compare by prefix.
    QString text() { return lab_->window->overviewWindow().textBox().toPlainText(); }

    std::unique_ptr<Lab> lab_;
};

QTEST_MAIN(OverviewWindowTest)
#include "overview_window_test.moc"
