// The local player's keys and actions: the input gate, the default-attack combo and its chain, the skill-action
// request that stays alone until answered, the jump and evade marks, the combo branching of the action data and
// the aimed skill's pointer sensitivity.
#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/VActionResourceManager.h"
#include "GameClient/Action/VAnimationInfo.h"
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "GameClient/Camera/CameraShake.h"
#include "GameClient/Camera/MaxCameraAnimationModifier.h"
#include "GameClient/Camera/ReviveDeathCallback.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/DesktopMouse.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/Table/GameTableManager.h"
#include "Platform/Engine/VChunkFile.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisResourceSystem_cl.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/tagACTION_BUFFER.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "tests/Support/CameraFiles.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/GroundFloor.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/TempDir.h"
#include "tools/ActionData/ActionDataFileWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <numbers>
#include <vector>

namespace
{
// The item row that Testing::WeaponItemRows builds and that SetUp puts into the weapon slot.
constexpr uint32_t kWeapon = 1001;
// Used in two ways: as the low digit of the combo row key (1 + 10 x 1 = 11), and, less one, as the
// index of the class column in the skill-action rows.
constexpr uint8_t kActionClass = 1;
// The combo row of class 1 at grade 1 (1 + 10 x 1) and the rows of next attacks 2, 3 (1 + 10 + 100 x n).
constexpr uint16_t kComboRow = 11;
// These fill the first three values of row 11. The value after them stays zero, and that empty
// entry is what sends the combo back to step 0 after the third attack.
constexpr uint32_t kCombo[] = {4001, 4002, 4003};
constexpr uint32_t kAimedSkill = 4010;
// This id and the three after it are reached through the skill-action rows at the end of
// ActionRows, which tie each one to an action kind at grade 1.
constexpr uint32_t kEvadeSkill = 4020;
constexpr uint32_t kRecoverySkill = 4021;
constexpr uint32_t kDashSkill = 4022;
constexpr uint32_t kDashAttackSkill = 4023;
constexpr uint32_t kSpecialSkill = 4030;
constexpr uint32_t kChargeSkill = 4011;
// Takes the camera input and holds the camera's pitch while it runs.
constexpr uint32_t kCameraSkill = 4012;
constexpr uint32_t kYawHoldingSkill = 4019;
// Pulls the camera in while it runs.
constexpr uint32_t kZoomInSkill = 4013;
// Its closing animation shakes the camera.
constexpr uint32_t kShakingSkill = 4014;
constexpr uint32_t kLinkingSkill = 4040;
// Its link chance is 0. It also serves as the only skill of row 211, so seeing it in the log of
// the hold-window test proves that the long hold's row was taken.
constexpr uint32_t kNeverLinkingSkill = 4041;
// A link goes to skill 7000 when a target is waiting and to 7001 when none is.
constexpr uint32_t kLinkValue = 7000;
// Class 4's combo row at grade 1 starts with a skill whose alternate id its second stance uses.
constexpr uint8_t kStanceClass = 4;
constexpr uint32_t kStanceComboSkill = 4050;
constexpr uint32_t kAlternateSkill = 4051;
// The first entry of the combo row of class 1's second promotion (row key + 1000 x 2).
constexpr uint32_t kPromotedComboSkill = 4060;
// A gesture of one animation: its motion is the gesture's own while it plays.
constexpr uint16_t kPoseGesture = 7;
// A skill whose facing byte keeps the player from side steps while it runs.
constexpr uint32_t kNoSideStepSkill = 4070;
// A monster the player rides.
constexpr uint32_t kMountRow = 4080;

// Builds the table rows that the fixtures load. The rows start zeroed and set just the fields a
// test depends on, so a zero such as the skill category is meant. A skill that a test looks up by
// id needs its row here, or FindSkill has nothing to find.
Testing::CharacterTableRows ActionRows()
{
    Testing::CharacterTableRows rows = Testing::WeaponItemRows(kWeapon);
    for (const uint32_t id : kCombo)
    {
        tb_Skill skill{};
        skill.id = id;
        rows.skills.push_back(skill);
    }
    tb_Skill aimed{};
    aimed.id = kAimedSkill;
    // This action type is what makes a skill start aim: the camera is pulled back and the pointer
    // sensitivity lowered.
    aimed.actionType = 4;
    tb_Skill evade{};
    evade.id = kEvadeSkill;
    rows.skills.push_back(aimed);
    rows.skills.push_back(evade);
    for (const uint32_t id : {kRecoverySkill, kDashSkill, kDashAttackSkill})
    {
        tb_Skill skill{};
        skill.id = id;
        rows.skills.push_back(skill);
    }
    // A special attack of a higher skill category than the default attacks.
    tb_Skill special{};
    special.id = kSpecialSkill;
    // The default attacks keep category 0, so this skill may follow one of them as pre-input while
    // they may not follow it.
    special.upperBodyClass = 2;
    rows.skills.push_back(special);
    tb_Skill stanceCombo{};
    stanceCombo.id = kStanceComboSkill;
    stanceCombo.alternativeSkillId = kAlternateSkill;
    tb_Skill alternate{};
    alternate.id = kAlternateSkill;
    rows.skills.push_back(stanceCombo);
    rows.skills.push_back(alternate);
    tb_Skill camera{};
    camera.id = kCameraSkill;
    // With these two bits the camera's own input goes off and its pitch is locked, while the yaw
    // stays free. Holding the yaw takes the bit 0x10 of the row below, and pulling the camera in
    // takes 0x2.
    camera.actionFlags = 0x1 | 0x4;
    rows.skills.push_back(camera);
    tb_Skill yawHolding{};
    yawHolding.id = kYawHoldingSkill;
    yawHolding.actionFlags = 0x10;
    rows.skills.push_back(yawHolding);
    tb_Skill zoomIn{};
    zoomIn.id = kZoomInSkill;
    zoomIn.actionFlags = 0x2;
    rows.skills.push_back(zoomIn);
    tb_Skill shaking{};
    shaking.id = kShakingSkill;
    // A skill has one animation name for each of its four stages, and "0" fills a stage that has
    // none. Only the closing stage is named, so just an animation registered as Shake_End counts
    // as this skill's own.
    shaking.animationNames = {WText<2047>(u"0"), WText<2047>(u"0"), WText<2047>(u"0"), WText<2047>(u"Shake_End")};
    rows.skills.push_back(shaking);
    tb_Skill charge{};
    charge.id = kChargeSkill;
    charge.actionType = 2;
    rows.skills.push_back(charge);
    // A chance of 100 links on every roll and one of 0 on none, so the link test does not depend
    // on a random number.
    for (const auto& [id, chance] : {std::pair{kLinkingSkill, uint8_t{100}}, std::pair{kNeverLinkingSkill, uint8_t{0}}})
    {
        tb_Skill linking{};
        linking.id = id;
        linking.linkSkillValue = kLinkValue;
        linking.linkChance = chance;
        rows.skills.push_back(linking);
    }
    tb_Def_Attack combo{};
    combo.id = kComboRow;
    combo.values[0] = kCombo[0];
    combo.values[1] = kCombo[1];
    combo.values[2] = kCombo[2];
    tb_Def_Attack specialCombo{};
    // Key 11 + 100 x 1 = 111, the row of next attack 1, which a short hold in the hold window
    // chooses.
    specialCombo.id = kComboRow + 100;
    specialCombo.values[0] = kSpecialSkill;
    // The second next attack's row, which a long hold of the hold window chooses.
    tb_Def_Attack longHoldCombo{};
    longHoldCombo.id = kComboRow + 200;
    longHoldCombo.values[0] = kNeverLinkingSkill;
    tb_Def_Attack stanceRow{};
    // Key 4 + 10 x 1 = 14: class 4 at grade 1.
    stanceRow.id = kStanceClass + 10;
    stanceRow.values[0] = kStanceComboSkill;
    tb_Def_Attack promotedCombo{};
    // Key 11 + 1000 x 2 = 2011. There is deliberately no row 1011, so that promotion 1 has to fall
    // back to row 11.
    promotedCombo.id = kComboRow + 2000;
    promotedCombo.values[0] = kPromotedComboSkill;
    tb_Skill promoted{};
    promoted.id = kPromotedComboSkill;
    rows.skills.push_back(promoted);
    rows.defaultAttacks = {combo, specialCombo, longHoldCombo, stanceRow, promotedCombo};
    tb_Gesture pose;
    pose.id = kPoseGesture;
    pose.playMode = 1;
    pose.animationNames[0] = u"B_Stand";
    rows.gestures = {pose};
    tb_Skill noSideSteps{};
    noSideSteps.id = kNoSideStepSkill;
    noSideSteps.facingModeAlt = 2;
    rows.skills.push_back(noSideSteps);
    rows.monsters = {Testing::MonsterRow(kMountRow)};
    // The grade is the last part of the key: 100 x kind + 1 is the row of that kind at grade 1.
    // The dash attack, logged as kind 11, gets row 1101. A kind whose grade is 0 does not reach
    // its row, which is why the fixture sets the grades as well.
    for (const auto& [kind, skill] : {std::pair{LocalPlayerAttackInput::kActionKindEvade, kEvadeSkill},
                                      std::pair{LocalPlayerAttackInput::kActionKindRecovery, kRecoverySkill},
                                      std::pair{LocalPlayerAttackInput::kActionKindDash, kDashSkill},
                                      std::pair{LocalPlayerAttackInput::kAttackKindDashDefault, kDashAttackSkill}})
    {
        tb_Skill_Action row{};
        row.id = static_cast<uint16_t>(100 * kind + 1);
        // The row has one column for each class, counted from 0, so class 1 reads the first. The
        // columns left at zero mean that another class has no such action in these tables.
        row.f2_10[kActionClass - 1] = skill;
        rows.skillActions.push_back(row);
    }
    return rows;
}

// The tests ask the key options for the key of an action instead of naming key codes, so they hold
// for whatever binding is loaded.
int32_t BoundKey(int32_t action)
{
    return COptionManager::GetInstance().GetKeyOption().GetKeyCode(action);
}

// An offline local player of class 1 in a maze, with its weapon in hand and in the battle pose.
// Much of the state lives in singletons (packet parser, options, skill list, timer, log level), so
// a test that changes one of them beyond what TearDown resets has to put it back itself.
class LocalPlayerActionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The attacks are read off their log lines, whatever level an earlier configuration left.
        m_logLevel = CDebugLog::GetInstance()->GetNormalLogLv();
        CDebugLog::GetInstance()->SetNormalLogLv(2);
        // As a test client the player carries out its attacks itself without waiting for a server.
        // The request tests set this back to 0 after this SetUp has run.
        CGeneral::GetInstance()->m_iTestClient = 1;
        // Most tests need a maze: evading by the move keys and the air action are refused outside
        // one. Tests about a district set it back to 0.
        CPacketParser::GetInstance().SetInMaze(1);
        // A skill id left here counts as a request still unanswered and would keep the first
        // attack of the test from starting.
        CPacketParser::GetInstance().SetLastSkillSent(0);
        player.SetClassId(kActionClass);
        player.EquipChange(CharacterEquipmentModels::kWeaponSlot, kWeapon);
        player.Stance().SetBattlePose(1);
        // Grade 1 selects the rows that ActionRows built. The default attack out of a dash is left
        // out of the list, so the one test that needs it raises the grade and lowers it again.
        for (const uint8_t kind : kGradedKinds)
            skills.SetActionGrade(kind, 1);
        // The clock starts well past zero, so that a mark or a deadline of 0 lies more than a
        // second back and no longer blocks an evade, a jump or a new combo.
        Vision::GetTimer()->SetTime(10.0f);
    }
    void TearDown() override
    {
        CPacketParser::GetInstance().SetInMaze(0);
        CPacketParser::GetInstance().SetLastSkillSent(0);
        CGeneral::GetInstance()->m_iTestClient = 0;
        CDebugLog::GetInstance()->SetNormalLogLv(m_logLevel);
        for (const uint8_t kind : kGradedKinds)
            skills.SetActionGrade(kind, 0);
        // The keyboard buffer exists only in tests that create it. Where one is still there, its
        // recorded click is dropped, so that it is not replayed in a later test.
        if (CKeyboardBuffer* buffer = CKeyboardBuffer::Get()) buffer->ResetClick();
        // Destroying the player only marks its entity as removed; the call after it frees what was
        // marked, so the order matters.
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
    }
    static constexpr uint8_t kGradedKinds[] = {
        LocalPlayerAttackInput::kAttackKindDefault, LocalPlayerAttackInput::kAttackKindSpecial,
        LocalPlayerAttackInput::kActionKindEvade, LocalPlayerAttackInput::kActionKindRecovery,
        LocalPlayerAttackInput::kActionKindDash};
    int32_t m_logLevel = 0;
    // The attacks the log shows, in order.
    std::vector<std::string> Attacks() const
    {
        // Picks the lines that report an attack actually started, with skill, kind and combo step.
        // A refused attack logs a different text and does not count, so an empty result means that
        // nothing was played.
        std::vector<std::string> attacks;
        for (const std::string& line : log.Lines())
            if (line.starts_with("ActionAttack>> skill(")) attacks.push_back(line);
        return attacks;
    }
    bool Logged(const std::string& start) const
    {
        // Compares the start of a line only, which lets a test check the skill id without spelling
        // out the kind and the step behind it.
        for (const std::string& line : log.Lines())
            if (line.starts_with(start)) return true;
        return false;
    }

    // Members are built in the order written: the tables are loaded before the player that reads
    // them is made, and they outlive it, because destruction runs the other way round.
    Testing::CharacterTables tables{ActionRows()};
    CMySkillList& skills = CMySkillList::GetInstance();
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
    Testing::LogCapture log;
};

// The lock is tried with Esc, the attack and the jump, so it covers more than the attack keys, and
// with all four key states, so a release does not slip through either. The attack after the unlock
// proves that the lock alone held the key back.
TEST_F(LocalPlayerActionTest, UnderTheModalLockEveryKeyEventIsRefusedAndWithoutItAQuickReleaseIsTakenWithoutEffect)
{
    player.InputLock().AddInputLock(LocalPlayerInputLock::kInputLockModal);
    for (const int32_t key :
         {CKeyboardBuffer::kKeyCodeEsc, BoundKey(CKeyOption::kDefaultAttack), BoundKey(CKeyOption::kJump)})
    {
        SCOPED_TRACE(key);
        for (const int32_t state : {0, 1, 2, 3})
            EXPECT_EQ(player.KeyInput().InputProcess(key, state), 0) << "state " << state;
    }
    EXPECT_TRUE(Attacks().empty());
    player.InputLock().RemoveInputLock(LocalPlayerInputLock::kInputLockModal);
    EXPECT_EQ(
        player.KeyInput().InputProcess(BoundKey(CKeyOption::kDefaultAttack), CKeyboardBuffer::kKeyStateSecondRelease),
        1)
        << "a quick release is taken and does nothing";
    EXPECT_TRUE(Attacks().empty());
    EXPECT_EQ(player.KeyInput().InputProcess(BoundKey(CKeyOption::kDefaultAttack), 0), 1);
    EXPECT_EQ(Attacks().size(), 1u);
}

// The refusal has to leave a log line, because the return value 0 alone does not tell a
// switched-off attack input from a key without a binding.
TEST_F(LocalPlayerActionTest, AnAttackKeyRefusedByTheAttackInputSwitchIsLoggedAndAnUnknownKeyIsNotTaken)
{
    player.AttackInput().SetEnabled(false);
    EXPECT_EQ(player.KeyInput().InputProcess(BoundKey(CKeyOption::kDefaultAttack), 0), 0);
    EXPECT_TRUE(log.Contains("Can't attack>> GetEnableAttackInputProcess is false"));
    EXPECT_EQ(player.KeyInput().InputProcess(250, 0), 0) << "a key without a binding";
    // Only the press of an unbound key comes back as not taken; the states 1 and 2 that follow it
    // return 1.
    EXPECT_EQ(player.KeyInput().InputProcess(250, 1), 1);
    EXPECT_EQ(player.KeyInput().InputProcess(250, 2), 1);
}

