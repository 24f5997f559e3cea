// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumsvaldis {

// How much of a data file a reader takes, so that no file, however large, costs more than its
// purpose needs: at most `lines` lines, each kept up to `lineBytes` bytes, the rest of a longer
// line skipped up to its end; and at most `fileBytes` bytes in all, where the file is taken to end.
struct ReadBounds {
    std::size_t lines = 0;
    std::size_t lineBytes = 0;
    std::size_t fileBytes = 0;
};

// Reads the lines of a Windows-1257 text file one at a time, as UTF-8 text.
// CR LF, a lone LF and a lone CR each end a line; a last line without an end is read too.
class LineReader {
public:
    LineReader(std::istream& input, ReadBounds bounds);

    // The next line, or nothing at the end of the file, past the bounds or on a read error;
    // after either, every later call gives nothing too.
    std::optional<std::string> Next();
    // The same, as the file's bytes, for a file in another encoding.
    std::optional<std::string> NextBytes();
    // The next line's bytes put in place of what `bytes` held, reusing its storage, so that lines
    // passed over cost neither an allocation nor their decoding; false, with `bytes` emptied,
    // where NextBytes would give nothing.
    bool NextBytesInto(std::string& bytes);
    // Whether the line just read was longer than the line bound and so was cut.
    bool LastLineCut() const { return lastLineCut_; }

private:
    enum class LineEnd { kLineBreak, kEndOfInput, kNoLine };

    std::streambuf::int_type TakeByte(std::streambuf& buffer);
    bool NextByteIs(std::streambuf& buffer, char expected);
    LineEnd ReadLineBytes(std::streambuf& buffer, std::string& bytes);
    bool TakeHeldRun(std::streambuf& buffer, std::string& bytes);
    void Keep(std::string_view run, std::string& bytes);

    std::istream& input_;
    ReadBounds bounds_;
    std::size_t linesLeft_;
    std::size_t bytesLeft_;
    bool lastLineCut_ = false;
};

// The bytes of a Windows-1257 text file holding these UTF-8 lines, each ended by CR LF.
// A CR or LF inside a line is dropped, so that each line stays one line of the file.
std::string EncodeLines(const std::vector<std::string>& lines);

} // namespace tumsvaldis
