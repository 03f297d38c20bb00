// Using a placed piece of personal-room furniture: the player hangs at the seat's bone (seat 3 of the suffix
// "Sit" is "..._Sit03", seat 0 has no number), a seat variant without names of its own uses variant 0's, an
// undressing use takes the equipment off and puts it on again on release (below the age of 15 without the
// adult underwear parts), a key the layer does not know changes nothing, and a use heard of before its character
// existed is taken when the character is made.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/PlayerDynamicLoadingSet.h"
#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CItem.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/Physics/vHavokCharacterController.h"
#include "tests/Camera/CurrentPlayScene.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

namespace
{
// The tests place pieces by item id and address them by serial. The furniture ids are reached
// through the item row's furnitureId, so the item and furniture ids must agree with the rows built
// in FurnitureRows.
constexpr uint32_t kChairItem = 10;
constexpr uint32_t kBedItem = 11;
constexpr uint32_t kChairFurniture = 100;
constexpr uint32_t kBedFurniture = 101;
constexpr uint32_t kFurnitureSword = 200100;
// The sheath the sword's sub-model row hangs in the second weapon slot.
constexpr uint32_t kSwordSheath = 200101;
constexpr uint32_t kSwordSubModel = 1;
// The chair's serial has a non-zero upper half (5) above its lower half (7), so a lookup that
// dropped either half would miss the chair. The bed's serial 9 fits in the lower half alone.
constexpr int64_t kChairSerial = 0x0000000500000007;
constexpr int64_t kBedSerial = 9;

// Builds a row whose seat variants can be told apart. Variant 2 has the suffix "Lie" and the
// others "Sit", and variant 1 has "0" as its loop name, which marks it as having no names of its
// own. A useKind of 1 makes the piece undress its user, 0 leaves the equipment on.
tb_Myroom_Furniture UsableFurniture(uint32_t id, uint32_t useKind)
{
    tb_Myroom_Furniture row;
    row.id = id;
    row.category = 3;
    row.hideEquipment = useKind;
    row.cameraValue = 45;
    // The loop is bounded by the loop animations but fills the idle names and bone suffixes as
    // well, so those two must have at least as many entries.
    for (size_t variant = 0; variant < row.loopAnimations.size(); ++variant)
    {
        row.loopAnimations[variant] = variant == 1 ? u"0" : u"Loop";
        row.idleAnimations[variant] = u"Idle";
        row.boneSuffixes[variant] = variant == 2 ? u"Lie" : u"Sit";
    }
    return row;
}

// Extends the weapon rows with two furniture items, the sheath and its sub-model row. The links
// run from item to furniture by furnitureId and from sword to sheath by subModelId.
Testing::CharacterTableRows FurnitureRows()
{
    Testing::CharacterTableRows rows = Testing::WeaponItemRows(kFurnitureSword);
    tb_Item chair;
    chair.id = kChairItem;
    chair.furnitureId = kChairFurniture;
    tb_Item bed;
    bed.id = kBedItem;
    bed.furnitureId = kBedFurniture;
    rows.items.push_back(chair);
    rows.items.push_back(bed);
    // The first row is taken to be the sword's, so further items have to be appended behind it; a
    // row put in front would receive the sub-model instead.
    rows.items.front().subModelId = kSwordSubModel;
    tb_Item sheath;
    sheath.id = kSwordSheath;
    sheath.Item_Classify = kSwordSheath;
    rows.items.push_back(sheath);
    rows.classifications.push_back(Testing::ItemClassifyRow(kSwordSheath, 2));
    rows.itemSubModels.push_back({kSwordSubModel, {kSwordSheath, 0, 0, 0, 0}});
    rows.furniture = {UsableFurniture(kChairFurniture, 0), UsableFurniture(kBedFurniture, 1)};
    return rows;
}

// UseFurniture and ReleaseUsedFurniture take the 64-bit serial as two 32-bit halves, lower first.
// For the chair, 0x0000000500000007, this gives 7 and High gives 5; for the bed they give 9 and 0.
uint32_t Low(int64_t key)
{
    return static_cast<uint32_t>(key & 0xFFFFFFFF);
}

uint32_t High(int64_t key)
{
    return static_cast<uint32_t>(static_cast<uint64_t>(key) >> 32);
}

// Holds a local player and a stand-alone layer with both pieces in it. That layer is not the play
// scene's, so tests of code that looks up the room by itself call FurnishedRoom instead.
class PlayerFurnitureTest : public ::testing::Test
{
protected:
    PlayerFurnitureTest()
    {
        // The log level is global. The seat test searches the captured log for the use and the
        // release, and the destructor puts the old level back.
        CDebugLog::GetInstance()->SetNormalLogLv(2);
        layer.PlaceItem(kChairSerial, kChairItem, 0, 0);
        layer.PlaceItem(kBedSerial, kBedItem, 0, 0);
    }
    ~PlayerFurnitureTest() override
    {
        CDebugLog::GetInstance()->SetNormalLogLv(m_logLevel);
        // The undressing test lowers the global account age to 14; without this line, later tests
        // would run with it.
        CGeneral::GetInstance()->m_iAccountAge = m_age;
        layer.ClearPlacedObjects();
        objects.DestroyMyPlayer();
        // Comes after the pieces and the player have been given up, so that their entities are
        // covered by it too.
        Vision::Game.FreeRemovedEntities();
    }