// The chain argument says whether the press came before the deadline. With 1 the attack is read
// from the current step, with 0 from the first entry. The steps afterwards run 1, 2, 0, since the
// entry after the third is empty, and then the fourth press starts over with skill 4001.
TEST_F(LocalPlayerActionTest, PressesBeforeTheDeadlineWalkTheComboAndAPressAfterItStartsAgain)
{
    const int32_t key = BoundKey(CKeyOption::kDefaultAttack);
    struct Press
    {
        uint8_t chain;
        uint32_t skill;
        uint8_t stepAfter;
    };
    const Press presses[] = {{1, kCombo[0], 1}, {1, kCombo[1], 2}, {1, kCombo[2], 0}, {1, kCombo[0], 1},
                             {0, kCombo[0], 1}};
    for (size_t i = 0; i < std::size(presses); ++i)
    {
        SCOPED_TRACE(i);
        log.Clear();
        player.AttackInput().ActionAttack(key, presses[i].chain, 0);
        EXPECT_TRUE(Logged("ActionAttack>> skill(" + std::to_string(presses[i].skill) + ")"));
        EXPECT_EQ(player.AttackInput().GetComboStep(), presses[i].stepAfter) << "an empty entry ends the combo";
    }
    // The last press of the loop left the combo at step 1, so the chained press here must play
    // entry 1 (4002), and the one after the deadline entry 0 (4001).
    log.Clear();
    player.AttackInput().ActionAttack(key, 1, 0);
    player.AttackInput().ActionAttack(key, 0, 0);
    EXPECT_EQ(Attacks(), (std::vector<std::string>{"ActionAttack>> skill(4002) kind(1) step(1)",
                                                   "ActionAttack>> skill(4001) kind(1) step(0)"}))
        << "after the deadline the combo starts from its first entry";
}

// Both attacks are sent with chain 0, so both log step 0 and the skill id alone shows which row
// was read.
TEST_F(LocalPlayerActionTest, APromotedPlayerAttacksFromItsPromotionsRowAndFallsBackToThePlainRowWithoutOne)
{
    const int32_t key = BoundKey(CKeyOption::kDefaultAttack);
    player.SetPromotionLevel(2);
    player.AttackInput().ActionAttack(key, 0, 0);
    player.SetPromotionLevel(1);
    player.AttackInput().ActionAttack(key, 0, 0);
    EXPECT_EQ(Attacks(), (std::vector<std::string>{"ActionAttack>> skill(4060) kind(1) step(0)",
                                                   "ActionAttack>> skill(4001) kind(1) step(0)"}))
        << "promotion 2 finds row 2011; promotion 1 has no row 1011 and takes row 11";
    player.SetPromotionLevel(0);
}

// The evade is set up by hand, status and switched-off collision together, because the attack has
// to undo both. If the collision stayed off, the player would keep passing through others after
// the evade was broken off.
TEST_F(LocalPlayerActionTest, AnAttackOutOfAnEvadeEndsTheEvadeAndOneOutOfADashEndsTheDash)
{
    const int32_t key = BoundKey(CKeyOption::kDefaultAttack);
    player.SetStatus(OBJ_STATUS_EVADE);
    player.SetCollisionEnable(0);
    player.AttackInput().ActionAttack(key, 0, 0);
    ASSERT_EQ(Attacks().size(), 1u);
    EXPECT_FALSE(player.IsStatus(OBJ_STATUS_EVADE));
    EXPECT_TRUE(player.IsCollisionEnabled()) << "the evade's pass-through ends with it";

    // Without a grade for this kind the dash attack has no row to read. At grade 1 it finds row
    // 1101 and with it skill 4023.
    skills.SetActionGrade(LocalPlayerAttackInput::kAttackKindDashDefault, 1);
    // The attack of the first half is ended and its motion cleared, so that the dash starts from a
    // player who is doing nothing.
    player.EndSkillAction();
    player.ClearMotion();
    player.StartDash();
    ASSERT_TRUE(player.IsDashing());
    log.Clear();
    player.AttackInput().ActionAttack(key, 0, 0);
    EXPECT_EQ(Attacks(), (std::vector<std::string>{"ActionAttack>> skill(4023) kind(11) step(0)"}));
    EXPECT_FALSE(player.IsDashing());
    EXPECT_FALSE(player.IsStatus(OBJ_STATUS_DASH));
    // TearDown lowers only the kinds in kGradedKinds, and this one is not among them.
    skills.SetActionGrade(LocalPlayerAttackInput::kAttackKindDashDefault, 0);
}

// A flying player does not attack while a vertical move still rises; at its top, or on the ground, it does.
TEST_F(LocalPlayerActionTest, AFlyingPlayerAttacksOnlyOnceTheRiseOfItsVerticalMoveIsOver)
{
    const int32_t key = BoundKey(CKeyOption::kDefaultAttack);
    const struct
    {
        // Only the pair of flying and a marker above 0 refuses the attack. The last case keeps the
        // marker at 1 on the ground, so a check of the marker alone would fail it.
        const char* name;
        bool flying;
        float verticalMarker;
        bool attacks;
    } cases[] = {{"flying while the move rises", true, 1.0f, false},
                 {"flying at the top of the move", true, 0.0f, true},
                 {"on the ground with a rise marked", false, 1.0f, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        log.Clear();
        player.SetFlying(c.flying);
        player.Jump().SetVelocity(c.verticalMarker);
        player.AttackInput().ActionAttack(key, 0, 0);
        EXPECT_EQ(Attacks().size(), c.attacks ? 1u : 0u);
        // Back on the ground, so that ending the attack stands the player rather than taking up a fall.
        player.SetFlying(false);
        player.EndSkillAction();
        player.ClearMotion();
        // Clears the request mark as well, so that an attack missing in the next case can only
        // come from the flight state.
        CPacketParser::GetInstance().SetLastSkillSent(0);
    }
    player.SetFlying(false);
    player.Jump().SetVelocity(0.0f);
}

// Goes through the key input instead of calling the attack directly, so here the code itself
// decides from the deadline whether the press chains. The first press moves the step to 1; one
// second past the deadline the next press must log step 0 again.
TEST_F(LocalPlayerActionTest, TheChainOfAKeyPressIsOpenUntilTheDeadline)
{
    const int32_t key = BoundKey(CKeyOption::kDefaultAttack);
    player.KeyInput().InputProcess(key, 0);
    EXPECT_EQ(player.AttackInput().GetComboStep(), 1);
    player.KeyInput().InputProcess(key, 1);
    Vision::GetTimer()->SetTime(player.AttackInput().GetChainDeadline() + 1.0f);
    player.KeyInput().InputProcess(key, 0);
    EXPECT_EQ(Attacks().back(), "ActionAttack>> skill(4001) kind(1) step(0)")
        << "without an extra-input window the deadline stays past";
}

// The times lie 0.4 and 0.6 s after the mark, a tenth on either side of the limit, so that
// rounding cannot decide the result.
TEST_F(LocalPlayerActionTest, AJumpIsRefusedHalfASecondAfterTheMarkAndAllowedAfterIt)
{
    player.AttackInput().SetJumpBlockMark(10.0f);
    Vision::GetTimer()->SetTime(10.4f);
    EXPECT_FALSE(player.IsCanJump());
    Vision::GetTimer()->SetTime(10.6f);
    EXPECT_TRUE(player.IsCanJump());
}

// The wait is counted from the mark at 10 s: 10.99 is still refused and 11.01 allowed. Testing
// close to the limit on both sides catches a change of its length.
TEST_F(LocalPlayerActionTest, ASecondEvadeWithinASecondOfTheMarkIsRefused)
{
    player.EvadeInput().SetMark(10.0f);
    for (const auto& [time, allowed] : {std::pair{10.5f, false}, std::pair{10.99f, false}, std::pair{11.01f, true}})
    {
        SCOPED_TRACE(time);
        Vision::GetTimer()->SetTime(time);
        EXPECT_EQ(player.IsCanEvade(), allowed);
    }
    // If a refused try renewed the mark, a player pressing the key repeatedly would push the end
    // of the wait ahead and never evade.
    Vision::GetTimer()->SetTime(10.5f);
    EXPECT_FALSE(player.ActionEvade(0));
    EXPECT_FLOAT_EQ(player.EvadeInput().GetMark(), 10.0f) << "a refused evade keeps the mark";
    player.SetHP(100.0f);
    // With the mark at 0 and the clock at 10.5 the second has long passed. The player is also
    // given health first, as in the other tests that expect an evade to start.
    player.EvadeInput().SetMark(0.0f);
    EXPECT_TRUE(player.ActionEvade(0));
    EXPECT_EQ(player.CurrentAction().GetCurAction(), GameTableManager::GetInstance()->FindSkill(kEvadeSkill));
}

// The first value is the junction's mode, the next two are the attacks it can choose, and the
// float values are the release counts needed for them. Releases 1 and 2 choose nothing, 3 and 4
// reach the first threshold and choose 200, and 5 reaches the second and chooses 300.
TEST_F(LocalPlayerActionTest, AReleaseCountingJunctionChoosesTheNextAttackByHowOftenTheDefaultAttackWasLetGo)
{
    AttackJunctionTrigger junction;
    junction.m_aValue = {3, 200, 300};
    junction.m_fValue = {3.0f, 5.0f};
    tagACTION_BUFFER entry;
    entry.nKind = ACT_ATTACK_JUNCTION;
    entry.pTrigger = &junction;
    const int32_t key = BoundKey(CKeyOption::kDefaultAttack);
    const int32_t expected[] = {0, 0, 200, 200, 300};
    for (int32_t release = 0; release < 5; ++release)
    {
        SCOPED_TRACE(release + 1);
        player.KeyInput().InputProcess(key, CKeyboardBuffer::kKeyStateRelease);
        // The chosen id is cleared before each run, so that the value read is the junction's own
        // choice this time. The count of releases is not cleared and grows from pass to pass.
        player.AttackInput().SetNextAttackId(0);
        player.ActionBufferProcess(entry);
        EXPECT_EQ(player.AttackInput().GetNextAttackId(), expected[release]);
    }
}

// A junction of mode 1 (or 5) opens the hold window for the entry's length: letting go of the watched key after
// the short hold (0.1 s) chooses next attack 1, after the long hold (0.5 s) next attack 2; when the window ends
// the choice is queued and the default attack plays it. Too short a hold, a key still held at the end, or the
// other attack key chooses nothing, and nothing plays.
TEST_F(LocalPlayerActionTest, ADirectionKeysPressEndsTheGesturePoseAndAnotherKeyKeepsIt)
{
    // GetPose gives 1 while the pose is held and 0 once it is let go. The jump key comes first to
    // show that a press as such does not end the pose; inside the loop the pose is held anew,
    // because the direction key before it released it.
    player.Gesture().HoldPose();
    player.KeyInput().InputProcess(BoundKey(CKeyOption::kJump), 0);
    EXPECT_EQ(player.Gesture().GetPose(), 1);
    for (const int32_t action : {CKeyOption::kUp, CKeyOption::kDown, CKeyOption::kLeft, CKeyOption::kRight})
    {
        SCOPED_TRACE(action);
        player.Gesture().HoldPose();
        player.KeyInput().InputProcess(BoundKey(action), 0);
        EXPECT_EQ(player.Gesture().GetPose(), 0);
    }
}

// Each case plays one window from 10.0 to 10.8 s by hand: the entry opens it, the key goes down at
// once and comes up after the time held, and the update at 10.8 closes it. A hold of 0.2 s gives
// next attack 1 and so row 111, one of 0.6 s gives next attack 2 and row 211.
TEST_F(LocalPlayerActionTest, TheHoldWindowOfAJunctionPlaysTheAttackThatTheHoldsLengthChoseWhenItEnds)
{
    CKeyboardBuffer::CreateInstance();
    CKeyboardBuffer* buffer = CKeyboardBuffer::Get();
    AttackJunctionTrigger junction;
    // The window lasts as long as the entry, 0.9 - 0.1 = 0.8 s, counted from the moment the entry
    // is processed and not from the entry's own start.
    junction.m_fStart = 0.1f;
    junction.m_fEnd = 0.9f;
    junction.m_fValue = {0.1f, 0.5f};
    tagACTION_BUFFER entry;
    entry.nKind = ACT_ATTACK_JUNCTION;
    entry.pTrigger = &junction;
    const int32_t defaultKey = BoundKey(CKeyOption::kDefaultAttack);
    const int32_t specialKey = BoundKey(CKeyOption::kSpecialAttack);
    struct Case
    {
        // Mode 1 watches the default attack key and mode 5 the special attack key.
        int32_t mode;
        int32_t key;
        float held; // below 0: still held when the window ends
        uint32_t played; // 0: nothing plays
    };
    const Case cases[] = {{1, defaultKey, 0.2f, kSpecialSkill}, {1, defaultKey, 0.6f, kNeverLinkingSkill},
                          {1, defaultKey, 0.05f, 0},            {1, defaultKey, -1.0f, 0},
                          {1, specialKey, 0.2f, 0},             {5, specialKey, 0.2f, kSpecialSkill},
                          {5, specialKey, 0.6f, kNeverLinkingSkill}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " key " << c.key << " held " << c.held);
        junction.m_aValue = {c.mode, 1, 2};
        Vision::GetTimer()->SetTime(10.0f);
        player.ActionBufferProcess(entry);
        ASSERT_TRUE(player.AttackInput().HoldAttack().IsOpen());
        EXPECT_FLOAT_EQ(player.AttackInput().HoldAttack().GetEndTime(), 10.8f) << "the entry's 0.8 s from now";
        log.Clear();
        buffer->PushKey(c.key, 0);
        // The window sees the key only through this update, so it runs after the press and again
        // after the release. The hold is the time between the two, which is why the clock is moved
        // in between.
        player.KeyInput().UpdateHoldAttack();
        if (c.held >= 0.0f)
        {
            Vision::GetTimer()->SetTime(10.0f + c.held);
            buffer->PushKey(c.key, 1);
            player.KeyInput().UpdateHoldAttack();
        }
        // The choice is known at the release, but it must wait for the end of the window, since
        // playing it earlier would cut the running attack short.
        EXPECT_TRUE(Attacks().empty()) << "nothing plays before the window ends";
        Vision::GetTimer()->SetTime(10.8f);
        player.KeyInput().UpdateHoldAttack();
        EXPECT_FALSE(player.AttackInput().HoldAttack().IsOpen()) << "the window's end forgets it";
        if (c.played)
            EXPECT_EQ(Attacks(), std::vector<std::string>{"ActionAttack>> skill(" + std::to_string(c.played) +
                                                          ") kind(1) step(0)"});
        else
            EXPECT_TRUE(Attacks().empty());
        // A key that was held beyond the window is let go here, or the next case would begin with
        // it already down.
        if (c.held < 0.0f) buffer->PushKey(c.key, 1);
        player.EndSkillAction();
        player.ClearMotion();
    }
}

// Ending and cancelling are separate ways out of a skill, and both have to restore the pointer;
// otherwise the whole program would keep the slow one. A quarter of 3 is below 1 in whole numbers,
// so the lower limit of 1 applies.
TEST_F(LocalPlayerActionTest, AnAimedSkillLowersTheProgramsPointerSensitivityAndGivesItBackOnEndAndOnCancel)
{
    for (const bool cancel : {false, true})
    {
        SCOPED_TRACE(cancel);
        DesktopMouse::SetMouseSensitivity(3);
        player.StartSkillAction(static_cast<int32_t>(kAimedSkill), 0);
        EXPECT_TRUE(player.SkillStart().IsAiming());
        EXPECT_EQ(DesktopMouse::GetMouseSensitivity(), 1) << "a quarter of 3, at least 1";
        // Puts the skill in place as the running action, so that the end or the cancel finds the
        // skill whose aim it has to undo.
        player.CurrentAction().SetCurAction(GameTableManager::GetInstance()->FindSkill(kAimedSkill));
        if (cancel)
            player.CancelSkillAction();
        else
            player.EndSkillAction();
        EXPECT_FALSE(player.SkillStart().IsAiming());
        EXPECT_EQ(DesktopMouse::GetMouseSensitivity(), 3);
    }
    DesktopMouse::SetMouseSensitivity(0);
}

