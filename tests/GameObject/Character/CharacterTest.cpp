// The character base: its defaults, its per-frame functions (fall detection, event boxes, the death fade) and
// the hit-effect throttle.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Character/CHitFXMinimizer.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Network/CPacketParser.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/GamePlugin/VDirectingOfEntityComponent.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/Random.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/SocketPump.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace
{
// One row of the defaults table: the text shown when the check fails, a reader for the value, and
// the value a new character must have.
struct Default
{
    const char* name;
    std::function<double(const CMoverEx&)> read;
    double expected;
};
// The getter's own text becomes the row's name, and the cast to double lets flags, counts, ids and
// floats share one table. The comparison is exact, so an expected value must be the same as float
// and as double: 0.5 and 1960 are, while 0.1 would not match a float getter.
#define FIELD(field, value) {#field, [](const CMoverEx& m) { return static_cast<double>(m.field); }, value}

// Every scalar of a new character has its defined start value; the few the plug-in leaves open (turn-speed
// backup, jump start height, step count, turn start, approach times, weapon alpha) get one too.
const Default kDefaults[] = {
    FIELD(Idle().GetCheckTime(), 0),
    FIELD(Stance().GetBattlePose(), 0),
    FIELD(Identity().IsLocalControl(), 0),
    FIELD(SlowTime().GetFreezeTime(), 0),
    FIELD(SlowTime().GetHitSlowCount(), 0),
    FIELD(SlowTime().GetHitSlowRate(), 0),
    FIELD(SlowTime().GetHitSlowTime(), 0),
    FIELD(SlowTime().GetHitSlowDelay(), 0),
    FIELD(SlowTime().GetHitSlowBlockTime(), 0),
    FIELD(SlowTime().IsSetByAction(), 0),
    FIELD(Turn().GetStopYaw(), 0),
    FIELD(Turn().GetDestYaw(), 0),
    FIELD(Turn().GetDestPitch(), 0),
    FIELD(Turn().GetPitchWeight(), 0),
    FIELD(Movement().GetStuckCheckTime(), 0),
    FIELD(Movement().GetBlendTime(), 0),
    FIELD(Movement().GetWalkSpeed(), 100),
    FIELD(Movement().GetRunSpeed(), 300),
    FIELD(Turn().GetSpeed(), 720),
    FIELD(Turn().GetSpeedBackup(), 720),
    FIELD(Turn().GetRate(), 1),
    FIELD(Turn().GetRate2(), 1),
    FIELD(Jump().GetPower(), 0),
    FIELD(Jump().GetGained(), 0),
    FIELD(Jump().GetHangTime(), 0),
    FIELD(Jump().GetApexHangTime(), 0),
    FIELD(Jump().GetCurveTime(), 0),
    FIELD(Jump().GetStartHeight(), 0),
    FIELD(Jump().GetCurveHeight(), 0),
    FIELD(Jump().GetVelocity(), 0),
    FIELD(Jump().GetGravity(), 1960),
    FIELD(Jump().GetRiseLimit(), 300),
    FIELD(Jump().GetJumping(), 0),
    FIELD(Jump().GetState(), 0),
    FIELD(Jump().GetLandTime(), 0),
    FIELD(Jump().GetCount(), 0),
    FIELD(Jump().GetSkipLandMotion(), 0),
    FIELD(MoveMotion().GetLastMoveDirection(), 0),
    FIELD(Charge().GetHeld(), 0),
    FIELD(CurrentAction().GetStage(), 0),
    FIELD(CurrentAction().GetStageLayout(), 1),
    FIELD(Charge().IsReleased(), 0),
    FIELD(Charge().GetTime(), 0),
    FIELD(CurrentAction().GetEndTime(), 0),
    FIELD(Cast().GetComboIndex(), 0),
    FIELD(Cast().GetComboCount(), 0),
    FIELD(Cast().GetStepTime(), 0),
    FIELD(Turn().HasTurnAnim(), 0),
    FIELD(Turn().HasBigTurnAnim(), 0),
    FIELD(Display().IsSkillVideoPlaying(), 0),
    FIELD(HitState().IsAirHitPending(), 0),
    FIELD(CurrentAction().GetSkillID(), 0),
    FIELD(HitState().GetShieldHP(), 0),
    FIELD(Phase().GetHitKind(), 0),
    FIELD(Phase().GetHitThreshold(), 0),
    FIELD(Phase().GetShieldHitMode(), 0),
    FIELD(Phase().GetPendingPhase(), 0),
    FIELD(Identity().GetFormVariant(), 0),
    FIELD(Phase().GetChangeDelay(), 0),
    FIELD(Phase().GetSpecialHitMotion(), -1),
    FIELD(Buffs().GetBuffMotion(), -1),
    FIELD(Identity().GetMoverClass(), 0),
    FIELD(Identity().GetMonsterKind(), 0),
    FIELD(Stance().GetGazeMode(), 0),
    FIELD(Idle().GetInterval(), 5),
    FIELD(Idle().GetPercent(), 20),
    FIELD(Collision().IsSolidBody(), 0),
    FIELD(Fade().GetInvisibleFlags(), 0),
    FIELD(Fade().GetInvisibleTime(), 0),
    FIELD(Fade().GetInvisibleEndMode(), 0),
    FIELD(Fade().GetInvisibleHPPerMille(), 0),
    FIELD(CurrentAction().IsAttackLocked(), 0),
    FIELD(Movement().GetRampStart(), 0),
    FIELD(Turn().GetDelayStart(), 0),
    FIELD(Turn().GetDelay(), 0),
    FIELD(Turn().IsTurning(), 0),
    FIELD(Turn().IsTurnStarted(), 0),
    FIELD(Turn().GetFaceTarget(), 0),
    FIELD(Movement().GetEventStartPos(), 0),
    FIELD(EventBoxes().GetLastPositionBox(), -1),
    FIELD(Links().GetCarrierID(), kNoObjectID),
    FIELD(Summons().GetRecordCardTime(), 0),
    FIELD(Summons().GetRecordCardObjectID(), kNoObjectID),
    FIELD(Links().GetPersonalShopID(), kNoObjectID),
    FIELD(Links().GetLinkedEntityID(), kNoObjectID),
    FIELD(Aura().GetEffectHandle(), -1),
    FIELD(Aura().GetPeriodTime(), 0),
    FIELD(Aura().GetEndTime(), 0),
    FIELD(TargetMarks().GetTargetingMark(), 0),
    FIELD(TargetMarks().GetAutoTargetMarker(), 0),
    FIELD(ActionArea().GetAreaLeaderID(), -1),
    FIELD(HitState().GetEscapeFlash(), -1),
    FIELD(Summons().IsTurningWithOwner(), 0),
    FIELD(Buffs().GetPopupTimer(), 0.5),
    FIELD(Cast().GetHeldTime(), 0),
    FIELD(Interaction().GetTime(), 0),
    FIELD(Interaction().GetInteractionObjectID(), 0),
    FIELD(Links().GetWeaponTargetMode(), 0),
    FIELD(ExtraInput().IsOpen(), 0),
    FIELD(ExtraInput().GetWindow(), 0),
    FIELD(ExtraInput().GetEndTime(), 0),
    FIELD(ExtraInput().GetMaxPresses(), -1),
    FIELD(ExtraInput().GetPressCount(), 0),
    FIELD(ExtraInput().GetAnimation(), -1),
    FIELD(ExtraInput().GetListIndex(true), -1),
    FIELD(ExtraInput().GetListIndex(false), -1),
    FIELD(ExtraInput().GetListCount(true), 0),
    FIELD(ExtraInput().GetListCount(false), 0),
    FIELD(ActionArea().IsActive(), 0),
    FIELD(ActionArea().GetFollowTargetID(), 0),
    FIELD(ActionArea().GetFollowDistance(), 0),
    FIELD(ActionArea().GetTime(), 0),
    FIELD(ActionArea().GetWeight(), 0),
    FIELD(CurrentAction().GetNoTracking(), 1),
    FIELD(Death().GetDieType(), 0),
    FIELD(Stance().GetLookMode(), 0),
    FIELD(Death().DiedInAir(), 0),
    FIELD(CounterStance().GetOpen(), 0),
    FIELD(CounterStance().GetValue1(), 0),
    FIELD(CounterStance().GetValue2(), 0),
    FIELD(CounterStance().GetValue3(), 0),
    FIELD(CounterStance().GetChance(), 0),
    FIELD(CounterStance().GetTime(), 0),
    FIELD(SlowTime().GetSlowMotionRate(), 1),
    FIELD(SlowTime().GetSlowMotionMaxBonus(), 0),
    FIELD(SlowTime().GetSlowMotionTime(), 0),
    FIELD(SlowTime().GetSlowMotionElapsed(), 0),
    FIELD(SlowTime().GetSlowMotionCharge(), 0),
    FIELD(SlowTime().GetSlowMotionBonus(), 0),
    FIELD(Turn().IsInstantTurn(), 0),
    FIELD(Cast().GetGauge(true), 0),
    FIELD(Cast().GetGauge(false), 0),
    FIELD(CurrentAction().GetTriggerPlayLock(), 0),
    FIELD(Death().IsRealDieSent(), 0),
    FIELD(Divergence().GetSkillID(), 0),
    FIELD(ActionTriggers().IsHolding(), 0),
    FIELD(ActionTriggers().GetHoldEnd(), 0),
    FIELD(Grab().GetState(), 0),
    FIELD(Grab().GetAttackerID(), kNoObjectID),
    FIELD(Grab().GetVictimID(), kNoObjectID),
    FIELD(Grab().GetDirectionX(), 0),
    FIELD(Grab().GetDirectionY(), 0),
    FIELD(Movement().GetSpinSpeed(), 0),
    FIELD(Movement().GetSpinTime(), 0),
    FIELD(CurrentAction().GetDamageSum(), 0),
    FIELD(MoveMotion().IsClearPending(), 0),
    FIELD(Summons().GetOwnerID(), kNoObjectID),
    FIELD(ForcedMove().IsWandering(), 0),
    FIELD(ForcedMove().GetWanderTimer(), 0),
    FIELD(ForcedMove().GetWanderInterval(), 0),
    FIELD(ForcedMove().GetWanderTime(), 0),
    FIELD(ForcedMove().IsApproaching(), 0),
    FIELD(ForcedMove().GetApproachTargetID(), kNoObjectID),
    FIELD(ForcedMove().GetApproachHoldTime(), 0),
    FIELD(ForcedMove().IsApproachMoving(), 1),
    FIELD(Display().IsZoomApplied(), 1),
    FIELD(Summons().GetRecordCardHolderID(), kNoObjectID),
    FIELD(BreakableParts().IsBreakMotionPlaying(), 0),
    FIELD(BreakableParts().GetChangeObjectID(), 0),
    FIELD(BreakableParts().GetChangeTableID(), 0),
    FIELD(Stats().IsMaxDamage(), 0),
    FIELD(Turn().IsEnabled(), 1),
    FIELD(Invincibility().IsOn(), 0),
    FIELD(Invincibility().GetTime(), 0),
    FIELD(Stats().GetDamageRate(), 0),
    FIELD(SuperArmorBreak().GetLoop(), 0),
    FIELD(SuperArmorBreak().GetBreakTime(), 5),
    FIELD(SuperArmorBreak().GetLoopTime(), 0),
    FIELD(SuperArmorBreak().IsLooping(), 0),
    FIELD(SuperArmorBreak().IsStarted(), 0),
    FIELD(SuperArmorBreak().GetLoopRemain(), 0),
    FIELD(Jump().IsAirFallPending(), 0),
    FIELD(Fade().IsWeaponAlphaVisible(), 1),
    FIELD(Display().GetDistanceToCamera(), 0),
    FIELD(Display().GetStatusParticle(), -1),
    FIELD(ActionTriggers().HasLinkSkillHit(), 0),
    FIELD(ActionTriggers().GetLinkSkillWindow(), 0),
    FIELD(ActionTriggers().IsSightTriggered(), 0),
    FIELD(ActionTriggers().GetSightTriggerTime(), 0),
    FIELD(Display().GetShadowCheckTime(), 0),
    FIELD(Display().IsPreviewModel(), 0),
    FIELD(Fade().IsBodyFadeRunning(), 0),
    FIELD(Fade().IsWeaponMainFading(), 0),
    FIELD(FallCheck().GetCount(), 0),
    FIELD(FallCheck().IsReported(), 0),
    FIELD(FallCheck().GetTime(), 0),
};
#undef FIELD

TEST(CharacterDefaultsTest, ANewCharacterStartsFromItsDefinedValues)
{
    const auto character = std::make_unique<CMoverEx>();
    // The checks in this loop do not stop the test, so one run names each default that differs, by
    // its trace.
    for (const Default& d : kDefaults)
    {
        SCOPED_TRACE(d.name);
        EXPECT_EQ(d.read(*character), d.expected);
    }
    // The stats and abilities are arrays, which the table of single values cannot hold, so they
    // are walked here.
    for (float stat : character->Stats().GetValues())
        EXPECT_EQ(stat, 0.0f);
    for (float ability : character->Abilities().GetValues())
        EXPECT_EQ(ability, 0.0f);
    EXPECT_EQ(character->CurrentAction().GetCurAction(), nullptr);
    EXPECT_EQ(character->HitState().GetHitVFX(), nullptr);
    EXPECT_FALSE(character->Summons().HasSummons());
    EXPECT_TRUE(character->EventBoxes().GetTestedBoxes().empty());
    EXPECT_EQ(character->FallCheck().GetCheckPosition(), hkvVec3());
    EXPECT_EQ(character->GetHitFXTime(), 0.0f);
    EXPECT_EQ(character->GetLocationState(), VLocationSnapshot_cl::LOCATION_ZONE_MISSING);
    EXPECT_EQ(character->GetHitVFXID(), 101);
}

// A character on a ground surface far below 0, in an object manager, thinking one second per frame.
class CharacterFrameTest : public ::testing::Test
{
protected:
    // The collision surfaces are shared by the whole process, so those left by another test are
    // cleared before the monster is made. Its object id is 9 and its table id 100, the row that
    // `tables` provides. If the creation fails, the assertion keeps the test body from running
    // with a null pointer.
    void SetUp() override
    {
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        monster = objects.CreateMonster(hkvVec3(0, 0, 5000), 9, 100, 0, 0);
        ASSERT_NE(monster, nullptr);
    }
    // The scene manager, the surfaces and the timer outlive the fixture, so event boxes, ground
    // and the last time step must not reach the next test. The objects are deleted before the
    // engine is asked to free the removed entities.
    void TearDown() override
    {
        VGamePlugInSceneManager::GetInstance().Reset();
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        objects.DeleteAll();
        Vision::Game.FreeRemovedEntities();
        Vision::GetTimer()->SetTimeDifference(0.0f);
    }
    // Runs one frame of `dt` seconds by hand. The step is set first because the character's
    // countdowns take their time from the engine's timer, and the pre-think runs before the think.
    void Frame(float dt)
    {
        Vision::GetTimer()->SetTimeDifference(dt);
        monster->PreThinkFunction();
        monster->ThinkFunction();
    }

    Testing::LogCapture log;
    // Members are built in this order and destroyed in reverse, so the table rows are there before
    // the object manager and stay until it is gone.
    const Testing::CharacterTables tables{{.monsters = {Testing::MonsterRow(100)}}};
    CObjectMng objects;
    // Points to an object that the manager holds. It is no longer valid once the manager has
    // destroyed the monster.
    CMonster* monster = nullptr;
};

// Adds a connected peer to the character fixture, so that a test can count the fall reports that
// are sent as well as those that are logged.
class FallReportTest : public CharacterFrameTest
{
protected:
    void SetUp() override
    {
        CharacterFrameTest::SetUp();
        CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
        // The packet parser has one socket for the whole process. Connecting it to the peer lets
        // the report be read at the other end.
        ASSERT_TRUE(Testing::ConnectToPeer(socket, peer));
    }
    void TearDown() override
    {
        CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
        // The shared socket is given back first, while the fixture's objects still exist, undoing
        // the set-up in reverse order.
        Testing::GiveBackSocket(socket);
        CharacterFrameTest::TearDown();
    }
    // Counts the log lines of a fall report. A search for the text alone would not tell one report
    // from several.
    int FallLines() const
    {
        int count = 0;
        for (const std::string& line : log.Lines())
            if (line.find("CheckLandZPos Name:") != std::string::npos) ++count;
        return count;
    }

    Testing::ProtocolPeer peer;
};

// The drops start at 5000, so second 17 is the first below 0, at -100, but with only 17 drops. The
// 21st drop is the first past twenty and ends at 5000 - 21 * 300 = -1300, the height in the
// expected line. The 19 drops after it must stay silent.
TEST_F(FallReportTest, MoreThanTwentyDropsEndingBelowZeroAreReportedOnce)
{
    // The first frame only takes the position; each later second drops 300 units.
    for (int second = 0; second <= 40; ++second)
    {
        monster->SetPosition(hkvVec3(0, 0, 5000.0f - 300.0f * second));
        // The step is slightly over a second, so that each frame completes a one-second check
        // without depending on rounding.
        Frame(1.01f);
    }
    EXPECT_EQ(FallLines(), 1);
    EXPECT_TRUE(log.Contains("CheckLandZPos Name:, MapID:0, IsMYPlayer:0, UID : 9, Droping Occur Z: -1300.000000, "
                             "Type :2"));
    const auto report = peer.WaitFor(1, 8);
    ASSERT_TRUE(report);
    // The first report has already arrived here. Pumping for another 100 ms gives a second one the
    // time to show up before the count is taken.
    Testing::PumpSocketFor(CPacketParser::GetInstance().GetSocket(), std::chrono::milliseconds(100));
    EXPECT_EQ(peer.ReceivedOf(1, 8).size(), 1u);
}

TEST_F(CharacterFrameTest, OneDeepTeleportOrDropsThatEndAboveZeroAreNotReported)
{
    struct Case
    {
        const char* name;
        float start;
        float step;
        int seconds;
    };
    // Each case misses one of the two conditions. Twenty drops from 5000 end at -1000, below 0 but
    // not more than twenty; forty drops from 20000 end at 8000, enough drops but still above 0.
    const Case cases[] = {{"twenty drops", 5000, -300, 20}, {"drops ending above 0", 20000, -300, 40}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both cases use the same monster, so the check starts from a fresh state. Otherwise the
        // twenty drops of the first case would still be counted in the second.
        monster->FallCheck() = CharacterFallCheck{};
        for (int second = 0; second <= c.seconds; ++second)
        {
            monster->SetPosition(hkvVec3(0, 0, c.start + c.step * second));
            Frame(1.01f);
        }
        EXPECT_FALSE(monster->FallCheck().IsReported());
    }
    // The log capture belongs to the fixture and is new for each test, so this one search covers
    // both cases.
    EXPECT_FALSE(log.Contains("CheckLandZPos Name:, MapID:0"));
}

TEST_F(CharacterFrameTest, AnEventBoxReportsEnterAndLeaveOnceEach)
{
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    auto box = std::make_unique<VEventBox>();
    // The box is filled in before it is handed to the scene, since the pointer is empty after the
    // move. It spans x from 100 to 200, and the monster's path along y = 0 and z = 0 lies within
    // its other two ranges.
    box->m_id = 77;
    box->m_box = hkvAlignedBBox(hkvVec3(100, -50, 0), hkvVec3(200, 50, 100));
    scene.AddEventBox(std::move(box));
    monster->EventBoxes().AddTestedBox(77);
    // A new character starts as LOCATION_ZONE_MISSING, so it is marked as placed before its boxes
    // are checked.
    monster->SetLocationState(VLocationSnapshot_cl::LOCATION_PLACED);

    // Notes for each call whether it was an enter (true) or a leave (false), in the order they
    // came. The cast relies on this callback passing a VEventObjectCallData.
    struct Recorder : IVisCallbackHandler_cl
    {
        void OnHandleCallback(IVisCallbackDataObject_cl* data) override
        {
            calls.push_back(static_cast<VEventObjectCallData*>(data)->IsEnter());
        }
        std::vector<bool> calls;
    } recorder;
    scene.OnCollisionEventObjectCallBack.RegisterCallback(&recorder);
    // 0 and 50 lie before the box, 120 enters it, 150 and 180 stay inside, 250 leaves it and 300
    // stays outside. Seven checks therefore give just two calls, at 120 and at 250.
    for (float x : {0.0f, 50.0f, 120.0f, 150.0f, 180.0f, 250.0f, 300.0f})
    {
        monster->SetPosition(hkvVec3(x, 0, 0));
        // The check is called directly instead of through a frame, so neither time nor movement
        // code plays a part in the result.
        monster->CheckEventBoxes();
    }
    // The recorder is a local and the scene lives on, so it has to be taken off the callback list
    // before it goes out of scope.
    scene.OnCollisionEventObjectCallBack.DeregisterCallback(&recorder);
    EXPECT_EQ(recorder.calls, (std::vector<bool>{true, false}));
}

TEST_F(CharacterFrameTest, ADeadCharacterWhoseFadeRanOutAsksOnceToBeDestroyed)
{
    monster->SetStatus(OBJ_STATUS_DEATH);
    monster->m_fDieFadeTime = 1.5f;
    // The fade goes from 1.5 to 0.5 here, so nothing is asked yet. The next frame uses up the rest
    // and asks for the destruction.
    Frame(1.0f);
    EXPECT_TRUE(objects.GetDestroyList().empty());
    Frame(1.0f);
    // One more frame after the fade has run out. The list must still hold the id 9 a single time.
    Frame(1.0f);
    EXPECT_EQ(objects.GetDestroyList(), (std::list<uint32_t>{9}));
    // The request only puts the id on a list. The manager's update carries it out, and after that
    // the monster can no longer be found.
    objects.Update(0.1f);
    EXPECT_EQ(objects.GetMonster(9), nullptr);
    // The object is gone, so the fixture's pointer is dropped rather than left pointing at it.
    monster = nullptr;
}

TEST_F(CharacterFrameTest, TheFadeOfADeadCharacterWaitsWhileItsDeathDirectingPlays)
{
    EXPECT_FALSE(monster->Death().IsDeathDirecting()) << "no directing component, no death directing";
    auto* directing = new VDirectingOfEntityComponent;
    monster->AddComponent(directing);
    // Having the component is not enough; its flag decides whether a death directing plays.
    EXPECT_FALSE(monster->Death().IsDeathDirecting());
    directing->SetDeathDirecting(true);
    EXPECT_TRUE(monster->Death().IsDeathDirecting());
    monster->SetStatus(OBJ_STATUS_DEATH);
    monster->m_fDieFadeTime = 1.5f;
    // Three seconds would use up the fade of 1.5 twice over. The time is expected to stand still
    // at 1.5, not merely to run out without a request.
    for (int frame = 0; frame < 3; ++frame)
        Frame(1.0f);
    EXPECT_TRUE(objects.GetDestroyList().empty()) << "the directing keeps the body";
    EXPECT_FLOAT_EQ(monster->m_fDieFadeTime, 1.5f);
    directing->SetDeathDirecting(false);
    // The fade continues from the full 1.5 it kept: 0.5 is left after this frame and the next one
    // uses it up.
    Frame(1.0f);
    Frame(1.0f);
    EXPECT_EQ(objects.GetDestroyList(), (std::list<uint32_t>{9})) << "once it has ended the fade runs out";
}

// Each way a timed part starts its time, and whether the time still runs.
struct TimedStart
{
    // `start` gets the character and the seconds to run, and `running` reads back whether that
    // part's time is still going. This lets one test drive quite different parts in the same way.
    const char* name;
    std::function<void(CMoverEx&, float)> start;
    std::function<bool(const CMoverEx&)> running;
    // The phase change's delay runs down only where the client takes the server's part.
    bool localSimulation = false;
};

// In each row `t` is the time under test and the other arguments only make the start valid. The
// record card is held as a null pointer, so its row reads the remaining time and not the card. The
// reaction rows use skill id 7, because a window that has closed reads as skill id 0.
const TimedStart kTimedStarts[] = {
    {"counter stance", [](CMoverEx& m, float t) { m.CounterStance().SetCounterStance(0, 0, 0, "", 0, t); },
     [](const CMoverEx& m) { return m.CounterStance().IsOpen(); }},
    {"counter window", [](CMoverEx& m, float t) { m.CounterStance().SetWindow(1, t); },
     [](const CMoverEx& m) { return m.CounterStance().IsOpen(); }},
    {"interaction", [](CMoverEx& m, float t) { m.Interaction().Start(t, 0); },
     [](const CMoverEx& m) { return m.Interaction().IsRunning(); }},
    {"super armour loop",
     [](CMoverEx& m, float t)
     {
         // The loop value must be 1 or the mark is refused, and the loop must have begun or its
         // time does not run. The 5.0 is the break time, which this row does not look at.
         m.SuperArmorBreak().Configure(1, t, 5.0f);
         m.SuperArmorBreak().Mark();
         m.SuperArmorBreak().BeginLoop();
     },
     [](const CMoverEx& m) { return m.SuperArmorBreak().IsLooping(); }},
    {"record card", [](CMoverEx& m, float t) { m.Summons().HoldRecordCard(nullptr, t); },
     [](const CMoverEx& m) { return m.Summons().GetRecordCardTime() > 0.0f; }},
    {"trigger play lock", [](CMoverEx& m, float t) { m.CurrentAction().LockTriggerPlay(t); },
     [](const CMoverEx& m) { return m.CurrentAction().IsTriggerPlayLocked(); }},
    {"invincibility", [](CMoverEx& m, float t) { m.Invincibility().Start(t); },
     [](const CMoverEx& m) { return m.Invincibility().IsOn(); }},
    {"first reaction window", [](CMoverEx& m, float t) { m.ReactionSkills().Set(0, {t, 7, 0, false}); },
     [](const CMoverEx& m) { return m.ReactionSkills().Get(0).skillId != 0; }},
    {"second reaction window", [](CMoverEx& m, float t) { m.ReactionSkills().Set(1, {t, 7, 0, false}); },
     [](const CMoverEx& m) { return m.ReactionSkills().Get(1).skillId != 0; }},
    {"phase change", [](CMoverEx& m, float t) { m.Phase().DelayChange("", t); },
     [](const CMoverEx& m) { return m.Phase().GetChangeDelay() > 0.0f; }, true},
};

// A time started on a character at rest runs out in the frame that uses it up, and so does one started again
// after it had run out: the frame skips only the parts with no time running.
TEST_F(CharacterFrameTest, EveryTimedPartRunsOutAfterItsTimeWhenStartedAtRestAndAgain)
{
    // CGeneral is shared by the whole process, so the flag's value is kept here and put back after
    // the last row.
    CGeneral& general = *CGeneral::GetInstance();
    const int32_t testClient = general.m_iTestClient;
    for (const TimedStart& c : kTimedStarts)
    {
        SCOPED_TRACE(c.name);
        // Set anew for each row, since the phase change needs the local simulation and the other
        // rows are tested without it.
        general.m_iTestClient = c.localSimulation ? 1 : 0;
        // A frame with this part at rest comes first, so the start has to bring the part back into
        // the frame's work.
        Frame(1.0f);
        c.start(*monster, 0.5f);
        ASSERT_TRUE(c.running(*monster));
        // 0.5 - 0.3 leaves 0.2. The second step of 0.3 is more than that, so the time ends within
        // a frame and not exactly on its edge.
        Frame(0.3f);
        EXPECT_TRUE(c.running(*monster)) << "0.2 s are left";
        Frame(0.3f);
        EXPECT_FALSE(c.running(*monster)) << "the time has run out";
        // Another frame at rest, after the part has run out. Its second start must be noticed just
        // like the first.
        Frame(1.0f);
        c.start(*monster, 0.5f);
        // One step longer than the whole time has to end it in a single frame.
        Frame(1.0f);
        EXPECT_FALSE(c.running(*monster)) << "a time started again runs out again";
    }
    general.m_iTestClient = testClient;
}

// A character told to follow a leader that is not in the world stops following at its next frame, each time.
TEST_F(CharacterFrameTest, AFollowedLeaderThatIsGoneIsForgottenAtTheNextFrame)
{
    // The second round shows that following can be started again after it was dropped, and is
    // dropped again.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        Frame(1.0f);
        monster->ActionArea().Follow(4242, hkvVec3(0.0f, 1.0f, 0.0f), 30.0f);
        // Follow itself takes the id without finding out that 4242 is not there; the fixture's
        // only object is the monster with id 9. The leader is looked for in the frame.
        ASSERT_TRUE(monster->ActionArea().IsFollowing());
        Frame(0.1f);
        EXPECT_FALSE(monster->ActionArea().IsFollowing());
    }
}

