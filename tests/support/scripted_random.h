// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/random_source.h"
#include "tests/support/call_log.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace tumsvaldis::testing {

// Draws the percentages a test queues, counting every draw and noting each one in the log when
// given one. A draw the test did not queue is handed to outOfNumbers, through which the test
// framework fails the test.
class ScriptedRandom final : public RandomSource {
public:
    using Complaint = std::function<void(const char* what)>;

    explicit ScriptedRandom(Complaint outOfNumbers, Log* log = nullptr)
        : outOfNumbers_(std::move(outOfNumbers))
        , log_(log)
    { }

    int draws = 0;

    void Queue(std::initializer_list<int> percents) { percents_.insert(percents_.end(), percents); }
    void QueueRepeated(int percent, int times)
    {
        percents_.insert(percents_.end(), static_cast<std::size_t>(times), percent);
    }

    double Draw() override
    {
        ++draws;
        if (percents_.empty()) {
            outOfNumbers_("the game drew more random numbers than the test queued");
            return 0.0;
        }
        const int percent = percents_.front();
        percents_.pop_front();
        if (log_ != nullptr) {
            log_->push_back("draw " + std::to_string(percent));
        }
        // The middle of the percentage's stretch of [0, 1).
        return (percent - 11 + 0.5) / 90.0;
    }

private:
    Complaint outOfNumbers_;
    Log* log_;
    std::deque<int> percents_;
};

} // namespace tumsvaldis::testing