// The start must set both camera flags and leave the yaw lock alone. After the end or the cancel
// neither flag may be left, since a player with the camera input off could no longer look around.
TEST_F(LocalPlayerActionTest, ASkillWithCameraFlagsTakesTheCameraInputAndHoldsItsPitchUntilItEndsOrIsCancelled)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    const auto* lookAt = camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT);
    ASSERT_NE(lookAt, nullptr);
    // Compared as a whole after the start, so one flag without the other fails, and against 0
    // afterwards, so one flag left behind fails too.
    constexpr uint32_t kHeld = CameraLookAtInputModifier::LOOKAT_INPUT_OFF | CameraLookAtInputModifier::LOOKAT_PITCH_LOCKED;
    for (const bool cancel : {false, true})
    {
        SCOPED_TRACE(cancel);
        player.StartSkillAction(static_cast<int32_t>(kCameraSkill), 0);
        EXPECT_EQ(lookAt->m_uFlags & kHeld, kHeld);
        EXPECT_EQ(lookAt->m_uFlags & CameraLookAtInputModifier::LOOKAT_YAW_LOCKED, 0u);
        player.CurrentAction().SetCurAction(GameTableManager::GetInstance()->FindSkill(kCameraSkill));
        if (cancel)
            player.CancelSkillAction();
        else
            player.EndSkillAction();
        EXPECT_EQ(lookAt->m_uFlags & kHeld, 0u);
    }
    CLogicCamera_cl::RemoveMainCamera();
}

// The follow turn gives way to two separate things, the running skill's yaw bit and a cut scene's
// input lock. The skill with the other camera flags is there to show that not just any camera
// skill stops it.
TEST_F(LocalPlayerActionTest, TheFollowCameraTurnsBehindThePlayerUnlessASkillHoldsItsYawOrACutSceneHoldsTheUser)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    ASSERT_NE(camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT), nullptr);
    struct Case
    {
        const char* name;
        uint32_t skill;
        bool userLocked;
        bool turns;
    };
    const Case cases[] = {{"free", 0, false, true},
                          {"a skill without the flag", kCameraSkill, false, true},
                          {"a skill holding the yaw", kYawHoldingSkill, false, false},
                          {"a cut-scene lock", 0, true, false}};
    player.Directing().SetCameraFollow(1);
    player.SetOrientationYaw(90.0f);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The camera starts at yaw 10 with the player at 90, far enough apart that a follow step
        // must move it. An untouched camera keeps exactly 10, so the plain comparison below is
        // enough.
        camera->SetOrientation(10.0f, 0.0f, 0.0f);
        player.CurrentAction().SetCurAction(c.skill ? GameTableManager::GetInstance()->FindSkill(c.skill) : nullptr);
        if (c.userLocked)
            player.InputLock().AddInputLock(LocalPlayerInputLock::kInputLockCutScene);
        else
            player.InputLock().RemoveInputLock(LocalPlayerInputLock::kInputLockCutScene);
        player.LockOn().UpdateCameraFollow(0.1f);
        EXPECT_EQ(camera->GetOrientation().x != 10.0f, c.turns);
    }
    player.InputLock().RemoveInputLock(LocalPlayerInputLock::kInputLockCutScene);
    player.CurrentAction().SetCurAction(nullptr);
    player.Directing().SetCameraFollow(0);
    CLogicCamera_cl::RemoveMainCamera();
}

// A press that was already let go must not act on the skill just started, while a key still down
// has to stay down, since its release is yet to come. The camera's distance is noted at the start,
// and the combo step of an earlier cast goes back to 0.
TEST_F(LocalPlayerActionTest, ASkillStartForgetsReleasedPressesAndTheCastStepAndKeepsTheCameraDistance)
{
    CKeyboardBuffer::CreateInstance();
    CKeyboardBuffer* buffer = CKeyboardBuffer::Get();
    constexpr int32_t kReleased = 131;
    constexpr int32_t kHeld = 132;
    buffer->PushKey(kReleased, 0);
    buffer->PushKey(kReleased, 1);
    buffer->PushKey(kHeld, 0);
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT)->m_fDistance = 420.0f;
    player.Cast().SetComboIndex(2);
    player.StartSkillAction(static_cast<int32_t>(kCameraSkill), 0);
    EXPECT_FLOAT_EQ(player.SkillStart().GetCameraDistance(), 420.0f);
    EXPECT_EQ(player.Cast().GetComboIndex(), 0);
    int32_t releasedEntries = 0;
    // Looks through the whole history rather than at its newest entry, because the press and its
    // release take up separate places in it.
    for (int32_t n = 0; n < CKeyboardBuffer::kHistorySize; ++n)
        if (buffer->GetHistoryEntry(n).keyCode == kReleased) ++releasedEntries;
    EXPECT_EQ(releasedEntries, 0) << "a released press is forgotten";
    EXPECT_TRUE(buffer->IsKeyHeld(kHeld)) << "a held key stays held";
    player.CurrentAction().SetCurAction(GameTableManager::GetInstance()->FindSkill(kCameraSkill));
    player.EndSkillAction();
    CLogicCamera_cl::RemoveMainCamera();

    // The second start runs after the camera is gone and must note 0, not the 420 remembered from
    // the first.
    player.StartSkillAction(static_cast<int32_t>(kCameraSkill), 0);
    EXPECT_FLOAT_EQ(player.SkillStart().GetCameraDistance(), 0.0f) << "without the follow camera";
    player.CurrentAction().SetCurAction(GameTableManager::GetInstance()->FindSkill(kCameraSkill));
    player.EndSkillAction();
    CKeyboardBuffer::DestroyInstance();
}

// The case that raises the report comes last, because nothing here clears it again. With a
// direction key held the player is about to walk on, so no stop is reported.
TEST_F(LocalPlayerActionTest, AStopWhileMovingRaisesTheStopReportUnlessADirectionKeyIsHeld)
{
    player.SetMoving(false);
    player.MoveInput().SetKeyFlags(0);
    player.StopMoving();
    EXPECT_FALSE(player.MoveReport().IsStopPending()) << "standing";
    player.SetMoving(true);
    player.MoveInput().SetKeyFlags(LocalPlayerMoveInput::kKeyUp);
    player.StopMoving();
    EXPECT_FALSE(player.MoveReport().IsStopPending()) << "a direction key held";
    player.SetMoving(true);
    player.MoveInput().SetKeyFlags(0);
    player.StopMoving();
    EXPECT_TRUE(player.MoveReport().IsStopPending());
}

// Start and end are checked on the values they hand to the camera's transition, because no frame
// runs in between. The camera turns to the player's yaw plus half a turn, 90 + 180 = 270, and the
// distance goes from 350 to 350 + 160 = 510.
TEST_F(LocalPlayerActionTest, AnAimedSkillPullsTheCameraBackToThePlayersFrontAndTheEndRunsItBackToItsDefault)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    auto* lookAt = camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT);
    ASSERT_NE(lookAt, nullptr);
    lookAt->m_fDefaultDistance = 350.0f;
    lookAt->m_fDistance = 350.0f;
    // The player's own zoom counts when the skill ends: the camera goes back to 350 - 30 = 320 and
    // not to the plain default distance.
    lookAt->m_fZoomAdjust = 30.0f;
    camera->SetOrientation(30.0f, 0.0f, -19.0f);
    player.SetOrientationYaw(90.0f);
    player.StartSkillAction(static_cast<int32_t>(kAimedSkill), 0);
    EXPECT_FLOAT_EQ(lookAt->m_fTransToDistance, 510.0f) << "160 farther";
    EXPECT_FLOAT_EQ(lookAt->m_fTransDuration, 0.2f);
    EXPECT_NE(lookAt->m_uFlags & CameraLookAtInputModifier::LOOKAT_INPUT_OFF, 0u);
    EXPECT_EQ(camera->GetOrientation(), hkvVec3(270.0f, 0.0f, -10.0f)) << "facing the player, from slightly above";

    // The pull has run its course when the skill ends.
    lookAt->m_fDistance = 510.0f;
    player.CurrentAction().SetCurAction(GameTableManager::GetInstance()->FindSkill(kAimedSkill));
    player.EndSkillAction();
    EXPECT_EQ(camera->GetOrientation(), hkvVec3(30.0f, 0.0f, -19.0f));
    EXPECT_EQ(lookAt->m_uFlags & CameraLookAtInputModifier::LOOKAT_INPUT_OFF, 0u);
    EXPECT_FLOAT_EQ(lookAt->m_fTransFromDistance, 510.0f);
    EXPECT_FLOAT_EQ(lookAt->m_fTransToDistance, 320.0f) << "the default distance with the player's zoom";
    CLogicCamera_cl::RemoveMainCamera();
    DesktopMouse::SetMouseSensitivity(0);
}

// With the yaw already locked, the aim must not turn the camera to the player's front. The
// orientation is the one of the test before, so here the lock makes the difference.
TEST_F(LocalPlayerActionTest, ACameraLockedByTheFollowCameraStaysWhereItLooksWhenAnAimedSkillStarts)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    auto* lookAt = camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT);
    ASSERT_NE(lookAt, nullptr);
    lookAt->SetFlag(CameraLookAtInputModifier::LOOKAT_YAW_LOCKED, true);
    camera->SetOrientation(30.0f, 0.0f, -19.0f);
    player.StartSkillAction(static_cast<int32_t>(kAimedSkill), 0);
    EXPECT_EQ(camera->GetOrientation(), hkvVec3(30.0f, 0.0f, -19.0f));
    player.CurrentAction().SetCurAction(GameTableManager::GetInstance()->FindSkill(kAimedSkill));
    player.CancelSkillAction();
    CLogicCamera_cl::RemoveMainCamera();
    DesktopMouse::SetMouseSensitivity(0);
}

// Both moves are measured from the distance of 350, which no frame has changed yet: the skill
// start aims at 350 - 135 = 215, and the offset of the action data at 350 - 40 = 310 with the
// height at 100 + 10 = 110.
TEST_F(LocalPlayerActionTest, ASkillWithTheZoomBitPullsTheCameraInAndAnActionDataOffsetMovesItForItsDuration)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    auto* lookAt = camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT);
    ASSERT_NE(lookAt, nullptr);
    lookAt->m_fDistance = 350.0f;
    lookAt->m_fHeight = 100.0f;
    player.StartSkillAction(static_cast<int32_t>(kZoomInSkill), 0);
    EXPECT_FLOAT_EQ(lookAt->m_fTransToDistance, 215.0f) << "135 nearer";
    EXPECT_FLOAT_EQ(lookAt->m_fTransToHeight, 100.0f) << "the height kept";
    EXPECT_FLOAT_EQ(lookAt->m_fTransDuration, 0.2f);

    CameraZoomTrigger zoom;
    zoom.m_fStart = 0.2f;
    zoom.m_fEnd = 0.7f;
    zoom.m_fValue = {40.0f, 10.0f};
    zoom.m_aValue = {1};
    tagACTION_BUFFER entry;
    entry.nKind = ACT_CAMERA_ZOOM;
    entry.pTrigger = &zoom;
    player.ActionBufferProcess(entry);
    EXPECT_FLOAT_EQ(lookAt->m_fTransToDistance, 310.0f) << "the offset's distance is taken off";
    EXPECT_FLOAT_EQ(lookAt->m_fTransToHeight, 110.0f);
    // The move takes as long as the trigger, 0.7 - 0.2 = 0.5 s, and replaces the 0.2 s of the
    // skill start. The offset keeps the same time for itself.
    EXPECT_FLOAT_EQ(lookAt->m_fTransDuration, 0.5f);
    EXPECT_FLOAT_EQ(player.CameraOffset().GetCameraOffsetTime(), 0.5f);
    CLogicCamera_cl::RemoveMainCamera();
}

// The player's own shake has no fall-off distance: it shakes the camera at full strength when the option is on;
// one with a distance is for the other players' cameras and leaves the player's alone.
TEST_F(LocalPlayerActionTest, AnOwnCameraShakeOfTheActionDataShakesTheCameraAtFullStrengthWhileTheOptionIsOn)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    auto* shake = camera->GetModifierAs<CameraShake>(CAMERA_MODIFIER_SHAKE);
    ASSERT_NE(shake, nullptr);
    const struct
    {
        const char* name;
        float nearDistance;
        uint8_t option;
        bool shakes;
    } cases[] = {{"own shake", 0.0f, 1, true}, {"own shake, option off", 0.0f, 0, false},
                 {"a shake with a fall-off distance", 100.0f, 1, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        COptionManager::GetInstance().SetCameraShake(c.option);
        // An amplitude of -1 is a value no trigger here sets, so finding it again proves that the
        // shake was not touched.
        shake->m_fAmplitude = -1.0f;
        shake->m_fDuration = 0.0f;
        CameraShakingTrigger trigger;
        trigger.m_fValue = {0.05f, 8.0f, c.nearDistance, 300.0f};
        trigger.m_aValue = {CameraShake::kAxisZ};
        trigger.m_fStart = 0.1f;
        trigger.m_fEnd = 0.4f;
        tagACTION_BUFFER entry;
        entry.nKind = ACT_CAMERA_VIBRATE;
        entry.pTrigger = &trigger;
        // The entry is reported as handled in all three cases, even where nothing shakes.
        EXPECT_EQ(player.ActionBufferProcess(entry), 1);
        EXPECT_FLOAT_EQ(shake->m_fAmplitude, c.shakes ? 8.0f : -1.0f);
        if (!c.shakes) continue;
        EXPECT_FLOAT_EQ(shake->m_fPeriod, 0.05f);
        EXPECT_EQ(shake->m_iAxis, CameraShake::kAxisZ);
        // The trigger's length, 0.4 - 0.1 = 0.3 s. The period, the axis and the duration are
        // checked only for the case that shakes, because the others leave them alone.
        EXPECT_FLOAT_EQ(shake->m_fDuration, 0.3f);
        EXPECT_TRUE(shake->IsShaking());
    }
    COptionManager::GetInstance().SetCameraShake(1);
    CLogicCamera_cl::RemoveMainCamera();
}

// The skill names Shake_End as its closing animation, so the end stops the shake only while that
// one plays. With Other_End playing, the shake may belong to something else and must go on.
TEST_F(LocalPlayerActionTest, TheEndStopsACameraShakeOnlyWhileOneOfTheSkillsOwnAnimationsPlays)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    auto* shake = camera->GetModifierAs<CameraShake>(CAMERA_MODIFIER_SHAKE);
    ASSERT_NE(shake, nullptr);
    const int32_t own = player.RegisterAnimInfo(eMotion_Idle, 5, "Shake_End", 0);
    const int32_t other = player.RegisterAnimInfo(eMotion_Idle, 6, "Other_End", 0);
    for (const auto& [playing, stops] : {std::pair{other, false}, std::pair{own, true}})
    {
        SCOPED_TRACE(stops);
        // Each pass starts a fresh shake, since the second one is stopped and could not be told
        // from a leftover of the first.
        shake->Start(1.0f);
        player.SetCurrentAnimKey(playing);
        player.CurrentAction().SetCurAction(GameTableManager::GetInstance()->FindSkill(kShakingSkill));
        player.EndSkillAction();
        EXPECT_EQ(shake->IsActive(), !stops);
        EXPECT_EQ(shake->m_Timer.IsEnabled(), !stops);
    }
    CLogicCamera_cl::RemoveMainCamera();
}

// The hold a trigger set lasts to the trigger's end, not to the action's: the player's turn of each frame ends it.
TEST_F(LocalPlayerActionTest, TheTurnOfAFrameEndsATriggersHoldOnceTheActionHasPassedItsEnd)
{
    // The hold runs to 0.5 s of the action's time. The turn at 0.4 keeps it, the one at 0.6 ends
    // it and sets the stored end back to 0, so that an old end does not count for the next action.
    player.ActionTriggers().Hold(0.5f);
    player.m_fAnimTime = 0.4f;
    player.UpdateTurn(0.01f);
    EXPECT_TRUE(player.ActionTriggers().IsHolding());
    player.m_fAnimTime = 0.6f;
    player.UpdateTurn(0.01f);
    EXPECT_FALSE(player.ActionTriggers().IsHolding());
    EXPECT_EQ(player.ActionTriggers().GetHoldEnd(), 0.0f);
}

