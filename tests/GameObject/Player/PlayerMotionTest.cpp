// A player's motions: the registration of its animation keys with the dash-jump fallbacks, the run end after a
// run, the jump speeds with and without a class row, the battle pose, the special motion and the loop motions.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/Support/CharacterTables.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using Testing::kWarriorRow;

// Drives a CPlayer through its motion, jump, dash and loop calls and reads back the motion type,
// speeds and sub-indices it settles on. Each case works on a fresh player whose animations are
// registered before any motion is asked for. Run timing goes through the shared Vision timer,
// which the run test moves by hand. Speeds come from a single class row whose six speeds all
// differ, so an expected number shows which field was read. The class tables must be alive while a
// player looks its row up.
Testing::CharacterTableRows PlayerMotionRows()
{
    tb_Character_Info warrior;
    warrior.id = kWarriorRow;
    warrior.baseSpeed = 300;
    warrior.walkSpeed = 310;
    warrior.jumpSpeed = 320;
    warrior.battleWalkSpeed = 330;
    warrior.battleJumpSpeed = 340;
    warrior.dashSpeed = 350;
    Testing::CharacterTableRows rows;
    rows.characters = {warrior};
    return rows;
}

// Every call gives a new player, so no pose, dash or motion is carried from one case into the
// next.
VSmartPtr<CPlayer> Player()
{
    VSmartPtr<CPlayer> player = new CPlayer();
    player->SetType(TYPE_OBJ_PLAYER);
    player->RegisterAnimations();
    return player;
}

TEST(PlayerAnimationTest, EveryClassRegistersItsHundredAndFourKeysAndBorrowsTheJumpForAMissingDashJump)
{
    CMoverEx base;
    base.RegisterAnimations();
    CPlayer player;
    // The names are marked missing before the registration, because it is the registration that
    // picks the animation a key ends up with.
    player.SetMissingAnimationNames({"B_Dash_Jump_Loop", "B_Dash_Jump_End"});
    player.RegisterAnimations();
    // A player's count includes what CMoverEx registers itself, so the base count is taken off and
    // 104 is what the player adds. A key added to or dropped from the player changes this number.
    EXPECT_EQ(player.GetRegistrationCount() - base.GetRegistrationCount(), 104);
    EXPECT_EQ(player.GetAnimName(player.GetAnimIndex(eMotion_DashJumpLoop, 0, 1)), "B_Jump_Loop");
    EXPECT_EQ(player.GetAnimName(player.GetAnimIndex(eMotion_DashJumpEnd, 0, 1)), "B_Jump_Land_C");
    EXPECT_EQ(player.GetAnimName(player.GetAnimIndex(eMotion_LoginClass, 9, 1)), "L_Stand_Change");
    EXPECT_EQ(player.GetAnimName(player.GetAnimIndex(eMotion_JumpMove, 3, 1)), "B_Jump_Move_F");

    // The counterpart: with nothing missing, the same key keeps its own dash-jump animation, so
    // the borrowing above is a fallback and not the rule.
    CPlayer complete;
    complete.RegisterAnimations();
    EXPECT_EQ(complete.GetAnimName(complete.GetAnimIndex(eMotion_DashJumpLoop, 0, 1)), "B_Dash_Jump_Loop");
}

TEST(PlayerAnimationTest, ARunStoppedAfterMoreThanHalfASecondEndsWithTheRunEnd)
{
    struct Case
    {
        float runFor;
        MotionType next;
    };
    // The two times lie on either side of half a second: 0.4 s leads back to standing, 0.6 s to
    // the run end.
    for (const Case c : {Case{0.4f, eMotion_Stand}, Case{0.6f, eMotion_RunEnd}})
    {
        VSmartPtr<CPlayer> player = Player();
        // The run starts at 20 and not at 0, because 0 is what the start time reads once the run
        // is over.
        Vision::GetTimer()->SetTime(20.0f);
        player->ChangeMotion(eMotion_Run, 1, 1);
        ASSERT_EQ(player->GetMotionType(), eMotion_Run);
        EXPECT_FLOAT_EQ(player->MotionState().GetRunStartTime(), 20.0f);
        Vision::GetTimer()->SetTime(20.0f + c.runFor);
        // Asked while the run motion is still on, as the elapsed time is counted from the stored
        // start: 20.6 - 20 = 0.6.
        EXPECT_EQ(player->GetNextMotion(), c.next) << "after " << c.runFor << " s";
        player->ChangeMotion(eMotion_Stand, 1, 1);
        EXPECT_FLOAT_EQ(player->MotionState().GetRunStartTime(), 0.0f);
    }
}

