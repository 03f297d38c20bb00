// The director reacting to deaths and the local player's revival fired through ReviveDeathCallback, its steps
// run by the engine's scene update, with boss rows answered by the scene environment and a real camera file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameClient/Camera/GameDirector.h"
#include "GameClient/Camera/MaxCameraAnimation.h"
#include "GameClient/Camera/MaxCameraAnimationModifier.h"
#include "GameClient/Camera/ReviveDeathCallback.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/Table/GameTableManager.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisFile.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/TableFiles.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "tests/Camera/FollowCameraFixture.h"
#include "tests/Support/CameraFiles.h"
#include "tests/Support/LogCapture.h"

namespace
{
// These ids name the same characters as monsters[0], monsters[1] and monsters[2], because SetUp
// creates them in this order.
constexpr uint32_t kBossA = 501;
constexpr uint32_t kBossB = 502;
constexpr uint32_t kMinion = 503;
constexpr uint32_t kMinionRow = 1;
constexpr uint32_t kBossRow = 2;
// Compared with whole captured lines by std::count, so a change to the director's log text, even a
// space, has to be repeated here.
constexpr const char* kBossLog = "GameDirecting : Boss 사망 연출 시작";

// Drives a GameDirector by hand: a test triggers deaths, advances time with Frame, and reads what
// happened from the shared events list. States and boss drops go into that one list, so a single
// comparison also checks their order relative to each other.
class GameDirectorTest : public Testing::FollowCameraTest
{
protected:
    void SetUp() override
    {
        FollowCameraTest::SetUp();
        Testing::WriteTable(root, "tb_Monster",
                            std::vector<tb_Monster>{Testing::MonsterRow(kMinionRow),
                                                    Testing::MonsterRow(kBossRow, 0, CMonster::kGradeBoss)});
        Testing::WriteCharacterParts(root);
        // The tables have to be on disk before this load. A failed assertion here leaves SetUp,
        // and gtest then skips the test body, so no test indexes an empty monsters vector;
        // TearDown still runs.
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        Vision::File.AddDataDirectory(root.Path());
        Testing::WriteCameraAnimation(root, "Camera/BossCam.CAM", 2.0f);
        SceneEnvironment& environment = GetSceneEnvironment();
        // Reads bossCamera when the director asks, not when the lambda is made, so a test can
        // change the name after SetUp. Boss B gets an empty name whatever bossCamera holds, which
        // gives it the timed directing instead of a flight.
        environment.bossCameraName = [this](uint32_t id) { return id == kBossA ? bossCamera : std::u16string(); };
        // In milliseconds: 500 is the 0.5 s of a timed directing.
        environment.bossDirectingTime = [](uint32_t) { return 500u; };
        environment.spawnQueuedBossDrops = [this] { events.push_back("drops"); };
        // Both bosses share the boss-grade row and differ only by id. All three stand at (100, 0,
        // 0), the origin a boss flight is later expected to have.
        for (uint32_t id : {kBossA, kBossB, kMinion})
            monsters.push_back(objects.CreateMonster(hkvVec3(100, 0, 0), id, id == kMinion ? kMinionRow : kBossRow, 0, 0));
        director.RegisterCallbacks();
    }
    // The timer and the file system outlive the test, so slow motion, the time difference and the
    // data directory are put back here; otherwise a test that stops in the middle of a directing
    // would change the next one.
    void TearDown() override
    {
        director.DeregisterCallbacks();
        EndSlowMotion();
        Vision::GetTimer()->SetTimeDifference(0.0f);
        Vision::File.RemoveDataDirectory(root.Path());
        FollowCameraTest::TearDown();
    }
    static void EndSlowMotion()
    {
        Vision::GetTimer()->SetSlowMotion(false);
        Vision::GetTimer()->SetSlowMotionFactor(1.0f);
    }
    // Plays one engine frame. The time difference is set first because the scene callbacks run the
    // director's steps with it, and the modifiers follow so that a flight started by a step is
    // updated in the same frame. The state is sampled last and recorded only when it differs from
    // the previous sample: drops made during a frame therefore come before that frame's state, and
    // a change outside Frame is not recorded until the next one.
    void Frame(float dt)
    {
        Vision::GetTimer()->SetTimeDifference(dt);
        Vision::Callbacks.OnUpdateSceneBegin.TriggerCallbacks();
        camera->UpdateModifiers();
        if (director.GetState() != lastState) events.push_back("state " + std::to_string(director.GetState()));
        lastState = director.GetState();
    }
    void Frames(int count, float dt)
    {
        for (int i = 0; i < count; ++i)
            Frame(dt);
    }
    MaxCameraAnimationModifier* Animation() const
    {
        return camera->GetModifierAs<MaxCameraAnimationModifier>(CAMERA_MODIFIER_ANIMATION);
    }

