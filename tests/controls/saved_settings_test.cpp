// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/saved_settings.h"

#include <gtest/gtest.h>

namespace tumsvaldis::controls {
namespace {

// Checks saved settings from the inside out: first a PropertyBag, which keeps values under names
// whose case does not matter, then SavedSettings, which parses sections of text into such bags and
// formats them back. Values stay raw text throughout, quotes included.
TEST(PropertyBag, NamesAreMatchedWithoutRegardToCase)
{
    PropertyBag bag;
    bag.Write("NormTextColor", "0x8000000D");
    EXPECT_EQ(bag.Read("normtextcolor"), "0x8000000D");
    EXPECT_EQ(bag.Read("NORMTEXTCOLOR"), "0x8000000D");
    EXPECT_FALSE(bag.Read("HoverTextColor"));

    // A write under another spelling replaces the value, so the bag still holds one entry.
    bag.Write("normTEXTcolor", "0x00000000");
    ASSERT_EQ(bag.Values().size(), 1U);
    EXPECT_EQ(bag.Read("NormTextColor"), "0x00000000");
}

TEST(PropertyBag, EqualBagsHaveTheSameValuesWhateverTheCaseAndOrderOfNames)
{
    PropertyBag first;
    first.Write("Font", "f");
    first.Write("URL", "u");
    PropertyBag second;
    second.Write("url", "u");
    second.Write("font", "f");
    EXPECT_EQ(first, second);
    // Inequality is tried twice: first with a name missing from one bag, then with equal names and
    // one differing value.
    second.Write("Caption", "c");
    EXPECT_FALSE(first == second);
    first.Write("Caption", "other");
    EXPECT_FALSE(first == second);
}

TEST(SavedSettings, ReadsControlsAndTheirValuesPassingOverWhatIsNoSetting)
{
    // Only font and caption count for the first control. The stray line comes before any section,
    // and others are comments, blank or without an equals sign. Both line endings occur, and the
    // last line has none.
    const SavedSettings settings = SavedSettings::Parse("# about the links\r\n"
                                                        "stray = before any control\n"
                                                        "[XLinkLabel1]\r\n"
                                                        "  font = \"Courier New\", 8.25  \n"
                                                        "no equals sign here\n"
                                                        "# url = \"commented out\"\n"
                                                        "\n"
                                                        "caption=\"a = b\"\n"
                                                        "[xlinklabel2]\n"
                                                        "url = \"https://example.org\"");
    const PropertyBag* first = settings.Find("xlinklabel1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Values().size(), 2U);
    EXPECT_EQ(first->Read("Font"), "\"Courier New\", 8.25");
    // The line is split at its first equals sign, so the second one stays in the value.
    EXPECT_EQ(first->Read("Caption"), "\"a = b\"");
    const PropertyBag* second = settings.Find("XLinkLabel2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Read("URL"), "\"https://example.org\"");
    EXPECT_EQ(settings.Find("XLinkLabel3"), nullptr);
}

TEST(SavedSettings, FormattedSettingsReadBackTheSame)
{
    PropertyBag link;
    link.Write("Font", R"("Courier New", 8.25, 700, false, false, false, 186)");
    // Brackets, an equals sign and a hash inside a value must not be taken for a section, a split
    // or a comment.
    link.Write("Caption", R"("[not a section] = # nor a comment")");
    SavedSettings settings;
    settings.Store("XLinkLabel1", link);
    // A control without values still gets its header, or it would be lost on reading back.
    settings.Store("XLinkLabel2", {});

    const std::string text = settings.Format();
    EXPECT_EQ(text,
        "[XLinkLabel1]\n"
        "Font = \"Courier New\", 8.25, 700, false, false, false, 186\n"
        "Caption = \"[not a section] = # nor a comment\"\n"
        "\n"
        "[XLinkLabel2]\n");
    EXPECT_EQ(SavedSettings::Parse(text), settings);
}

} // namespace
} // namespace tumsvaldis::controls
