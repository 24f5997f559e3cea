// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tumsvaldis::viewer {

// A page cut to what a text view lays out in good time, and whether anything was cut off.
struct FittedPage {
    std::string html;
    bool cut = false;
};

// The most a page view is given: bytes of a page, elements open inside each other, and tags.
constexpr std::size_t kLargestPage = std::size_t {512} << 10U;
constexpr std::size_t kDeepestNesting = 64;
constexpr std::size_t kMostTags = 20'000;

// The page up to its first tag that would go beyond a bound, and never beyond kLargestPage bytes.
// Elements that HTML ends by themselves (p, li, td...) and empty ones (br, img...) do not nest; an
// end tag closes the innermost open element of its name and those inside it.
FittedPage FitPage(std::string_view html);

} // namespace tumsvaldis::viewer
