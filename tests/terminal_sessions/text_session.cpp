// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_session.h"

#include "encodings/cp1257.h"
#include "game/career_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace tumsvaldis::testing {

namespace {

// Runs a program through the shell in a scratch folder and keeps what it wrote as lines. The
// constructor makes the folder, Put and PutCatalogue fill it before Run, and the destructor
// removes it. Run replaces the output and errors of the run before, while the folder's files stay
// from one run to the next. Paths, arguments and settings stand between single quotes in the
// command, so the shell expands nothing in them and none may hold a single quote itself.
std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

std::string ReadWhole(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A final newline adds no empty line, but empty lines between others count: "a\n\nb\n" gives "a",
// "" and "b".
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TextSession::TextSession()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tumsvaldis-text-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so pattern then holds the folder's
    // path.
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "no scratch folder";
    }
    folder_ = pattern;
}

TextSession::~TextSession()
{
    // The overload with an error code does not throw on a failed removal, which in a destructor
    // would end the test process.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void TextSession::Put(const std::string& name, const std::string& text)
{
    std::ofstream(folder_ / name, std::ios::binary) << EncodeCp1257(text);
}

void TextSession::PutCatalogue(const std::string& language)
{
    // copy_file throws when the target exists, so a session can take one catalogue only.
    std::filesystem::copy_file(
        std::filesystem::path(TUMSVALDIS_DATA_DIR) / language / "crime.dat", folder_ / "crime.dat");
}

int TextSession::Run(const std::string& input, const std::vector<std::string>& arguments,
    const std::string& locale, const std::vector<std::string>& settings)
{
    // The redirected files go into a sibling folder, so that neither the program nor FileNames
    // meets them among the game's files.
    const std::filesystem::path session = folder_.parent_path() / (folder_.filename().string() + ".session");
    std::filesystem::create_directory(session);
    std::ofstream(session / "input", std::ios::binary) << input;
    std::string command
        = "cd " + Quoted(folder_) + " && env -u NO_COLOR -u COLUMNS -u LANGUAGE LC_ALL=" + locale;
    for (const std::string& setting : settings) {
        // env applies assignments in order, so a setting given here wins over the LC_ALL and the
        // unset variables before it.
        command += " '" + setting + "'";
    }
    command += " " + Quoted(program_);
    for (const std::string& argument : arguments) {
        command += " '" + argument + "'";
    }
    command += " <" + Quoted(session / "input") + " >" + Quoted(session / "output") + " 2>"
        + Quoted(session / "errors");
    const int status = std::system(command.c_str());

    output_ = Lines(ReadWhole(session / "output"));
    errors_ = Lines(ReadWhole(session / "errors"));
    std::filesystem::remove_all(session);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<std::string> TextSession::File(const std::string& name) const
{
    if (!std::filesystem::exists(folder_ / name)) {
        return std::nullopt;
    }
    return ReadWhole(folder_ / name);
}

std::vector<std::string> TextSession::FileNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator promises no order; sorting lets tests compare the whole list.
    std::sort(names.begin(), names.end());
    return names;
}

std::string TodaysDateLine()
{
    const std::time_t now = std::time(nullptr);
    std::tm date {};
    localtime_r(&now, &date);
    std::array<char, 64> month {};
    std::array<char, 64> weekday {};
    // The C.UTF-8 locale's names are the C locale's.
    std::strftime(month.data(), month.size(), "%B", &date);
    std::strftime(weekday.data(), weekday.size(), "%A", &date);
    return DateLine({date.tm_mday, month.data(), weekday.data()});
}

} // namespace tumsvaldis::testing
