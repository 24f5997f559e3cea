// SPDX-License-Identifier: GPL-3.0-or-later
// The language chosen from a player's locale variables, and the catalogue speaking it, the game's
// own English catalogue included, whatever the locale.
#include "texts/catalogue.h"
#include "texts/language.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ostream>
#include <string>

namespace tumsvaldis {
namespace {

struct ChoiceCase {
    const char* name;
    LocaleVariables variables;
    Language expected;
};

void PrintTo(const ChoiceCase& param, std::ostream* out) { *out << param.name; }

class ChooseLanguageTest : public ::testing::TestWithParam<ChoiceCase> { };

TEST_P(ChooseLanguageTest, FollowsTheLocaleAsGettextDoes)
{
    EXPECT_EQ(ChooseLanguage(GetParam().variables), GetParam().expected);
}

constexpr Language kLatvian = Language::Latvian;
constexpr Language kEnglish = Language::English;

INSTANTIATE_TEST_SUITE_P(Environments, ChooseLanguageTest,
    ::testing::Values(ChoiceCase {"NothingSet", {}, kLatvian},
        ChoiceCase {"PlainLocale", {"", "", "", "C"}, kLatvian},
        ChoiceCase {"PosixLocale", {"", "", "", "POSIX"}, kLatvian},
        ChoiceCase {"PlainUtf8Locale", {"", "", "", "C.UTF-8"}, kLatvian},
        ChoiceCase {"AmericanLocale", {"", "", "", "en_US.UTF-8"}, kEnglish},
        ChoiceCase {"BritishLocaleWithModifier", {"", "", "", "en_GB.ISO-8859-15@euro"}, kEnglish},
        ChoiceCase {"BareEnglish", {"", "", "", "en"}, kEnglish},
        ChoiceCase {"LatvianLocale", {"", "", "", "lv_LV.UTF-8"}, kLatvian},
        ChoiceCase {"LanguageTheGameLacks", {"", "", "", "de_DE.UTF-8"}, kLatvian},
        ChoiceCase {"NotEnglishThoughItStartsSo", {"", "", "", "eng"}, kLatvian},
        ChoiceCase {"AllCategoriesOverMessages", {"", "en_GB.UTF-8", "lv_LV.UTF-8", "lv_LV.UTF-8"}, kEnglish},
        ChoiceCase {"PlainAllCategoriesOverLang", {"", "C", "", "en_US.UTF-8"}, kLatvian},
        ChoiceCase {"MessagesOverLang", {"", "", "en_US.UTF-8", "lv_LV.UTF-8"}, kEnglish},
        ChoiceCase {"LanguageForcesLatvian", {"lv", "", "", "en_US.UTF-8"}, kLatvian},
        ChoiceCase {"LanguageForcesEnglish", {"en", "", "", "lv_LV.UTF-8"}, kEnglish},
        ChoiceCase {"LanguageCountsInThePlainLocale", {"en", "C", "", ""}, kEnglish},
        ChoiceCase {"FirstSpokenLanguageOfTheList", {"de:en_GB:lv", "", "", "lv_LV.UTF-8"}, kEnglish},
        ChoiceCase {"LatvianFirstInTheList", {"lv:en", "", "", "en_US.UTF-8"}, kLatvian},
        ChoiceCase {"ListWithoutASpokenLanguage", {"de:fr", "", "", "en_US.UTF-8"}, kLatvian},
        ChoiceCase {"EmptyEntriesOfTheList", {"::en", "", "", ""}, kEnglish}),
    [](const auto& info) { return std::string(info.param.name); });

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
    SpeakLanguage(Language::English);
    EXPECT_EQ(Tr("Diena {0} no {1}"), "Day {0} of {1}");
}

TEST_P(SpokenLanguageTest, GivesTheLatvianTexts)
{
    SpeakLanguage(Language::English);
    ASSERT_EQ(Tr("Diena {0} no {1}"), "Day {0} of {1}");
    SpeakLanguage(Language::Latvian);
    EXPECT_EQ(Tr("Diena {0} no {1}"), "Diena {0} no {1}");
}

// gettext reads no LANGUAGE in the plain locale, which is what a player's LANGUAGE=en meets there.
INSTANTIATE_TEST_SUITE_P(Locales, SpokenLanguageTest,
    ::testing::Values(
        LocaleCase {"Plain", "C"}, LocaleCase {"Posix", "POSIX"}, LocaleCase {"Utf8", "C.UTF-8"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tumsvaldis
