// The plug-in's cut-scene stand-in over real files: its play events, its time, and the callbacks its timed
// events raise; a file it cannot read leaves a cut-scene that ends at once.
#include "Platform/GamePlugin/CutScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/GamePlugInCallbacks.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TempDir.h"

namespace
{
// Records the plug-in's requests in the order they arrive.
struct Requests : IVisCallbackHandler_cl
{
    // The manager is reached through a singleton, so recording lasts from construction to
    // destruction; a test builds this object just before the part whose requests it wants to see.
    Requests()
    {
        for (int32_t list : kLists)
            VGamePlugInCallbackManager::GetInstance().GetCallback(list) += this;
    }
    // Takes the object off the same lists it joined, as the manager outlives the test and would
    // otherwise keep a pointer to a dead handler.
    ~Requests() override
    {
        for (int32_t list : kLists)
            VGamePlugInCallbackManager::GetInstance().GetCallback(list) -= this;
    }
    // Tells the requests apart by the type of their data object, since one handler serves several
    // lists. Each request becomes one short string, so a test can compare content and order in one
    // vector comparison.
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override
    {
        if (auto* fade = dynamic_cast<VScreenFadeSeqObject_cl*>(data))
            seen.push_back("fade " + std::to_string(fade->m_iKind) + " " + std::to_string(fade->m_Color.a));
        else if (auto* call = dynamic_cast<VScriptFunctionDataObject_cl*>(data))
            seen.push_back(std::string("script ") + call->m_szFunction + " " +
                           (call->m_szArgs[1] ? call->m_szArgs[1] : "-"));
        else if (auto* video = dynamic_cast<VGamePlugInNameDataObject*>(data))
            seen.push_back(std::string("video ") + video->m_szName);
        else if (auto* sound = dynamic_cast<VGamePlugInSoundDataObject*>(data))
            seen.push_back(std::string(sound->m_bVoice ? "voice " : "sound ") + sound->m_szProject + " " +
                           sound->m_szEvent + " at " + std::to_string(static_cast<int>(sound->m_vPosition.y)));
        else
            seen.push_back("other");
    }
    // kPreloadCut has no branch of its own in OnHandleCallback, so a preload request shows up as
    // "other".
    static constexpr int32_t kLists[] = {GamePlugInCallback::kScreenFade, GamePlugInCallback::kScriptFunction,
                                         GamePlugInCallback::kVideoPlay, GamePlugInCallback::kPreloadCut,
                                         GamePlugInCallback::kPlaySound};
    std::vector<std::string> seen;
};

// Each test writes its cut files into a temporary directory that is registered as a data
// directory, which lets Load find them by relative names such as "Cut/A.cut".
class CutSceneTest : public testing::Test
{
protected:
    void SetUp() override { Vision::File.AddDataDirectory(root.Path()); }
    void TearDown() override { Vision::File.RemoveDataDirectory(root.Path()); }
    Testing::TempDir root;
};

TEST_F(CutSceneTest, APlayingCutRaisesItsEventsAsItsTimePassesAndEndsAtItsDuration)
{
    // The events are deliberately out of time order, with 0.6 ahead of 0.2, while the expected
    // requests below come by time. The two events at 0.5 are expected in the order the file gives
    // them.
    root.Write("Cut/A.cut", "# a cut\nduration 1\nskip 1\ncamera 2 Fly.CAM Boss01\nclip 20\n"
                            "at 0.6 video Outro\nat 0.2 fade 1 0.5 0 0 0 128\nat 0.5 script Caption one\n"
                            "at 0.5 preload\nat 0.9 sound Sounds/Voice Hello 1 2 3 1\n");
    CutScene cut;
    ASSERT_TRUE(cut.Load("Cut/A.cut"));
    EXPECT_STREQ(cut.GetCutSceneFileName(), "Cut/A.cut");
    EXPECT_TRUE(cut.GetSkip());
    EXPECT_EQ(cut.GetCameraType(), 2);
    EXPECT_STREQ(cut.GetCameraPath(), "Fly.CAM");
    EXPECT_STREQ(cut.GetCameraTargetObjectKey(), "Boss01");
    EXPECT_TRUE(cut.IsExistenceClipType(20));
    EXPECT_FALSE(cut.IsExistenceClipType(3));

    Requests requests;
    EXPECT_TRUE(cut.OnUpdate(0.5f));
    EXPECT_FLOAT_EQ(cut.GetTime(), 0.0f) << "nothing moves before the play event";
    cut.OnEvent(CutScene::kPlay, nullptr);
    // The time goes from 0 to 0.3, which passes only the fade at 0.2. Its record "fade 1 128"
    // holds the kind and the last of the colour numbers, the alpha.
    EXPECT_TRUE(cut.OnUpdate(0.3f));
    EXPECT_EQ(requests.seen, (std::vector<std::string>{"fade 1 128"}));
    cut.OnEvent(CutScene::kPause, nullptr);
    // Five seconds is far beyond the duration of 1, so a pause that let time run would end the cut
    // here and return false.
    EXPECT_TRUE(cut.OnUpdate(5.0f));
    EXPECT_FLOAT_EQ(cut.GetTime(), 0.3f) << "paused";
    cut.OnEvent(CutScene::kPlay, nullptr);
    // The time resumes from 0.3 and reaches 0.6, still short of the duration.
    EXPECT_TRUE(cut.OnUpdate(0.3f));
    // 0.6 plus 0.4 reaches the duration of 1, so the update reports the end. The sound at 0.9 lies
    // inside this last step and must still be raised before the cut is over.
    EXPECT_FALSE(cut.OnUpdate(0.4f));
    // The script event has no second argument, hence the "-". The sound's position is 1 2 3, of
    // which the recorder keeps y, and its final 1 makes it a voice.
    EXPECT_EQ(requests.seen, (std::vector<std::string>{"fade 1 128", "script Caption -", "other", "video Outro",
                                                       "voice Sounds/Voice Hello at 2"}));
}

TEST_F(CutSceneTest, APreparedCutReportsReadyOnItsNextUpdate)
{
    root.Write("Cut/A.cut", "duration 1\n");
    CutScene cut;
    ASSERT_TRUE(cut.XMLFileLoad("Cut/A.cut"));
    // Preparing only takes effect in the following update, which returns true and moves the play
    // event on to kReady.
    cut.OnEvent(CutScene::kPrepare, nullptr);
    EXPECT_TRUE(cut.OnUpdate(0.1f));
    EXPECT_EQ(cut.GetCurrentPlayEvent(), CutScene::kReady);
    cut.OnEvent(CutScene::kStop, nullptr);
    EXPECT_FALSE(cut.OnUpdate(0.1f));
}

TEST_F(CutSceneTest, AFileThatCannotBeReadLeavesACutThatEndsAtOnce)
{
    // The first line is valid on its own. The unknown second line makes the whole load fail, and
    // the duration of 1 must not survive, or the update of 0.01 below would return true.
    root.Write("Cut/Bad.cut", "duration 1\nsomething else\n");
    // One capture serves both cases; each expected line carries its own file name, so one case
    // cannot match the other's message.
    Testing::LogCapture log;
    const struct
    {
        const char* file;
        const char* line;
    } kCases[] = {{"Cut/Bad.cut", "CutScene::Load>> damaged file (Cut/Bad.cut)"},
                  {"Cut/Missing.cut", "CutScene::Load>> file not found (Cut/Missing.cut)"}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.file);
        CutScene cut;
        EXPECT_FALSE(cut.Load(c.file));
        EXPECT_TRUE(log.Contains(c.line));
        // The name is kept even though the load failed.
        EXPECT_STREQ(cut.GetCutSceneFileName(), c.file);
        cut.OnEvent(CutScene::kPlay, nullptr);
        EXPECT_FALSE(cut.OnUpdate(0.01f));
    }
}
} // namespace
