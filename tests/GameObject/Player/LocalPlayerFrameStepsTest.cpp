// The local player's per-frame steps of the current action: the push out of a monster standing in the player,
// the target marking of a marking skill and its report, the aimed skill's ground marker, the aim check of the
// cross-hair, and the slow-motion hold of the default attack with its two reports; and the burst a hostile
// monster shows when it goes into battle.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Monster/AiStateLabels.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/Table/GameTableManager.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisMessage.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "Platform/Physics/vHavokPhysicsModule.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr uint32_t kFrameStepMonsterTable = 140;
constexpr uint32_t kMarkingSkill = 4060;
constexpr uint32_t kAimedMarkerSkill = 4061;
// The skill row holds this in milliseconds, while the marking counts its time left in seconds, so
// 3000 shows up as 3.0.
constexpr uint32_t kMarkingMs = 3000;
// Two is the smallest count that lets a test see the marking still running after one mark and
// finished after the next.
constexpr uint8_t kMarks = 2;
// The player's nation and the monsters', hostile to each other.
constexpr uint8_t kPlayerNation = 1;
constexpr uint8_t kMonsterNation = 2;

// Supplies the table rows the tests look up by id. The marking skill reaches from 10 to 1000 and
// takes two targets; the aimed one starts its reach at 50. The effect row names its file without
// an extension, which matters to the battle burst test at the end.
Testing::CharacterTableRows FrameStepRows()
{
    tb_Skill marking{};
    marking.id = kMarkingSkill;
    marking.actionType = 6;
    marking.holdTime = kMarkingMs;
    marking.maxTarget = kMarks;
    marking.minRange = 10;
    marking.maxRange = 1000;
    tb_Skill aimed{};
    aimed.id = kAimedMarkerSkill;
    aimed.actionType = 4;
    aimed.minRange = 50;
    aimed.maxRange = 600; // reaches from 50 ahead of the player to 600
    tb_ResVFX battleStart{};
    battleStart.id = 100;
    battleStart.fileName = u"FXs/Common/FX_Battle_Start";
    battleStart.animationName = u"0";
    battleStart.boneName = u"0";
    return {.monsters = {Testing::MonsterRow(kFrameStepMonsterTable)},
            .skills = {marking, aimed},
            .effects = {battleStart}};
}