    // The play scene's room of one layout with the bed and the chair placed in it; null when it has no placement
    // layer.
    static CBatchLayer* FurnishedRoom(CMyPlayer& owner)
    {
        // The destructor knows nothing of this room or scene, so a test that calls this must clear
        // the room's pieces and end the play scene itself.
        Testing::CurrentPlayScene& play = Testing::CurrentPlayScene::MakeCurrent();
        // The layout count is set before the layout is applied, since applying it is what the
        // placement layer is fetched after.
        owner.MyRoom().SetLayoutCount(1);
        play.ApplyMyRoomLayout();
        CBatchLayer* room = play.GetPlacementLayer();
        if (!room) return nullptr;
        // The serials are the same as in the fixture's own layer, so one key names the same kind
        // of piece in both.
        room->PlaceItem(kBedSerial, kBedItem, 0, 0);
        room->PlaceItem(kChairSerial, kChairItem, 0, 0);
        return room;
    }

    // Both saved values are initialised before the constructor body runs, and so before the log
    // level is changed.
    const int32_t m_logLevel = CDebugLog::GetInstance()->GetNormalLogLv();
    const int32_t m_age = CGeneral::GetInstance()->m_iAccountAge;
    Testing::LogCapture log;
    // Members are built in declaration order and destroyed in reverse, so the tables exist before
    // the layer and the player and outlast them.
    Testing::CharacterTables tables{FurnitureRows()};
    CBatchLayer layer{nullptr};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
};

TEST(FurnitureBoneNameTest, SeatsAboveZeroCarryTwoDigitsAndWithoutAPrefixTheRootBoneIsUsed)
{
    EXPECT_EQ(PlayerFurnitureUse::BoneName("PC_F", "Sit", 3), "PC_F_Sit03");
    EXPECT_EQ(PlayerFurnitureUse::BoneName("PC_F", "Sit", 12), "PC_F_Sit12");
    EXPECT_EQ(PlayerFurnitureUse::BoneName("PC_F", "Sit", 0), "PC_F_Sit");
    EXPECT_EQ(PlayerFurnitureUse::BoneName("", "Sit", 3), "PC_A_Root_Bone");
}

TEST_F(PlayerFurnitureTest, ThePlayerHangsAtTheSeatOfThePieceWithoutCollisionUntilItGetsUp)
{
    // The use is marked as sent and movement reports are switched off beforehand, so that the
    // checks below show sitting down clearing the one and getting up restoring the other.
    player.Furniture().MarkUseSent();
    player.MoveReport().SetAllowed(false);
    // Without this there would be no physics control whose owner update could be checked.
    player.SetupPhysicsAndBound(30.0f, 160.0f, 0.0f);
    player.UseFurniture(&layer, Low(kChairSerial), High(kChairSerial), 3, 2);
    EXPECT_EQ(player.FurnitureUse().GetUsedRoomItemId(), static_cast<uint64_t>(kChairSerial));
    EXPECT_EQ(player.FurnitureUse().GetSeat(), 3);
    EXPECT_FALSE(player.IsCollisionEnabled());
    ASSERT_NE(player.GetPhysicsControl(), nullptr);
    EXPECT_FALSE(player.GetPhysicsControl()->GetUpdateOwner()) << "the seat holds the player";
    EXPECT_FALSE(player.Furniture().IsUsePending()) << "the player sat down: its use is no longer pending";
    EXPECT_TRUE(log.Contains("UseFurniture"));
    const CBatchObject* chair = layer.GetBatchObject(kChairSerial);
    EXPECT_EQ(chair->GetAttachedEntityId(), player.GetUniqueID());
    // The piece's row holds 45, yet the answer is 0 because the chair used here stands in the
    // fixture's layer.
    EXPECT_EQ(player.GetUsedFurnitureCameraValue(), 0.0f) << "only the play scene's layer is asked";

    player.ReleaseUsedFurniture(&layer, Low(kChairSerial), High(kChairSerial), hkvVec3(10, 20, 0), 45.0f);
    EXPECT_EQ(player.FurnitureUse().GetUsedRoomItemId(), PlayerFurnitureUse::kNoRoomItem);
    EXPECT_EQ(player.FurnitureUse().GetSeat(), PlayerFurnitureUse::kNoSeat);
    EXPECT_TRUE(player.IsCollisionEnabled());
    EXPECT_TRUE(player.GetPhysicsControl()->GetUpdateOwner());
    EXPECT_EQ(player.GetPosition(), hkvVec3(10, 20, 0));
    EXPECT_TRUE(player.MoveReport().IsAllowed()) << "movement reports again";
    EXPECT_EQ(chair->GetAttachedEntityId(), 0u);
    EXPECT_TRUE(log.Contains("ReleaseUsedFurniture"));
}

// Seated, the flying body keeps the seat's height through the frames' vertical move; up again, it falls.
TEST_F(PlayerFurnitureTest, TheSeatedPlayerKeepsTheSeatsHeightFrameAfterFrameAndFallsAgainOnceUp)
{
    // The time step is shared by the whole process, so it is kept here and put back at the end.
    const float frameTime = Vision::GetTimer()->GetTimeDifference();
    Vision::GetTimer()->SetTimeDifference(0.1f);
    player.SetupPhysicsAndBound(30.0f, 160.0f, 0.0f);
    player.SetPosition(hkvVec3(0, 0, 32));
    player.UseFurniture(&layer, Low(kChairSerial), High(kChairSerial), 3, 0);
    // Marked as off the ground so that the vertical move has a reason to pull the body down; 30
    // frames of 0.1 s would then show any fall. It is set again after the release for the same
    // reason.
    player.m_bGrounded = 0;
    for (int frame = 0; frame < 30; ++frame)
        player.Jump().UpdateVerticalMove();
    EXPECT_FLOAT_EQ(player.GetPosition().z, 32.0f) << "three seconds on the seat";

    player.ReleaseUsedFurniture(&layer, Low(kChairSerial), High(kChairSerial), hkvVec3(10, 20, 32), 45.0f);
    player.m_bGrounded = 0;
    for (int frame = 0; frame < 5; ++frame)
        player.Jump().UpdateVerticalMove();
    EXPECT_LT(player.GetPosition().z, 32.0f) << "off the seat the body comes down";
    Vision::GetTimer()->SetTimeDifference(frameTime);
}

TEST_F(PlayerFurnitureTest, ThePlayerIsPutAtTheSeatsBoneTurnedAsThePieceAndAPieceWithoutTheBoneLeavesItWhereItIs)
{
    Testing::TempDir files;
    files.Write("Bench.model", "bbox -45 -20 0 45 20 40\nbone PC_A_Root_Bone 10 0 30\n");
    // The directory must be registered before Create, which finds the model by its name.
    Vision::File.AddDataDirectory(files.Path());
    CBatchObject bench;
    bench.Create(0, "Bench");
    ASSERT_NE(bench.GetMainEntity(), nullptr);
    bench.SetPosition(hkvVec3(100, 200, 0));
    bench.SetOrientation(90.0f, 0.0f, 0.0f);
    player.SetPosition(hkvVec3(0, 0, 0));
    player.SetOrientationYaw(0.0f);
    // The unknown bone is tried first, while the player is still at the origin, so any movement
    // would show.
    bench.AttachMoverToBone(player, "NoSuchBone");
    EXPECT_EQ(player.GetPosition(), hkvVec3(0, 0, 0)) << "a bone the model lacks moves nothing";
    bench.AttachMoverToBone(player, "PC_A_Root_Bone");
    // The bone lies 10 ahead of the piece, which faces a quarter turn round: 10 along y, 30 up.
    EXPECT_NEAR(player.GetPosition().x, 100.0f, 0.01f);
    // The bone's offset (10, 0, 30) turned by 90 degrees becomes (0, 10, 30); added to the piece's
    // (100, 200, 0) it gives (100, 210, 30).
    EXPECT_NEAR(player.GetPosition().y, 210.0f, 0.01f);
    EXPECT_NEAR(player.GetPosition().z, 30.0f, 0.01f);
    EXPECT_NEAR(player.GetOrientationYaw(), 90.0f, 0.01f) << "turned at once to the bone's yaw";
    bench.Release();
    Vision::File.RemoveDataDirectory(files.Path());
}

TEST_F(PlayerFurnitureTest, AVariantWithoutNamesOfItsOwnUsesVariantZero)
{
    const struct
    {
        int32_t variant;
        const char* bone;
    } kCases[] = {{2, "_Lie"}, {1, "_Sit"}, {0, "_Sit"}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.variant);
        // Seat 0 adds no number, so the bone name ends in the bare suffix; with seat 3 it would
        // end in "_Lie03" and the comparison below would fail.
        player.UseFurniture(&layer, Low(kChairSerial), High(kChairSerial), 0, c.variant);
        const std::string& bone = player.FurnitureUse().GetBone();
        // The root bone is accepted as well, because BoneName falls back to it when there is no
        // prefix, whatever the variant.
        EXPECT_TRUE(bone == "PC_A_Root_Bone" || bone.ends_with(c.bone)) << bone;
        player.ReleaseUsedFurniture(&layer, Low(kChairSerial), High(kChairSerial), hkvVec3(), 0.0f);
    }
}