TEST(HitFXMinimizerTest, HitEffectsAreAllowedOnceEveryTenthOfASecondFromTheLastAllowedFrame)
{
    IVTimer& timer = *Vision::GetTimer();
    const float before = timer.GetTime();
    CHitFXMinimizer throttle;
    timer.SetTime(10.0f);
    EXPECT_TRUE(throttle.IsElapsed()) << "the first damage frame always passes";
    // Takes 10.0 as the start of the interval, because the throttle had elapsed.
    throttle.Restart();
    timer.SetTime(10.05f);
    EXPECT_FALSE(throttle.IsElapsed());
    // This restart falls 0.05 s into the interval and must not move its start. If it did, only
    // 0.05 s would have passed at 10.1 and the last check would fail; frequent hits could then
    // hold the effects back for good.
    throttle.Restart();
    EXPECT_FLOAT_EQ(throttle.GetHitFXTime(), 10.0f) << "a restart inside the interval changes nothing";
    timer.SetTime(10.1f);
    EXPECT_TRUE(throttle.IsElapsed());
    // The timer is shared with the other tests, so its time is put back.
    timer.SetTime(before);
}

TEST(HitFXMinimizerTest, TheTargetCountFollowsTheParticleLevel)
{
    struct Case
    {
        int32_t level;
        std::set<int32_t> counts;
    };
    // The ranges are 1 to 2, 3 to 4 and 4 to 7 for the levels 0, 1 and 2. A count of 4 can come
    // from either of the two upper levels.
    const Case cases[] = {{0, {1, 2}}, {1, {3, 4}}, {2, {4, 5, 6, 7}}};
    SystemOption& options = SystemOption::GetInstance();
    const int32_t before = options.GetParticleVisibility();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        options.SetParticleVisibility(c.level);
        std::set<int32_t> seen;
        // The set must match exactly, so a count outside the range fails and so does one that
        // never comes up. If the four counts of level 2 are equally likely, the chance of missing
        // one in 400 draws is about 4 * 0.75^400, which is practically 0.
        for (int i = 0; i < 400; ++i)
            seen.insert(CHitFXMinimizer::RandomEffectCountByParticleOption());
        EXPECT_EQ(seen, c.counts);
    }
    // The option belongs to a shared object, so the level found at the start is restored.
    options.SetParticleVisibility(before);
}
} // namespace
