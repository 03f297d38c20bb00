// A player's set-up and frame: who the mouse can point at, the once-a-second check of a player the server has
// declared out of view, the aim of the weapon in the second hand, the turns a player takes and the hold that
// stops them, the walk under an upper-body action, what an equipment rebuild puts back, and the health a player
// starts with.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/PlayerDynamicLoadingSet.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/SceneInterface.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/CAttachItem.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>

namespace
{
using Testing::kWarriorRow;
// The tests put items on by the same ids under which PlayerSetUpRows files the rows, so these
// constants tie the two together and must stay distinct.
constexpr uint32_t kLinkedCoat = 941000001;
constexpr uint32_t kBodyWithCoat = 941000002;
constexpr uint32_t kBodyWithoutCoat = 941000003;
constexpr uint32_t kSecondHandShield = 941000004;
// Two swords with models of their own, worn in the weapon slot (item-table slot kind 1).
constexpr uint32_t kPickedSword = 941000005;
// Only the item id tells this sword from kPickedSword, because PlayerSetUpRows gives both the same
// model row and the same kind.
constexpr uint32_t kOtherSword = 941000006;
constexpr uint8_t kWeaponKind = 1;

// Builds one item row. Item_Classify repeats the id, so a classification row made for the same id
// belongs to this item, which is how the swords get their slot kind. The link flag goes to rollup
// and the linked id to Alter; 0 in both makes a plain item such as the shield.
tb_Item LinkedItemRow(uint32_t id, uint8_t linkFlag, uint32_t linkedId)
{
    tb_Item row;
    row.id = id;
    row.Item_Classify = id;
    row.rollup = linkFlag;
    row.Alter = linkedId;
    return row;
}

// One class, four items without a model id and two swords with one. Tests that need an entity of
// the item's own from EquipChange alone must use a sword.
Testing::CharacterTableRows PlayerSetUpRows()
{
    tb_Character_Info warrior;
    warrior.id = kWarriorRow;
    warrior.classOpen = 1;
    Testing::CharacterTableRows rows;
    rows.characters = {warrior};
    // The body worn with the coat links to its form without it; the coat carries the link flag.
    rows.items = {LinkedItemRow(kLinkedCoat, 1, 0), LinkedItemRow(kBodyWithCoat, 0, kBodyWithoutCoat),
                  LinkedItemRow(kBodyWithoutCoat, 1, 0), LinkedItemRow(kSecondHandShield, 0, 0)};
    for (const uint32_t sword : {kPickedSword, kOtherSword})
    {
        tb_Item row = LinkedItemRow(sword, 0, 0);
        // Matches the id of the single model row added after the loop.
        row.Item_Model_ID = 1;
        rows.items.push_back(row);
        rows.classifications.push_back(Testing::ItemClassifyRow(sword, kWeaponKind));
    }
    rows.itemModels = {Testing::ItemModelRow(1, u"Items/Sword.model")};
    return rows;
}

// Compares addresses in the player-kind list only. It is asked about worn swords as well as
// players, because a sword worn by another player is filed under that same kind; an entity listed
// under some other kind would count as not listed.
bool IsListedForPicking(const VisBaseEntity_cl* entity)
{
    const auto& players = InterActionManager::GetInstance().GetEntities(InterActionManager::kKindPlayer);
    return std::find(players.begin(), players.end(), entity) != players.end();
}

// Stands in for the play scene: only its name counts here. The scene manager owns it.
class NamedPlayScene : public SceneInterface
{
public:
    // The test passes the same name to AddScene, so the two have to agree.
    NamedPlayScene() : SceneInterface("PlayScene", 0) {}
    int32_t ActivateScene() override { return 0; }
    int32_t DeactivateScene() override { return 0; }
    int32_t QueryScene(int32_t) override { return 0; }
    void DoUpdateScene(float) override {}
    int32_t RenderScene() override { return 0; }
};

// Holds the tables and the object manager for one test. The managers touched in TearDown are
// shared by the whole process, so whatever a test changes in them has to be put back, or the next
// test starts from it.
class PlayerSetUpTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Runs after the test body has returned, so the smart pointers declared there have already
        // let go of their players. The pick lists are reset last, once the object manager has
        // given up its entities.
        CGeneral::GetInstance()->m_iTestClient = 0;
        GameWorldManager::s_currentWorldKind = 0;
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        InterActionManager::GetInstance().Reset();
    }

    // Makes another player with a class row and its animations. Ids count up from 701, clear of
    // the 11 the tests give the local player. The player is entered neither in the object manager
    // nor in the engine's list; a test that needs one of those does it itself, and here only the
    // returned pointer holds the player.
    VSmartPtr<CPlayer> Player()
    {
        VSmartPtr<CPlayer> player = new CPlayer();
        player->InitPlayer(++m_nextId, u"Someone", 1);
        player->SetCharacterInfo(GameTableManager::GetInstance()->FindCharacterInfo(kWarriorRow));
        player->RegisterAnimations();
        return player;
    }

    // Declared before the object manager, so the rows exist before any object does and are
    // destroyed after it.
    Testing::CharacterTables tables{PlayerSetUpRows()};
    CObjectMng objects;
    uint32_t m_nextId = 700;
};

