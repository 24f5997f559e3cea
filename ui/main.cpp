// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line/charset.h"
#include "command_line/usage.h"
#include "common/build_record.h"
#include "desktop/bring_to_front.h"
#include "desktop/help_viewer.h"
#include "game/clock_random.h"
#include "platform/one_game_per_folder.h"
#include "session/data_files.h"
#include "storage/directory_store.h"
#include "texts/catalogue.h"
#include "texts/language.h"
#include "texts/locale_folder.h"
#include "ui/artwork/artwork.h"
#include "ui/messages/qt_texts.h"
#include "ui/windows/folder_messages.h"
#include "ui/windows/main_window.h"
#include "ui/windows/run_game.h"
#include "ui/windows/window_shell.h"

#include <QApplication>
#include <QDir>

#include <clocale>
#include <cstdio>
#include <langinfo.h>
#include <span>
#include <string>

namespace {

// --help and --version answer in the terminal before any window opens, so they need no display.
bool AnsweredTheCommandLine(std::span<const char* const> arguments)
{
    std::setlocale(LC_ALL, "");
    tumsvaldis::SpeakPlayersLanguage();
    tumsvaldis::OpenCatalogue(tumsvaldis::ProgramLocaleFolder());
    const auto information = tumsvaldis::InformationAsked(arguments, tumsvaldis::WindowUsage());
    if (!information) {
        return false;
    }
    const tumsvaldis::terminal::Charset charset(nl_langinfo(CODESET));
    for (const std::string& line : *information) {
        std::puts(charset.ToTerminal(line).c_str());
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (AnsweredTheCommandLine({argv + 1, static_cast<std::size_t>(argc - 1)})) {
        return 0;
    }
    // QApplication sets the locale from the environment, as setlocale(LC_ALL, "") does.
    QApplication app(argc, argv);
    const tumsvaldis::Language language = tumsvaldis::SpeakPlayersLanguage();
    tumsvaldis::OpenCatalogue(tumsvaldis::ProgramLocaleFolder());
    QApplication::setApplicationName(QStringLiteral("Tumsvaldis"));
    QApplication::setApplicationVersion(QString::fromUtf8(tumsvaldis::build_record::kVersion.data(),
        static_cast<qsizetype>(tumsvaldis::build_record::kVersion.size())));
    QApplication::setDesktopFileName(QStringLiteral("tumsvaldis"));
    QApplication::setWindowIcon(tumsvaldis::ui::WindowIcon());
    tumsvaldis::ui::InstallQtTexts(language);
    // The game ends when no window is loaded, hidden ones included; the shell decides that.
    QApplication::setQuitOnLastWindowClosed(false);

    // The game keeps its data files in the folder it is started in, and plays alone there.
    tumsvaldis::platform::OneGamePerFolder folder(QDir::currentPath());
    if (folder.AnotherGamePlays()) {
        folder.HandOver(tumsvaldis::ui::TellGameRunsHere);
        return 0;
    }
    if (!folder.MayPlay()) {
        tumsvaldis::ui::TellFolderUnavailable();
        return 1;
    }

    tumsvaldis::ClockRandom random;
    tumsvaldis::DirectoryStore files(".", tumsvaldis::WrittenDataFiles());
    tumsvaldis::desktop::GameHelp help(QDir::currentPath());
    tumsvaldis::ui::WindowShell shell(
        random, files, [] { QCoreApplication::exit(0); }, [&help] { return help.Open(); });
    folder.AnswerKnocksWith([&shell] { tumsvaldis::desktop::BringToFront(shell.frmMain()); });
    return tumsvaldis::ui::RunGame(shell);
}
