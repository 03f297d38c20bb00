// What a character wears, in the world: the model each item becomes and where it hangs, set parts, the weapons'
// visibility, the damage-flash and outline switches, item entities and animation sets, and the option totals.
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/CAttachItem.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{
using Testing::ItemClassifyRow;
using Testing::ItemModelRow;

// Each item id below has an item row except kMissingItem; kNoModelItem has a row whose model 99 is
// in no model row. The two therefore fail at different steps of a load.
constexpr uint32_t kSword = 930000001;
constexpr uint32_t kGreatSword = 930000002;
constexpr uint32_t kShield = 930000003;
constexpr uint32_t kLeftBlade = 930000004;
constexpr uint32_t kHelmet = 930000005;
constexpr uint32_t kBodyItem = 930000006;
constexpr uint32_t kSetArmour = 930000007;
constexpr uint32_t kSetPartA = 930000008;
constexpr uint32_t kSetPartC = 930000009;
constexpr uint32_t kNoModelItem = 930000010;
constexpr uint32_t kCape = 930000011;
constexpr uint32_t kMissingItem = 930000099;
constexpr uint32_t kArmourSet = 30001;

tb_Item ItemRow(uint32_t id, uint32_t model, uint8_t weaponKind = 0)
{
    tb_Item row;
    row.id = id;
    row.Item_Model_ID = model;
    row.weaponKind = weaponKind;
    row.Item_Classify = id;
    return row;
}

// The edits after the lists go by position: item 4 is the helmet, 6 the set armour, 7 the first
// set part and 10 the cape; model row 4 is the helmet's and the last one the cape's. A row
// inserted in the middle shifts them.
Testing::CharacterTableRows Rows()
{
    Testing::CharacterTableRows rows;
    rows.items = {ItemRow(kSword, 1),    ItemRow(kGreatSword, 2, 2), ItemRow(kShield, 3),    ItemRow(kLeftBlade, 4, 3),
                  ItemRow(kHelmet, 5),   ItemRow(kBodyItem, 6),      ItemRow(kSetArmour, 7), ItemRow(kSetPartA, 8),
                  ItemRow(kSetPartC, 9), ItemRow(kNoModelItem, 99),  ItemRow(kCape, 10)};
    rows.items[6].subModelId = 1;
    // The helmet, the cape and the first set part belong to one set; the helmet carries two options.
    for (const size_t index : {4u, 10u, 7u})
        rows.items[index].setItemId = kArmourSet;
    // Flag, kind and value belong together by position: the first option is a plain 10 for total
    // 4, the second, with flag 1, a special 7 under key 9, and the third has kind 255 and must add
    // nothing in spite of its 99.
    rows.items[4].optionFlags = {0, 1, 0, 0, 0};
    rows.items[4].optionKinds = {4, 9, 255, 0, 0};
    rows.items[4].optionValues = {10, 7, 99, 0, 0};
    tb_Item_SetItem set;
    set.id = kArmourSet;
    // Tier 0 needs two pieces but holds only zeros, so reaching it changes no total. Tier 1 needs
    // three and gives 2.5 to total 5 through its first effect, of kind 0, and 1.5 to special key 6
    // through its second, of kind 1.
    set.requiredCounts = {2, 3, 0, 0, 0};
    set.effectKinds1 = {0, 0, 0, 0, 0};
    set.optionIds1 = {0, 5, 0, 0, 0};
    set.values1 = {0.0f, 2.5f, 0.0f, 0.0f, 0.0f};
    set.effectKinds2 = {0, 1, 0, 0, 0};
    set.optionIds2 = {0, 6, 0, 0, 0};
    set.values2 = {0.0f, 1.5f, 0.0f, 0.0f, 0.0f};
    rows.itemSets = {set};
    // Set indexes count from 1 into this list: 3 gives part C, 4 an id without an item row.
    rows.itemSubModels.push_back({1, {kSetPartA, 0, kSetPartC, kMissingItem, 0}});
    rows.classifications = {ItemClassifyRow(kSetPartA, 11), ItemClassifyRow(kSetPartC, 23)};
    rows.itemModels = {ItemModelRow(1, u"Items/Sword.model"),
                       ItemModelRow(2, u"Items/GreatSword.model"),
                       ItemModelRow(3, u"Items/Shield.model"),
                       ItemModelRow(4, u"Items/LeftBlade.model"),
                       ItemModelRow(5, u"Items/Helmet.model"),
                       ItemModelRow(6, u"Items/Body.model"),
                       ItemModelRow(7, u"Items/Armour.model", u"Items/ArmourCape.model"),
                       ItemModelRow(8, u"Items/PartA.model"),
                       ItemModelRow(9, u"Items/PartC.model"),
                       ItemModelRow(10, u"Items/Cape.model")};
    rows.itemModels.back().accActive = 1;
    rows.itemModels.back().effectId = 77;
    rows.itemModels[4].effectId = 78;
    return rows;
}

class CharacterEquipmentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root.Write("Items/Sword.model", "surface blade \"\" 1\n");
        root.Write("Items/ArmourCape.model", "surface cloth\n");
        Vision::File.AddDataDirectory(root.Path());
        mover->SetType(TYPE_OBJ_PLAYER);
        mover->CreateEquip();
        SystemOption::GetInstance().SetObjectVisibilityValue(4321.0f);
    }
    // The file system and the options are shared by the whole process, so both are put back for
    // the tests that follow.
    void TearDown() override
    {
        Vision::File.RemoveDataDirectory(root.Path());
        SystemOption::GetInstance().SetObjectVisibilityValue(5000.0f);
    }

    // Stores the item first and then loads the one fetched back from the slot, so that the model
    // lands on the item worn and not on the temporary. A set index of -1 asks for no set part.
    CItem& Wear(uint8_t slot, uint32_t id, int32_t setIndex = -1)
    {
        CEquipItem& equip = *mover->GetEquip();
        equip.SetEquipItem(slot, CItem(slot, id));
        CItem& item = *equip.GetEquipItem(slot);
        mover->EquipmentModels().LoadItem(&item, setIndex);
        return item;
    }

    // Tells two cases apart: an attached entity without a bone gives an empty name, while a
    // missing entity, or one that is no CAttachItem, fails the cast and gives "(none)".
    static std::string BoneOf(const CItem& item)
    {
        const auto* entity = dynamic_cast<const CAttachItem*>(item.GetEntity());
        return entity ? entity->GetBoneName() : "(none)";
    }

    // Members are destroyed in reverse order, so the character goes before the directory and the
    // tables its items were loaded from.
    Testing::CharacterTables tables{Rows()};
    Testing::TempDir root;
    std::unique_ptr<CMoverEx> mover = std::make_unique<CMoverEx>();
};

