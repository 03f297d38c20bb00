// The battle messages in the play scene: a damage frame's hits fill the plug-in's hit arrays (at most 100, the
// rest read past with a log) and reach the attacker's damage frame even when there are none; the answer to the
// own skill use cancels a refused skill, with a chat line unless the refusal is the quiet one; a player's time
// scale slows the engine's time while the player keeps its pace, and a scale of 0 or less is ignored.
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/AttackTargets.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace
{
using Testing::Payload;

constexpr uint32_t kAttackerId = 31;
constexpr uint32_t kAttackerRow = 77;
// No skill row carries this id: the attacker's damage frame says so in the log, which shows that it ran.
constexpr int32_t kUnknownSkill = 987654;
constexpr uint16_t kQuietRefusal = 56016;
constexpr uint16_t kSpokenRefusal = 56001;

class PlaySceneBattleMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        characterTables->ReplaceTable("tb_Monster", std::vector<tb_Monster>{Testing::MonsterRow(kAttackerRow)});
        attacker = objects->CreateMonster(hkvVec3(0, 0, 0), kAttackerId, kAttackerRow, "", "");
        ASSERT_NE(attacker, nullptr);
    }

    // A damage frame of the attacker's unknown skill with `hits` hits on the local player, the i-th leaving it
    // 1000 + i HP; the count byte says how many follow, as the server may send more than the arrays hold.
    Payload HitResult(int32_t hits, uint32_t attackerId = kAttackerId) const
    {
        Payload payload(6, 19);
        payload.Put<uint32_t>(attackerId).Put(10.0f).Put(20.0f).Put(0.0f).Put(90.0f).Put<int16_t>(0);
        payload.Put<uint8_t>(0).Put<uint8_t>(0);
        payload.Put<int32_t>(kUnknownSkill).Put<int16_t>(3).Put<int16_t>(0).Put<uint8_t>(0).Put<uint8_t>(1);
        payload.Put<int8_t>(static_cast<int8_t>(hits));
        for (int32_t i = 0; i < hits; ++i)
        {
            payload.Put<uint32_t>(player->GetID()).Put<uint8_t>(1).Put<uint8_t>(0).Put<int32_t>(i + 1).Put<int32_t>(0);
            payload.Put<int32_t>(1000 + i).Put(0.0f).Put(0.0f).Put(0.0f).Put(0.0f).Put<uint8_t>(0).Put(0.0f);
            payload.Put<uint8_t>(static_cast<uint8_t>(i % 7));
        }
        return payload;
    }

    CMonster* attacker = nullptr;
    Testing::UITextRows uiText;
};

TEST_F(PlaySceneBattleMessagesTest, AHitResultFillsAtMostAHundredHitsAndAlwaysAppliesTheFrame)
{
    struct Case
    {
        int32_t hits;
        int32_t kept;
        bool dropLogged;
    };
    const Case cases[] = {{0, 0, false}, {3, 3, false}, {100, 100, false}, {120, 100, true}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.hits);
        g_byAttackTargetHitPart.fill(7);
        Testing::LogCapture& log = CaptureLog();
        HitResult(test.hits).Deliver();
        EXPECT_TRUE(log.Contains("ApplySkillDamageFrame>> Not found skill table. (" + std::to_string(kUnknownSkill) +
                                 ")"))
            << "the attacker's damage frame runs";
        EXPECT_EQ(log.Contains("receive_eSUB_CMD_BATTLE_SUB19>> 20 hits of 31 dropped"), test.dropLogged);
        for (int32_t i = 0; i < test.kept; ++i)
        {
            ASSERT_EQ(g_dwAttackTarget[i], player->GetID()) << i;
            ASSERT_EQ(g_nAttackTargetDamage[i], i + 1) << i;
            ASSERT_EQ(g_byAttackTargetHitPart[i], i % 7) << i;
        }
        if (test.kept < static_cast<int32_t>(kAttackTargetCount))
        {
            EXPECT_EQ(g_byAttackTargetHitPart[test.kept], kNoHitPart) << "the arrays were cleared before the fill";
        }
        if (test.kept > 0)
        {
            EXPECT_EQ(player->GetHP(), static_cast<float>(1000 + test.kept - 1)) << "the last hit's HP";
        }
    }
}

TEST_F(PlaySceneBattleMessagesTest, AHitResultOfAMissingAttackerChangesNothing)
{
    player->SetHP(5.0f);
    Testing::LogCapture& log = CaptureLog();
    HitResult(2, kAttackerId + 1).Deliver();
    EXPECT_FALSE(log.Contains("ApplySkillDamageFrame"));
    EXPECT_EQ(player->GetHP(), 5.0f);
}