// The peer's reader hands out whole numbers, so a float field arrives as its 32 bits. Copying the
// bytes gives the float back without a conversion of the value and without breaking the aliasing
// rules a pointer cast would.
float FloatOf(uint32_t bits)
{
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Sets up a local player with a connected socket, loaded tables and two hostile nations, so a test
// can run one frame step directly and read both the state it leaves and the messages it sends.
// Much of what it touches is a process-wide singleton, which is why TearDown puts so much back.
class LocalPlayerFrameStepsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
        ASSERT_TRUE(Testing::ConnectToPeer(socket, peer));
        CKeyboardBuffer::CreateInstance();
        // The clock is fixed at 10 s so that the aim test can step it to 10.04 and 10.06 and land
        // on either side of the 0.05 s limit.
        Vision::GetTimer()->SetTime(10.0f);
        // The physics control is made only when the player has none, and the capsule is then set
        // in either case, so the radius is 30 whichever way it came about. The overlap figures
        // rest on that radius.
        if (!player.GetPhysicsControl()) player.SetupPhysicsAndBound(30.0f, 180.0f, 1.0f);
        player.SetHavokCapsule(30.0f, 180.0f);
        tb_Faction hostile{};
        hostile.id = 1;
        // Hostility is written once in each direction, player to monster and monster to player,
        // with the two nations swapped between the rows.
        hostile.f2_4 = {kPlayerNation, kMonsterNation, 1};
        tb_Faction hunted{};
        hunted.id = 2;
        hunted.f2_4 = {kMonsterNation, kPlayerNation, 1};
        // The order matters: the faction file must be written before LoadAll reads the folder, and
        // the tables must be loaded before the nation relations are built from them.
        Testing::WriteTable(tables.Root(), "tb_Faction", std::vector<tb_Faction>{hostile, hunted});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(tables.Root())));
        objects.LoadNationRelations();
        player.SetNation(kPlayerNation);
    }
    void TearDown() override
    {
        Testing::GiveBackSocket(CPacketParser::GetInstance().GetSocket());
        CKeyboardBuffer::DestroyInstance();
        // The colliders were registered with the addresses of monsters, so the physics module is
        // reset before DeleteAll destroys those monsters. The removed entities are freed last,
        // once both the objects and the player have been given up.
        vHavokPhysicsModule::GetInstance().Reset();
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
    }
    // Creates a monster with the same capsule as the player, radius 30, and the hostile nation. A
    // test that wants a friendly one changes the nation afterwards.
    CMonster& MonsterAt(uint32_t id, const hkvVec3& position)
    {
        CMonster* monster = objects.CreateMonster(position, id, kFrameStepMonsterTable, "", "");
        EXPECT_NE(monster, nullptr);
        if (!monster->GetPhysicsControl()) monster->SetupPhysicsAndBound(30.0f, 180.0f, 1.0f);
        monster->SetHavokCapsule(30.0f, 180.0f);
        monster->SetNation(kMonsterNation);
        return *monster;
    }
    // The camera looks along +y from behind the player, the screen centre straight ahead.
    static void CameraBehindThePlayer()
    {
        // The screen size is given both to the general settings and to the render context, and the
        // two must agree: the centre of 1280 x 720 is then (640, 360) for either of them.
        CGeneral::GetInstance()->m_iScreenWidth = 1280;
        CGeneral::GetInstance()->m_iScreenHeight = 720;
        VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
        // The main render context is shared between tests, so a camera is created only if an
        // earlier test has not left one there.
        if (!context->GetCamera()) context->SetCamera(new VisContextCamera_cl);
        context->SetSize(1280, 720);
        context->SetFOV(70.0f, 0.0f);
        context->GetCamera()->SetPosition(hkvVec3(0.0f, -300.0f, 90.0f));
        ASSERT_TRUE(context->GetCamera()->SetDirection(hkvVec3(0.0f, 1.0f, 0.0f)));
    }
    // Adds a box 60 wide and 180 high around the monster's position at the time of the call. It is
    // worked out once and does not follow the monster, so a test that moves the monster leaves the
    // box where it was.
    static void ColliderAround(CMonster& monster)
    {
        const hkvVec3& at = monster.GetPosition();
        vHavokPhysicsModule::GetInstance().AddEntityCollider(
            &monster, hkvAlignedBBox(at - hkvVec3(30.0f, 30.0f, 0.0f), at + hkvVec3(30.0f, 30.0f, 180.0f)), 0xFFFFFFFFu);
    }
    std::vector<Testing::PeerMessage> Sent()
    {
        return Testing::SentBeforeMarker(CPacketParser::GetInstance().GetSocket(), peer);
    }
    // Keeps only the messages with the given main and sub numbers, in the order they were sent.
    // The slow-motion test relies on that order to tell the start from the end.
    static std::vector<Testing::PeerMessage> Of(const std::vector<Testing::PeerMessage>& sent, uint8_t main,
                                                uint8_t sub)
    {
        std::vector<Testing::PeerMessage> found;
        for (const Testing::PeerMessage& message : sent)
            if (message.Main() == main && message.Sub() == sub) found.push_back(message);
        return found;
    }

    // Members are initialised in the order they are declared, so the tables stand before the
    // objects, and the player, which is made inside the object manager, must come after it.
    Testing::ProtocolPeer peer;
    Testing::CharacterTables tables{FrameStepRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
};