TEST_F(PlayerFurnitureTest, AnUndressingUseRemembersTheEquipmentAndPutsItOnAgain)
{
    // 14 is the highest age below the limit of 15.
    CGeneral::GetInstance()->m_iAccountAge = 14;
    ASSERT_TRUE(player.EquipChange(0, static_cast<int32_t>(kFurnitureSword)));
    player.UseFurniture(&layer, Low(kBedSerial), High(kBedSerial), 0, 0);
    // Stops the test when the list is not of size one, as the next line reads its first entry.
    ASSERT_EQ(player.FurnitureUse().GetUndressed().size(), 1u);
    EXPECT_EQ(player.FurnitureUse().GetUndressed()[0].itemId, kFurnitureSword);
    EXPECT_EQ(player.GetEquippedItem(0), -1) << "taken off";
    player.ReleaseUsedFurniture(&layer, Low(kBedSerial), High(kBedSerial), hkvVec3(), 0.0f);
    EXPECT_TRUE(player.FurnitureUse().GetUndressed().empty());
    EXPECT_EQ(player.GetEquippedItem(0), static_cast<int32_t>(kFurnitureSword)) << "put on again";
}

// Taking the sword off takes its sub-model's sheath with it; putting it on again hangs the sheath again.
TEST_F(PlayerFurnitureTest, GettingUpFromAnUndressingUsePutsTheSubModelsOfAnItemOnAgain)
{
    ASSERT_TRUE(player.EquipChange(0, static_cast<int32_t>(kFurnitureSword)));
    player.EquipSubModels(kSwordSubModel, kFurnitureSword, 0);
    // The second weapon slot reports the id of the sword, 200100, and not the sheath's own 200101:
    // a part is recorded under the item it belongs to.
    ASSERT_EQ(player.GetEquippedItem(1), static_cast<int32_t>(kFurnitureSword)) << "the sheath, as a part of the sword";
    player.UseFurniture(&layer, Low(kBedSerial), High(kBedSerial), 0, 0);
    EXPECT_EQ(player.GetEquippedItem(1), -1) << "taken off with the sword";
    player.ReleaseUsedFurniture(&layer, Low(kBedSerial), High(kBedSerial), hkvVec3(), 0.0f);
    EXPECT_EQ(player.GetEquippedItem(0), static_cast<int32_t>(kFurnitureSword));
    EXPECT_EQ(player.GetEquippedItem(1), static_cast<int32_t>(kFurnitureSword)) << "the sheath hangs again";
}

