// SPDX-License-Identifier: GPL-3.0-or-later
#include "career_rules.h"

#include "encodings/utf8.h"
#include "texts/catalogue.h"
#include "texts/format.h"

#include <algorithm>
#include <array>
#include <limits>

namespace tumsvaldis {

namespace {

// TRANSLATORS: the leader's nickname shown while no one holds the record.
constexpr const char* kNoLeader = N_("Rekordu nav!");

constexpr int kLowestPercent = 11;
constexpr int kPercentValues = 90;

// One test of the rank ladder: a rating from `lowest` to `highest`, both included, gets the level;
// a test without a bound on one side takes every rating on that side.
struct RankTest {
    int lowest = 0;
    int highest = 0;
    int level = 0;
};

constexpr int kNoLowerBound = std::numeric_limits<int>::min();
constexpr int kNoUpperBound = std::numeric_limits<int>::max();

// The ladder's ten tests in order, each a band strictly between two ratings. Test 10 starts at
// 899, inside the band of test 9.
constexpr std::array<RankTest, kRankTestCount> kRankTests {{
    {kNoLowerBound, 10 - 1, 1},
    {9 + 1, 30 - 1, 2},
    {29 + 1, 60 - 1, 3},
    {59 + 1, 100 - 1, 4},
    {99 + 1, 150 - 1, 5},
    {149 + 1, 300 - 1, 6},
    {299 + 1, 450 - 1, 7},
    {449 + 1, 650 - 1, 8},
    {649 + 1, 900 - 1, 9},
    {898 + 1, kNoUpperBound, 10},
}};

bool Matches(const RankTest& test, int reitings)
{
    return reitings >= test.lowest && reitings <= test.highest;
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
    const std::string digits = std::to_string(reitings);
    // ASCII text has one character a byte, so its bytes compare as its characters do; the points
    // of a record the game wrote are always so.
    const bool ascii = std::ranges::none_of(punkti, [](char byte) { return (byte & 0x80) != 0; });
    if (ascii) {
        return digits.size() != punkti.size() ? digits.size() > punkti.size()
                                              : std::string_view(digits) > punkti;
    }
    const std::u32string rating = DecodeUtf8(digits);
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