TEST_F(LocalPlayerFrameStepsTest, AMonsterStandingInThePlayerIsTakenThenPushedAgainstAndLetGoOnceTheyPart)
{
    // At 40 apart the two capsules of radius 30 overlap, since they would need 60 to stand clear.
    CMonster& monster = MonsterAt(31, hkvVec3(40.0f, 0.0f, 0.0f));
    // Frame 1: nothing overlapped yet, so the monster standing in the player is taken and stops colliding.
    EXPECT_TRUE(player.Overlap().PushOutOfOverlap(0.016f));
    EXPECT_EQ(player.Overlap().GetMoverId(), 31u);
    EXPECT_FALSE(monster.IsCollisionEnabled());
    // Frame 2: the overlap is measured (radii 30 + 30 at 40 apart: 20).
    EXPECT_TRUE(player.Overlap().PushOutOfOverlap(0.016f));
    EXPECT_FLOAT_EQ(player.Overlap().GetDepth(), 20.0f);
    EXPECT_FLOAT_EQ(player.Overlap().GetTime(), 0.05f);
    // Frame 3: the player is pushed away from the monster by the depth.
    player.ResetMotionDelta();
    EXPECT_TRUE(player.Overlap().PushOutOfOverlap(0.016f));
    EXPECT_FLOAT_EQ(player.GetMotionDelta().x, -20.0f);
    EXPECT_FLOAT_EQ(player.GetMotionDelta().y, 0.0f);
    // Apart: once the push time has run out the monster collides again and is let go.
    monster.SetPosition(hkvVec3(500.0f, 0.0f, 0.0f));
    // The push time of 0.05 s is used up within four frames of 0.016 s, so five are enough. The
    // limit also keeps a monster that is never let go from looping the test forever.
    for (int32_t frame = 0; frame < 5 && player.Overlap().GetMoverId() != kNoObjectID; ++frame)
        player.Overlap().PushOutOfOverlap(0.016f);
    EXPECT_EQ(player.Overlap().GetMoverId(), kNoObjectID);
    EXPECT_TRUE(monster.IsCollisionEnabled());
    EXPECT_TRUE(player.IsCollisionEnabled());
}

// The return value tells whether the frame's other steps may go on. A hit reaction holds the push
// back but still returns true; a jump start or flying returns false.
TEST_F(LocalPlayerFrameStepsTest, APushInAJumpStartOrWhileFlyingEndsTheFrameAndAHitReactionWaits)
{
    MonsterAt(32, hkvVec3(40.0f, 0.0f, 0.0f));
    // Two calls bring the overlap to the point where the next would push: the first takes the
    // monster, the second measures the depth and sets the push time. The check below makes sure of
    // this, since otherwise a missing push would prove nothing.
    player.Overlap().PushOutOfOverlap(0.016f);
    player.Overlap().PushOutOfOverlap(0.016f);
    ASSERT_GT(player.Overlap().GetTime(), 0.0f);
    player.ResetMotionDelta();
    player.m_sMotion = eMotion_DamageL;
    EXPECT_TRUE(player.Overlap().PushOutOfOverlap(0.016f));
    EXPECT_FLOAT_EQ(player.GetMotionDelta().x, 0.0f) << "no push during a hit reaction";
    player.m_sMotion = eMotion_JumpStart;
    EXPECT_FALSE(player.Overlap().PushOutOfOverlap(0.016f));
    player.m_sMotion = eMotion_Stand;
    player.SetFlying(true);
    EXPECT_FALSE(player.Overlap().PushOutOfOverlap(0.016f));
    EXPECT_FLOAT_EQ(player.GetMotionDelta().x, 0.0f);
}

