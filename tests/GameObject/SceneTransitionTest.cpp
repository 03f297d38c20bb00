// The object manager's scene transitions: what goes before a scene change and after a district or maze has
// loaded, what stays, everything put back on the ground when the play scene becomes active, and the forced
// visibility of the characters while a cut-scene holds the player.
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "GameClient/GameObject/World/CAkashicObject.h"
#include "GameClient/GameObject/World/CDropObject.h"
#include "GameClient/GameObject/World/CGachaEffectObject.h"
#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CPersonalShopObject.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/World/CSocialItemObject.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "Platform/Physics/vHavokCharacterController.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/GroundFloor.h"

#include <gtest/gtest.h>

namespace
{
constexpr uint32_t kTransitionMonsterTable = 160;
constexpr uint32_t kTransitionNpcTable = 161;
constexpr uint32_t kCard = 60011;
constexpr uint16_t kCardBody = 62;
constexpr uint16_t kSocialItem = 60012;
constexpr uint32_t kTransitionPlayerId = 1;
constexpr uint32_t kDropItem = 960000002;
constexpr uint16_t kCharacterPart = 60013;
// The world manager's ground lies this far above the floor it finds.
constexpr float kGroundOffset = 2.0f;

// Builds just the rows these tests look up. The ids in the rows are table keys; the object ids the
// tests hand to the Create calls, such as 3 for the monster of row 160, are a separate set of
// numbers.
Testing::CharacterTableRows TransitionRows()
{
    Testing::CharacterTableRows rows;
    rows.monsters = {Testing::MonsterRow(kTransitionMonsterTable)};
    rows.npcs = {Testing::NpcRow(kTransitionNpcTable)};
    tb_Character_Info warrior;
    warrior.id = 1000;
    warrior.boundRadius = 20;
    warrior.boundHeight = 100;
    rows.characters = {warrior};
    tb_Akashic_Parts body;
    body.id = kCardBody;
    rows.akashicParts = {body};
    tb_Akashic_Records card;
    card.id = kCard;
    // The first part names kCardBody, the id of the parts row just above, so the two have to
    // change together.
    card.f14_16 = {kCardBody, 0, 0};
    rows.akashicRecords = {card};
    tb_Social_Item social;
    social.id = kSocialItem;
    rows.socialItems = {social};
    tb_Item drop;
    drop.id = kDropItem;
    // Links the item to the classification row with id 9 below; the value only has to match in
    // both places.
    drop.Item_Classify = 9;
    tb_Item_Classify classify;
    classify.id = 9;
    rows.items = {drop};
    rows.classifications = {classify};
    tb_Character_Parts part;
    part.id = kCharacterPart;
    part.modelFile = u"Char/Body";
    rows.characterParts = {part};
    return rows;
}

using Testing::Floor;

class SceneTransitionTest : public ::testing::Test
{
protected:
    // The local player exists before any test body runs, so the tests and FillTheWorld add only
    // the others. The true near the end of the call marks it as the local one; the other players
    // are made with false.
    SceneTransitionTest() { objects.CreatePlayer(hkvVec3(), "Me", 1, kTransitionPlayerId, true, 0); }
    ~SceneTransitionTest() override
    {
        // Runs while objects and tables are still alive, since members are destroyed only after
        // this body. The local player is taken down by a call of its own, and the removed entities
        // are freed once both calls are done. The collision surfaces belong to a singleton, so a
        // floor left here would still be found by the next test.
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
    }
    // An interactive object as its box would make it; filed like one the server's box announces.
    CInteractiveObject* Interactive(uint32_t id)
    {
        // The cast gives null both when nothing was created and when the entity is of another
        // class. In either case nothing is filed, and the caller's check for null reports it.
        auto* object = dynamic_cast<CInteractiveObject*>(Vision::Game.CreateEntity("CInteractiveObject", hkvVec3()));
        if (object) objects.AppendEntity(id, object);
        return object;
    }
    // One of every kind the scene reset tells apart.
    void FillTheWorld()
    {
        // The object ids 2 to 9 are fixed, one per kind, and the tests look the objects up by
        // them; ids from 10 up are left for what a test adds itself. The ASSERT macros return from
        // the enclosing function, so this helper has to return void.
        ASSERT_NE(objects.CreatePlayer(hkvVec3(), "Other", 1, 2, false, 0), nullptr);
        ASSERT_NE(objects.CreateMonster(hkvVec3(), 3, kTransitionMonsterTable, nullptr, nullptr), nullptr);
        ASSERT_NE(objects.CreateNpc(hkvVec3(), 4, kTransitionNpcTable, nullptr), nullptr);
        ASSERT_NE(Interactive(5), nullptr);
        ASSERT_NE(objects.CreateGachaEffectObject(hkvVec3(), 6, 0, "", "gacha"), nullptr);
        ASSERT_NE(objects.CreatePersonalShopObject(hkvVec3(), 7, 0, "", "shop"), nullptr);
        ASSERT_NE(objects.CreateSocialItemObject({.objectId = 8, .socialItemId = kSocialItem}), nullptr);
        ASSERT_NE(objects.CreateAkashicObject(hkvVec3(), 9, kCard, "card"), nullptr);
    }