TEST_F(PlayerFurnitureTest, AKeyTheLayerDoesNotKnowChangesNothing)
{
    player.UseFurniture(&layer, 1234, 0, 1, 0);
    EXPECT_EQ(player.FurnitureUse().GetUsedRoomItemId(), PlayerFurnitureUse::kNoRoomItem);
    // Now the player really sits down, so that the release with the wrong key has a seat and a
    // disabled collision it could wrongly undo.
    player.UseFurniture(&layer, Low(kChairSerial), High(kChairSerial), 1, 0);
    player.ReleaseUsedFurniture(&layer, 1234, 0, hkvVec3(5, 5, 5), 0.0f);
    EXPECT_EQ(player.FurnitureUse().GetUsedRoomItemId(), static_cast<uint64_t>(kChairSerial)) << "still seated";
    EXPECT_FALSE(player.IsCollisionEnabled());
}

TEST_F(PlayerFurnitureTest, AUseHeardOfBeforeItsCharacterExistedIsTakenAtItsCreationOneAtATime)
{
    constexpr uint32_t kGuest = 42;
    CBatchLayer* room = FurnishedRoom(player);
    ASSERT_NE(room, nullptr);
    // InitPlayer gives the character its id and CreatePlayer completes it; a waiting use is
    // matched by that id, so the order matters.
    auto create = [](uint32_t id)
    {
        VSmartPtr<CPlayer> guest = new CPlayer();
        guest->InitPlayer(id, u"Guest", 1);
        guest->CreatePlayer(STCharInfoEx{});
        return guest;
    };
    const uint64_t chair = static_cast<uint64_t>(kChairSerial);
    const uint64_t bed = static_cast<uint64_t>(kBedSerial);

    player.MyRoom().ClearWaitingUses();
    // An entry holds the character id, the piece's key, the seat and the variant. This first one
    // has a key that the room lacks, and the valid one behind it is not tried in its place: no
    // seat is taken and both entries stay.
    player.MyRoom().WaitForUse({kGuest, 1234, 1, 0});
    player.MyRoom().WaitForUse({kGuest, chair, 3, 0});
    EXPECT_EQ(create(kGuest)->FurnitureUse().GetSeat(), PlayerFurnitureUse::kNoSeat) << "the first entry names no piece of the room";
    EXPECT_EQ(player.MyRoom().WaitingUses().size(), 2u);

    player.MyRoom().ClearWaitingUses();
    // Three entries wait: one for character 49, then the chair and the bed for 42. Creating 42
    // removes the chair entry from the middle, which leaves 49's entry at index 0 and the bed's at
    // index 1.
    player.MyRoom().WaitForUse({7 + kGuest, chair, 1, 0});
    player.MyRoom().WaitForUse({kGuest, chair, 3, 2});
    player.MyRoom().WaitForUse({kGuest, bed, 0, 0});
    // The pointer is kept, unlike above, because the seated guest must still be released from the
    // room's chair.
    VSmartPtr<CPlayer> seated = create(kGuest);
    EXPECT_EQ(seated->FurnitureUse().GetSeat(), 3);
    ASSERT_EQ(player.MyRoom().WaitingUses().size(), 2u) << "only the first use of the character is taken";
    EXPECT_EQ(player.MyRoom().WaitingUses()[0].characterId, 7 + kGuest);
    EXPECT_EQ(player.MyRoom().WaitingUses()[1].objectKey, bed);
    seated->ReleaseUsedFurniture(room, Low(kChairSerial), High(kChairSerial), hkvVec3(), 0.0f);
    room->ClearPlacedObjects();
    Testing::CurrentPlayScene::End();
}

