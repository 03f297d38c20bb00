// The special world objects of the object manager: record-card summons, social items, gacha displays and
// stalls, filed in maps of their own and found or removed like the characters; the motion an action plays on
// a mover's summons; and the default part names read at start-up.
#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/World/CAkashicObject.h"
#include "GameClient/GameObject/World/CGachaEffectObject.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CPersonalShopObject.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/World/CSocialItemObject.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "Platform/Physics/vHavokCharacterController.h"
#include "Platform/Sound/VFmodEvent.h"
#include "Platform/Sound/VFmodManager.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/GroundFloor.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/TempDir.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// kCardWithoutParts has a card row whose body part is missing, while kDressedCard has a body, a
// second part and a third part without a row. Together with an id that has no card at all, they
// cover the ways a summon's creation can succeed or fail.
constexpr uint32_t kSummonedCard = 60001;
constexpr uint32_t kCardWithoutParts = 60002;
constexpr uint16_t kSummonedCardBody = 61;
constexpr uint16_t kCardHorns = 63;
constexpr uint32_t kDressedCard = 60005;
constexpr uint16_t kCardName = 60003;
constexpr uint16_t kPlacedSocialItem = 60004;
constexpr uint32_t kSocialItemItem = 960000001;
constexpr uint32_t kSummonTable = 160;
constexpr uint32_t kOwner = 7;

// The three part ids begin with the body, and 0 leaves a place empty. f17 is the base name for two
// files: Card_Wolf becomes FXs\\Card_Wolf.XML for the particles and
// Character\\ActionData\\Card_Wolf for the action data.
tb_Akashic_Records Card(uint32_t id, uint16_t bodyPart)
{
    tb_Akashic_Records row;
    row.id = id;
    row.nameTextId = kCardName;
    row.f14_16 = {bodyPart, 0, 0};
    row.f17 = u"Card_Wolf";
    return row;
}

// The rows refer to each other, so changing an id here means changing it on both sides: cards
// point to parts, and the item points to its script, from which a social item takes its name.
Testing::CharacterTableRows WorldObjectRows()
{
    Testing::CharacterTableRows rows;
    rows.monsters = {Testing::MonsterRow(kSummonTable), Testing::MonsterRow(kSummonTable + 1)};
    tb_Akashic_Parts body;
    body.id = kSummonedCardBody;
    body.texts = {u"Character/Card/Wolf.model", u"Character/Card/Wolf"};
    tb_Akashic_Parts horns;
    horns.id = kCardHorns;
    horns.texts = {u"Character/Card/Horns.model", u"Character/Card/Horns"};
    rows.akashicParts = {body, horns};
    tb_Akashic_Records dressed = Card(kDressedCard, kSummonedCardBody);
    // The id 999 has no part row. It shows that a missing extra part is skipped, whereas a missing
    // body stops the whole summon.
    dressed.f14_16 = {kSummonedCardBody, kCardHorns, 999};
    rows.akashicRecords = {Card(kSummonedCard, kSummonedCardBody), Card(kCardWithoutParts, kSummonedCardBody + 1),
                           dressed};
    tb_Social_Item social;
    social.id = kPlacedSocialItem;
    social.actionDataFile = u"Social_Tent";
    social.modelName = u"Item/Social/Tent.model";
    // Half of the first size is the radius within which the item can be used, so 80 gives 40.
    social.size = {80, 0, 0};
    social.maxUsers = 4;
    social.startSoundEvent = u"Social/Tent_Open";
    rows.socialItems = {social};
    tb_Item item;
    item.id = kSocialItemItem;
    item.Item_Script_ID = kSocialItemItem;
    rows.items = {item};
    tb_item_script script;
    script.id = kSocialItemItem;
    script.itemName = u"Camp Tent";
    rows.itemScripts = {script};
    return rows;
}

using Testing::Floor;

// Two ids do different work here: the item id leads through the item's script to the name, and the
// social item id picks the row with the model, size and user limit.
SocialItemPlacement Placement(uint32_t objectId, const hkvVec3& position)
{
    return {.position = position,
            .yaw = 30.0f,
            .objectId = objectId,
            .itemId = kSocialItemItem,
            .socialItemId = kPlacedSocialItem};
}

class WorldObjectTest : public ::testing::Test
{
protected:
    // The text must be entered before Load, so that the card's name is there when a summon is
    // created without one.
    WorldObjectTest()
    {
        uiText.texts[kCardName] = u"Moon Wolf";
        uiText.Load();
    }
    // The objects go first, then their removed entities. The collision surfaces belong to a shared
    // toolkit, so a floor added by one test would otherwise still be there to catch objects in the
    // next.
    ~WorldObjectTest() override
    {
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
    }