// The marking collects one enemy at a time from under the screen centre and ends early when the
// skill's count is reached, well before its 3 s are over. Reaching the count sets the time left to
// 0 and sends the list, which the test reads back from the peer.
TEST_F(LocalPlayerFrameStepsTest, AMarkingSkillMarksEnemiesUnderTheScreenCentreAndSendsThemOnceItsCountIsReached)
{
    CameraBehindThePlayer();
    CMonster& near = MonsterAt(41, hkvVec3(0.0f, 200.0f, 0.0f));
    ColliderAround(near);
    player.StartTargetMarking(*GameTableManager::GetInstance()->FindSkill(kMarkingSkill));
    EXPECT_FLOAT_EQ(player.Marking().GetTimeLeft(), 3.0f);
    EXPECT_EQ(player.Marking().GetMaxMarks(), kMarks);
    player.CurrentAction().SetStage(2);
    player.UpdateTargetMarking(0.1f);
    // The second update finds the same monster again and must not add it twice; a duplicate would
    // fill the count of two and end the marking here.
    player.UpdateTargetMarking(0.1f);
    EXPECT_EQ(player.Marking().GetMarked(), (std::vector<uint32_t>{41})) << "a target is marked once";
    EXPECT_TRUE(near.TargetMarks().HasMultiTargetMark());
    // The second enemy stands in front of the first: marked, the count is reached and the list goes out.
    CMonster& nearer = MonsterAt(42, hkvVec3(0.0f, 100.0f, 0.0f));
    // The camera stands at y = -300, so the monster at 100 is met before the one at 200 and hides
    // it. That is how the aim reaches a new target without the camera being turned.
    ColliderAround(nearer);
    player.UpdateTargetMarking(0.1f);
    EXPECT_FLOAT_EQ(player.Marking().GetTimeLeft(), 0.0f);
    EXPECT_EQ(player.Charge().GetHeld(), 1);
    const auto sent = Of(Sent(), 6, 54);
    ASSERT_EQ(sent.size(), 1u);
    Testing::PeerReader ids = sent.front().Reader();
    // The message is a one-byte count followed by that many 32-bit ids, in the order they were
    // marked. Nothing may be left after the last id.
    EXPECT_EQ(ids.U8(), 2u);
    EXPECT_EQ(ids.U32(), 41u);
    EXPECT_EQ(ids.U32(), 42u);
    EXPECT_EQ(ids.Remaining(), 0u);
}

// Running out of time ends the marking as well. With no marks the skill goes from phase 2 back to
// 1, and the list is still sent, as a single count byte of 0.
TEST_F(LocalPlayerFrameStepsTest, AMarkingWhoseTimeRunsOutWithNothingInRangeFallsBackToPhaseOneAndSendsAnEmptyList)
{
    CameraBehindThePlayer();
    CMonster& far = MonsterAt(43, hkvVec3(0.0f, 1200.0f, 0.0f)); // beyond the maximum range of 1000
    ColliderAround(far);
    player.StartTargetMarking(*GameTableManager::GetInstance()->FindSkill(kMarkingSkill));
    player.CurrentAction().SetStage(2);
    player.UpdateTargetMarking(1.0f);
    EXPECT_TRUE(player.Marking().GetMarked().empty());
    EXPECT_GT(player.Marking().GetTimeLeft(), 0.0f);
    // The first update leaves 3.0 - 1.0 = 2.0 s, so 2.5 s oversteps the end; the time left stops
    // at 0 instead of going below it.
    player.UpdateTargetMarking(2.5f);
    EXPECT_FLOAT_EQ(player.Marking().GetTimeLeft(), 0.0f);
    EXPECT_EQ(player.CurrentAction().GetStage(), 1);
    const auto sent = Of(Sent(), 6, 54);
    ASSERT_EQ(sent.size(), 1u);
    Testing::PeerReader ids = sent.front().Reader();
    EXPECT_EQ(ids.U8(), 0u);
    EXPECT_EQ(ids.Remaining(), 0u);
}

