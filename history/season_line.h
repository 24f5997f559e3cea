#pragma once

#include "history/season_record.h"

#include <optional>
#include <string>
#include <string_view>

namespace tumsvaldis {

// The history file's first line: the names of the columns of SeasonLine.
std::string SeasonHeaderLine();

// A season as one line of the history file, without its line end: the columns of the header in
// order, the moment the season ended in ISO 8601 UTC, the new leader as 1 or 0, and the whole
// timeline in the last column (see TimelineField).
std::string SeasonLine(const SeasonRecord& season);

// The season a line holds; nothing when it is not UTF-8, has another number of columns, or a column
// does not hold what it should.
std::optional<SeasonRecord> ParseSeasonLine(std::string_view line);

// The timeline packed in one column: the days in order, separated by ";", each as
// "rating:money:rank:arrests", e.g. "8:64:1:0;8:64:1:1;15:120:2:0".
std::string TimelineField(const std::vector<DayMark>& timeline);
std::optional<std::vector<DayMark>> ParseTimelineField(std::string_view field);

} // namespace tumsvaldis
