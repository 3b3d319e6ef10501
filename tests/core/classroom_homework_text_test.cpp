// What the homework window shows of sim.txt's bytes: UTF-8 as it is, anything
// else read as GB18030 (GBK within it), so teachers' Chinese text files show.

#include <gtest/gtest.h>

#include "classroom/homework_text.hpp"
#include "text/utf8.hpp"

namespace pw {
namespace {

TEST(HomeworkText, ShowsUtf8AsItIsAndElseReadsGb18030) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"ASCII", "ip route 0.0.0.0\r\n", "ip route 0.0.0.0\r\n"},
        {"UTF-8 Chinese", "作业：路由器", "作业：路由器"},
        {"GBK Chinese", "\xD7\xF7\xD2\xB5\xA3\xBA\xC2\xB7\xD3\xC9\xC6\xF7", "作业：路由器"},
        {"GBK mixed with ASCII lines", "R1\r\n\xC2\xB7\xD3\xC9\r\n", "R1\r\n路由\r\n"},
        {"a four-byte GB18030 character", "\x81\x30\x81\x30", "\xC2\x80"},
        {"a byte that begins no character",
         "ab\xFF"
         "cd",
         "ab\xEF\xBF\xBD"
         "cd"},
        {"a character cut off at the end", "\xD7\xF7\xD2", "作\xEF\xBF\xBD"},
        {"zero bytes stay", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(homeworkText(c.bytes), c.shown) << c.what;
}

TEST(HomeworkText, Utf8CheckRefusesSurrogatesAndCodePointsPastTheLast) {
    EXPECT_TRUE(text::isUtf8("\xF4\x8F\xBF\xBF"));
    EXPECT_FALSE(text::isUtf8("\xF4\x90\x80\x80"));
    EXPECT_FALSE(text::isUtf8("\xED\xA0\x80"));
    EXPECT_FALSE(text::isUtf8("\xE4\xBD"));
    EXPECT_FALSE(text::isUtf8("\xC0\xAF"));  // an overlong '/'
}

}  // namespace
}  // namespace pw
