// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace tumsvaldis::testing {

// A copy of a program in a scratch folder that every user can enter, for a test that runs the
// program as another user: the build tree may lie in a folder that only its owner can enter.
class ReachableProgram {
public:
    explicit ReachableProgram(const std::filesystem::path& program)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tumsvaldis-program-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "no scratch folder for a copy of " << program;
            return;
        }
        folder_ = pattern;
        path_ = folder_ / program.filename();
        std::filesystem::copy_file(program, path_);
        using std::filesystem::perms;
        std::filesystem::permissions(folder_,
            perms::owner_all | perms::group_read | perms::group_exec | perms::others_read
                | perms::others_exec);
    }
    ReachableProgram(const ReachableProgram&) = delete;
    ReachableProgram& operator=(const ReachableProgram&) = delete;
    ~ReachableProgram()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path path_;
};

} // namespace tumsvaldis::testing
