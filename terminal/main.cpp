#include "calendar.h"
#include "desktop/folder_lock.h"
#include "charset.h"
#include "edit_console.h"
#include "game/clock_random.h"
#include "game/directory_store.h"
#include "game/seeded_random.h"
#include "options.h"
#include "stream_console.h"
#include "terminal_shell.h"

#include <clocale>
#include <cstdlib>
#include <iostream>
#include <langinfo.h>
#include <memory>
#include <unistd.h>

using namespace tumsvaldis;
using namespace tumsvaldis::terminal;

int main(int argc, char* argv[])
{
    std::setlocale(LC_ALL, "");
    const Charset charset(nl_langinfo(CODESET));
    const auto parsed = ParseOptions({argv + 1, static_cast<std::size_t>(argc - 1)});
    if (const auto* error = std::get_if<OptionError>(&parsed)) {
        std::cerr << charset.ToTerminal("tumsvaldis: " + error->message) << '\n'
                  << "Usage: tumsvaldis --text [--seed N]\n";
        return 2;
    }
    const Options& options = std::get<Options>(parsed);

    // The game keeps its data files in the folder it is started in, and plays alone there: a
    // second game would overwrite the leader record of the first.
    const desktop::FolderLock lock(".");
    if (lock.Result() == desktop::FolderLock::Outcome::HeldElsewhere) {
        std::cerr << charset.ToTerminal("Tumsvaldis jau darbojas šajā mapē!") << '\n';
        return 1;
    }

    std::unique_ptr<RandomSource> random;
    if (options.seed) {
        random = std::make_unique<SeededRandom>(*options.seed);
    } else {
        random = std::make_unique<ClockRandom>();
    }
    DirectoryStore files(".");

    const char* noColour = std::getenv("NO_COLOR");
    const Painter paint(isatty(STDOUT_FILENO) != 0 && (noColour == nullptr || *noColour == '\0'));
    std::unique_ptr<Console> console;
    if (isatty(STDIN_FILENO) != 0) {
        console = std::make_unique<EditConsole>(charset);
    } else {
        console = std::make_unique<StreamConsole>(std::cin, std::cout, charset);
    }
    TerminalShell shell(*random, files, *console, paint, [&charset] { return SystemToday(charset); });
    shell.Run();
    return 0;
}
