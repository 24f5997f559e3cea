// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/text_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace tumsvaldis {
namespace {

using namespace std::string_literals;

// Bounds wide enough for every case here that is not about the bounds.
constexpr ReadBounds kRoomy {100, std::size_t {64} * 1024, std::size_t {16} * 1024 * 1024};
// Taken from kRoomy so that the tests of the cap follow the bound ReadAll uses by default.
constexpr std::size_t kMaxLineBytes = kRoomy.lineBytes;

// Drains the reader until Next gives no value. An empty line is still a value, so it does not stop
// the loop.
std::vector<std::string> ReadAll(std::istream& input, ReadBounds bounds = kRoomy)
{
    LineReader reader(input, bounds);
    std::vector<std::string> lines;
    while (auto line = reader.Next()) {
        lines.push_back(*line);
    }
    return lines;
}

std::vector<std::string> ReadAll(const std::string& bytes, ReadBounds bounds = kRoomy)
{
    std::istringstream input(bytes);
    return ReadAll(input, bounds);
}

struct LinesCase {
    std::string name;
    std::string bytes;
    std::vector<std::string> lines;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of a dump
// of the object's bytes.
void PrintTo(const LinesCase& testCase, std::ostream* out) { *out << testCase.name; }

class LineReaderLines : public ::testing::TestWithParam<LinesCase> { };

TEST_P(LineReaderLines, SplitsAndDecodes) { EXPECT_EQ(ReadAll(GetParam().bytes), GetParam().lines); }

// A break ends a line and does not begin another, so "\r\n" is one empty line and "" is none. In
// "a\r\r\n" the first CR ends "a" and the CR LF pair ends an empty line, while "\n\r" is two
// breaks. Bytes are decoded from Windows-1257 to UTF-8, and 0x81 and 0xA5, which it leaves
// undefined, become U+FFFD. BinaryBytes needs the s suffix, or its literals would end at the first
// zero byte.
const std::vector<LinesCase> kLineCases {LinesCase {"EmptyFile", "", {}},
    LinesCase {"OnlyCrLf", "\r\n", {""}}, LinesCase {"OnlyCr", "\r", {""}}, LinesCase {"OnlyLf", "\n", {""}},
    LinesCase {"CrLfEnds", "one\r\ntwo\r\n", {"one", "two"}},
    LinesCase {"LfEnds", "one\ntwo\n", {"one", "two"}}, LinesCase {"CrEnds", "one\rtwo\r", {"one", "two"}},
    LinesCase {"MixedEnds", "a\rb\r\nc\nd", {"a", "b", "c", "d"}},
    LinesCase {"CrBeforeCrLf", "a\r\r\n", {"a", ""}}, LinesCase {"LfThenCr", "\n\r", {"", ""}},
    LinesCase {"EmptyLinesBetween", "a\r\n\r\n\nb", {"a", "", "", "b"}},
    LinesCase {"LastLineWithoutEnd", "first\r\nlast", {"first", "last"}},
    LinesCase {"SpacesAndAmpersandKept", "  Zagt & b\xE7gt \t\r\n", {"  Zagt & bēgt \t"}},
    LinesCase {"LatvianLetters", "\xC2rsts \xF0\xE7\xEC\xE8\r\n", {"Ārsts šēģč"}},
    LinesCase {"UndefinedBytes", "x\x81y\xA5\r\n", {"x\uFFFDy\uFFFD"}},
    LinesCase {"BinaryBytes", "\0\x01\x1A\x7F\r\n\0"s, {"\0\x01\x1A\x7F"s, "\0"s}}};

// The case names become parts of test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Inputs, LineReaderLines, ::testing::ValuesIn(kLineCases),
    [](const auto& info) { return info.param.name; });

// Bytes next to the line breaks' values, or equal to them but for the high bit, never end a line,
// wherever in a line they are and wherever its break falls.
TEST(LineReader, FindsTheLineBreakAtEveryPlaceAmongLookAlikeBytes)
{
    // The s suffix keeps the zero byte and the 0x2A and 0x2D after it, which differ from LF and CR
    // only in bit 0x20.
    const std::string lookAlikes = "\x0B\x0C\x8A\x8D\x09\x0E\xFF\x00\x2A\x2D"s;
    for (std::size_t length = 0; length <= 3 * lookAlikes.size(); ++length) {
        std::string line;
        for (std::size_t at = 0; at < length; ++at) {
            // 7 and the 10 look-alikes share no factor, so ten steps take each of them once:
            // indexes 0, 7, 4, 1, 8, 5, 2, 9, 6, 3.
            line += lookAlikes[(at * 7) % lookAlikes.size()];
        }
        for (const std::string lineEnd : {"\r\n", "\n", "\r"}) {
            // The second copy puts the break at another offset: with 3 bytes and CR LF, the breaks
            // start at 3 and 8.
            std::istringstream input(line + lineEnd + line + lineEnd + "end");
            LineReader reader(input, kRoomy);
            std::vector<std::string> lines;
            // NextBytes leaves the bytes undecoded, so they compare equal to the raw line.
            while (auto bytes = reader.NextBytes()) {
                lines.push_back(*bytes);
            }
            EXPECT_EQ(lines, (std::vector<std::string> {line, line, "end"}))
                << "a line of " << length << " bytes";
        }
    }
}

TEST(LineReader, GivesNothingAgainAfterTheEnd)
{
    std::istringstream input("only");
    LineReader reader(input, kRoomy);
    EXPECT_EQ(reader.Next(), "only");
    EXPECT_EQ(reader.Next(), std::nullopt);
    EXPECT_EQ(reader.Next(), std::nullopt);
}

TEST(LineReader, KeepsTheFirstBytesOfAMegabyteLine)
{
    const std::size_t length = std::size_t {1024} * 1024;
    std::string bytes(kMaxLineBytes, 'a');
    // The 983040 bytes past the cap must be skipped up to the break, not returned as further
    // lines, for "next" to come second.
    bytes.append(length - kMaxLineBytes, 'b');
    bytes += "\r\nnext\r\n";
    EXPECT_EQ(ReadAll(bytes), (std::vector<std::string> {std::string(kMaxLineBytes, 'a'), "next"}));
}

TEST(LineReader, CapFallsExactlyAtTheLimit)
{
    const std::string full(kMaxLineBytes, 'x');
    // The first line fills the cap with its break right behind it and must lose nothing; the
    // second is two bytes over and loses "yz".
    EXPECT_EQ(ReadAll(full + "\n" + full + "yz"), (std::vector<std::string> {full, full}));
}

TEST(LineReader, HugeLastLineWithoutEndIsCapped)
{
    // Three caps' worth is far below the file bound, so it is the line cap that cuts here.
    EXPECT_EQ(ReadAll(std::string(3 * kMaxLineBytes, 'q')),
        (std::vector<std::string> {std::string(kMaxLineBytes, 'q')}));
}

struct BoundsCase {
    std::string name;
    // In order: the most lines, the most bytes kept of a line, the most bytes read from the file.
    ReadBounds bounds;
    std::string bytes;
    std::vector<std::string> lines;
};

void PrintTo(const BoundsCase& testCase, std::ostream* out) { *out << testCase.name; }

class LineReaderBounds : public ::testing::TestWithParam<BoundsCase> { };

TEST_P(LineReaderBounds, ReadsNoMoreThanTheBoundsAllow)
{
    EXPECT_EQ(ReadAll(GetParam().bytes, GetParam().bounds), GetParam().lines);
}

// With 10 bytes allowed, "abcdef\r\n" takes 8 and leaves "ne". "abcdefgh\r\n" takes all 10, its
// skipped bytes included, so no second line follows. With 3 allowed, reading stops between CR and
// LF, and the CR alone ends "ab".
INSTANTIATE_TEST_SUITE_P(Inputs, LineReaderBounds,
    ::testing::Values(BoundsCase {"LinesAfterTheCountAreNotRead", {2, 8, 100}, "a\r\nb\r\nc\r\n", {"a", "b"}},
        BoundsCase {"LongLineIsCutAndTheRestSkipped", {3, 4, 100}, "abcdefg\r\nh\r\n", {"abcd", "h"}},
        BoundsCase {"FileBoundFallsInALine", {2, 8, 10}, "abcdef\r\nnext\r\n", {"abcdef", "ne"}},
        BoundsCase {"SkippingCountsTowardsTheFileBound", {2, 4, 10}, "abcdefgh\r\nnext\r\n", {"abcd"}},
        BoundsCase {"FileBoundRightAfterCrEndsTheLine", {2, 4, 3}, "ab\r\ncd", {"ab"}}),
    [](const auto& info) { return info.param.name; });

// Hands out its bytes a few at a time, as a file read in chunks does, so that line breaks, a CR
// and its LF among them, fall on the chunks' edges.
class TrickleBuffer : public std::streambuf {
public:
    // A piece must be at least 1, since underflow reads the first byte of the chunk it sets up.
    TrickleBuffer(std::string bytes, std::size_t piece)
        : bytes_(std::move(bytes))
        , piece_(piece)
    { }

protected:
    // Runs when the current chunk is used up, the first read included. Five bytes in pieces of 2
    // come as 2, 2 and 1, then end of file.
    int_type underflow() override
    {
        if (served_ == bytes_.size()) {
            return traits_type::eof();
        }
        const std::size_t count = std::min(piece_, bytes_.size() - served_);
        setg(bytes_.data() + served_, bytes_.data() + served_, bytes_.data() + served_ + count);
        served_ += count;
        // to_int_type keeps a 0xFF byte distinct from eof, which a plain signed char would not.
        return traits_type::to_int_type(*gptr());
    }

private:
    std::string bytes_;
    std::size_t piece_;
    std::size_t served_ = 0;
};

TEST(LineReader, ReadsTheSameLinesWhateverPiecesTheFileComesIn)
{
    for (const LinesCase& testCase : kLineCases) {
        // Pieces of 1 part every CR from its LF; 2 and 3 part only some, as "on", "e\r", "\nt"
        // does.
        for (const std::size_t piece : {1, 2, 3}) {
            TrickleBuffer buffer(testCase.bytes, piece);
            std::istream input(&buffer);
            EXPECT_EQ(ReadAll(input), testCase.lines) << testCase.name << " in pieces of " << piece;
        }
    }
}

// Serves its bytes, then fails as a broken disk would.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(std::string bytes)
        : bytes_(std::move(bytes))
    {
        // Points into the member, as the parameter has been moved from. All the bytes are
        // available at once, so the first underflow is the failure.
        setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
    }

protected:
    // An istream's own read functions catch this and set badbit, unlike a returned eof.
    int_type underflow() override { throw std::ios_base::failure("read failed"); }

private:
    std::string bytes_;
};