// No skill is set here; the attack status alone makes the player count as acting. Both camera
// options are switched on first, because the turn along the camera depends on them.
TEST_F(LocalPlayerActionTest, WhileActingThePlayerFacesAlongTheCameraAndOtherwiseDropsTheAimPitch)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    camera->SetOrientation(30.0f, 0.0f, -19.0f);
    hkvVec3 view = camera->GetViewDirection();
    // The camera looks down, so the height is taken out of the view direction and the yaw comes
    // from the horizontal part alone.
    view.z = 0.0f;
    const float viewYaw = CMover::GetYawFromVector(view);
    COptionManager& options = COptionManager::GetInstance();
    options.SetCameraControlMode(1);
    options.SetCameraLookAtToAttack(1);
    player.CurrentAction().SetCurAction(nullptr);
    player.SetOrientationYaw(90.0f);
    player.SetStatus(OBJ_STATUS_ATTACK);
    player.UpdateTurn(0.01f);
    EXPECT_NEAR(player.GetYaw(), viewYaw - 1.5f, 0.01f) << "a little left of the camera's line";
    EXPECT_EQ(player.MoveInput().IsTurnRequested(), 1);

    // The attack status is still set, so the unchanged yaw shows that death goes before acting.
    player.SetStatus(OBJ_STATUS_DEATH);
    player.SetOrientationYaw(90.0f);
    player.UpdateTurn(0.01f);
    EXPECT_FLOAT_EQ(player.GetYaw(), 90.0f) << "the dead do not turn";
    player.ClearStatus(OBJ_STATUS_DEATH);
    player.ClearStatus(OBJ_STATUS_ATTACK);

    // Both statuses are cleared by now. A pitch left from an earlier aim has to go to 0, or the
    // upper body would stay bent once the action is over.
    player.Turn().SetDestPitch(20.0f);
    player.UpdateTurn(0.01f);
    EXPECT_FLOAT_EQ(player.Turn().GetDestPitch(), 0.0f) << "not following the camera, the upper body is not pitched";
    CLogicCamera_cl::RemoveMainCamera();
}

// One call covers both moves: a standing player evades, and one lying after a knock-down rolls up
// with the recovery skill instead. The direction handed to the motion is the key's direction plus
// a speed code, 0 + 2 for the evade and 0 + 10 for the recovery.
TEST_F(LocalPlayerActionTest, AnEvadeStartsThePlayersEvadeAndARecoveryFromLyingStartsARoll)
{
    player.SetHP(100.0f);
    player.SetPosition(hkvVec3(30.0f, 40.0f, 0.0f));
    ASSERT_TRUE(player.ActionEvade(0));
    EXPECT_TRUE(player.IsStatus(OBJ_STATUS_EVADE));
    EXPECT_EQ(player.m_sMotion, eMotion_Evade);
    EXPECT_EQ(player.MotionState().GetEvadeDirection(), 2) << "direction 0 plus the evade's speed code";
    EXPECT_EQ(player.EvadeInput().GetStartPosition().x, 30.0f);
    EXPECT_EQ(player.m_sKnockDownPhase, 7);

    player.OnEvadeEnd(eMotion_None);
    EXPECT_FALSE(player.IsStatus(OBJ_STATUS_EVADE));
    // Without this the second call would come within a second of the first evade and be refused.
    // The current action is cleared for the same reason: the evade's skill must not stand in the
    // way.
    player.EvadeInput().SetMark(0.0f);
    player.CurrentAction().SetCurAction(nullptr);
    // Phase 2 is lying on the ground. The down time is set to a value above 0 so that the recovery
    // can be seen to clear it.
    player.m_sKnockDownPhase = 2;
    player.m_fDownTime = 3.0f;
    player.SetHitDown(true);
    COptionManager::GetInstance().SetCameraControlMode(0);
    ASSERT_TRUE(player.ActionEvade(0));
    EXPECT_EQ(player.m_sMotion, eMotion_Roll);
    EXPECT_EQ(player.MotionState().GetEvadeDirection(), 10) << "the recovery's speed code with the camera mode 0";
    EXPECT_EQ(player.CurrentAction().GetCurAction(), GameTableManager::GetInstance()->FindSkill(kRecoverySkill));
    EXPECT_EQ(player.m_fDownTime, 0.0f);
    COptionManager::GetInstance().SetCameraControlMode(1);
}

// Of the knock-down phases tried here, only 2, lying, lets the player evade. Phases 1 and 5 are
// refused although the motion and the hit-down flag are the same.
TEST_F(LocalPlayerActionTest, AKnockedDownPlayerMayEvadeOnlyOnceItLies)
{
    player.SetHP(100.0f);
    player.SetHitDown(true);
    player.m_sMotion = 19; // a knock-down motion
    const std::pair<int16_t, bool> cases[] = {{1, false}, {2, true}, {5, false}};
    for (const auto& [state, allowed] : cases)
    {
        SCOPED_TRACE(state);
        player.m_sKnockDownPhase = state;
        EXPECT_EQ(player.CanStartEvadeSkill(), allowed);
    }
}

TEST_F(LocalPlayerActionTest, AnEvadeEndingWithItsKeyRememberedDashesOnlyWhenEvadingFromTheMoveKeysIsOn)
{
    COptionManager& options = COptionManager::GetInstance();
    for (const uint8_t fromMoveKey : {uint8_t{0}, uint8_t{1}})
    {
        SCOPED_TRACE(int(fromMoveKey));
        options.SetEvadeFromMoveKey(fromMoveKey);
        // Forgets the state of the pass before, so that a dash armed earlier cannot show up as the
        // result of this one.
        player.EvadeInput().Forget();
        player.EvadeInput().RememberKey(BoundKey(CKeyOption::kUp));
        player.OnEvadeEnd(eMotion_None);
        EXPECT_EQ(player.EvadeInput().IsDashArmed(), fromMoveKey);
    }
    // The option is still on from the last pass, so the missing key is the only reason left for
    // not arming the dash.
    player.EvadeInput().Forget();
    player.OnEvadeEnd(eMotion_None);
    EXPECT_EQ(player.EvadeInput().IsDashArmed(), 0) << "no key remembered";
}

// The action data's user data of sub-type 20 reach the local player after the character base (which does nothing
// with 20): with "EvadeFromMoveKey" on and an evade key remembered the evade after the move is armed.
TEST_F(LocalPlayerActionTest, AUserDataEntryOfSubType20ArmsTheEvadeAfterAMoveOnlyWithTheOptionAndAnEvadeKey)
{
    UserDataTrigger data;
    data.m_aValue = {20, 0};
    data.m_fStart = 0.1f;
    data.m_fEnd = 0.3f;
    tagACTION_BUFFER entry;
    entry.nKind = ACT_USER_DATA;
    entry.pTrigger = &data;
    COptionManager& options = COptionManager::GetInstance();
    struct Case
    {
        uint8_t option;
        int32_t key;
        uint8_t armed;
    };
    // The second case takes away the option and the third the remembered key, since both are
    // needed. A key of 0 means that none was remembered.
    const Case cases[] = {{1, BoundKey(CKeyOption::kUp), 1}, {0, BoundKey(CKeyOption::kUp), 0}, {1, 0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << int(c.option) << " " << c.key);
        options.SetEvadeFromMoveKey(c.option);
        player.EvadeInput().Forget();
        player.EvadeInput().RememberKey(c.key);
        player.ActionBufferProcess(entry);
        EXPECT_EQ(player.EvadeInput().IsDashArmed(), c.armed);
    }
    options.SetEvadeFromMoveKey(0);
    player.EvadeInput().Forget();
}

// An input-flag entry that lets the movement keys interrupt the action moves a player who holds a direction key,
// but not one who uses a furniture object.
TEST_F(LocalPlayerActionTest, AnInputFlagEntryOfMovementLeavesAPlayerOnFurnitureSitting)
{
    CKeyboardBuffer::CreateInstance();
    CKeyboardBuffer* buffer = CKeyboardBuffer::Get();
    InputFlagTrigger flags;
    flags.m_aValue = {static_cast<int32_t>(LocalPlayerInputWindow::kInputMove), 0};
    tagACTION_BUFFER entry;
    entry.nKind = ACT_INPUT_FLAG;
    entry.pTrigger = &flags;
    const int32_t up = BoundKey(CKeyOption::kUp);
    buffer->PushKey(up, 0);
    // The same entry is processed twice with the key held throughout, and the furniture id is the
    // only thing that changes between the two runs. Any id other than kNoRoomItem counts as using
    // furniture.
    player.FurnitureUse().SetUsedRoomItemId(42);
    player.ChangeMotion(eMotion_Stand, 1, 1);
    player.ActionBufferProcess(entry);
    EXPECT_EQ(player.m_sMotion, eMotion_Stand) << "the player stays on the furniture";
    player.FurnitureUse().SetUsedRoomItemId(PlayerFurnitureUse::kNoRoomItem);
    player.ActionBufferProcess(entry);
    EXPECT_NE(player.m_sMotion, eMotion_Stand) << "without it the held key moves the player";
    buffer->PushKey(up, 1);
    // The entry opened the input window for movement, so it is closed again here.
    player.InputWindow().SetFlags(0);
}

// The dash key is stored at the start, because the dash later has to know which key started it.
// The end must clear the current action too, or the player would count as still using the dash
// skill.
TEST_F(LocalPlayerActionTest, ADashStartsThePlayersDashAndItsEndLetsGoOfTheDashSkill)
{
    player.ActionDash(BoundKey(CKeyOption::kUp));
    ASSERT_EQ(player.CurrentAction().GetCurAction(), GameTableManager::GetInstance()->FindSkill(kDashSkill));
    EXPECT_TRUE(player.IsDashing());
    EXPECT_TRUE(player.IsStatus(OBJ_STATUS_DASH));
    EXPECT_EQ(player.EvadeInput().GetDashKey(), BoundKey(CKeyOption::kUp));
    player.OnDashEnd(eMotion_None);
    EXPECT_EQ(player.CurrentAction().GetCurAction(), nullptr);
    EXPECT_FALSE(player.IsDashing());
}

// The keyboard buffer of one test: the movement keys are read from it.
struct KeyboardForTest
{
    ~KeyboardForTest() { CKeyboardBuffer::DestroyInstance(); }
    // The comma expression creates the instance first and only then binds the reference to it.
    CKeyboardBuffer& keys = (CKeyboardBuffer::CreateInstance(), *CKeyboardBuffer::Get());
};

// The same two keys are held in both halves. In a maze they start an evade and the movement gets
// no key flags in that frame; in a district the evade key is ignored and the left key walks.
TEST_F(LocalPlayerActionTest, ADirectionKeyWithEvadeHeldEvadesThatWayInAMazeAndOnlyWalksInADistrict)
{
    KeyboardForTest keyboard;
    CKeyboardBuffer& keys = keyboard.keys;
    player.SetHP(100.0f);
    keys.PushKey(BoundKey(CKeyOption::kEvade), 0);
    keys.PushKey(BoundKey(CKeyOption::kLeft), 0);
    player.MoveInput().MoveKeyCheck();
    EXPECT_TRUE(player.IsStatus(OBJ_STATUS_EVADE));
    EXPECT_EQ(player.m_sMotion, eMotion_Evade);
    EXPECT_EQ(player.MoveInput().GetKeyFlags(), 0) << "the evade takes the keys for this frame";

    // Takes back whatever the first evade left, its status, skill, motion and mark, so that the
    // district alone can be the reason for the missing evade.
    player.OnEvadeEnd(eMotion_None);
    player.CurrentAction().SetCurAction(nullptr);
    player.ChangeMotion(eMotion_Stand, 1, 1);
    player.EvadeInput().SetMark(0.0f);
    CPacketParser::GetInstance().SetInMaze(0);
    player.MoveInput().MoveKeyCheck();
    EXPECT_FALSE(player.IsStatus(OBJ_STATUS_EVADE));
    EXPECT_EQ(player.MoveInput().GetKeyFlags(), LocalPlayerMoveInput::kKeyLeft)
        << "a district has no evade by the move keys";
    keys.PushKey(BoundKey(CKeyOption::kLeft), 1);
    keys.PushKey(BoundKey(CKeyOption::kEvade), 1);
}

// The pose blocks the keys that MoveKeyCheck reads from the buffer, while the press event handled
// by InputProcess releases it. So the first check gives no flags, and the same held key moves the
// player in the check after the press.
TEST_F(LocalPlayerActionTest, ADirectionKeyPressWalksOutOfTheGesturesPoseThatHeldTheMovementKeys)
{
    KeyboardForTest keyboard;
    CKeyboardBuffer& keys = keyboard.keys;
    CPacketParser::GetInstance().SetInMaze(0);
    player.Stance().SetBattlePose(0);
    player.PlayGesture(kPoseGesture);
    // Makes sure the gesture really plays its own motion. Without that the blocked keys below
    // would prove nothing about the pose.
    ASSERT_NE(player.Gesture().GetMotion(), eMotion_None);
    ASSERT_EQ(player.m_sMotion, player.Gesture().GetMotion());
    player.Gesture().HoldPose();
    keys.PushKey(BoundKey(CKeyOption::kUp), 0);
    player.MoveInput().MoveKeyCheck();
    EXPECT_EQ(player.MoveInput().GetKeyFlags(), 0) << "the gesture's pose holds the keys";
    EXPECT_EQ(player.KeyInput().InputProcess(BoundKey(CKeyOption::kUp), CKeyboardBuffer::kKeyStatePress), 1);
    EXPECT_EQ(player.Gesture().GetPose(), 0);
    player.MoveInput().MoveKeyCheck();
    EXPECT_EQ(player.MoveInput().GetKeyFlags(), LocalPlayerMoveInput::kKeyUp) << "the player walks out of the gesture";
    keys.PushKey(BoundKey(CKeyOption::kUp), 1);
}

TEST_F(LocalPlayerActionTest, ADashReadsItsKeysAsTheyAreEndsWhenTheyAreLetGoAndItsEndHoldsThePlayer)
{
    KeyboardForTest keyboard;
    CKeyboardBuffer& keys = keyboard.keys;
    const int32_t up = BoundKey(CKeyOption::kUp);
    const int32_t down = BoundKey(CKeyOption::kDown);
    player.ActionDash(up);
    ASSERT_TRUE(player.IsDashing());
    // Puts the dash straight into its loop, the part in which it watches its keys; the starting
    // motion would otherwise have to be played through.
    player.m_sMotion = eMotion_DashLoop;
    keys.PushKey(up, 0);
    keys.PushKey(down, 0);
    player.MoveInput().MoveKeyCheck();
    EXPECT_EQ(player.MoveInput().GetKeyFlags(), LocalPlayerMoveInput::kKeyUp)
        << "forward before back, whichever was pressed later";
    keys.PushKey(up, 1);
    keys.PushKey(down, 1);

    // With both keys up, the check itself ends the dash and goes to the end motion; no release
    // event is needed. The key flags keep their last value, up, which the next step relies on.
    player.MoveInput().MoveKeyCheck();
    EXPECT_FALSE(player.IsDashing()) << "no key holds the dash";
    EXPECT_EQ(player.m_sMotion, eMotion_DashEnd);

    // The dash's end holds the player: a new key does not reach the movement (the last keys stay).
    const int32_t left = BoundKey(CKeyOption::kLeft);
    // No move window is open, so the new left key must leave the flags at up. Once the window has
    // the movement bit, the same held key gets through.
    player.InputWindow().SetFlags(0);
    keys.PushKey(left, 0);
    player.MoveInput().MoveKeyCheck();
    EXPECT_EQ(player.MoveInput().GetKeyFlags(), LocalPlayerMoveInput::kKeyUp);
    player.InputWindow().SetFlags(LocalPlayerInputWindow::kInputMove);
    player.MoveInput().MoveKeyCheck();
    EXPECT_EQ(player.MoveInput().GetKeyFlags(), LocalPlayerMoveInput::kKeyLeft)
        << "unless its action lets the player move";
    keys.PushKey(left, 1);
}