TEST(PlayerAnimationTest, JumpSpeedsComeFromTheClassRowAndADashJumpAlwaysRisesAt250)
{
    Testing::CharacterTables tables{PlayerMotionRows()};
    struct Case
    {
        bool row;
        uint8_t battle;
        bool dashing;
        float rise;
    };
    // Without a row the jump rises at 150, at 200 in battle pose and at 350 out of a dash. With
    // the row, 160 and 170 are half of its jumpSpeed 320 and battleJumpSpeed 340, and the dash
    // jump gives 250.
    const Case cases[] = {{false, 0, false, 150.0f}, {false, 1, false, 200.0f}, {false, 0, true, 350.0f},
                          {true, 0, false, 160.0f},  {true, 1, false, 170.0f},  {true, 1, true, 250.0f}};
    for (const Case& c : cases)
    {
        VSmartPtr<CPlayer> player = Player();
        if (c.row) player->SetCharacterInfo(GameTableManager::GetInstance()->FindCharacterInfo(kWarriorRow));
        player->Stance().SetBattlePose(c.battle != 0 ? 1 : 0);
        player->SetDashing(c.dashing);
        player->JumpStart(0);
        EXPECT_FLOAT_EQ(player->GetJumpSpeed(), c.rise)
            << "row " << c.row << " battle " << int(c.battle) << " dashing " << c.dashing;
    }
}

TEST(PlayerAnimationTest, AJumpOutOfADashEndsTheDashAndRisesNoHigherThanItsPowerWhileAnAirJumpKeepsTheLimit)
{
    struct Case
    {
        bool dashing;
        MotionType motion;
        float rise; // the height the jump may still rise, 100 above its start already
    };
    // With 100 gained already, the standing jump may rise 300 - 100 = 200 more. The dash jump gets
    // 150, so a limit of 250 holds while it starts, although the limit reads 300 again afterwards.
    const Case cases[] = {{false, eMotion_JumpStart, 200.0f}, {true, eMotion_DashJumpStart, 150.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dashing ? "dashing" : "standing");
        VSmartPtr<CPlayer> player = Player();
        if (c.dashing) player->StartDash();
        // Flying and the height gained must be set before JumpStart, which works out the remaining
        // rise from them.
        player->SetFlying(true);
        player->Jump().SetGained(100.0f);
        player->JumpStart(0);
        EXPECT_FLOAT_EQ(player->Jump().GetStartHeight(), c.rise);
        EXPECT_FLOAT_EQ(player->Jump().GetRiseLimit(), 300.0f) << "the limit is back after the start";
        EXPECT_EQ(player->GetMotionType(), c.motion);
        // The dash is held both as a mark and as a status bit, and the jump has to end the two
        // together.
        EXPECT_FALSE(player->IsDashing());
        EXPECT_FALSE(player->IsStatus(OBJ_STATUS_DASH));
    }
}

TEST(PlayerAnimationTest, TheSpecialMotionFollowsItsSubIndicesByTheCompanionByte)
{
    struct Case
    {
        int32_t from;
        uint8_t companion;
        MotionType next;
        uint8_t index;
    };
    // The companion byte decides only at 3 and 4: from 3 it leads to 5 when set and to 4 when not,
    // from 4 to 3 or back to 0. Index 5 is an end: no motion follows and the index stays.
    const Case cases[] = {{2, 0, eMotion_LoginClass, 1}, {3, 1, eMotion_LoginClass, 5}, {3, 0, eMotion_LoginClass, 4},
                          {4, 1, eMotion_LoginClass, 3}, {4, 0, eMotion_LoginClass, 0}, {9, 0, eMotion_LoginClass, 8},
                          {5, 0, eMotion_None, 5}};
    for (const Case& c : cases)
    {
        VSmartPtr<CPlayer> player = Player();
        player->MotionState().SetSpecialMotionCompanion(c.companion);
        player->StartSpecialMotion(c.from);
        ASSERT_EQ(player->GetMotionType(), eMotion_LoginClass);
        // GetNextMotion also stores the sub-index it moves to, so the index is read after this
        // call and a second call would step on again.
        EXPECT_EQ(player->GetNextMotion(), c.next) << "from " << c.from;
        EXPECT_EQ(player->MotionState().GetSpecialMotionIndex(), c.index) << "from " << c.from;
    }
}

