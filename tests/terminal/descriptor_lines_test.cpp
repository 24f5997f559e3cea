// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal's line reading: lines of any length cost at most the bound, and a termination
// request ends a wait for input.
#include "terminal/descriptor_lines.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace tumsvaldis::terminal {

using Line = DescriptorLines::Line;

// A line of megabytes shows as its size and its start.
void PrintTo(const Line& line, std::ostream* out)
{
    *out << (line.cut ? "cut " : "") << line.text.size() << " bytes: \"" << line.text.substr(0, 20)
         << (line.text.size() > 20 ? "...\"" : "\"");
}

namespace {

// A file of this text, read from its start; gone with this.
class InputFile {
public:
    explicit InputFile(const std::string& text)
        : file_(std::tmpfile())
    {
        std::fwrite(text.data(), 1, text.size(), file_);
        std::rewind(file_);
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile() { std::fclose(file_); }

    int Descriptor() const { return fileno(file_); }

private:
    std::FILE* file_;
};

std::vector<Line> AllLines(const std::string& input)
{
    const InputFile file(input);
    DescriptorLines reader(file.Descriptor(), -1);
    std::vector<Line> lines;
    while (auto line = reader.Next()) {
        lines.push_back(*line);
    }
    return lines;
}

struct Reading {
    const char* name;
    std::string input;
    std::vector<Line> lines;
};

void PrintTo(const Reading& reading, std::ostream* out) { *out << reading.name; }

const std::string kBound(kLineBound, 'a');

class DescriptorLinesTest : public ::testing::TestWithParam<Reading> { };

TEST_P(DescriptorLinesTest, KeepsAtMostTheBoundOfEachLine)
{
    EXPECT_EQ(AllLines(GetParam().input), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Inputs, DescriptorLinesTest,
    ::testing::Values(Reading {"Nothing", "", {}},
        Reading {"LinesAndAnEmptyOne", "3\n\nJānis\r\n", {{"3"}, {""}, {"Jānis\r"}}},
        Reading {"ALastLineWithoutItsEnd", "1\nz", {{"1"}, {"z"}}},
        Reading {"ALineOfTheBoundIsWhole", kBound + "\n2\n", {{kBound}, {"2"}}},
        Reading {"OneByteMoreIsCut", kBound + "b\n2\n", {{kBound, true}, {"2"}}},
        Reading {"SeveralMegabytesKeepTheirStartAndTheNextLineFollows",
            "z" + std::string(8 * 1024 * 1024, 'x') + "\n3\n",
            {{"z" + std::string(kLineBound - 1, 'x'), true}, {"3"}}},
        Reading {"AnOverlongLastLineWithoutItsEnd", std::string(3 * kLineBound, 'c'),
            {{std::string(kLineBound, 'c'), true}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A pipe whose ends close with this.
struct Pipe {
    Pipe() { EXPECT_EQ(pipe(ends.data()), 0); }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe()
    {
        close(ends[0]);
        close(ends[1]);
    }
    void Write(const std::string& text) const
    {
        EXPECT_EQ(write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    std::array<int, 2> ends {};
};

TEST(DescriptorLinesTest, AStopEndsTheInputEvenWithLinesWaiting)
{
    const Pipe input;
    const Pipe stop;
    DescriptorLines reader(input.ends[0], stop.ends[0]);
    input.Write("1\n2\n3");
    ASSERT_EQ(reader.Next(), (Line {"1"}));

    stop.Write("x");

    EXPECT_EQ(reader.Next(), std::nullopt);
    EXPECT_EQ(reader.Next(), std::nullopt);
}

// Nothing comes on the input; without the stop the reader would wait for ever.
TEST(DescriptorLinesTest, AStopEndsAWaitForInput)
{
    const Pipe input;
    const Pipe stop;
    DescriptorLines reader(input.ends[0], stop.ends[0]);
    stop.Write("x");

    EXPECT_EQ(reader.Next(), std::nullopt);
}

TEST(DescriptorLinesTest, TheNoticeSaysTheBound)
{
    EXPECT_EQ(LineCutNotice(), "Rinda par garu: ņemti tikai pirmie 4096 baiti.");
}

} // namespace
} // namespace tumsvaldis::terminal
