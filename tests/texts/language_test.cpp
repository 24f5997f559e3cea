// SPDX-License-Identifier: GPL-3.0-or-later
// The language chosen from a player's locale variables, and the catalogue speaking it, the game's
// own English catalogue included, whatever the locale.
#include "texts/catalogue.h"
#include "texts/language.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace tumsvaldis {
namespace {

struct ChoiceCase {
    std::string name;
    LocaleVariables variables;
    Language expected;
};

void PrintTo(const ChoiceCase& param, std::ostream* out) { *out << param.name; }

// The table of cases the launcher's check reads too: a line a case, its fields split by "|".
std::vector<ChoiceCase> ChoiceCases()
{
    std::ifstream table(TUMSVALDIS_LANGUAGE_CASES);
    std::vector<ChoiceCase> cases;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '|');) {
            fields.push_back(field);
        }
        fields.resize(6);
        cases.push_back({fields[0], {fields[1], fields[2], fields[3], fields[4]}, fields[5]});
    }
    return cases;
}

class ChooseLanguageTest : public ::testing::TestWithParam<ChoiceCase> { };

TEST_P(ChooseLanguageTest, FollowsTheLocaleAsGettextDoes)
{
    EXPECT_EQ(ChooseLanguage(GetParam().variables), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Environments, ChooseLanguageTest, ::testing::ValuesIn(ChoiceCases()),
    [](const auto& info) { return info.param.name; });

struct LocaleCase {
    const char* name;
    const char* locale;
};

void PrintTo(const LocaleCase& param, std::ostream* out) { *out << param.name; }

// The texts of the catalogue the build compiled from po/en.po, in the locale a player may have.
class SpokenLanguageTest : public ::testing::TestWithParam<LocaleCase> {
protected:
    void SetUp() override
    {
        if (std::setlocale(LC_ALL, GetParam().locale) == nullptr) {
            GTEST_SKIP() << "this machine has no locale " << GetParam().locale;
        }
        OpenCatalogue(TUMSVALDIS_BUILD_LOCALE);
    }

    void TearDown() override
    {
        std::setlocale(LC_ALL, "C");
        unsetenv("LANGUAGE");
    }
};

TEST_P(SpokenLanguageTest, GivesTheEnglishTexts)
{
    SpeakLanguage("en");
    EXPECT_EQ(Tr("Diena {0} no {1}"), "Day {0} of {1}");
}

TEST_P(SpokenLanguageTest, GivesTheLatvianTexts)
{
    SpeakLanguage("en");
    ASSERT_EQ(Tr("Diena {0} no {1}"), "Day {0} of {1}");
    SpeakLanguage("lv");
    EXPECT_EQ(Tr("Diena {0} no {1}"), "Diena {0} no {1}");
}

// gettext reads no LANGUAGE in the plain locale, which is what a player's LANGUAGE=en meets there.
INSTANTIATE_TEST_SUITE_P(Locales, SpokenLanguageTest,
    ::testing::Values(
        LocaleCase {"Plain", "C"}, LocaleCase {"Posix", "POSIX"}, LocaleCase {"Utf8", "C.UTF-8"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tumsvaldis
