// SPDX-License-Identifier: GPL-3.0-or-later
// tumsvaldis-help: the game's own help viewer. It shows the help file given as its one argument;
// --help and --version answer without a display.
#include "command_line/charset.h"
#include "command_line/usage.h"
#include "common/build_record.h"
#include "desktop/bring_to_front.h"
#include "help_book/help_book.h"
#include "texts/catalogue.h"
#include "texts/format.h"
#include "texts/language.h"
#include "texts/locale_folder.h"
#include "ui/access/spoken_notice.h"
#include "ui/artwork/artwork.h"
#include "ui/look/texts.h"
#include "ui/messages/message_box.h"
#include "ui/messages/qt_texts.h"
#include "viewer/front_requests.h"
#include "viewer/help_window.h"

#include <QApplication>

#include <clocale>
#include <iostream>
#include <langinfo.h>
#include <optional>
#include <span>
#include <string_view>
#include <unistd.h>
#include <variant>

namespace {

using namespace tumsvaldis;

constexpr std::string_view kProgram = "tumsvaldis-help";
constexpr int kMistakeStatus = 2;

enum class Answer { Usage, Version };

std::string Usage()
{
    return Tr("Lietošana: tumsvaldis-help PALĪGA_FAILS\n"
              "Rāda spēles palīga failu (CHM): tā saturu un lapas.\n"
              "\n"
              "  --help     parāda šo tekstu\n"
              "  --version  parāda programmas versiju\n");
}

// The program's UTF-8 text in the character set of the locale, as the game's own programs write it.
std::string InTerminalCharset(const std::string& text)
{
    return terminal::Charset(nl_langinfo(CODESET)).ToTerminal(text);
}

// --help and --version are answered before anything else, wherever they stand.
std::optional<Answer> AnswerAskedFor(std::span<char* const> arguments)
{
    for (const std::string_view argument : arguments) {
        if (argument == "--help") {
            return Answer::Usage;
        }
        if (argument == "--version") {
            return Answer::Version;
        }
    }
    return std::nullopt;
}

std::string AnswerText(Answer answer)
{
    if (answer == Answer::Usage) {
        return Usage();
    }
    std::string text;
    for (const std::string& line : VersionLines(kProgram)) {
        text += line + "\n";
    }
    return text;
}

// The help file to show, else what is wrong with the arguments; Qt's own options are gone by now.
std::variant<QString, std::string> HelpFileArgument(const QStringList& arguments)
{
    QString file;
    for (const QString& argument : arguments) {
        if (!file.isEmpty() || (argument.startsWith(QLatin1Char('-')) && argument != QStringLiteral("-"))) {
            return Format(Tr("nezināms arguments: {0}"), argument.toStdString());
        }
        file = argument;
    }
    if (file.isEmpty()) {
        return Tr("nav norādīts palīga fails");
    }
    return file;
}

int Show(const QString& file)
{
    const viewer::HelpBook book(file.toStdString());
    if (!book.IsOpen()) {
        ui::TellPlayer(nullptr, MessageIcon::Error, ui::TrQ("Kļūda atverot palīga failu!"), ui::TrQ("Kļūda"));
        return 1;
    }
    viewer::HelpWindow window(book);
    const viewer::FrontRequests requests(
        STDIN_FILENO, [&window] { desktop::BringToFront(&window); }, [] { QApplication::quit(); });
    window.show();
    // The player asked for the help: its window takes the keyboard, as the game's windows do.
    window.activateWindow();
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    std::setlocale(LC_ALL, "");
    SpeakPlayersLanguage();
    OpenCatalogue(ProgramLocaleFolder());
    if (const std::optional<Answer> answer = AnswerAskedFor({argv + 1, static_cast<std::size_t>(argc - 1)})) {
        std::cout << InTerminalCharset(AnswerText(*answer));
        return 0;
    }

    QApplication app(argc, argv);
    // QApplication sets the locale from the environment again.
    const Language language = SpeakPlayersLanguage();
    QApplication::setApplicationName(
        QString::fromUtf8(kProgram.data(), static_cast<qsizetype>(kProgram.size())));
    QApplication::setApplicationVersion(QString::fromUtf8(
        build_record::kVersion.data(), static_cast<qsizetype>(build_record::kVersion.size())));
    QApplication::setDesktopFileName(QStringLiteral("tumsvaldis"));
    QApplication::setWindowIcon(ui::WindowIcon());
    ui::InstallQtTexts(language);
    // The notice that tells a screen reader the link in focus is spoken as a notification.
    ui::InstallSpokenNoticeRole();

    const auto file = HelpFileArgument(QApplication::arguments().mid(1));
    if (const auto* mistake = std::get_if<std::string>(&file)) {
        std::cerr << InTerminalCharset(std::string(kProgram) + ": " + *mistake + '\n' + Usage());
        return kMistakeStatus;
    }
    return Show(std::get<QString>(file));
}
