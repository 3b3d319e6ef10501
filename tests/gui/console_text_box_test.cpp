// The desktop text box answers line questions from its document's blocks; the
// answers must be those of the in-memory text box for the same edits. Lines
// wrap at blanks, and inside a word only where it is wider than the box.

#include <QClipboard>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>
#include <functional>

#include "console_text_edit.hpp"
#include "platform/memory_text_box.hpp"

class ConsoleTextBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void linesAgreeWithTheMemoryTextBox();
    void outputScrollsToTheCaretOnceTheEventLoopRuns();
    void aVeryLongTypedLineReadsAsOneLine();
    void linesWrapAtBlanksAndOnlyLongWordsAnywhere();
};

void ConsoleTextBoxTest::linesAgreeWithTheMemoryTextBox() {
    pw::gui::ConsoleTextEdit desktop;
    pw::MemoryTextBox memory;
    const std::function<void(pw::TextBox&)> edits[] = {
        [](pw::TextBox&) {},
        [](pw::TextBox& b) { b.write("router>"); },
        [](pw::TextBox& b) { b.write("en\n"); },
        [](pw::TextBox& b) { b.addLine("password:"); },
        [](pw::TextBox& b) { b.addLine("b\nc"); },
        [](pw::TextBox& b) { b.setLastLine("router#"); },
        [](pw::TextBox& b) { b.write("\n"); },
        [](pw::TextBox& b) { b.setLastLine("y\nz"); },
        [](pw::TextBox& b) { b.addLine("\xe4\xb8\xad"); },
        [](pw::TextBox& b) { b.setText(""); },
        [](pw::TextBox& b) { b.setLastLine("router>"); },
        [](pw::TextBox& b) { b.setText("\n\n"); },
        [](pw::TextBox& b) { b.setLastLine("s"); },
    };
    int step = 0;
    for (const auto& edit : edits) {
        edit(desktop);
        edit(memory);
        const QByteArray where = QByteArray("step ") + QByteArray::number(step++);
        QVERIFY2(desktop.text() == memory.text(), where);
        QVERIFY2(desktop.lineCount() == memory.lineCount(), where);
        QVERIFY2(desktop.endsWithLineBreak() == memory.endsWithLineBreak(), where);
        QVERIFY2(desktop.typingLineSize() == memory.typingLineSize(), where);
        for (int i = -1; i <= memory.lineCount(); ++i)
            QVERIFY2(desktop.line(i) == memory.line(i), where + " line " + QByteArray::number(i));
        // A mark at the end, taken after more output, gives back this text.
        const pw::TextMark desktopEnd = desktop.end();
        const pw::TextMark memoryEnd = memory.end();
        const std::string before = memory.text();
        desktop.write("more\nlines");
        memory.write("more\nlines");
        QVERIFY2(desktop.textUpTo(desktopEnd) == before, where + " mark");
        QVERIFY2(memory.textUpTo(memoryEnd) == before, where + " mark");
        desktop.setText(before);
        memory.setText(before);
    }
}

