#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <thread>

#include "model/format.h"
#include "model/trace.h"
#include "test_support.h"

namespace {

TEST(Format, PrintfStyleIntoAString)
{
    EXPECT_EQ(Format("%s bids %d", "Player 2", 20), "Player 2 bids 20");
    EXPECT_EQ(Format("%c%c", 'A', 'h'), "Ah");
    EXPECT_EQ(Format("%s", ""), "");
    const std::string longText(1000, 'x');
    EXPECT_EQ(Format("%s!", longText.c_str()), longText + "!");
}

TEST(Trace, WritesWholeLinesToTheSink)
{
    TraceRecorder recorder;
    Trace(TRACE_FORMAT("Player {} has {} {}\n"), 2, 3, "Clubs");
    Trace(TRACE_FORMAT("swapping\n"));
    EXPECT_EQ(recorder.Lines(), (Lines{"Player 2 has 3 Clubs\n", "swapping\n"}));
}

// The line writer against the standard library's own decimal text, at the numbers' limits, with
// placeholders at either end and side by side, and a line far longer than the line array.
TEST(Trace, WritesNumbersAndTextsExactly)
{
    TraceRecorder recorder;
    const std::string longName(3000, 'n');
    Trace(TRACE_FORMAT("{}{} and {}"), 0, -7, std::numeric_limits<i32>::min());
    Trace(TRACE_FORMAT("{} {} {}|"), std::numeric_limits<u32>::max(),
          std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max());
    Trace(TRACE_FORMAT("[{}][{}]\n"), "", std::string("Diamonds"));
    Trace(TRACE_FORMAT("Player {} is {}.\n"), 3, longName);
    EXPECT_EQ(recorder.Lines(),
              (Lines{"0-7 and " + std::to_string(std::numeric_limits<i32>::min()),
                     std::to_string(std::numeric_limits<u32>::max()) + " " +
                         std::to_string(std::numeric_limits<std::int64_t>::min()) + " " +
                         std::to_string(std::numeric_limits<std::uint64_t>::max()) + "|",
                     "[][Diamonds]\n", "Player 3 is " + longName + ".\n"}));
}

TEST(Trace, NoSinkDiscardsTheLine)
{
    TraceRecorder recorder;
    SetTraceSink(nullptr);
    Trace(TRACE_FORMAT("lost\n"));
    EXPECT_TRUE(recorder.Lines().empty());
}

// A silence holds for its own thread only, and only while it lives.
TEST(Trace, SilenceDropsThisThreadsLinesWhileItLives)
{
    TraceRecorder recorder;
    {
        TraceSilence silence;
        Trace(TRACE_FORMAT("imagined\n"));
        std::thread other([] { Trace(TRACE_FORMAT("other thread\n")); });
        other.join();
    }
    Trace(TRACE_FORMAT("real\n"));
    EXPECT_EQ(recorder.Lines(), (Lines{"other thread\n", "real\n"}));
}

}  // namespace
