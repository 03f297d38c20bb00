// The local player's pick-up key: a drop within reach is asked for unless a nearby NPC stands nearer, a drop
// beyond 200 is left, nothing happens while looting or acting; the NPC the key talks to is the nearest shown
// one that can be talked to within 300; a visitor at a flowerpot is turned away once five have helped.
#include "GameClient/GameObject/World/CDropObject.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/Manager/DropObjectHandler.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "tests/Camera/CurrentPlayScene.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/RoomPollen.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
// Presses the pick-up key by calling ActionPickup on a real player and checks the returned
// PickupResult together with what changed in the world. The fixture builds the tables, the object
// manager and the player, and its helpers place landed drops and NPCs along the x axis. The drop
// handler, the room manager, the log level and the engine's timer are shared beyond a single test,
// so the fixture or the test body has to put back what it changes. Candidates for NPC and
// flowerpot are mostly stored by hand, which keeps the marker search out of the key's tests.
constexpr uint32_t kPickedUpSword = 100200;
constexpr uint32_t kPickupTalkingNpc = 401;
constexpr uint32_t kPickupSilentNpc = 402;
constexpr uint32_t kPickupPlayerId = 7;

// The sword's Item_Classify of 9 matches the id of the single classification row, so the two rows
// have to change together.
Testing::CharacterTableRows PickupRows()
{
    Testing::CharacterTableRows rows;
    tb_Item sword;
    sword.id = kPickedUpSword;
    sword.Item_Classify = 9;
    tb_Item_Classify classify;
    classify.id = 9;
    rows.items = {sword};
    rows.classifications = {classify};
    tb_NPC talking = Testing::NpcRow(kPickupTalkingNpc);
    // The one field set differently between the two NPC rows; it is what lets the marker search
    // accept the one and pass over the other.
    talking.f11 = 1;
    rows.npcs = {talking, Testing::NpcRow(kPickupSilentNpc)};
    return rows;
}

class LocalPlayerPickupTest : public ::testing::Test
{
protected:
    LocalPlayerPickupTest() { CDebugLog::GetInstance()->SetNormalLogLv(2); }
    // The body runs before the members are destroyed, so the tables and the object manager still
    // exist while the drops, NPCs and player are taken down. Removed entities are freed last, once
    // everything above has been let go.
    ~LocalPlayerPickupTest() override
    {
        CDebugLog::GetInstance()->SetNormalLogLv(m_logLevel);
        CMyRoomMgr::GetInstance().Reset();
        objects.ClearDropObjects();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
    }
    // A drop that has landed at the point and lies on the ground (the pick-up key takes no falling drop).
    CDropObject& DropAt(float x)
    {
        auto block = std::make_unique<DropGroup>();
        block->entries[0] = DropGroupEntry{.itemId = kPickedUpSword, .amount = 1, .serial = 77, .position = hkvVec3(x, 0, 0)};
        DropObjectHandler& drops = ContentsSnapshot::GetInstance().GetDropObjectHandler();
        CDropObject* drop = drops.CreateDropFromRecord(std::move(block), 0);
        EXPECT_NE(drop, nullptr);
        drop->SetPosition(hkvVec3(x, 0, 0));
        // The landing point equals the drop's own position, so falling does not carry it away from
        // the x that the tests use as its distance.
        drop->m_vLandingPos = hkvVec3(x, 0, 0);
        drop->SetCreation();
        // At most 100 frames of 0.1 s, ten simulated seconds: a drop that never lands fails the
        // expectation below instead of hanging the test.
        for (int32_t frame = 0; frame < 100 && !drop->HasLanded(); ++frame)
        {
            Vision::GetTimer()->SetTimeDifference(0.1f);
            drop->ThinkFunction();
        }
        // Back to a standing clock, so that later code in the test does not go on with steps of
        // 0.1 s.
        Vision::GetTimer()->SetTimeDifference(0.0f);
        EXPECT_TRUE(drop->HasLanded());
        drops.SetSendLockEnd(0.0f); // a request of an earlier case must not hold this drop in the air
        drops.UpdateDrops(2.0f * DropObjectHandler::kTickInterval);
        // Exactly one landed drop also means that none is left from before. A test that calls
        // DropAt again has to clear the object manager's drops and the handler first, as the loops
        // below do.
        EXPECT_EQ(drops.GetLandedCount(), 1u);
        return *drop;
    }
    // The id names this one object and the table names its row in PickupRows, so several NPCs can
    // share a row. The tests read x as the distance from the player.
    CNpc& NpcAt(uint32_t id, uint32_t table, float x)
    {
        CNpc* npc = objects.CreateNpc(hkvVec3(x, 0, 0), id, table, "");
        EXPECT_NE(npc, nullptr);
        return *npc;
    }
    // Reads the mark on the drop itself, so a test can tell that the drop was left alone whatever
    // ActionPickup returned.
    static bool PickupAsked(const CDropObject& drop)
    {
        return (drop.GetObjectFlags() & CDropObject::kFlagPickupRequested) != 0;
    }

