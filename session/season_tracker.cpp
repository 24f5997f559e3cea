// SPDX-License-Identifier: GPL-3.0-or-later
#include "season_tracker.h"

#include "game/career_rules.h"

#include <algorithm>
#include <utility>

namespace tumsvaldis {

std::shared_ptr<SeasonTracker> SeasonTracker::Follow(const CareerState& state)
{
    auto tracker = std::make_shared<SeasonTracker>(state);
    // The fields' watchers share the tracker, so that it lives as long as they may run.
    state.Diena.Watch([tracker](int day) { tracker->DayChanged(day); });
    state.Level.Watch([tracker](int level) { tracker->LevelChanged(level); });
    state.Punkti.Watch([tracker](const std::string& points) { tracker->RecordChanged(points); });
    return tracker;
}

SeasonTracker::SeasonTracker(const CareerState& state)
    : state_(state)
    , recordPoints_(state.Punkti.Get())
{ }

void SeasonTracker::CrimeCommitted() { ++season_.crimes; }

void SeasonTracker::Arrested()
{
    ++season_.arrests;
    ++arrestsToday_;
}

void SeasonTracker::BribePaid() { ++season_.bribesPaid; }

void SeasonTracker::BribeRefused() { ++season_.bribesRefused; }

std::optional<SeasonRecord> SeasonTracker::TakeFinished(std::int64_t endedAt)
{
    if (!Finished() || taken_) {
        return std::nullopt;
    }
    taken_ = true;
    SeasonRecord season = season_;
    season.endedAt = endedAt;
    season.name = state_.Vards.Get();
    season.age = state_.Vecums.Get();
    season.nickname = state_.Klicka.Get();
    season.rating = state_.Reitings.Get();
    season.finalRank = state_.Level.Get();
    season.finalRankTitle = state_.Statuss.Get();
    season.money = state_.Navars.Get();
    season.newLeader = RatingBeatsRecord(season.rating, recordPoints_);
    return season;
}

// The day that ends is marked as the season stands when the next one begins: a turn changes the
// rating and the money before the day. The days a refused bribe costs end alike.
void SeasonTracker::DayChanged(int day)
{
    for (int ended = std::max(lastDay_, 1); ended < day && ended <= kSeasonDays; ++ended) {
        season_.timeline.push_back({state_.Reitings.Get(), state_.Navars.Get(), state_.Level.Get(),
            std::exchange(arrestsToday_, 0)});
    }
    lastDay_ = day;
}

void SeasonTracker::LevelChanged(int level) { season_.highestRank = std::max(season_.highestRank, level); }

// The season is judged against the record as it stood when the day passed the season's last, by
// the rule the game judges it by, so the season can be taken before or after the game has told
// its outcome and taken over the record.
void SeasonTracker::RecordChanged(const std::string& points)
{
    if (!Finished()) {
        recordPoints_ = points;
    }
}

bool SeasonTracker::Finished() const { return state_.Diena.Get() > kSeasonDays; }

} // namespace tumsvaldis
