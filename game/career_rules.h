// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/random_source.h"
#include "game/shell.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tumsvaldis {

inline constexpr int kSeasonDays = 150;
// The ranks run from the first to the last, Tumsvaldis.
inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 10;
inline constexpr int kBribePerLevel = 100;
inline constexpr int kDaysLostByRefusing = 3;
// The crimes a rank offers, each an option to choose.
inline constexpr int kCrimesPerRank = 7;

struct Offer {
    int risk = 0;
    int reit = 0;
    int nav = 0;

    bool operator==(const Offer&) const = default;
};

// 11 + floor(90 u) for a fresh u: each whole number 11..100 equally likely.
int DrawPercent(RandomSource& random);

// The offer paid at this rank for this risk of arrest.
Offer OfferFor(int level, int risk);

// The ladder tests a rating once for each rank.
inline constexpr std::size_t kRankTestCount = kLastLevel;

// The levels the rank ladder assigns for one rating, held in place: a turn asks for them at every
// change of rating.
class RankLevels {
public:
    using value_type = int;
    using const_iterator = const int*;

    void push_back(int level) { levels_.at(count_++) = level; }
    const int* begin() const { return levels_.data(); }
    const int* end() const { return levels_.data() + count_; }
    std::size_t size() const { return count_; }
    int back() const { return levels_.at(count_ - 1); }

private:
    std::array<int, kRankTestCount> levels_ {};
    std::size_t count_ = 0;
};

// The levels the rank ladder assigns for this rating, in the order of its tests; a rating on
// the border of two bands gets both, and the last one stands.
RankLevels LadderAssignments(int reitings);

// Whether the rating beats the record's points, compared as numbers written in digits: the longer
// text is the greater, texts of one length go by their first differing character. A negative
// rating never wins; an equal one loses.
bool RatingBeatsRecord(int reitings, std::string_view punkti);

int BribeFor(int level);
std::string BribeQuestion(int level);

std::string DayLine(int diena);

// The leader's nickname a record without a leader holds, in Latvian in every language, so that
// the record reads the same in each.
std::string NoLeader();

// The leader's nickname as the player reads it: the no-leader mark in the player's language.
std::string ShownLeader(const std::string& boss);

// Today as "d. mmmm - dddd".
std::string DateLine(const CalendarDay& today);

} // namespace tumsvaldis
