// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a history file of the given number of seasons to standard output, for bench/startup's
// start in a folder with a long history.
#include "played_seasons.h"

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Usage: write_history <seasons>\n";
        return 2;
    }
    std::cout << tumsvaldis::bench::PlayedSeasonsFile(std::stoi(argv[1]));
    return std::cout ? 0 : 1;
}