TEST(PlayerAnimationTest, ThePoseAlreadySetChangesNothingEvenWithMotion)
{
    VSmartPtr<CPlayer> player = Player();
    player->ChangeBattlePose(1, 1);
    EXPECT_TRUE(player->Stance().GetBattlePose() != 0);
    EXPECT_EQ(player->GetMotionType(), eMotion_NormalToBattle);
    // Standing again in between makes a replay visible: had the second call acted, the motion
    // would be eMotion_NormalToBattle once more.
    player->ChangeMotion(eMotion_Stand, 1, 1);
    player->ChangeBattlePose(1, 1);
    EXPECT_EQ(player->GetMotionType(), eMotion_Stand);
}

TEST(PlayerAnimationTest, ALoopMotionWithOnlyAnEndPlaysItAtOnceAndClearsItselfAfterwards)
{
    VSmartPtr<CPlayer> player = Player();
    // The animation is registered under a key first, and the same name is then handed to
    // SetLoopMotion and found as the last one played.
    player->RegisterAnimInfo(eMotion_Idle, 5, "Sit_End", 0);
    player->SetLoopMotion("", "", "Sit_End", "");
    EXPECT_TRUE(player->LoopMotion().IsActive());
    EXPECT_EQ(player->LoopMotion().GetStage(), 2);
    EXPECT_EQ(player->MotionState().GetPlayedAnimations().back(), "Sit_End");
    player->StopLoopMotion();
    EXPECT_EQ(player->LoopMotion().GetStage(), 2) << "stopping during the end does nothing";
    // Only the advance leaves stage 2: it returns false as nothing follows, and the loop motion is
    // no longer active.
    EXPECT_FALSE(player->AdvanceLoopMotion());
    EXPECT_FALSE(player->LoopMotion().IsActive());
}
} // namespace

TEST(PlayerAnimationTest, AnotherPlayerOnItsWayWalksAndDashesAtTheSpeedItsMoveMessageGave)
{
    Testing::CharacterTables tables{PlayerMotionRows()};
    struct Case
    {
        bool dashing;
        bool local;
        bool onItsWay;
        float speed;
    };
    // The message's 420 counts only for a player that is not locally controlled and has a position
    // to move to, dashing or not. Otherwise the row decides: walkSpeed 310, or dashSpeed 350 in a
    // dash.
    const Case cases[] = {{false, false, true, 420.0f}, {true, false, true, 420.0f}, {false, false, false, 310.0f},
                          {true, false, false, 350.0f}, {false, true, true, 310.0f}, {true, true, true, 350.0f}};
    for (const Case& c : cases)
    {
        VSmartPtr<CPlayer> player = Player();
        player->SetCharacterInfo(GameTableManager::GetInstance()->FindCharacterInfo(kWarriorRow));
        player->Identity().SetLocalControl(c.local ? 1 : 0);
        // Speed is a percentage, so 100 leaves the row's speeds unscaled and the expected values
        // can be compared with them directly.
        player->Stats().Set(CharacterStats::kMoveSpeed, 100.0f);
        player->SetStatus(OBJ_STATUS_RUN);
        player->SetDashing(c.dashing);
        if (c.onItsWay) player->SetMovePosition(500.0f, 0.0f);
        player->m_fMsgMoveSpeed = 420.0f;
        EXPECT_FLOAT_EQ(player->CalcMoveSpeed(), c.speed)
            << "dashing " << c.dashing << " local " << c.local << " on its way " << c.onItsWay;
    }
}
