// The local player's keys and actions: the input gate, the default-attack combo and its chain, the skill-action
// request that stays alone until answered, the jump and evade marks, the combo branching of the action data and
// the aimed skill's pointer sensitivity.
#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CGeneral.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/Table/GameTableManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/tagACTION_BUFFER.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr uint32_t kWeapon = 1001;
constexpr uint8_t kClass = 1;
// The combo row of class 1 at grade 1 (1 + 10 x 1) and the rows of next attacks 2, 3 (1 + 10 + 100 x n).
constexpr uint16_t kComboRow = 11;
// The skills in pressing order. Three entries are filled in the row, so the third press is
// expected to put the combo step back to 0.
constexpr uint32_t kCombo[] = {4001, 4002, 4003};
constexpr uint32_t kAimedSkill = 4010;
constexpr uint32_t kEvadeSkill = 4020;

// Builds the rows that the fixture's tables are made from, starting with those of the weapon.
// Skills are appended to what is there, while the default attacks and skill actions are assigned
// whole and replace it. The skill ids named by the combo row and the evade row have skill rows of
// their own here.
Testing::CharacterTableRows Rows()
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
    // Of the skills made here this is the one given an action type. The pointer test starts it and
    // expects aim mode.
    aimed.actionType = 4;
    tb_Skill evade{};
    evade.id = kEvadeSkill;
    rows.skills.push_back(aimed);
    rows.skills.push_back(evade);
    tb_Def_Attack combo{};
    combo.id = kComboRow;
    combo.values[0] = kCombo[0];
    combo.values[1] = kCombo[1];
    combo.values[2] = kCombo[2];
    rows.defaultAttacks = {combo};
    tb_Skill_Action evadeRow{};
    // The id is 100 times the action kind plus 1, and the 1 matches the evade grade given in
    // SetUp, so change the two together.
    evadeRow.id = 100 * CMyPlayer::kActionKindEvade + 1;
    // Classes count from 1 and the array from 0: class 1 fills place 0.
    evadeRow.f2_10[kClass - 1] = kEvadeSkill;
    rows.skillActions = {evadeRow};
    return rows;
}

// Looks the key code up in the current key options, so the tests follow the binding instead of a
// fixed code.
int32_t Key(int32_t action)
{
    return COptionManager::GetInstance().GetKeyOption().GetKeyCode(action);
}

// The order of the members matters. The tables are built first and destroyed last, so their rows
// are there for as long as the object manager and its player, and the player reference needs the
// manager to exist before it.
class LocalPlayerActionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The attacks are read off their log lines, whatever level an earlier configuration left.
        m_logLevel = CDebugLog::GetInstance()->GetNormalLogLv();
        CDebugLog::GetInstance()->SetNormalLogLv(2);
        // LocalPlayerRequestTest sets this back to 0 before it connects its peer.
        CGeneral::GetInstance()->m_iTestClient = 1;
        CPacketParser::GetInstance().SetInMaze(1);
        // A request still waiting for its answer holds back the next attack, so an id left by an
        // earlier test could swallow the first press.
        CPacketParser::GetInstance().SetLastSkillSent(0);
        player.SetClassId(kClass);
        player.EquipChange(CMyPlayer::kWeaponSlot, kWeapon);
        player.m_bBattlePose = 1;
        skills.SetActionGrade(CMyPlayer::kAttackKindDefault, 1);
        skills.SetActionGrade(CMyPlayer::kActionKindEvade, 1);
        Vision::GetTimer()->SetTime(10.0f);
    }
    // Puts back what SetUp changed in singletons that outlive the test. The player is destroyed
    // before the removed entities are freed, so that its entity goes with them.
    void TearDown() override
    {
        CPacketParser::GetInstance().SetInMaze(0);
        CPacketParser::GetInstance().SetLastSkillSent(0);
        CGeneral::GetInstance()->m_iTestClient = 0;
        CDebugLog::GetInstance()->SetNormalLogLv(m_logLevel);
        skills.SetActionGrade(CMyPlayer::kAttackKindDefault, 0);
        skills.SetActionGrade(CMyPlayer::kActionKindEvade, 0);
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
    }
    int32_t m_logLevel = 0;
    // The attacks the log shows, in order.
    std::vector<std::string> Attacks() const
    {
        std::vector<std::string> attacks;
        for (const std::string& line : log.Lines())
            if (line.starts_with("ActionAttack>> skill(")) attacks.push_back(line);
        return attacks;
    }
    // Compares the start of a line. The combo test ends its text with the closing bracket, so that
    // skill(4001) cannot match a longer id that begins with 4001.
    bool Logged(const std::string& start) const
    {
        for (const std::string& line : log.Lines())
            if (line.starts_with(start)) return true;
        return false;
    }

    Testing::CharacterTables tables{Rows()};
    CMySkillList& skills = CMySkillList::GetInstance();
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
    Testing::LogCapture log;
};