    Testing::CharacterTables tables{WorldObjectRows()};
    Testing::UITextRows uiText;
    CObjectMng objects;
};

// ---- record-card summons ----

TEST_F(WorldObjectTest, ACardSummonIsFiledWithItsCardsFilesAndNamedByTheCardsTextWithoutAName)
{
    // No name is passed, so the card's text id is looked up and gives Moon Wolf. A name that is
    // passed wins, as Rex does below.
    CAkashicObject* summon = objects.CreateAkashicObject(hkvVec3(5, 0, 0), 900, kSummonedCard, nullptr);
    ASSERT_NE(summon, nullptr);
    EXPECT_EQ(summon->GetName(), "Moon Wolf");
    EXPECT_EQ(summon->GetType(), TYPE_OBJ_AKASHIC);
    EXPECT_EQ(summon->GetCollisionLayer(), 20);
    EXPECT_FLOAT_EQ(summon->Stats().GetMoveSpeedRate(), 1.0f);
    EXPECT_FLOAT_EQ(summon->Stats().GetAttackSpeedRate(), 1.0f);
    EXPECT_FALSE(summon->IsCollisionEnabled());
    EXPECT_EQ(summon->GetResourceIndex(), static_cast<int32_t>(kSummonedCard));
    ASSERT_NE(summon->GetComponentOfType<VCharacterParticleComponent>(), nullptr);
    EXPECT_EQ(summon->GetComponentOfType<VCharacterParticleComponent>()->GetFileName(), "FXs\\Card_Wolf.XML");
    EXPECT_EQ(summon->GetComponentOfType<AnimationTriggerDetectorComponent>()->GetActionDataName(),
              "Character\\ActionData\\Card_Wolf");
    // Both names are derived from the part's second text, Character/Card/Wolf, by adding an
    // extension.
    EXPECT_EQ(summon->GetAnimationFile(), "Character/Card/Wolf.anim");
    EXPECT_EQ(summon->GetTransitionFile(), "Character/Card/Wolf.vTransition");
    EXPECT_EQ(objects.GetAkashicObject(900), summon);
    // The summon is filed twice, in the map of its own kind and among the movers, and both must
    // lead to the same object.
    EXPECT_EQ(objects.GetMoverObject(900), summon);

    CAkashicObject* named = objects.CreateAkashicObject(hkvVec3(), 901, kSummonedCard, "Rex");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->GetName(), "Rex");

    EXPECT_EQ(objects.CreateAkashicObject(hkvVec3(9, 9, 0), 900, kSummonedCard, nullptr), summon)
        << "a known id only moves";
    EXPECT_EQ(summon->GetPhysicsControl()->GetPosition(), hkvVec3(9, 9, 0));
    // Ids 900 and 901 make two; the repeated creation of 900 added none.
    EXPECT_EQ(objects.GetAkashicObjectCount(), 2u);
}

// The card's body becomes the mesh and its second part an entity under base part 4 with item type
// 6. The third part's place, base part 5, stays invalid because its row is missing.
TEST_F(WorldObjectTest, ACardsBodyIsTheSummonsMeshAndItsSecondPartAnEntityWhileAPartWithoutARowIsSkipped)
{
    Testing::TempDir files;
    for (const char* model : {"Character/Card/Wolf.model", "Character/Card/Horns.model"})
        files.Write(model, "surface fur\n");
    Vision::File.AddDataDirectory(files.Path());
    CAkashicObject* summon = objects.CreateAkashicObject(hkvVec3(), 906, kDressedCard, nullptr);
    // Creation has read both models by now, so the checks do not depend on the directory.
    Vision::File.RemoveDataDirectory(files.Path());
    ASSERT_NE(summon, nullptr);
    ASSERT_NE(summon->GetMesh(), nullptr);
    EXPECT_STREQ(summon->GetMesh()->GetFilename(), "Character/Card/Wolf.model");
    EXPECT_EQ(summon->GetMeshAnimPath(), "Character/Card/Wolf");
    CEquipItem* equip = summon->GetEquip();
    ASSERT_NE(equip, nullptr);
    const CItem* horns = equip->GetBaseEquipItem(4);
    EXPECT_EQ(horns->GetType(), 6);
    EXPECT_EQ(horns->GetID(), kCardHorns);
    EXPECT_EQ(horns->GetModelPath(), "Character/Card/Horns.model");
    EXPECT_NE(horns->GetEntity(), nullptr);
    EXPECT_FALSE(equip->GetBaseEquipItem(5)->IsValid()) << "the third part has no row";
}