TEST_F(PlayerFurnitureTest, OnFurnitureThatHidesTheEquipmentChangesWaitButUnderwearHairAndFaceChangeAtOnce)
{
    CBatchLayer* room = FurnishedRoom(player);
    ASSERT_NE(room, nullptr);
    VSmartPtr<CPlayer> guest = new CPlayer();
    guest->InitPlayer(42, u"Guest", 1);

    const CItem sword(0, kFurnitureSword, 3, 77);
    ASSERT_TRUE(guest->EquipChange(&sword, 0, 0));
    // Just the used piece's id is set, without UseFurniture, so the guest is not undressed and the
    // sword stays on to show which changes wait.
    guest->FurnitureUse().SetUsedRoomItemId(static_cast<uint64_t>(kChairSerial));
    EXPECT_FALSE(guest->IsEquipmentHeldByFurniture()) << "a chair keeps the equipment on";
    guest->FurnitureUse().SetUsedRoomItemId(static_cast<uint64_t>(kBedSerial));
    ASSERT_TRUE(guest->IsEquipmentHeldByFurniture());
    // A held change also returns true, so the result does not tell whether the item was changed;
    // the equipped item does.
    EXPECT_TRUE(guest->EquipChange(nullptr, 0, 0));
    EXPECT_EQ(guest->GetEquippedItem(0), static_cast<int32_t>(kFurnitureSword)) << "taking the weapon off waits";
    EXPECT_TRUE(guest->EquipChange(&sword, 0, 0));
    // The constructor takes slot, item id, upgrade and server id, while the pending entry lists
    // server id, item id and upgrade, hence 3 and 77 swap places.
    EXPECT_EQ(guest->Equipment().GetPendingEquipment()[0], (PlayerEquipment::PendingEquip{77, kFurnitureSword, 3}));
    for (const uint8_t slot : {7, 12, 13})
    {
        SCOPED_TRACE(static_cast<int>(slot));
        const CItem item(slot, kFurnitureSword);
        guest->EquipChange(&item, 0, slot);
        // An untouched zero entry together with the item being worn shows that the change bypassed
        // the holding.
        EXPECT_EQ(guest->Equipment().GetPendingEquipment()[slot], PlayerEquipment::PendingEquip{});
        EXPECT_EQ(guest->GetEquippedItem(slot), static_cast<int32_t>(kFurnitureSword));
    }
    room->ClearPlacedObjects();
    Testing::CurrentPlayScene::End();
}

