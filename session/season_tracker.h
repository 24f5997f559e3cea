// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/career_state.h"
#include "history/season_record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tumsvaldis {

// What one season goes through while it is played, for the history of seasons: the player's
// deeds, which the session tells it of, and how the season stood at the end of each day, which it
// watches for itself. It keeps watching for as long as the game's record lives.
class SeasonTracker {
public:
    // Follows the game from its start: before Career::Start.
    static std::shared_ptr<SeasonTracker> Follow(const CareerState& state);

    explicit SeasonTracker(const CareerState& state);

    // Every crime committed counts, one that ends in an arrest too.
    void CrimeCommitted();
    void Arrested();
    void BribePaid();
    void BribeRefused();

    // The finished season, once: the first time it is asked for after the day has passed the
    // season's last; nothing before that, and nothing again.
    std::optional<SeasonRecord> TakeFinished(std::int64_t endedAt);

private:
    void DayChanged(int day);
    void LevelChanged(int level);
    void RecordChanged(const std::string& points);
    bool Finished() const;

    const CareerState& state_;
    SeasonRecord season_;
    std::string recordPoints_;
    int lastDay_ = 0;
    int arrestsToday_ = 0;
    bool taken_ = false;
};

} // namespace tumsvaldis
