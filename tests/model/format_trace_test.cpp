#include <gtest/gtest.h>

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
    Trace(FMT_COMPILE("Player {} has {} {}\n"), 2, 3, "Clubs");
    Trace(FMT_COMPILE("swapping\n"));
    EXPECT_EQ(recorder.Lines(), (Lines{"Player 2 has 3 Clubs\n", "swapping\n"}));
}

TEST(Trace, NoSinkDiscardsTheLine)
{
    TraceRecorder recorder;
    SetTraceSink(nullptr);
    Trace(FMT_COMPILE("lost\n"));
    EXPECT_TRUE(recorder.Lines().empty());
}

// A silence holds for its own thread only, and only while it lives.
TEST(Trace, SilenceDropsThisThreadsLinesWhileItLives)
{
    TraceRecorder recorder;
    {
        TraceSilence silence;
        Trace(FMT_COMPILE("imagined\n"));
        std::thread other([] { Trace(FMT_COMPILE("other thread\n")); });
        other.join();
    }
    Trace(FMT_COMPILE("real\n"));
    EXPECT_EQ(recorder.Lines(), (Lines{"other thread\n", "real\n"}));
}

}  // namespace