// While the keys move the player, the move direction is the one the keys held now give: a side step or a step
// back only while an action runs that allows it, forward otherwise, whatever an evade or an attack left behind.
TEST_F(LocalPlayerActionTest, WhileTheKeysMoveThePlayerTheMoveDirectionFollowsTheKeysHeldNow)
{
    KeyboardForTest keyboard;
    CKeyboardBuffer& keys = keyboard.keys;
    COptionManager& options = COptionManager::GetInstance();
    const int32_t cameraMode = options.GetCameraControlMode();
    options.SetCameraControlMode(0);
    struct Case
    {
        const char* name;
        int32_t action;
        bool acting;
        uint32_t skill;
        uint8_t direction;
    };
    // The directions are 0 forward, 1 left, 2 right and 3 back. The last two cases expect 0
    // although left is held, once because the skill forbids side steps and once because no action
    // runs.
    const Case cases[] = {
        {"left while an attack runs", CKeyOption::kLeft, true, kCombo[0], 1},
        {"right while an attack runs", CKeyOption::kRight, true, kCombo[0], 2},
        {"back while an attack runs", CKeyOption::kDown, true, kCombo[0], 3},
        {"left under a skill of facing byte 2", CKeyOption::kLeft, true, kNoSideStepSkill, 0},
        {"left with no action running", CKeyOption::kLeft, false, kCombo[0], 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        player.CurrentAction().SetCurAction(GameTableManager::GetInstance()->FindSkill(c.skill));
        if (c.acting)
            player.SetStatus(OBJ_STATUS_ATTACK);
        else
            player.ClearStatus(OBJ_STATUS_ATTACK);
        player.InputWindow().SetFlags(LocalPlayerInputWindow::kInputMove);
        // 3 minus the expected direction never equals it (0 gives 3, 1 gives 2), so a direction
        // that was left unchanged always fails the check.
        player.m_byMoveDirType = 3 - c.direction; // what an earlier evade left
        keys.PushKey(BoundKey(c.action), 0);
        player.MoveInput().MoveKeyCheck();
        EXPECT_NE(player.MoveInput().GetKeyFlags(), 0) << "the keys move the player";
        EXPECT_EQ(player.m_byMoveDirType, c.direction);
        keys.PushKey(BoundKey(c.action), 1);
    }
    player.CurrentAction().SetCurAction(nullptr);
    player.ClearStatus(OBJ_STATUS_ATTACK);
    player.InputWindow().SetFlags(0);
    options.SetCameraControlMode(cameraMode);
}

// With the classic camera (mode 0), while the legs walk under a player's upper-body action (blend mode 2), only
// forward and back count; any other camera mode or blend mode lets the side keys count too.
TEST_F(LocalPlayerActionTest, LeftAndRightCountOnlyOutsideTheUpperBodyWalkOfTheClassicCamera)
{
    KeyboardForTest keyboard;
    CKeyboardBuffer& keys = keyboard.keys;
    COptionManager& options = COptionManager::GetInstance();
    const int32_t cameraMode = options.GetCameraControlMode();
    const struct
    {
        const char* name;
        int32_t cameraMode;
        uint8_t blend;
        uint8_t mask;
    } cases[] = {
        {"classic camera, upper body over walking legs", 0, 2, LocalPlayerMoveInput::kKeyUp},
        {"classic camera, upper body over running legs", 0, 3,
         LocalPlayerMoveInput::kKeyUp | LocalPlayerMoveInput::kKeyLeft},
        {"classic camera, no upper-body action", 0, 0, LocalPlayerMoveInput::kKeyUp | LocalPlayerMoveInput::kKeyLeft},
        {"the other camera, upper body over walking legs", 1, 2,
         LocalPlayerMoveInput::kKeyUp | LocalPlayerMoveInput::kKeyLeft},
    };
    // Both keys stay down for all the cases, so the masks differ only through the camera mode and
    // the blend mode.
    keys.PushKey(BoundKey(CKeyOption::kUp), 0);
    keys.PushKey(BoundKey(CKeyOption::kLeft), 0);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        options.SetCameraControlMode(c.cameraMode);
        player.m_bUpperBodyBlend = c.blend;
        EXPECT_EQ(player.MoveInput().GetMoveKeyMask(), c.mask);
    }
    keys.PushKey(BoundKey(CKeyOption::kLeft), 1);
    keys.PushKey(BoundKey(CKeyOption::kUp), 1);
    player.m_bUpperBodyBlend = 0;
    options.SetCameraControlMode(cameraMode);
}

// A stand that follows while a direction key is held becomes a move: the direction is taken from the keys first,
// and the legs keep walking only under an upper-body action over walking legs (blends 1 and 2); with none (0) or
// over running legs (3) the move motion is chosen as without one.
TEST_F(LocalPlayerActionTest, TheMoveAfterAStandRunsUnlessAnUpperBodyActionKeepsTheLegsWalking)
{
    KeyboardForTest keyboard;
    CKeyboardBuffer& keys = keyboard.keys;
    keys.PushKey(BoundKey(CKeyOption::kUp), 0);
    player.m_bUpperBodyBlend = 0;
    player.ChangeMotion(eMotion_Stand, 1, 1);
    // Asks for the move motion without an upper-body blend first and uses the answer as the
    // expected value, so the test does not have to name the motion itself.
    const MotionType run = player.MoveMotion().SelectMoveMotion();
    const struct
    {
        uint8_t blend;
        MotionType next;
    } cases[] = {{0, run}, {1, eMotion_WalkLower}, {2, eMotion_WalkLower}, {3, run}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "blend " << int(c.blend));
        player.m_bUpperBodyBlend = c.blend;
        // 5 is none of the four directions, so the 0 below can only come from the key held now.
        player.m_byMoveDirType = 5;
        EXPECT_EQ(player.GetNextMotion(), c.next);
        EXPECT_EQ(player.m_byMoveDirType, 0) << "the held key's direction";
    }
    keys.PushKey(BoundKey(CKeyOption::kUp), 1);
    player.m_bUpperBodyBlend = 0;
}

// The legs that step sideways are the mount's, so the direction has to reach both objects. The
// rider's own value is checked as well, because it must not be lost on the way.
TEST_F(LocalPlayerActionTest, ARidersMoveDirectionIsHandedToItsMount)
{
    KeyboardForTest keyboard;
    CKeyboardBuffer& keys = keyboard.keys;
    player.RideMonster(hkvVec3(), 600, kMountRow, 1.0f, 0.1f, nullptr, false);
    CMonster* mount = player.GetRideMonster();
    ASSERT_NE(mount, nullptr);
    keys.PushKey(BoundKey(CKeyOption::kRight), 0);
    player.KeyInput().UpdateMoveDirType(1);
    EXPECT_EQ(player.m_byMoveDirType, 2);
    EXPECT_EQ(mount->m_byMoveDirType, 2) << "the mount steps right too";
    keys.PushKey(BoundKey(CKeyOption::kRight), 1);
}

TEST_F(LocalPlayerActionTest, DuringTheOwnCounterStanceOnlyACounterAttackHitIsTheCounterState)
{
    struct Case
    {
        float stanceTime;
        uint8_t counterHit;
        int16_t motion;
        bool counter;
    };
    // Motion 17 is a hit motion that counts outside mazes of type 5; motion 1 (standing) never does by itself.
    const Case cases[] = {
        {0.0f, 0, 17, true}, {0.0f, 1, 1, false}, {0.5f, 0, 17, false}, {0.5f, 1, 1, true}, {0.5f, 1, 17, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.stanceTime << " " << int(c.counterHit) << " " << c.motion);
        player.CounterStance().SetWindow(0, c.stanceTime);
        player.m_bCounterAttackHit = c.counterHit;
        player.m_sMotion = c.motion;
        EXPECT_EQ(player.IsCounterState(), c.counter);
    }
    player.CounterStance().Close();
    player.m_bCounterAttackHit = 0;
    player.m_sMotion = eMotion_Stand;
}

// After an ordinary landing the flight goes on only if a key is held and the current direction
// equals the one noted at the jump. The end of a dash jump goes on without either.
TEST_F(LocalPlayerActionTest, ALandingFliesOnOnlyWhileADirectionKeyStillPointsTheWayTheJumpWent)
{
    KeyboardForTest keyboard;
    CKeyboardBuffer& keys = keyboard.keys;
    const int32_t up = BoundKey(CKeyOption::kUp);
    struct Case
    {
        bool keyHeld;
        uint8_t direction;
        int16_t landing;
        bool flying;
    };
    // The jump went forward (direction 0).
    const Case cases[] = {
        {true, 0, eMotion_JumpLand, true},
        {true, 1, eMotion_JumpLand, false},
        {false, 0, eMotion_JumpLand, false},
        {false, 1, eMotion_DashJumpEnd, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.keyHeld << " " << int(c.direction) << " " << c.landing);
        keys.PushKey(up, c.keyHeld ? 0 : 1);
        player.MoveInput().SetLandingDirType(0);
        player.m_byMoveDirType = c.direction;
        // Set anew for each case, since an earlier one may have ended the flight and the result
        // could then not be told from the starting state.
        player.SetMoveingInFly(1);
        player.OnJumpLand(c.landing);
        EXPECT_EQ(player.IsMovingInFly(), c.flying);
    }
    keys.PushKey(up, 1);
    player.SetMoveingInFly(0);
}

// The mark is checked after a real change and again after a call with the pose already taken. The
// second call must neither set the mark in a maze nor clear it in a district.
TEST_F(LocalPlayerActionTest, AStopEndsTheStepBackAndAPoseChangeIsRememberedOnlyOutsideMazes)
{
    player.MoveInput().SetSteppingBack(true);
    player.StopMoving();
    EXPECT_EQ(player.MoveInput().IsSteppingBack(), 0);
    for (const int32_t inMaze : {1, 0})
    {
        SCOPED_TRACE(inMaze);
        CPacketParser::GetInstance().SetInMaze(inMaze);
        player.PoseChange().Clear();
        // Passes the opposite of the current pose, so the call is a real change in both rounds,
        // whatever the pose was before.
        player.ChangeBattlePose(player.Stance().GetBattlePose() ? 0 : 1, 0);
        EXPECT_EQ(player.PoseChange().IsMarked(), !inMaze);
        player.ChangeBattlePose(player.Stance().GetBattlePose(), 0);
        EXPECT_EQ(player.PoseChange().IsMarked(), !inMaze) << "the same pose changes nothing";
    }
}

TEST_F(LocalPlayerActionTest, AMotionChangeInTheChargeStageShowsTheChargeGaugeOnce)
{
    // A playing upper-body action keeps the player acting whatever motion it changes to.
    player.m_fUpperBodyTime = 10.0f;
    player.SetStatus(OBJ_STATUS_ATTACK);
    // Stage 1 is the charging stage, but without a charge time there is nothing for the gauge to
    // show. The same change of motion shows it as soon as 1.5 s are set.
    player.CurrentAction().SetStage(1);
    player.Charge().EndTime();
    player.ChangeMotion(eMotion_Stand, 1, 1);
    EXPECT_FALSE(player.SkillStart().IsChargeGaugeShown()) << "no charge time";
    player.SetStatus(OBJ_STATUS_ATTACK);
    player.Charge().SetTime(1.5f);
    player.ChangeMotion(eMotion_Stand, 1, 1);
    EXPECT_TRUE(player.SkillStart().IsChargeGaugeShown());
    // The start of any skill takes the shown mark back; otherwise the gauge would appear for the
    // first charge and for none after it.
    player.StartSkillAction(static_cast<int32_t>(kCombo[0]), 0);
    EXPECT_FALSE(player.SkillStart().IsChargeGaugeShown()) << "a new skill shows its gauge again";
}

// A press may be kept only if something runs for it to follow, and if the skill it leads to has at
// least the category of the running one. Equal categories are allowed, so a default attack can
// follow another.
TEST_F(LocalPlayerActionTest, APreInputNeedsARunningSkillAndAFollowUpOfNoLowerSkillCategory)
{
    const int32_t attack = BoundKey(CKeyOption::kDefaultAttack);
    const int32_t special = BoundKey(CKeyOption::kSpecialAttack);
    EXPECT_FALSE(player.KeyInput().CanPreInput(attack)) << "nothing runs";
    player.CurrentAction().SetCurAction(GameTableManager::GetInstance()->FindSkill(kCombo[0]));
    EXPECT_TRUE(player.KeyInput().CanPreInput(attack));
    EXPECT_TRUE(player.KeyInput().CanPreInput(special)) << "category 2 after category 0";
    player.CurrentAction().SetCurAction(GameTableManager::GetInstance()->FindSkill(kSpecialSkill));
    EXPECT_FALSE(player.KeyInput().CanPreInput(attack)) << "category 0 after category 2";
    EXPECT_FALSE(player.KeyInput().CanPreInput(250)) << "a key without a skill";
}

// The category allows a pre-input, as the ASSERT makes sure, so the missing window is what drops
// the press. It still returns 1: the key is used up even though nothing comes of it.
TEST_F(LocalPlayerActionTest, AnAttackKeyPressedWhileAnAttackRunsOutsideItsWindowIsNotKept)
{
    CKeyboardBuffer::CreateInstance();
    const int32_t key = BoundKey(CKeyOption::kDefaultAttack);
    // The first attack of the combo runs, without action data and so without an extra-input window.
    player.CurrentAction().SetCurAction(GameTableManager::GetInstance()->FindSkill(kCombo[0]));
    player.SetStatus(OBJ_STATUS_ATTACK);
    ASSERT_TRUE(player.KeyInput().CanPreInput(key));
    EXPECT_EQ(player.KeyInput().InputProcess(key, 0), 1);
    EXPECT_TRUE(Attacks().empty()) << "the running attack has no open window";
    EXPECT_EQ(CKeyboardBuffer::Get()->GetClickKey(), 0);
    CKeyboardBuffer::DestroyInstance();
}

// The click is spent in both halves, for different reasons: outside the battle pose it is
// replayed, and in the pose with nothing running it is dropped. A click that stayed would fire at
// some later attack.
TEST_F(LocalPlayerActionTest, ARecordedClickIsReplayedOutsideTheBattlePoseAndForgottenWhenItCannotFollow)
{
    CKeyboardBuffer::CreateInstance();
    CKeyboardBuffer& buffer = *CKeyboardBuffer::Get();
    const int32_t key = BoundKey(CKeyOption::kDefaultAttack);
    player.Stance().SetBattlePose(0);
    buffer.RecordClick(key, 1);
    player.KeyInput().CheckPreAttackKey();
    EXPECT_EQ(buffer.GetClickKey(), 0);

    player.Stance().SetBattlePose(1);
    player.CurrentAction().SetCurAction(nullptr);
    buffer.RecordClick(key, 1);
    log.Clear();
    player.KeyInput().CheckPreAttackKey();
    EXPECT_EQ(buffer.GetClickKey(), 0) << "nothing runs for the click to follow";
    EXPECT_TRUE(Attacks().empty());
    CKeyboardBuffer::DestroyInstance();
}

// Of two opposite direction keys held together the one pressed later counts; a dash jump flies forward only.
TEST_F(LocalPlayerActionTest, OfTwoOppositeDirectionKeysTheOnePressedLaterCountsAndADashJumpMovesForwardOnly)
{
    const struct
    {
        const char* name;
        std::vector<int32_t> pressed; // in order, a tenth of a second apart
        uint8_t mask;
    } cases[] = {
        {"up, then down", {CKeyOption::kUp, CKeyOption::kDown}, LocalPlayerMoveInput::kKeyDown},
        {"down, then up", {CKeyOption::kDown, CKeyOption::kUp}, LocalPlayerMoveInput::kKeyUp},
        {"right, then left", {CKeyOption::kRight, CKeyOption::kLeft}, LocalPlayerMoveInput::kKeyLeft},
        {"up, right, down, then left",
         {CKeyOption::kUp, CKeyOption::kRight, CKeyOption::kDown, CKeyOption::kLeft},
         LocalPlayerMoveInput::kKeyDown | LocalPlayerMoveInput::kKeyLeft},
        {"up and right",
         {CKeyOption::kUp, CKeyOption::kRight},
         LocalPlayerMoveInput::kKeyUp | LocalPlayerMoveInput::kKeyRight},
    };
    // Each axis is settled by itself: in up, right, down, left the later of up and down is down
    // and the later of right and left is left, so both remain. The buffer is made anew for each
    // case, so no earlier press times count.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CKeyboardBuffer::CreateInstance();
        for (const int32_t action : c.pressed)
        {
            // The clock moves on before each press, because the order is judged by the time of the
            // press, and presses at the same time would have none.
            Vision::GetTimer()->SetTime(Vision::GetTimer()->GetTime() + 0.1f);
            CKeyboardBuffer::Get()->PushKey(BoundKey(action), 0);
        }
        player.m_sMotion = eMotion_Stand;
        EXPECT_EQ(player.MoveInput().GetMoveKeyMask(), c.mask);
        // Even when down was the later key, or the only one that counts, a dash jump still gives
        // up alone.
        player.m_sMotion = eMotion_DashJumpLoop;
        EXPECT_EQ(player.MoveInput().GetMoveKeyMask(), LocalPlayerMoveInput::kKeyUp) << "in a dash jump";
        CKeyboardBuffer::DestroyInstance();
    }
}

