// The pool of monsters that other characters summon, over a real object manager and the engine timer: the cap
// of twenty per summon id, the second before the oldest is reused, the local player's plain summons, and what a
// summoner or a pooled monster that goes leaves behind.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/SummonMonsterManager.h"
#include "GameClient/System/GameWorldManager.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CMover.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"

namespace
{
// Drives the process-wide summon pool through a fixture that holds one summoning monster, a real
// object manager and a hand-set engine clock. The base tests call the pool's Summon and Release
// directly. The derived fixture goes through a character's action trigger and lets the object
// manager destroy the summoner. Time passes only where a test calls Wait, so summons made without
// it share one clock value. Because the pool outlives a test, it is emptied before and after,
// while the object manager still exists.
constexpr uint32_t kPoolSummonerTable = 1;
constexpr uint32_t kPoolSummonTable = 2;
constexpr int32_t kPoolSummonId = 900;
constexpr int32_t kPoolSummonerClass = 3;
constexpr uint32_t kPoolSummonerId = 50;

// The members are built in the order tables, objects, pool reference, so the monster rows exist
// before a monster is created and outlive the object manager at the end.
class SummonMonsterManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pool.ClearAll();
        // This counter is static and shared by the whole process. Starting it at 1000 keeps ids
        // made by the pool clear of the ids the tests hand out themselves, such as 50, 60 to 80
        // and 200 to 219.
        CMover::m_sCreateMonsterID = 1000;
        // The start time has to be set before the first summon, since a summon's age is measured
        // on this clock.
        Vision::GetTimer()->SetTime(100.0f);
        summoner = objects.CreateMonster(hkvVec3(), kPoolSummonerId, kPoolSummonerTable, nullptr, nullptr);
        ASSERT_NE(summoner, nullptr);
    }
    void TearDown() override
    {
        // Runs before the fixture's members are destroyed, so the object manager that made the
        // pooled monsters is still alive here.
        pool.ClearAll();
        Vision::GetTimer()->SetTime(0.0f);
    }
    // Returns null when the pool refuses the summon, so a caller must check before using the
    // result. The summoner is the fixture's monster unless a test calls the pool itself.
    CMonster* Summon(const hkvVec3& position = hkvVec3(10, 20, 0))
    {
        return pool.Summon(kPoolSummonId, kPoolSummonerClass, kPoolSummonTable, position, *summoner);
    }
    // Sets the clock forward without sleeping and without running a frame.
    void Wait(float seconds) { Vision::GetTimer()->SetTime(Vision::GetTimer()->GetTime() + seconds); }

    Testing::CharacterTables tables{
        {.monsters = {Testing::MonsterRow(kPoolSummonerTable), Testing::MonsterRow(kPoolSummonTable)}}};
    CObjectMng objects;
    SummonMonsterManager& pool = SummonMonsterManager::GetInstance();
    CMonster* summoner = nullptr;
};

TEST_F(SummonMonsterManagerTest, TheTwentyFirstSummonWithinASecondIsRefusedAndAfterItTheOldestMoves)
{
    std::set<uint32_t> ids;
    CMonster* first = Summon();
    ASSERT_NE(first, nullptr);
    ids.insert(first->GetID());
    // Puts the first summon alone at 100.0 and the other nineteen at 100.1, which makes it the
    // only oldest one.
    Wait(0.1f);
    for (int i = 1; i < 20; ++i)
    {
        CMonster* monster = Summon();
        ASSERT_NE(monster, nullptr) << "summon " << i + 1;
        ids.insert(monster->GetID());
    }
    EXPECT_EQ(ids.size(), 20u) << "twenty monsters of their own";
    EXPECT_EQ(Summon(), nullptr) << "the 21st within a second";
    // The clock now reads about 101.05. The first summon is 1.05 seconds old and may be reused,
    // while the other nineteen are 0.95 seconds old and may not.
    Wait(0.95f);
    // Taken just before the summon, so an unchanged counter afterwards shows that the monster was
    // moved and not replaced by a new one.
    const auto nextObjectId = CMover::m_sCreateMonsterID;
    CMonster* moved = Summon(hkvVec3(300, 400, 0));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->GetID(), first->GetID()) << "the oldest is reused";
    EXPECT_EQ(moved->GetPosition(), hkvVec3(300, 400, 0));
    EXPECT_EQ(CMover::m_sCreateMonsterID, nextObjectId) << "no monster was created for it";
}

