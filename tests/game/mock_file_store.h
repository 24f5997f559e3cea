#pragma once

#include "storage/file_store.h"

#include <gmock/gmock.h>

namespace tumsvaldis::testing {

// For checking the exact file names the game asks for.
class MockFileStore : public FileStore {
public:
    MOCK_METHOD(std::unique_ptr<std::istream>, OpenForReading, (const std::string&), (override));
    MOCK_METHOD(bool, Replace, (const std::string&, const std::string&), (override));
};

} // namespace tumsvaldis::testing
