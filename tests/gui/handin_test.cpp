// Handing in on the desktop, against a loopback server that accepts and never
// answers (a server as slow as can be): a progress box with a cancel button
// shows while the copy runs, cancelling or quitting ends the copy program at
// once, and a failure is told with the warning icon.

#include <sys/wait.h>
#include <QInputDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QTcpServer>
#include <chrono>
#include <thread>

#include "background_share.hpp"
#include "classroom/classroom.hpp"
#include "gui_lab.hpp"
#include "smb_share.hpp"

using pw::gui::test::Lab;

namespace {

pw::gui::BackgroundShare::BlockingCopy realCopy() {
    return [](const std::string& server, const std::string& fileName, const std::string& content,
              const std::atomic<bool>& cancelled) {
        return pw::copyThroughProgram(PATHWICK_SHARE_COPY, server, fileName, content,
                                      pw::kShareCopyDeadline, &cancelled);
    };
}

// Accepts connections (the kernel does) and never reads or answers them.
struct SilentServer {
    QTcpServer listener;
    SilentServer() { listener.listen(QHostAddress::LocalHost, 0); }
    std::string name() const { return "127.0.0.1:" + std::to_string(listener.serverPort()); }
};

bool noChildLeft() {
    return ::waitpid(-1, nullptr, WNOHANG) == -1;
}

}  // namespace

class HandInTest : public QObject {
    Q_OBJECT

  private slots:
    void theProgressBoxCancelsTheCopy() {
        SilentServer server;
        QVERIFY(server.listener.isListening());
        pw::gui::BackgroundShare share(realCopy());
        std::optional<pw::IoResult> outcome;
        share.put(server.name(), "Li7.txt", "lab", [&](pw::IoResult r) { outcome = r; });
        // The box is there from the start and shows after a moment (see the
        // next test); the copy program gives up a silent server by itself
        // after a few seconds, so the button is pressed at once.
        QVERIFY(share.progress());
        QVERIFY(!outcome);
        auto* cancel = share.progress()->findChild<QPushButton*>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QStringLiteral("取消"));
        QElapsedTimer clock;
        clock.start();
        cancel->click();
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 2000);
        QVERIFY(!outcome->ok);
        QCOMPARE(QString::fromStdString(outcome->error), QStringLiteral("提交已取消"));
        QVERIFY(clock.elapsed() < 2000);
        QVERIFY(!share.progress());
        QVERIFY(noChildLeft());
    }

    // A copy that takes its time shows the box, the student still working.
    void theProgressBoxShowsWhileACopyRuns() {
        pw::gui::BackgroundShare share([](const std::string&, const std::string&,
                                          const std::string&, const std::atomic<bool>& cancelled) {
            while (!cancelled) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return pw::IoResult::failure("提交已取消");
        });
        std::optional<pw::IoResult> outcome;
        share.put("srv", "Li7.txt", "lab", [&](pw::IoResult r) { outcome = r; });
        QTRY_VERIFY_WITH_TIMEOUT(share.progress() && share.progress()->isVisible(), 10000);
        QVERIFY(!share.progress()->isModal());
        share.progress()->findChild<QPushButton*>()->click();
        QTRY_VERIFY(outcome.has_value());
        QVERIFY(!share.progress());
    }

    // What quitting does: the share goes while its copy hangs on the server.
    void quittingDuringACopyEndsItAtOnce() {
        SilentServer server;
        QElapsedTimer clock;
        bool reported = false;
        {
            pw::gui::BackgroundShare share(realCopy());
            share.put(server.name(), "Li7.txt", "lab", [&](pw::IoResult) { reported = true; });
            QTest::qWait(300);
            clock.start();
        }
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!reported);
        QVERIFY(noChildLeft());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void aFailedHandInIsAWarning() {
        Lab lab;
        lab.shell.classroom().setShare(std::make_unique<pw::gui::BackgroundShare>(
            [](const std::string&, const std::string&, const std::string&,
               const std::atomic<bool>&) { return pw::IoResult::failure("服务器没有回应"); }));
        lab.shell.classroom().receive(pw::Datagram{"srv<qov-server>", "127.0.0.1:7000"});
        lab.shell.choose(pw::MenuItem::AddRouter);
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString text;
        // The name dialog first, then the outcome, each answered as it comes.
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* name = qobject_cast<QInputDialog*>(modal)) {
                name->setTextValue(QStringLiteral("Li"));
                name->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                icon = box->icon();
                text = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        answerer.start(20);
        lab.shell.choose(pw::MenuItem::HandIn);
        QTRY_VERIFY(!text.isEmpty());
        QCOMPARE(icon, QMessageBox::Warning);
        QVERIFY(text.contains(QStringLiteral("服务器没有回应")));
    }
};

QTEST_MAIN(HandInTest)
#include "handin_test.moc"
