// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar.h"
#include "command_line/charset.h"
#include "command_line/usage.h"
#include "edit_console.h"
#include "game/clock_random.h"
#include "game/leader_record.h"
#include "game/seeded_random.h"
#include "history/history_file.h"
#include "history_text.h"
#include "line_wrap.h"
#include "options.h"
#include "platform/folder_lock.h"
#include "session/data_files.h"
#include "session/termination_request.h"
#include "storage/directory_store.h"
#include "stream_console.h"
#include "terminal_shell.h"
#include "texts/catalogue.h"
#include "texts/language.h"
#include "texts/locale_folder.h"

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <functional>
#include <iostream>
#include <langinfo.h>
#include <memory>
#include <unistd.h>

using namespace tumsvaldis;
using namespace tumsvaldis::terminal;

namespace {

std::unique_ptr<RandomSource> RandomFor(const Options& options)
{
    if (options.seed) {
        return std::make_unique<SeededRandom>(*options.seed);
    }
    return std::make_unique<ClockRandom>();
}

// Line editing and a prompt only for a player at a terminal; plain lines for a pipe. A termination
// request ends the input.
std::unique_ptr<Console> ConsoleFor(const Charset& charset, const TerminationRequests& requests)
{
    const auto width = [] { return OutputWidth(STDOUT_FILENO); };
    if (isatty(STDIN_FILENO) != 0) {
        return std::make_unique<EditConsole>(requests.ReadEnd(), charset, width);
    }
    return std::make_unique<StreamConsole>(STDIN_FILENO, requests.ReadEnd(), std::cout, charset, width);
}

// Colours only for a terminal, and only when NO_COLOR asks for none.
Painter PainterForOutput()
{
    const char* noColour = std::getenv("NO_COLOR");
    return Painter(isatty(STDOUT_FILENO) != 0 && (noColour == nullptr || *noColour == '\0'));
}

// The game keeps its data files in the folder it is started in, and uses them alone there: a
// second game would overwrite the leader record of the first.
int InTheGameFolder(const Charset& charset, const std::function<int(DirectoryStore&)>& use)
{
    const platform::FolderLock lock(".");
    if (lock.Result() != platform::FolderLock::Outcome::Taken) {
        const bool heldElsewhere = lock.Result() == platform::FolderLock::Outcome::HeldElsewhere;
        std::cerr << charset.ToTerminal(
            heldElsewhere ? platform::HeldElsewhereText() : platform::UnavailableText())
                  << '\n';
        return 1;
    }
    DirectoryStore files(".", WrittenDataFiles());
    return use(files);
}

int Play(const Options& options, const Charset& charset, DirectoryStore& files)
{
    const std::unique_ptr<RandomSource> random = RandomFor(options);
    // A termination request, or an output nobody reads any more, ends the game as the end of input
    // does, and then the program as the signal would have.
    TerminationRequests requests;
    std::signal(SIGPIPE, SIG_IGN);
    const std::unique_ptr<Console> console = ConsoleFor(charset, requests);
    const auto screen = [&charset] {
        return Screen {charset.ShowsUtf8() ? ChartLetters::Blocks : ChartLetters::Ascii,
            OutputWidth(STDOUT_FILENO), OutputHeight(STDOUT_FILENO)};
    };
    TerminalShell shell(
        *random, files, *console, PainterForOutput(), [&charset] { return SystemToday(charset); },
        charset.FromTerminal(std::localeconv()->decimal_point), screen);
    shell.Run();
    std::cout.flush();
    if (const int signal = requests.Caught()) {
        EndAsKilledBy(signal);
    }
    if (console->OutputClosed()) {
        EndAsKilledBy(SIGPIPE);
    }
    return 0;
}

// For scripts: the whole history, and nothing played.
int PrintHistory(const Charset& charset, DirectoryStore& files)
{
    const LeaderFile leader = ReadLeaderFile(files);
    // A missing or short leader file is the no-record state.
    const std::optional<std::string> leaderPoints = leader.record ? HeldPoints(*leader.record) : std::nullopt;
    for (const std::string& line : HistoryListingLines(ReadSeasonHistory(files), leaderPoints)) {
        std::cout << charset.ToTerminal(line) << '\n';
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    std::setlocale(LC_ALL, "");
    SpeakPlayersLanguage();
    OpenCatalogue(ProgramLocaleFolder());
    const Charset charset(nl_langinfo(CODESET));
    const std::span<const char* const> arguments {argv + 1, static_cast<std::size_t>(argc - 1)};
    if (const auto information = InformationAsked(arguments, TextUsage())) {
        for (const std::string& line : *information) {
            std::cout << charset.ToTerminal(line) << '\n';
        }
        return 0;
    }
    const auto parsed = ParseOptions(arguments);
    if (const auto* error = std::get_if<OptionError>(&parsed)) {
        std::cerr << charset.ToTerminal("tumsvaldis: " + error->message) << '\n'
                  << charset.ToTerminal(TextUsage().front()) << '\n';
        return 2;
    }
    try {
        const auto& options = std::get<Options>(parsed);
        if (options.history) {
            // Only reads, and every write is a rename or an append: it needs no lock.
            DirectoryStore files(".", WrittenDataFiles());
            return PrintHistory(charset, files);
        }
        return InTheGameFolder(charset, [&](DirectoryStore& files) { return Play(options, charset, files); });
    } catch (const std::exception& failure) {
        std::cerr << "tumsvaldis: " << failure.what() << '\n';
        return 1;
    }
}