// Delayed action 28: in the local simulation a character with card data sets its card's object at the trigger's
// offset, plays the card's skill, fades it in to the trigger's alpha and links it; without card data or outside
// the local simulation nothing comes.
TEST_F(WorldObjectTest, ACardTriggerSetsTheCharactersCardObjectAtItsOffsetAndLinksIt)
{
    CMonster* owner = objects.CreateMonster(hkvVec3(100, 0, 0), 70, kSummonTable, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    AkashicTrigger trigger;
    // The last value is the height offset: the owner stands at (100, 0, 0) and the card is
    // expected at (100, 0, 30).
    trigger.m_fValue = {0.8f, 0.5f, 0.0f, 0.0f, 30.0f};
    tagACTION_BUFFER entry;
    entry.nKind = ACT_AKASHIC;
    entry.fDelay = -1.0f;
    entry.pTrigger = &trigger;

    CGeneral::GetInstance()->m_iTestClient = 1;
    // The local simulation is already on, so this refusal can only be due to the card data that
    // has not been given yet.
    EXPECT_EQ(owner->ActionBufferProcess(entry), 0) << "no card data";
    EXPECT_EQ(objects.GetAkashicObjectCount(), 0u);

    owner->Summons().HoldRecordCard(GameTableManager::GetInstance()->FindAkashicRecords(kSummonedCard), 0.0f);
    ASSERT_NE(owner->Summons().GetRecordCard(), nullptr);
    // Objects made on the client take their id from this counter. It is read before the trigger
    // runs so that the new card can be found by its id, and it must have gone up by exactly one
    // afterwards.
    const int32_t nextId = CMover::m_sCreateMonsterID;
    EXPECT_EQ(owner->ActionBufferProcess(entry), 1);
    CAkashicObject* card = objects.GetAkashicObject(static_cast<uint32_t>(nextId));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(CMover::m_sCreateMonsterID, nextId + 1);
    // The link runs both ways, the owner holding the card's id and the card its owner's. Either
    // side can then find the other when the card leaves.
    EXPECT_EQ(owner->Summons().GetRecordCardObjectID(), card->GetID());
    EXPECT_EQ(card->Summons().GetRecordCardHolderID(), owner->GetID());
    EXPECT_EQ(card->GetPosition(), hkvVec3(100, 0, 30));
    EXPECT_FALSE(card->IsCollisionEnabled());

    // The owner still has its card data, so with the local simulation off the refusal is due to
    // that switch alone, and the count stays at one.
    CGeneral::GetInstance()->m_iTestClient = 0;
    EXPECT_EQ(owner->ActionBufferProcess(entry), 0) << "the server sets cards outside the local simulation";
    EXPECT_EQ(objects.GetAkashicObjectCount(), 1u);
}

// Two causes of failure are tried: a card whose body part has no row, and a card id that has no
// row itself. The entity count is compared because an abandoned creation must not leave an entity
// behind in the engine.
TEST_F(WorldObjectTest, ACardWhosePartsRowIsMissingCreatesNothing)
{
    const int entities = Vision::Game.GetEntityCount();
    EXPECT_EQ(objects.CreateAkashicObject(hkvVec3(), 902, kCardWithoutParts, nullptr), nullptr);
    EXPECT_EQ(objects.CreateAkashicObject(hkvVec3(), 903, 12345, nullptr), nullptr);
    EXPECT_EQ(Vision::Game.GetEntityCount(), entities);
    EXPECT_EQ(objects.GetAkashicObjectCount(), 0u);
}

TEST_F(WorldObjectTest, ASummonThatAsksToGoIsDestroyedByTheNextUpdate)
{
    ASSERT_NE(objects.CreateAkashicObject(hkvVec3(), 904, kSummonedCard, nullptr), nullptr);
    // This only queues the id; the object goes in the Update that follows, and it must leave both
    // the summons' map and the movers' map.
    objects.AddDestoryObject(904);
    objects.Update(0.016f);
    EXPECT_EQ(objects.GetAkashicObject(904), nullptr);
    EXPECT_EQ(objects.GetMoverObject(904), nullptr);
}

// A summon lives for its one action. When its motion is cleared with standing as the next, it has
// nothing left to do, so it clears the link its owner holds and queues itself for the next update.
TEST_F(WorldObjectTest, ASummonWhoseNextMotionIsStandLetsItsOwnerGoAndDestroysItself)
{
    CAkashicObject* summon = objects.CreateAkashicObject(hkvVec3(), 905, kSummonedCard, nullptr);
    ASSERT_NE(summon, nullptr);
    CMonster* owner = objects.CreateMonster(hkvVec3(), kOwner, kSummonTable, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    // Both sides of the link are set by hand, since neither object came from a card trigger. The
    // summon needs its holder's id to find the owner whose link it must clear.
    owner->Summons().SetRecordCardObjectID(905);
    summon->Summons().SetRecordCardHolderID(kOwner);
    summon->m_sMotion = eMotion_Stand;
    summon->ClearMotion();
    EXPECT_EQ(owner->Summons().GetRecordCardObjectID(), kNoObjectID);
    objects.Update(0.016f);
    EXPECT_EQ(objects.GetAkashicObject(905), nullptr);
}

// ---- social items ----

TEST_F(WorldObjectTest, ASocialItemStandsOnTheGroundNearTheLocalPlayerFacingItsYawAndNamedByItsItem)
{
    // The floor lies at 50 and the item is placed at 120, so it has to drop to 50. The local
    // player is there because the landing height is looked up near it.
    VisCollisionToolkit_cl::GetInstance().AddSurface(Floor(50.0f));
    objects.CreatePlayer(hkvVec3(0, 0, 50), "Me", 1, 1, true, 0);
    CSocialItemObject* item = objects.CreateSocialItemObject(Placement(910, hkvVec3(100, 0, 120)));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetName(), "Camp Tent");
    EXPECT_FLOAT_EQ(item->GetPosition().z, 50.0f) << "the landing height near the local player";
    // The home place is the landed one and not the one asked for. If it kept the height of 120,
    // the item's check against its home would compare with a point in the air.
    EXPECT_EQ(item->GetHomePosition(), item->GetPosition());
    EXPECT_FLOAT_EQ(item->GetHomeYaw(), 30.0f);
    EXPECT_FLOAT_EQ(item->GetOrientationYaw(), 30.0f) << "turned at once";
    EXPECT_FALSE(item->IsCollisionEnabled());
    EXPECT_FALSE(item->GetPhysicsControl()->GetUpdateOwner());
    EXPECT_EQ(item->GetComponentOfType<AnimationTriggerDetectorComponent>()->GetActionDataName(),
              "Character\\ActionData\\Social_Tent");
    EXPECT_EQ(item->GetMeshAnimPath(), "Item/Social/Tent.model") << "the model file also holds its animations";
    EXPECT_EQ(item->GetMeshUsesAnimation(), 1);
    EXPECT_EQ(objects.GetMoverObject(910), item);

    // The move goes through the same landing step: asked for at 130, the item again ends at 50.
    CSocialItemObject* again = objects.CreateSocialItemObject(Placement(910, hkvVec3(200, 0, 130)));
    EXPECT_EQ(again, item) << "a known id only moves";
    EXPECT_EQ(item->GetPosition(), hkvVec3(200, 0, 50)) << "after the landing-height adjustment";
    EXPECT_EQ(objects.GetSocialItemObjectCount(), 1u);

    SocialItemPlacement unknown = Placement(911, hkvVec3());
    // Social item 1 has no row, so nothing is created although the item id is a known one.
    unknown.socialItemId = 1;
    EXPECT_EQ(objects.CreateSocialItemObject(unknown), nullptr);
}

TEST_F(WorldObjectTest, ASocialItemIsNearOnlyStrictlyWithinItsRadiusPlusTheMargin)
{
    CSocialItemObject* item = objects.CreateSocialItemObject(Placement(912, hkvVec3(100, 0, 0)));
    ASSERT_NE(item, nullptr);
    item->m_fUseRadius = 40.0f;
    EXPECT_TRUE(objects.IsNearSocialItem(hkvVec3(50.5f, 0, 0), 10.0f));
    EXPECT_FALSE(objects.IsNearSocialItem(hkvVec3(50, 0, 0), 10.0f)) << "exactly at radius plus margin";
    EXPECT_FALSE(objects.IsNearSocialItem(hkvVec3(0, 0, 0), 10.0f));
}

// In a district the nearest shown usable social item within its range (its radius, else 100) is the one here;
// of two as near the later; in a maze there is none.
TEST_F(WorldObjectTest, TheSocialItemHereIsTheNearestShownUsableOneWithinItsRangeInADistrict)
{
    InterActionManager& interactions = InterActionManager::GetInstance();
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    // The zone kind belongs to the shared world handler and is put back at the end, since 0 and 1
    // decide between a district and a maze for other tests too.
    const int32_t zoneKind = world.m_zoneKind;
    world.m_zoneKind = 0;
    CSocialItemObject* wide = objects.CreateSocialItemObject(Placement(930, hkvVec3(150, 0, 0)));
    CSocialItemObject* plain = objects.CreateSocialItemObject(Placement(931, hkvVec3(90, 0, 0)));
    ASSERT_TRUE(wide && plain);
    wide->m_fUseRadius = 200.0f;
    // A radius of 0 means that none is set, and the default range of 100 applies.
    plain->m_fUseRadius = 0.0f;
    const struct
    {
        const char* name;
        hkvVec3 at;
        CSocialItemObject* expected;
    } cases[] = {
        {"within the default range of 100", hkvVec3(0, 0, 0), plain},
        {"just beyond the default range", hkvVec3(-11, 0, 0), wide},
        {"beyond every range", hkvVec3(-51, 0, 0), nullptr},
        {"as near to both: the later", hkvVec3(120, 0, 0), plain},
    };
    // From 0 both are in range, at 90 and 150, and the nearer plain one wins. From -11 it is 101
    // away and out, while the wide one at 161 is within 200. From -51 the wide one is 201 away and
    // out as well. From 120 each is 30 away, and the later one is taken.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(interactions.FindNearestSocialItem(c.at), c.expected);
    }
    // With the plain item hidden the wide one, 150 away, is found instead. Ending that one leaves
    // nothing usable.
    plain->SetVisiblePlayer(false);
    EXPECT_EQ(interactions.FindNearestSocialItem(hkvVec3(0, 0, 0)), wide) << "a hidden item is not here";
    wide->EndUse();
    EXPECT_EQ(interactions.FindNearestSocialItem(hkvVec3(0, 0, 0)), nullptr) << "an ended item is not usable";
    // The plain item is shown again so that there is one in range; the empty answer that follows
    // is then due to the maze alone.
    plain->SetVisiblePlayer(true);
    world.m_zoneKind = 1;
    EXPECT_EQ(interactions.FindNearestSocialItem(hkvVec3(0, 0, 0)), nullptr) << "no social items in a maze";
    world.m_zoneKind = zoneKind;
}

