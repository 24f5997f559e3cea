// SPDX-License-Identifier: GPL-3.0-or-later
#include "encodings/utf8.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>

#include <string>

namespace tumsvaldis {
namespace {

struct Utf8Case {
    std::string text;
    bool valid;
};

void PrintTo(const Utf8Case& utf8, std::ostream* out) { *out << testing::TestName(utf8.text); }

class Utf8Text : public ::testing::TestWithParam<Utf8Case> { };

TEST_P(Utf8Text, IsValidOnlyWhenEverySequenceIsWhole)
{
    EXPECT_EQ(IsValidUtf8(GetParam().text), GetParam().valid);
}

// Long runs of ASCII are passed over eight bytes at a time: a sequence is looked at wherever it
// falls in or after such a run, and in the last bytes that make no run.
INSTANTIATE_TEST_SUITE_P(Texts, Utf8Text,
    ::testing::Values(Utf8Case {"", true}, Utf8Case {"12345678", true}, Utf8Case {"1234567890abcdefg", true},
        Utf8Case {"Jānis", true}, Utf8Case {"1234567ā", true}, Utf8Case {"12345678ā", true},
        Utf8Case {"12345678abcdefgā", true}, Utf8Case {"12345678\xC4", false},
        Utf8Case {"1234567\xC4", false}, Utf8Case {"12345678abcdefgh\x80", false},
        Utf8Case {"1234567\xC4\x81"
                  "12345678",
            true},
        Utf8Case {"abcdefgh\xC0\xAF"
                  "abcdefgh",
            false},
        Utf8Case {"abcdefgh\xED\xA0\x80", false}, Utf8Case {"abcdefgh\xF4\x90\x80\x80", false},
        Utf8Case {"abc\xEF\xBF\xBD"
                  "defghijk",
            true},
        Utf8Case {"abcdefghijklmno\xFF", false}),
    [](const auto& info) { return testing::TestName(info.param.text); });

} // namespace
} // namespace tumsvaldis