    // Declared before objects on purpose of order: members are built top down and destroyed bottom
    // up, so the rows are there before the first object is created and outlast the last one.
    Testing::CharacterTables tables{TransitionRows()};
    CObjectMng objects;
};

TEST_F(SceneTransitionTest, BeforeASceneChangeTheInteractiveObjectsAndTheClippingExemptionsGo)
{
    FillTheWorld();
    // The count is static and may already have been raised by earlier tests, so only its growth by
    // one is compared.
    const int32_t notices = AnimationTriggerDetectorComponent::GetSceneChangeNoticeCount();
    // The exemption goes by table row (160), not by object id (3), so one entry covers every
    // monster of that row.
    objects.AddClipCheckIgnoreMonsterId(static_cast<int32_t>(kTransitionMonsterTable));
    objects.PrepareSceneChange();
    EXPECT_EQ(AnimationTriggerDetectorComponent::GetSceneChangeNoticeCount(), notices + 1);
    EXPECT_EQ(objects.GetInteractiveObject(5), nullptr);
    EXPECT_NE(objects.GetMonster(3), nullptr) << "the characters wait for the reset";
    EXPECT_NE(objects.GetPlayer(2u), nullptr);

    // Made before the row is exempted a second time, so the distance expected below also shows
    // that adding a row reaches monsters already standing in the world.
    CMonster* later = objects.CreateMonster(hkvVec3(), 10, kTransitionMonsterTable, nullptr, nullptr);
    ASSERT_NE(later, nullptr);
    objects.AddClipCheckIgnoreMonsterId(static_cast<int32_t>(kTransitionMonsterTable));
    EXPECT_EQ(later->GetForcedMoverFarClipDist(), 1000000.0f) << "the exemption was forgotten and is made again";
}

TEST_F(SceneTransitionTest, TheResetAfterALoadKeepsTheLocalPlayerStallsSocialItemsSummonsAndDrops)
{
    FillTheWorld();
    // Takes the table row, like the clipping exemption. The monster created at the end uses the
    // same row, so it could not be made if the entry outlived the reset.
    objects.AddDespawnMonster(kTransitionMonsterTable);
    // Drops are looked up by serial, so the 1 here does not clash with the local player's object
    // id 1.
    ASSERT_NE(objects.CreateDropObject(DropObjectInfo{.itemId = kDropItem, .serial = 1}), nullptr);
    // Asks for one part so that the reset has something to clear. The check below adds the loading
    // and the loaded count, so it does not matter how far the load has come by then.
    ASSERT_NE(objects.GetPlayerLoading(kCharacterPart, 0), nullptr);
    objects.ResetSceneObjects();
    EXPECT_EQ(objects.GetPlayer(2u), nullptr);
    EXPECT_EQ(objects.GetMonster(3), nullptr);
    EXPECT_EQ(objects.GetNpc(4), nullptr);
    EXPECT_EQ(objects.GetInteractiveObject(5), nullptr);
    EXPECT_EQ(objects.GetGachaEffectObject(6), nullptr);
    EXPECT_NE(objects.GetPersonalShopObject(7), nullptr);
    EXPECT_NE(objects.GetSocialItemObject(8), nullptr);
    EXPECT_NE(objects.GetAkashicObject(9), nullptr);
    EXPECT_NE(objects.GetMyPlayer(), nullptr);
    EXPECT_EQ(objects.GetMyPlayerID(), kTransitionPlayerId);
    EXPECT_NE(objects.GetDropObject(1), nullptr);
    EXPECT_EQ(objects.GetLoadingCount() + objects.GetLoadedCount(), 0u);
    EXPECT_NE(objects.CreateMonster(hkvVec3(), 11, kTransitionMonsterTable, nullptr, nullptr), nullptr)
        << "the despawn list of the old scene is gone";
}

TEST_F(SceneTransitionTest, AfterTheResetTheCameraFollowsTheLocalPlayerStillButNoOtherPlayer)
{
    FillTheWorld();
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    // Fetches the modifier afresh on each call, so no pointer to it is kept across a reset.
    const auto lookAt = [&] { return camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT); };
    ASSERT_NE(lookAt(), nullptr);
    camera->SetFollowTarget(objects.GetMyPlayer(), 1, false);
    objects.ResetSceneObjects();
    EXPECT_EQ(lookAt()->GetFollowTarget(), objects.GetMyPlayer());

