// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tumsvaldis::terminal {
namespace {

bool HasLine(const std::vector<std::string>& lines, const std::string& line)
{
    // Matches a whole line, so extra text before or after the expected words fails.
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(AboutLines, NameTheConfiguredAuthor)
{
    // The two literals are joined at compile time, so the macro must expand to a string literal.
    EXPECT_TRUE(HasLine(AboutLines(), "Autors: " TUMSVALDIS_AUTHOR_NAME));
}

// As the About box's link shows it.
TEST(AboutLines, ShowTheWebAddressWithoutItsScheme)
{
    const std::string web = TUMSVALDIS_AUTHOR_WEB;
    const std::size_t separator = web.find("://");
    ASSERT_NE(separator, std::string::npos) << "the configured address has no scheme to leave out";

    const std::vector<std::string> lines = AboutLines();

    EXPECT_TRUE(HasLine(lines, "Web: " + web.substr(separator + 3)));
    // Looks through all the lines, so that the full address cannot appear elsewhere in the text.
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
        [](const std::string& line) { return line.find("://") != std::string::npos; }));
}

} // namespace
} // namespace tumsvaldis::terminal
