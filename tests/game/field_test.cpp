// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tumsvaldis {
namespace {

// One counter serves both the watcher and the rule, so 0 shows that neither of them ran, whether
// on being registered or on setting 5 over 5.
TEST(Field, SettingTheValueItHoldsRunsNothing)
{
    Field<int> field {5};
    int runs = 0;
    field.Watch([&](int) { ++runs; });
    field.SetRule([&] { ++runs; });

    field.Set(5);

    EXPECT_EQ(runs, 0);
}

TEST(Field, WatchersShowTheNewValueBeforeTheRuleRuns)
{
    Field<int> field {0};
    std::vector<std::string> order;
    field.Watch([&](int value) { order.push_back("watcher " + std::to_string(value)); });
    // The rule gets no argument and reads the field itself, so "rule 7" also shows that the new
    // value is already stored when the rule runs.
    field.SetRule([&] { order.push_back("rule " + std::to_string(field.Get())); });

    field.Set(7);

    EXPECT_EQ(order, (std::vector<std::string> {"watcher 7", "rule 7"}));
}

// Rules run as nested calls, not from a queue: 2 in the outer field sets the inner one to 2 * 10 =
// 20, and the inner rule finishes before the outer rule goes on.
TEST(Field, ARuleThatSetsAnotherFieldFinishesItsNotificationBeforeSetReturns)
{
    Field<int> outer {0};
    Field<int> inner {0};
    std::vector<std::string> order;
    inner.SetRule([&] { order.push_back("inner rule"); });
    outer.SetRule([&] {
        inner.Set(outer.Get() * 10);
        order.push_back("outer rule done");
    });

    outer.Set(2);
    order.push_back("set returned");

    EXPECT_EQ(inner.Get(), 20);
    EXPECT_EQ(order, (std::vector<std::string> {"inner rule", "outer rule done", "set returned"}));
}

} // namespace
} // namespace tumsvaldis
