// The main window over a real shell in a temporary program folder.

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>

#include "console_windows.hpp"
#include "font_substitutions.hpp"
#include "gui_lab.hpp"
#include "qt_text.hpp"

using pw::gui::qs;
using pw::gui::test::answerNextBox;
using pw::gui::test::Lab;

// Each test gets a fresh Lab from init and loses it in cleanup, so no added device, open window or
// written file carries over. Tests reach the Qt window through lab_->window and the shell behind
// it through lab_->shell.
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before the first init builds a window, so every window in the run is laid out with
    // the program's fonts.
    void initTestCase() { pw::gui::installProgramFonts(); }

    // The window is shown and exposed before each test because several checks ask isVisible or
    // read geometry, which only mean something for a mapped window.
    void init() {
        lab_ = std::make_unique<Lab>();
        lab_->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(lab_->window.get()));
    }
    // Resetting the Lab destroys the window and its lab, so whatever a test added is gone before
    // the next init.
    void cleanup() { lab_.reset(); }

    void startsWithCaptionTitleLabelAndStatusBarOnly() {
        QCOMPARE(lab_->window->windowTitle(), qs(pw::welcomeCaption()));
        QVERIFY(lab_->shown("Label1"));
        QVERIFY(lab_->window->statusBar()->isVisible());
        auto* status = lab_->window->findChild<QLabel*>("StatusBar1");
        QVERIFY(status);
        QCOMPARE(status->text(), qs(lab_->shell.statusText()));
        // Every canvas control with an index below kTitleLabel must be absent or hidden. A null
        // widget passes, and the failure message names the widget or says none.
        for (int index = 0; index < pw::Canvas::kTitleLabel; ++index) {
            QWidget* widget = lab_->window->canvas().controlWidget(index);
            QVERIFY2(!widget || !widget->isVisible(),
                     qPrintable(widget ? widget->objectName() : "none"));
        }
        // The consoles and the overview, homework and instruction windows are
        // made when first shown: a start pays for none of them.
        const QStringList madeWhenShown = {"Form1",  "Form13", "Form2", "Form3",
                                           "Form21", "Form22", "Form99"};
        // Looking the windows up by object name among all top-level widgets proves they do not
        // exist yet, not merely that they are hidden.
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY2(!madeWhenShown.contains(top->objectName()), qPrintable(top->objectName()));
    }

    void menuBarHoldsTheTitlesAndTheirDropDowns() {
        const QList<QAction*> titles = lab_->window->menuBar()->actions();
        // Starts at -1 so the first pre-increment gives index 0.
        int title = -1;
        QList<QAction*> items;
        // menuEntries is flat: an entry without a parent opens the next title, and the parented
        // entries after it must match, in order, the actions of that title's drop-down. items
        // holds the drop-down actions not yet matched.
        for (const auto& entry : pw::menuEntries()) {
            const QString caption = qs(entry.caption);
            if (entry.parent) {
                // A parented entry with no action left means the drop-down is shorter than the
                // entry list.
                QVERIFY2(!items.isEmpty(), qPrintable(caption));
                QCOMPARE(items.takeFirst()->text(), caption);
                continue;
            }
            // Before the next title, every action of the previous drop-down must have been
            // matched.
            QVERIFY(items.isEmpty());
            QVERIFY(++title < titles.size());
            QCOMPARE(titles[title]->text(), caption);
            // A title has a drop-down exactly when opensDropDown says so. A title without one
            // leaves items empty, so any parented entry after it fails.
            QCOMPARE(titles[title]->menu() != nullptr, pw::opensDropDown(entry.item));
            if (titles[title]->menu())
                items = titles[title]->menu()->actions();
        }
        // A drop-down with more actions than entries fails here, after the last entry.
        QVERIFY(items.isEmpty());
        // After the lab's own menus, the desktop's check menu.
        QCOMPARE(title + 2, titles.size());
        QCOMPARE(titles.last()->objectName(), QStringLiteral("checkMenu"));
        // The blanks of the captions survive.
        QCOMPARE(titles[0]->text(), QString::fromUtf8("    文件操作"));
    }

    void theCheckMenuItemsHaveKeys() {
        QMenu* checks = lab_->window->menuBar()->findChild<QMenu*>("checkMenu");
        QVERIFY(checks);
        // Each row gives an action's object name, its visible caption and the shortcut it must
        // carry.
        const struct {
            const char* name;
            const char* caption;
            QKeySequence key;
        } items[] = {
            {"showWay", "显示路径…", QKeySequence(Qt::Key_F6)},
            {"clearWay", "清除路径", QKeySequence(Qt::Key_Escape)},
            {"checkExercise", "检查实验", QKeySequence(Qt::Key_F7)},
            {"reachMatrix", "连通矩阵", QKeySequence(Qt::Key_F8)},
        };
        for (const auto& item : items) {
            auto* action = checks->findChild<QAction*>(item.name);
            // The action must be both a child of the menu and listed among its actions, so an
            // action parented to the menu but never added fails.
            QVERIFY2(action && checks->actions().contains(action), item.name);
            QCOMPARE(action->text(), QString::fromUtf8(item.caption));
            QCOMPARE(action->shortcut(), item.key);
        }
        // The whole menu bar shows on the window's 800 pixels, no title cut off.
        const QMenuBar& bar = *lab_->window->menuBar();
        // A non-empty rectangle whose right edge lies inside the bar's width means the last title
        // was laid out on the bar itself.
        const QRect last = bar.actionGeometry(bar.actions().last());
        QVERIFY(!last.isEmpty());
        QVERIFY(last.right() < bar.width());
    }

    void openingFileMenuHidesTheTitleLabel() {
        QMenu* fileMenu = lab_->window->menuBar()->actions().first()->menu();
        // Opening and closing the file menu is enough; the label must be hidden both as a widget
        // and in the shell's canvas, so the two must agree.
        fileMenu->popup(QPoint(0, 0));
        fileMenu->close();
        QVERIFY(!lab_->shown("Label1"));
        QVERIFY(!lab_->shell.canvas().isShown("Label1"));
    }

    void addRouterShowsRoaWithItsPortsAboveIt() {
        // findChild searches recursively, so the action is found inside its drop-down, not only
        // among the titles.
        auto* addRouter = lab_->window->menuBar()->findChild<QAction*>("N8");
        QVERIFY(addRouter);
        addRouter->trigger();
        // The first router added is ROA: its picture, its six port widgets and its label LRA all
        // show, while ROB and ROC stay hidden.
        for (const char* name :
             {"ROA", "ROAf0", "ROAf1", "ROAaux", "ROAconsole", "ROAs0", "ROAs1", "LRA"})
            QVERIFY2(lab_->shown(name), name);
        QVERIFY(!lab_->shown("ROB"));
        QVERIFY(!lab_->shown("ROC"));

        // The ports catch the mouse above the picture, except the disabled aux port.
        QWidget& canvas = lab_->window->canvas();
        // childAt returns the topmost child at a point. A port above the picture returns itself,
        // while the aux port's centre returns ROA, so that port lets the mouse through to the
        // picture beneath.
        const auto centre = [](QWidget* w) { return w->geometry().center(); };
        QCOMPARE(canvas.childAt(centre(lab_->widget("ROAf0"))), lab_->widget("ROAf0"));
        QCOMPARE(canvas.childAt(centre(lab_->widget("ROAs1"))), lab_->widget("ROAs1"));
        QCOMPARE(canvas.childAt(centre(lab_->widget("ROAaux"))), lab_->widget("ROA"));
    }

    void doubleClickingAnAddedDeviceOpensItsConsole() {
        // The device's picture is made when the device is added, after the
        // window: its double click still reaches the console.
        lab_->window->menuBar()->findChild<QAction*>("N8")->trigger();
        // The router console exists before the double click and is hidden; only the double click
        // on the picture shows it.
        QWidget& console = lab_->window->consoleWindows().window(pw::ConsoleKind::Router);
        QVERIFY(!console.isVisible());
        QTest::mouseDClick(lab_->widget("ROA"), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(console.isVisible());
    }

    void dragMovesTheDeviceWithItsPortsAndLabel() {
        lab_->shell.choose(pw::MenuItem::AddRouter);
        QWidget* router = lab_->widget("ROA");
        // Where the first added router is placed.
        QCOMPARE(router->pos(), QPoint(48, 40));

        QTest::mousePress(router, Qt::LeftButton, {}, QPoint(10, 10));
        // Pressing at (10, 10) and moving to (30, 25), both local to the picture, shifts it by
        // (20, 15): 48 + 20 = 68 and 40 + 15 = 55.
        QTest::mouseMove(router, QPoint(30, 25));
        // The image followed the pointer: the pressed point is under it again.
        QCOMPARE(router->pos(), QPoint(68, 55));
        // Coordinates are local to the moved picture, so (10, 10) is again under the pointer.
        QTest::mouseRelease(router, Qt::LeftButton, {}, QPoint(10, 10));

        // The ports keep their offsets from the picture after the drag: f0 at (41, 21), s1 at
        // (123, 5), the label 16 pixels above.
        QCOMPARE(lab_->widget("ROAf0")->pos(), QPoint(68 + 41, 55 + 21));
        QCOMPARE(lab_->widget("ROAs1")->pos(), QPoint(68 + 123, 55 + 5));
        QCOMPARE(lab_->widget("LRA")->pos(), QPoint(68, 55 - 16));
        // The move is written to the shell's store under ROA as well, not only to the widget
        // positions.
        QCOMPARE(lab_->shell.store().read("ROA", "ROAf0x", ""), std::string("119"));
    }

    void rightPressDeletesOnlyWhenConfirmed_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stays");
        // Ok must delete the router; Cancel must keep it.
        QTest::newRow("ok") << int(QMessageBox::Ok) << false;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << true;
    }
    void rightPressDeletesOnlyWhenConfirmed() {
        QFETCH(int, answer);
        QFETCH(bool, stays);
        lab_->shell.choose(pw::MenuItem::AddRouter);
        QString question;
        // Armed before the press, since the question box opens while the press is handled; the
        // box's text is captured into question.
        answerNextBox(QMessageBox::StandardButton(answer), &question);
        QTest::mousePress(lab_->widget("ROA"), Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(question, qs(pw::kDeleteQuestion));
        QCOMPARE(lab_->shown("ROA"), stays);
        // The port follows its device: deleted with it or kept with it.
        QCOMPARE(lab_->shown("ROAf0"), stays);
    }

    void seventhRouterIsRefusedInAMessageBox() {
        // Six routers are added with no box; only the seventh brings the refusal.
        for (int n = 0; n < 6; ++n) lab_->shell.choose(pw::MenuItem::AddRouter);
        QString said;
        answerNextBox(QMessageBox::Ok, &said);
        lab_->shell.choose(pw::MenuItem::AddRouter);
        QCOMPARE(said, qs(pw::kAllAddedMessage));
    }

    void statusBarFollowsItsControl() {
        // The text reaches the label unchanged, its leading blanks included.
        lab_->shell.setStatusText("  clock 1:02");
        QCOMPARE(lab_->window->findChild<QLabel*>("StatusBar1")->text(), QString("  clock 1:02"));
        // Hiding the kStatusBar control through the shell's canvas hides the real QStatusBar, and
        // showing it brings the bar back.
        lab_->shell.canvas().setVisible(pw::Canvas::kStatusBar, false);
        QVERIFY(!lab_->window->statusBar()->isVisible());
        lab_->shell.canvas().setVisible(pw::Canvas::kStatusBar, true);
        QVERIFY(lab_->window->statusBar()->isVisible());
    }

    void closeBoxBacksTheLabUpAndEndsTheProgram() {
        lab_->shell.choose(pw::MenuItem::AddRouter);
        QSignalSpy ended(lab_->window.get(), &pw::gui::MainWindow::closed);
        // close returns true only when the close was accepted.
        QVERIFY(lab_->window->close());
        QVERIFY(!lab_->window->isVisible());
        QCOMPARE(ended.count(), 1);
        // The close wrote the lab to simb.ini, and no sim.ini is left in the folder.
        QVERIFY(QFile::exists(lab_->file("simb.ini")));
        QVERIFY(!QFile::exists(lab_->file("sim.ini")));
    }

    void menuExitClosesTheWindowOnce() {
        lab_->shell.choose(pw::MenuItem::AddRouter);
        QSignalSpy ended(lab_->window.get(), &pw::gui::MainWindow::closed);
        // The exit item closes the window itself; closed is emitted exactly once.
        lab_->window->menuBar()->findChild<QAction*>("N6")->trigger();
        QVERIFY(!lab_->window->isVisible());
        QCOMPARE(ended.count(), 1);
        QVERIFY(QFile::exists(lab_->file("simb.ini")));
        // The close that follows the exit does not back up again over the saved lab.
        QFile::remove(lab_->file("simb.ini"));
        lab_->window->close();
        QVERIFY(!QFile::exists(lab_->file("simb.ini")));
    }

    void closeBoxWithAFailingBackupKeepsTheWindowOpen() {
        lab_->shell.choose(pw::MenuItem::AddRouter);
        // A folder where the backup should go: the copy cannot be written.
        QVERIFY(QDir(lab_->folder.path()).mkdir("simb.ini"));
        QSignalSpy ended(lab_->window.get(), &pw::gui::MainWindow::closed);
        QString said;
        // The failure is reported in a message box that names simb.ini.
        answerNextBox(QMessageBox::Ok, &said);
        // The close is refused: the window stays, closed is not emitted, sim.ini is kept and the
        // router is still shown.
        QVERIFY(!lab_->window->close());
        QVERIFY(said.contains("simb.ini"));
        QVERIFY(lab_->window->isVisible());
        QCOMPARE(ended.count(), 0);
        QVERIFY(QFile::exists(lab_->file("sim.ini")));
        QVERIFY(lab_->shown("ROA"));
    }

    void saveDialogKeepsTheTypedNameAndOverwritesWithoutAsking_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        // A name typed without an extension must come back without one; an existing file must be
        // overwritten with no question.
        QTest::newRow("new name without extension") << "lab1" << false;
        QTest::newRow("existing file") << "lab2" << true;
    }
    void saveDialogKeepsTheTypedNameAndOverwritesWithoutAsking() {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        // The path lies inside the lab's temporary folder.
        const QString path = lab_->file(qPrintable(name));
        if (exists) {
            QFile old(path);
            // Creates an empty file for the existing-file row.
            QVERIFY(old.open(QIODevice::WriteOnly));
        }
        bool chosen = false;
        // A zero timer fires once the modal dialog's event loop runs inside saveFileName; it
        // selects the full path and accepts, and chosen proves it ran.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
            chosen = true;
        });
        // A question about overwriting would stay open: close it so the test fails, not hangs.
        QTimer::singleShot(2000, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        // The answer is optional; the exact selected path must come back, with no extension added.
        const auto answer = lab_->dialogs.saveFileName();
        QVERIFY(chosen);
        QVERIFY(answer);
        QCOMPARE(QString::fromStdString(*answer), path);
    }

    void timersTickUntilTheirHandlerStopsThem() {
        pw::gui::QtTimerFactory factory;
        int ticks = 0;
        // Declared before create so the handler, capturing by reference, can stop its own timer.
        std::unique_ptr<pw::Timer> timer;
        timer = factory.create("t", 5, [&] {
            if (++ticks == 3)
                timer->stop();
        });
        timer->start();
        QVERIFY(timer->running());
        // Waits for the third tick, on which the handler stops the timer.
        QTRY_COMPARE(ticks, 3);
        // A further wait with the count unchanged shows that stop from inside the handler took
        // effect.
        QTest::qWait(30);
        QCOMPARE(ticks, 3);
        QVERIFY(!timer->running());
    }

  private:
    std::unique_ptr<Lab> lab_;
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