// Ending and cancelling a marking skill both take its marks away: the next marking starts empty.
TEST_F(LocalPlayerFrameStepsTest, AMarkingSkillThatEndsOrIsCancelledUnmarksItsTargetsAndEmptiesItsList)
{
    // Ending and cancelling are run through the same steps by way of a member function pointer, so
    // both are held to the same result.
    struct Case
    {
        const char* name;
        void (CMyPlayer::*finish)();
    };
    const Case cases[] = {{"end", &CMyPlayer::EndSkillAction}, {"cancel", &CMyPlayer::CancelSkillAction}};
    CameraBehindThePlayer();
    CMonster& marked = MonsterAt(45, hkvVec3(0.0f, 200.0f, 0.0f));
    ColliderAround(marked);
    // Both rounds use the same player and monster, so the second also shows that a new marking can
    // start and take the same target after the first was ended.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const tb_Skill* marking = GameTableManager::GetInstance()->FindSkill(kMarkingSkill);
        player.CurrentAction().SetCurAction(marking);
        player.StartTargetMarking(*marking);
        player.UpdateTargetMarking(0.1f);
        // Checks that there is a mark to remove before the skill is finished; without it the
        // expectations below would pass on a marking that never took hold.
        ASSERT_EQ(player.Marking().GetMarked(), (std::vector<uint32_t>{45}));
        ASSERT_TRUE(marked.TargetMarks().HasMultiTargetMark());
        (player.*c.finish)();
        EXPECT_FALSE(marked.TargetMarks().HasMultiTargetMark());
        EXPECT_TRUE(player.Marking().GetMarked().empty());
        EXPECT_FLOAT_EQ(player.Marking().GetTimeLeft(), 0.0f);
    }
}

// The marker follows the phase of the current action: none in phase 0, created in phase 1, kept in
// phase 2, and finished once there is no current action.
TEST_F(LocalPlayerFrameStepsTest, AnAimedSkillShowsItsGroundMarkerWhileItChargesAndDropsItAfter)
{
    Testing::TempDir files;
    files.Write("FXs/Character/PC_B/EF_PC_B_B_Skill_SoulViper_01_marker_00.vpfx", "<effect/>");
    Vision::File.AddDataDirectory(files.Path());
    // The aim looks down at the ground a little ahead of the player.
    CameraBehindThePlayer();
    ASSERT_TRUE(VisRenderContext_cl::GetMainRenderContext()->GetCamera()->SetDirection(hkvVec3(0.0f, 1.0f, -0.5f)));
    VisGroundSurface ground;
    ground.minX = ground.minY = -2000.0f;
    ground.maxX = ground.maxY = 2000.0f;
    VisCollisionToolkit_cl::GetInstance().AddSurface(ground);
    // Puts the mouse on the centre of the 1280 x 720 screen. The mouse and the data directories
    // are shared by the whole process, so both are put back at the end of the test.
    VInputManagerPC::GetMouse().SetPosition(640, 360);
    player.CurrentAction().SetCurAction(GameTableManager::GetInstance()->FindSkill(kAimedMarkerSkill));
    player.CurrentAction().SetStage(0);
    player.UpdateSkillTargetPoint();
    EXPECT_FALSE(player.SkillTargetPoint().HasMarker()) << "not in a charge phase";
    player.CurrentAction().SetStage(1);
    player.UpdateSkillTargetPoint();
    ASSERT_TRUE(player.SkillTargetPoint().HasMarker());
    // Holds a reference of its own, so the effect can still be asked whether it is finished after
    // the player has dropped it. It also gives the address that shows phase 2 uses the same
    // marker.
    VSmartPtr<VisParticleEffect_cl> marker = player.SkillTargetPoint().GetMarker();
    EXPECT_TRUE(marker->GetObjectFlags() & 32u);
    player.CurrentAction().SetStage(2);
    player.UpdateSkillTargetPoint();
    EXPECT_EQ(player.SkillTargetPoint().GetMarker(), marker.GetPtr()) << "one marker, moved";
    player.CurrentAction().SetCurAction(nullptr);
    player.UpdateSkillTargetPoint();
    EXPECT_FALSE(player.SkillTargetPoint().HasMarker());
    EXPECT_TRUE(marker->IsFinished());
    VInputManagerPC::GetMouse().SetPosition(0, 0);
    Vision::File.RemoveDataDirectory(files.Path());
}

