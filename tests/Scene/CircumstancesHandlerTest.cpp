/*
 * Drives the CircumstancesHandler of the world manager and checks the music it steers, mostly
 * through the parameter values that the music system logs. Safe-area, cutscene and sector changes
 * arrive through the global callbacks, while hits, boss entries and time steps are direct calls on
 * the handler. The handler, the sound system and the FMOD manager are shared by the whole process,
 * so SetUp and TearDown have to bring them to a known state around each test.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CircumstancesHandler.h"
#include "GameClient/System/GameCallbacks.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/VSectorEventDataObject_cl.h"
#include "Platform/GamePlugin/VEventObject.h"
#include "Platform/Sound/VFmodEvent.h"
#include "Platform/Sound/VFmodManager.h"
#include "Platform/Sound/VFmodMusicSystem.h"
#include "tests/Scene/SceneTestFixture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/SocketPump.h"

namespace
{
// The handler of the world manager, steering a music cue whose parameter values the music system logs.
class CircumstancesHandlerTest : public Testing::SceneTestFixture
{
protected:
    void SetUp() override
    {
        SceneTestFixture::SetUp();
        // The handler is the world manager's: a boss timer another test left running out without a boss tune stays
        // below 0; the boss tune's change is what sets it idle again.
        handler.SetBossBGMInfo("", "BGM/Idle");
        handler.ChangeBossBGM();
        handler.SetBossBGMInfo("", "");
        sound.Release();
        sound.RegisterCallbacks();
        // The cue and its parameter are made known to the music system before the cue is played
        // and before mode 1 lets the handler steer it.
        music.AddCue("District6_Cue");
        music.AddParameter(CircumstancesHandler::kMusicParameter);
        sound.PlayMusicCue("District6_Cue");
        handler.SetMusicCueMode(1);
        handler.ResetBattleIntensities();
        handler.SetSituation(CircumstancesHandler::kSituationNormal);
        SafeArea(1);
        // Discards what the preparation above has logged, so that a test sees just the values it
        // causes itself.
        Sent();
    }
    void TearDown() override
    {
        // The handler outlives the test, so its area, mode and boss tunes are put back before the
        // base fixture takes the scene down.
        SafeArea(1);
        handler.SetMusicCueMode(0);
        handler.SetBossBGMInfo("", "");
        sound.Release();
        VFmodManager::GlobalManager().ClearCatalogues();
        SceneTestFixture::TearDown();
    }
    // Goes through the global callback, so the handler's registration is exercised too; 1 enters
    // the area and 0 leaves it.
    void SafeArea(int32_t entered)
    {
        VSafeAreaInOutDataObject_cl data(&GameWorldManager::OnSafeAreaInOut, entered);
        GameWorldManager::OnSafeAreaInOut.TriggerCallbacks(&data);
    }
    // State 0 starts the cutscene and 1 ends it.
    void Cutscene(int32_t state)
    {
        VCutsceneEventDataObject_cl data(&CutSceneEventCallback, state);
        CutSceneEventCallback.TriggerCallbacks(&data);
    }
    // The parameter values sent since the last call.
    std::vector<float> Sent()
    {
        std::vector<float> values;
        const auto& log = music.GetParameterLog();
        // m_seen is a cursor into the log: with five entries and m_seen at 3, entries 3 and 4 are
        // returned and the next call starts at 5.
        for (size_t i = m_seen; i < log.size(); ++i) values.push_back(log[i].second);
        m_seen = log.size();
        return values;
    }

    GameSoundSystem& sound = GameSoundSystem::GetInstance();
    VFmodMusicSystem& music = *VFmodManager::GlobalManager().GetMusicSystem();
    CircumstancesHandler& handler = GameWorldManager::GetInstance().GetCircumstancesHandler();
    size_t m_seen = 0;
};

TEST_F(CircumstancesHandlerTest, LeavingASafeAreaRaisesTheCalmMusicToThreeOnce)
{
    SafeArea(0);
    // Both intensities rise to 3, yet one value is sent for the two together.
    EXPECT_EQ(Sent(), std::vector<float>{3.0f});
    EXPECT_FLOAT_EQ(handler.GetBattleIntensity(CircumstancesHandler::kBattlePlayers), 3.0f);
    EXPECT_FLOAT_EQ(handler.GetBattleIntensity(CircumstancesHandler::kBattleMonsters), 3.0f);
    SafeArea(0);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(CircumstancesHandlerTest, AHitRaisesTheMusicToSixAndItFallsBackToThree)
{
    SafeArea(0);
    Sent();
    handler.OnBattleHit(nullptr, CircumstancesHandler::kBattlePlayers);
    // The first step after the hit still sends the full 6. The decay of 0.6 a second shows from
    // the second step on, which gives 5.4.
    handler.Update(1.0f);
    EXPECT_EQ(Sent(), std::vector<float>{6.0f});
    handler.Update(1.0f);
    const std::vector<float> falling = Sent();
    ASSERT_EQ(falling.size(), 1u);
    EXPECT_NEAR(falling[0], 5.4f, 1e-4f);
    // From 5.4 the floor of 3 is four steps away (2.4 / 0.6), so twelve steps leave plenty of
    // room.
    for (int32_t second = 0; second < 12; ++second) handler.Update(1.0f);
    const std::vector<float> rest = Sent();
    ASSERT_FALSE(rest.empty());
    EXPECT_FLOAT_EQ(rest.back(), 3.0f);
    handler.Update(1.0f);
    EXPECT_TRUE(Sent().empty()) << "nothing is sent while the values stay at 3";
}

TEST_F(CircumstancesHandlerTest, InsideASafeAreaTheMusicIsClampedToThreeAndFallsToCalm)
{
    SafeArea(0);
    handler.OnBattleHit(nullptr, CircumstancesHandler::kBattleMonsters);
    SafeArea(1);
    // Entering the area has cut the 6 of the hit down to 3, and one second takes off 0.6, which
    // leaves 2.4.
    handler.Update(1.0f);
    EXPECT_EQ(handler.GetSituation(), CircumstancesHandler::kSituationSafeArea);
    EXPECT_NEAR(handler.GetBattleIntensity(CircumstancesHandler::kBattleMonsters), 2.4f, 1e-4f);
    // Four steps bring 2.4 down to 0; the fifth shows that the value stops there and does not go
    // negative.
    for (int32_t step = 0; step < 5; ++step) handler.Update(1.0f);
    EXPECT_FLOAT_EQ(handler.GetBattleIntensity(CircumstancesHandler::kBattleMonsters), 0.0f);
    handler.OnBattleHit(nullptr, CircumstancesHandler::kBattleMonsters);
    EXPECT_FLOAT_EQ(handler.GetBattleIntensity(CircumstancesHandler::kBattleMonsters), 0.0f)
        << "hits inside a safe area change nothing";
}

TEST_F(CircumstancesHandlerTest, TheCutsceneIsReportedAtItsStartAndEnd)
{
    ASSERT_TRUE(ConnectPeer());
    Cutscene(0);
    Cutscene(1);
    for (uint8_t flag : {1, 0})
    {
        SCOPED_TRACE(flag);
        // The reports cross a socket, so it is pumped until both have arrived at the peer.
        ASSERT_TRUE(Testing::PumpSocket(socket, [&] { return Peer().ReceivedOf(3, 25).size() >= 2; }));
    }
    const auto reports = Peer().ReceivedOf(3, 25);
    ASSERT_EQ(reports.size(), 2u);
    for (size_t i = 0; i < reports.size(); ++i)
    {
        Testing::PeerReader fields = reports[i].Reader();
        EXPECT_EQ(fields.U32(), static_cast<uint32_t>(kLocalPlayerId));
        // The byte on the wire runs opposite to the callback's state: the start (state 0) is
        // reported as 1 and the end (state 1) as 0.
        EXPECT_EQ(fields.U8(), i == 0 ? 1 : 0);
    }
}

TEST_F(CircumstancesHandlerTest, ABossDuringACutsceneGetsItsTuneAtTheCutsceneEnd)
{
    VFmodManager::GlobalManager().AddProjectEvent(GameSoundSystem::kProject, "BGM/Boss", {});
    VFmodManager::GlobalManager().AddProjectEvent(GameSoundSystem::kProject, "BGM/Area", {});
    // Boss tunes belong to mode 0; with a music cue, OnBossEnter leaves the timer at 0.
    handler.SetMusicCueMode(0);
    handler.SetBossBGMInfo("BGM/Area", "BGM/Boss");
    handler.OnBossEnter();
    EXPECT_FLOAT_EQ(handler.GetBossTimer(), 3.0f);
    Cutscene(0);
    // A cutscene parks a running boss timer at -1. Update then leaves it alone, so even five
    // seconds do not start the tune.
    EXPECT_FLOAT_EQ(handler.GetBossTimer(), -1.0f);
    handler.Update(5.0f);
    EXPECT_FALSE(handler.IsBossBGMActive());
    // The end of the cutscene starts the parked tune at once, without another three seconds of
    // waiting.
    Cutscene(1);
    EXPECT_TRUE(handler.IsBossBGMActive());
    EXPECT_EQ(sound.GetBGMName(), "BGM/Boss");
    handler.OnBossEnter();
    EXPECT_FLOAT_EQ(handler.GetBossTimer(), 0.0f) << "a second boss does not arm the timer again";
    VEventObject sector;
    sector.m_id = 1203;
    VSectorEventDataObject_cl cleared(&GameCallbacks::OnSectorEvent, &sector, VSectorEventDataObject_cl::kCleared, 1);
    // Clearing the sector ends the boss tune and brings back the area tune, the first name given
    // to SetBossBGMInfo.
    GameCallbacks::OnSectorEvent.TriggerCallbacks(&cleared);
    EXPECT_FALSE(handler.IsBossBGMActive());
    EXPECT_EQ(sound.GetBGMName(), "BGM/Area");
}

TEST_F(CircumstancesHandlerTest, ABossTimerRunsOutIntoTheBossTuneAndMusicCuesHaveNone)
{
    handler.SetBossBGMInfo("BGM/Area", "BGM/Boss");
    handler.OnBossEnter();
    EXPECT_FLOAT_EQ(handler.GetBossTimer(), 0.0f) << "no boss tune in music-cue mode";
    handler.SetMusicCueMode(0);
    handler.OnBossEnter();
    // The timer starts at 3 seconds: 2.9 leave 0.1 on it, and the next 0.2 carry it past 0.
    handler.Update(2.9f);
    EXPECT_FALSE(handler.IsBossBGMActive());
    handler.Update(0.2f);
    EXPECT_TRUE(handler.IsBossBGMActive());
}

TEST_F(CircumstancesHandlerTest, EnteringASectorSetsTheMusicsSectorNumber)
{
    VFmodManager::GlobalManager().AddProjectEvent(GameSoundSystem::kProject, "BGM/Town", {"music", {"sector"}});
    // The tune has to be playing before the sector event arrives, because the parameter is read
    // from the current BGM event.
    ASSERT_TRUE(sound.ChangeBGM("BGM/Town", -1.0f, "BGM/Town", 1));
    VEventObject sector;
    sector.m_id = 1203;
    VSectorEventDataObject_cl entered(&GameCallbacks::OnSectorEvent, &sector, VSectorEventDataObject_cl::kEntered, 0);
    GameCallbacks::OnSectorEvent.TriggerCallbacks(&entered);
    // Sector id 1203 gives 3, so the parameter takes the tail of the id and not the whole number.
    EXPECT_FLOAT_EQ(sound.GetBGMEvent()->GetParameter("sector"), 3.0f);
}
} // namespace
