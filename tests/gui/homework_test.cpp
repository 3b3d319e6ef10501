// Homework on the desktop: a real transfer sent by pathwick-classroom to a UDP
// socket on 127.0.0.1 arrives through the event loop and shows in the homework
// window; a port already bound is reported once; a slow copy runs off the GUI
// thread under a busy cursor.

#include <QElapsedTimer>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTimer>
#include <QUdpSocket>
#include <atomic>
#include <thread>

#include "background_share.hpp"
#include "font_substitutions.hpp"
#include "gui_lab.hpp"
#include "homework_window.hpp"
#include "qt_datagram_port.hpp"
#include "qt_text.hpp"

using pw::gui::qs;
using pw::gui::test::Lab;

namespace {

// A UDP port on 127.0.0.1 that nothing holds right now.
quint16 freeLoopbackPort() {
    QUdpSocket probe;
    if (!probe.bind(QHostAddress::LocalHost, 0))
        return 0;
    return probe.localPort();
}

}  // namespace

class HomeworkTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { pw::gui::installProgramFonts(); }

    void init() {
        lab_ = std::make_unique<Lab>();
        lab_->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(lab_->window.get()));
    }
    void cleanup() { lab_.reset(); }

    void aTransferFromTheTeachersToolShowsInTheHomeworkWindow() {
        const quint16 port = freeLoopbackPort();
        QVERIFY(port != 0);
        pw::gui::QtDatagramPort socket(pw::gui::QtDatagramPort::kLoopback, port);
        QVERIFY(lab_->shell.classroom().listen(socket));

        // Several datagrams' worth of text, Chinese included.
        QString text = QString::fromUtf8("第一题：配置路由器 A 的 f0 接口。\n");
        while (text.size() < 3000) text += QStringLiteral("ip address 10.1.1.1 255.255.255.0\n");
        const QString file = lab_->file("lab5.txt");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
        out.close();

        QProcess tool;
        tool.start(QStringLiteral(PATHWICK_CLASSROOM_TOOL),
                   {"send", "--port", QString::number(port), file, "127.0.0.1"});
        QVERIFY(tool.waitForFinished(20000));
        QCOMPARE(tool.exitCode(), 0);

        QTRY_COMPARE_WITH_TIMEOUT(lab_->window->windowTitle(), QString::fromUtf8("收到作业!"),
                                  10000);
        lab_->window->menuBar()->findChild<QAction*>("N14")->trigger();
        pw::gui::HomeworkWindow& homework = lab_->window->homeworkWindow();
        QVERIFY(homework.isVisible());
        QCOMPARE(homework.objectName(), QString("Form3"));
        QCOMPARE(homework.windowTitle(), QString::fromUtf8("作业内容"));
        QCOMPARE(homework.textBox().toPlainText(), text);
        QVERIFY(!homework.textBox().isReadOnly());
        QCOMPARE(homework.textBox().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

        // Edits are not saved: the menu shows the file again.
        homework.textBox().setPlainText("edited");
        homework.close();
        QVERIFY(!lab_->shell.classroom().homeworkWindow().shown);
        lab_->shell.choose(pw::MenuItem::Homework);
        QCOMPARE(homework.textBox().toPlainText(), text);
    }

    void aPortAnotherProgramHoldsIsReportedOnce() {
        QUdpSocket holder;
        QVERIFY(holder.bind(QHostAddress::LocalHost, 0));
        pw::gui::QtDatagramPort socket(pw::gui::QtDatagramPort::kLoopback, holder.localPort());
        QString text;
        pw::gui::test::answerNextBox(QMessageBox::Ok, &text);
        QVERIFY(!lab_->shell.classroom().listen(socket));
        QVERIFY(text.contains(QStringLiteral("7079")));
        QVERIFY(!QApplication::activeModalWidget());
        // The program goes on: the menu still answers.
        pw::gui::test::answerNextBox(QMessageBox::Ok, &text);
        lab_->shell.choose(pw::MenuItem::Homework);
        QCOMPARE(text, QString::fromUtf8("文件不存在!"));
    }

    // Qt lays a paragraph out whole: one long line must not cost its square.
    void aHomeworkOfOneLongLineOpensAndTheWindowAnswers() {
        QString line;
        const QString words = QString::fromUtf8("配置路由器 ip address 10.1.1.1 ");
        while (line.size() < 2 * 1024 * 1024) line += words;
        QFile out(lab_->file("sim.txt"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(line.toUtf8());
        out.close();

        QElapsedTimer clock;
        clock.start();
        lab_->shell.choose(pw::MenuItem::Homework);
        auto& homework = lab_->window->homeworkWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&homework));
        homework.resize(600, 500);
        bool answered = false;
        QTimer::singleShot(0, &homework, [&] { answered = true; });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 5000);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed()) + " ms"));
        // Only where the display blocks end differs from the file.
        QCOMPARE(homework.textBox().toPlainText().remove(QLatin1Char('\n')), line);
    }

    // A flood of datagrams must not keep the window out of its event loop.
    void theWindowAnswersDuringADatagramFlood() {
        const quint16 port = freeLoopbackPort();
        QVERIFY(port != 0);
        pw::gui::QtDatagramPort socket(pw::gui::QtDatagramPort::kLoopback, port);
        QVERIFY(lab_->shell.classroom().listen(socket));
        std::atomic<bool> stop{false};
        std::thread flood([&] {
            QUdpSocket sender;
            const QByteArray piece(512, 'x');
            while (!stop) sender.writeDatagram(piece, QHostAddress::LocalHost, port);
        });
        int ticks = 0;
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, [&] { ++ticks; });
        beat.start(20);
        QTest::qWait(2000);
        stop = true;
        flood.join();
        // About 100 beats in 2 s; a loop held by the socket gets almost none.
        QVERIFY2(ticks >= 30, qPrintable(QString::number(ticks) + " beats"));
    }

    void aSlowCopyRunsOffTheGuiThreadUnderABusyCursor() {
        std::atomic<bool> release{false};
        std::thread::id copyThread;
        pw::gui::BackgroundShare share([&](const std::string&, const std::string&,
                                           const std::string& content, const std::atomic<bool>&) {
            copyThread = std::this_thread::get_id();
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return content == "lab" ? pw::IoResult::success() : pw::IoResult::failure("?");
        });
        std::optional<pw::IoResult> outcome;
        std::thread::id doneThread;
        share.put("srv", "Li7.txt", "lab", [&](pw::IoResult r) {
            doneThread = std::this_thread::get_id();
            outcome = r;
        });
        // The event loop runs while the copy waits.
        QTest::qWait(50);
        QVERIFY(!outcome);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        release = true;
        QTRY_VERIFY(outcome.has_value());
        QVERIFY(outcome->ok);
        QVERIFY(copyThread != std::this_thread::get_id());
        QCOMPARE(doneThread, std::this_thread::get_id());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

  private:
    std::unique_ptr<Lab> lab_;
};

QTEST_MAIN(HomeworkTest)
#include "homework_test.moc"