// Online nothing sets the maxima before the server's stat list: a player that started at 0 showed an empty health
// gauge for every hit-point message until then.
TEST_F(PlayerSetUpTest, APlayerStartsWithThreeThousandHitPointsOfThreeThousand)
{
    const VSmartPtr<CPlayer> other = Player();
    EXPECT_FLOAT_EQ(other->Stats().GetMaxHP(), 3000.0f);
    EXPECT_FLOAT_EQ(other->Stats().GetHP(), 3000.0f);
    // The local player is made another way than through Player(), so its starting health is
    // checked separately. No row of PlayerSetUpRows names a hit-point value.
    const CMyPlayer& me = Testing::MakeLocalPlayer(objects, 11);
    EXPECT_FLOAT_EQ(me.Stats().GetMaxHP(), 3000.0f);
    EXPECT_FLOAT_EQ(me.Stats().GetHP(), 3000.0f);
}

TEST_F(PlayerSetUpTest, OnlyOtherPlayersAreAmongWhatTheMouseCanPointAt)
{
    CMyPlayer& me = Testing::MakeLocalPlayer(objects, 11);
    EXPECT_FALSE(IsListedForPicking(&me)) << "a pick through the own body reaches what stands behind it";
    VSmartPtr<CPlayer> other = Player();
    Vision::Game.AddEntity(other.GetPtr());
    EXPECT_TRUE(IsListedForPicking(other.GetPtr()));
    // Called by hand while the smart pointer still holds the player, so the entry is seen to go
    // through this call and not through the object's end.
    other->DeInitFunction();
    EXPECT_FALSE(IsListedForPicking(other.GetPtr()));
    Vision::Game.RemoveEntity(other.GetPtr()); // the engine's list outlives the test
}