TEST_F(PlaySceneBattleMessagesTest, ARefusedSkillIsCancelledAndOnlyTheQuietRefusalGoesWithoutAChatLine)
{
    uiText.texts = {{kQuietRefusal, u"Still cooling down"}, {kSpokenRefusal, u"You cannot use that here."}};
    uiText.Load();
    struct Case
    {
        uint16_t textId;
        bool cancelled;
        const char16_t* line;
    };
    const Case cases[] = {{0, false, nullptr},
                          {kQuietRefusal, true, nullptr},
                          {kSpokenRefusal, true, u"You cannot use that here."}};
    const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    static const tb_Skill running{};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.textId);
        player->CurrentAction().SetCurAction(&running);
        CPacketParser::GetInstance().SetLastSkillSent(5);
        const size_t before = chat->GetLines().size();
        Payload(6, 9).Put<uint16_t>(test.textId).Put<int32_t>(0).Put<uint8_t>(0).Deliver();
        EXPECT_EQ(CPacketParser::GetInstance().GetLastSkillSent(), 0) << "the use is no longer pending";
        EXPECT_EQ(player->CurrentAction().GetCurAction() == nullptr, test.cancelled);
        if (test.line)
        {
            ASSERT_EQ(chat->GetLines().size(), before + 1);
            EXPECT_EQ(chat->GetLines().back().text, test.line);
        }
        else
            EXPECT_EQ(chat->GetLines().size(), before);
    }
    player->CurrentAction().SetCurAction(nullptr);
}

TEST_F(PlaySceneBattleMessagesTest, ARefusedActionIsToldAndCancelsTheCurrentAction)
{
    uiText.texts = {{kSpokenRefusal, u"You cannot use that here."}};
    uiText.Load();
    const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    static const tb_Skill running{};
    player->CurrentAction().SetCurAction(&running);
    const size_t before = chat->GetLines().size();
    Payload(6, 7).Put<uint16_t>(0).Deliver();
    EXPECT_EQ(player->CurrentAction().GetCurAction(), &running) << "no text, nothing refused";
    Payload(6, 7).Put<uint16_t>(kSpokenRefusal).Deliver();
    EXPECT_EQ(player->CurrentAction().GetCurAction(), nullptr);
    ASSERT_EQ(chat->GetLines().size(), before + 1);
    EXPECT_EQ(chat->GetLines().back().text, u"You cannot use that here.");
}

TEST_F(PlaySceneBattleMessagesTest, TheTargetMessageUnderEitherMainCommandSetsTheMoversTarget)
{
    Payload(6, 68).Put<uint32_t>(kAttackerId).Put<uint32_t>(player->GetID()).Deliver();
    EXPECT_EQ(attacker->GetTargetID(), player->GetID());
    Payload(23, 34).Put<uint32_t>(kAttackerId).Put<uint32_t>(9).Deliver();
    EXPECT_EQ(attacker->GetTargetID(), 9u) << "the same message under main 23";
}
TEST_F(PlaySceneBattleMessagesTest, APlayersTimeScaleSlowsTheEngineAndTheEndRestoresIt)
{
    struct Case
    {
        float scale;
        bool applied;
        const char* shown;
    };
    // The world runs between a tenth of its pace and its full pace; a scale near 0 would all but stop it.
    const Case cases[] = {{0.5f, true, ""},         {0.25f, true, ""},          {0.1f, true, ""},
                          {1.0f, true, ""},         {0.0f, false, "0.000"},     {-1.0f, false, "-1.000"},
                          {1e-30f, false, "0.000"}, {1e-5f, false, "0.000"},    {0.05f, false, "0.050"},
                          {2.0f, false, "2.000"},   {std::numeric_limits<float>::infinity(), false, "inf"},
                          {std::numeric_limits<float>::quiet_NaN(), false, "nan"}};
    IVTimer* timer = Vision::GetTimer();
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.scale);
        Testing::LogCapture& log = CaptureLog();
        Payload(6, 97).Put<uint32_t>(player->GetID()).Put(test.scale).Deliver();
        EXPECT_EQ(timer->GetSlowMotion(), test.applied);
        EXPECT_EQ(log.Contains(std::string("receive_eSUB_CMD_BATTLE_SUB97>> time scale ") + test.shown + " of " +
                               std::to_string(player->GetID()) + " ignored"),
                  !test.applied);
        if (test.applied)
        {
            EXPECT_FLOAT_EQ(timer->GetSlowMotionFactor(), test.scale);
            EXPECT_FLOAT_EQ(player->GetAnimSpeed(), 1.0f / test.scale) << "0.5 doubles the player's pace";
            EXPECT_FLOAT_EQ(player->GetTimeScale(), 1.0f / test.scale);
        }
        Payload(6, 98).Put<uint32_t>(player->GetID()).Deliver();
        EXPECT_FALSE(timer->GetSlowMotion());
        EXPECT_FLOAT_EQ(timer->GetSlowMotionFactor(), 1.0f);
        EXPECT_FLOAT_EQ(player->GetAnimSpeed(), 1.0f);
    }
}

