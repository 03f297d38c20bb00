// Record cards and the combo in battle: a mover shows the card it used for three seconds, a refused own use takes
// the card off, the server's summon calls the shown card's object up beside its owner (id 0: the next client-side
// id), and a damage frame whose attack is the local player's own (its own, its summon's or its card object's)
// counts up the combo by what the server adds.
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/World/CAkashicObject.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/CharacterTables.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace
{
using Testing::Payload;

// Plays the server's side of a card's life: a use puts the card on a mover, an answer to the
// player's own use keeps it, removes it or starts its cool-time, a summon turns the shown card
// into an object, and a damage frame is credited by who stands behind the attacker. The fixture
// supplies one card row, its body and one monster. A summon needs the card shown beforehand, so
// those tests deliver a use first. Message fields are written by hand, and their order and widths
// form the layout the scene reads.
constexpr uint32_t kCardMonsterId = 61;
constexpr uint32_t kCardMonsterRow = 80;
// The next number, 700002, has no row in the fixture's table and stands for an unknown card.
constexpr int32_t kShownCard = 700001;
// Joins the two card tables: the card row names 31 as its first body and the parts row carries 31
// as its id.
constexpr uint16_t kShownCardBody = 31;
// No skill row carries this id: the damage frames run without one.
constexpr int32_t kComboUnknownSkill = 987654;

class PlaySceneRecordCardMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        // The monster row has to exist before the monster is made from it at the end of SetUp.
        characterTables->ReplaceTable("tb_Monster", std::vector<tb_Monster>{Testing::MonsterRow(kCardMonsterRow)});
        tb_Akashic_Records card;
        card.id = kShownCard;
        card.f14_16 = {kShownCardBody, 0, 0};
        card.f17 = u"Card_Wolf";
        characterTables->ReplaceTable("tb_Akashic_Records", std::vector<tb_Akashic_Records>{card});
        tb_Akashic_Parts body;
        body.id = kShownCardBody;
        body.texts = {u"Character/Card/Wolf.model", u"Character/Card/Wolf"};
        characterTables->ReplaceTable("tb_Akashic_Parts", std::vector<tb_Akashic_Parts>{body});
        // The position matters to the summon test, which expects the card object relative to x =
        // 100.
        monster = objects->CreateMonster(hkvVec3(100, 0, 0), kCardMonsterId, kCardMonsterRow, "", "");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use the
        // monster without a check of their own.
        ASSERT_NE(monster, nullptr);
    }
    // Card id first, then mover id, 28 bytes in all. The explicit type of each Put fixes its
    // width, so changing one shifts every field behind it. The answers under sub number 33 carry
    // the same fields behind a 16-bit result.
    static Payload CardUsePayload(uint8_t sub, uint32_t moverId, int32_t cardId)
    {
        Payload payload(6, sub);
        payload.Put<int32_t>(cardId).Put<uint32_t>(moverId).Put(0.0f).Put(0.0f).Put(0.0f).Put(0.0f);
        payload.Put<int16_t>(0).Put<uint8_t>(0).Put<uint8_t>(0);
        return payload;
    }
    // The combo amount is the second 16-bit value after the skill id; the other fields stay fixed,
    // so the attacker and that amount are what a case varies.
    static Payload ComboHitResult(uint32_t attackerId, int16_t comboAdd)
    {
        Payload payload(6, 19);
        payload.Put<uint32_t>(attackerId).Put(0.0f).Put(0.0f).Put(0.0f).Put(0.0f).Put<int16_t>(0);
        payload.Put<uint8_t>(0).Put<uint8_t>(0);
        payload.Put<int32_t>(kComboUnknownSkill).Put<int16_t>(1).Put<int16_t>(comboAdd).Put<uint8_t>(0).Put<uint8_t>(1);
        payload.Put<int8_t>(0);
        return payload;
    }

    // Made through the object manager and merely referred to here; the fixture does not delete it.
    CMonster* monster = nullptr;
};

