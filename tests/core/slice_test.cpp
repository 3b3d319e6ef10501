#include <gtest/gtest.h>
#include "text/slice.hpp"
TEST(Slice, Placeholder) { EXPECT_TRUE(pw::text::contains("abc", "b")); }