// Another player's worn item is among what the mouse can point at, as the player; the entity of an item taken off
// or replaced leaves the lists, and so does one the plug-in lets go of by itself.
TEST_F(PlayerSetUpTest, AnotherPlayersWornItemPicksThePlayerAndLeavesTheListsWithItsEntity)
{
    InterActionManager& interactions = InterActionManager::GetInstance();
    // Started here and shut down at the end of the test; the next test covers an item filed
    // without a start.
    interactions.Init();
    VSmartPtr<CPlayer> other = Player();
    // Keeps the player's own body away from the ray, which runs along x = 0, so that a hit can
    // only come from the sword.
    other->SetPosition(hkvVec3(500.0f, 0.0f, 0.0f));
    Vision::Game.AddEntity(other.GetPtr());
    ASSERT_TRUE(other->EquipChange(CharacterEquipmentModels::kWeaponSlot, kPickedSword));
    // The slot's item object is kept through all the steps below, while its entity comes and goes.
    // That is why the entity is asked for again each time and never kept across a step.
    CItem* weapon = other->GetEquip()->GetEquipItem(CharacterEquipmentModels::kWeaponSlot);
    VisBaseEntity_cl* sword = weapon->GetEntity();
    ASSERT_NE(sword, nullptr);
    EXPECT_TRUE(IsListedForPicking(sword));
    // Drawn (out of battle the sword is sheathed and hidden, and a trace passes it by) and on the ray.
    sword->SetVisibleBitmask(0xFFFFFFFFu);
    sword->SetPosition(hkvVec3(0.0f, 150.0f, 0.0f));
    // Counted from the sword's position at y = 150, the box spans y 100 to 200 and heights 0 to
    // 200. The ray at x = 0 and height 100 therefore passes through its middle.
    sword->SetCustomTraceBBox(hkvAlignedBBox(hkvVec3(-50.0f, -50.0f, 0.0f), hkvVec3(50.0f, 50.0f, 200.0f)));
    float distance = 0.0f;
    EXPECT_EQ(interactions.PickInteraction(hkvVec3(0.0f, -1000.0f, 100.0f), hkvVec3(0.0f, 9000.0f, 100.0f), distance),
              other.GetPtr())
        << "a ray through the sword picks the player who wears it";

    // Looks through the lists of all kinds for an address held as a plain number. The entity once
    // at that address may be gone by now, so it is compared and never dereferenced.
    const auto listedAnywhere = [&interactions](uintptr_t address)
    {
        const auto& all = interactions.GetEntities();
        return std::any_of(all.begin(), all.end(),
                           [address](const VisBaseEntity_cl* entity) { return reinterpret_cast<uintptr_t>(entity) == address; });
    };
    // One change of the weapon slot, and whether the slot afterwards has an entity that is listed
    // for picking.
    struct Step
    {
        const char* name;
        std::function<void()> change;
        bool newEntityListed;
    };
    // The steps build on each other, so their order counts. After the plug-in's release the item
    // has no listed entity, and the third step has to bring a new one; it asks for kPickedSword
    // while the slot was last given kOtherSword, so the call is a real change of item.
    const Step steps[] = {
        {"another sword replaces it", [&] { ASSERT_TRUE(other->EquipChange(CharacterEquipmentModels::kWeaponSlot, kOtherSword)); },
         true},
        {"the plug-in lets the entity go", [&] { weapon->ReleaseResource(); }, false},
        {"the sword put back", [&] { ASSERT_TRUE(other->EquipChange(CharacterEquipmentModels::kWeaponSlot, kPickedSword)); },
         true},
        {"the sword taken off", [&] { ASSERT_TRUE(other->EquipChange(CharacterEquipmentModels::kWeaponSlot, 0)); },
         false}};
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        // Taken as a number before the change, since the step may free the entity.
        const auto before = reinterpret_cast<uintptr_t>(weapon->GetEntity());
        step.change();
        VisBaseEntity_cl* now = weapon->GetEntity();
        // A new entity can be created at the address of the one just freed. In that case the
        // address is rightly listed again, and the check for the old entity would prove nothing.
        if (before != reinterpret_cast<uintptr_t>(now))
        {
            EXPECT_FALSE(listedAnywhere(before)) << "no list keeps it";
        }
        // No entity at all and an entity that is not listed both count as false here.
        EXPECT_EQ(now != nullptr && IsListedForPicking(now), step.newEntityListed);
    }
    other->DeInitFunction();
    Vision::Game.RemoveEntity(other.GetPtr());
    interactions.Shutdown();
}

// A worn item filed while the manager had not yet started (as in a test without start-up) still leaves the lists
// when it goes away with its player.
TEST_F(PlayerSetUpTest, AWornItemFiledBeforeStartUpLeavesTheListsWithItsPlayer)
{
    InterActionManager& interactions = InterActionManager::GetInstance();
    // Puts the manager into the state before start-up, whatever ran earlier, so the sword below is
    // filed while it is not started.
    interactions.Shutdown();
    // Declared outside the inner block because it is compared after the player and the sword are
    // gone.
    uintptr_t swordAddress = 0;
    {
        VSmartPtr<CPlayer> other = Player();
        Vision::Game.AddEntity(other.GetPtr());
        ASSERT_TRUE(other->EquipChange(CharacterEquipmentModels::kWeaponSlot, kPickedSword));
        VisBaseEntity_cl* sword = other->GetEquip()->GetEquipItem(CharacterEquipmentModels::kWeaponSlot)->GetEntity();
        ASSERT_NE(sword, nullptr);
        ASSERT_TRUE(IsListedForPicking(sword));
        swordAddress = reinterpret_cast<uintptr_t>(sword);
        // The engine's list must let go before the block ends; otherwise it would hold the player
        // beyond the smart pointer and the sword would not go away here.
        Vision::Game.RemoveEntity(other.GetPtr());
    }
    const auto& all = interactions.GetEntities();
    EXPECT_TRUE(std::none_of(all.begin(), all.end(), [swordAddress](const VisBaseEntity_cl* entity)
                             { return reinterpret_cast<uintptr_t>(entity) == swordAddress; }))
        << "no list keeps the sword that went with its player";
    interactions.Shutdown();
}