    GameDirector director;
    std::vector<CMonster*> monsters;
    std::vector<std::string> events;
    // Starts at the idle state, so frames before the first directing add nothing to events.
    int32_t lastState = DIRECTING_NONE;
    std::u16string bossCamera = u"BossCam";
    Testing::LogCapture log;
};

TEST_F(GameDirectorTest, ARevivalOutsideAPlayersDeathDoesNothing)
{
    TriggerReviveDirecting(followed);
    Frame(0.1f);
    EXPECT_EQ(director.GetState(), DIRECTING_NONE);
    EXPECT_TRUE(director.GetSteps().empty());

    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    TriggerDeathDirecting(followed);
    Frame(0.1f);
    EXPECT_EQ(director.GetState(), DIRECTING_PC_DEATH);
    EXPECT_EQ(scene.GetScreenBlurKind(), 1) << "the screen blurs in while the player lies dead";
    EXPECT_FLOAT_EQ(scene.GetScreenBlurDuration(), 1.0f);
    // Ten seconds pass, so a death that ran on a timer of that length or less would show up here.
    Frames(10, 1.0f);
    EXPECT_EQ(director.GetState(), DIRECTING_PC_DEATH) << "the death lasts until the revival";
    TriggerReviveDirecting(followed);
    Frame(0.1f);
    EXPECT_EQ(director.GetState(), DIRECTING_NONE);
    EXPECT_EQ(scene.GetScreenBlurKind(), 2) << "and out with the revival";
    EXPECT_TRUE(director.GetSteps().empty());
}

TEST_F(GameDirectorTest, ABossDyingWhileThePlayerLiesDeadOnlyDropsItsLoot)
{
    TriggerDeathDirecting(followed);
    Frame(0.1f);
    TriggerDeathDirecting(monsters[0]);
    TriggerDeathDirecting(monsters[2]); // not a boss
    // No Frame runs after the two monster deaths, so the drops were made inside the trigger
    // itself. The single entry shows that the minion dropped nothing, and the one step left is the
    // player's own death.
    EXPECT_EQ(events, (std::vector<std::string>{"state 100", "drops"}));
    EXPECT_EQ(director.GetSteps().size(), 1u);
}

TEST_F(GameDirectorTest, TwoBossesRunTheirStepsOneAfterTheOther)
{
    bossCamera.clear(); // both timed: 0.1 s hold, 0.5 s directing
    TriggerDeathDirecting(monsters[0]);
    TriggerDeathDirecting(monsters[1]);
    // Two steps for each boss, a hold (A) and a directing (B), all queued at once by the triggers.
    ASSERT_EQ(director.GetSteps().size(), 4u);
    std::vector<int32_t> orders;
    for (const auto& step : director.GetSteps())
        orders.push_back(step.m_iOrder);
    EXPECT_TRUE(std::is_sorted(orders.begin(), orders.end()));
    Frame(0.05f); // A1 starts
    EXPECT_TRUE(Vision::GetTimer()->GetSlowMotion());
    Frames(3, 0.05f); // A1 ends after 0.1 s: the drops appear
    // Two more seconds, well past the 1.2 s that both bosses need together. The state 0 between
    // the two runs means that at least one frame ends idle before the second boss starts.
    Frames(40, 0.05f);
    // A1 (state 200), B1 ends (state 0), A2 (200, drops), B2 ends (0).
    EXPECT_EQ(events, (std::vector<std::string>{"state 200", "drops", "state 0", "state 200", "drops", "state 0"}));
    EXPECT_FALSE(Vision::GetTimer()->GetSlowMotion());
    EXPECT_TRUE(director.GetSteps().empty());
    const std::vector<std::string> lines = log.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), kBossLog), 2);
}