    // Declared first and therefore initialised before the constructor's body sets level 2: it
    // holds the level the destructor has to restore. The order below matters too, since the player
    // is made inside objects and is only a reference to it.
    const int32_t m_logLevel = CDebugLog::GetInstance()->GetNormalLogLv();
    Testing::LogCapture log;
    Testing::CharacterTables tables{PickupRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, kPickupPlayerId, "me");
};

TEST_F(LocalPlayerPickupTest, ANearerNpcIsTalkedToAndTheDropIsLeft)
{
    CDropObject& drop = DropAt(150);
    // The candidate is stored directly, without a marker search. With the NPC at 100 and the drop
    // at 150 both are in reach, so only the distance decides.
    player.Nearby().SetNpcId(NpcAt(9, kPickupTalkingNpc, 100).GetID());
    EXPECT_EQ(player.Nearby().ActionPickup(nullptr), LocalPlayerNearby::PickupResult::kNpc);
    EXPECT_FALSE(PickupAsked(drop));
}

TEST_F(LocalPlayerPickupTest, ADropIsAskedForOnlyWithinTwoHundred)
{
    // The limit is exclusive: 250 and 200 itself give nothing, 199.5 gives the drop. The null
    // argument leaves it to ActionPickup to find the drop.
    const struct
    {
        float distance;
        LocalPlayerNearby::PickupResult result;
    } kCases[] = {{250, LocalPlayerNearby::PickupResult::kNothing}, {200, LocalPlayerNearby::PickupResult::kNothing},
                  {199.5f, LocalPlayerNearby::PickupResult::kDrop}};
    // (A request locks further ones for a second: the one that asks comes last.)
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.distance);
        CDropObject& drop = DropAt(c.distance);
        EXPECT_EQ(player.Nearby().ActionPickup(nullptr), c.result);
        EXPECT_EQ(PickupAsked(drop), c.result == LocalPlayerNearby::PickupResult::kDrop);
        objects.ClearDropObjects();
        // The handler keeps its own record of landed drops, so clearing the object manager alone
        // would let the next DropAt count two.
        ContentsSnapshot::GetInstance().GetDropObjectHandler().Clear();
        Vision::Game.FreeRemovedEntities();
    }
}

TEST_F(LocalPlayerPickupTest, TheKeyDoesNothingWhileLootingOrActing)
{
    // At 50 and handed over directly, the drop would be in reach; only the player's state can hold
    // the key back.
    CDropObject& drop = DropAt(50);
    player.m_sMotion = eMotion_Looting;
    EXPECT_EQ(player.Nearby().ActionPickup(&drop), LocalPlayerNearby::PickupResult::kNothing);
    // Standing again before the attack status is set, so the second refusal comes from the status
    // and not from the looting motion.
    player.m_sMotion = eMotion_Stand;
    player.SetStatus(OBJ_STATUS_ATTACK);
    EXPECT_EQ(player.Nearby().ActionPickup(&drop), LocalPlayerNearby::PickupResult::kNothing);
    EXPECT_FALSE(PickupAsked(drop));
}

TEST_F(LocalPlayerPickupTest, TheNpcMarkerIsTheNearestShownTalkableNpcWithinThreeHundred)
{
    // The silent NPC at 50 and the hidden one at 80 are both nearer than the expected one at 250,
    // so a search that skipped either check would return the wrong NPC. The one at 280 is valid
    // but farther.
    NpcAt(11, kPickupSilentNpc, 50);
    CNpc& hidden = NpcAt(12, kPickupTalkingNpc, 80);
    hidden.SetShow(false);
    CNpc& talking = NpcAt(13, kPickupTalkingNpc, 250);
    NpcAt(14, kPickupTalkingNpc, 280);
    EXPECT_EQ(player.Nearby().FindNearestNpcMarker(LocalPlayerNearby::kNpcTalkRange), &talking);
    EXPECT_EQ(player.Nearby().FindNearestNpcMarker(250), nullptr) << "the distance itself is not nearer";
    // No NPC was made with id 99, so the stored candidate leads to no object.
    player.Nearby().SetNpcId(99);
    EXPECT_EQ(player.Nearby().ActionPickup(nullptr), LocalPlayerNearby::PickupResult::kNothing)
        << "a vanished NPC is skipped";
}