// Three things must go together. An id kept for the local player or an action still queued would
// refer to an item that no longer exists.
TEST_F(WorldObjectTest, ClearingTheSocialItemsForgetsTheLocalPlayersItemAndTheQueuedActions)
{
    ASSERT_NE(objects.CreateSocialItemObject(Placement(913, hkvVec3())), nullptr);
    objects.SetMySocialItemID(913);
    objects.QueueSocialAction(44, 1);
    objects.DestroyAllSocialItemObject();
    EXPECT_EQ(objects.GetSocialItemObjectCount(), 0u);
    EXPECT_EQ(objects.GetMySocialItemID(), 0u);
    EXPECT_FALSE(objects.HasQueuedSocialAction(44));
}

// value2 is the owner, value4 the row's id, value5 the remaining time in milliseconds and values
// the list of users. The owner counts as a user only if it is in that list.
STSocialItemInfo SocialInfo(std::vector<int32_t> users, int64_t remainingMs = 60000)
{
    STSocialItemInfo info;
    info.value1 = 920;
    info.value2 = static_cast<int32_t>(kOwner);
    info.value4 = static_cast<int16_t>(kPlacedSocialItem);
    info.value5 = remainingMs;
    info.values = std::move(users);
    return info;
}

// The limit of 4 counts users other than the owner. With 1, 2, 3 and 4 on the item it is full for
// player 9, yet the owner may still join. With the owner, 2, 3 and 4 there are three others, so
// player 9 gets the last place.
TEST_F(WorldObjectTest, TheOwnerMayAlwaysJoinASocialItemAndOthersWhileItHasRoom)
{
    CSocialItemObject* item = objects.CreateSocialItemObject(Placement(920, hkvVec3()));
    ASSERT_NE(item, nullptr);
    item->SetSocialItemInfo(SocialInfo({1, 2, 3, 4}));
    EXPECT_EQ(item->m_uOwnerID, kOwner);
    EXPECT_EQ(item->m_fUseRadius, 40.0f) << "half the row's size";
    EXPECT_EQ(item->GetMaxUsers(), 4);
    EXPECT_TRUE(item->CanJoin(kOwner)) << "the owner, although the list is full";
    EXPECT_FALSE(item->CanJoin(9));
    EXPECT_FALSE(item->CanJoin(2)) << "already a user";
    EXPECT_EQ(item->GetOtherUserCount(), 4);
    item->SetSocialItemInfo(SocialInfo({static_cast<int32_t>(kOwner), 2, 3, 4}));
    EXPECT_TRUE(item->IsUser(kOwner));
    EXPECT_TRUE(item->CanJoin(9)) << "the owner's place does not count against the limit";
    EXPECT_EQ(item->GetOtherUserCount(), 3);
}

