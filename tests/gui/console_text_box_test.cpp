// The desktop text box answers line questions from its document's blocks; the
// answers must be those of the in-memory text box for the same edits.

#include <QScrollBar>
#include <QtTest>
#include <functional>

#include "console_text_edit.hpp"
#include "platform/memory_text_box.hpp"

class ConsoleTextBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void linesAgreeWithTheMemoryTextBox();
    void outputScrollsToTheCaretOnceTheEventLoopRuns();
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

QTEST_MAIN(ConsoleTextBoxTest)
#include "console_text_box_test.moc"