TEST_F(PlaySceneRecordCardMessagesTest, AMoverShowsTheCardItUsedForThreeSeconds)
{
    // The unknown card goes first, while the monster still shows none; after a valid use the null
    // check could no longer tell.
    CardUsePayload(34, kCardMonsterId, kShownCard + 1).Deliver();
    EXPECT_EQ(monster->Summons().GetRecordCard(), nullptr) << "a card without its row";
    CardUsePayload(34, kCardMonsterId, kShownCard).Deliver();
    ASSERT_NE(monster->Summons().GetRecordCard(), nullptr);
    EXPECT_EQ(monster->Summons().GetRecordCard()->id, static_cast<uint32_t>(kShownCard));
    // Read straight after the delivery, so the full three seconds are still left.
    EXPECT_FLOAT_EQ(monster->Summons().GetRecordCardTime(), 3.0f);
}

TEST_F(PlaySceneRecordCardMessagesTest, ARefusedOwnCardUseTakesTheCardOff)
{
    struct Case
    {
        uint16_t result;
        bool kept;
    };
    // Result 0 accepts the use and leaves the card up; a non-zero code such as 56001 refuses it.
    const Case cases[] = {{0, true}, {56001, false}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.result);
        // Shows the card anew in each pass, and the assertion below makes sure that a missing card
        // at the end is the work of the answer.
        CardUsePayload(34, player->GetID(), kShownCard).Deliver();
        ASSERT_NE(player->Summons().GetRecordCard(), nullptr);
        Payload answer(6, 33);
        answer.Put<uint16_t>(test.result);
        answer.Put<int32_t>(kShownCard).Put<uint32_t>(player->GetID()).Put(0.0f).Put(0.0f).Put(0.0f).Put(0.0f);
        answer.Put<int16_t>(0).Put<uint8_t>(0).Put<uint8_t>(0).Deliver();
        EXPECT_EQ(player->Summons().GetRecordCard() != nullptr, test.kept);
    }
}

TEST_F(PlaySceneRecordCardMessagesTest, ASummonCallsUpTheShownCardsObjectAndIdZeroTakesTheNextClientSideId)
{
    // The floats 0, 0, 30 ahead of the byte are the offset from the owner: the monster at (100, 0,
    // 0) gives an object at (100, 0, 30).
    const auto summon = [&](uint32_t objectId)
    {
        Payload(6, 123)
            .Put<uint32_t>(kCardMonsterId).Put<uint32_t>(objectId).Put(1.0f).Put(0.5f).Put(0.0f).Put(0.0f).Put(30.0f)
            .Put<uint8_t>(0).Put(90.0f)
            .Deliver();
    };
    // Without a shown card there is nothing to call up, so no object may appear. The id counter is
    // read after this attempt.
    summon(0);
    EXPECT_EQ(objects->GetAkashicObjectCount(), 0u) << "an owner that shows no card";
    CardUsePayload(34, kCardMonsterId, kShownCard).Deliver();
    // The counter is static and its value depends on what ran before, so it is read just ahead of
    // the summon and the checks are relative to it.
    const int32_t next = CMover::m_sCreateMonsterID;
    summon(0);
    CAkashicObject* card = objects->GetAkashicObject(static_cast<uint32_t>(next));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(CMover::m_sCreateMonsterID, next + 1);
    EXPECT_EQ(card->Summons().GetRecordCardHolderID(), kCardMonsterId);
    EXPECT_EQ(card->GetPosition(), hkvVec3(100, 0, 30));
    // An id given by the server is used as it is and leaves the counter where the previous summon
    // put it.
    summon(4242);
    EXPECT_NE(objects->GetAkashicObject(4242), nullptr) << "the server's own id";
    EXPECT_EQ(CMover::m_sCreateMonsterID, next + 1);
}