// The item stands 30 from the player and its radius is 40, so it is found; from x = -20 it is 50
// away and is not. A click leads to the same join as UseNearbySocialItem, so it is subject to the
// same limit.
TEST_F(WorldObjectTest, TheLocalPlayerJoinsTheSocialItemItStandsAtByItsClickWhileItHasRoom)
{
    CMyPlayer& me = Testing::MakeLocalPlayer(objects, 9, "me");
    me.ChangeMotion(eMotion_Stand, 1, 1);
    CSocialItemObject* item = objects.CreateSocialItemObject(Placement(922, hkvVec3(30, 0, 0)));
    ASSERT_NE(item, nullptr);
    item->SetSocialItemInfo(SocialInfo({1, 2, 3, 4}));
    EXPECT_EQ(me.Nearby().FindInteractionHere(), item) << "within half the row's size";
    me.SetPosition(hkvVec3(-20, 0, 0));
    EXPECT_EQ(me.Nearby().FindInteractionHere(), nullptr) << "50 away";
    me.SetPosition(hkvVec3());
    // UseNearbySocialItem works on a stored id, so the id is set here by hand.
    me.Nearby().SetSocialItemId(item->GetID());
    EXPECT_FALSE(me.Nearby().UseNearbySocialItem()) << "full";
    // The ready value is 1 while no request is waiting for an answer and falls to 0 when one is
    // sent, which makes it the sign of whether the player asked.
    EXPECT_EQ(me.LocalSocialItem().GetReady(), 1) << "nothing was asked";
    item->SetSocialItemInfo(SocialInfo({static_cast<int32_t>(kOwner), 2, 3, 4}));
    item->OnPicked(100);
    EXPECT_EQ(me.LocalSocialItem().GetReady(), 0) << "the join request went out";
    // No server will answer the request here, so the ready value is put back by hand.
    me.LocalSocialItem().SetReady(1);
}