TEST_F(CharacterEquipmentTest, EachItemTypeHangsWhereItBelongs)
{
    const CItem& sword = Wear(0, kSword);
    EXPECT_EQ(BoneOf(sword), "RightWeapon_Bone01");
    EXPECT_EQ(sword.GetSecondEntity(), nullptr);
    EXPECT_FLOAT_EQ(sword.GetEntity()->GetFarClipDistance(), 4321.0f);
    // The surfaces remember their transparency for the fades.
    EXPECT_EQ(sword.GetEntity()->GetMesh()->GetSurface(0).userValue, 1);

    // Weapon kind 2 in the great sword's row brings the second entity; the sword, of kind 0, has
    // none in the same slot.
    EXPECT_NE(Wear(0, kGreatSword).GetSecondEntity(), nullptr);
    const CItem& shield = Wear(1, kShield);
    EXPECT_EQ(BoneOf(shield), "");
    EXPECT_FALSE(shield.GetVisible());
    // Same slot as the shield, but weapon kind 3 puts it on the left weapon bone, where the
    // shield's kind 0 gives no bone name.
    const CItem& blade = Wear(1, kLeftBlade);
    EXPECT_EQ(BoneOf(blade), "LeftWeapon_Bone01");
    EXPECT_FALSE(blade.GetVisible());

    // One helmet row is worn in three slots in this test, and the bone follows the slot: face for
    // 2, pelvis for 16, none for 9.
    EXPECT_EQ(BoneOf(Wear(2, kHelmet)), "FaceUpperAcc_Bone01");
    EXPECT_EQ(BoneOf(Wear(16, kHelmet)), "Bip01 Pelvis");
    // An accessory model on another slot hangs on the spine.
    EXPECT_EQ(BoneOf(Wear(7, kCape)), "Bip01 Spine1");

    Wear(8, kBodyItem);
    EXPECT_STREQ(mover->GetMesh() ? mover->GetMesh()->GetFilename() : "", "");
    EXPECT_EQ(mover->GetMeshUsesAnimation(), 1);
    const CItem& plain = Wear(9, kHelmet);
    EXPECT_EQ(BoneOf(plain), "");
    EXPECT_TRUE(plain.GetVisible());
}

