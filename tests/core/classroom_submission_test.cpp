// Submitting the lab: what reaches the share, when nothing does, and a copy
// that finishes later (as on the desktop, off the GUI thread).

#include <gtest/gtest.h>

#include "classroom/classroom.hpp"
#include "test_support.hpp"

namespace pw {
namespace {

// Tests handing in the lab from the classroom menu. The fixture puts a RecordingShare in the
// classroom, fixes the machine address and adds a router, so the store has a layout to copy. Each
// test announces a server with a datagram, sets the name the input dialog will answer, chooses
// HandIn, and then checks the recorded puts and the notices or warnings that were shown. A share
// built with `later` holds the completion callback until `finish()`, which keeps `submitting()`
// true in between. The last test checks that the homework window shows sim.txt.
struct Put {
    std::string server;
    std::string fileName;
    std::string content;
};

// Records every copy; answers at once with `outcome`, or keeps the answer for later.
class RecordingShare : public HomeworkShare {
  public:
    // `puts` is held by reference, so the fixture's vector must outlive the share. `outcome` is
    // the answer every completion receives.
    RecordingShare(std::vector<Put>& puts, IoResult outcome, bool later)
        : puts_(puts), outcome_(std::move(outcome)), later_(later) {}
    void put(const std::string& server, const std::string& fileName, std::string content,
             std::function<void(IoResult)> done) override {
        puts_.push_back({server, fileName, std::move(content)});
        // In the `later` mode only one callback is held, and a second put made before `finish()`
        // replaces it.
        if (later_)
            pending_ = std::move(done);
        else
            done(outcome_);
    }
    // Plays the end of a background copy: the held callback is moved out and given the stored
    // outcome.
    void finish() {
        auto done = std::move(pending_);
        done(outcome_);
    }

  private:
    std::vector<Put>& puts_;
    IoResult outcome_;
    bool later_;
    std::function<void(IoResult)> pending_;
};

struct SubmissionFixture : test::ShellFixture {
    std::vector<Put> puts;
    // Points at the share that `setShare` hands to the classroom, so the test can still call
    // `finish()` after ownership moves.
    RecordingShare* share = nullptr;