// The server's answer to the join seats the player on the item; until it stands up again it neither finds nor
// joins an item.
TEST_F(WorldObjectTest, TheLocalPlayerOnASocialItemJoinsNoOtherUntilItStandsUp)
{
    CMyPlayer& me = Testing::MakeLocalPlayer(objects, 9, "me");
    me.ChangeMotion(eMotion_Stand, 1, 1);
    CSocialItemObject* item = objects.CreateSocialItemObject(Placement(923, hkvVec3(30, 0, 0)));
    ASSERT_NE(item, nullptr);
    item->SetSocialItemInfo(SocialInfo({static_cast<int32_t>(kOwner)}));
    me.Nearby().SetSocialItemId(item->GetID());
    me.SetSocialItem(kPlacedSocialItem, 923);
    // The player is put into the standing motion although it sits on the item. The refusals below
    // are then due to the item in use and not to the motion.
    me.ChangeMotion(eMotion_Stand, 1, 1);
    EXPECT_EQ(me.Nearby().FindInteractionHere(), nullptr) << "a social item is in use";
    EXPECT_FALSE(me.Nearby().UseNearbySocialItem());
    EXPECT_EQ(me.LocalSocialItem().GetReady(), 1) << "nothing was asked";
    // Resetting the motion state is what takes the player off the item. The earlier change to
    // standing did not, and after this one the same item is found again.
    me.ResetMotionState();
    me.ChangeMotion(eMotion_Stand, 1, 1);
    EXPECT_EQ(me.Nearby().FindInteractionHere(), item);
    me.Nearby().UseNearbySocialItem();
    EXPECT_EQ(me.LocalSocialItem().GetReady(), 0) << "standing again, the player asks to join";
    me.LocalSocialItem().SetReady(1);
}

TEST_F(WorldObjectTest, ASocialItemsTimeStopsAtZeroAndItKeepsItsPlace)
{
    CSocialItemObject* item = objects.CreateSocialItemObject(Placement(921, hkvVec3()));
    ASSERT_NE(item, nullptr);
    // The item has 300 milliseconds left and half a second passes, so plain subtraction would give
    // -200; the time has to stop at 0.
    item->SetSocialItemInfo(SocialInfo({}, 300));
    item->UpdateUse(0.5f);
    EXPECT_EQ(item->GetRemainingTime(), 0);
    const hkvVec3 home = item->GetHomePosition();
    // The item may drift up to 100 units from its home: at exactly 100 it stays, at 101 it is set
    // back. The updates pass no time, so the place is all that can change.
    item->SetPosition(home + hkvVec3(100, 0, 0));
    item->UpdateUse(0.0f);
    EXPECT_EQ(item->GetPosition(), home + hkvVec3(100, 0, 0)) << "100 units away stays";
    item->SetPosition(home + hkvVec3(101, 0, 0));
    item->UpdateUse(0.0f);
    EXPECT_EQ(item->GetPosition(), home);
}

