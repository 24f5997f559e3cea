// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tumsvaldis::testing {

// A fresh folder on disk for each test, removed with all it holds afterwards.
class TemporaryFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes its choice over the six X characters in place, so the path must lie in a
        // writable string, and folder_ takes that string only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "tumsvaldis-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }

    void TearDown() override
    {
        // The calls below report through this code instead of throwing, so a failed cleanup does
        // not fail the test.
        std::error_code error;
        // A test may have taken its own rights to the folder away; without them remove_all could
        // not list or delete what is inside.
        std::filesystem::permissions(
            folder_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(folder_, error);
    }

    void WriteRaw(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }

    std::string ReadRaw(const std::string& name) const
    {
        // A file that cannot be opened reads as an empty string, the same as an empty file.
        std::ifstream input(folder_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    }

    // The names in the folder, in byte order.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        // directory_iterator promises no order, so unsorted names could not be compared with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path folder_;
};

} // namespace tumsvaldis::testing
