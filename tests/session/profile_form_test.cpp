// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/box_filters.h"
#include "session/profile_form.h"
#include "tests/support/profile_inputs.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tumsvaldis::testing {
namespace {

// Checks the profile form's rules with no window: what the boxes take from the saved lines, what a
// typed answer changes, and when the three boxes count as filled in. Most tests go through
// ProfileForm, which keeps the text of each box between calls; the later tables call PutIntoBox,
// which handles a single text. Ages are read with the decimal point, except in the one test that
// passes the comma.
constexpr const char* kPoint = ".";

// The lines stand in the order name, age, nick and may be fewer than three; a box without its line
// stays empty.
struct LoadCase {
    const char* name;
    std::vector<std::string> lines;
    std::string vards;
    std::string vecums;
    std::string klicka;
    bool ready;
};

void PrintTo(const LoadCase& param, std::ostream* out) { *out << param.name; }

class ProfileLoadTest : public ::testing::TestWithParam<LoadCase> { };

TEST_P(ProfileLoadTest, FillsTheBoxesFromTheFileAsTheDialogDoes)
{
    const ProfileForm form(GetParam().lines, kPoint);
    EXPECT_EQ(form.Text(ProfileBox::Name), GetParam().vards);
    EXPECT_EQ(form.Text(ProfileBox::Age), GetParam().vecums);
    EXPECT_EQ(form.Text(ProfileBox::Nick), GetParam().klicka);
    EXPECT_EQ(form.Ready(), GetParam().ready);
}

// The length counts letters and not bytes: "Ābolkrūmiņš" has eleven and loses its last one. The
// age is cut and tidied as if typed, so "1234" gives "123" and "05" gives "5". An age of letters
// is emptied, which leaves the form not ready although its line was there.
INSTANTIATE_TEST_SUITE_P(Files, ProfileLoadTest,
    ::testing::Values(LoadCase {"Complete", {"Jānis", "25", "Žurka"}, "Jānis", "25", "Žurka", true},
        LoadCase {"NoFile", {}, "", "", "", false},
        LoadCase {"TwoLines", {"Jānis", "25"}, "Jānis", "25", "", false},
        LoadCase {"LongNameCutToTenCharacters", {"Ābolkrūmiņš", "25", "Ēvaldiņš"}, "Ābolkrūmiņ", "25",
            "Ēvaldiņš", true},
        LoadCase {"AgeOfLettersEmptied", {"Jānis", "xyz", "Žurka"}, "Jānis", "", "Žurka", false},
        LoadCase {"AgeWithLeadingZero", {"Jānis", "05", "Žurka"}, "Jānis", "5", "Žurka", true},
        LoadCase {"AgeTooLongCutToThree", {"Jānis", "1234", "Žurka"}, "Jānis", "123", "Žurka", true},
        LoadCase {"ControlCharactersDropped", {"Jā\tnis", "25", "Žur\x7fka"}, "Jānis", "25", "Žurka", true}),
    [](const auto& info) { return std::string(info.param.name); });

using Outcome = ProfileForm::Outcome;

// The offered text is in the box before the answer, and the kept text is in it afterwards. The
// refused letters can be filled even when the outcome is Taken.
struct AnswerCase {
    const char* name;
    ProfileBox box;
    std::string offered;
    std::string answer;
    Outcome outcome;
    std::string kept;
    std::string refused;
};

void PrintTo(const AnswerCase& param, std::ostream* out) { *out << param.name; }

class ProfileAnswerTest : public ::testing::TestWithParam<AnswerCase> { };

TEST_P(ProfileAnswerTest, TakesWhatTheBoxKeepsOrLeavesTheOfferedText)
{
    const AnswerCase& given = GetParam();
    std::vector<std::string> lines {"Jānis", "25", "Žurka"};
    // The box's value serves as the index of its line, so ProfileBox has to keep the order of the
    // lines: name, age, nick.
    lines.at(static_cast<std::size_t>(given.box)) = given.offered;
    ProfileForm form(lines, kPoint);
    EXPECT_EQ(form.Enter(given.box, given.answer), (ProfileForm::Answer {given.outcome, given.refused}));
    EXPECT_EQ(form.Text(given.box), given.kept);
    // The other two boxes are filled, so the form is ready exactly when this one holds something.
    EXPECT_EQ(form.Ready(), !given.kept.empty());
}

// An answer with nothing in it, or with only spaces or control characters, keeps the offer, and is
// Empty only where there was no offer. "Ļoti garā kļička" is cut after ten characters, and the
// space that falls tenth stays. "25x" is refused as a whole rather than cut to "25". "Жора" has no
// letter that can be stored, so the offer stays, while "Zibens😀" is taken without its emoji, which
// is reported.
INSTANTIATE_TEST_SUITE_P(Answers, ProfileAnswerTest,
    ::testing::Values(
        AnswerCase {"NameTyped", ProfileBox::Name, "Jānis", "Pēteris", Outcome::Taken, "Pēteris", ""},
        AnswerCase {"EmptyKeepsTheOffer", ProfileBox::Name, "Jānis", "", Outcome::Taken, "Jānis", ""},
        AnswerCase {"SpacesKeepTheOffer", ProfileBox::Nick, "Žurka", "   ", Outcome::Taken, "Žurka", ""},
        AnswerCase {"EmptyWithoutAnOffer", ProfileBox::Nick, "", "", Outcome::Empty, "", ""},
        AnswerCase {
            "NickCutToTen", ProfileBox::Nick, "", "Ļoti garā kļička", Outcome::Taken, "Ļoti garā ", ""},
        AnswerCase {"ControlCharactersOnlyKeepTheOffer", ProfileBox::Name, "Jānis", "\x01\x02",
            Outcome::Taken, "Jānis", ""},
        AnswerCase {"AgeDigits", ProfileBox::Age, "", "33", Outcome::Taken, "33", ""},
        AnswerCase {"AgeLeadingZeros", ProfileBox::Age, "", "007", Outcome::Taken, "7", ""},
        AnswerCase {"AgeZero", ProfileBox::Age, "", "0", Outcome::Taken, "0", ""},
        AnswerCase {"AgeCutToThreeDigits", ProfileBox::Age, "", "12345", Outcome::Taken, "123", ""},
        AnswerCase {"AgeLettersRefused", ProfileBox::Age, "25", "25x", Outcome::NotANumber, "25", ""},
        AnswerCase {"AgeMinusSignKept", ProfileBox::Age, "", "-5", Outcome::Taken, "-5", ""},
        AnswerCase {"AgePlusSignDropped", ProfileBox::Age, "", "+7", Outcome::Taken, "7", ""},
        AnswerCase {"AgeEmptyKeepsTheOffer", ProfileBox::Age, "25", "", Outcome::Taken, "25", ""},
        AnswerCase {
            "CyrillicNameRefused", ProfileBox::Name, "Jānis", "Жора", Outcome::NotStorable, "Jānis", "Жора"},
        AnswerCase {"EmojiLeftOutOfTheNick", ProfileBox::Nick, "", "Zibens😀", Outcome::Taken, "Zibens", "😀"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileForm, FilledGivesTheThreeBoxesInOrder)
{
    // With no lines to start from, everything Filled returns comes from the three answers.
    ProfileForm form({}, kPoint);
    form.Enter(ProfileBox::Name, "Jānis");
    form.Enter(ProfileBox::Age, "25");
    form.Enter(ProfileBox::Nick, "Žurka");
    const Profile profile = form.Filled();
    EXPECT_EQ(profile.vards, "Jānis");
    EXPECT_EQ(profile.vecums, "25");
    EXPECT_EQ(profile.klicka, "Žurka");
}

TEST(ProfileForm, TheAgeBoxReadsNumbersWithTheLocalesSeparator)
{
    ProfileForm form({"Jānis", "7,", "Žurka"}, ",");
    EXPECT_EQ(form.Text(ProfileBox::Age), "7");
    // The refused answer changes nothing, so the box still holds "7" until ",5" replaces it with
    // "0,5", which just fits the three characters.
    EXPECT_EQ(form.Enter(ProfileBox::Age, "2.5").outcome, Outcome::NotANumber);
    EXPECT_EQ(form.Enter(ProfileBox::Age, ",5").outcome, Outcome::Taken);
    EXPECT_EQ(form.Text(ProfileBox::Age), "0,5");
}

struct ReadyCase {
    const char* name;
    Profile profile;
    bool ready;
};

class ReadyRuleTest : public ::testing::TestWithParam<ReadyCase> { };

// The rule asks only that no text is empty, so a single space passes. It is ProfileForm::Enter
// that treats an answer of spaces as no answer.
TEST_P(ReadyRuleTest, WantsSomethingInEveryBox)
{
    EXPECT_EQ(IsFilledIn(GetParam().profile), GetParam().ready);
}

INSTANTIATE_TEST_SUITE_P(Profiles, ReadyRuleTest,
    ::testing::Values(ReadyCase {"AllThree", {"J", "2", "Z"}, true},
        ReadyCase {"NoName", {"", "2", "Z"}, false}, ReadyCase {"NoAge", {"J", "", "Z"}, false},
        ReadyCase {"NoNick", {"J", "2", ""}, false}, ReadyCase {"Nothing", {}, false},
        ReadyCase {"SpacesCount", {" ", " ", " "}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The cuts expected in the other tables rest on these lengths, such as "12345" giving "123", so a
// change here has to be carried over to them.
TEST(BoxLength, TheNameAndTheNickTakeTenAndTheAgeThree)
{
    EXPECT_EQ(BoxLength(ProfileBox::Name), 10U);
    EXPECT_EQ(BoxLength(ProfileBox::Age), 3U);
    EXPECT_EQ(BoxLength(ProfileBox::Nick), 10U);
}

class ProfileInputTest : public ::testing::TestWithParam<ProfileInput> { };

// The same table runs through the dialog's boxes and through the terminal program.
TEST_P(ProfileInputTest, TheBoxKeepsWhatEveryFrontEndKeeps)
{
    // Only the kept text is compared; the letters refused play no part in this table.
    EXPECT_EQ(PutIntoBox(GetParam().box, GetParam().text, kPoint).kept, GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ProfileInputTest, ::testing::ValuesIn(kProfileInputs),
    [](const auto& info) { return std::string(info.param.name); });

struct CutCase {
    const char* name;
    std::string text;
    std::string kept;
};

class BoxLengthCutTest : public ::testing::TestWithParam<CutCase> { };

// The windows' boxes count UTF-16 units: a letter beyond the basic plane takes two, and one that
// no longer fits whole is left out.
TEST_P(BoxLengthCutTest, CountsAsTheWindowsBoxesCount)
{
    EXPECT_EQ(PutIntoBox(ProfileBox::Name, GetParam().text, kPoint).kept, GetParam().kept);
}

// "ABCDEFGH😀I" shows that the cut comes before the refusal. Eight letters and the emoji's two
// units fill the ten, so the "I" is cut off, and then the emoji is refused because Windows-1257
// lacks it, which leaves "ABCDEFGH". Refusing first would have kept the "I".
INSTANTIATE_TEST_SUITE_P(Names, BoxLengthCutTest,
    ::testing::Values(CutCase {"TenLatvianLetters", "ĀĒĪŪŠŽČĢĶĻŅ", "ĀĒĪŪŠŽČĢĶĻ"},
        CutCase {"EmojiTakesTwo", "ABCDEFGH😀I", "ABCDEFGH"},
        CutCase {"EmojiHalfBeyond", "ABCDEFGHI😀", "ABCDEFGHI"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tumsvaldis::testing