// Ending works in two stages. The item turns inactive and invisible at once and starts a countdown
// of one second, at whose end it queues its id; the update after that destroys it.
TEST_F(WorldObjectTest, AnEndedSocialItemHidesAndAsksToGoASecondLaterOnlyOnceAndTheFrameDestroysIt)
{
    CSocialItemObject* item = objects.CreateSocialItemObject(Placement(922, hkvVec3()));
    ASSERT_NE(item, nullptr);
    item->SetSocialItemInfo(SocialInfo({}));
    item->EndUse();
    EXPECT_FALSE(item->IsActive());
    EXPECT_EQ(item->GetVisibleBitmask(), 0u);
    EXPECT_EQ(item->GetEndCountdown(), 1.0f);
    item->UpdateUse(0.4f);
    // If a second end restarted the countdown, the value would be back at 1.0 and not at 1.0 - 0.4
    // = 0.6, and repeated ends could keep the item alive.
    item->EndUse();
    EXPECT_FLOAT_EQ(item->GetEndCountdown(), 0.6f) << "a second end changes nothing";
    EXPECT_TRUE(objects.GetDestroyList().empty());
    item->UpdateUse(0.6f);
    // The list holds the id exactly once although the item was ended twice, and the item itself is
    // still there until the next update.
    ASSERT_EQ(objects.GetDestroyList().size(), 1u);
    EXPECT_EQ(objects.GetDestroyList().front(), 922u);
    objects.Update(0.016f);
    EXPECT_EQ(objects.GetSocialItemObject(922), nullptr) << "the deferred destroy takes social items too";
    EXPECT_TRUE(objects.GetDestroyList().empty());
}

// The item holds a pointer to its start sound, which must be dropped when that sound ends and not
// when some other does. Dropping it too early would lose a sound still playing; keeping it would
// leave a pointer to an ended one.
TEST_F(WorldObjectTest, ASocialItemForgetsItsSoundOnlyOnceThatSoundHasEnded)
{
    CSocialItemObject* item = objects.CreateSocialItemObject(Placement(923, hkvVec3()));
    ASSERT_NE(item, nullptr);
    item->SetSocialItemInfo(SocialInfo({}));
    item->PlayStartEffect();
    VFmodEvent* sound = item->GetSoundEvent();
    ASSERT_NE(sound, nullptr);
    VFmodManager& sounds = VFmodManager::GlobalManager();
    // A second event from the same manager ends first, to show that the item tells its own sound
    // from others.
    VFmodEvent* other = sounds.CreateEvent("Sounds/QM_Project", "Other");
    ASSERT_NE(other, nullptr);
    other->Start();
    sounds.FinishEvent(*other);
    EXPECT_EQ(item->GetSoundEvent(), sound) << "another event's end";
    sounds.FinishEvent(*sound);
    EXPECT_EQ(item->GetSoundEvent(), nullptr);
}

// ---- gacha displays, stalls and the world clearings ----

TEST_F(WorldObjectTest, EveryWorldClearingRemovesSocialItemsGachaDisplaysAndStallsFromTheEngine)
{
    // The count from before anything is created is the measure for both rounds; each must return
    // to it, so an entity missed by one kind of clearing shows up here.
    const int entities = Vision::Game.GetEntityCount();
    for (const bool channelChange : {false, true})
    {
        SCOPED_TRACE(channelChange);
        CGachaEffectObject* display = objects.CreateGachaEffectObject(hkvVec3(), 99991, 0, "", "gacha");
        ASSERT_NE(display, nullptr);
        // A known id moves the existing display, as it does for summons and social items, and no
        // second one is made.
        EXPECT_EQ(objects.CreateGachaEffectObject(hkvVec3(3, 0, 0), 99991, 0, "", "gacha"), display);
        EXPECT_EQ(display->GetPosition(), hkvVec3(3, 0, 0));
        EXPECT_EQ(objects.GetMoverObject(99991), nullptr) << "never a mover object";
        CPersonalShopObject* stall = objects.CreatePersonalShopObject(hkvVec3(), 50, 0, "", "shop");
        ASSERT_NE(stall, nullptr);
        EXPECT_TRUE(stall->IsCollisionEnabled());
        ASSERT_NE(objects.CreateSocialItemObject(Placement(914, hkvVec3())), nullptr);
        // Leaving the world and changing the channel take different paths through the manager, and
        // a kind of object added to one must be cleared by the other too.
        channelChange ? objects.DeleteAllForChannelChange() : objects.DeleteAll();
        EXPECT_EQ(objects.GetGachaEffectObjectCount(), 0u);
        EXPECT_EQ(objects.GetPersonalShopObject(50), nullptr);
        EXPECT_EQ(objects.GetSocialItemObjectCount(), 0u);
        // Removed entities are freed first, so that the count compares only those that are still
        // in use.
        Vision::Game.FreeRemovedEntities();
        EXPECT_EQ(Vision::Game.GetEntityCount(), entities);
    }
}

