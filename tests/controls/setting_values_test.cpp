// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/setting_values.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>

namespace tumsvaldis::controls {
namespace {

using tumsvaldis::testing::TestName;

// Checks how text, colours, flags and fonts are written as setting values and read back. Formatted
// output is compared with exact strings or fed to the matching parser, and a parser answers
// unusable input with no value. The tables of cases run as parameterised tests that take their
// names from their own rows.
TEST(SettingValues, TextSurvivesEveryCharacterThatNeedsAnEscape)
{
    for (const std::string text :
        {"", "plain", "a \"quoted\" word", "back\\slash", "two\nlines\r\tend", "Kļička"}) {
        // A refused text fails here just as a changed one does, since no value never equals a
        // string.
        EXPECT_EQ(ParseText(FormatText(text)), text) << FormatText(text);
    }
    EXPECT_EQ(FormatText("say \"hi\"\n"), R"("say \"hi\"\n")");
}

struct Refused {
    // Names the generated test, so it must differ from the other rows of its table.
    const char* what;
    const char* value;
};

class RefusedText : public ::testing::TestWithParam<Refused> { };

TEST_P(RefusedText, IsNoText) { EXPECT_FALSE(ParseText(GetParam().value)); }

// The last but one value is a quote, an a and a lone backslash: nothing is left to escape and no
// quote closes it.
INSTANTIATE_TEST_SUITE_P(SettingValues, RefusedText,
    ::testing::Values(Refused {"unquoted", "mailto:x"}, Refused {"unclosed", "\"open"},
        Refused {"text after the quote", "\"a\" b"}, Refused {"unknown escape", R"("a\qb")"},
        Refused {"escape at the end", "\"a\\"}, Refused {"empty", ""}),
    [](const auto& info) { return TestName(info.param.what); });

struct ColourCase {
    const char* value;
    // Empty where the value has to be refused.
    std::optional<OleColour> colour;
};

class ColourText : public ::testing::TestWithParam<ColourCase> { };

TEST_P(ColourText, ReadsOnlyUsableColours) { EXPECT_EQ(ParseColour(GetParam().value), GetParam().colour); }

// The rows sit on the limits: 0x80000018 is accepted and 0x80000019 is not, 0x00FFFFFF is accepted
// and 0x01000000 is not. Fewer than eight digits will do, but nine overflow 32 bits.
INSTANTIATE_TEST_SUITE_P(SettingValues, ColourText,
    ::testing::Values(ColourCase {"0x8000000D", 0x8000000D}, ColourCase {"0x8000000d", 0x8000000D},
        ColourCase {"0x00FFFFFF", 0x00FFFFFF}, ColourCase {"0x0", 0}, ColourCase {"0x80000018", 0x80000018},
        ColourCase {"0x80000019", std::nullopt}, ColourCase {"0x8001000D", std::nullopt},
        ColourCase {"0x01000000", std::nullopt}, ColourCase {"8000000D", std::nullopt},
        ColourCase {"0x", std::nullopt}, ColourCase {"0x12345678A", std::nullopt},
        ColourCase {"0xGG", std::nullopt}, ColourCase {"0x-1", std::nullopt}),
    [](const auto& info) { return TestName(info.param.value); });

TEST(SettingValues, ColoursAreWrittenAsEightHexDigits)
{
    EXPECT_EQ(FormatColour(0x8000000D), "0x8000000D");
    EXPECT_EQ(FormatColour(0x40), "0x00000040");
}

TEST(SettingValues, FlagsAreTrueOrFalse)
{
    EXPECT_EQ(ParseFlag(FormatFlag(true)), true);
    // Comparing with false, not testing for it, tells a parsed false from a refusal.
    EXPECT_EQ(ParseFlag(FormatFlag(false)), false);
    EXPECT_FALSE(ParseFlag("1"));
    EXPECT_FALSE(ParseFlag("True"));
}

TEST(SettingValues, FontIsWrittenInItsReadableFormAndReadBack)
{
    const FontSetting font {"Courier New", 8.25, 700, false, true, false, 186};
    EXPECT_EQ(FormatFont(font), R"("Courier New", 8.25, 700, false, true, false, 186)");
    EXPECT_EQ(ParseFont(FormatFont(font)), font);
    // The comma inside the quoted face does not separate parts: cutting at each comma would give
    // eight pieces instead of seven. Spaces after commas may be left out.
    EXPECT_EQ(ParseFont(R"("A, B",12,400,true,false,true,0)"),
        (FontSetting {"A, B", 12, 400, true, false, true, 0}));
}

class RefusedFont : public ::testing::TestWithParam<Refused> { };

TEST_P(RefusedFont, IsNoFont) { EXPECT_FALSE(ParseFont(GetParam().value)) << GetParam().what; }

// Each row spoils one part of an otherwise usable font. The word nan needs its own row because
// number parsers commonly accept it, and a NaN is neither above nor below any limit.
INSTANTIATE_TEST_SUITE_P(SettingValues, RefusedFont,
    ::testing::Values(Refused {"too few parts", R"("Arial", 8.25, 700, false, false, false)"},
        Refused {"too many parts", R"("Arial", 8.25, 700, false, false, false, 0, 1)"},
        Refused {"unquoted face", "Arial, 8.25, 700, false, false, false, 0"},
        Refused {"zero size", R"("Arial", 0, 700, false, false, false, 0)"},
        Refused {"size not a number", R"("Arial", nan, 700, false, false, false, 0)"},
        Refused {"weight too heavy", R"("Arial", 8, 1001, false, false, false, 0)"},
        Refused {"weight zero", R"("Arial", 8, 0, false, false, false, 0)"},
        Refused {"character set too large", R"("Arial", 8, 400, false, false, false, 256)"},
        Refused {"flag not a flag", R"("Arial", 8, 400, yes, false, false, 0)"}),
    [](const auto& info) { return TestName(info.param.what); });

} // namespace
} // namespace tumsvaldis::controls
