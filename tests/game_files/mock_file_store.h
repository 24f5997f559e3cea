// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/file_store.h"

#include <gmock/gmock.h>

namespace tumsvaldis::testing {

// For checking the exact file names the game asks for.
class MockFileStore : public FileStore {
public:
    MOCK_METHOD(OpenedFile, OpenForReading, (const std::string&), (override));
    MOCK_METHOD(SaveResult, Replace, (const std::string&, const std::string&, const std::optional<FileSeen>&),
        (override));
    MOCK_METHOD(SaveResult, Append, (const std::string&, const std::string&, const FileSeen&), (override));
};

} // namespace tumsvaldis::testing