TEST_F(LocalPlayerActionTest, UnderTheModalLockEveryKeyEventIsRefusedAndWithoutItAQuickReleaseIsTakenWithoutEffect)
{
    player.AddInputLock(CMyPlayer::kInputLockModal);
    for (const int32_t key : {CKeyboardBuffer::kKeyCodeEsc, Key(CKeyOption::kDefaultAttack), Key(CKeyOption::kJump)})
    {
        SCOPED_TRACE(key);
        // Three keys with four states make twelve events, and the lock has to refuse each of them,
        // not just presses.
        for (const int32_t state : {0, 1, 2, 3})
            EXPECT_EQ(player.InputProcess(key, state), 0) << "state " << state;
    }
    EXPECT_TRUE(Attacks().empty());
    player.RemoveInputLock(CMyPlayer::kInputLockModal);
    // The result says that the event was taken, not that something happened, which is why the
    // attack log is checked as well.
    EXPECT_EQ(player.InputProcess(Key(CKeyOption::kDefaultAttack), CKeyboardBuffer::kKeyStateSecondRelease), 1)
        << "a quick release is taken and does nothing";
    EXPECT_TRUE(Attacks().empty());
    EXPECT_EQ(player.InputProcess(Key(CKeyOption::kDefaultAttack), 0), 1);
    EXPECT_EQ(Attacks().size(), 1u);
}

TEST_F(LocalPlayerActionTest, AnAttackKeyRefusedByTheAttackInputSwitchIsLoggedAndAnUnknownKeyIsNotTaken)
{
    player.m_attackInput = 0;
    EXPECT_EQ(player.InputProcess(Key(CKeyOption::kDefaultAttack), 0), 0);
    EXPECT_TRUE(log.Contains("Can't attack>> GetEnableAttackInputProcess is false"));
    // The same unbound key is refused with state 0 and reported as taken with states 1 and 2.
    EXPECT_EQ(player.InputProcess(250, 0), 0) << "a key without a binding";
    EXPECT_EQ(player.InputProcess(250, 1), 1);
    EXPECT_EQ(player.InputProcess(250, 2), 1);
}

TEST_F(LocalPlayerActionTest, PressesBeforeTheDeadlineWalkTheComboAndAPressAfterItStartsAgain)
{
    const int32_t key = Key(CKeyOption::kDefaultAttack);
    struct Press
    {
        uint8_t chain;
        uint32_t skill;
        uint8_t stepAfter;
    };
    // The step is the place of the entry the next chained press uses: 0, 1, 2, then 0 again. The
    // last press comes with the step at 1, but its chain flag is 0, so it uses 4001 instead of
    // 4002 and leaves the step at 1.
    const Press presses[] = {{1, kCombo[0], 1}, {1, kCombo[1], 2}, {1, kCombo[2], 0}, {1, kCombo[0], 1},
                             {0, kCombo[0], 1}};
    for (size_t i = 0; i < std::size(presses); ++i)
    {
        SCOPED_TRACE(i);
        // Without this, a line from an earlier round could satisfy the check: 4001 is expected in
        // three of the five.
        log.Clear();
        player.ActionAttack(key, presses[i].chain, 0);
        EXPECT_TRUE(Logged("ActionAttack>> skill(" + std::to_string(presses[i].skill) + ")"));
        EXPECT_EQ(player.GetComboStep(), presses[i].stepAfter) << "an empty entry ends the combo";
    }
    log.Clear();
    // The loop left the step at 1, so this press uses 4002. The logged step is the one used,
    // before it moves on.
    player.ActionAttack(key, 1, 0);
    player.ActionAttack(key, 0, 0);
    EXPECT_EQ(Attacks(), (std::vector<std::string>{"ActionAttack>> skill(4002) kind(1) step(1)",
                                                   "ActionAttack>> skill(4001) kind(1) step(0)"}))
        << "after the deadline the combo starts from its first entry";
}