    // The first reset removed player 2, which leaves the id free; it has to be made again before
    // the camera can follow it.
    ASSERT_NE(objects.CreatePlayer(hkvVec3(), "Other", 1, 2, false, 0), nullptr);
    camera->SetFollowTarget(objects.GetPlayer(2u), 1, false);
    objects.ResetSceneObjects();
    EXPECT_EQ(lookAt()->GetFollowTarget(), nullptr);
    // The main camera is made through a static call and the fixture's destructor does not touch
    // it, so the test removes it itself.
    CLogicCamera_cl::RemoveMainCamera();
}

// With the floor at 100, the local player at 250, the near monster at 180 and the item at 150 are
// 150, 80 and 50 above it and come down. The far monster at 350 is 250 above it, beyond the reach
// of 200, and keeps its height.
TEST_F(SceneTransitionTest, ActivationPutsCharactersAndWorldObjectsOnTheGroundWithin200Units)
{
    VisCollisionToolkit_cl::GetInstance().AddSurface(Floor(100.0f));
    CPlayer* me = objects.GetMyPlayer();
    me->SetPosition_ForLua(hkvVec3(0, 0, 250));
    CMonster* near = objects.CreateMonster(hkvVec3(10, 0, 180), 3, kTransitionMonsterTable, nullptr, nullptr);
    CMonster* far = objects.CreateMonster(hkvVec3(20, 0, 350), 12, kTransitionMonsterTable, nullptr, nullptr);
    CSocialItemObject* item = objects.CreateSocialItemObject({.objectId = 8, .socialItemId = kSocialItem});
    ASSERT_TRUE(near && far && item);
    item->SetPosition(hkvVec3(30, 0, 150));
    objects.PlaceAllOnGround();

    // 100 for the floor plus the offset of 2 gives 102. The creation position is compared as well
    // as the current one, because both are expected to move to the ground.
    const float ground = 100.0f + kGroundOffset;
    EXPECT_FLOAT_EQ(me->GetPosition().z, ground);
    EXPECT_FLOAT_EQ(me->GetCreatePos().z, ground);
    EXPECT_FLOAT_EQ(near->GetPhysicsControl()->GetPosition().z, ground);
    EXPECT_FLOAT_EQ(near->GetCreatePos().z, ground);
    EXPECT_FLOAT_EQ(far->GetPosition().z, 350.0f) << "no ground within 200 units: it stays";
    // Asks for the far monster alone, to show that a failed search is also told by the return
    // value and not just by the unchanged height.
    EXPECT_FALSE(objects.PlaceOnGround(*far));
    EXPECT_FLOAT_EQ(item->GetPosition().z, ground);
}