TEST_F(LocalPlayerPickupTest, AVisitorAtAFlowerpotIsToldWhyTheyCannotHelp)
{
    CMyRoomMgr& room = CMyRoomMgr::GetInstance();
    // Room 900 is not the player's own id 7, which makes the player a visitor.
    room.EnterRoom(900);
    player.Nearby().SetPollen(0);
    room.UpdatePollen(Testing::GrowingPollen(1, 10, {1, 2, 3, 4, 5}));
    // A refused visitor still gets kPollen: the flowerpot has used up the key press, and only the
    // help item shows whether watering began.
    EXPECT_EQ(player.Nearby().ActionPickup(nullptr), LocalPlayerNearby::PickupResult::kPollen);
    EXPECT_EQ(player.Nearby().GetPollenHelpItem(), 0) << "five helpers: 34026, no watering";
    room.UpdatePollen(Testing::GrowingPollen(1, 10, {kPickupPlayerId}));
    player.Nearby().ActionPickup(nullptr);
    EXPECT_EQ(player.Nearby().GetPollenHelpItem(), 0) << "already helped: 34027";
    room.UpdatePollen(Testing::GrowingPollen(1, 101));
    player.Nearby().ActionPickup(nullptr);
    EXPECT_EQ(player.Nearby().GetPollenHelpItem(), 0) << "fully grown: 34028";
    // 100 can still be watered while 101 above counts as fully grown, and one other helper is no
    // obstacle. The help item is 0 for no watering, so flowerpot 0 shows up as 1.
    room.UpdatePollen(Testing::GrowingPollen(1, 100, {1}));
    player.Nearby().ActionPickup(nullptr);
    EXPECT_EQ(player.Nearby().GetPollenHelpItem(), 1) << "the watering of flowerpot 0 starts";
    room.LeaveRoom();
    // Clears the 1 left by the watering that just started, so that only the missing room is left
    // to decide the result.
    player.Nearby().SetPollenHelpItem(0);
    EXPECT_EQ(player.Nearby().ActionPickup(nullptr), LocalPlayerNearby::PickupResult::kNothing) << "outside a room";
}
TEST_F(LocalPlayerPickupTest, AFlowerpotNearerThanADropIsTendedAndAFartherOneLeavesTheDrop)
{
    Testing::CurrentPlayScene& play = Testing::CurrentPlayScene::MakeCurrent();
    player.MyRoom().SetLayoutCount(1);
    play.ApplyMyRoomLayout();
    VisBaseEntity_cl* pot = Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3(100.0f, 0.0f, 0.0f), nullptr);
    pot->SetObjectKey("Flowerpot_Normal_A");
    CMyRoomMgr& room = CMyRoomMgr::GetInstance();
    room.EnterRoom(900);
    room.UpdatePollen(Testing::GrowingPollen(1, 10, {1}));
    // The flowerpot stands at 100, so a drop at 150 loses to it and a drop at 50 wins.
    const struct
    {
        float dropAt;
        LocalPlayerNearby::PickupResult result;
    } kCases[] = {{150, LocalPlayerNearby::PickupResult::kPollen}, {50, LocalPlayerNearby::PickupResult::kDrop}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.dropAt);
        // Past the pause after any earlier pick-up request.
        Vision::GetTimer()->SetTime(Vision::GetTimer()->GetTime() + 2.0f);
        // Both are set again in each pass, because the first case leaves the help item at 1 and
        // the second expects 0.
        player.Nearby().SetPollen(0);
        player.Nearby().SetPollenHelpItem(0);
        CDropObject& drop = DropAt(c.dropAt);
        EXPECT_EQ(player.Nearby().ActionPickup(nullptr), c.result);
        EXPECT_EQ(PickupAsked(drop), c.result == LocalPlayerNearby::PickupResult::kDrop);
        EXPECT_EQ(player.Nearby().GetPollenHelpItem(), c.result == LocalPlayerNearby::PickupResult::kPollen ? 1 : 0);
        objects.ClearDropObjects();
        ContentsSnapshot::GetInstance().GetDropObjectHandler().Clear();
        Vision::Game.FreeRemovedEntities();
    }
    // The pot was created directly in the engine and belongs to no object manager, so the test
    // removes it itself; the fixture's destructor then frees it.
    Vision::Game.RemoveEntity(pot);
    Testing::CurrentPlayScene::End();
}

TEST_F(LocalPlayerPickupTest, WithoutTheHeadUpDisplayTheMarkerSearchLeavesEveryCandidateNone)
{
    // An NPC that could be talked to at 100 and a flowerpot are stored first, so the empty values
    // below prove that the search cleared them. No NPC is id 0, while no flowerpot needs kNoPollen
    // because 0 is a valid flowerpot.
    player.Nearby().SetNpcId(NpcAt(9, kPickupTalkingNpc, 100).GetID());
    player.Nearby().SetPollen(1);
    player.MarkerPlates().UpdateNearbyTargetMarkers();
    EXPECT_EQ(player.Nearby().GetNpcId(), 0u);
    EXPECT_EQ(player.Nearby().GetPollen(), LocalPlayerNearby::kNoPollen);
    EXPECT_EQ(player.Nearby().ActionPickup(nullptr), LocalPlayerNearby::PickupResult::kNothing);
}
} // namespace
