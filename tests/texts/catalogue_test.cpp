// SPDX-License-Identifier: GPL-3.0-or-later
// The game's texts looked up in the catalogue that the build compiled from xx.po, as a program finds
// them after setlocale(LC_ALL, "") in a player's environment.
#include "texts/catalogue.h"
#include "texts/format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ostream>
#include <string>

namespace tumsvaldis {
namespace {

constexpr const char* kSource = "Diena {0} no {1}";
constexpr const char* kTranslation = "xx {1} → {0} ā";

// Each test sets the locale and LANGUAGE as a player's environment would, and puts back the C
// locale after.
class LocaleTest : public ::testing::Test {
protected:
    // False when this machine has no such locale. language: LANGUAGE, unset when null.
    static bool UseLocale(const char* locale, const char* language)
    {
        // The Latvian locales are the ones the test setup compiled; C and C.UTF-8 come with glibc.
        setenv("LOCPATH", TUMSVALDIS_TEST_LOCALES, 1);
        if (language != nullptr) {
            setenv("LANGUAGE", language, 1);
        } else {
            unsetenv("LANGUAGE");
        }
        if (std::setlocale(LC_ALL, locale) == nullptr) {
            return false;
        }
        OpenCatalogue(TUMSVALDIS_TEST_CATALOGUES);
        return true;
    }

    void TearDown() override
    {
        std::setlocale(LC_ALL, "C");
        unsetenv("LANGUAGE");
        unsetenv("LOCPATH");
    }
};

struct LookupCase {
    const char* name;
    const char* locale;
    const char* language;
    const char* expected;
};

void PrintTo(const LookupCase& param, std::ostream* out) { *out << param.name; }

class CatalogueLookupTest : public LocaleTest, public ::testing::WithParamInterface<LookupCase> { };

TEST_P(CatalogueLookupTest, GivesTheTranslationOrTheLatvianText)
{
    if (!UseLocale(GetParam().locale, GetParam().language)) {
        GTEST_SKIP() << "this machine has no locale " << GetParam().locale;
    }
    EXPECT_EQ(Tr(kSource), GetParam().expected);
}

// A UTF-8 translation is given in UTF-8 also in a locale of another character set, and the plain C
// locale never reads LANGUAGE.
INSTANTIATE_TEST_SUITE_P(Locales, CatalogueLookupTest,
    ::testing::Values(LookupCase {"C", "C", nullptr, kSource},
        LookupCase {"CWithLanguage", "C", "xx", kSource}, LookupCase {"Utf8", "C.UTF-8", nullptr, kSource},
        LookupCase {"Utf8WithLanguage", "C.UTF-8", "xx", kTranslation},
        LookupCase {"LatvianUtf8", "lv_LV.UTF-8", nullptr, kSource},
        LookupCase {"LatvianUtf8WithLanguage", "lv_LV.UTF-8", "xx", kTranslation},
        LookupCase {"LatvianIso885913", "lv_LV.ISO-8859-13", nullptr, kSource},
        LookupCase {"LatvianIso885913WithLanguage", "lv_LV.ISO-8859-13", "xx", kTranslation},
        LookupCase {"UnknownLanguage", "C.UTF-8", "yy", kSource}),
    [](const auto& info) { return std::string(info.param.name); });

// Lookups are remembered, but never across a change of the language.
TEST_F(LocaleTest, FollowsTheLanguageFromOneLookupToTheNext)
{
    ASSERT_TRUE(UseLocale("C.UTF-8", nullptr));
    EXPECT_EQ(Tr(kSource), kSource);

    setenv("LANGUAGE", "xx", 1);
    EXPECT_EQ(Tr(kSource), kTranslation);

    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(Tr(kSource), kSource);
}

class TranslatedTest : public LocaleTest {
protected:
    void SetUp() override { ASSERT_TRUE(UseLocale("C.UTF-8", "xx")); }
};

TEST_F(TranslatedTest, GivesATextMissingFromTheCatalogueAsItIs)
{
    EXPECT_EQ(Tr("Rekordu nav!"), "Rekordu nav!");
}

// The empty key would find the catalogue's header.
TEST_F(TranslatedTest, GivesTheEmptyTextAsItIs) { EXPECT_EQ(Tr(""), ""); }

TEST_F(TranslatedTest, PutsTheValuesInTheTranslationsOrder)
{
    EXPECT_EQ(Format(Tr(kSource), 5, 150), "xx 150 → 5 ā");
}

} // namespace
} // namespace tumsvaldis