// The player's pace under a time scale and a slow time of its own are two factors of its clock: a slow-motion
// window or a freeze slows the paced clock, and its end gives the pace back, not the normal speed.
TEST_F(PlaySceneBattleMessagesTest, ASlowTimeUnderATimeScaleSlowsThePlayersPaceAndItsEndGivesThePaceBack)
{
    Payload(6, 97).Put<uint32_t>(player->GetID()).Put(0.5f).Deliver();
    ASSERT_FLOAT_EQ(player->GetTimeScale(), 2.0f);
    player->SlowTime().StartSlowMotion(0.5f, 2.0f, 1.0f);
    Payload(6, 77).Put<uint32_t>(player->GetID()).Deliver();
    EXPECT_FLOAT_EQ(player->GetTimeScale(), 1.0f) << "the window's rate on the doubled pace";
    EXPECT_FLOAT_EQ(player->GetSlowTime(), 4.0f) << "the window's second at the pace over its rate";
    Payload(6, 80).Put<uint32_t>(player->GetID()).Put<int32_t>(0).Deliver();
    EXPECT_FLOAT_EQ(player->GetTimeScale(), 2.0f);

    // An attack that has ended set the animation back to its normal speed; a freeze then still ends on the pace.
    player->SetAnimSpeed(1.0f);
    player->SlowTime().SetSlowTime(0.15f);
    EXPECT_FLOAT_EQ(player->GetTimeScale(), 0.01f);
    player->SlowTime().SetSlowTime(0.0f);
    EXPECT_FLOAT_EQ(player->GetTimeScale(), 2.0f);

    Payload(6, 98).Put<uint32_t>(player->GetID()).Deliver();
    EXPECT_FLOAT_EQ(player->GetTimeScale(), 1.0f);
}

TEST_F(PlaySceneBattleMessagesTest, AnotherMoversSkillUsePutsItWhereTheServerSaysFacingTheBlocksYaw)
{
    STSkillActionBroadcast use;
    use.moverId = kAttackerId;
    use.skillId = kUnknownSkill;
    use.pos.position = {120.0f, -40.0f, 5.0f};
    use.pos.direction = 135.0f;
    Payload(6, 16, use).Deliver();
    EXPECT_EQ(attacker->GetPosition(), hkvVec3(120.0f, -40.0f, 5.0f));
    EXPECT_FLOAT_EQ(attacker->GetYaw(), 135.0f);
    use.moverId = kAttackerId + 1;
    use.pos.position = {0.0f, 0.0f, 0.0f};
    Payload(6, 16, use).Deliver();
    EXPECT_EQ(attacker->GetPosition(), hkvVec3(120.0f, -40.0f, 5.0f)) << "a use by a mover not in view";
}

TEST_F(PlaySceneBattleMessagesTest, TheDefenceTypeAndTheStanceReachTheirMovers)
{
    Payload(6, 125).Put<uint32_t>(kAttackerId).Put<uint8_t>(2).Put(1.5f).Deliver();
    EXPECT_EQ(attacker->GetDefenseType(), 2);
    Payload(6, 60).Put<uint32_t>(player->GetID()).Put<int32_t>(1).Put<int32_t>(40).Deliver();
    EXPECT_EQ(player->ClassStance().GetStance(), 1);
}

