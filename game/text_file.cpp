/*
 * Reads and writes Windows-1257 text by lines. LineReader takes bytes straight from the stream's
 * buffer, collects one line and decodes it, while EncodeLines goes the other way in one pass.
 * Reading past the stream's own functions leaves its state untouched, so Next sets the end flag
 * itself.
 */
#include "text_file.h"

#include "cp1257.h"

#include <streambuf>

namespace tumsvaldis {

namespace {

using Traits = std::streambuf::traits_type;

// kEndOfInput ends a last line that has no break; kNoLine means there was not even one byte to
// read.
enum class LineEnd { kLineBreak, kEndOfInput, kNoLine };

// A buffer that fails to read is taken to have ended there.
Traits::int_type TakeByte(std::streambuf& buffer)
{
    try {
        return buffer.sbumpc();
    } catch (...) {
        return Traits::eof();
    }
}

bool NextByteIs(std::streambuf& buffer, char expected)
{
    try {
        return Traits::eq_int_type(buffer.sgetc(), Traits::to_int_type(expected));
    } catch (...) {
        return false;
    }
}

// Appends the bytes of one line, up to kMaxLineBytes of them, and consumes its line break.
LineEnd ReadLineBytes(std::streambuf& buffer, std::string& bytes)
{
    auto next = TakeByte(buffer);
    if (Traits::eq_int_type(next, Traits::eof())) {
        return LineEnd::kNoLine;
    }
    for (; !Traits::eq_int_type(next, Traits::eof()); next = TakeByte(buffer)) {
        const char byte = Traits::to_char_type(next);
        if (byte == '\n') {
            return LineEnd::kLineBreak;
        }
        if (byte == '\r') {
            // The next byte is only looked at, so after a lone CR it stays in the buffer as the
            // start of the next line.
            if (NextByteIs(buffer, '\n')) {
                TakeByte(buffer);
            }
            return LineEnd::kLineBreak;
        }
        // Bytes past the limit are still taken, so the next call starts at a new line.
        if (bytes.size() < kMaxLineBytes) {
            bytes.push_back(byte);
        }
    }
    return LineEnd::kEndOfInput;
}

} // namespace

LineReader::LineReader(std::istream& input)
    : input_(input)
{ }

std::optional<std::string> LineReader::Next()
{
    std::streambuf* buffer = input_.rdbuf();
    if (buffer == nullptr || !input_.good()) {
        return std::nullopt;
    }
    std::string bytes;
    const LineEnd end = ReadLineBytes(*buffer, bytes);
    // With eofbit set, good() is false and later calls stop above.
    if (end != LineEnd::kLineBreak) {
        input_.setstate(std::ios_base::eofbit);
    }
    if (end == LineEnd::kNoLine) {
        return std::nullopt;
    }
    return DecodeCp1257(bytes);
}

std::string EncodeLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += EncodeCp1257(line);
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace tumsvaldis