// The skill reaches from 50 to 600, a length of 550, and distance is counted from the reach's
// start. A monster at 200 is 150 along it and is found; at 700 it would be 650 along and is not.
TEST_F(LocalPlayerFrameStepsTest, TheAimFindsAMonsterInReachUnderTheScreenCentreAtMostEveryFiftiethOfASecond)
{
    CameraBehindThePlayer();
    CMonster& monster = MonsterAt(44, hkvVec3(0.0f, 200.0f, 0.0f));
    ColliderAround(monster);
    player.CurrentAction().SetCurAction(GameTableManager::GetInstance()->FindSkill(kAimedMarkerSkill));
    player.UpdateSkillTargetPoint();
    EXPECT_TRUE(player.AimCheck().GetAnswer()) << "150 from the reach's start, within its 550";
    EXPECT_EQ(player.AimCheck().GetCrossHairAimType(), 1);
    // The monster steps out of reach (its collider stays under the cross-hair).
    monster.SetPosition(hkvVec3(0.0f, 700.0f, 0.0f));
    // Only 0.04 s have passed since the check at 10.0, so the yes is repeated although the monster
    // has already moved away. At 10.06 the answer is too old and the check runs again, which also
    // turns the cross-hair back.
    Vision::GetTimer()->SetTime(10.04f);
    EXPECT_TRUE(player.CheckAimTarget()) << "asked again within 0.05 s: the last answer";
    Vision::GetTimer()->SetTime(10.06f);
    player.UpdateSkillTargetPoint();
    EXPECT_FALSE(player.AimCheck().GetAnswer());
    EXPECT_EQ(player.AimCheck().GetCrossHairAimType(), 0);
}

// The window is opened with a rate of 0.5, a bonus of 0.4 and a length of 1 s. Holding the key
// slows the player and gathers charge; letting go turns the charge into a bonus and closes the
// window.
TEST_F(LocalPlayerFrameStepsTest, HoldingTheDefaultAttackInASlowMotionWindowSlowsOnceAndLettingGoReportsTheHeldTime)
{
    const int32_t key = COptionManager::GetInstance().GetKeyOption().GetKeyCode(CKeyOption::kDefaultAttack);
    player.SlowTime().StartSlowMotion(0.5f, 0.4f, 1.0f);
    // The second argument is the key's direction: 0 presses it and 1, further down, lets it go.
    CKeyboardBuffer::Get()->PushKey(key, 0);
    player.UpdateActionTime(0.1f);
    // Two frames of 0.1 s at half rate add 0.05 s each, so the charge is 0.1 s and not the 0.2 s
    // that passed.
    player.UpdateActionTime(0.1f);
    EXPECT_FLOAT_EQ(player.GetTimeScale(), 0.5f);
    EXPECT_NEAR(player.SlowTime().GetSlowMotionCharge(), 0.1f, 1e-5f) << "each frame adds its time at the slowed rate";
    CKeyboardBuffer::Get()->PushKey(key, 1);
    player.UpdateActionTime(0.1f);
    EXPECT_NEAR(player.SlowTime().GetSlowMotionBonus(), 0.04f, 1e-5f) << "0.4 x 0.1 s of a 1 s window";
    EXPECT_FLOAT_EQ(player.SlowTime().GetSlowMotionTime(), 0.0f);
    const auto sent = Of(Sent(), 6, 76);
    // The start and the end share one message number and differ only in content: the start is
    // empty, the end carries the held time as the bits of a float.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Reader().Remaining(), 0u) << "the start has no fields";
    Testing::PeerReader end = sent[1].Reader();
    EXPECT_NEAR(FloatOf(end.U32()), 0.1f, 1e-5f);
    EXPECT_EQ(end.Remaining(), 0u);
}
TEST_F(LocalPlayerFrameStepsTest, HoldingInASlowMotionWindowUnderATimeScaleSlowsOnceOnThePlayersPace)
{
    const int32_t key = COptionManager::GetInstance().GetKeyOption().GetKeyCode(CKeyOption::kDefaultAttack);
    // A factor of 2.0 slowed by 0.5 gives a time scale of 1.0, the same as an unslowed player's.
    // The scale alone therefore cannot show that the slow motion is on, and three held frames must
    // still send one start.
    player.SetSpeedFactor(2.0f);
    player.SlowTime().StartSlowMotion(0.5f, 0.4f, 1.0f);
    CKeyboardBuffer::Get()->PushKey(key, 0);
    for (int frame = 0; frame < 3; ++frame)
        player.UpdateActionTime(0.1f);
    EXPECT_FLOAT_EQ(player.GetTimeScale(), 1.0f);
    EXPECT_EQ(Of(Sent(), 6, 76).size(), 1u) << "the start is sent once, not every frame";
}
TEST_F(LocalPlayerFrameStepsTest, TheDeveloperTargetLinesNameTheMonstersAiStateAndListItsAggro)
{
    CMonster& monster = MonsterAt(45, hkvVec3(0.0f, 200.0f, 0.0f));
    player.SetTargetID(45);
    // Finds a drawn line by its height on the screen, 20 for the target and 60 for the aggro, and
    // gives an empty text when nothing was drawn there.
    const auto lineAt = [](int y)
    {
        for (const auto& text : Vision::Message.GetLastFrameTexts())
            if (text.y == y) return text.text;
        return std::string();
    };
    player.DebugDrawMovePath();
    // The texts are looked up among those of the last rendered frame, so the frame has to be
    // rendered after the drawing call and before the lines are read.
    Vision::Message.RenderFrame();
    const std::string ai = std::string("Target>> ID : 45 AI : ") + GetAiStateString(0) + "(0) ";
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // beginning of the line and leaves the rest of it free.
    EXPECT_EQ(lineAt(20).rfind(ai, 0), 0u) << lineAt(20);
    EXPECT_EQ(lineAt(60), "") << "no aggro, no aggro line";

    monster.AddAggro(7, 25);
    monster.AddAggro(9, 4);
    player.DebugDrawMovePath();
    Vision::Message.RenderFrame();
    // The entries come in the order they were added, with two decimals, and each is followed by a
    // separator, the last one too.
    EXPECT_EQ(lineAt(60), "Aggro : 7 = 25.00 / 9 = 4.00 / ");
    player.SetTargetID(kNoObjectID);
}

