// The desktop text box answers line questions from its document's blocks; the
// answers must be those of the in-memory text box for the same edits. Lines
// wrap at blanks, and inside a word only where it is wider than the box.

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>
#include <functional>
#include <string>
#include <vector>

#include "console_text_edit.hpp"
#include "platform/memory_text_box.hpp"

class ConsoleTextBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void linesAgreeWithTheMemoryTextBox();
    void outputScrollsToTheCaretOnceTheEventLoopRuns();
    void aVeryLongTypedLineReadsAsOneLine_data();
    void aVeryLongTypedLineReadsAsOneLine();
    void linesWrapAtBlanksAndOnlyLongWordsAnywhere();
    void theTypedLineIsKeptInRowsAndJoinedWhenEnded();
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
        // Output with a long line between short ones.
        [](pw::TextBox& b) { b.write("a\n" + std::string(1500, 'x') + "\nb\nc"); },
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

void ConsoleTextBoxTest::aVeryLongTypedLineReadsAsOneLine_data() {
    QTest::addColumn<bool>("shown");
    QTest::newRow("hidden, in blocks of a thousand characters") << false;
    QTest::newRow("shown, in rows") << true;
}

void ConsoleTextBoxTest::aVeryLongTypedLineReadsAsOneLine() {
    // The box keeps the typed line in chunks, one a row where it shows; the
    // console must still read one line, through typing, deleting and Enter.
    QFETCH(bool, shown);
    pw::gui::ConsoleTextEdit desktop;
    if (shown) {
        desktop.resize(300, 200);
        desktop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desktop));
    }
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

// Where the rows of the first line start, as offsets into the line, whatever
// blocks it is kept in.
static std::vector<int> rowStartsOfFirstLine(const pw::gui::ConsoleTextEdit& box) {
    std::vector<int> starts;
    int offset = 0;
    const int blocksOfLine = box.document()->blockCount() - (box.lineCount() - 1);
    QTextBlock block = box.document()->firstBlock();
    for (int b = 0; b < blocksOfLine; ++b, block = block.next()) {
        box.document()->documentLayout()->blockBoundingRect(block);
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            if (b > 0 || i > 0)
                starts.push_back(offset + block.layout()->lineAt(i).textStart());
        }
        offset += block.length() - 1;
    }
    return starts;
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
    // The line being typed, and the same line once ended.
    for (const char* end : {"", "\n"}) {
        box.setText("");
        box.write(words + longWord + end);
        const QString text = QString::fromStdString(box.line(0));
        const int wordStart = static_cast<int>(words.size());
        int inWords = 0;
        int inLongWord = 0;
        for (const int start : rowStartsOfFirstLine(box)) {
            if (start <= wordStart) {
                QVERIFY2(
                    text.at(start - 1) == u' ',
                    qPrintable(QString("a row starts inside \"%1\"").arg(text.mid(start - 5, 10))));
                ++inWords;
            } else {
                ++inLongWord;
            }
        }
        QVERIFY2(inWords >= 2, qPrintable(QString::number(inWords)));
        // The word wider than the console is broken where the edge falls.
        QVERIFY2(inLongWord >= 1, qPrintable(QString::number(inLongWord)));
    }
}

void ConsoleTextBoxTest::theTypedLineIsKeptInRowsAndJoinedWhenEnded() {
    pw::gui::ConsoleTextEdit box;
    const auto eachBlockIsOneRow = [&box] {
        for (QTextBlock b = box.document()->firstBlock(); b.isValid(); b = b.next()) {
            box.document()->documentLayout()->blockBoundingRect(b);
            if (b.layout()->lineCount() != 1)
                return false;
        }
        return true;
    };
    std::string typed = "R1(config)#";
    for (int i = 0; i < 20; ++i) typed += "ip route " + std::to_string(i) + " ";
    // Typed while the console was hidden, cut into rows when it shows.
    box.write(typed);
    box.resize(300, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.lineCount(), 1);
    QCOMPARE(box.line(0), typed);
    QVERIFY(box.document()->blockCount() > 2);
    QVERIFY(eachBlockIsOneRow());

    // Narrower, the rows are cut again; wider, too.
    for (const int width : {180, 420}) {
        box.resize(width, 200);
        QCOMPARE(box.line(0), typed);
        QVERIFY2(eachBlockIsOneRow(), qPrintable(QString::number(width)));
    }

    // A copied line is one line.
    box.selectAll();
    box.copy();
    QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(typed));

    // Ended, it is one block again, which Qt wraps.
    box.write("\n");
    QCOMPARE(box.document()->blockCount(), 2);
    QCOMPARE(box.text(), typed + "\n");
    QVERIFY(box.document()->firstBlock().layout()->lineCount() > 1);
}

QTEST_MAIN(ConsoleTextBoxTest)
#include "console_text_box_test.moc"