    explicit SubmissionFixture(IoResult outcome = IoResult::success(), bool later = false) {
        auto owned = std::make_unique<RecordingShare>(puts, outcome, later);
        // The raw pointer is taken before the move, because `owned` is empty once it is given to
        // the classroom.
        share = owned.get();
        classroom().setShare(std::move(owned));
        // The address ends in 7, and that digit is joined to the lab name: "Li" becomes "Li7.txt".
        classroom().setMachineAddress([] { return std::string("10.65.1.7"); });
        shell->choose(MenuItem::AddRouter);
    }
    Classroom& classroom() { return shell->classroom(); }
    void announce(const std::string& name) {
        // An announcement is the server name followed by the `<qov-server>` marker, sent from
        // another machine's port 5000.
        classroom().receive(Datagram{name + "<qov-server>", "10.65.1.1:5000"});
    }
};

TEST(Submission, CopiesTheWholeStoreAsNameAndLastAddressPart) {
    SubmissionFixture f;
    f.announce("classroom-1");
    f.dialogs.inputAnswer = "Li";
    f.shell->choose(MenuItem::HandIn);
    ASSERT_EQ(f.puts.size(), 1u);
    EXPECT_EQ(f.puts[0].server, "classroom-1");
    // The file name is the name typed, then the address's last part, then ".txt".
    EXPECT_EQ(f.puts[0].fileName, "Li7.txt");
    // savep ran first: the copy holds the layout, byte for byte as sim.ini.
    EXPECT_EQ(f.puts[0].content, test::readFile(f.folder.file("sim.ini")));
    EXPECT_NE(f.puts[0].content.find("[device]"), std::string::npos);
    // Success is a plain notice in `messages`, and the typed name becomes the loaded lab's name.
    EXPECT_EQ(f.dialogs.messages, std::vector<std::string>{"作业文件已提交到服务器!"});
    EXPECT_EQ(f.shell->state().labName, "Li");
}

TEST(Submission, NothingIsCopiedWithoutAServerOrWithARefusedName) {
    struct Case {
        const char* what;
        std::optional<std::string> server;
        std::optional<std::string> answer;  // nullopt: Cancel, which answers the default
        std::string message;
    } cases[] = {
        {"no server yet", std::nullopt, "Li", "服务器没有工作!"},
        {"a refused announcement", "../x", "Li", "服务器没有工作!"},
        {"Cancel with no lab name", "srv", std::nullopt, "姓名是空的"},
        {"a path in the name", "srv", "../Li", "姓名里不能有"},
        {"a control character", "srv", "Li\x01", "控制字符"},
        {"a character shares refuse", "srv", "Li?", "? : * < > | \""},
    };
    for (const auto& c : cases) {
        // Each case builds a fresh fixture, so the puts and warnings start empty.
        SubmissionFixture f;
        if (c.server)
            f.announce(*c.server);
        f.dialogs.inputAnswer = c.answer;
        f.shell->choose(MenuItem::HandIn);
        EXPECT_TRUE(f.puts.empty()) << c.what;
        // Every refusal is a warning, never a plain notice.
        ASSERT_EQ(f.dialogs.warnings.size(), 1u) << c.what;
        EXPECT_NE(f.dialogs.warnings[0].find(c.message), std::string::npos)
            << c.what << ": " << f.dialogs.warnings[0];
    }
}

TEST(Submission, AFailedCopyNamesTheShareFileAndTheReason) {
    SubmissionFixture f(IoResult::failure("服务器没有回应"));
    f.announce("srv:4450");
    f.dialogs.inputAnswer = "Li";
    f.shell->choose(MenuItem::HandIn);
    ASSERT_EQ(f.dialogs.warnings.size(), 1u);
    const std::string& message = f.dialogs.warnings[0];
    // The warning gives the share path as `\\server\qov$\file`, with the server exactly as
    // announced, port included.
    EXPECT_NE(message.find("\\\\srv:4450\\qov$\\Li7.txt"), std::string::npos) << message;
    EXPECT_NE(message.find("服务器没有回应"), std::string::npos) << message;
    EXPECT_EQ(message.find("作业文件已提交到服务器!"), std::string::npos);
}

TEST(Submission, ACopyThatFinishesLaterReportsThenAndRefusesASecondMeanwhile) {
    // `later` is true, so the copy stays in progress until `finish()` is called.
    SubmissionFixture f(IoResult::success(), true);
    f.announce("srv");
    f.dialogs.inputAnswer = "Li";
    f.shell->choose(MenuItem::HandIn);
    EXPECT_TRUE(f.classroom().submitting());
    EXPECT_TRUE(f.dialogs.messages.empty());
    // A second HandIn while submitting adds no put and gives one notice, which is why `messages`
    // holds exactly one entry afterwards.
    f.shell->choose(MenuItem::HandIn);
    EXPECT_EQ(f.puts.size(), 1u);
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    f.share->finish();
    EXPECT_FALSE(f.classroom().submitting());
    EXPECT_EQ(f.dialogs.messages.back(), "作业文件已提交到服务器!");
}

TEST(Submission, CancelAnswersTheLoadedLabsName) {
    SubmissionFixture f;
    // Cancel answers the loaded lab name, so "lab3" plus "7" gives "lab37.txt".
    f.shell->state().labName = "lab3";
    f.announce("srv");
    f.dialogs.inputAnswer = std::nullopt;
    f.shell->choose(MenuItem::HandIn);
    ASSERT_EQ(f.puts.size(), 1u);
    EXPECT_EQ(f.puts[0].fileName, "lab37.txt");
}

TEST(HomeworkWindow, ShowsSimTxtAsItIsWhenChosen) {
    test::ShellFixture f;
    f.shell->choose(MenuItem::Homework);
    // With no sim.txt there is a notice and the window stays hidden.
    EXPECT_EQ(f.dialogs.messages, std::vector<std::string>{"文件不存在!"});
    EXPECT_FALSE(f.shell->classroom().homeworkWindow().shown);
    test::writeFile(f.folder.file("sim.txt"), "line 1\r\nline 2\r\n");
    f.shell->choose(MenuItem::Homework);
    EXPECT_TRUE(f.shell->classroom().homeworkWindow().shown);
    // The text is shown as stored, CRLF line ends included.
    EXPECT_EQ(f.shell->classroom().homeworkWindow().text, "line 1\r\nline 2\r\n");
    EXPECT_EQ(f.shell->classroom().homeworkWindow().caption, "作业内容");
}

}  // namespace
}  // namespace pw