TEST_F(LocalPlayerFrameStepsTest, AMonsterGoingIntoBattleShowsTheBattleStartBurstOnlyWhenHostileToThePlayer)
{
    // Collects the effect files of a monster's extra particles. A monster without the particle
    // component gives an empty list, the same as one that has shown nothing.
    const auto effects = [](const CMonster& monster)
    {
        std::vector<std::string> files;
        if (const auto* component = monster.GetComponentOfType<VCharacterParticleComponent>())
            for (const auto& [handle, particle] : component->GetExtraParticles())
                files.push_back(particle.effectFile);
        return files;
    };
    CMonster& hostile = MonsterAt(500, hkvVec3(0.0f, 300.0f, 0.0f));
    CMonster& friendly = MonsterAt(501, hkvVec3(0.0f, 600.0f, 0.0f));
    // MonsterAt gives the hostile nation, so this monster is moved to the player's own; the two
    // then differ in nation and get the same motion change below.
    friendly.SetNation(kPlayerNation);
    // A change to standing comes first as a control: it shows that the burst belongs to the change
    // into battle and not to motion changes in general.
    hostile.ChangeMotion(eMotion_Stand, 1, 1);
    EXPECT_TRUE(effects(hostile).empty()) << "only the change into battle shows it";
    for (CMonster* monster : {&hostile, &friendly})
        monster->ChangeMotion(eMotion_NormalToBattle, 1, 1);
    // The effect row names the file without an extension, and the particle is expected under that
    // name with .xml added. The exact list also shows that the burst appears once.
    EXPECT_EQ(effects(hostile), (std::vector<std::string>{"FXs/Common/FX_Battle_Start.xml"}));
    EXPECT_TRUE(effects(friendly).empty());
}

} // namespace