void ConsoleTextBoxTest::outputScrollsToTheCaretOnceTheEventLoopRuns() {
    pw::gui::ConsoleTextEdit box;
    box.resize(300, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    for (int i = 0; i < 300; ++i) box.addLine("output line");
    box.write("router#");
    QVERIFY(box.verticalScrollBar()->maximum() > 0);
    QTRY_VERIFY(box.viewport()->rect().contains(box.cursorRect()));
    QVERIFY(box.textCursor().atEnd());
}

void ConsoleTextBoxTest::aVeryLongTypedLineReadsAsOneLine() {
    // Past a thousand characters the box keeps the typed line in chunks; the
    // console must still read one line, through typing, deleting and Enter.
    pw::gui::ConsoleTextEdit desktop;
    pw::MemoryTextBox memory;
    const auto both = [&](const std::function<void(pw::TextBox&)>& edit) {
        edit(desktop);
        edit(memory);
    };
    const auto agree = [&](const char* where) {
        QVERIFY2(desktop.text() == memory.text(), where);
        QVERIFY2(desktop.lineCount() == memory.lineCount(), where);
        QVERIFY2(desktop.endsWithLineBreak() == memory.endsWithLineBreak(), where);
        QVERIFY2(desktop.typingLineSize() == memory.typingLineSize(), where);
        for (int i = -1; i <= memory.lineCount(); ++i)
            QVERIFY2(desktop.line(i) == memory.line(i), where);
    };
    both([](pw::TextBox& b) { b.write("a\nrouter(config)#hostname "); });
    for (int i = 0; i < 1300; ++i) {
        const char c = static_cast<char>('a' + i % 26);
        QTest::keyClick(&desktop, c);
        memory.write(std::string(1, c));
    }
    agree("typed");
    const pw::TextMark mark = desktop.end();
    const std::string typed = desktop.text();
    for (int i = 0; i < 150; ++i) {
        QTest::keyClick(&desktop, Qt::Key_Backspace);
        memory.applyKeyPress({pw::vk::kBackspace});
    }
    agree("deleted");
    QTest::keyClicks(&desktop, "xyz");
    memory.write("xyz");
    agree("typed again");
    QVERIFY(desktop.textUpTo(mark).size() < typed.size());
    // Back over a chunk's start and on again, reading nothing in between.
    for (int i = 0; i < 70; ++i) {
        QTest::keyClick(&desktop, Qt::Key_Backspace);
        memory.applyKeyPress({pw::vk::kBackspace});
    }
    QTest::keyClicks(&desktop, QString(70, QLatin1Char('k')));
    memory.write(std::string(70, 'k'));
    agree("deleted and typed over a chunk's start");
    QApplication::clipboard()->setText(QStringLiteral("pasted\nlines"));
    QTest::keySequence(&desktop, QKeySequence::Paste);
    memory.write("pasted\nlines");
    agree("pasted");
    both([](pw::TextBox& b) { b.setLastLine("router#"); });
    agree("last line replaced");
    for (int i = 0; i < 1200; ++i) QTest::keyClick(&desktop, 'q');
    memory.write(std::string(1200, 'q'));
    QTest::keyClick(&desktop, Qt::Key_Return);
    memory.write("\n");
    agree("Enter");
    both([](pw::TextBox& b) { b.addLine("output"); });
    agree("output after the long line");
}

void ConsoleTextBoxTest::linesWrapAtBlanksAndOnlyLongWordsAnywhere() {
    pw::gui::ConsoleTextEdit box;
    box.resize(300, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Words that need several lines, then one word wider than the console.
    const std::string words =
        "R1(config)#ip route 192.168.100.0 255.255.255.0 10.1.1.2 "
        "ip route 192.168.200.0 255.255.255.0 10.1.1.6 ";
    const std::string longWord(120, 'w');
    box.write(words + longWord);
    const QTextBlock block = box.document()->firstBlock();
    QTRY_VERIFY(block.layout() && block.layout()->lineCount() > 1);
    const QString text = block.text();
    const int wordStart = static_cast<int>(words.size());
    int inWords = 0;
    int inLongWord = 0;
    for (int i = 1; i < block.layout()->lineCount(); ++i) {
        const int start = block.layout()->lineAt(i).textStart();
        if (start <= wordStart) {
            QVERIFY2(
                text.at(start - 1) == u' ',
                qPrintable(
                    QString("line %1 starts inside \"%2\"").arg(i).arg(text.mid(start - 5, 10))));
            ++inWords;
        } else {
            ++inLongWord;
        }
    }
    QVERIFY2(inWords >= 2, qPrintable(QString::number(inWords)));
    // The word wider than the console is broken where the edge falls.
    QVERIFY2(inLongWord >= 1, qPrintable(QString::number(inLongWord)));
}

QTEST_MAIN(ConsoleTextBoxTest)
#include "console_text_box_test.moc"
