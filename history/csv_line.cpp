// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_line.h"

#include <algorithm>
#include <utility>

namespace tumsvaldis {

namespace {

// Joins fields into one comma-separated line and splits such a line again. Both ways share the
// same quoting rule: Quoted doubles the quotes that TakeQuoted reads back as one. The splitting
// helpers move a common position along the line and leave it on the separator or at the line's
// end, where SplitCsvFields decides whether another field follows.
constexpr char kSeparator = ',';
constexpr char kQuote = '"';

std::string Quoted(std::string_view field)
{
    // A field with neither character goes out as it is, spaces included; a"b goes out as "a""b".
    if (field.find_first_of(",\"") == std::string_view::npos) {
        return std::string(field);
    }
    std::string quoted(1, kQuote);
    for (const char letter : field) {
        if (letter == kQuote) {
            quoted.push_back(kQuote);
        }
        quoted.push_back(letter);
    }
    quoted.push_back(kQuote);
    return quoted;
}

// Reads the quoted field that starts at `at`, leaving `at` after its closing quote.
std::optional<std::string> TakeQuoted(std::string_view line, std::size_t& at)
{
    std::string field;
    // Starts past the opening quote, which the caller has already seen at `at`.
    for (++at; at < line.size(); ++at) {
        if (line[at] != kQuote) {
            field.push_back(line[at]);
        } else if (at + 1 < line.size() && line[at + 1] == kQuote) {
            field.push_back(kQuote);
            // Steps over the second quote of the pair; otherwise it would be taken for the closing
            // one.
            ++at;
        } else {
            ++at;
            return field;
        }
    }
    return std::nullopt;
}

std::string TakePlain(std::string_view line, std::size_t& at)
{
    // Without a further separator, find gives npos, and the minimum turns that into the line's
    // end. A quote inside an unquoted field is kept as an ordinary letter.
    const std::size_t end = std::min(line.find(kSeparator, at), line.size());
    std::string field(line.substr(at, end - at));
    at = end;
    return field;
}

} // namespace

std::string JoinCsvFields(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string field = fields[i];
        // The breaks are removed from a copy before quoting, since even a quoted break would split
        // the record for a reader that goes line by line.
        std::erase_if(field, [](char letter) { return letter == '\r' || letter == '\n'; });
        if (i > 0) {
            line.push_back(kSeparator);
        }
        line += Quoted(field);
    }
    return line;
}

std::optional<std::vector<std::string>> SplitCsvFields(std::string_view line)
{
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (true) {
        if (at < line.size() && line[at] == kQuote) {
            std::optional<std::string> field = TakeQuoted(line, at);
            // After a closing quote only a comma or the line's end may stand, so "a"b is refused.
            if (!field || (at < line.size() && line[at] != kSeparator)) {
                return std::nullopt;
            }
            fields.push_back(std::move(*field));
        } else {
            fields.push_back(TakePlain(line, at));
        }
        // Checked before the separator is passed, so that a comma at the end still yields a last,
        // empty field: "a," gives "a" and "". An empty line gives one empty field.
        if (at >= line.size()) {
            return fields;
        }
        ++at;
    }
}

} // namespace tumsvaldis
