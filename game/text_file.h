#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace tumsvaldis {

// The most bytes of one line that LineReader keeps. The rest of a longer line is skipped up to
// its line end, so a file of one huge line is read without holding it all.
inline constexpr std::size_t kMaxLineBytes = std::size_t {64} * 1024;

// Reads the lines of a Windows-1257 text file one at a time, as UTF-8 text.
// CR LF, a lone LF and a lone CR each end a line; a last line without an end is read too.
class LineReader {
public:
    explicit LineReader(std::istream& input);

    // The next line, or nothing at the end of the file or on a read error; after either, every
    // later call gives nothing too.
    std::optional<std::string> Next();

private:
    std::istream& input_;
};

// The bytes of a Windows-1257 text file holding these UTF-8 lines, each ended by CR LF.
std::string EncodeLines(const std::vector<std::string>& lines);

} // namespace tumsvaldis
