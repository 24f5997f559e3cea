// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/leader_record.h"
#include "history/season_record.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace tumsvaldis::ui {

// The season that holds the leader record: the last one saved that set a new record with this
// nickname and these points. None when the record was set before the history kept it, or removed.
std::optional<std::size_t> LeaderSeason(const std::vector<SeasonRecord>& saved, const LeaderRecord& leader);

// The leader record's points, when they are a number.
std::optional<int> LeaderPoints(const LeaderRecord& leader);

} // namespace tumsvaldis::ui