TEST_F(CharacterEquipmentTest, ASetIndexTakesThatPartOfTheSet)
{
    // Index 3 picks the third entry of the sub model list, part C, and with it the path and the
    // type: the item was made for slot 6, yet its type becomes 16.
    const CItem& third = Wear(6, kSetArmour, 3);
    EXPECT_EQ(third.GetModelPath(), "Items/PartC.model");
    EXPECT_EQ(third.GetType(), 16);
    EXPECT_TRUE(third.IsSetItem());
    EXPECT_FALSE(third.GetEntity()->GetCastShadows());

    // A set index whose part has no row keeps the item's own model.
    const CItem& missing = Wear(6, kSetArmour, 4);
    EXPECT_EQ(missing.GetModelPath(), "Items/Armour.model");
    EXPECT_FALSE(missing.IsSetItem());
    EXPECT_TRUE(missing.GetEntity()->GetCastShadows());
    // The model's second model is the sub item.
    ASSERT_NE(missing.GetSubItem(), nullptr);
    EXPECT_EQ(missing.GetSubItem()->GetModelPath(), "Items/ArmourCape.model");
}

TEST_F(CharacterEquipmentTest, AnItemWithoutARowOrModelIsReportedAndStaysBare)
{
    Testing::LogCapture log;
    const CItem& unknown = Wear(3, kMissingItem);
    EXPECT_TRUE(log.Contains("CMoverEx::LoadItem>> Not exist item. ItemID(930000099)"));
    const CItem& noModel = Wear(3, kNoModelItem);
    EXPECT_TRUE(log.Contains("CMoverEx::LoadItem>> Not exist item model. ItemID(930000010) / ModelID(99)"));
    EXPECT_EQ(unknown.GetEntity(), nullptr);
    EXPECT_EQ(noModel.GetEntity(), nullptr);
    mover->EquipmentModels().LoadItem(nullptr, 0);
}

// Each change of pose or status is followed by UpdateWeaponVisibility, which applies it to the
// weapon. The pose is still 1 when the status turns invisible, so the status outranks the pose;
// the monster is given no pose and is visible right after its load.
TEST_F(CharacterEquipmentTest, AWeaponShowsByStanceForPlayersAndAlwaysForMonsters)
{
    const CItem& sword = Wear(0, kSword);
    EXPECT_FALSE(sword.GetVisible());
    mover->Stance().SetBattlePose(1);
    mover->EquipmentModels().UpdateWeaponVisibility();
    EXPECT_TRUE(sword.GetVisible());
    EXPECT_TRUE(sword.IsUpgradeEffectShown());
    mover->SetStatus(OBJ_STATUS_INVISIBLE);
    mover->EquipmentModels().UpdateWeaponVisibility();
    EXPECT_FALSE(sword.GetVisible());
    EXPECT_FALSE(sword.IsUpgradeEffectShown());

    CMonster monster;
    monster.CreateEquip();
    CItem& claw = *monster.GetEquip()->GetEquipItem(0);
    claw = CItem(0, kSword);
    monster.EquipmentModels().LoadItem(&claw, -1);
    EXPECT_TRUE(claw.GetVisible());
    monster.SetStatus(OBJ_STATUS_VIEW_LIMIT);
    monster.EquipmentModels().UpdateWeaponVisibility();
    EXPECT_FALSE(claw.GetVisible());
}

TEST_F(CharacterEquipmentTest, ACostumeWeaponShowsInsteadOfTheWeapon)
{
    // The battle pose is set first, so the costume hidden at the end is hidden for lack of a
    // weapon in slot 0 and not by the stance.
    mover->Stance().SetBattlePose(1);
    const CItem& sword = Wear(0, kSword);
    const CItem& costume = Wear(14, kSword);
    mover->EquipmentModels().UpdateWeaponVisibility();
    EXPECT_TRUE(costume.GetVisible());
    EXPECT_FALSE(sword.IsUpgradeEffectShown());
    // A costume only stands in for a weapon: with slot 0 empty it is hidden, though it is still
    // worn in slot 14.
    mover->GetEquip()->ClearEquipItem(0);
    mover->EquipmentModels().UpdateWeaponVisibility();
    EXPECT_FALSE(costume.GetVisible());
}

