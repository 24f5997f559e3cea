// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_texts.h"

#include "texts/catalogue.h"
#include "texts/format.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tumsvaldis {

TimelineOverview OverviewOf(const std::vector<DayMark>& timeline)
{
    if (timeline.empty()) {
        return {};
    }
    const auto byRating
        = [](const DayMark& left, const DayMark& right) { return left.rating < right.rating; };
    const auto lowest = std::min_element(timeline.begin(), timeline.end(), byRating);
    // The first day the rating stood that high.
    const auto best = std::max_element(timeline.begin(), timeline.end(), byRating);
    int rankChanges = 0;
    for (std::size_t i = 1; i < timeline.size(); ++i) {
        rankChanges += timeline[i].rank != timeline[i - 1].rank ? 1 : 0;
    }
    return {static_cast<int>(timeline.size()), lowest->rating, best->rating,
        static_cast<int>(best - timeline.begin()) + 1, rankChanges};
}

PointsOverview OverviewOf(const std::vector<SeasonRecord>& seasons)
{
    if (seasons.empty()) {
        return {};
    }
    const auto byRating
        = [](const SeasonRecord& left, const SeasonRecord& right) { return left.rating < right.rating; };
    const double total = std::accumulate(seasons.begin(), seasons.end(), 0.0,
        [](double sum, const SeasonRecord& season) { return sum + season.rating; });
    return {static_cast<int>(seasons.size()),
        std::max_element(seasons.begin(), seasons.end(), byRating)->rating,
        static_cast<int>(std::lround(total / static_cast<double>(seasons.size()))), seasons.back().rating};
}

std::string TimelineSummary(const SeasonRecord& season)
{
    if (season.timeline.empty()) {
        return Tr("Sezonas dienu gaita nav zināma.");
    }
    const TimelineOverview overview = OverviewOf(season.timeline);
    // TRANSLATORS: the timeline chart of one season told in words: {0} the days, {1} and {2} the
    // lowest and the highest rating, {3} the first day of the highest, {4} the arrests, {5} the rank
    // changes, {6} the money at the end.
    return Format(Tr("{0} dienās reitings bija no {1} līdz {2}, augstākais {3}. dienā. "
                     "Aresti: {4}, pakāpes maiņas: {5}, navars beigās: {6}."),
        overview.days, overview.lowestRating, overview.highestRating, overview.bestDay, season.arrests,
        overview.rankChanges, season.money);
}

std::string PointsSummary(
    const std::vector<SeasonRecord>& seasons, std::optional<std::string_view> leaderPoints)
{
    if (seasons.empty()) {
        return leaderPoints ? Format(Tr("Pabeigtu sezonu vēl nav. Līdera rekords: {0}."), *leaderPoints)
                            : Tr("Pabeigtu sezonu vēl nav. Līdera rekorda nav.");
    }
    const PointsOverview overview = OverviewOf(seasons);
    if (!leaderPoints) {
        // TRANSLATORS: the chart of all seasons' points told in words while no one holds the leader
        // record: {0} the seasons, {1} the best points, {2} their average, {3} those of the latest season.
        return Format(Tr("Sezonas: {0}; labākie punkti {1}, vidēji {2}, pēdējā sezonā {3}. "
                         "Līdera rekorda nav."),
            overview.seasons, overview.best, overview.average, overview.last);
    }
    // TRANSLATORS: the chart of all seasons' points told in words: {0} the seasons, {1} the best
    // points, {2} their average, {3} those of the latest season, {4} the leader record's points.
    return Format(Tr("Sezonas: {0}; labākie punkti {1}, vidēji {2}, pēdējā sezonā {3}. "
                     "Līdera rekords: {4}."),
        overview.seasons, overview.best, overview.average, overview.last, *leaderPoints);
}

} // namespace tumsvaldis
