// SPDX-License-Identifier: GPL-3.0-or-later
// Lists the player's texts that the program's sources hold outside the catalogue: every string
// literal with a Latvian letter that is not given to Tr, TrQ or N_. The sources are named one a
// line on the standard input, relative to SOURCE_DIR; the exit status is 1 when any text is listed.
#include "source_literals.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

std::string Contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Writes "file:line: "text"" for each text of the source outside the catalogue; returns how many.
int ListUntranslated(const std::string& sourceDir, const std::string& name)
{
    int count = 0;
    for (const auto& literal : tumsvaldis::testing::StringLiterals(Contents(sourceDir + "/" + name))) {
        if (!literal.marked && tumsvaldis::testing::HasLatvianLetter(literal.text)) {
            std::cout << name << ':' << literal.line << ": \"" << literal.text << "\"\n";
            ++count;
        }
    }
    return count;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: untranslated_texts SOURCE_DIR < list of sources\n";
        return 2;
    }
    int count = 0;
    int files = 0;
    for (std::string name; std::getline(std::cin, name); ++files) {
        count += ListUntranslated(argv[1], name);
    }
    if (files == 0) {
        std::cerr << "untranslated_texts: no sources were named\n";
        return 2;
    }
    if (count > 0) {
        std::cout << count << " texts outside the catalogue: give each to Tr, TrQ or N_\n";
        return 1;
    }
    std::cout << "Every text of " << files << " sources is in the catalogue\n";
    return 0;
}