// A window for slow motion is opened and partly charged, then broken off. Breaking it off must
// reset the time, the charge and the rate and must not pay out the bonus that a finished charge
// would earn.
TEST_F(LocalPlayerActionTest, AJumpOrADashBreaksOffARunningSlowMotionCharge)
{
    for (const bool dash : {true, false})
    {
        SCOPED_TRACE(dash ? "dash" : "jump");
        player.ChangeMotion(eMotion_Stand, 1, 1);
        player.SlowTime().StartSlowMotion(0.2f, 0.5f, 2.0f);
        player.SlowTime().AddSlowMotionCharge(0.4f);
        if (dash)
            player.ActionDash(BoundKey(CKeyOption::kUp));
        else
            player.ActionJump();
        EXPECT_EQ(player.SlowTime().GetSlowMotionTime(), 0.0f) << "the window is closed";
        EXPECT_EQ(player.SlowTime().GetSlowMotionCharge(), 0.0f);
        EXPECT_EQ(player.SlowTime().GetSlowMotionBonus(), 0.0f) << "and earned nothing";
        EXPECT_EQ(player.SlowTime().GetSlowMotionRate(), 1.0f);
        // The dash is ended here so that the jump of the second pass starts from a player who is
        // not dashing.
        if (dash) player.OnDashEnd(eMotion_None);
    }
}

TEST_F(LocalPlayerActionTest, APlayerUsingASocialItemDoesNotJump)
{
    player.SetSocialItem(5, 90);
    player.ActionJump();
    EXPECT_FALSE(IsJumpMotionType(player.m_sMotion)) << "while the social item is in use";
    // Resetting the motion state gives up the social item, and the same call that was refused
    // before now jumps.
    player.ResetMotionState();
    player.ActionJump();
    EXPECT_TRUE(IsJumpMotionType(player.m_sMotion));
}

// The air action needs the flight, its input bit, a living player and a maze. The conditions are
// taken away one at a time and put back, so each refusal has a single cause.
TEST_F(LocalPlayerActionTest, AJumpWhileFlyingWithTheAirActionBitFallsWithDustInsteadOfJumping)
{
    player.SetFlying(true);
    EXPECT_FALSE(player.CanAirAction()) << "without the air-action bit";
    // Sets the bit directly; in this test nothing else provides it.
    player.MoveInput().SetInputStateBits(LocalPlayerMoveInput::kInputStateAirAction);
    EXPECT_TRUE(player.CanAirAction());
    player.SetStatus(OBJ_STATUS_DIE);
    EXPECT_FALSE(player.CanAirAction()) << "dead";
    player.ClearStatus(OBJ_STATUS_DIE);
    CPacketParser::GetInstance().SetInMaze(0);
    EXPECT_FALSE(player.CanAirAction()) << "outside mazes";
    CPacketParser::GetInstance().SetInMaze(1);
    player.ActionJump();
    EXPECT_TRUE(player.TimedEffects().IsSpecialLandingPending());
}

// Row 14 names skill 4050, whose table row carries 4051 as its alternate. The row is the same in
// both stances; only the second one swaps the id just before the attack.
TEST_F(LocalPlayerActionTest, InTheSecondStanceOfClassFourAnAttackUsesTheAlternateIdAndOfflineReturnsToTheFirstStance)
{
    player.SetClassId(kStanceClass);
    const int32_t key = BoundKey(CKeyOption::kDefaultAttack);
    player.AttackInput().ActionAttack(key, 0, 0);
    EXPECT_EQ(Attacks().back(), "ActionAttack>> skill(4050) kind(1) step(0)") << "the first stance";
    player.EndSkillAction();
    player.SetStance(1);
    ASSERT_TRUE(player.ClassStance().IsInClassStance(player.GetClassId()));
    // The countdown is still running when the attack is made, so the return to stance 0 comes from
    // the attack and not from the time having passed.
    player.ClassStance().SetTestCountdown(5.0f);
    player.AttackInput().ActionAttack(key, 0, 0);
    EXPECT_EQ(Attacks().back(), "ActionAttack>> skill(4051) kind(1) step(0)");
    EXPECT_EQ(player.ClassStance().GetStance(), 0) << "the offline test countdown turns the stance back";
    player.SetClassId(kActionClass);
}

TEST_F(LocalPlayerActionTest, TheCameraPitchIsTheMainCamerasPitchTurnedRoundInDegrees)
{
    VisContextCamera_cl* camera = VisRenderContext_cl::GetMainRenderContext()->GetCamera();
    const hkvMat3 before = camera->GetRotationMatrix();
    // A pitch of pi / 6 is 30 degrees and must come back as -30. The third angle is not zero, so
    // that a mix-up of the axes would show in the result.
    camera->SetRotationMatrix(hkvEulerUtil::ConvertEulerToMat3_Rad(0.0f, std::numbers::pi_v<float> / 6, 1.0f));
    EXPECT_NEAR(LocalPlayerLockOn::GetCameraPitch(), -30.0f, 0.01f);
    // The main render context is shared by the whole test program, so its camera gets the saved
    // matrix back.
    camera->SetRotationMatrix(before);
}

// A link is rolled when the skill ends. With a waiting target it goes to skill 7000 and the player
// takes that target; without one it goes to 7001 and the player's target stays empty. A failed
// roll sets neither, but still forgets the waiting target.
TEST_F(LocalPlayerActionTest, AnEndedSkillLinksOnByItsChanceToTheWaitingTargetOrToItsValuePlusOne)
{
    const GameTableManager& tables = *GameTableManager::GetInstance();
    struct Case
    {
        uint32_t skill;
        uint32_t waitingTarget;
        uint32_t linkSkill;
        uint32_t target;
    };
    const Case cases[] = {{kNeverLinkingSkill, 55, 0, kNoObjectID},
                          {kLinkingSkill, kNoObjectID, kLinkValue + 1, kNoObjectID},
                          {kLinkingSkill, 55, kLinkValue, 55}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.skill);
        player.SetTargetID(kNoObjectID);
        // Both results are cleared before each case, so that the first case, which must not link,
        // cannot pass or fail on old values.
        player.SkillLink().SetLinkSkill(0);
        player.SkillLink().WaitForTarget(c.waitingTarget);
        player.CurrentAction().SetCurAction(tables.FindSkill(c.skill));
        player.EndSkillAction();
        EXPECT_EQ(player.SkillLink().GetLinkSkill(), c.linkSkill);
        EXPECT_EQ(player.GetTargetID(), c.target);
        EXPECT_EQ(player.SkillLink().GetPendingTarget(), kNoObjectID) << "the waiting target goes with every roll";
    }
    // The source remembers which skill the last link came from, here that of the last two cases.
    EXPECT_EQ(player.SkillLink().GetLinkSource(), kLinkingSkill);
}

// The running attack's action data has an extra-input window from 0 to 1 s whose execution point is 0.4 s; three
// more attacks serve as linked animations.
class LocalPlayerPreInputTest : public LocalPlayerActionTest
{
protected:
    // The order counts: the data directory and the resource manager are registered first, the
    // action data file is written next, and only then does the player get the component that loads
    // it. A component made before the file was saved would find nothing to load.
    void SetUp() override
    {
        LocalPlayerActionTest::SetUp();
        Vision::File.AddDataDirectory(root.Path());
        Vision::ResourceSystem.RegisterResourceManager(&manager, VColorRef());
        VAnimationInfo attack;
        std::strncpy(attack.m_szName, "Attack01", sizeof attack.m_szName - 1);
        attack.m_fDuration = 1.2f;
        attack.m_nParamA = 1;
        VSmartPtr<ActionTrigger> window(new ExtraInputTrigger);
        window->m_eKind = eTRIGGER_EXTRA_INPUT;
        window->m_fStart = 0.0f;
        window->m_fEnd = 1.0f;
        // The window opens at 0, but a key pressed in it takes effect only from 0.4 s on. Up to
        // then it is kept as a click.
        static_cast<ExtraInputTrigger&>(*window).m_fInputFrom = 0.4f;
        attack.m_aTriggers = {window};
        ActionDataFile data;
        data.actions = {attack};
        // The linked animations that the linked-attack tests play, attacks themselves.
        for (const char* name : {"Link_A1", "Link_A2", "Link_B1"})
        {
            VAnimationInfo linked;
            std::strncpy(linked.m_szName, name, sizeof linked.m_szName - 1);
            linked.m_fDuration = 1.2f;
            linked.m_nParamA = 1;
            data.actions.push_back(linked);
        }
        // An aimed attack whose upper body follows half the camera's pitch.
        VAnimationInfo aimed;
        std::strncpy(aimed.m_szName, "Aim01", sizeof aimed.m_szName - 1);
        aimed.m_fDuration = 1.0f;
        aimed.m_fParam = 0.5f;
        data.actions.push_back(aimed);
        std::filesystem::create_directories(root.File("Character/ActionData"));
        VChunkFile file;
        file.BeginWriting();
        WriteActionDataFile(file, data);
        ASSERT_TRUE(file.SaveAs(root.File("Character/ActionData/Test.adf")));
        // Takes out the trigger component the player was made with and puts in one that reads the
        // file just written.
        player.RemoveComponent(player.GetComponentOfType<AnimationTriggerDetectorComponent>());
        player.AddComponent(new AnimationTriggerDetectorComponent("Character\\ActionData\\Test"));
        // A copy of the first combo skill, so that tests can change its animation names and
        // category without touching the shared table. The player keeps a pointer to this member,
        // so TearDown has to clear it.
        running = *GameTableManager::GetInstance()->FindSkill(kCombo[0]);
        running.animationNames = {WText<2047>(u"0"), WText<2047>(u"0"), WText<2047>(u"0"), WText<2047>(u"Attack01")};
        player.CurrentAction().SetCurAction(&running);
        // Stage 3 is the closing one and uses the fourth animation name, the one set to Attack01
        // here.
        player.CurrentAction().SetStage(3);
        player.SetStatus(OBJ_STATUS_ATTACK);
        CKeyboardBuffer::CreateInstance();
    }
    void TearDown() override
    {
        CKeyboardBuffer::DestroyInstance();
        // Drops the pointer to the copied skill while the player and the copy both still exist.
        // The resource manager goes only after the base TearDown has destroyed the player that
        // uses its action data.
        player.CurrentAction().SetCurAction(nullptr);
        LocalPlayerActionTest::TearDown();
        Vision::ResourceSystem.UnregisterResourceManager(&manager);
        manager.UnloadAll();
        Vision::File.RemoveDataDirectory(root.Path());
    }
    Testing::TempDir root;
    VActionResourceManager manager;
    tb_Skill running{};
};

// At 0.2 s the press lies inside the window but before the execution point, so it is kept and a
// check at that time leaves it alone. At 0.5 s the same check plays it and clears the click, so
// that it is not played twice.
TEST_F(LocalPlayerPreInputTest, AnAttackKeyPressedInTheWindowIsKeptUntilItsExecutionPointAndThenAttacks)
{
    const int32_t key = BoundKey(CKeyOption::kDefaultAttack);
    CKeyboardBuffer& buffer = *CKeyboardBuffer::Get();
    player.m_fAnimTime = 0.2f;
    log.Clear();
    EXPECT_EQ(player.KeyInput().InputProcess(key, 0), 1);
    EXPECT_EQ(buffer.GetClickKey(), key) << "kept as pre-input";
    EXPECT_TRUE(Attacks().empty());
    player.KeyInput().CheckPreAttackKey();
    EXPECT_EQ(buffer.GetClickKey(), key) << "before the execution point the click waits";
    EXPECT_TRUE(Attacks().empty());
    player.m_fAnimTime = 0.5f;
    player.KeyInput().CheckPreAttackKey();
    EXPECT_EQ(buffer.GetClickKey(), 0);
    EXPECT_EQ(Attacks(), (std::vector<std::string>{"ActionAttack>> skill(4001) kind(1) step(0)"}));
}

TEST_F(LocalPlayerPreInputTest, TheAimPitchIsTheCameraPitchTimesTheAnimationsFactorAndFadesOutAfterTheFadeStart)
{
    VisContextCamera_cl* camera = VisRenderContext_cl::GetMainRenderContext()->GetCamera();
    const hkvMat3 before = camera->GetRotationMatrix();
    camera->SetRotationMatrix(hkvEulerUtil::ConvertEulerToMat3_Rad(0.0f, std::numbers::pi_v<float> / 6, 1.0f));
    struct Case
    {
        const char16_t* animation;
        float fadeStart;
        float played;
        float pitch;
        const char* why;
    };
    // The full pitch is -30 x 0.5 = -15. The fade runs from the fade start to 0.99: at 0.74 with a
    // start of 0.5 the factor is 0.25 / 0.5 = 0.5, which gives -7.5, and 0.995 lies past the end.
    // A start of 0 or 1 switches the fade off.
    const Case cases[] = {
        {u"Attack01", 0.0f, 0.5f, 0.0f, "an animation without an aim factor is not pitched"},
        {u"Aim01", 0.0f, 0.5f, -15.0f, "half the camera's -30 degrees, no fade start"},
        {u"Aim01", 1.0f, 0.5f, -15.0f, "a fade start of 1 never fades"},
        {u"Aim01", 0.5f, 0.4f, -15.0f, "before the fade start"},
        {u"Aim01", 0.5f, 0.74f, -7.5f, "(0.99 - 0.74) / (1 - 0.5) of it"},
        {u"Aim01", 0.5f, 0.995f, 0.0f, "faded out"},
    };
    // With a length of 1 s the position played is the same number as the fraction of the
    // animation.
    player.m_fAnimLength = 1.0f;
    for (const Case& c : cases)
    {
        running.animationNames[3] = WText<2047>(c.animation);
        player.Movement().SetRampStart(c.fadeStart);
        player.SetCurrentSequencePosition(c.played);
        // 99 is a pitch that no case expects, so a call that left the value alone would fail, also
        // where the result is 0.
        player.Turn().SetDestPitch(99.0f);
        player.AttackInput().UpdateFacing(0, nullptr, 0);
        EXPECT_NEAR(player.Turn().GetDestPitch(), c.pitch, 0.01f) << c.why;
    }
    player.Movement().SetRampStart(0.0f);
    player.AttackInput().UpdateFacing(1, nullptr, 0);
    EXPECT_NEAR(player.Turn().GetDestPitch(), -15.0f, 0.01f) << "a turn at once takes the pitch as well";
    camera->SetRotationMatrix(before);
}

// Acting along the camera pitched 30 degrees down, the aimed attack's aim pitch is -15.
TEST_F(LocalPlayerPreInputTest, TheUpperBodyPitchesTowardTheAimAtABoundedSpeedWhileTheBlendFollowsAtOnce)
{
    VisContextCamera_cl* camera = VisRenderContext_cl::GetMainRenderContext()->GetCamera();
    const hkvMat3 before = camera->GetRotationMatrix();
    camera->SetRotationMatrix(hkvEulerUtil::ConvertEulerToMat3_Rad(0.0f, std::numbers::pi_v<float> / 6, 1.0f));
    COptionManager::GetInstance().SetCameraControlMode(1);
    COptionManager::GetInstance().SetCameraLookAtToAttack(1);
    running.animationNames[3] = WText<2047>(u"Aim01");
    // One step of 0.05 s at 270 degrees a second moves the shown pitch by 13.5, so it stands at
    // -13.5 after the first and reaches -15 with the remaining 1.5 in the second. The blend weight
    // has no such limit and is -15 / 40 = -0.375 at once.
    player.UpdateTurn(0.05f);
    EXPECT_NEAR(player.Turn().GetDestPitch(), -15.0f, 0.01f);
    EXPECT_NEAR(player.GetHeadLook().GetPitchBlendWeight(), -15.0f / 40.0f, 0.001f) << "full at 40 degrees";
    EXPECT_NEAR(player.MoveInput().GetDisplayedPitch(), -13.5f, 0.001f) << "270 degrees a second";
    player.UpdateTurn(0.05f);
    EXPECT_NEAR(player.MoveInput().GetDisplayedPitch(), -15.0f, 0.001f) << "without overshooting";

    player.SetStatus(OBJ_STATUS_EVADE);
    // Counts the updates of the blend rather than comparing its weight, because an update with the
    // same value would leave the weight unchanged and go unseen.
    const int32_t updates = player.GetHeadLook().GetPitchBlendUpdateCount();
    player.UpdateTurn(0.05f);
    EXPECT_EQ(player.GetHeadLook().GetPitchBlendUpdateCount(), updates) << "an evade leaves the upper body alone";
    player.ClearStatus(OBJ_STATUS_EVADE);

    // The shown pitch was still -15, as the evade did not move it, so one step back by 13.5 leaves
    // -1.5. It runs back at the same limited speed instead of jumping to 0.
    player.GetHeadLook().SetUpperBodyLayer(false);
    player.UpdateTurn(0.05f);
    EXPECT_FLOAT_EQ(player.Turn().GetDestPitch(), 0.0f) << "a model without an upper-body layer is not pitched";
    EXPECT_FLOAT_EQ(player.GetHeadLook().GetPitchBlendWeight(), 0.0f);
    EXPECT_NEAR(player.MoveInput().GetDisplayedPitch(), -1.5f, 0.001f) << "and its shown pitch runs back";
    player.GetHeadLook().SetUpperBodyLayer(true);
    camera->SetRotationMatrix(before);
}

