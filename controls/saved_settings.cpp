// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved_settings.h"

#include "common/plain_text.h"

#include <algorithm>

namespace tumsvaldis::controls {

namespace {

// Holds control settings as named text values and converts whole sets of them to and from a
// sectioned text. Parsing walks the trimmed lines, with each heading choosing the bag that the
// following name and value lines are written to. Lookups ignore ASCII case and writes replace an
// existing name, so names stay unique in a bag and among controls. Both equality operators rely on
// that uniqueness and disregard order. This lookup serves const and mutable callers alike and
// gives null when nothing matches.
template <typename Controls> auto FindControl(Controls& controls, std::string_view name)
{
    const auto found = std::ranges::find_if(
        controls, [&](const auto& entry) { return EqualIgnoringAsciiCase(entry.first, name); });
    return found == controls.end() ? nullptr : &found->second;
}

// The pieces are views into the text, which must outlive them. There is always at least one: empty
// text gives one empty line, and "a\n" gives "a" and an empty line.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (auto end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

} // namespace

std::optional<std::string> PropertyBag::Read(std::string_view name) const
{
    const auto found = Find(name);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void PropertyBag::Write(std::string_view name, std::string value)
{
    const auto found = Find(name);
    if (found != values_.end()) {
        // The old entry is removed and the new one appended, so a rewritten value moves to the end
        // and takes the new spelling of its name.
        values_.erase(found);
    }
    values_.emplace_back(name, std::move(value));
}

bool PropertyBag::operator==(const PropertyBag& other) const
{
    // Equal sizes and unique names make a one-way check enough: if each name here has an equal
    // value there, nothing is left over on the other side.
    return values_.size() == other.values_.size() && std::ranges::all_of(values_, [&](const auto& value) {
        return other.Read(value.first) == value.second;
    });
}

std::vector<std::pair<std::string, std::string>>::const_iterator PropertyBag::Find(
    std::string_view name) const
{
    return std::ranges::find_if(
        values_, [&](const auto& value) { return EqualIgnoringAsciiCase(value.first, name); });
}

SavedSettings SavedSettings::Parse(std::string_view text)
{
    SavedSettings settings;
    PropertyBag* control = nullptr;
    for (const std::string_view raw : Lines(text)) {
        const std::string_view line = Trimmed(raw);
        // At least one character is needed between the brackets. "[]" is no heading, and the
        // control before it stays current.
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            const std::string_view name = line.substr(1, line.size() - 2);
            // A heading that appears again continues the same control, and its later values
            // replace earlier ones of the same name.
            if (settings.FindMutable(name) == nullptr) {
                settings.Store(name, {});
            }
            // Looked up after Store, because adding a control may move the bags in memory and
            // leave an older pointer dangling.
            control = settings.FindMutable(name);
            continue;
        }
        const auto equals = line.find('=');
        // Settings before the first heading belong to no control and are dropped.
        if (control == nullptr || line.starts_with('#') || equals == std::string_view::npos) {
            continue;
        }
        const std::string_view name = Trimmed(line.substr(0, equals));
        if (!name.empty()) {
            // Only the first equals sign divides the line, so URL = "a=b" keeps the value "a=b"
            // with its quotes.
            control->Write(name, std::string(Trimmed(line.substr(equals + 1))));
        }
    }
    return settings;
}

std::string SavedSettings::Format() const
{
    std::string text;
    for (const auto& [name, bag] : controls_) {
        if (!text.empty()) {
            text += '\n';
        }
        text.append("[").append(name).append("]\n");
        for (const auto& [setting, value] : bag.Values()) {
            // Values are written as they are, so they must already be free of line breaks, as
            // FormatText makes them.
            text.append(setting).append(" = ").append(value).append("\n");
        }
    }
    return text;
}

const PropertyBag* SavedSettings::Find(std::string_view control) const
{
    return FindControl(controls_, control);
}

void SavedSettings::Store(std::string_view control, PropertyBag settings)
{
    if (PropertyBag* existing = FindMutable(control)) {
        *existing = std::move(settings);
    } else {
        controls_.emplace_back(control, std::move(settings));
    }
}

bool SavedSettings::operator==(const SavedSettings& other) const
{
    return controls_.size() == other.controls_.size()
        && std::ranges::all_of(controls_, [&](const auto& entry) {
               const PropertyBag* theirs = other.Find(entry.first);
               return theirs != nullptr && *theirs == entry.second;
           });
}

PropertyBag* SavedSettings::FindMutable(std::string_view control) { return FindControl(controls_, control); }

} // namespace tumsvaldis::controls