TEST_F(GameDirectorTest, ABossWithACameraFliesItInSlowMotionUntilTheFlightEnds)
{
    TriggerDeathDirecting(monsters[0]);
    // Four frames of 0.05 s cover the start of the hold and its 0.1 s, as in the timed case.
    Frames(4, 0.05f); // A ends: drops
    Frame(0.05f);     // B starts the flight
    ASSERT_TRUE(Animation()->IsPlaying());
    // The table side gives the bare name BossCam; the extension is added on the way to the
    // modifier.
    EXPECT_EQ(Animation()->GetCurrentName(), "BossCam.CAM");
    EXPECT_EQ(Animation()->m_vOrigin, hkvVec3(100, 0, 0));
    EXPECT_FLOAT_EQ(Vision::GetTimer()->GetSlowMotionFactor(), 0.3f);
    // 25 frames are 1.25 s. Slow motion is over by then while the state is still the boss death,
    // so the two end separately; the 40 frames after that add 2 s and finish the flight.
    Frames(25, 0.05f); // more than a second of step time
    EXPECT_FALSE(Vision::GetTimer()->GetSlowMotion());
    EXPECT_EQ(director.GetState(), DIRECTING_BOSS_DEATH);
    Frames(40, 0.05f);
    EXPECT_EQ(director.GetState(), DIRECTING_NONE);
    EXPECT_TRUE(director.GetSteps().empty());
}

TEST_F(GameDirectorTest, ABossCameraFoundByItsBareNameEndsTheFlightOnItsFirstUpdate)
{
    // At the data root the playing file's path is the camera file itself.
    Testing::WriteCameraAnimation(root, "RootCam.CAM", 2.0f);
    // Has to be set before the death is triggered, as the name is asked for through the SetUp
    // lambda.
    bossCamera = u"RootCam";
    TriggerDeathDirecting(monsters[0]);
    Frames(4, 0.05f);
    Frame(0.05f);
    ASSERT_TRUE(Animation()->IsPlaying());
    // Makes sure the case is really the bare-name one: a file under Camera/ would have a path that
    // differs from its name.
    ASSERT_EQ(Animation()->GetCurrent()->m_sFilePath, "RootCam.CAM");
    Frame(0.05f);
    EXPECT_EQ(director.GetState(), DIRECTING_NONE);
    EXPECT_TRUE(director.GetSteps().empty());
}

TEST_F(GameDirectorTest, AWorldUnloadRunsTheQueuedEndsAndStopsTheFlight)
{
    TriggerDeathDirecting(monsters[0]);
    Frame(0.05f); // A running
    EXPECT_TRUE(Vision::GetTimer()->GetSlowMotion());
    // Unloads the world while the hold is running and the directing is still queued. The drops
    // come from the hold's end. The state is back to none, yet events holds no state 0, because
    // only Frame records states and none runs after this.
    Vision::Callbacks.OnWorldDeInit.TriggerCallbacks();
    EXPECT_EQ(events, (std::vector<std::string>{"state 200", "drops"}));
    EXPECT_FALSE(Vision::GetTimer()->GetSlowMotion()) << "B's end ran";
    EXPECT_EQ(director.GetState(), DIRECTING_NONE);
    EXPECT_TRUE(director.GetSteps().empty());
    EXPECT_FALSE(Animation()->IsPlaying());
}
} // namespace