// The two effects own separate bits, 2 and 32. Reading them by mask lets both be on at once, and
// the final compare with 0 shows that each clear removes its own bit.
TEST_F(CharacterEquipmentTest, TheDamageFlashAndOutlineSwitchTheirShaderFlags)
{
    mover->SetDamageEffect(3);
    EXPECT_EQ(mover->GetShaderFlags() & 2, 2u);
    EXPECT_EQ(mover->GetDamageEffectKind(), 3);
    mover->SetMouseOverEffect();
    EXPECT_EQ(mover->GetShaderFlags() & 32, 32u);
    EXPECT_TRUE(mover->HasMouseOverEffect());
    mover->ClearDamageEffect();
    mover->ClearMouseOverEffect();
    EXPECT_EQ(mover->GetShaderFlags(), 0u);
    EXPECT_EQ(mover->GetDamageEffectKind(), -1);
    EXPECT_FALSE(mover->HasMouseOverEffect());
}

TEST(ShaderFlagListTest, TheListHoldsTenFlagsAndUpdatesOnesItHas)
{
    CShaderFlags flags;
    for (uint32_t flag = 1; flag <= 10; ++flag)
        EXPECT_TRUE(flags.SetShaderFlagValue(flag, static_cast<int32_t>(flag)));
    // The list is full at ten, so a new flag is refused, and a flag it does not hold reads as 0.
    // Flag 4 can still change, because an update needs no new place and leaves the count at 10.
    EXPECT_FALSE(flags.SetShaderFlagValue(11, 5));
    EXPECT_EQ(flags.GetShaderFlagValue(11), 0);
    EXPECT_TRUE(flags.SetShaderFlagValue(4, 40));
    EXPECT_EQ(flags.GetShaderFlagValue(4), 40);
    EXPECT_EQ(flags.GetShaderFlagValueCount(), 10u);
}

TEST_F(CharacterEquipmentTest, ItemRenderingMarksOnlyTheLocalPlayersEntities)
{
    CItem& sword = Wear(0, kSword);
    // The flag is set by hand on both objects first; starting from 0, the checks would pass even
    // if the call did nothing.
    sword.GetEntity()->SetObjectFlag(0x10);
    mover->SetObjectFlag(0x10);
    mover->EquipmentModels().ApplyItemRendering(&sword);
    EXPECT_EQ(sword.GetEntity()->GetObjectFlags() & 0x10, 0u);
    EXPECT_EQ(mover->GetObjectFlags() & 0x10, 0u);
    mover->EquipmentModels().ApplyItemRendering(nullptr);
}

TEST_F(CharacterEquipmentTest, AnAnimationSetFallsBackToTheModelsOwnAnimation)
{
    root.Write("Items/Helmet.model.anim", "anim");
    CItem& helmet = Wear(9, kHelmet);
    mover->EquipmentModels().ApplyItemAnimationSet(&helmet, 2);
    EXPECT_EQ(helmet.GetAnimPath(), "Items/Helmet.model");
    EXPECT_EQ(helmet.GetAnimSetType(), 2);
    // A whole-body accessory with its own animation file ignores the set asked for.
    CItem& headAccessory = Wear(2, kHelmet);
    mover->EquipmentModels().ApplyItemAnimationSet(&headAccessory, 2);
    EXPECT_EQ(headAccessory.GetAnimSetType(), -1);
    // The body with set 3 loads its mesh without animation.
    CItem& body = Wear(8, kBodyItem);
    // Loading the body left its animation on, so the drop to 0 comes from set 3, and set 1 turns
    // it on again.
    mover->EquipmentModels().ApplyItemAnimationSet(&body, 3);
    EXPECT_EQ(mover->GetMeshUsesAnimation(), 0);
    mover->EquipmentModels().ApplyItemAnimationSet(&body, 1);
    EXPECT_EQ(mover->GetMeshUsesAnimation(), 1);
}

