// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumsvaldis {

// How a season stood at the end of one of its days.
struct DayMark {
    int rating = 0;
    int money = 0;
    // The rank 1..10 held at the day's end.
    int rank = 0;
    // Arrests during the day.
    int arrests = 0;

    bool operator==(const DayMark&) const = default;
};

// The days of a season, entry 0 the end of day 1, used as a vector of them. A timeline read from
// the history file keeps its checked text and reads its days only when they are first asked for:
// the history window shows 1,000 seasons but the days of one. The first read changes the object
// even through a const reference, so a timeline is not for sharing between threads.
class Timeline {
public:
    using value_type = DayMark;
    using iterator = std::vector<DayMark>::iterator;
    using const_iterator = std::vector<DayMark>::const_iterator;

    Timeline() = default;
    // A timeline is its days, wherever a vector of them is asked for.
    Timeline(std::vector<DayMark> days); // NOLINT(google-explicit-constructor)
    Timeline(std::initializer_list<DayMark> days);
    // The days a field holds that IsTimelineField accepts.
    static Timeline OfCheckedField(std::string field);

    const std::vector<DayMark>& Days() const;
    operator const std::vector<DayMark>&() const { return Days(); } // NOLINT(google-explicit-constructor)

    bool empty() const { return field_.empty() && days_.empty(); }
    std::size_t size() const { return Days().size(); }
    const DayMark& operator[](std::size_t day) const { return Days()[day]; }
    const DayMark& back() const { return Days().back(); }
    const_iterator begin() const { return Days().begin(); }
    const_iterator end() const { return Days().end(); }

    iterator begin() { return Writable().begin(); }
    iterator end() { return Writable().end(); }
    void push_back(const DayMark& day) { Writable().push_back(day); }
    void clear() { Writable().clear(); }
    void assign(std::size_t count, const DayMark& day) { Writable().assign(count, day); }
    iterator insert(const_iterator at, const_iterator first, const_iterator last)
    {
        return Writable().insert(at, first, last);
    }

    friend bool operator==(const Timeline& one, const Timeline& other) { return one.Days() == other.Days(); }
    friend bool operator==(const Timeline& one, const std::vector<DayMark>& days)
    {
        return one.Days() == days;
    }

private:
    std::vector<DayMark>& Writable();

    mutable std::vector<DayMark> days_;
    // The days as the file held them, until they are read; then empty.
    mutable std::string field_;
};

// The timeline packed in one column: the days in order, separated by ";", each as
// "rating:money:rank:arrests", e.g. "8:64:1:0;8:64:1:1;15:120:2:0".
std::string TimelineField(const std::vector<DayMark>& timeline);
std::optional<std::vector<DayMark>> ParseTimelineField(std::string_view field);
// Whether ParseTimelineField reads the field, found out without keeping its days.
bool IsTimelineField(std::string_view field);

} // namespace tumsvaldis
