// SPDX-License-Identifier: GPL-3.0-or-later
#include "html_text.h"

#include <cctype>

namespace tumsvaldis::testing {

namespace {

// The parts of `text` between each `open` and the following `close`.
std::vector<std::string_view> Between(std::string_view text, std::string_view open, std::string_view close)
{
    std::vector<std::string_view> parts;
    // Each search resumes behind the last `close`, so parts never overlap, and they come in the
    // order of the text. The first `close` ends a part, whatever `open` lies between.
    for (std::size_t start = text.find(open); start != std::string_view::npos;
         start = text.find(open, start)) {
        start += open.size();
        const std::size_t end = text.find(close, start);
        // An `open` that is never closed ends the search, and its unfinished part is not returned.
        if (end == std::string_view::npos) {
            break;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + close.size();
    }
    return parts;
}

// The content of an element whose start tag begins with `open`, after the rest of that start tag.
std::string_view ElementContent(std::string_view part)
{
    // For a cell, `part` is what follows "<td", such as ` class="n">150`; the content after the
    // first '>' is "150".
    const std::size_t tagEnd = part.find('>');
    return tagEnd == std::string_view::npos ? std::string_view {} : part.substr(tagEnd + 1);
}

} // namespace

std::string PlainText(std::string_view html)
{
    std::string text;
    bool inTag = false;
    bool pendingSpace = false;
    for (const char c : html) {
        if (inTag) {
            inTag = c != '>';
        } else if (c == '<') {
            inTag = true;
        } else if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            // A space is only noted here and written before the next visible character, so none is
            // left at the end, and none starts while the text is empty. Tags add no space.
            pendingSpace = !text.empty();
        } else {
            if (pendingSpace) {
                text += ' ';
                pendingSpace = false;
            }
            text += c;
        }
    }
    return text;
}

std::vector<TableRow> TableRows(std::string_view html, std::string_view id)
{
    // The closing quote keeps the id "a" from matching "ab". The id must be the tag's first
    // attribute.
    const std::string start = "<table id=\"" + std::string(id) + "\"";
    const std::vector<std::string_view> tables = Between(html, start, "</table>");
    std::vector<TableRow> rows;
    if (tables.empty()) {
        return rows;
    }
    for (const std::string_view row : Between(tables.front(), "<tr", "</tr>")) {
        TableRow cells;
        for (const std::string_view cell : Between(row, "<td", "</td>")) {
            cells.push_back(PlainText(ElementContent(cell)));
        }
        // "<td" does not match "<th", so a header row gathers no cells and is dropped here.
        if (!cells.empty()) {
            rows.push_back(cells);
        }
    }
    return rows;
}

} // namespace tumsvaldis::testing