TEST_F(LocalPlayerActionTest, TheChainOfAKeyPressIsOpenUntilTheDeadline)
{
    const int32_t key = Key(CKeyOption::kDefaultAttack);
    player.InputProcess(key, 0);
    EXPECT_EQ(player.GetComboStep(), 1);
    player.InputProcess(key, 1);
    // One second past the deadline closes the chain. Were it still open, the step of 1 would make
    // the next press use 4002.
    Vision::GetTimer()->SetTime(player.GetAttackChainDeadline() + 1.0f);
    player.InputProcess(key, 0);
    EXPECT_EQ(Attacks().back(), "ActionAttack>> skill(4001) kind(1) step(0)")
        << "without an extra-input window the deadline stays past";
}

TEST_F(LocalPlayerActionTest, AJumpIsRefusedHalfASecondAfterTheMarkAndAllowedAfterIt)
{
    // The two times lie on either side of the half second: 0.4 s after the mark is refused and 0.6
    // s is allowed.
    player.m_jumpBlockMark = 10.0f;
    Vision::GetTimer()->SetTime(10.4f);
    EXPECT_FALSE(player.IsCanJump());
    Vision::GetTimer()->SetTime(10.6f);
    EXPECT_TRUE(player.IsCanJump());
}

TEST_F(LocalPlayerActionTest, ASecondEvadeWithinASecondOfTheMarkIsRefused)
{
    player.m_evadeMark = 10.0f;
    for (const auto& [time, allowed] : {std::pair{10.5f, false}, std::pair{10.99f, false}, std::pair{11.01f, true}})
    {
        SCOPED_TRACE(time);
        Vision::GetTimer()->SetTime(time);
        EXPECT_EQ(player.IsCanEvade(), allowed);
    }
    Vision::GetTimer()->SetTime(10.5f);
    EXPECT_FALSE(player.ActionEvade(0));
    // If refusals moved the mark, repeated presses would keep pushing the next evade further away.
    EXPECT_FLOAT_EQ(player.m_evadeMark, 10.0f) << "a refused evade keeps the mark";
    player.SetHP(100.0f);
    // With the clock at 10.5, a mark of 0 lies far more than one second back.
    player.m_evadeMark = 0.0f;
    EXPECT_TRUE(player.ActionEvade(0));
    EXPECT_EQ(player.m_pCurAction, GameTableManager::GetInstance()->FindSkill(kEvadeSkill));
}

TEST_F(LocalPlayerActionTest, AReleaseCountingJunctionChoosesTheNextAttackByHowOftenTheDefaultAttackWasLetGo)
{
    AttackJunctionTrigger junction;
    junction.m_aValue = {3, 200, 300};
    // These are release counts and the attack ids start at m_aValue[1]. Counts 1 and 2 stay below
    // 3 and choose nothing, 3 and 4 choose 200, and 5 chooses 300.
    junction.m_fValue = {3.0f, 5.0f};
    tagACTION_BUFFER entry;
    entry.nKind = ACT_ATTACK_JUNCTION;
    // The entry holds a plain pointer to the local trigger, which has to outlive its use.
    entry.pTrigger = &junction;
    const int32_t key = Key(CKeyOption::kDefaultAttack);
    const int32_t expected[] = {0, 0, 200, 200, 300};
    for (int32_t release = 0; release < 5; ++release)
    {
        SCOPED_TRACE(release + 1);
        player.InputProcess(key, CKeyboardBuffer::kKeyStateRelease);
        // Cleared in each round, so that an id chosen earlier cannot pass for a new choice. The
        // release count itself carries on from round to round.
        player.m_nextAttackId = 0;
        player.ActionBufferProcess(entry);
        EXPECT_EQ(player.m_nextAttackId, expected[release]);
    }
}

