// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace tumsvaldis {

// A value of the game that tells of its changes. Setting it to a new value first lets every
// watcher show it, then runs the rule tied to it; both run at once, before Set returns, and may
// set further fields, so notifications nest. Setting the value it already holds runs nothing.
template <typename T> class Field {
public:
    using Watcher = std::function<void(const T&)>;
    using Rule = std::function<void()>;

    explicit Field(T initial)
        : value_(std::move(initial))
    { }

    const T& Get() const { return value_; }

    void Set(T value)
    {
        if (value == value_) {
            return;
        }
        value_ = std::move(value);
        // By index: a watcher may run code that adds watchers to other fields, never to this one,
        // but indexing keeps the loop safe either way.
        for (std::size_t i = 0; i < watchers_.size(); ++i) {
            watchers_[i](value_);
        }
        if (rule_) {
            rule_();
        }
    }

    // A view may watch a field it can only read: watching changes nothing of the value.
    void Watch(Watcher watcher) const { watchers_.push_back(std::move(watcher)); }

    void SetRule(Rule rule) { rule_ = std::move(rule); }

private:
    T value_;
    mutable std::vector<Watcher> watchers_;
    Rule rule_;
};

} // namespace tumsvaldis