TEST_F(CharacterEquipmentTest, OptionTotalsAddTheGearAndTheSetTiersReached)
{
    CItem& helmet = Wear(2, kHelmet);
    helmet.SetOptions({3, 4});
    Wear(7, kCape);
    CMoverEx::OptionTotals totals{};
    CMoverEx::OptionValueMap special;
    mover->CalcEquipOptionTotals(totals, special);
    // The row's kind-0 options add up, a type of 255 adds nothing, and the item's own options take the row's
    // option kinds as their types (kind 0, then kind 1).
    EXPECT_FLOAT_EQ(totals[4], 10.0f);
    // The helmet's own options are 3 of type 0 and 4 of type 1: the first leaves total 0
    // untouched, the second is the 4 in total 1.
    EXPECT_EQ(totals[0], 0.0f);
    EXPECT_FLOAT_EQ(totals[1], 4.0f);
    EXPECT_EQ(special, (CMoverEx::OptionValueMap{{9, {7.0f}}}));
    // Two pieces: the second tier needs three.
    EXPECT_EQ(totals[5], 0.0f);

    Wear(11, kSetPartA);
    // The same totals and map are passed again. Key 9 still holds a single 7 afterwards, so the
    // call starts from empty results and does not add to the last ones.
    mover->CalcEquipOptionTotals(totals, special);
    EXPECT_FLOAT_EQ(totals[5], 2.5f);
    EXPECT_EQ(special, (CMoverEx::OptionValueMap{{6, {1.5f}}, {9, {7.0f}}}));
    // A piece without an entity does not count.
    mover->GetEquip()->GetEquipItem(11)->ReleaseResource();
    mover->CalcEquipOptionTotals(totals, special);
    EXPECT_EQ(totals[5], 0.0f);
}

// A character that counts the effects it holds.
class EffectCountingMover : public CMoverEx
{
public:
    // Handles count up from 1 and are not reused, so a handle also tells how many effects were
    // made up to it.
    int32_t CreateBuffEffect(uint16_t effectId, int32_t, int32_t detached) override
    {
        live[++lastHandle] = effectId;
        lastDetached = detached;
        return lastHandle;
    }
    void RemoveLinkEffect(int32_t handle) override { live.erase(handle); }
    std::map<int32_t, uint16_t> live;
    int32_t lastHandle = 0;
    int32_t lastDetached = -1;
};

TEST_F(CharacterEquipmentTest, AnEquipmentEffectIsMadeOnceAndSlotsZeroAndFourteenCarryNone)
{
    auto counting = std::make_unique<EffectCountingMover>();
    counting->SetType(TYPE_OBJ_PLAYER);
    counting->CreateEquip();
    counting->AddComponent(new VCharacterParticleComponent("FXs\\test.XML"));
    CEquipItem& equip = *counting->GetEquip();
    for (const uint8_t slot : {0, 7, 14})
    {
        equip.SetEquipItem(slot, CItem(slot, kCape));
        counting->EquipmentModels().LoadItem(equip.GetEquipItem(slot), -1);
    }
    // Slot 7 makes effects 1, 2 and 3, each replacing the one before. Had slot 0 or 14 made one as
    // well, the last handle would be above 3.
    for (int i = 0; i < 3; ++i)
        for (const uint8_t slot : {0, 7, 14})
            counting->EquipmentModels().AttachEquipEffect(slot);
    EXPECT_EQ(counting->live, (std::map<int32_t, uint16_t>{{3, 77}})) << "each attach first removes the one before";
    EXPECT_EQ(equip.GetEquipItem(7)->GetItemEffect(), 3);
    EXPECT_EQ(equip.GetEquipItem(14)->GetItemEffect(), CMoverEx::kNoEffect);
    EXPECT_EQ(counting->lastDetached, 1) << "an accessory's effect covers the body";
    EXPECT_EQ(counting->CreateItemEffect(77, nullptr, false), CMoverEx::kNoEffect);
}

TEST(WholeBodyEffectTest, AccessorySlotsCoverTheBodyAndOthersByTheirModel)
{
    tb_Item item;
    tb_item_model model;
    struct Case
    {
        uint8_t slot;
        uint32_t alter;
        int16_t accActive;
        bool expected;
    };
    // Slots 2, 4, 5 and 16 cover the body even with accActive 0. Slot 3 does so with Alter 0 but
    // not with Alter 1, where accActive 1 does not make up for it. Slot 7 depends on accActive
    // being 1, and a 2 on slot 0 is not enough.
    const Case cases[] = {{2, 0, 0, true},  {4, 0, 0, true},  {5, 0, 0, true}, {16, 0, 0, true}, {3, 0, 0, true},
                          {3, 1, 1, false}, {7, 0, 0, false}, {7, 0, 1, true}, {0, 0, 2, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.slot);
        item.Alter = c.alter;
        model.accActive = c.accActive;
        EXPECT_EQ(CharacterEquipmentModels::IsWholeBodyEffect(c.slot, item, model), c.expected);
    }
}
} // namespace