TEST_F(SummonMonsterManagerTest, TheLocalPlayersSummonsAreCreatedPlainlyEveryTime)
{
    CMyPlayer& me = Testing::MakeLocalPlayer(objects, 7, "me");
    std::set<uint32_t> ids;
    // Twenty-five goes five past the cap of twenty. A refused summon adds nothing to the set and a
    // reused monster adds a known id, so either would leave fewer than 25 ids.
    for (int i = 0; i < 25; ++i)
        if (CMonster* monster = pool.Summon(kPoolSummonId, kPoolSummonerClass, kPoolSummonTable, hkvVec3(), me))
            ids.insert(monster->GetID());
    EXPECT_EQ(ids.size(), 25u) << "no cap and no reuse";
    // The clock has not moved, so if the player's summons had used up slots, one of these twenty
    // would be refused.
    for (int i = 0; i < 20; ++i)
        ASSERT_NE(Summon(), nullptr) << "the other characters' pool was not touched";
}

TEST_F(SummonMonsterManagerTest, ASummonerThatGoesDestroysItsMonstersButHidesTheFirst)
{
    CMonster* first = Summon();
    ASSERT_NE(first, nullptr);
    // Ids are kept because the release destroys the second and third monsters, after which their
    // pointers could not be used.
    const uint32_t firstId = first->GetID();
    const uint32_t secondId = Summon()->GetID();
    const uint32_t thirdId = Summon()->GetID();
    pool.Release(kPoolSummonerClass, *summoner);
    ASSERT_NE(objects.GetMonster(firstId), nullptr) << "slot 0 keeps its monster";
    EXPECT_EQ(objects.GetMonster(firstId)->GetVisibleBitmask(), 0u) << "hidden";
    EXPECT_EQ(objects.GetMonster(secondId), nullptr);
    EXPECT_EQ(objects.GetMonster(thirdId), nullptr);
    // No time has passed since the first summon, so taking the hidden monster again does not
    // depend on the one second that a visible one needs.
    CMonster* again = Summon(hkvVec3(5, 5, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetID(), firstId) << "the next summon of the id takes the hidden one";
}

TEST_F(SummonMonsterManagerTest, APooledMonsterThatGoesFreesItsSlot)
{
    CMonster* first = Summon();
    ASSERT_NE(first, nullptr);
    const uint32_t firstId = first->GetID();
    // Here the pooled monster itself is released, not its summoner. The release takes a reference
    // to it, so it must come before the destruction.
    pool.Release(kPoolSummonerClass, *first);
    ASSERT_TRUE(objects.DestroyMonster(firstId));
    CMonster* next = Summon();
    ASSERT_NE(next, nullptr);
    // The pointer from the first summon is dead by now, so only the saved id can be compared.
    EXPECT_NE(next->GetID(), firstId) << "a new monster in the freed slot";
}

TEST_F(SummonMonsterManagerTest, ReleasingACharacterThatOwnsNothingChangesNothing)
{
    CMonster* first = Summon();
    ASSERT_NE(first, nullptr);
    // It has the same table row and is released under the same class as the real summoner, so only
    // its identity tells the pool that it owns nothing.
    CMonster* stranger = objects.CreateMonster(hkvVec3(), 51, kPoolSummonerTable, nullptr, nullptr);
    pool.Release(kPoolSummonerClass, *stranger);
    EXPECT_NE(first->GetVisibleBitmask(), 0u);
    // One slot is already taken, so nineteen more fill the pool. Had the release freed a slot, the
    // summon after the loop would succeed.
    for (int i = 1; i < 20; ++i)
        ASSERT_NE(Summon(), nullptr);
    EXPECT_EQ(Summon(), nullptr) << "all twenty slots are still in use";
}
// Summoners that summon through their action triggers and are destroyed by the object manager, as in play.
// The pool's monsters belong to the world they were summoned in: a new scene's load empties it first.
TEST_F(SummonMonsterManagerTest, LoadingAnotherSceneEmptiesThePool)
{
    CMonster* summoned = Summon();
    ASSERT_NE(summoned, nullptr);
    const uint32_t id = summoned->GetID();
    // Without this check the later one would also pass for a monster the pool had never held.
    ASSERT_TRUE(pool.HoldsMonster(id));
    GameWorldManager::GetInstance().Init(nullptr);
    // The pool is reached only through the engine's scene callback here; the test does not clear
    // it itself before checking.
    Vision::Callbacks.OnBeforeSceneLoaded.TriggerCallbacks();
    EXPECT_FALSE(pool.HoldsMonster(id));
    // The load ends, so that what waits for it (the local player's messages) does not wait in later tests.
    Vision::Callbacks.OnAfterSceneLoaded.TriggerCallbacks();
    GameWorldManager::GetInstance().DeInit();
}

// Summons through the character instead of calling the pool, so the summoner's own list of summons
// takes part as well.
class SummonerDestroyTest : public SummonMonsterManagerTest
{
protected:
    CMonster* MakeSummoner(uint32_t id)
    {
        return objects.CreateMonster(hkvVec3(static_cast<float>(id), 0, 0), id, kPoolSummonerTable, nullptr, nullptr);
    }
    // The monster the trigger summoned for the summoner; kNoObjectID when none.
    uint32_t SummonFor(CMonster& owner)
    {
        SummonMonsterTrigger trigger;
        trigger.m_nMonsterId = static_cast<int32_t>(kPoolSummonTable);
        // The third value carries the summon id, the same one that is looked up in the owner's
        // list below.
        trigger.m_aValue[2] = kPoolSummonId;
        owner.SummonByTrigger(trigger, 0);
        // The trigger call's outcome is read back from the owner's list by summon id.
        return owner.Summons().FindSummon(static_cast<uint32_t>(kPoolSummonId));
    }
};

TEST_F(SummonerDestroyTest, ADestroyedSummonerLeavesItsFirstSummonHiddenForThePoolAndTakesTheOthers)
{
    // The order of the two summons matters: the first one gets slot 0, whose monster is treated
    // differently when its summoner goes.
    CMonster* first = MakeSummoner(60);
    CMonster* second = MakeSummoner(61);
    ASSERT_TRUE(first && second);
    const uint32_t kept = SummonFor(*first);
    const uint32_t taken = SummonFor(*second);
    ASSERT_NE(kept, kNoObjectID);
    ASSERT_NE(taken, kNoObjectID);
    ASSERT_NE(kept, taken);

    // No release is called by hand; destroying the summoner through the object manager has to
    // bring it about.
    ASSERT_TRUE(objects.DestroyMonster(60));
    ASSERT_NE(objects.GetMonster(kept), nullptr) << "the first slot's monster stays with the pool";
    EXPECT_EQ(objects.GetMonster(kept)->GetVisibleBitmask(), 0u) << "hidden";
    EXPECT_TRUE(pool.HoldsMonster(kept));
    ASSERT_TRUE(objects.DestroyMonster(61));
    EXPECT_EQ(objects.GetMonster(taken), nullptr) << "a later slot's monster goes with its summoner";
    EXPECT_FALSE(pool.HoldsMonster(taken)) << "and its slot is free";

    CMonster* third = MakeSummoner(62);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(SummonFor(*third), kept) << "the next summoner of the id takes the hidden one";
}

TEST_F(SummonerDestroyTest, ASummonerThatGoesLeavesTheMonsterThePoolHasHandedToAnother)
{
    std::vector<CMonster*> summoners;
    // Ids 60 to 79 make twenty summoners with one summon apiece, which fills the pool exactly.
    for (uint32_t id = 60; id < 80; ++id)
    {
        summoners.push_back(MakeSummoner(id));
        ASSERT_NE(summoners.back(), nullptr);
        ASSERT_NE(SummonFor(*summoners.back()), kNoObjectID) << "summoner " << id;
    }
    // This summoner has summoned once, so the first entry of its list is its only one.
    const uint32_t oldest = summoners[0]->Summons().GetSummons().begin()->second;
    // All twenty were summoned at the same clock value and are now 1.5 seconds old. The
    // expectation below therefore also settles the tie: the first summoner's monster is taken.
    Wait(1.5f);
    CMonster* late = MakeSummoner(80);
    ASSERT_NE(late, nullptr);
    ASSERT_EQ(SummonFor(*late), oldest) << "the oldest slot's monster moves to the twenty-first summoner";

    // The monster now belongs to summoner 80, so destroying its former owner must leave it alone.
    ASSERT_TRUE(objects.DestroyMonster(60));
    EXPECT_NE(objects.GetMonster(oldest), nullptr) << "the first summoner's going does not take the moved monster";
    ASSERT_TRUE(objects.DestroyMonster(80));
    EXPECT_NE(objects.GetMonster(oldest), nullptr) << "slot 0's monster is hidden for the pool, not destroyed";
}

TEST_F(SummonerDestroyTest, PlayersSummonIntoAPoolOfTheirOwnApartFromTheMonsters)
{
    std::vector<VSmartPtr<CPlayer>> players;
    // Twenty players with one summon apiece would fill a shared pool of the same summon id.
    for (uint32_t id = 200; id < 220; ++id)
    {
        players.push_back(objects.CreatePlayer(hkvVec3(static_cast<float>(id), 0, 0), "summoner", 1, id, false, 0));
        ASSERT_NE(players.back(), nullptr);
        EXPECT_EQ(players.back()->GetCharacterKind(), CharacterIdentity::kCharacterKindPlayer);
        SummonMonsterTrigger trigger;
        trigger.m_nMonsterId = static_cast<int32_t>(kPoolSummonTable);
        trigger.m_aValue[2] = kPoolSummonId;
        players.back()->SummonByTrigger(trigger, 0);
        ASSERT_EQ(players.back()->Summons().GetSummons().size(), 1u) << "player " << id;
    }
    CMonster* monster = MakeSummoner(60);
    ASSERT_NE(monster, nullptr);
    // The clock has not moved since the players' summons, so in a shared pool this one would be
    // refused.
    EXPECT_NE(SummonFor(*monster), kNoObjectID) << "twenty players' summons within the second leave the monsters' "
                                                   "slots of the id free";
}
} // namespace