// ---- summons' motions ----

TEST_F(WorldObjectTest, AMotionOnSummonsReachesOnlyTheOwnersSummonsOfTheTableAndEndsTheirLife)
{
    struct Case
    {
        uint32_t id;
        uint32_t table;
        uint32_t owner;
        bool reached;
    };
    // Summon 20 fits both the table and the owner, 21 has another owner and 22 another table. Each
    // of the last two misses by one condition, so dropping either check would be noticed.
    const Case cases[] = {
        {20, kSummonTable, kOwner, true}, {21, kSummonTable, kOwner + 1, false}, {22, kSummonTable + 1, kOwner, false}};
    for (const Case& c : cases)
    {
        CMonster* summon = objects.CreateMonster(hkvVec3(), c.id, c.table, nullptr, nullptr);
        ASSERT_NE(summon, nullptr);
        summon->Summons().SetOwnerID(c.owner);
        summon->RegisterAnimInfo(40, 0, "Summon_Leave", 0);
        // The motion's length of 2.5 is what the life of a reached summon is cut to, so that it
        // leaves when the motion ends.
        summon->SetAnimSequence("Summon_Leave", 2.5f, false);
        summon->m_summon.life = 30.0f;
    }
    objects.PlayMotionOnSummons(kSummonTable, kOwner, "Summon_Leave", false);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        const CMonster* summon = objects.GetMonster(c.id);
        // The reached summon goes from 30 to 2.5 and its particles are no longer forced visible;
        // the other two keep both their life and their motion.
        EXPECT_EQ(summon->m_summon.life, c.reached ? 2.5f : 30.0f);
        EXPECT_EQ(summon->IsComponentParticleForcedVisible(), !c.reached);
        EXPECT_EQ(summon->GetAnimName(summon->GetCurrentAnimKey()) == "Summon_Leave", c.reached);
    }
    // The life is set back to 30 so that the second call, whose last argument asks for the life to
    // be kept, can be seen to leave it alone.
    objects.GetMonster(20)->m_summon.life = 30.0f;
    objects.PlayMotionOnSummons(kSummonTable, kOwner, "Summon_Leave", true);
    EXPECT_EQ(objects.GetMonster(20)->m_summon.life, 30.0f) << "the life is kept";
}

// ---- default part names ----

TEST_F(WorldObjectTest, TheDefaultPartNameOfAnOpenClassComesFromItsFirstPartRowOrElseItsSecond)
{
    // The class is the character id divided by 1000, so 1000 gives class 1. The name comes from
    // the part in the first column, and from the second column's part only when the first has no
    // row.
    Testing::CharacterTableRows rows = WorldObjectRows();
    const auto character = [](uint16_t id, uint32_t first, uint32_t second, uint8_t open)
    {
        tb_Character_Info row;
        row.id = id;
        row.defaultParts[0] = first;
        row.partsId = second;
        row.classOpen = open;
        return row;
    };
    const auto part = [](uint16_t id, const std::u16string& model)
    {
        tb_Character_Parts row;
        row.id = id;
        row.modelFile = model;
        return row;
    };
    // Class 1 has rows for both columns and must use the first. Class 2 names the missing part 99
    // and falls back to 22. Class 3 has a good part, 31, but is closed, so its name stays empty.
    rows.characters = {character(1000, 11, 12, 1), character(2000, 99, 22, 1), character(3000, 31, 0, 0)};
    rows.characterParts = {part(11, u"PC_Warrior_Body"), part(12, u"unused"), part(22, u"PC_Mage_Body"),
                           part(31, u"PC_Closed_Body")};
    Testing::CharacterTables own{rows};
    CGeneral general{""};
    // A local general object stands in as the shared instance while the names are read. It is
    // taken out again straight afterwards, before it goes out of scope.
    GeneralTesting::UseInstance(&general);
    objects.LoadDefaultPartNames();
    GeneralTesting::UseInstance(nullptr);
    EXPECT_EQ(objects.GetDefaultPartName(1), "PC_Warrior_Body");
    EXPECT_EQ(objects.GetDefaultPartName(2), "PC_Mage_Body") << "the first column names no row";
    EXPECT_EQ(objects.GetDefaultPartName(3), "") << "a class that is not open";
    // Classes 6 and 200 have no character row, and asking for them gives an empty name.
    EXPECT_EQ(objects.GetDefaultPartName(6), "");
    EXPECT_EQ(objects.GetDefaultPartName(200), "");
}
} // namespace