// The deck the skill list navigates is a chain of four skills: an accepted skill in its second to fourth place
// takes that place's chosen bonus, and the chain ends when the skill after it could not follow.
TEST_F(PlaySceneBattleMessagesTest, AnAcceptedSkillTakesItsDeckPlacesBonusAndEndsTheChainWhenTheNextCannotFollow)
{
    constexpr int32_t kFirst = 501;
    constexpr int32_t kSecond = 502;
    constexpr int32_t kThird = 503;
    // A deck place may name a skill the table does not hold: it does not stop the chain.
    constexpr int32_t kNoRow = 599;
    constexpr int32_t kDeck = 2;
    characterTables->ReplaceTable("tb_Skill", std::vector<tb_Skill>{Testing::SkillOfKind(kFirst, 2),
                                                                    Testing::SkillOfKind(kSecond, 2),
                                                                    Testing::SkillOfKind(kThird, 2)});
    characterTables->ReplaceTable("tb_Deck_Bonus", std::vector<tb_Deck_Bonus>{{.id = 1, .tier = 0},
                                                                              {.id = 11, .tier = 1},
                                                                              {.id = 21, .tier = 2}});
    player->DeckBonuses().SetDeckBonusId(0, 1);
    player->DeckBonuses().SetDeckBonusId(1, 11);
    player->DeckBonuses().SetDeckBonusId(2, 21);
    struct Case
    {
        std::array<int32_t, 4> deck;
        int32_t used;
        uint16_t activeBonus;
        bool chainEnds;
    };
    const Case cases[] = {{{kFirst, kSecond, kThird, kNoRow}, kFirst, 0, false},
                          {{kFirst, kSecond, kThird, kNoRow}, kThird, 11, false},
                          {{kFirst, kSecond, 0, 0}, kSecond, 1, true},
                          // The player has not learned the next skill: it may not follow.
                          {{kFirst, kSecond, kThird, kNoRow}, kSecond, 1, true},
                          {{kFirst, kSecond, kNoRow, kThird}, kThird, 21, false}};
    CMySkillList& skills = CMySkillList::GetInstance();
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.used);
        skills.QuickRow(kDeck) = test.deck;
        skills.m_nNaviRow = kDeck;
        player->DeckBonuses().SetActiveBonusId(99);
        CPacketParser::GetInstance().SetLastSkillSent(test.used);
        Payload(6, 9).Put<uint16_t>(0).Put<int32_t>(0).Put<uint8_t>(0).Deliver();
        EXPECT_EQ(player->DeckBonuses().GetActiveBonusId(), test.activeBonus);
        EXPECT_EQ(skills.GetNaviRow(), test.chainEnds ? -1 : kDeck);
    }
    skills.m_nNaviRow = -1;
    skills.QuickRow(kDeck) = {};
    // Without a navigated deck no place holds the skill.
    CPacketParser::GetInstance().SetLastSkillSent(kSecond);
    Payload(6, 9).Put<uint16_t>(0).Put<int32_t>(0).Put<uint8_t>(0).Deliver();
    EXPECT_EQ(player->DeckBonuses().GetActiveBonusId(), 0);
}

// An accepted skill starts on the player unless it already plays: a layered skill that is the current one, or a
// player already in its attack, goes on as it is.
TEST_F(PlaySceneBattleMessagesTest, AnAcceptedSkillStartsUnlessThePlayerAlreadyPlaysIt)
{
    constexpr int32_t kStanding = 601;
    constexpr int32_t kLayered = 602;
    tb_Skill standing = Testing::SkillOfKind(kStanding, 2);
    tb_Skill layered = Testing::SkillOfKind(kLayered, 2);
    // Use mode 3: the skill plays over whatever the player does.
    layered.usableState = 3;
    characterTables->ReplaceTable("tb_Skill", std::vector<tb_Skill>{standing, layered});
    characterTables->ReplaceTable("tb_Divergence", std::vector<tb_Divergence>{{.id = 7}});
    const auto accept = [](int32_t skillId, int32_t divergenceId) {
        CPacketParser::GetInstance().SetLastSkillSent(skillId);
        Payload(6, 9).Put<uint16_t>(0).Put<int32_t>(divergenceId).Put<uint8_t>(0).Deliver();
    };
    const GameTableManager& tables = *GameTableManager::GetInstance();

    // A started skill marks where the player stood when it began.
    player->ClearStatus(OBJ_STATUS_ATTACK);
    player->SetPosition(hkvVec3(10.0f, 20.0f, 0.0f));
    accept(kStanding, 7);
    EXPECT_EQ(player->SkillStart().GetPosition(), hkvVec3(10.0f, 20.0f, 0.0f));
    EXPECT_EQ(player->Divergence().GetSkillID(), 7) << "the accepted use keeps its divergence";

    player->SetStatus(OBJ_STATUS_ATTACK);
    player->SetPosition(hkvVec3(30.0f, 20.0f, 0.0f));
    accept(kStanding, 0);
    EXPECT_EQ(player->SkillStart().GetPosition(), hkvVec3(10.0f, 20.0f, 0.0f)) << "in its attack: not again";
    EXPECT_EQ(player->Divergence().GetSkillID(), 0);

    player->CurrentAction().Start(*tables.FindSkill(kLayered));
    accept(kLayered, 7);
    EXPECT_EQ(player->Divergence().GetSkillID(), 0) << "the layered skill already plays: nothing is kept";
    player->CurrentAction().Start(*tables.FindSkill(kStanding));
    accept(kLayered, 7);
    EXPECT_EQ(player->Divergence().GetSkillID(), 7) << "layered over another skill";
    player->CurrentAction().SetCurAction(nullptr);
    player->ClearStatus(OBJ_STATUS_ATTACK);
}
} // namespace
