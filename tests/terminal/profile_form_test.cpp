/*
 * Checks the form behind the player's profile, from the lines of a file through typed answers to
 * the finished profile. The first table builds a form from lines alone and reads back its boxes
 * and whether it is ready. The second offers a text in one box, enters an answer there and checks
 * both the verdict and the text that remains. The last test starts from an empty form, fills the
 * boxes and takes the profile out.
 */
#include "terminal/profile_form.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tumsvaldis::terminal {
namespace {

struct LoadCase {
    const char* name;
    // The file's lines in the order name, age, nickname; boxes without a line stay empty.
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
    const ProfileForm form(GetParam().lines);
    EXPECT_EQ(form.Text(ProfileBox::Name), GetParam().vards);
    EXPECT_EQ(form.Text(ProfileBox::Age), GetParam().vecums);
    EXPECT_EQ(form.Text(ProfileBox::Nick), GetParam().klicka);
    EXPECT_EQ(form.Ready(), GetParam().ready);
}

// The limit of ten counts letters, not bytes: "Ābolkrūmiņš" has eleven and loses only its last. An
// age that is not a number is emptied, which leaves the form not ready, while "05" is kept as "5".
// Tabs and the delete character vanish without a gap.
INSTANTIATE_TEST_SUITE_P(Files, ProfileLoadTest,
    ::testing::Values(LoadCase {"Complete", {"Jānis", "25", "Žurka"}, "Jānis", "25", "Žurka", true},
        LoadCase {"NoFile", {}, "", "", "", false},
        LoadCase {"TwoLines", {"Jānis", "25"}, "Jānis", "25", "", false},
        LoadCase {"LongNameCutToTenCharacters", {"Ābolkrūmiņš", "25", "Ēvaldiņš"}, "Ābolkrūmiņ", "25",
            "Ēvaldiņš", true},
        LoadCase {"AgeOfLettersEmptied", {"Jānis", "xyz", "Žurka"}, "Jānis", "", "Žurka", false},
        LoadCase {"AgeWithLeadingZero", {"Jānis", "05", "Žurka"}, "Jānis", "5", "Žurka", true},
        LoadCase {"ControlCharactersDropped", {"Jā\tnis", "25", "Žur\x7fka"}, "Jānis", "25", "Žurka", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct AnswerCase {
    const char* name;
    ProfileBox box;
    // What the box holds before the answer; an empty answer accepts it.
    std::string offered;
    std::string answer;
    ProfileForm::Answer result;
    std::string kept;
};

void PrintTo(const AnswerCase& param, std::ostream* out) { *out << param.name; }

class ProfileAnswerTest : public ::testing::TestWithParam<AnswerCase> { };

TEST_P(ProfileAnswerTest, TakesTheAnswerOrKeepsTheOfferedText)
{
    const AnswerCase& given = GetParam();
    std::vector<std::string> lines {"Jānis", "25", "Žurka"};
    // The box's value serves as the line's index, so the enumeration must keep the order of the
    // file: name, age, nickname.
    lines.at(static_cast<std::size_t>(given.box)) = given.offered;
    ProfileForm form(lines);
    EXPECT_EQ(form.Enter(given.box, given.answer), given.result);
    EXPECT_EQ(form.Text(given.box), given.kept);
    // The other two boxes are always filled here, so readiness depends on this box alone. A
    // refused answer over a good offer still leaves the form ready.
    EXPECT_EQ(form.Ready(), !given.kept.empty());
}

// An answer of nothing or only spaces takes the offer, and is Empty only when there is none. A
// refusal leaves the old text: "25x" over "25" keeps "25". The cut comes after ten letters even if
// a space is the tenth, as in "Ļoti garā ". Leading zeros go, but a lone "0" stays.
INSTANTIATE_TEST_SUITE_P(Answers, ProfileAnswerTest,
    ::testing::Values(
        AnswerCase {"NameTyped", ProfileBox::Name, "Jānis", "Pēteris", ProfileForm::Answer::Taken, "Pēteris"},
        AnswerCase {"EmptyKeepsTheOffer", ProfileBox::Name, "Jānis", "", ProfileForm::Answer::Taken, "Jānis"},
        AnswerCase {
            "SpacesKeepTheOffer", ProfileBox::Nick, "Žurka", "   ", ProfileForm::Answer::Taken, "Žurka"},
        AnswerCase {"EmptyWithoutAnOffer", ProfileBox::Nick, "", "", ProfileForm::Answer::Empty, ""},
        AnswerCase {"NickCutToTen", ProfileBox::Nick, "", "Ļoti garā kļička", ProfileForm::Answer::Taken,
            "Ļoti garā "},
        AnswerCase {"AgeDigits", ProfileBox::Age, "", "33", ProfileForm::Answer::Taken, "33"},
        AnswerCase {"AgeLeadingZeros", ProfileBox::Age, "", "007", ProfileForm::Answer::Taken, "7"},
        AnswerCase {"AgeZero", ProfileBox::Age, "", "0", ProfileForm::Answer::Taken, "0"},
        AnswerCase {"AgeCutToThreeDigits", ProfileBox::Age, "", "12345", ProfileForm::Answer::Taken, "123"},
        AnswerCase {"AgeLettersRefused", ProfileBox::Age, "25", "25x", ProfileForm::Answer::NotDigits, "25"},
        AnswerCase {"AgeSignRefused", ProfileBox::Age, "", "-5", ProfileForm::Answer::NotDigits, ""},
        AnswerCase {"AgeEmptyKeepsTheOffer", ProfileBox::Age, "25", "", ProfileForm::Answer::Taken, "25"},
        AnswerCase {"CyrillicNameRefused", ProfileBox::Name, "Jānis", "Жора",
            ProfileForm::Answer::NotStorable, "Jānis"},
        AnswerCase {
            "EmojiNickRefused", ProfileBox::Nick, "", "Zibens😀", ProfileForm::Answer::NotStorable, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileForm, FilledGivesTheThreeBoxesInOrder)
{
    // No lines at all, so everything in the profile below must come from the three answers.
    ProfileForm form({});
    form.Enter(ProfileBox::Name, "Jānis");
    form.Enter(ProfileBox::Age, "25");
    form.Enter(ProfileBox::Nick, "Žurka");
    const Profile profile = form.Filled();
    EXPECT_EQ(profile.vards, "Jānis");
    EXPECT_EQ(profile.vecums, "25");
    EXPECT_EQ(profile.klicka, "Žurka");
}

} // namespace
} // namespace tumsvaldis::terminal