TEST_F(SceneTransitionTest, ACutSceneHidesEveryCharactersParticlesAndAnInvisiblePlayerStaysHidden)
{
    FillTheWorld();
    // Id 13 is not used by FillTheWorld. The invisible status is set before anything is hidden, so
    // it is already in force when the characters are shown again.
    CPlayer* ghost = objects.CreatePlayer(hkvVec3(), "Ghost", 1, 13, false, 0).GetPtr();
    ASSERT_NE(ghost, nullptr);
    ghost->SetStatus(OBJ_STATUS_INVISIBLE);
    CMoverEx* const everyone[] = {objects.GetMyPlayer(), objects.GetPlayer(2u), ghost,
                                  objects.GetMonster(3),    objects.GetNpc(4),     objects.GetAkashicObject(9)};
    // Hiding takes two calls, one for the local player and one for the others; the list above
    // mixes both groups, so leaving out either call would fail the loop.
    objects.SetMyPlayerParticlesVisible(false);
    objects.SetOthersParticlesVisible(false);
    for (const CMoverEx* mover : everyone)
    {
        SCOPED_TRACE(mover->GetID());
        EXPECT_FALSE(mover->IsComponentParticleForcedVisible());
        EXPECT_EQ(mover->GetVisibleBitmask(), 0u);
    }
    EXPECT_FALSE(objects.GetNpc(4)->IsShown()) << "the NPC's own shown state follows";
    // A mark that went stale while the NPC was hidden.
    objects.GetNpc(4)->SetQuestIcon(12345, 0);
    objects.SetMyPlayerParticlesVisible(true);
    objects.SetOthersParticlesVisible(true);
    EXPECT_TRUE(objects.GetNpc(4)->IsShown());
    // Filled by the quest manager's call below; the test compares only the returned status.
    uint32_t episode = 0;
    // The expected state is asked of the quest manager rather than written as a number, so the
    // check holds whatever the quest data says. The stale 12345 set above must be gone.
    EXPECT_EQ(objects.GetNpc(4)->GetQuestState(),
              CQuestMgr::GetInstance().GetEpisodeStatusByNPCID(
                  static_cast<uint32_t>(objects.GetNpc(4)->GetResourceIndex()), episode))
        << "a shown NPC's quest mark is brought up to date";
    for (const CMoverEx* mover : everyone)
    {
        SCOPED_TRACE(mover->GetID());
        // Turns the expectation around for the ghost alone: both values must be false for it and
        // true for the rest, so a show call that ignored the invisible status would fail here.
        const bool shown = mover != ghost;
        EXPECT_EQ(mover->IsComponentParticleForcedVisible(), shown);
        EXPECT_EQ(mover->GetVisibleBitmask() != 0, shown);
    }
}
} // namespace

namespace
{
// Both players are expected to stop, the other one too, although the method's name speaks only of
// the local player's summons.
TEST_F(SceneTransitionTest, HidingThePlayersSummonsEndsTheirRunningAttacks)
{
    FillTheWorld();
    CPlayer* const players[] = {objects.GetMyPlayer(), objects.GetPlayer(2u)};
    for (CPlayer* player : players)
    {
        ASSERT_NE(player, nullptr);
        // Walking first makes the standing motion expected below a real change; without it the
        // check could pass on a player that had been standing all along.
        player->ChangeMotion(eMotion_Walk, 1, 1);
        player->SetStatus(OBJ_STATUS_ATTACK);
    }
    objects.HideMyPlayerSummons();
    for (const CPlayer* player : players)
    {
        SCOPED_TRACE(player->GetID());
        EXPECT_EQ(player->m_sMotion, eMotion_Stand);
    }
}

TEST_F(SceneTransitionTest, AnEntityNamedByItsKeyIsNeverClippedByDistance)
{
    VisBaseEntity_cl* gate = Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3());
    ASSERT_NE(gate, nullptr);
    gate->SetObjectKey("CastleGate");
    gate->SetFarClipDistance(3000.0f);
    // A null key and a key no entity bears must both be harmless: the gate keeps its 3000. Only
    // the exact key raises the distance to 1000000, the same value an exempted monster gets.
    objects.AddClipCheckIgnoreEntityByObjectKey(nullptr);
    objects.AddClipCheckIgnoreEntityByObjectKey("NoSuchGate");
    EXPECT_EQ(gate->GetFarClipDistance(), 3000.0f);
    objects.AddClipCheckIgnoreEntityByObjectKey("CastleGate");
    EXPECT_EQ(gate->GetFarClipDistance(), 1000000.0f);
    // The gate was made directly by the engine and never filed with the object manager, so
    // DeleteAll would not find it. The fixture's destructor then frees it with the other removed
    // entities.
    Vision::Game.RemoveEntity(gate);
}
} // namespace
