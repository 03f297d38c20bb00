/*
 * Plays clips that are small text descriptions and checks when the decoder reports their end. The
 * fixture holds the tick count still, so a clip's progress depends only on how far a test advances
 * it, and the exact millisecond of the end can be checked. Play writes a description into a
 * temporary data root, opens it and starts it, and the tests then read the status. The clock and
 * the data directories are global, so TearDown restores both.
 */
#include "Platform/Media/VideoDecoder.h"

#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/VisFile.h"
#include "Platform/Media/Testing.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TempDir.h"

namespace
{
// Clip descriptions in a data root; the clock moves only when a test moves it.
class VideoDecoderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        OS::Testing::SetTickCount(50000);
        Vision::File.AddDataDirectory(root.Path());
    }
    void TearDown() override
    {
        Vision::File.RemoveDataDirectory(root.Path());
        OS::Testing::UseSystemClocks();
    }

    // Opens and plays a clip whose description is the text.
    void Play(const std::string& text)
    {
        // Written with forward slashes but opened with backslashes and a leading one, so each test
        // also relies on Open mapping such a path into the data root.
        root.Write("Movie/Clip.avi", text);
        ASSERT_EQ(decoder.Open("\\Movie\\Clip.avi"), 0);
        decoder.Play();
    }

    Testing::TempDir root;
    VideoDecoder decoder;
};

TEST_F(VideoDecoderTest, AClipEndsOnceItsDurationHasPlayed)
{
    struct Case
    {
        const char* name;
        const char* text;
        uint64_t durationMs;
    };
    const Case kCases[] = {
        {"plain", "duration 2.5", 2500},
        {"with a comment and blank lines", "# the first logo\n\nduration 0.25   # seconds\n", 250},
        {"Windows line ends", "duration 1\r\n", 1000},
    };
    // The same decoder opens clip after clip without being closed, so a new Open must drop the
    // ended state and the old duration.
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Play(c.text);
        EXPECT_EQ(decoder.GetDurationMicroseconds(), c.durationMs * 1000);
        // One millisecond short of the duration must still be playing and the next one ends it.
        // The table is in milliseconds, the decoder answers in microseconds.
        OS::Testing::AdvanceTickCount(c.durationMs - 1);
        EXPECT_EQ(decoder.GetStatus(), VideoDecoder::kStatusPlaying);
        OS::Testing::AdvanceTickCount(1);
        EXPECT_EQ(decoder.GetStatus(), VideoDecoder::kStatusEnded);
    }
}

TEST_F(VideoDecoderTest, TimePausedDoesNotCountAndASeekPlaysTheWholeClipAgain)
{
    Play("duration 2");
    OS::Testing::AdvanceTickCount(1500);
    decoder.Pause(true);
    OS::Testing::AdvanceTickCount(10000);
    decoder.Pause(false);
    // 1500 ms before the pause and 499 after it make 1999 of 2000. Had the 10000 paused ones
    // counted, the clip would have ended long ago.
    OS::Testing::AdvanceTickCount(499);
    EXPECT_EQ(decoder.GetStatus(), VideoDecoder::kStatusPlaying);
    OS::Testing::AdvanceTickCount(1);
    ASSERT_EQ(decoder.GetStatus(), VideoDecoder::kStatusEnded);

    // An ended clip needs both the seek and a new Play; its time then counts from zero, so the
    // full 2000 ms must pass again.
    decoder.SeekToStart();
    decoder.Play();
    EXPECT_EQ(decoder.GetStatus(), VideoDecoder::kStatusPlaying);
    OS::Testing::AdvanceTickCount(1999);
    EXPECT_EQ(decoder.GetStatus(), VideoDecoder::kStatusPlaying);
    OS::Testing::AdvanceTickCount(1);
    EXPECT_EQ(decoder.GetStatus(), VideoDecoder::kStatusEnded);
}

TEST_F(VideoDecoderTest, AClipWithoutAReadableDurationIsLoggedAndPlaysUntilEndedByHand)
{
    // Covers empty text, a missing or unreadable number, zero and negative values, trailing words
    // and a wrong keyword. Open still returns 0 for all of them, as Play asserts.
    const char* kDamaged[] = {"",           "clip",         "duration", "duration two", "duration -1",
                              "duration 0", "duration 2 s", "length 2"};
    for (const char* text : kDamaged)
    {
        SCOPED_TRACE(text);
        // A fresh capture for each text, so the message must come from this very Open and not from
        // an earlier round.
        Testing::LogCapture log;
        Play(text);
        EXPECT_TRUE(log.Contains("VideoDecoder::Open>> No duration in the clip description(" +
                                 root.File("Movie/Clip.avi") + ")"));
        // An hour passes without an end, since a clip of unknown length has no time at which to
        // stop.
        OS::Testing::AdvanceTickCount(3600 * 1000);
        EXPECT_EQ(decoder.GetStatus(), VideoDecoder::kStatusPlaying);
        Media::Testing::EndVideoClip("\\Movie\\Clip.avi");
        EXPECT_EQ(decoder.GetStatus(), VideoDecoder::kStatusEnded);
    }
}

TEST_F(VideoDecoderTest, AClipFoundNowhereDoesNotOpen)
{
    EXPECT_NE(decoder.Open("\\Movie\\Missing.avi"), 0);
    // A full path is tried as well as one relative to the data root; neither failure may leave the
    // decoder open.
    EXPECT_NE(decoder.Open(root.File("Movie/Missing.avi")), 0);
    EXPECT_EQ(decoder.GetStatus(), VideoDecoder::kStatusClosed);
}
} // namespace
