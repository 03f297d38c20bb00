// The server's deaths and invisibility of characters in sight: a monster dies with the server's motion (a basic
// motion as the stand death), not at all with the skip flag, and its id counts as gone either way; an invisible
// character fades out with its collision off and comes back with its values cleared.
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
using Testing::Payload;

// A monster that notes the motions it was asked to die with.
class DyingMonster : public CMonster
{
    // The class needs its engine type entry, here and in the matching macro below, because
    // Monster() creates it by the name "DyingMonster" and not with new.
    V_DECLARE_DYNCREATE(DyingMonster)

public:
    // Notes the motion first and then runs the real death, so a test can check both the motion
    // asked for and the die status that follows from it.
    void Die(MotionType motion, int32_t force) override
    {
        deaths.push_back(motion);
        CMonster::Die(motion, force);
    }
    std::vector<MotionType> deaths;
};
V_IMPLEMENT_DYNCREATE(DyingMonster, CMonster, &Vision::GetEngineModule())

constexpr uint32_t kSyncedMonster = 410;
// No test here registers a character under this id, so a message that carries it finds nobody in
// the object manager.
constexpr uint32_t kAbsentMonster = 411;

class PlaySceneMoverSyncMessagesTest : public Testing::PlaySceneFixture
{
protected:
    // Makes the monster by class name and registers it under the id the messages carry. The cast
    // gives null if the engine made nothing or another class, so callers assert the result before
    // using it.
    DyingMonster* Monster()
    {
        auto* monster = dynamic_cast<DyingMonster*>(Vision::Game.CreateEntity("DyingMonster", hkvVec3(0, 50, 0)));
        if (!monster) return nullptr;
        monster->SetID(kSyncedMonster);
        monster->Stats().SetMaxHP(1000.0f);
        monster->SetHP(100.0f);
        objects->AppendEntity(kSyncedMonster, monster);
        return monster;
    }
};

TEST_F(PlaySceneMoverSyncMessagesTest, AMonsterDiesWithTheServersMotionAndABasicMotionFallsAsTheStandDeath)
{
    struct Case
    {
        const char* name;
        uint16_t motion;
        uint8_t skip;
        std::vector<MotionType> deaths;
    };
    // Motions 3 and 6 both end as eMotion_DeathStand, 13 passes through unchanged, and 13 with the
    // skip flag leaves the list empty because Die is not called.
    const Case cases[] = {
        {"a basic motion", 3, 0, {eMotion_DeathStand}},
        {"the last basic motion", 6, 0, {eMotion_DeathStand}},
        {"a death motion of its own", 13, 0, {13}},
        {"the skip flag", 13, 1, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        DyingMonster* monster = Monster();
        ASSERT_NE(monster, nullptr);
        // Emptied each round so that an id found afterwards comes from this round's message.
        player->OutOfView().ClearOutList();
        Payload(23, 17, STMonsterDieInfo{kSyncedMonster, c.motion, c.skip}).Deliver();
        EXPECT_EQ(monster->deaths, c.deaths);
        EXPECT_EQ(monster->IsStatus(OBJ_STATUS_DIE) != 0, !c.deaths.empty());
        EXPECT_TRUE(player->OutOfView().IsInOutList(kSyncedMonster)) << "its id counts as gone whatever the flag";
        // The next round registers a new monster under the same id, so this one has to go first.
        objects->DestroyMonster(kSyncedMonster);
    }
}

TEST_F(PlaySceneMoverSyncMessagesTest, AMonsterTheClientDoesNotShowStillCountsAsGone)
{
    player->OutOfView().ClearOutList();
    Payload(23, 17, STMonsterDieInfo{kAbsentMonster, 13, 0}).Deliver();
    EXPECT_TRUE(player->OutOfView().IsInOutList(kAbsentMonster));
}

TEST_F(PlaySceneMoverSyncMessagesTest, AnInvisibleCharacterLosesItsCollisionAndComesBackWithItsValuesCleared)
{
    DyingMonster* monster = Monster();
    ASSERT_NE(monster, nullptr);
    // The last value is in milliseconds: 2500 is kept as 2.5 seconds. The 7 is kept unchanged as
    // the flags.
    Payload(23, 50, STInvisibleInfo{kSyncedMonster, 1, 7, 0, 2500}).Deliver();
    EXPECT_TRUE(monster->IsStatus(OBJ_STATUS_INVISIBLE));
    EXPECT_FALSE(monster->IsCollisionEnabled());
    EXPECT_EQ(monster->Fade().GetInvisibleFlags(), 7);
    EXPECT_FLOAT_EQ(monster->Fade().GetInvisibleTime(), 2.5f) << "a timed invisibility keeps its time in seconds";
    // A first value of 0 ends the invisibility, and the flags and time must fall back to 0 with
    // it.
    Payload(23, 50, STInvisibleInfo{kSyncedMonster, 0, 0, 0, 0}).Deliver();
    EXPECT_FALSE(monster->IsStatus(OBJ_STATUS_INVISIBLE));
    EXPECT_TRUE(monster->IsCollisionEnabled());
    EXPECT_EQ(monster->Fade().GetInvisibleFlags(), 0);
    EXPECT_FLOAT_EQ(monster->Fade().GetInvisibleTime(), 0.0f);
}

TEST_F(PlaySceneMoverSyncMessagesTest, InvisibilityForAnUnknownCharacterChangesNothing)
{
    DyingMonster* monster = Monster();
    ASSERT_NE(monster, nullptr);
    // The monster in sight has id 410 and the message names 411, so a handler that touched the
    // wrong character would show here.
    Payload(23, 50, STInvisibleInfo{kAbsentMonster, 1, 7, 0, 2500}).Deliver();
    EXPECT_FALSE(monster->IsStatus(OBJ_STATUS_INVISIBLE));
}
} // namespace