TEST_F(LocalPlayerActionTest, AnAimedSkillLowersTheProgramsPointerSensitivityAndGivesItBackOnEndAndOnCancel)
{
    // Ending and cancelling are separate paths, and each has to restore the 3.
    for (const bool cancel : {false, true})
    {
        SCOPED_TRACE(cancel);
        CGeneral::SetMouseSensitivity(3);
        player.StartSkillAction(static_cast<int32_t>(kAimedSkill), 0);
        EXPECT_TRUE(player.IsAimMode());
        EXPECT_EQ(CGeneral::GetMouseSensitivity(), 1) << "a quarter of 3, at least 1";
        // The test sets the current action itself, so that both ways out find the aimed skill as
        // the one that is running.
        player.m_pCurAction = GameTableManager::GetInstance()->FindSkill(kAimedSkill);
        if (cancel)
            player.CancelSkillAction();
        else
            player.EndSkillAction();
        EXPECT_FALSE(player.IsAimMode());
        EXPECT_EQ(CGeneral::GetMouseSensitivity(), 3);
    }
    // The sensitivity is static in CGeneral and would otherwise stay at 3 for later tests.
    CGeneral::SetMouseSensitivity(0);
}

// The requests reach a protocol peer over loopback.
class LocalPlayerRequestTest : public LocalPlayerActionTest
{
protected:
    // The base turns the test client on, so it has to run before the flag is cleared here. A
    // failed connection is a fatal failure in SetUp, and the test body is then skipped.
    void SetUp() override
    {
        LocalPlayerActionTest::SetUp();
        CGeneral::GetInstance()->m_iTestClient = 0;
        CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
        ASSERT_TRUE(Testing::ConnectToPeer(socket, peer));
    }
    // The socket is given back first, while the peer member and the player still exist.
    void TearDown() override
    {
        CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
        Testing::GiveBackSocket(socket);
        LocalPlayerActionTest::TearDown();
    }
    Testing::ProtocolPeer peer;
};

TEST_F(LocalPlayerRequestTest, WhileTheSkillRequestIsUnansweredNoFurtherAttackIsSent)
{
    const int32_t key = Key(CKeyOption::kDefaultAttack);
    EXPECT_EQ(player.InputProcess(key, 0), 1);
    player.InputProcess(key, 1);
    EXPECT_EQ(CPacketParser::GetInstance().GetLastSkillSent(), static_cast<int32_t>(kCombo[0]));
    // Ends the action on the player's side, which leaves the unanswered request as the reason for
    // holding back the next attack.
    player.EndSkillAction();
    EXPECT_EQ(player.InputProcess(key, 0), 1) << "the press is taken";
    CPacketParser::GetInstance().GetSocket().SendTargetChange(-1); // a marker after whatever the press sent
    // The marker was sent after the second press, so once it has arrived, an attack sent by that
    // press would have arrived too.
    ASSERT_TRUE(peer.WaitFor(6, 67));
    const auto sent = peer.ReceivedOf(6, 8);
    ASSERT_EQ(sent.size(), 1u);
    // Reads follow the order of the fields in the message: the skill id comes first, then the
    // player's id.
    Testing::PeerReader request = sent.front().Reader();
    EXPECT_EQ(request.U32(), kCombo[0]);
    EXPECT_EQ(request.U32(), 7u) << "the player's id";
}
} // namespace