TEST(LineReader, ReadErrorEndsReadingLikeEndOfFile)
{
    FailingBuffer buffer("one\r\ntw");
    std::istream input(&buffer);
    LineReader reader(input, kRoomy);
    EXPECT_EQ(reader.Next(), "one");
    // The bytes that arrived before the error still count as a line.
    EXPECT_EQ(reader.Next(), "tw");
    EXPECT_EQ(reader.Next(), std::nullopt);
}

TEST(LineReader, ReadErrorRightAfterCrStillEndsTheLine)
{
    // A reader looking for an LF after the CR meets the error there; it must neither lose "one"
    // nor add an empty line.
    FailingBuffer buffer("one\r");
    std::istream input(&buffer);
    EXPECT_EQ(ReadAll(input), std::vector<std::string> {"one"});
}

TEST(LineReader, FailedStreamHasNoLines)
{
    std::istringstream input("text\r\n");
    // The buffer still holds text, so only the stream's state can stop the reading. A file stream
    // that could not open has the same bit set.
    input.setstate(std::ios_base::failbit);
    EXPECT_EQ(ReadAll(input), std::vector<std::string> {});
}

TEST(EncodeLines, EndsEveryLineWithCrLf)
{
    EXPECT_EQ(EncodeLines({"Ārsts", "", "x"}), "\xC2rsts\r\n\r\nx\r\n");
    EXPECT_EQ(EncodeLines({}), "");
    // A letter that Windows-1257 lacks becomes a question mark.
    EXPECT_EQ(EncodeLines({"ы"}), "?\r\n");
}

TEST(EncodeLines, DropsLineBreaksInsideALine)
{
    EXPECT_EQ(EncodeLines({"Bo\r\nss", "1\n2\r3"}), "Boss\r\n123\r\n");
    // A line of nothing but breaks shrinks to an empty one and is still written, so the number of
    // lines holds.
    EXPECT_EQ(ReadAll(EncodeLines({"\r\n", "x"})), (std::vector<std::string> {"", "x"}));
}

TEST(EncodeLines, ReadsBackAsTheSameLines)
{
    // The round trip holds only for letters in Windows-1257 and lines without breaks.
    const std::vector<std::string> lines = {"Ģirts Ķēniņš", "", "  1 000 000 ", "ŪŽČ"};
    EXPECT_EQ(ReadAll(EncodeLines(lines)), lines);
}

} // namespace
} // namespace tumsvaldis