// Two conditions are taken apart: both players in the loop are on the out list but only one was
// made from a record, and the third has a record but is not on the list.
TEST_F(PlayerSetUpTest, APlayerOutOfViewButStillHereGoesOnTheZombieListOnceASecondWhenMadeFromARecord)
{
    CMyPlayer& me = Testing::MakeLocalPlayer(objects, 11);
    VSmartPtr<CPlayer> lingering = Player();
    VSmartPtr<CPlayer> withoutRecord = Player();
    lingering->CreatePlayer(STCharInfoEx{});
    me.OutOfView().AddToOutList(lingering->GetID());
    me.OutOfView().AddToOutList(withoutRecord->GetID());
    for (CPlayer* player : {lingering.GetPtr(), withoutRecord.GetPtr()})
    {
        player->CalcAbility();
        EXPECT_FLOAT_EQ(player->GetOutOfViewCheckTime(), 1.0f);
        // Leaves 0.4 s of the second, so the check is not due yet; the 0.5 s that follow carry it
        // past the end.
        player->CheckOutOfViewPresence(0.6f);
    }
    EXPECT_FALSE(me.OutOfView().IsInZombieList(lingering->GetID())) << "0.6 s: the second is not over";
    lingering->CheckOutOfViewPresence(0.5f);
    withoutRecord->CheckOutOfViewPresence(0.5f);
    EXPECT_TRUE(me.OutOfView().IsInZombieList(lingering->GetID()));
    // The countdown starts again at a full second. The 0.1 s by which the steps overran, 0.6 + 0.5
    // = 1.1, is not taken off the next one.
    EXPECT_FLOAT_EQ(lingering->GetOutOfViewCheckTime(), 1.0f);
    EXPECT_FALSE(me.OutOfView().IsInZombieList(withoutRecord->GetID()))
        << "a player not made from a record is left alone";

    VSmartPtr<CPlayer> backInView = Player();
    backInView->CreatePlayer(STCharInfoEx{});
    // A whole second in one step, so that it is the missing entry in the out list, not the time,
    // that keeps this player off the zombie list.
    backInView->CheckOutOfViewPresence(1.0f);
    EXPECT_FALSE(me.OutOfView().IsInZombieList(backInView->GetID())) << "not in the out list";
}

TEST_F(PlayerSetUpTest, TheWeaponOfTheSecondHandAimsAtTheLinkedEntityWhileTheActionAsksElseItsAimIsReset)
{
    VSmartPtr<CPlayer> player = Player();
    VSmartPtr<CPlayer> target = Player();
    target->SetPosition(hkvVec3(10.0f, 20.0f, 30.0f));
    // The link below holds only an id, so the target has to be in the object manager to be found;
    // Player() does not put it there.
    objects.AppendEntity(target->GetID(), target.GetPtr());
    CItem* shield = player->CreateEquip().GetEquipItem(CharacterEquipmentModels::kLeftHandSlot);
    *shield = CItem(CharacterEquipmentModels::kLeftHandSlot, kSecondHandShield);
    // Attaching gives the shield the entity whose aim is checked. Its row has no model id, so the
    // test does not leave this to an equipment change.
    shield->AttachItem(*player, "LeftWeapon_Bone01", "", "", 0);
    auto* entity = dynamic_cast<CAttachItem*>(shield->GetEntity());
    ASSERT_NE(entity, nullptr);

    // Each call stands for one frame. The counters of resets and aims tell the three cases apart:
    // no aim asked for leaves both alone, an aim without a link resets, and an aim with a link
    // points at the target's position.
    player->PreThinkFunction();
    EXPECT_EQ(entity->GetWeaponTargetResets(), 0) << "the action does not ask for an aim";
    player->Links().SetWeaponTargetMode(1);
    player->PreThinkFunction();
    EXPECT_EQ(entity->GetWeaponTargetResets(), 1) << "no linked entity";
    player->Links().SetLinkedEntityID(target->GetID());
    player->PreThinkFunction();
    EXPECT_EQ(entity->GetWeaponTargetAims(), 1);
    EXPECT_EQ(entity->GetWeaponTarget(), hkvVec3(10.0f, 20.0f, 30.0f));
}