// A load the bed holds back leaves the player's loading set pending and the player dressed as before; getting up
// puts the held item on and ends the pending state.
TEST_F(PlayerFurnitureTest, ALoadHeldBackByTheFurnitureIsPendingUntilThePlayerGetsUpAndThenWorn)
{
    CBatchLayer* room = FurnishedRoom(player);
    ASSERT_NE(room, nullptr);
    VSmartPtr<CPlayer> guest = new CPlayer();
    guest->InitPlayer(42, u"Guest", 1);
    const CItem sword(0, kFurnitureSword, 3, 77);
    ASSERT_TRUE(guest->EquipChange(&sword, 0, 0));
    EXPECT_FALSE(guest->IsEquipChangePending()) << "no loading set yet";

    guest->FurnitureUse().SetUsedRoomItemId(static_cast<uint64_t>(kChairSerial));
    // The item id stays the same in every load, so the server id, 77, 78 or 79, is what tells
    // which of them is worn.
    guest->GetDynamicLoadingSet().LoadEquip(0, kFurnitureSword, 78, 4);
    EXPECT_FALSE(guest->IsEquipChangePending()) << "a chair lets the load through";
    EXPECT_EQ(guest->GetEquip()->GetEquipItem(0)->GetServerID(), 78u);

    guest->FurnitureUse().SetUsedRoomItemId(static_cast<uint64_t>(kBedSerial));
    guest->GetDynamicLoadingSet().LoadEquip(0, kFurnitureSword, 79, 5);
    EXPECT_TRUE(guest->IsEquipChangePending());
    EXPECT_EQ(guest->GetEquip()->GetEquipItem(0)->GetServerID(), 78u) << "still the item worn before";
    // The key must match the bed set as used above; a release with another key would leave the
    // guest seated and the load held.
    guest->ReleaseUsedFurniture(room, Low(kBedSerial), High(kBedSerial), hkvVec3(), 0.0f);
    EXPECT_FALSE(guest->IsEquipChangePending());
    EXPECT_EQ(guest->GetEquip()->GetEquipItem(0)->GetServerID(), 79u) << "the held load is worn";
    EXPECT_EQ(guest->GetEquip()->GetEquipItem(0)->GetUpgrade(), 5);
    // The entry is zeroed once its item has been put on, so nothing is left over for a later
    // release.
    EXPECT_EQ(guest->Equipment().GetPendingEquipment()[0], PlayerEquipment::PendingEquip{});
    room->ClearPlacedObjects();
    Testing::CurrentPlayScene::End();
}
} // namespace
