// SPDX-License-Identifier: GPL-3.0-or-later
#include "stored_columns.h"

#include "common/whole_number.h"
#include "game/career_rules.h"
#include "history/season_line.h"
#include "iso_time.h"
#include "texts/catalogue.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tumsvaldis {

namespace {

// Turns a SeasonRecord into the cells of the history file and back, by a table with one entry for
// each column. An entry pairs a writer, a reader and a text for display; most come from templates
// whose member pointer picks the field, so one body serves several columns. The Stored enum
// indexes the table, so both must keep the same order.
std::optional<int> Number(std::string_view text) { return WholeNumber<int>(text); }

// Takes 0 but refuses "-3"; rating and money go by Number instead, so they may be negative.
std::optional<int> Count(std::string_view text)
{
    const std::optional<int> number = Number(text);
    return number && *number >= 0 ? number : std::nullopt;
}

// Refuses "0" as well: an unknown rank is an empty cell, which a reader is not given.
std::optional<int> Rank(std::string_view text)
{
    const std::optional<int> number = Number(text);
    return number && *number >= kFirstLevel && *number <= kLastLevel ? number : std::nullopt;
}

// A whole number column, read by its rule.
template <int SeasonRecord::*Field, std::optional<int> (*Rule)(std::string_view)>
bool ReadNumber(std::string_view cell, SeasonRecord& season)
{
    const std::optional<int> value = Rule(cell);
    // A refused cell leaves 0, which can also be a real value, so only the result tells the two
    // apart.
    season.*Field = value.value_or(0);
    return value.has_value();
}

template <int SeasonRecord::*Field> std::string NumberText(const SeasonRecord& season)
{
    return std::to_string(season.*Field);
}

// An unknown rank (0) stays unknown: no rank is 0.
template <int SeasonRecord::*Field> std::string RankText(const SeasonRecord& season)
{
    // A written "0" would be refused by Rank when the line is read back.
    return season.*Field == 0 ? std::string() : std::to_string(season.*Field);
}

template <std::string SeasonRecord::*Field> bool ReadText(std::string_view cell, SeasonRecord& season)
{
    // Undoes WriteText: "'=x" becomes "=x" again.
    season.*Field = TextOfCell(cell);
    return true;
}

template <std::string SeasonRecord::*Field> std::string WriteText(const SeasonRecord& season)
{
    return SpreadsheetText(season.*Field);
}

template <std::string SeasonRecord::*Field> std::string PlainText(const SeasonRecord& season)
{
    return season.*Field;
}

std::string EndedText(const SeasonRecord& season) { return IsoUtcTime(season.endedAt); }

bool ReadEnded(std::string_view cell, SeasonRecord& season)
{
    const std::optional<std::int64_t> ended = ParseIsoTime(cell);
    season.endedAt = ended.value_or(0);
    return ended.has_value();
}

std::string LeaderFlag(const SeasonRecord& season) { return season.newLeader ? "1" : "0"; }

bool ReadLeaderFlag(std::string_view cell, SeasonRecord& season)
{
    season.newLeader = cell == "1";
    // Exactly one character counts: "01" or "true" is refused, with the flag left false.
    return cell == "1" || cell == "0";
}

// Passing the timeline on as a vector goes through Days(), which reads a kept field on first use.
std::string TimelineText(const SeasonRecord& season) { return TimelineField(season.timeline); }

// A first day with a negative rating, as in "-5:64:1:0", begins with "-" and so needs the "'" too.
std::string WriteTimeline(const SeasonRecord& season) { return SpreadsheetText(TimelineText(season)); }

// The days are checked now and read when first asked for.
bool ReadTimeline(std::string_view cell, SeasonRecord& season)
{
    // Taken off before the check, which knows no "'"; the copy is then moved into the timeline,
    // which outlives the cell.
    std::string field = TextOfCell(cell);
    if (!IsTimelineField(field)) {
        return false;
    }
    // Must follow the check: Days() turns a field it cannot read into no days, without a word.
    season.timeline = Timeline::OfCheckedField(std::move(field));
    return true;
}

template <int SeasonRecord::*Field, std::optional<int> (*Rule)(std::string_view)>
constexpr StoredColumn NumberColumn(std::string_view name, const char* heading = "")
{
    return {name, heading, NumberText<Field>, ReadNumber<Field, Rule>, NumberText<Field>};
}

template <int SeasonRecord::*Field>
constexpr StoredColumn RankColumn(std::string_view name, const char* heading = "")
{
    return {name, heading, RankText<Field>, ReadNumber<Field, Rank>, RankText<Field>};
}

template <std::string SeasonRecord::*Field>
constexpr StoredColumn TextColumn(std::string_view name, const char* heading = "")
{
    return {name, heading, WriteText<Field>, ReadText<Field>, PlainText<Field>};
}

// In the order of Stored.
constexpr std::array kColumns {
    StoredColumn {"ended", N_("Beigās"), EndedText, ReadEnded, EndedText},
    TextColumn<&SeasonRecord::name>("name"),
    TextColumn<&SeasonRecord::age>("age"),
    TextColumn<&SeasonRecord::nickname>("nickname", N_("Kļička")),
    NumberColumn<&SeasonRecord::rating, Number>("rating", N_("Punkti")),
    RankColumn<&SeasonRecord::finalRank>("final_rank", N_("Pakāpe")),
    TextColumn<&SeasonRecord::finalRankTitle>("final_rank_title"),
    RankColumn<&SeasonRecord::highestRank>("highest_rank"),
    NumberColumn<&SeasonRecord::money, Number>("money"),
    NumberColumn<&SeasonRecord::crimes, Count>("crimes"),
    NumberColumn<&SeasonRecord::arrests, Count>("arrests"),
    NumberColumn<&SeasonRecord::bribesPaid, Count>("bribes_paid"),
    NumberColumn<&SeasonRecord::bribesRefused, Count>("bribes_refused"),
    StoredColumn {"new_leader", N_("Līderis"), LeaderFlag, ReadLeaderFlag, LeaderFlag},
    StoredColumn {"timeline", "", WriteTimeline, ReadTimeline, TimelineText},
};

// Catches a missing or extra entry, not two swapped ones, and counts on Timeline staying the last
// of Stored.
static_assert(kColumns.size() == static_cast<std::size_t>(Stored::Timeline) + 1);

} // namespace

std::span<const StoredColumn> StoredColumns() { return kColumns; }

const StoredColumn& ColumnOf(Stored column) { return kColumns.at(static_cast<std::size_t>(column)); }

} // namespace tumsvaldis
