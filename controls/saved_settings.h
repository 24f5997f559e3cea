// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tumsvaldis::controls {

// The saved settings of one control: values in their text form under names that are matched
// without regard to case, kept in the order they were written.
class PropertyBag {
public:
    std::optional<std::string> Read(std::string_view name) const;
    // Replaces a value of the same name, or adds one.
    void Write(std::string_view name, std::string value);

    const std::vector<std::pair<std::string, std::string>>& Values() const { return values_; }

    // The same names, whatever their case, with the same values.
    bool operator==(const PropertyBag& other) const;

private:
    std::vector<std::pair<std::string, std::string>>::const_iterator Find(std::string_view name) const;

    std::vector<std::pair<std::string, std::string>> values_;
};

// The saved settings of the controls of one window, kept as readable text:
//
//     # a comment
//     [ControlName]
//     name = value
//
// Blank lines, comments and lines of no such shape are passed over.
class SavedSettings {
public:
    static SavedSettings Parse(std::string_view text);
    // Part of the control's interface, for windows that save their settings; the game's windows
    // only parse theirs, and tests call it.
    std::string Format() const;

    // The settings of a control by its name, matched without regard to case; nullptr if none.
    const PropertyBag* Find(std::string_view control) const;
    void Store(std::string_view control, PropertyBag settings);

    bool operator==(const SavedSettings& other) const;

private:
    PropertyBag* FindMutable(std::string_view control);

    std::vector<std::pair<std::string, PropertyBag>> controls_;
};

} // namespace tumsvaldis::controls
