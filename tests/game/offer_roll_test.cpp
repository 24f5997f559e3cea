// SPDX-License-Identifier: GPL-3.0-or-later
#include "career_fixture.h"
#include "tests/support/test_names.h"

#include <cmath>

namespace tumsvaldis::testing {
namespace {

// One row worked out by hand. The rows fit reit = level * (risk / 10) and nav = reit * risk *
// level / 10, both rounded down: level 3 at risk 99 gives 3 * 9 = 27, then 27 * 99 * 3 / 10 =
// 801.9, so 801.
struct WorkedOffer {
    int level;
    int risk;
    int reit;
    int nav;
};

class OfferForTest : public ::testing::TestWithParam<WorkedOffer> { };

TEST_P(OfferForTest, PaysTheWorkedValues)
{
    const WorkedOffer& worked = GetParam();
    EXPECT_EQ(OfferFor(worked.level, worked.risk), (Offer {worked.risk, worked.reit, worked.nav}));
}

// Payments drop fractions: level 1 at risk 19 pays 1, not 2; at 59, 29, not 30.
INSTANTIATE_TEST_SUITE_P(WorkedValues, OfferForTest,
    ::testing::Values(WorkedOffer {1, 11, 1, 1}, WorkedOffer {1, 19, 1, 1}, WorkedOffer {1, 57, 5, 28},
        WorkedOffer {1, 59, 5, 29}, WorkedOffer {1, 100, 10, 100}, WorkedOffer {3, 99, 27, 801},
        WorkedOffer {5, 57, 25, 712}, WorkedOffer {10, 11, 10, 110}, WorkedOffer {10, 57, 50, 2850},
        WorkedOffer {10, 100, 100, 10000}),
    [](const auto& info) {
        return "Level" + std::to_string(info.param.level) + "Risk" + std::to_string(info.param.risk);
    });

TEST(OfferFor, RangesOfEveryRankRunFromRiskElevenToRiskHundred)
{
    // Level, then the smallest and largest money of the rank.
    const std::vector<std::array<int, 3>> ranks {{1, 1, 100}, {2, 4, 400}, {3, 9, 900}, {4, 17, 1600},
        {5, 27, 2500}, {6, 39, 3600}, {7, 53, 4900}, {8, 70, 6400}, {9, 89, 8100}, {10, 110, 10000}};
    for (const auto& [level, smallestNav, largestNav] : ranks) {
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_EQ(OfferFor(level, 11), (Offer {11, level, smallestNav}));
        EXPECT_EQ(OfferFor(level, 100), (Offer {100, 10 * level, largestNav}));
        // Risks 11 to 19 all have one whole ten, so the rating stays equal to the level; it first
        // reaches ten times the level at risk 100.
        for (int risk = 11; risk <= 19; ++risk) {
            EXPECT_EQ(OfferFor(level, risk).reit, level);
        }
        EXPECT_EQ(OfferFor(level, 99).reit, 9 * level);
    }
}

// Hands out the same number at each draw, which lets a test choose the exact point of the unit
// interval.
class FixedDraw final : public RandomSource {
public:
    explicit FixedDraw(double u)
        : u_(u)
    { }
    double Draw() override { return u_; }

private:
    double u_;
};

TEST(DrawPercent, MapsTheUnitIntervalOntoElevenToHundredEvenly)
{
    // Each percent covers 1/90 of the interval. The largest double below 1/90 still gives 11 and
    // 1/90 itself gives 12, while the largest double below 1 must give 100 and not 101.
    const std::vector<std::pair<double, int>> draws {{0.0, 11}, {std::nextafter(1.0 / 90, 0.0), 11},
        {1.0 / 90, 12}, {0.5, 56}, {89.0 / 90, 100}, {std::nextafter(1.0, 0.0), 100}};
    for (const auto& [u, percent] : draws) {
        FixedDraw random {u};
        EXPECT_EQ(DrawPercent(random), percent) << "u = " << u;
    }
}

TEST_F(CareerTest, ARollShowsRiskRatingAndMoneyOfOneDraw)
{
    StartWith(30, 30);
    // A single number is queued and a single draw is logged, so risk, rating and money must all
    // come from 57.
    random.Queue({57});

    career.DeferredRoll();

    EXPECT_EQ(ShownOffer(), (Offer {57, 5, 28}));
    EXPECT_EQ(log, (Log {"draw 57"}));
}

TEST_F(CareerTest, TheOfferIsTheSameWhicheverCrimeIsSelected)
{
    StartWith(30, 30);
    // Each selection rolls once, so one number is queued per round. The rank stays 1 throughout,
    // which leaves the option as the only thing that could change the offer.
    for (int option = 1; option <= 6; ++option) {
        random.Queue({64});
        career.SelectCrime(option);
        EXPECT_EQ(ShownOffer(), (Offer {64, 6, 38}));
    }
}

} // namespace
} // namespace tumsvaldis::testing
