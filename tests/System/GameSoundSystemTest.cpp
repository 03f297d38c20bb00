/*
 * Tests the sound system over a plug-in whose catalogue the tests fill event by event. A play call
 * looks for the event in the projects, gives null when the volume, the mute or the limit of a
 * cinematic talk forbids it, and otherwise returns an event whose volume can be read back. That
 * volume depends on the option of the event's group and on the cinematic mode, whose fades move by
 * the seconds passed to Update, so no real time is needed. The sound system, the plug-in and the
 * options are shared by the process, hence the clearing around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/Console/SoundConsoleActions.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VModule.h"
#include "Platform/Engine/VisMessage.h"
#include "Platform/Engine/hkvVec3.h"
#include "Platform/OS/Testing.h"
#include "Platform/Sound/VFmodEvent.h"
#include "Platform/Sound/VFmodManager.h"
#include "Platform/Sound/VFmodSoundObject.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "tests/Support/TempDir.h"
#include "Platform/Sound/VFmodMusicSystem.h"

namespace
{
// The sound system over a stand-in catalogue: the four projects hold only the events a test gives them. Every
// channel is on at full volume, so that an event's volume is the sound system's own share.
class GameSoundSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSoundOption& options = COptionManager::GetInstance().GetSoundOption();
        for (int32_t channel = 0; channel < CSoundOption::kChannelCount; ++channel)
        {
            options.SetOn(channel, true);
            options.SetVolume(channel, 100);
        }
        // The sound system lets go of its events before the catalogue they came from is emptied;
        // TearDown keeps the same order.
        sound.Release();
        plugin.ClearCatalogues();
        // Gives each of the four projects one event, so that a lookup fails for want of the event
        // and not of the whole project.
        for (const char* project : {GameSoundSystem::kProject, GameSoundSystem::kMobProject,
                                    GameSoundSystem::kDialogProject, GameSoundSystem::kDialogRFProject})
            plugin.AddProjectEvent(project, "Common/Placeholder", {});
        sound.RegisterCallbacks();
        // Drops the message boxes shown so far, so that a test reading them finds its own first.
        OS::Testing::TakeShownMessages();
    }
    void TearDown() override
    {
        COptionManager::GetInstance().GetSoundOption().SetDefault();
        // A mute left on would make the plays of the next test return null.
        sound.m_newSoundMute = 0;
        sound.Release();
        plugin.ClearCatalogues();
        OS::Testing::TakeShownMessages();
    }
    // Without a category the event sorts into kCategoryOther; parameters have to be listed here
    // for an event to have them.
    void Add(const char* project, const char* path, std::string category = {}, std::vector<std::string> parameters = {})
    {
        plugin.AddProjectEvent(project, path, {std::move(category), std::move(parameters)});
    }
    // The null project leaves it to the sound system in which projects to look.
    VFmodEvent* Play(const char* path) { return sound.PlayEventAt(nullptr, path, hkvVec3(1, 2, 3)); }

    // References to the shared objects and not copies, so whatever a test changes stays until the
    // fixture clears it.
    GameSoundSystem& sound = GameSoundSystem::GetInstance();
    VFmodManager& plugin = VFmodManager::GlobalManager();
};

TEST_F(GameSoundSystemTest, EachPlayLooksInItsOwnFallbackProjects)
{
    Add(GameSoundSystem::kMobProject, "Mob/Roar");
    Add(GameSoundSystem::kDialogRFProject, "Talk/Hello");
    struct Case
    {
        const char* path;
        bool ordinary;
        bool voice;
        bool twoD;
    };
    // The ordinary play finds the event of the mob project but not that of the dialog project, the
    // voice play the other way round, and the 2D play finds both.
    const Case cases[] = {{"Mob/Roar", true, false, true}, {"Talk/Hello", false, true, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Play(c.path) != nullptr, c.ordinary);
        EXPECT_EQ(sound.PlayVoiceEventAt(nullptr, c.path, hkvVec3()) != nullptr, c.voice);
        EXPECT_EQ(sound.PlayEvent2D(nullptr, c.path) != nullptr, c.twoD);
    }
    const VFmodEvent* roar = sound.FindEventByKey("Mob/Roar");
    ASSERT_NE(roar, nullptr);
    EXPECT_EQ(roar->GetProject(), GameSoundSystem::kMobProject);
    EXPECT_EQ(roar->GetEventName(), "Roar") << "the event's name is its path's leaf";
    const auto shown = OS::Testing::TakeShownMessages();
    // The first failure is the voice play of Mob/Roar, since the ordinary play before it
    // succeeded. No project was passed, so nothing stands before the slash in the message.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().text, "Fmod Error (/Mob/Roar) Event: The requested event, event group, event category or "
                                  "event property could not be found.");
}

// A project name of one character is treated as if none were given: "X" does hold Fx/Bell, and
// still the event comes from kProject. Two characters are enough, so "XY" is used as asked.
TEST_F(GameSoundSystemTest, AOneCharacterProjectIsNoProject)
{
    Add("X", "Fx/Bell");
    Add(GameSoundSystem::kProject, "Fx/Bell");
    const VFmodEvent* bell = sound.PlayEventAt("X", "Fx/Bell", hkvVec3());
    ASSERT_NE(bell, nullptr);
    EXPECT_EQ(bell->GetProject(), GameSoundSystem::kProject);
    Add("XY", "Fx/Gong");
    const VFmodEvent* gong = sound.PlayEventAt("XY", "Fx/Gong", hkvVec3());
    ASSERT_NE(gong, nullptr);
    EXPECT_EQ(gong->GetProject(), "XY");
}

TEST_F(GameSoundSystemTest, ACinematicTalkLimitsTheEventsThatPlayToThirty)
{
    // The category and not the path makes this event switch the talk mode on when it plays.
    Add(GameSoundSystem::kProject, "Talk/Scene", "CinemaTalk");
    Add(GameSoundSystem::kProject, "Fx/Hit");
    Add(GameSoundSystem::kDialogProject, "Talk/Voice");
    ASSERT_NE(Play("Talk/Scene"), nullptr);
    ASSERT_EQ(sound.GetCinematicMode(), GameSoundSystem::kModeCinemaTalk);
    while (sound.GetActiveEvents().size() < 29) ASSERT_NE(Play("Fx/Hit"), nullptr);
    // The talk itself is one of the 29, and this play brings the count to 30. From then on
    // ordinary, 2D and material plays are refused, while a voice still gets through.
    EXPECT_NE(Play("Fx/Hit"), nullptr) << "29 active events still play";
    ASSERT_EQ(sound.GetActiveEvents().size(), 30u);
    // Counting the attempts tells a play that was refused beforehand from one that the plug-in
    // tried and failed to create.
    const int32_t attempts = plugin.GetCreateAttempts();
    EXPECT_EQ(Play("Fx/Hit"), nullptr);
    EXPECT_EQ(sound.PlayEvent2D(nullptr, "Fx/Hit"), nullptr);
    EXPECT_EQ(sound.PlayMaterialSound(nullptr, "Fx/Hit", 1, -1.0f, hkvVec3(), 0.0f), nullptr);
    EXPECT_EQ(plugin.GetCreateAttempts(), attempts) << "refused plays create nothing";
    EXPECT_NE(sound.PlayVoiceEventAt(nullptr, "Talk/Voice", hkvVec3()), nullptr) << "voices are never refused";
}

TEST_F(GameSoundSystemTest, AVolumeOfZeroOrTheNewSoundMuteCreatesNothing)
{
    // The event exists and does play at the end, so the nulls in between come from the volume or
    // the mute and not from a failed lookup.
    Add(GameSoundSystem::kProject, "Fx/Hit");
    const int32_t attempts = plugin.GetCreateAttempts();
    EXPECT_EQ(sound.PlayEventAt(nullptr, "Fx/Hit", hkvVec3(), nullptr, 0.0f, 0.0f), nullptr);
    EXPECT_EQ(sound.PlayEvent2D(nullptr, "Fx/Hit", nullptr, 0.0f, 0.0f), nullptr);
    EXPECT_EQ(sound.PlayVoiceEventAt(nullptr, "Fx/Hit", hkvVec3(), 0.0f), nullptr);
    // This play has an ordinary volume, so the mute alone must hold it back.
    sound.m_newSoundMute = 1;
    EXPECT_EQ(Play("Fx/Hit"), nullptr);
    EXPECT_EQ(plugin.GetCreateAttempts(), attempts);
    sound.m_newSoundMute = 0;
    EXPECT_NE(Play("Fx/Hit"), nullptr);
}

TEST_F(GameSoundSystemTest, ASoundFileOfTheDataPlaysFromTheStartWithItsThreeDimensionalFadeAndAMissingOneNot)
{
    Testing::TempDir root;
    // Four bytes are enough, as the test needs the file to be found and not to be decoded.
    root.Write("Sounds/Chime.wav", "RIFF");
    Vision::File.AddDataDirectory(root.Path());
    VFmodSoundObject* chime = sound.PlayWave("Sounds/Chime.wav", 0, 0.5f);
    ASSERT_NE(chime, nullptr);
    EXPECT_TRUE(chime->IsPlaying());
    EXPECT_EQ(chime->GetStartMs(), 0u);
    // Compared as one list, so that a failure shows all four values side by side.
    EXPECT_EQ((std::vector<int32_t>{chime->GetUsage(), chime->GetCreationFlags(), chime->GetPriority(),
                                    chime->GetPluginSetting()}),
              (std::vector<int32_t>{1024, 4, 128, 3}));
    EXPECT_FLOAT_EQ(chime->GetFadeNear(), 50.0f);
    EXPECT_FLOAT_EQ(chime->GetFadeFar(), 1000.0f);
    EXPECT_FLOAT_EQ(chime->GetConeInside(), -1.0f);
    EXPECT_FLOAT_EQ(chime->GetVolume(), 0.5f);
    EXPECT_FALSE(chime->IsMuted());
    // Without a volume argument the option decides, and the fixture has set that to 100 percent,
    // hence 1.0. The play before asked for 0.5 and got exactly that.
    EXPECT_FLOAT_EQ(sound.PlayWave("Sounds/Chime.wav", 0)->GetVolume(), 1.0f) << "the effect option's volume";
    EXPECT_EQ(sound.PlayWave("Sounds/Chime.wav", 0, 0.0f), nullptr);
    EXPECT_EQ(sound.PlayWave("Sounds/Gone.wav", 0, 1.0f), nullptr) << "no such file";
    EXPECT_EQ(sound.PlayWave("", 0, 1.0f), nullptr);
    // The sounds belong to the plug-in and would outlast the test; they go before the directory
    // that holds their file.
    plugin.RemoveAllSoundInstances();
    Vision::File.RemoveDataDirectory(root.Path());
}

// Without a local player a 2D event follows the plug-in's listener object, and without one the engine's main
// camera, from where that stands.
TEST_F(GameSoundSystemTest, ATwoDimensionalEventWithoutAPlayerFollowsTheListenerElseTheMainCamera)
{
    Add(GameSoundSystem::kProject, "Fx/Bell");
    VisContextCamera_cl* camera = VisRenderContext_cl::GetMainRenderContext()->GetCamera();
    // The main camera is shared with other tests, so its position is kept and put back at the end.
    const hkvVec3 cameraWas = camera->GetPosition();
    camera->SetPosition(hkvVec3(7, 8, 9));
    VFmodEvent* bell = sound.PlayEvent2D(nullptr, "Fx/Bell");
    ASSERT_NE(bell, nullptr);
    // The event follows one thing at a time: here the camera is set and the parent object null,
    // and with a listener it is the reverse.
    EXPECT_EQ(bell->GetParentCamera(), camera);
    EXPECT_EQ(bell->GetParent(), nullptr);
    EXPECT_EQ(bell->GetPosition(), hkvVec3(7, 8, 9));

    VisObject3D_cl* listener = Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3(1, 1, 1));
    plugin.SetListenerObject(listener);
    VFmodEvent* heard = sound.PlayEvent2D(nullptr, "Fx/Bell");
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->GetParent(), listener);
    EXPECT_EQ(heard->GetParentCamera(), nullptr);
    EXPECT_EQ(heard->GetPosition(), hkvVec3(1, 1, 1));
    // Cleared before the entities are removed, or the plug-in would keep a pointer to a destroyed
    // listener.
    plugin.SetListenerObject(nullptr);
    Vision::Game.RemoveAllEntities();
    camera->SetPosition(cameraWas);
}

// The plug-in's sound-object callback of type 0 lets a sound go of the object it follows; other types, and a
// callback without a sound, change nothing.
TEST_F(GameSoundSystemTest, ASoundObjectCallbackOfTypeZeroDetachesTheSoundFromItsParent)
{
    Testing::TempDir root;
    root.Write("Sounds/Chime.wav", "RIFF");
    Vision::File.AddDataDirectory(root.Path());
    VisObject3D_cl* bell = Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3());
    struct Case
    {
        int32_t type;
        bool withSound;
        bool stillFollows;
    };
    // The first two cases have a sound but another type, the third has the right type but no
    // sound, and the last has both, so it alone detaches.
    for (const Case& c : {Case{1, true, true}, Case{2, true, true}, Case{0, false, true}, Case{0, true, false}})
    {
        SCOPED_TRACE(c.type);
        // A new sound for each case, attached afresh, so that no case depends on what the one
        // before did to its parent.
        VFmodSoundObject* chime = sound.PlayWave("Sounds/Chime.wav", 0, 1.0f);
        ASSERT_NE(chime, nullptr);
        chime->AttachToParent(bell);
        VFmodManager::SoundCallbackData data(&plugin.OnSoundCallback, c.withSound ? chime : nullptr, c.type);
        plugin.OnSoundCallback.TriggerCallbacks(&data);
        EXPECT_EQ(chime->GetParent() == bell, c.stillFollows);
    }
    Vision::Game.RemoveAllEntities();
    // The sounds are removed as well, since they belong to the plug-in and not to this test.
    plugin.RemoveAllSoundInstances();
    Vision::File.RemoveDataDirectory(root.Path());
}

TEST_F(GameSoundSystemTest, AnEventSortsIntoTheCategoryOfItsFmodCategoryOnce)
{
    struct Case
    {
        const char* path;
        const char* category;
        int32_t expected;
    };
    // The comparison ignores case, as "sfx" and "SFX" show. A category without a place of its own,
    // or an empty one, falls to kCategoryOther.
    const Case cases[] = {{"Fx/A", "sfx", GameSoundSystem::kCategorySFX},
                          {"Fx/B", "SFX", GameSoundSystem::kCategorySFX},
                          {"Fx/C", "ENV", GameSoundSystem::kCategoryENV},
                          {"Fx/D", "Music", GameSoundSystem::kCategoryMusic},
                          {"Fx/E", "Ambience", GameSoundSystem::kCategoryOther},
                          {"Fx/F", "", GameSoundSystem::kCategoryOther}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        Add(GameSoundSystem::kProject, c.path, c.category);
        // Created through the plug-in directly, so that the sound system has not yet asked for the
        // category when the first check does.
        VFmodEvent* event = plugin.CreateEvent(GameSoundSystem::kProject, c.path);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(sound.GetVolumeCategory(*event), c.expected);
        // The second answer has to come from what the first one stored, or the count of questions
        // below would be 2.
        EXPECT_EQ(sound.GetVolumeCategory(*event), c.expected);
        EXPECT_EQ(event->GetCategoryQuestions(), 1) << "the plug-in is asked once";
    }
}

TEST_F(GameSoundSystemTest, ACinematicSilencesTheOthersAndTheyReturnOverOneSecond)
{
    Add(GameSoundSystem::kProject, "Fx/Hit");
    Add(GameSoundSystem::kProject, "Cine/Main", "Cinematic");
    Add(GameSoundSystem::kProject, "Cine/Talk", "CinemaTalk");
    VFmodEvent* hit = Play("Fx/Hit");
    VFmodEvent* talk = Play("Cine/Talk");
    // Now both kinds play at once, and the cinematic outranks the talk that started before it.
    VFmodEvent* cinematic = Play("Cine/Main");
    ASSERT_TRUE(hit && talk && cinematic);
    EXPECT_EQ(sound.GetCinematicMode(), GameSoundSystem::kModeCinematic);
    // The silence comes at once, without an Update, and the talk is held at 0.75. The slow fall
    // belongs to a talk playing without a cinematic.
    EXPECT_FLOAT_EQ(hit->GetVolume(), 0.0f);
    EXPECT_FLOAT_EQ(talk->GetVolume(), 0.75f);
    EXPECT_FLOAT_EQ(cinematic->GetVolume(), 1.0f);
    talk->Stop();
    // With the last of the two stopped the mode is normal again, but the other event is still
    // silent. Its return needs Update: 0.5 s bring it to 0.5 and another 0.5 s to full volume.
    cinematic->Stop();
    EXPECT_EQ(sound.GetCinematicMode(), GameSoundSystem::kModeNormal);
    EXPECT_FLOAT_EQ(hit->GetVolume(), 0.0f);
    sound.Update(0.5f);
    EXPECT_FLOAT_EQ(hit->GetVolume(), 0.5f);
    sound.Update(0.5f);
    EXPECT_FLOAT_EQ(hit->GetVolume(), 1.0f);
    // Zero means that nothing is lowered any more.
    EXPECT_FLOAT_EQ(sound.GetDuckingFade(), 0.0f);
}

TEST_F(GameSoundSystemTest, ACinematicTalkLowersTheOthersToAQuarterOverOneSecond)
{
    Add(GameSoundSystem::kProject, "Fx/Hit");
    Add(GameSoundSystem::kProject, "Cine/Talk", "CinemaTalk");
    VFmodEvent* hit = Play("Fx/Hit");
    VFmodEvent* talk = Play("Cine/Talk");
    ASSERT_TRUE(hit && talk);
    struct Step
    {
        float dt;
        float hit;
    };
    // The fall is linear, from 1 to 0.25 in one second. After 0.5 s the volume is 1 - 0.75 * 0.5 =
    // 0.625, after 1 s it is 0.25, and the fourth step shows that it goes no lower. The step of 0
    // s shows that starting the talk does not yet change anything.
    for (const Step& step : {Step{0.0f, 1.0f}, Step{0.5f, 0.625f}, Step{0.5f, 0.25f}, Step{0.5f, 0.25f}})
    {
        sound.Update(step.dt);
        EXPECT_FLOAT_EQ(hit->GetVolume(), step.hit);
        EXPECT_FLOAT_EQ(talk->GetVolume(), 1.0f) << "the talk keeps the voice volume";
    }
    // The way back mirrors the fall: still 0.25 right after the stop, then 0.25 + 0.75 * 0.5 =
    // 0.625, then 1.
    talk->Stop();
    EXPECT_FLOAT_EQ(hit->GetVolume(), 0.25f);
    sound.Update(0.5f);
    EXPECT_FLOAT_EQ(hit->GetVolume(), 0.625f);
    sound.Update(0.5f);
    EXPECT_FLOAT_EQ(hit->GetVolume(), 1.0f);
}

TEST_F(GameSoundSystemTest, TheMusicStopsOnlyWhenItsNameIsAsked)
{
    Add(GameSoundSystem::kProject, "BGM/BGM_Loading/Loading");
    ASSERT_TRUE(sound.ChangeBGM("BGM/BGM_Loading/Loading", -1.0f, "BGM/BGM_Loading/Loading", 1));
    const VFmodEvent* music = sound.GetBGMEvent();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->GetCreationFlags(), 0x75u);
    EXPECT_EQ(music->GetVolumeCategory(), GameSoundSystem::kCategoryMusic);
    // Another name leaves the music playing. The one that stops it below is the last part of the
    // path, "Loading", and not the whole path.
    sound.StopBGM("Town");
    EXPECT_NE(sound.GetBGMEvent(), nullptr);
    sound.StopBGM("Loading");
    EXPECT_EQ(sound.GetBGMEvent(), nullptr);
    // The name outlives the stop, and it is the full path and not the short name used for
    // stopping.
    EXPECT_EQ(sound.GetBGMName(), "BGM/BGM_Loading/Loading");
}

TEST_F(GameSoundSystemTest, MusicThatNoProjectHoldsLeavesSilenceAndTheNameToResume)
{
    Add(GameSoundSystem::kProject, "BGM/Town");
    ASSERT_TRUE(sound.ChangeBGM("BGM/Town", -1.0f, "BGM/Town", 1));
    // The failed change still ends the music that was playing, but the remembered name is replaced
    // on success alone. That is why ResumeBGM can bring the town's music back.
    EXPECT_FALSE(sound.ChangeBGM("BGM/Nowhere", -1.0f, "BGM/Nowhere", 1));
    EXPECT_EQ(sound.GetBGMEvent(), nullptr);
    EXPECT_EQ(sound.GetBGMName(), "BGM/Town");
    sound.ResumeBGM();
    ASSERT_NE(sound.GetBGMEvent(), nullptr);
    EXPECT_EQ(sound.GetBGMEvent()->GetEventName(), "Town");
    EXPECT_TRUE(sound.GetBGMEvent()->IsPlaying());
}

TEST_F(GameSoundSystemTest, AMusicCueReplacesTheMusicAndTakesItsParameters)
{
    Add(GameSoundSystem::kProject, "BGM/Town");
    VFmodMusicSystem& music = *plugin.GetMusicSystem();
    music.AddCue("District6_Cue");
    music.AddParameter("District6_Parameters");
    ASSERT_TRUE(sound.ChangeBGM("BGM/Town", -1.0f, "BGM/Town", 1));
    sound.PlayMusicCue("District6_Cue");
    ASSERT_NE(music.GetPlayingPrompt(), nullptr);
    EXPECT_EQ(music.GetPlayingPrompt()->GetCue(), "District6_Cue");
    EXPECT_FALSE(sound.GetBGMEvent()->IsPlaying()) << "the BGM stops but stays";
    sound.SetMusicParameter("District6_Parameters", 3.0f);
    // A parameter the music system does not know is passed over, and the one set before keeps its
    // 3.
    sound.SetMusicParameter("Unknown", 1.0f);
    EXPECT_FLOAT_EQ(music.GetParameterValue("District6_Parameters"), 3.0f);
    // A null cue ends the cue that is playing and starts no other.
    sound.PlayMusicCue(nullptr);
    EXPECT_EQ(music.GetPlayingPrompt(), nullptr);
}

TEST_F(GameSoundSystemTest, TheExhaustionLoopPlaysOnce)
{
    Add(GameSoundSystem::kProject, "Common/PC_HP_Exhaustion");
    // Switching off a loop that has not been started must do nothing.
    sound.SetExhaustionSound(false);
    sound.SetExhaustionSound(true);
    // The repeated switch-on must find the loop already playing; a second one would raise the
    // count below to 2.
    sound.SetExhaustionSound(true);
    int32_t playing = 0;
    for (const auto& event : plugin.GetEvents()) playing += event->IsPlaying() ? 1 : 0;
    EXPECT_EQ(playing, 1);
    sound.SetExhaustionSound(false);
    // The stopped event stays in the plug-in's list, so it can still be asked whether it plays.
    EXPECT_FALSE(plugin.GetEvents().front()->IsPlaying());
}

TEST_F(GameSoundSystemTest, TheSectorParameterReachesTheMusic)
{
    // The event lists "sector" among its parameters, so the whole number 3 set below can be read
    // back from it as 3.0.
    Add(GameSoundSystem::kProject, "BGM/Town", "music", {"sector"});
    ASSERT_TRUE(sound.ChangeBGM("BGM/Town", -1.0f, "BGM/Town", 1));
    sound.SetBGMSectorParameter(3);
    EXPECT_FLOAT_EQ(sound.GetBGMEvent()->GetParameter("sector"), 3.0f);
}

TEST(FmodResultTextTest, KnownUnknownAndOutsideResults)
{
    // 95 is the last result with a text of its own. 96 and -1 lie just beyond the two ends and
    // must fall back to the general text, so the range has to be checked on both sides.
    EXPECT_STREQ(FmodResultText(0), "No errors.");
    EXPECT_STREQ(FmodResultText(95), "The sound system reported an error.");
    EXPECT_STREQ(FmodResultText(96), "Unknown error.");
    EXPECT_STREQ(FmodResultText(-1), "Unknown error.");
}
} // namespace

namespace
{
TEST_F(GameSoundSystemTest, TheConsoleSetsTheMusicVolumeAndSwitchesTheSoundList)
{
    // A module of the test's own: the engine module of the process keeps what is registered into it.
    VModule module("SoundConsoleTest", "", "");
    SoundConsoleActions::Register(module);
    VActionManager console;
    console.RegisterModule(&module);
    Add(GameSoundSystem::kProject, "BGM/Town");
    const CSoundOption& options = COptionManager::GetInstance().GetSoundOption();
    const int32_t optionBefore = options.GetVolume(CSoundOption::kBackground);
    EXPECT_FALSE(console.Execute("BSoundVolume")) << "without its number the command fails";
    EXPECT_EQ(options.GetVolume(CSoundOption::kBackground), optionBefore) << "and changes nothing";
    EXPECT_TRUE(console.Execute("BSoundVolume 40")) << "without music only the option changes";
    EXPECT_EQ(options.GetVolume(CSoundOption::kBackground), 40);
    ASSERT_TRUE(sound.ChangeBGM("BGM/Town", -1.0f, "BGM/Town", 1));
    // Fails with music playing just as it did without; the volume is noted next, for the message
    // of the check after the change.
    EXPECT_FALSE(console.Execute("BSoundVolume"));
    const float playing = sound.GetBGMEvent()->GetVolume();
    EXPECT_TRUE(console.Execute("BSoundVolume 50"));
    EXPECT_EQ(options.GetVolume(CSoundOption::kBackground), 50);
    // The change reaches the playing music at once, without an Update: 50 percent under a master
    // of 100 gives 0.5.
    EXPECT_FLOAT_EQ(sound.GetBGMEvent()->GetVolume(), 0.5f) << "was " << playing;
    // The switch belongs to the shared sound system, so the test compares with the value found.
    // Running the command a second time at the end puts it back.
    const bool before = sound.IsDebugListOn();
    EXPECT_TRUE(console.Execute("SoundList"));
    EXPECT_NE(sound.IsDebugListOn(), before);
    // Update posts the list as messages, and the rendered frame makes them the last frame's texts.
    // Both steps are needed, in this order, before the texts are read.
    sound.Update(0.0f);
    Vision::Message.RenderFrame();
    const auto& shown = Vision::Message.GetLastFrameTexts();
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown.front().y, 200);
    // Searching backwards from position 0 can match nothing but the start of the line, so the rest
    // of it is left open. The music is the one event there is and it is active, hence the ones.
    EXPECT_EQ(shown.front().text.rfind("Sound Play List: ActiveCount(1/1) ExistingCount(1)", 0), 0u) << shown.front().text;
    EXPECT_EQ(shown.back().text, "EndEventList--------------------------------");
    EXPECT_TRUE(console.Execute("SoundList"));
    EXPECT_EQ(sound.IsDebugListOn(), before);
}

TEST_F(GameSoundSystemTest, TheMasterAndEffectCommandsSetTheirOptionsAndLeaveThePlayingMusic)
{
    VModule module("SoundVolumeConsoleTest", "", "");
    SoundConsoleActions::Register(module);
    VActionManager console;
    console.RegisterModule(&module);
    Add(GameSoundSystem::kProject, "BGM/Town");
    ASSERT_TRUE(sound.ChangeBGM("BGM/Town", -1.0f, "BGM/Town", 1));
    // Noted before the commands run. Setting the music volume changes the playing music at once,
    // but these two commands are to leave it alone.
    const float music = sound.GetBGMEvent()->GetVolume();
    CSoundOption& options = COptionManager::GetInstance().GetSoundOption();
    struct Case
    {
        const char* command;
        int32_t channel;
    };
    const Case cases[] = {{"EventSoundVolume", CSoundOption::kMaster}, {"OperationSoundVolume", CSoundOption::kEffect}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.command);
        // 70 differs both from the fixture's 100 and from the 0 set below, so an unwanted change
        // would show as well as a missing one.
        options.SetVolume(c.channel, 70);
        EXPECT_FALSE(console.Execute(c.command)) << "without its number the command fails";
        EXPECT_EQ(options.GetVolume(c.channel), 70) << "and changes nothing";
        EXPECT_TRUE(console.Execute(std::string(c.command) + " 0"));
        EXPECT_EQ(options.GetVolume(c.channel), 0);
        EXPECT_FLOAT_EQ(sound.GetBGMEvent()->GetVolume(), music) << "the playing music keeps its volume";
    }
    EXPECT_EQ(sound.PlayEvent2D(GameSoundSystem::kProject, "BGM/Town"), nullptr)
        << "with the master volume at 0 a new sound is not made";
}
} // namespace

namespace
{
// Each group takes its own switch and percent times the master's: a new event of each category starts at its
// group's volume (silent when the group is switched off), and with the effect group off no 2D event is made.
TEST_F(GameSoundSystemTest, EachGroupPlaysAtItsOwnOptionTimesTheMaster)
{
    CSoundOption& options = COptionManager::GetInstance().GetSoundOption();
    options.SetVolume(CSoundOption::kMaster, 80);
    options.SetVolume(CSoundOption::kEffect, 50);
    options.SetOn(CSoundOption::kVoice, false);
    options.SetVolume(CSoundOption::kEnvironment, 25);
    options.SetVolume(CSoundOption::kBackground, 60);
    struct Case
    {
        const char* path;
        const char* category;
        int32_t group;
        float volume;
    };
    // Each volume is the master's share times the group's: 0.8 * 0.5 = 0.40, 0.8 * 0.25 = 0.20 and
    // 0.8 * 0.6 = 0.48. The voice group is switched off, so its volume is 0 whatever its percent.
    const Case cases[] = {{"Fx/Bell", "SFX", GameSoundSystem::kGroupEffect, 0.40f},
                          {"Fx/Crowd", "ENV", GameSoundSystem::kGroupEnvironment, 0.20f},
                          {"Fx/Talk", "NPCTalk", GameSoundSystem::kGroupVoice, 0.0f},
                          {"Fx/Tune", "music", GameSoundSystem::kGroupBGM, 0.48f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_FLOAT_EQ(GameSoundSystem::GetOptionVolume(c.group), c.volume);
        Add(GameSoundSystem::kProject, c.path, c.category);
        // Whether the event is made depends on the effect group, and how loud it starts on its own
        // category. So the talk is created although its group is off, and then starts at 0.
        VFmodEvent* event = sound.PlayEvent2D(GameSoundSystem::kProject, c.path);
        ASSERT_NE(event, nullptr) << "made at the effect volume";
        EXPECT_FLOAT_EQ(event->GetVolume(), c.volume) << "started at its own group's volume";
    }
    // Fx/Bell could be played in the first case; the switch of the effect group is what has
    // changed since, and its percent is still 50.
    options.SetOn(CSoundOption::kEffect, false);
    EXPECT_EQ(sound.PlayEvent2D(GameSoundSystem::kProject, "Fx/Bell"), nullptr)
        << "with the effect group switched off a new sound is not made";
}
} // namespace
