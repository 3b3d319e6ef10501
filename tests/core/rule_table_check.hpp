#pragma once
// The shared proof for every recognition table: each row's example is caught
// by its own row, and by no earlier row, and every row has its own name.

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace pw::test {

template <class Rows>
void expectEachRowCatchesItsExampleFirst(const Rows& rows) {
    std::set<std::string> names;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const std::string name(row.name);
        EXPECT_TRUE(names.insert(name).second) << "two rows are named \"" << name << "\"";
        EXPECT_TRUE(row.test(row.example)) << "row \"" << name << "\" misses its example";
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(rows[j].test(row.example))
                << "the example of row \"" << name << "\" (index " << i
                << ") is taken by the earlier row \"" << rows[j].name << "\"";
        }
    }
}

}  // namespace pw::test
