#pragma once

#include "storage/file_store.h"
#include "tests/support/call_log.h"

#include <cctype>
#include <map>
#include <sstream>
#include <string>

namespace tumsvaldis::testing {

// Files held in memory, named in lower case as a case-blind folder would match them;
// with writesFail set every write is refused. Each write is noted in the log when given one.
class MemoryStore final : public FileStore {
public:
    std::map<std::string, std::string> files;
    std::map<std::string, int> opens;
    bool writesFail = false;
    Log* log = nullptr;

    std::unique_ptr<std::istream> OpenForReading(const std::string& name) override
    {
        ++opens[Key(name)];
        auto found = files.find(Key(name));
        if (found == files.end()) {
            return nullptr;
        }
        return std::make_unique<std::istringstream>(found->second);
    }

    bool Replace(const std::string& name, const std::string& bytes) override
    {
        if (writesFail) {
            return false;
        }
        files[Key(name)] = bytes;
        if (log != nullptr) {
            log->push_back("write " + name);
        }
        return true;
    }

private:
    static std::string Key(std::string name)
    {
        for (char& letter : name) {
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        }
        return name;
    }
};

} // namespace tumsvaldis::testing
