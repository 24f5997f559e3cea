// SPDX-License-Identifier: GPL-3.0-or-later
#include "career_rules.h"

#include "encodings/utf8.h"
#include "texts/catalogue.h"
#include "texts/format.h"

#include <array>
#include <optional>

namespace tumsvaldis {

namespace {

// TRANSLATORS: the leader's nickname shown while no one holds the record.
constexpr const char* kNoLeader = N_("Rekordu nav!");

constexpr int kLowestPercent = 11;
constexpr int kPercentValues = 90;

// One test of the rank ladder: a rating strictly between the two bounds gets the level; a test
// without a bound on one side takes every rating on that side.
struct RankTest {
    std::optional<int> above;
    std::optional<int> below;
    int level = 0;
};

constexpr std::optional<int> kNoBound = std::nullopt;

// The ladder's ten tests in order. Test 10 starts at 899, inside the band of test 9.
constexpr std::array<RankTest, kRankTestCount> kRankTests {{
    {kNoBound, 10, 1},
    {9, 30, 2},
    {29, 60, 3},
    {59, 100, 4},
    {99, 150, 5},
    {149, 300, 6},
    {299, 450, 7},
    {449, 650, 8},
    {649, 900, 9},
    {898, kNoBound, 10},
}};

bool Matches(const RankTest& test, int reitings)
{
    const bool aboveLow = !test.above || reitings > *test.above;
    const bool belowHigh = !test.below || reitings < *test.below;
    return aboveLow && belowHigh;
}

} // namespace

int DrawPercent(RandomSource& random)
{
    return kLowestPercent + static_cast<int>(kPercentValues * random.Draw());
}

Offer OfferFor(int level, int risk)
{
    const int reit = level * (risk / 10);
    return {risk, reit, reit * level * risk / 10};
}

RankLevels LadderAssignments(int reitings)
{
    RankLevels levels;
    for (const RankTest& test : kRankTests) {
        if (Matches(test, reitings)) {
            levels.push_back(test.level);
        }
    }
    return levels;
}

bool RatingBeatsRecord(int reitings, std::string_view punkti)
{
    if (reitings < 0) {
        return false;
    }
    const std::u32string rating = DecodeUtf8(std::to_string(reitings));
    const std::u32string record = DecodeUtf8(punkti);
    if (rating.size() != record.size()) {
        return rating.size() > record.size();
    }
    return rating > record;
}

int BribeFor(int level) { return kBribePerLevel * level; }

std::string BribeQuestion(int level)
{
    return Format(
        Tr("Vecais, tevi pieķēra! Lai atmāzētos tev ir jāmaksā {0} naudiņas. Vai maksāsi?"), BribeFor(level));
}

std::string NoLeader() { return kNoLeader; }

std::string ShownLeader(const std::string& boss) { return boss == kNoLeader ? Tr(kNoLeader) : boss; }

std::string DayLine(int diena) { return Format(Tr("Diena {0} no {1}"), diena, kSeasonDays); }

std::string DateLine(const CalendarDay& today)
{
    // TRANSLATORS: today's date: {0} the day of the month, {1} the month's name, {2} the weekday's.
    return Format(Tr("{0}. {1} - {2}"), today.day, today.month, today.weekday);
}

} // namespace tumsvaldis