// Yaw is the facing the player has at once, destYaw the one it is to turn to. The hold stops mode
// 2 altogether, but mode 1 turns the player to 90 even while held.
TEST_F(PlayerSetUpTest, APlayerTurnsAtOnceExceptInModeThreeAndNotAtAllWhileAnActionHoldsItsFacing)
{
    struct Case
    {
        const char* name;
        uint8_t mode;
        bool held;
        float yaw;
        float destYaw;
    };
    const Case cases[] = {{"mode 1", 1, false, 90.0f, 90.0f},
                          {"mode 2", 2, false, 90.0f, 90.0f},
                          {"mode 3 keeps only the yaw to turn to", 3, false, 0.0f, 90.0f},
                          {"mode 1 while held", 1, true, 90.0f, 90.0f},
                          {"mode 2 while held", 2, true, 0.0f, 0.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        VSmartPtr<CPlayer> player = Player();
        player->SetOrientationYaw(0.0f);
        // Both angles start at 0, so a 0 in the table means that the call left that angle
        // untouched.
        player->Turn().SetDestYaw(0.0f);
        if (c.held) player->ActionTriggers().Hold(-1.0f);
        player->SetDestYawMode(90.0f, c.mode);
        EXPECT_FLOAT_EQ(player->GetOrientationYaw(), c.yaw);
        EXPECT_FLOAT_EQ(player->Turn().GetDestYaw(), c.destYaw);
    }
}

TEST_F(PlayerSetUpTest, AHeldFacingIgnoresATurnTowardsAPoint)
{
    VSmartPtr<CPlayer> player = Player();
    // A known start, so that 0 afterwards shows the ignored turn.
    player->Turn().SetDestYaw(0.0f);
    player->ActionTriggers().Hold(-1.0f);
    player->SetDirectionTo(hkvVec3(100.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(player->Turn().GetDestYaw(), 0.0f);
    player->ActionTriggers().ReleaseHold();
    // The same call as before, now without the hold, shows that the point does ask for a turn and
    // that only the hold stopped it. The check is that the angle changes, not which angle it
    // becomes.
    player->SetDirectionTo(hkvVec3(100.0f, 0.0f, 0.0f));
    EXPECT_NE(player->Turn().GetDestYaw(), 0.0f);
}

TEST_F(PlayerSetUpTest, WithReducedEffectsAnotherPlayersParticlesShowOutsideMazesAndHideInThem)
{
    SceneManager& scenes = SceneManager::GetInstance();
    auto* playScene = new NamedPlayScene();
    // The scene has to be current before the effects are applied, so it is added and entered
    // first, and TransitScene must report 0 for the rest to mean anything.
    scenes.Init();
    scenes.AddScene("PlayScene", playScene);
    ASSERT_EQ(scenes.TransitScene(playScene), 0);
    CMyPlayer& me = Testing::MakeLocalPlayer(objects, 11);
    // The component is handed to the player by AddComponent; the pointer is kept only to ask for
    // its visibility.
    auto* ownParticles = new VCharacterParticleComponent("FXs\\test.XML");
    me.AddComponent(ownParticles);
    VSmartPtr<CPlayer> other = Player();
    auto* particles = new VCharacterParticleComponent("FXs\\test.XML");
    other->AddComponent(particles);
    struct Case
    {
        const char* name;
        int32_t reduced;
        int32_t worldKind;
        bool visible;
    };
    // Only the maze together with reduced effects hides the other player's particles; either one
    // alone leaves them showing.
    const Case cases[] = {{"maze, reduced", 1, GameWorldManager::kMaze, false},
                          {"district, reduced", 1, GameWorldManager::kDistrict, true},
                          {"maze, full effects: left as they are", 0, GameWorldManager::kMaze, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set back before every case, because the first case hides the particles and the last one
        // expects them left as they were.
        particles->SetVisible(true);
        ownParticles->SetVisible(true);
        CGeneral::GetInstance()->m_iMinimumEffect = c.reduced;
        GameWorldManager::s_currentWorldKind = c.worldKind;
        other->ApplyReducedEffects();
        me.ApplyReducedEffects();
        EXPECT_EQ(particles->IsVisible(), c.visible);
        EXPECT_TRUE(ownParticles->IsVisible()) << "the local player's own are never hidden";
    }
    // TearDown does not reset this setting or the scene manager, so the test does both itself.
    CGeneral::GetInstance()->m_iMinimumEffect = 0;
    scenes.Deinit();
}

TEST_F(PlayerSetUpTest, TheLocalPlayerActingInTheLowerBodyWalkMayMove)
{
    CMyPlayer& me = Testing::MakeLocalPlayer(objects, 11);
    me.SetStatus(OBJ_STATUS_ATTACK);
    // The motion is written directly, so both halves have the same attack status and differ only
    // in the motion; that alone decides whether the player may move.
    me.m_sMotion = eMotion_Stand;
    EXPECT_FALSE(me.IsCanMove()) << "acting without an upper-body action";
    me.m_sMotion = eMotion_WalkLower;
    EXPECT_TRUE(me.IsCanMove());
}

TEST_F(PlayerSetUpTest, ARebuildClearsTheUpperBodyDamageAnimation)
{
    VSmartPtr<CPlayer> player = Player();
    // Gives the damage animation a running time, so that the 0 checked below is the rebuild's
    // doing.
    player->UpperDamageAnimation(1.0f, 5);
    // A rebuild is this pair of calls in this order. Once the second is done no rebuild flag may
    // be left over.
    player->DetachRenderEffects();
    player->ReattachRenderEffects();
    EXPECT_FLOAT_EQ(player->GetUpperDamageTime(), 0.0f);
    EXPECT_EQ(player->Equipment().GetRebuildFlags(), 0u);
}

TEST_F(PlayerSetUpTest, TakingOffALinkedCoatShowsTheBodyInItsFormWithoutTheCoat)
{
    VSmartPtr<CPlayer> player = Player();
    PlayerDynamicLoadingSet& set = player->GetDynamicLoadingSet();
    // The arguments after the item are its server id, 55, and its upgrade, 3; both are looked for
    // again after the change of body.
    set.LoadEquip(CharacterEquipmentModels::kBodySlot, kBodyWithCoat, 55, 3);
    set.LoadEquip(PlayerEquipment::kLinkedGearSlot, kLinkedCoat, 66, 0);
    ASSERT_EQ(player->GetEquippedItem(CharacterEquipmentModels::kBodySlot), static_cast<int32_t>(kBodyWithCoat));
    // Removing the coat also changes another slot: the coat's row has the link flag, and the Alter
    // of the worn body, 941000002, names 941000003, which then takes its place.
    set.RemoveEquip(PlayerEquipment::kLinkedGearSlot);
    // An empty slot reads as -1, not as item 0.
    EXPECT_EQ(player->GetEquippedItem(PlayerEquipment::kLinkedGearSlot), -1);
    EXPECT_EQ(player->GetEquippedItem(CharacterEquipmentModels::kBodySlot), static_cast<int32_t>(kBodyWithoutCoat));
    EXPECT_EQ(set.GetEntry(CharacterEquipmentModels::kBodySlot).serverId, 55u)
        << "the body keeps its server id and upgrade";
    EXPECT_EQ(player->GetEquippedUpgrade(CharacterEquipmentModels::kBodySlot), 3);
}
} // namespace
