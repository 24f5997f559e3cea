// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tumsvaldis::testing {

// One run of the terminal program in a scratch folder of its own, with its input from a file.
class TextSession {
public:
    TextSession();
    TextSession(const TextSession&) = delete;
    TextSession& operator=(const TextSession&) = delete;
    ~TextSession();

    // Puts a data file into the folder: its text in UTF-8, stored in the game's code page.
    void Put(const std::string& name, const std::string& text);
    // The sample catalogue of a language, data/<language>/crime.dat.
    void PutCatalogue(const std::string& language = "lv");

    // Runs the program on this input with these arguments, in this locale, with these NAME=value
    // settings (COLUMNS and LANGUAGE are unset otherwise); returns its exit status.
    int Run(const std::string& input, const std::vector<std::string>& arguments,
        const std::string& locale = "C.UTF-8", const std::vector<std::string>& settings = {});

    // Runs this program from now on instead of the one the build made.
    void UseProgram(std::filesystem::path program) { program_ = std::move(program); }

    const std::vector<std::string>& Output() const { return output_; }
    const std::vector<std::string>& Errors() const { return errors_; }
    const std::filesystem::path& Folder() const { return folder_; }
    // The named file's bytes, or nothing when it does not exist.
    std::optional<std::string> File(const std::string& name) const;
    // The names of the files in the folder.
    std::vector<std::string> FileNames() const;

private:
    std::filesystem::path program_ {TUMSVALDIS_TEXT_PROGRAM};
    std::filesystem::path folder_;
    std::vector<std::string> output_;
    std::vector<std::string> errors_;
};

// The date line the program shows today in the C.UTF-8 locale the sessions run in.
std::string TodaysDateLine();

} // namespace tumsvaldis::testing