TEST_F(LocalPlayerPreInputTest, TheBreakSkillKeyPressedInTheWindowIsKeptUntilTheExecutionPoint)
{
    const int32_t key = BoundKey(CKeyOption::kBreakSkill);
    CKeyboardBuffer& buffer = *CKeyboardBuffer::Get();
    // The break skill is read from the first special slot. The skill there has category 2 against
    // 0 for the running attack, which is why the press may be kept. The slot belongs to a
    // singleton and is emptied again at the end.
    skills.m_aSpecialSlot[0].m_nSkillId = static_cast<int32_t>(kSpecialSkill);
    player.m_fAnimTime = 0.2f;
    EXPECT_EQ(player.KeyInput().InputProcess(key, 0), 1);
    EXPECT_EQ(buffer.GetClickKey(), key) << "the break skill outranks the running attack: kept as pre-input";
    player.m_fAnimTime = 0.3f;
    player.KeyInput().CheckPreAttackKey();
    EXPECT_EQ(buffer.GetClickKey(), key) << "before the execution point the click waits";
    player.m_fAnimTime = 0.5f;
    player.KeyInput().CheckPreAttackKey();
    EXPECT_EQ(buffer.GetClickKey(), 0) << "spent on the break skill at the execution point";
    skills.m_aSpecialSlot[0].m_nSkillId = 0;
}

// Two ways for a press to come to nothing: at 1.1 s the window, which ends at 1.0, refuses it; at
// 0.2 s it is kept, but the check at the execution point compares the categories again and drops
// it.
TEST_F(LocalPlayerPreInputTest, OutsideTheWindowAKeyIsNotKeptAndAFollowUpOfALowerCategoryIsForgotten)
{
    const int32_t key = BoundKey(CKeyOption::kDefaultAttack);
    CKeyboardBuffer& buffer = *CKeyboardBuffer::Get();
    player.m_fAnimTime = 1.1f;
    player.KeyInput().InputProcess(key, 0);
    EXPECT_EQ(buffer.GetClickKey(), 0) << "the window has closed";
    player.m_fAnimTime = 0.2f;
    player.KeyInput().InputProcess(key, 0);
    ASSERT_EQ(buffer.GetClickKey(), key);
    // Raised only after the click was kept, so the refusal has to come from the later check and
    // not from the press.
    running.upperBodyClass = 2; // the running skill now outranks the combo's next attack
    player.m_fAnimTime = 0.5f;
    log.Clear();
    player.KeyInput().CheckPreAttackKey();
    EXPECT_EQ(buffer.GetClickKey(), 0);
    EXPECT_TRUE(Attacks().empty());
}

// The requests reach a protocol peer over loopback.
class LocalPlayerRequestTest : public LocalPlayerActionTest
{
protected:
    // The base SetUp makes the player a test client; this turns it back into one that talks to a
    // server and connects its socket to the peer, which records what arrives.
    void SetUp() override
    {
        LocalPlayerActionTest::SetUp();
        CGeneral::GetInstance()->m_iTestClient = 0;
        CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
        ASSERT_TRUE(Testing::ConnectToPeer(socket, peer));
    }
    void TearDown() override
    {
        CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
        // The socket belongs to the packet parser and outlives the test, so it is given back
        // before the fixture destroys the player.
        Testing::GiveBackSocket(socket);
        LocalPlayerActionTest::TearDown();
    }
    Testing::ProtocolPeer peer;
};

TEST_F(LocalPlayerRequestTest, WhileTheGesturesPoseHoldsThePlayerTheDistrictsStopReportWaits)
{
    CPacketParser::GetInstance().SetInMaze(0);
    player.MoveReport().SetAllowed(true);
    player.Stance().SetBattlePose(0);
    player.PlayGesture(kPoseGesture);
    ASSERT_EQ(player.m_sMotion, player.Gesture().GetMotion());
    player.Gesture().HoldPose();
    // Sends a harmless marker message and waits until the given total has arrived. Messages on one
    // connection arrive in order, so anything sent before the marker is in by then and a count of
    // 0 means that nothing was sent, not that it is late.
    const auto movementReports = [this](size_t fence)
    {
        CPacketParser::GetInstance().GetSocket().SendTargetChange(-1);
        EXPECT_TRUE(peer.WaitForMessages(fence));
        size_t count = 0;
        for (const auto& message : peer.Received())
            if (message.Main() == 5 && message.Sub() == 3) ++count;
        return count;
    };
    // The stop is raised and the time held run past the district's delay, so that after this the
    // pose is the only thing that can keep the report back.
    player.MoveReport().RaiseStop();
    player.MoveReport().RunHeld(1.0f); // past the district's delay
    const size_t before = peer.Received().size();
    player.SendBatchedMovePacket();
    EXPECT_EQ(movementReports(before + 1), 0u) << "held by the pose";
    EXPECT_TRUE(player.MoveReport().IsStopPending());
    player.Gesture().ReleasePose();
    player.SendBatchedMovePacket();
    // Three more messages than before: the first marker, the stop report and the second marker.
    EXPECT_EQ(movementReports(before + 3), 1u) << "the stop goes out once the pose is left";
}

// The distance is measured from the position noted at the skill's start, so the player is put at
// the origin first and moved while the skill runs. Distances of 9 and 11 lie on either side of the
// limit of 10.
TEST_F(LocalPlayerRequestTest, ASkillEndingMoreThanTenUnitsFromItsStartReportsThePositionAtOnce)
{
    player.MoveReport().SetAllowed(true);
    for (const auto& [distance, reports] : {std::pair{9.0f, 0u}, std::pair{11.0f, 1u}})
    {
        SCOPED_TRACE(distance);
        const size_t before = peer.Received().size();
        player.SetPosition(hkvVec3());
        player.StartSkillAction(static_cast<int32_t>(kCombo[0]), 0);
        player.SetPosition(hkvVec3(distance, 0.0f, 0.0f));
        player.MoveReport().SetTimer(5.0f); // past every pause between reports
        player.EndSkillAction();
        CPacketParser::GetInstance().GetSocket().SendTargetChange(-1);
        ASSERT_TRUE(peer.WaitForMessages(before + reports + 1));
        size_t movement = 0;
        const auto received = peer.Received();
        // The peer keeps all it has received, so only the messages after the count taken at the
        // start of this pass are looked at.
        for (size_t i = before; i < received.size(); ++i)
            if (received[i].Main() == 5) ++movement;
        EXPECT_EQ(movement, reports);
    }
}

TEST_F(LocalPlayerRequestTest, AChargeWhoseKeyIsNoLongerHeldEndsOnceWithOneStateChange)
{
    CKeyboardBuffer::CreateInstance();
    player.CurrentAction().SetCurAction(GameTableManager::GetInstance()->FindSkill(kChargeSkill));
    // The player believes that this key holds the charge, but the new keyboard buffer has no key
    // down, which is the state after a release that was missed.
    player.AttackInput().SetHeldSkillKey(BoundKey(CKeyOption::kFirstUseSkill));
    for (int32_t frame = 0; frame < 3; ++frame)
    {
        // The charge time is set again in each frame, so the condition for ending the charge would
        // hold three times. The held key is cleared by the first end, and that keeps the other
        // frames from sending another state change.
        player.Charge().SetTime(1.0f);
        player.UpdateActionTime(0.01f);
    }
    EXPECT_EQ(player.AttackInput().GetHeldSkillKey(), 0);
    CKeyboardBuffer::DestroyInstance();
    CPacketParser::GetInstance().GetSocket().SendTargetChange(-1);
    ASSERT_TRUE(peer.WaitFor(6, 67));
    EXPECT_EQ(peer.ReceivedOf(6, 65).size(), 1u);
}

TEST_F(LocalPlayerRequestTest, AStartStageOfAHeldChargeTellsTheServerWhetherTheKeyIsHeldUnlessItsTypeHoldsOrReleases)
{
    struct Case
    {
        uint8_t type;
        uint8_t charging;
        size_t reports;
    };
    // Type 0 reports its start stage whether the key is held or not, with the flag as the content.
    // Types 6 and 2 send nothing even while charging.
    const Case cases[] = {{0, 1, 1}, {0, 0, 1}, {6, 1, 0}, {2, 1, 0}};
    tb_Skill action = *GameTableManager::GetInstance()->FindSkill(kCombo[0]);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " charging " << int(c.charging));
        const size_t before = peer.ReceivedOf(6, 65).size();
        const size_t all = peer.Received().size();
        action.actionType = c.type;
        action.actionKind = 0;
        player.CurrentAction().SetCurAction(&action);
        player.SetStatus(OBJ_STATUS_ATTACK);
        player.CurrentAction().SetStage(0);
        player.CurrentAction().SetStageLayout(4);
        player.Charge().SetHeld(c.charging);
        player.GetNextMotion();
        CPacketParser::GetInstance().GetSocket().SendTargetChange(-1);
        // Waits for what was there before, the expected report if there is one, and the marker.
        ASSERT_TRUE(peer.WaitForMessages(all + c.reports + 1));
        const auto reports = peer.ReceivedOf(6, 65);
        ASSERT_EQ(reports.size(), before + c.reports);
        if (c.reports)
        {
            // The mover id takes the first four bytes, so the flag is byte 4.
            EXPECT_EQ(reports.back().Fields()[4], c.charging) << "after the mover id, the held flag";
        }
    }
    player.CurrentAction().SetCurAction(nullptr);
    player.ClearStatus(OBJ_STATUS_ATTACK);
}

