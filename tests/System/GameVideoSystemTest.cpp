/*
 * Plays small text clips from a temporary data root through the video system, and separately
 * exercises the file reader that decoders read through. A test creates a video, moves the test
 * clock or flips a testing switch, fires the render hook for one frame, and then reads the video's
 * counters, its flags or the captured log. The video system is one instance for the whole process,
 * as are the engine, the clock and the decoder library switch, so the fixture puts them back after
 * each test. The reader tests need only a data root and a counted reference to the reader.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/System/GameVideo.h"
#include "GameClient/System/GameVideoSystem.h"
#include "GameClient/System/VideoFileReader.h"
#include "Platform/Engine/VTextureObject.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisRenderHookDataObject_cl.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/Media/Testing.h"
#include "Platform/Media/VideoDecoder.h"
#include "Platform/Media/VideoDecoderLibrary.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TempDir.h"

namespace
{
constexpr const char* kClip = "\\Movie\\Clip.avi";
constexpr const char* kOtherClip = "\\Movie\\Other.avi";

// Clips in a data root, played by the process's video system; the clock moves only when a test moves it.
class GameVideoSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed starting tick makes elapsed times depend only on what a test adds: advancing by
        // 2500 gives 52500, whatever the machine's real clock says.
        OS::Testing::SetTickCount(50000);
        Vision::File.AddDataDirectory(root.Path());
        root.Write("Movie/Clip.avi", "duration 2\nsize 64 32\n");
        root.Write("Movie/Other.avi", "duration 4\nsize 16 16\n");
        // The resolution is set before the engine starts; the full-screen test expects exactly
        // this 1280 by 720.
        application.m_appConfig.m_videoConfig.m_iXRes = 1280;
        application.m_appConfig.m_videoConfig.m_iYRes = 720;
        Vision::SetApplication(&application);
        ASSERT_TRUE(application.InitEngine());
    }
    void TearDown() override
    {
        // The video system outlives the test, so its videos and library go first, while the
        // engine, the application and the data root they were made with still exist.
        videos.DeInit();
        application.DeInitEngine();
        Vision::SetApplication(nullptr);
        // Undoes the switch that the missing-library test turns off; left off, it would make later
        // tests in the same process fail to create videos.
        Media::Testing::SetVideoDecoderLibraryPresent(true);
        Vision::File.RemoveDataDirectory(root.Path());
        OS::Testing::UseSystemClocks();
    }

    // Stands for one rendered frame at the video's own draw order. It leaves the clock alone, so
    // two calls in a row are two frames at the same instant.
    void RenderHook(GameVideo& video)
    {
        VisRenderHookDataObject_cl hook(&Vision::Callbacks.OnRenderHook, static_cast<uint32_t>(video.GetDrawOrder()));
        Vision::Callbacks.OnRenderHook.TriggerCallbacks(&hook);
    }

    Testing::TempDir root;
    VisionApp_cl application;
    GameVideoSystem& videos = GameVideoSystem::GetInstance();
};

TEST_F(GameVideoSystemTest, TheSameClipInTheSameRectangleTwiceEndsIt)
{
    const OS::Rect rect{10, 10, 200, 100};
    ASSERT_NE(videos.CreateScreenVideo(kClip, rect, false), nullptr);
    // The second identical request acts as a toggle, so null here means the video was stopped, not
    // that the clip failed to open. The count of 0 tells the two apart from a video left running.
    EXPECT_EQ(videos.CreateScreenVideo(kClip, rect, false), nullptr);
    EXPECT_EQ(videos.GetVideoCount(), 0u);
}

TEST_F(GameVideoSystemTest, AnAllZeroRectangleFillsTheScreen)
{
    const GameVideo* video = videos.CreateScreenVideo(kClip, {}, false);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->GetRect(), (OS::Rect{0, 0, 1280, 720}));
    EXPECT_TRUE(video->IsFullScreen());
}

TEST_F(GameVideoSystemTest, EveryNewVideoHasItsOwnIdAndAnOlderHandleReadsGone)
{
    GameVideo* first = videos.CreateScreenVideo(kClip, {}, true);
    ASSERT_NE(first, nullptr);
    // The serial and id are copied now because the next creation removes this video; after that,
    // `first` may only be thought of as a dangling pointer and must not be read.
    const uint32_t firstSerial = first->GetSerial();
    const int32_t firstId = first->m_id;
    GameVideo* second = videos.CreateScreenVideo(kOtherClip, {}, true);
    ASSERT_NE(second, nullptr);
    EXPECT_GT(second->m_id, firstId) << "both were listed at position 0";
    EXPECT_EQ(videos.FindVideoBySerial(firstSerial), nullptr) << "the new video removed the older one";
    EXPECT_EQ(videos.FindVideoBySerial(second->GetSerial()), second);
}

TEST_F(GameVideoSystemTest, WhileTheDecoderHasNoPictureNothingIsDrawn)
{
    GameVideo* video = videos.CreateScreenVideo(kClip, {}, false);
    ASSERT_NE(video, nullptr);
    RenderHook(*video);
    // Later checks compare against this count, so the test does not depend on how many draws have
    // happened up to the first frame.
    const int32_t drawn = video->GetDrawCount();
    EXPECT_GT(drawn, 0);
    Media::Testing::SetVideoClipBuffering(kClip, true);
    RenderHook(*video);
    RenderHook(*video);
    EXPECT_EQ(video->GetDrawCount(), drawn);
    Media::Testing::SetVideoClipBuffering(kClip, false);
    // Two frames were skipped while buffering, yet one frame now adds exactly one draw: skipped
    // frames are not made up later.
    RenderHook(*video);
    EXPECT_EQ(video->GetDrawCount(), drawn + 1);
}

TEST_F(GameVideoSystemTest, EachNewPictureIsUploadedOnce)
{
    GameVideo* video = videos.CreateTextureVideo(kClip, {}, false);
    ASSERT_NE(video, nullptr);
    const VTextureObject* texture = video->GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(std::string(texture->GetFilename()), "VideoTexture");
    EXPECT_EQ(texture->GetUploadCount(), 1) << "the first picture goes up when the clip starts";
    RenderHook(*video);
    EXPECT_EQ(texture->GetUploadCount(), 1) << "no new picture is due yet";
    // The division rounds down, so the extra millisecond carries the clock past the frame
    // boundary. At 30 frames a second, for example, 1000 / 30 gives 33, just short of 33.3, and 34
    // is past it.
    OS::Testing::AdvanceTickCount(1000 / VideoDecoder::kFramesPerSecond + 1);
    RenderHook(*video);
    // This frame falls on the same tick as the one before, so it must not upload the same picture
    // again; the total stays at 2.
    RenderHook(*video);
    EXPECT_EQ(texture->GetUploadCount(), 2);
    // The texture takes the clip's own size, 64 by 32, at four bytes a pixel: 8192 bytes.
    EXPECT_EQ(texture->GetPixels().size(), 64u * 32u * 4u);
    EXPECT_EQ(video->GetDrawCount(), 0) << "a texture video has no screen quad";
}

TEST_F(GameVideoSystemTest, TheEndOfAClipIsLoggedWithItsLength)
{
    GameVideo* video = videos.CreateScreenVideo(kClip, {}, false);
    ASSERT_NE(video, nullptr);
    Testing::LogCapture log;
    // Goes 500 ms past the end of a two-second clip. The log line must still say 2000, the clip's
    // length, and not the 2500 that have elapsed.
    OS::Testing::AdvanceTickCount(2500);
    RenderHook(*video);
    EXPECT_TRUE(log.Contains("video end [time:2000][name:\\Movie\\Clip.avi]"));
    EXPECT_TRUE(video->IsEnded());
    EXPECT_EQ(video->GetFlags() & GameVideo::kFlagPlaying, 0u);
}

TEST_F(GameVideoSystemTest, ClipSizesComeFromTheClip)
{
    // No clip has a size of -1, so this start value shows whether the call wrote to the outputs at
    // all; a start of 0 could not be told from a written 0.
    int32_t width = -1;
    int32_t height = -1;
    videos.GetVideoSize(kOtherClip, width, height);
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 16);
    width = height = -1;
    videos.GetVideoSize("\\Movie\\Missing.avi", width, height);
    EXPECT_EQ(width, -1) << "a clip that does not open leaves the size as it was";
    EXPECT_EQ(height, -1);
}

TEST_F(GameVideoSystemTest, WithoutTheDecoderLibraryNoVideoPlays)
{
    // Drops a library that may already be loaded, so that the creation below has to try loading it
    // while it is marked absent. Creation does this by itself, as the logged Init message shows.
    videos.DeInit();
    Media::Testing::SetVideoDecoderLibraryPresent(false);
    Testing::LogCapture log;
    EXPECT_EQ(videos.CreateScreenVideo(kClip, {}, false), nullptr);
    EXPECT_TRUE(log.Contains("GameVideoSystem Init m_BandiModuleDLL NULL"));
    EXPECT_FALSE(videos.IsLibraryLoaded());
}

TEST_F(GameVideoSystemTest, TheDecoderLibraryLoadsOnlyByItsPlainNameFromTheProgramsFolder)
{
    videos.DeInit();
    // Only the bare library file name loads. The same file name behind a relative folder, an
    // absolute path or a drive letter is refused, and so is a plain name that is not the
    // library's. The "C:" row matters because it has no slash, so looking for separators alone
    // would not catch it.
    const struct
    {
        const char* name;
        bool loads;
    } kCases[] = {
        {Media::kVideoDecoderLibraryFile, true},
        {"Data\\videodecoder32.dll", false},
        {"/tmp/videodecoder32.dll", false},
        {"C:videodecoder32.dll", false},
        {"..", false},
        {"", false},
        {"other.dll", false},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(videos.Init(c.name), c.loads);
        // Unloading after each row keeps the library loaded by the first row from affecting the
        // rows that must fail.
        videos.DeInit();
    }
}

TEST_F(GameVideoSystemTest, AWorldsEndRemovesTheVideosAndUnloadsTheLibrary)
{
    ASSERT_NE(videos.CreateScreenVideo(kClip, {}, true), nullptr);
    ASSERT_TRUE(videos.IsLibraryLoaded());
    // The test calls nothing on the video system here; the cleanup has to come from its own
    // registration with the world's end callback.
    IVisCallbackDataObject_cl data(&Vision::Callbacks.OnWorldDeInit);
    Vision::Callbacks.OnWorldDeInit.TriggerCallbacks(&data);
    EXPECT_EQ(videos.GetVideoCount(), 0u);
    EXPECT_FALSE(videos.IsLibraryLoaded());
    EXPECT_NE(videos.CreateScreenVideo(kClip, {}, true), nullptr) << "the next request loads it again";
}

// The reader the decoders read through, on real files of a data root.
class VideoFileReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vision::File.AddDataDirectory(root.Path());
        root.Write("Movie/Ten.avi", "0123456789");
        root.Write("Movie/Four.avi", "abcd");
        // A new reader starts with no references. This one belongs to the fixture and keeps the
        // reader alive when a decoder takes and gives back its own.
        reader->AddRef();
    }
    void TearDown() override
    {
        // The last reference deletes the reader, so it is never deleted directly. It goes before
        // the data directory is removed, while its file may still be open.
        reader->Release();
        Vision::File.RemoveDataDirectory(root.Path());
    }

    Testing::TempDir root;
    VideoFileReader* reader = new VideoFileReader;
};

TEST_F(VideoFileReaderTest, InterfaceQueriesAreNotAnswered)
{
    // Starts out non-null so that the null below proves the query cleared the output and did not
    // merely leave it alone.
    void* out = reader;
    EXPECT_EQ(reader->QueryInterface(nullptr, &out), Media::kResultNotImplemented);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(reader->QueryInterface(reader, &out), Media::kResultNotImplemented);
}

TEST_F(VideoFileReaderTest, WithoutAFilePositionsAndSizesAreMinusOne)
{
    // With no file open the answer is -1, which differs from the 0 that an empty file or the start
    // of a file would give.
    EXPECT_EQ(reader->GetSize(), -1);
    EXPECT_EQ(reader->GetPosition(), -1);
    EXPECT_EQ(reader->SetPosition(0), -1);
    EXPECT_EQ(reader->Open(u"\\Movie\\Missing.avi"), Media::kResultFailed);
    EXPECT_FALSE(reader->IsOpen());
}

TEST_F(VideoFileReaderTest, OpeningAnotherFileClosesTheFirst)
{
    ASSERT_EQ(reader->Open(u"\\Movie\\Ten.avi"), Media::kResultOk);
    EXPECT_EQ(reader->GetSize(), 10);
    // This path has no leading backslash and must open just like the one above.
    ASSERT_EQ(reader->Open(u"Movie\\Four.avi"), Media::kResultOk);
    EXPECT_EQ(reader->GetSize(), 4);
    char bytes[8] = {};
    // Asks for 8 bytes of a 4-byte file: the result is the count actually read, and a short read
    // is not an error.
    EXPECT_EQ(reader->Read(bytes, sizeof(bytes)), 4u);
    EXPECT_EQ(std::string(bytes, 4), "abcd");
}

TEST_F(VideoFileReaderTest, PositionsAreSixtyFourBitAndNeverWrap)
{
    ASSERT_EQ(reader->Open(u"\\Movie\\Ten.avi"), Media::kResultOk);
    // The rows share one reader and run in order, so each expected position builds on the row
    // before. A refused move returns -1 and leaves the position at 10. Cut to 32 bits, (1 << 32) +
    // 2 would become 2, a valid place in a ten-byte file, so the -1 shows that the full value is
    // checked.
    const struct
    {
        const char* name;
        int64_t asked;
        int64_t result;
        int64_t positionAfter;
    } kCases[] = {
        {"inside", 6, 6, 6},
        {"the end", 10, 10, 10},
        {"4 GiB past a position inside", (int64_t{1} << 32) + 2, -1, 10},
        {"negative", -1, -1, 10},
        {"back to the start", 0, 0, 0},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reader->SetPosition(c.asked), c.result);
        EXPECT_EQ(reader->GetPosition(), c.positionAfter);
    }
}

TEST_F(VideoFileReaderTest, TheLastReleaseDeletesTheReader)
{
    // Uses a reader of its own because the second Release deletes it; the fixture's reader must
    // survive until TearDown.
    auto* own = new VideoFileReader;
    EXPECT_EQ(own->AddRef(), 1u);
    EXPECT_EQ(own->AddRef(), 2u);
    ASSERT_EQ(own->Open(u"\\Movie\\Ten.avi"), Media::kResultOk);
    EXPECT_EQ(own->Release(), 1u);
    EXPECT_EQ(own->Release(), 0u) << "the reader and its open file are gone (checked by the sanitizer builds)";
}

TEST_F(VideoFileReaderTest, ADecoderOfTheLibraryReadsItsClipThroughTheReader)
{
    root.Write("Movie/Clip.avi", "duration 3\nsize 8 4\n");
    Media::VideoDecoderLibrary* library = Media::LoadVideoDecoderLibrary(Media::kVideoDecoderLibraryFile);
    ASSERT_NE(library, nullptr);
    Media::CreateVideoDecoderFunc create = Media::FindVideoDecoderFactory(library, Media::kVideoDecoderFactoryEntry);
    ASSERT_NE(create, nullptr);
    VideoDecoder* decoder = nullptr;
    EXPECT_NE(create(0x1000000, &decoder, reader, 0), 0) << "another version is refused";
    EXPECT_EQ(decoder, nullptr);
    ASSERT_EQ(create(Media::kVideoDecoderVersion, &decoder, reader, 0), 0);
    // One reference is the fixture's and one the new decoder's; deleting the decoder brings the
    // count back to 1.
    EXPECT_EQ(reader->GetReferenceCount(), 2u);
    EXPECT_EQ(decoder->Open(kClip), 0);
    EXPECT_EQ(decoder->GetWidth(), 8);
    // The clip says 3 seconds, which the decoder reports in microseconds.
    EXPECT_EQ(decoder->GetDurationMicroseconds(), 3000000u);
    // The decoder came from the library's factory, so it has to go before the library is freed.
    delete decoder;
    EXPECT_EQ(reader->GetReferenceCount(), 1u);
    Media::FreeVideoDecoderLibrary(library);
}
} // namespace