TEST_F(PlaySceneRecordCardMessagesTest, TheOwnAttacksCountUpTheComboByWhatTheServerAdds)
{
    CardUsePayload(34, kCardMonsterId, kShownCard).Deliver();
    // Remembered so that the card object can be found and later named as an attacker.
    const int32_t next = CMover::m_sCreateMonsterID;
    Payload(6, 123)
        .Put<uint32_t>(kCardMonsterId).Put<uint32_t>(0).Put(1.0f).Put(0.5f).Put(0.0f).Put(0.0f).Put(0.0f)
        .Put<uint8_t>(0).Put(0.0f)
        .Deliver();
    CAkashicObject* card = objects->GetAkashicObject(static_cast<uint32_t>(next));
    ASSERT_NE(card, nullptr);
    struct Case
    {
        const char* attack;
        uint32_t attackerId;
        uint32_t summoner;
        uint32_t cardHolder;
        int16_t comboAdd;
        // What the count should grow by, which is the server's amount if the attack traces back to
        // the player and 0 otherwise.
        int32_t added;
    };
    const uint32_t me = player->GetID();
    const Case cases[] = {{"own", me, kNoObjectID, kNoObjectID, 2, 2},
                          {"own without a combo", me, kNoObjectID, kNoObjectID, 0, 0},
                          {"a monster's", kCardMonsterId, kNoObjectID, kNoObjectID, 3, 0},
                          {"the own summon's", kCardMonsterId, me, kNoObjectID, 3, 3},
                          {"the own card object's", static_cast<uint32_t>(next), kNoObjectID, me, 1, 1},
                          {"a monster's card object's", static_cast<uint32_t>(next), kNoObjectID, kCardMonsterId, 1, 0}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.attack);
        // Both links are set in every pass so that none lingers: the monster is the player's
        // summon in the fourth case and must be nobody's in the fifth.
        monster->Summons().SetOwnerID(test.summoner);
        card->Summons().SetRecordCardHolderID(test.cardHolder);
        // The count carries over between cases. Starting from zero it would run 2, 2, 2, 5, 6, 6,
        // which is why the growth is compared and not the total.
        const int32_t before = player->Combo().GetComboCount();
        ComboHitResult(test.attackerId, test.comboAdd).Deliver();
        EXPECT_EQ(player->Combo().GetComboCount(), before + test.added);
    }
}
// An accepted own card use: a skill card (kinds 1 and 2) tries its skill and, when the skill does not start,
// its cool-time starts; a buff card of kind 4 starts its cool-time at once; a card without a cool-time, another
// kind, or a use answered for another mover starts none.
TEST_F(PlaySceneRecordCardMessagesTest, AnAcceptedOwnCardUseStartsTheCardsCoolTimeWhenItsSkillDoesNot)
{
    struct Case
    {
        const char* card;
        uint8_t kind;
        uint32_t coolTimeMs;
        bool forMe;
        bool cooling;
    };
    // No skill row carries the cards' skill, so a skill card's skill never starts here.
    const Case cases[] = {{"skill card", 1, 4000, true, true},
                          {"second skill card", 2, 4000, true, true},
                          {"third skill card", 3, 4000, true, false},
                          {"buff card", 4, 4000, true, true},
                          {"other buff card", 5, 4000, true, false},
                          {"no cool-time", 1, 0, true, false},
                          {"another mover's", 4, 4000, false, false}};
    std::vector<tb_Akashic_Records> cards;
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        tb_Akashic_Records card;
        // Ids 700011 to 700017, one card for each case.
        card.id = static_cast<uint32_t>(kShownCard + 10 + static_cast<int32_t>(i));
        card.f6_10[0] = cases[i].kind;
        card.skillId = static_cast<uint32_t>(kComboUnknownSkill);
        card.coolTimeMs = cases[i].coolTimeMs;
        // A key of its own for each card, 9000 to 9006; with a shared key the cool-time begun by
        // one case would show up in the next.
        card.coolTimeKey = static_cast<uint32_t>(9000 + i);
        cards.push_back(card);
    }
    // Replaces the fixture's card table with all seven cards before the first answer is delivered.
    characterTables->ReplaceTable("tb_Akashic_Records", cards);
    CMySkillList& skills = CMySkillList::GetInstance();
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& test = cases[i];
        SCOPED_TRACE(test.card);
        Payload answer(6, 33);
        answer.Put<uint16_t>(0).Put<int32_t>(static_cast<int32_t>(cards[i].id));
        // The case for another mover names the monster, so the same accepted answer must leave the
        // player's cool-times alone.
        answer.Put<uint32_t>(test.forMe ? player->GetID() : kCardMonsterId).Put(0.0f).Put(0.0f).Put(0.0f).Put(0.0f);
        answer.Put<int16_t>(0).Put<uint8_t>(0).Put<uint8_t>(0).Deliver();
        // Cooling means some time is left; the exact amount is not checked.
        EXPECT_EQ(skills.GetRemainSkillCoolTime(static_cast<int32_t>(cards[i].coolTimeKey)) > 0.0f, test.cooling);
    }
}
} // namespace