TEST_F(LocalPlayerRequestTest, AnAttackKeyReleasesAChargeOrEndsAMarkingOrAWaitForTheSpecialAttack)
{
    struct Case
    {
        const char* what;
        uint8_t actionType;
        uint8_t layout;
        uint8_t stage;
        uint32_t inputFlags;
        int32_t action;
        size_t stateChanges;
        size_t markings;
    } cases[] = {
        {"a charged skill's release stage", 0, 3, 2, 0, CKeyOption::kDefaultAttack, 1, 0},
        {"a marking in its release stage", 6, 3, 2, 0, CKeyOption::kDefaultAttack, 0, 1},
        {"a skill waiting for the special attack", 10, 1, 1, LocalPlayerInputWindow::kInputAttack,
         CKeyOption::kSpecialAttack, 1, 0},
        {"a charged skill still holding", 0, 3, 1, 0, CKeyOption::kDefaultAttack, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        tb_Skill running{};
        running.id = kCombo[0];
        running.actionType = c.actionType;
        player.CurrentAction().SetCurAction(&running);
        player.CurrentAction().SetStageLayout(c.layout);
        player.CurrentAction().SetStage(c.stage);
        player.InputWindow().SetFlags(c.inputFlags);
        // Starts from no charging input, so the 1 checked after the press was set by it.
        player.Charge().SetHeld(0);
        player.SetStatus(OBJ_STATUS_ATTACK);
        EXPECT_EQ(player.KeyInput().InputProcess(BoundKey(c.action), 0), 1);
        EXPECT_EQ(player.Charge().GetHeld(), 1) << "the charging input is set";
        size_t stateChanges = 0;
        size_t markings = 0;
        for (const Testing::PeerMessage& message : Testing::SentBeforeMarker(CPacketParser::GetInstance().GetSocket(), peer))
        {
            stateChanges += message.Main() == 6 && message.Sub() == 65 ? 1 : 0;
            markings += message.Main() == 6 && message.Sub() == 54 ? 1 : 0;
        }
        EXPECT_EQ(stateChanges, c.stateChanges);
        EXPECT_EQ(markings, c.markings);
        // The skill is a local of this pass, so the player's pointer to it is cleared before it
        // goes out of scope.
        player.CurrentAction().SetCurAction(nullptr);
        player.ClearStatus(OBJ_STATUS_ATTACK);
    }
    EXPECT_TRUE(Attacks().empty()) << "the running skill takes the key";
}

TEST_F(LocalPlayerRequestTest, LettingGoOfTheAttackKeyEndsTheChargingInputAndAHoldThatWaitsForTheRelease)
{
    struct Case
    {
        const char* what;
        uint8_t actionType;
        uint8_t layout;
        uint8_t stage;
        int32_t action;
        uint8_t chargingAfter;
        size_t stateChanges;
    } cases[] = {
        {"a charged skill holding until the release", 0, 4, 1, CKeyOption::kDefaultAttack, 0, 1},
        {"a charged skill in its start stage", 0, 4, 0, CKeyOption::kDefaultAttack, 0, 0},
        {"a charged skill of the layout with a timed hold", 0, 3, 1, CKeyOption::kDefaultAttack, 0, 0},
        {"a marking keeps its charging input", 6, 4, 1, CKeyOption::kDefaultAttack, 1, 0},
        {"a skill waiting for the special attack", 10, 1, 1, CKeyOption::kSpecialAttack, 0, 1},
        {"a skill waiting for the special attack, past its hold", 10, 1, 2, CKeyOption::kSpecialAttack, 1, 0},
        {"a skill without stages", 0, 1, 1, CKeyOption::kDefaultAttack, 1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        tb_Skill running{};
        running.id = kCombo[0];
        running.actionType = c.actionType;
        player.CurrentAction().SetCurAction(&running);
        player.CurrentAction().SetStageLayout(c.layout);
        player.CurrentAction().SetStage(c.stage);
        // Every case starts with the charging input set, so a 0 afterwards is the work of the
        // release and a 1 means that the release left it alone.
        player.Charge().SetHeld(1);
        EXPECT_EQ(player.KeyInput().InputProcess(BoundKey(c.action), 1), 1);
        EXPECT_EQ(player.Charge().GetHeld(), c.chargingAfter);
        size_t stateChanges = 0;
        for (const Testing::PeerMessage& message : Testing::SentBeforeMarker(CPacketParser::GetInstance().GetSocket(), peer))
            if (message.Main() == 6 && message.Sub() == 65)
            {
                ++stateChanges;
                Testing::PeerReader change = message.Reader();
                EXPECT_EQ(change.U32(), 7u) << "the player's id";
                EXPECT_EQ(change.U8(), 0) << "the hold is let go";
            }
        EXPECT_EQ(stateChanges, c.stateChanges);
        player.CurrentAction().SetCurAction(nullptr);
    }
}

// The revive-directing message plays the revival's directing and asks the server to leave the maze with (0, 0,
// 0, 1); while a scene loads, messages wait.
TEST_F(LocalPlayerRequestTest, TheReviveDirectingMessagePlaysTheRevivalAndAsksToLeaveTheMazeUnlessASceneLoads)
{
    // Counts the revivals reported for the watched player only. Other objects and other kinds of
    // this callback are passed over.
    class ReviveListener : public IVisCallbackHandler_cl
    {
    public:
        void OnHandleCallback(IVisCallbackDataObject_cl* data) override
        {
            const auto* revive = static_cast<VReviveDeathDataObject_cl*>(data);
            if (revive->m_iKind == VReviveDeathDataObject_cl::kRevive && revive->m_pObject == watched) ++revivals;
        }
        const VTypedObject* watched = nullptr;
        int32_t revivals = 0;
    } listener;
    listener.watched = &player;
    ReviveDeathCallback.RegisterCallback(&listener);
    const struct
    {
        const char* name;
        bool sceneLoading;
        int32_t revivals;
        size_t exits;
    } cases[] = {{"a scene loads", true, 0, 0}, {"no scene loads", false, 1, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        listener.revivals = 0;
        // This callback marks a scene as loading. The one after the message ends that state in
        // both cases; nothing is played or sent late when it does, since the counts for the first
        // case stay 0.
        if (c.sceneLoading) Vision::Callbacks.OnBeforeSceneLoaded.TriggerCallbacks();
        player.MessageFunction(9, 0, 0);
        Vision::Callbacks.OnAfterSceneLoaded.TriggerCallbacks();
        EXPECT_EQ(listener.revivals, c.revivals);
        std::vector<Testing::PeerMessage> exits;
        for (const Testing::PeerMessage& message : Testing::SentBeforeMarker(CPacketParser::GetInstance().GetSocket(), peer))
            if (message.Main() == 17 && message.Sub() == 35) exits.push_back(message);
        ASSERT_EQ(exits.size(), c.exits);
        if (exits.empty()) continue;
        // The first two fields are read just to get past them. After them come the three zeros and
        // the 1 of the request, and the check for remaining bytes guards the message's length.
        Testing::PeerReader exit = exits[0].Reader();
        exit.U32();
        exit.U64();
        for (int value = 0; value < 3; ++value)
            EXPECT_EQ(exit.U32(), 0u);
        EXPECT_EQ(exit.U8(), 1);
        EXPECT_EQ(exit.Remaining(), 0u);
    }
    // The listener is a local object, so it has to leave the callback's list before the test
    // returns.
    ReviveDeathCallback.DeregisterCallback(&listener);
}

TEST_F(LocalPlayerRequestTest, WhileTheSkillRequestIsUnansweredNoFurtherAttackIsSent)
{
    const int32_t key = BoundKey(CKeyOption::kDefaultAttack);
    EXPECT_EQ(player.KeyInput().InputProcess(key, 0), 1);
    player.KeyInput().InputProcess(key, 1);
    // The id of the skill sent stays here until the server answers. The peer never does, so ending
    // the skill locally does not free the player for another request.
    EXPECT_EQ(CPacketParser::GetInstance().GetLastSkillSent(), static_cast<int32_t>(kCombo[0]));
    player.EndSkillAction();
    EXPECT_EQ(player.KeyInput().InputProcess(key, 0), 1) << "the press is taken";
    CPacketParser::GetInstance().GetSocket().SendTargetChange(-1); // a marker after whatever the press sent
    ASSERT_TRUE(peer.WaitFor(6, 67));
    const auto sent = peer.ReceivedOf(6, 8);
    ASSERT_EQ(sent.size(), 1u);
    Testing::PeerReader request = sent.front().Reader();
    EXPECT_EQ(request.U32(), kCombo[0]);
    EXPECT_EQ(request.U32(), 7u) << "the player's id";
}

// Linked attacks: the running attack (its window from 0 to 1 s, execution point 0.4 s) offers two linked
// animations to "DefaultAttack" and one to "SpecialAttack"; the server hears of each one played.
class LocalPlayerLinkedAttackTest : public LocalPlayerPreInputTest
{
protected:
    void SetUp() override
    {
        LocalPlayerPreInputTest::SetUp();
        CGeneral::GetInstance()->m_iTestClient = 0;
        ASSERT_TRUE(Testing::ConnectToPeer(CPacketParser::GetInstance().GetSocket(), peer));
        const char* names[] = {"Link_A1", "Link_A2", "Link_B1"};
        // The motions 70 to 72 are free places for the three linked animations. The keys returned
        // are what the player plays and what the server is told.
        for (int32_t i = 0; i < 3; ++i)
            keys[i] = player.RegisterAnimInfo(static_cast<int16_t>(70 + i), 0, names[i], 0);
        // The table holds two lists: the entries from 0 belong to the default attack key and those
        // from 10 to the special attack key. A name of "0" closes a list, here after two entries
        // and after one.
        for (const auto& [entry, name] : {std::pair{0, "Link_A1"}, std::pair{1, "Link_A2"}, std::pair{2, "0"},
                                          std::pair{10, "Link_B1"}, std::pair{11, "0"}})
            std::strncpy(links.m_aCombo[entry].szAction.sz, name, sizeof links.m_aCombo[entry].szAction.sz - 1);
        player.ExtraInput().SetExtraInputData(&links);
        player.CurrentAction().SetStageLayout(1);
        // The action ends a second from now, and the animation stands at 0.2 s, so a key pressed
        // right after SetUp falls inside the window and before the execution point.
        player.CurrentAction().SetEndTime(Vision::GetTimer()->GetTime() + 1.0f);
        player.m_fAnimTime = 0.2f;
    }
    void TearDown() override
    {
        // The player holds a pointer to the fixture's link table, so it is taken back first, while
        // both are alive.
        player.ExtraInput().SetExtraInputData(nullptr);
        Testing::GiveBackSocket(CPacketParser::GetInstance().GetSocket());
        LocalPlayerPreInputTest::TearDown();
    }
    // The linked animations the server heard of, in order.
    std::vector<int32_t> SentLinks()
    {
        // The marker goes out after everything the keys sent, so once it is in, the list is
        // complete. The peer keeps its messages, so the result covers the whole test and not just
        // the time since the last call.
        CPacketParser::GetInstance().GetSocket().SendTargetChange(-1);
        EXPECT_TRUE(peer.WaitFor(6, 67));
        std::vector<int32_t> sent;
        for (const auto& message : peer.ReceivedOf(6, 74))
            sent.push_back(static_cast<int32_t>(message.Reader().U32()));
        return sent;
    }
    Testing::ProtocolPeer peer;
    SubordinationComboTrigger links;
    int32_t keys[3] = {};
};

// The two keys walk separate lists: the special attack starts with the first entry of its own,
// although the default attack's list has already moved on by one.
TEST_F(LocalPlayerLinkedAttackTest, EachAttackKeyPlaysTheNextLinkedAnimationOfItsOwnListAndTellsTheServer)
{
    EXPECT_EQ(player.KeyInput().InputProcess(BoundKey(CKeyOption::kDefaultAttack), 0), 1);
    EXPECT_EQ(player.ExtraInput().GetAnimation(), keys[0]);
    EXPECT_EQ(player.GetCurrentAnimKey(), keys[0]) << "the linked animation plays at once";
    // While a linked animation runs, a key would be armed for later instead of played at once, so
    // the test steps out of it before trying the second key.
    player.SetCurrentAnimKey(-1); // out of the linked animation again
    EXPECT_EQ(player.KeyInput().InputProcess(BoundKey(CKeyOption::kSpecialAttack), 0), 1);
    EXPECT_EQ(player.ExtraInput().GetAnimation(), keys[2]);
    EXPECT_EQ(SentLinks(), (std::vector<int32_t>{keys[0], keys[2]}));
    EXPECT_TRUE(Attacks().empty()) << "no new attack starts";
}

// The first press plays at once because the running attack is not a linked animation. The second
// comes inside one, so it is armed in the buffer's second click, waits at 0.2 s, and at 0.5 s
// plays the next entry and is cleared.
TEST_F(LocalPlayerLinkedAttackTest, InsideALinkedAnimationTheKeyWaitsForTheExecutionPointAndIsSpentThere)
{
    player.KeyInput().InputProcess(BoundKey(CKeyOption::kDefaultAttack), 0);
    ASSERT_EQ(player.GetCurrentAnimKey(), keys[0]);
    CKeyboardBuffer& buffer = *CKeyboardBuffer::Get();
    player.m_fAnimTime = 0.2f;
    player.KeyInput().InputProcess(BoundKey(CKeyOption::kDefaultAttack), 0);
    EXPECT_EQ(buffer.GetSecondClickValue(), BoundKey(CKeyOption::kDefaultAttack)) << "armed inside the window";
    player.KeyInput().CheckLinkedAttackInput();
    EXPECT_EQ(buffer.GetSecondClickValue(), BoundKey(CKeyOption::kDefaultAttack))
        << "before the execution point it waits";
    player.m_fAnimTime = 0.5f;
    player.KeyInput().CheckLinkedAttackInput();
    EXPECT_EQ(buffer.GetSecondClickValue(), 0);
    EXPECT_EQ(player.ExtraInput().GetAnimation(), keys[1]) << "the list's next entry";
    EXPECT_EQ(SentLinks(), (std::vector<int32_t>{keys[0], keys[1]}));
}

TEST_F(LocalPlayerLinkedAttackTest, AKeyArmedOutsideTheWindowOrDuringAChargesStartIsNotPlayed)
{
    player.KeyInput().InputProcess(BoundKey(CKeyOption::kDefaultAttack), 0);
    player.m_fAnimTime = 1.1f; // past the window
    player.KeyInput().InputProcess(BoundKey(CKeyOption::kDefaultAttack), 0);
    EXPECT_EQ(CKeyboardBuffer::Get()->GetSecondClickValue(), 0);
    // Steps out of the linked animation, so that the second press is refused for the start stage
    // alone and not for being inside a link.
    player.SetCurrentAnimKey(-1);
    player.CurrentAction().SetStageLayout(2); // a start stage without a hold: no linked attack
    player.CurrentAction().SetStage(0);
    player.KeyInput().InputProcess(BoundKey(CKeyOption::kSpecialAttack), 0);
    // Only the very first press, made inside the window, reached the server.
    EXPECT_EQ(SentLinks(), (std::vector<int32_t>{keys[0]}));
}
} // namespace

namespace
{
// A screen blur of the player's own action data: kind 1 is the radial blur for the trigger's time, kind 2 draws
// the player blurred.
TEST_F(LocalPlayerActionTest, AnOwnScreenBlurShowsTheRadialBlurForItsTimeOrBlursThePlayer)
{
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    scene.Reset();
    const struct
    {
        const char* name;
        uint8_t kind;
        int32_t radialShows;
        bool playerBlurred;
    } cases[] = {{"radial", 1, 1, false}, {"motion", 2, 0, true}, {"neither", 0, 0, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Resets the scene manager's counters and blurred entities, so each case is judged by what
        // its own entry did.
        scene.Reset();
        ScreenBlurTrigger trigger;
        trigger.m_aByte = {c.kind};
        trigger.m_fStart = 0.1f;
        trigger.m_fEnd = 0.35f;
        tagACTION_BUFFER entry;
        entry.nKind = ACT_SCREEN_BLUR;
        entry.pTrigger = &trigger;
        EXPECT_EQ(player.ActionBufferProcess(entry), 1);
        EXPECT_EQ(scene.GetRadialBlurShowCount(), c.radialShows);
        if (c.radialShows > 0)
        {
            // The trigger's length: 0.35 - 0.1 = 0.25 s.
            EXPECT_FLOAT_EQ(scene.GetRadialBlurMaxTime(), 0.25f);
        }
        EXPECT_EQ(scene.IsMotionBlurEntity(&player), c.playerBlurred);
    }
    scene.Reset();
}

// Another player's screen blur of mode 2 draws her blurred with the trigger's time as the strength; while a
// cut-scene plays the entry waits.
TEST_F(LocalPlayerActionTest, AnotherPlayersMotionBlurEntryDrawsHerBlurredWithTheTriggersTime)
{
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    scene.Reset();
    VSmartPtr<CPlayer> other = objects.CreatePlayer(hkvVec3(), "Wren", kActionClass, 77, false, 0);
    ASSERT_NE(other, nullptr);
    ScreenBlurTrigger trigger;
    trigger.m_aByte = {2};
    trigger.m_fStart = 0.2f;
    trigger.m_fEnd = 0.6f;
    tagACTION_BUFFER entry;
    entry.nKind = ACT_SCREEN_BLUR;
    entry.pTrigger = &trigger;
    // For another player's entry the call returns 0, unlike the local player's own, although the
    // blur is drawn. The strength is 0.6 - 0.2 = 0.4.
    EXPECT_EQ(other->ActionBufferProcess(entry), 0);
    EXPECT_TRUE(scene.IsMotionBlurEntity(other.GetPtr()));
    EXPECT_FLOAT_EQ(scene.GetMotionBlurStrength(other.GetPtr()), 0.4f);
    scene.Reset();
}

// A warp of the action data (movement type 5) goes the trigger's distance ahead and lands only on ground found
// within 200 units below the target: over a cliff edge with a lower floor 150 below it lands, with one 400 below
// it stays.
TEST_F(LocalPlayerActionTest, AnOwnWarpOverACliffEdgeLandsOnlyOnGroundWithinTwoHundredUnitsBelow)
{
    for (const auto& [lowerFloor, lands] : {std::pair{-150.0f, true}, std::pair{-400.0f, false}})
    {
        SCOPED_TRACE(lowerFloor);
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        // The upper floor ends at 100 and the lower one starts there. The player faces along x at
        // yaw 90 and warps 300 units, so the target lies 200 past the edge, with just the lower
        // floor under it.
        VisCollisionToolkit_cl::GetInstance().AddSurface(Testing::Floor(0.0f, -10000.0f, 100.0f));
        VisCollisionToolkit_cl::GetInstance().AddSurface(Testing::Floor(lowerFloor, 100.0f, 10000.0f));
        player.SetPosition(hkvVec3());
        player.SetOrientationYaw(90.0f);
        MovingInputTrigger trigger;
        trigger.m_fValueA = {0.0f, 0.0f, 300.0f};
        trigger.m_aValueA = {5, 0, 0};
        tagACTION_BUFFER entry;
        entry.nKind = ACT_MOVING_INPUT;
        entry.pTrigger = &trigger;
        // The entry counts as handled even when the warp does not take place.
        EXPECT_EQ(player.ActionBufferProcess(entry), 1);
        if (lands)
        {
            EXPECT_NEAR(player.GetPosition().x, 300.0f, 0.01f);
            EXPECT_NEAR(player.GetPosition().z, lowerFloor, 0.01f);
        }
        else
        {
            // The check covers the whole position: a refused warp must not leave the player
            // halfway or out over the edge.
            EXPECT_EQ(player.GetPosition(), hkvVec3()) << "no ground near enough below the target";
        }
    }
    VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
}

// A camera animation of the action data plays with the skill-direction option on; an empty name stops the one
// that plays.
TEST_F(LocalPlayerActionTest, AnOwnCameraAnimationPlaysWhileTheOptionIsOnAndAnEmptyNameStopsIt)
{
    Testing::TempDir files;
    Testing::WriteCameraAnimation(files, "Camera/Skill.CAM", 1.0f);
    Vision::File.AddDataDirectory(files.Path());
    CLogicCamera_cl::CreateMainCamera();
    // Runs one camera entry with the given file name and directing byte, so that the steps below
    // differ only in the option and the name.
    const auto play = [&](const char* file, uint8_t directing)
    {
        CameraAnimTrigger trigger;
        std::strncpy(trigger.m_szCameraFile.sz, file, sizeof trigger.m_szCameraFile.sz - 1);
        trigger.m_aByte = {directing};
        trigger.m_aValue = {40};
        tagACTION_BUFFER entry;
        entry.nKind = ACT_CAMERA_ANIM;
        entry.pTrigger = &trigger;
        player.ActionBufferProcess(entry);
    };
    COptionManager::GetInstance().GetGameOption().m_bySkillDitrctionCamera = 0;
    play("Camera\\Skill.CAM", 0);
    EXPECT_FALSE(IsCameraAnimationPlaying()) << "the option is off";
    COptionManager::GetInstance().GetGameOption().m_bySkillDitrctionCamera = 1;
    play("Camera\\Skill.CAM", 0);
    EXPECT_TRUE(IsCameraAnimationPlaying());
    // The option is still on here and the animation is playing, so it is the empty name that stops
    // it.
    play("", 0);
    EXPECT_FALSE(IsCameraAnimationPlaying()) << "an empty name stops it";
    CLogicCamera_cl::RemoveMainCamera();
    Vision::File.RemoveDataDirectory(files.Path());
}

// Online only the warp is the player's own to make, and the server hears where it went.
TEST_F(LocalPlayerRequestTest, AnOwnWarpTellsTheServerWhereItWentAndOtherSkillMovesAreTheServers)
{
    VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
    VisCollisionToolkit_cl::GetInstance().AddSurface(Testing::Floor(0.0f));
    for (const auto& [kind, warps] : {std::pair{0, false}, std::pair{5, true}})
    {
        SCOPED_TRACE(kind);
        player.SetPosition(hkvVec3());
        player.SetOrientationYaw(0.0f);
        MovingInputTrigger trigger;
        trigger.m_fValueA = {100.0f, 0.5f, 120.0f};
        trigger.m_aValueA = {kind, 0, 0};
        tagACTION_BUFFER entry;
        entry.nKind = ACT_MOVING_INPUT;
        entry.pTrigger = &trigger;
        player.ActionBufferProcess(entry);
        size_t reports = 0;
        for (const Testing::PeerMessage& message : Testing::SentBeforeMarker(CPacketParser::GetInstance().GetSocket(), peer))
            reports += message.Main() == 6 && message.Sub() == 69 ? 1 : 0;
        EXPECT_EQ(reports, warps ? 1u : 0u);
        EXPECT_NEAR(player.GetPosition().y, warps ? -120.0f : 0.0f, 0.01f);
    }
    VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
}
} // namespace
