// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer's search: the text read from the largest page the viewer takes, one long run of
// text without a character reference's end, against copying that page; and a search of the game's
// help file against reading its pages for the search.
#include "help_book/page_fit.h"
#include "help_book/page_search.h"
#include "help_book/page_text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace tumsvaldis::viewer;

// The largest page, text with an ampersand now and then and no semicolon.
std::string LargestPage()
{
    std::string page = "<p>";
    while (page.size() < kLargestPage) {
        page += "Viena spēle & viena sezona ";
    }
    return page;
}

void CopyTheLargestPage(benchmark::State& state)
{
    const std::string page = LargestPage();
    for (auto _ : state) {
        std::string copy = page;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(CopyTheLargestPage);

void TextOfTheLargestPage(benchmark::State& state)
{
    const std::string page = LargestPage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(PageText(page));
    }
}
BENCHMARK(TextOfTheLargestPage);

void ReadTheGameHelpForSearching(benchmark::State& state)
{
    const HelpBook book(TUMSVALDIS_HELP_FILE);
    for (auto _ : state) {
        const PageSearch search(book);
        benchmark::DoNotOptimize(search);
    }
}
BENCHMARK(ReadTheGameHelpForSearching);

void SearchTheGameHelp(benchmark::State& state)
{
    const HelpBook book(TUMSVALDIS_HELP_FILE);
    const PageSearch search(book);
    for (auto _ : state) {
        benchmark::DoNotOptimize(search.Find("sezon kukulis"));
    }
}
BENCHMARK(SearchTheGameHelp);

} // namespace

BENCHMARK_MAIN();
