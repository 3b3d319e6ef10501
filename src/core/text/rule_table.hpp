#pragma once
// The one recognition pattern of every interpreter and key table: an ordered
// table of rows {name, example, test, effect, follow-up}, tried in order; the
// first row whose test holds takes the input, so the order is part of the
// behaviour. Every row carries an example that its own test must catch before
// any earlier row's does; one shared test proves it for every table.
//
// The subject is what the rows recognise (a console line as std::string_view,
// a key event); the effect is whatever the interpreter runs on its own context
// (a function over the interpreter's context, a member of a console); the
// follow-up is an enum of the interpreter's that tells its dispatcher what to
// do after the effect, so nothing has to be read back out of the reply text.

#include <cstddef>
#include <string_view>

namespace pw {

// The follow-up of a table whose rows have none.
enum class NoFollowUp { None };

// A row's test takes a line by value and any other subject by const reference.
template <class Subject>
struct RuleInput {
    using type = const Subject&;
};
template <>
struct RuleInput<std::string_view> {
    using type = std::string_view;
};

template <class Subject, class Effect, class FollowUp = NoFollowUp>
struct RuleRow {
    using Input = typename RuleInput<Subject>::type;

    std::string_view name;
    Subject example;  // an input this row must catch, and no earlier row
    bool (*test)(Input input);
    Effect effect;
    FollowUp followUp = FollowUp{};
};

// The index of the first row whose test holds; the last row when none does
// (a table ends with a row that takes everything).
template <class Rows, class Input>
std::size_t firstMatch(const Rows& rows, const Input& input) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].test(input))
            return i;
    }
    return rows.size() - 1;
}

}  // namespace pw
