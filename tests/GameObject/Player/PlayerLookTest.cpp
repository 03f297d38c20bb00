// What a player wears and how it looks: items refused or put on, cover masks and one-piece items, the rebuild
// bracket, set effects, hair colours from colour rows, the age cover on the body textures, and the weapon's
// trails, glow and overlap surface as it is drawn and put away.
#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/Player/PlayerDynamicLoadingSet.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/GamePlugin/WeaponTrajectoryComponent.h"
#include "Platform/GamePlugin/tagACTION_BUFFER.h"
#include "tests/Support/CharacterTables.h"

#include <gtest/gtest.h>

namespace
{
using Testing::ItemClassifyRow;
using Testing::ItemModelRow;

// These ids tie the data together: LookRows gives each item a row under its id, the fixture turns
// the rows into tables, and the tests put items on by the same id.
constexpr uint32_t kLookSword = 940000001;
constexpr uint32_t kTop = 940000002;
constexpr uint32_t kTrousers = 940000003;
constexpr uint32_t kOnePiece = 940000004;
constexpr uint32_t kSocks = 940000005;
constexpr uint32_t kUnderwear = 940000006;
constexpr uint32_t kSetHat = 940000007;
constexpr uint32_t kSetGloves = 940000008;
constexpr uint32_t kSetBoots = 940000009;
// Its model row names two model files, so wearing it yields a weapon with a sub-item, the left
// blade.
constexpr uint32_t kTwinBlades = 940000010;
// A blade whose model row asks for the glow's second variant, which stands free of the weapon bone.
constexpr uint32_t kFreeGlowBlade = 940000011;
// The right blade glows with this row and the left one with the number after it, so 700 and 701
// must both exist in the effect table.
constexpr uint16_t kBladeGlow = 700;
constexpr uint32_t kRedGreenBlue = 77;
constexpr uint32_t kCostumeSet = 5;
// Item-table slot kinds: 1 weapon; 11 + p the cover-mask position p (15 lower gear, 17 body, 20 socks...).
constexpr uint8_t kKindWeapon = 1;
constexpr uint8_t kKindHead = 12;
constexpr uint8_t kKindLower = 15;
constexpr uint8_t kKindUnderwear = 16;
constexpr uint8_t kKindBody = 17;
constexpr uint8_t kKindGloves = 18;
constexpr uint8_t kKindSocks = 20;
constexpr uint8_t kKindFeet = 21;

// The id is also used as the classification key, so an item's row and its ItemClassifyRow meet on
// the same number. The mask counts from the left starting at 0: "00001" marks position 4.
tb_Item WornItem(uint32_t id, uint32_t model, const std::u16string& mask = u"")
{
    tb_Item row;
    row.id = id;
    row.Item_Classify = id;
    row.Item_Model_ID = model;
    row.slotCoverMask = mask;
    return row;
}

Testing::CharacterTableRows LookRows()
{
    Testing::CharacterTableRows rows;
    // The masks decide what displaces what. The top marks position 6 (kind 17), the trousers
    // position 4 (kind 15), and the one-piece "000010100" marks both, so it collides with each of
    // them.
    rows.items = {WornItem(kLookSword, 1),
                  WornItem(kTop, 2, u"000000100"),
                  WornItem(kTrousers, 2, u"00001"),
                  WornItem(kOnePiece, 2, u"000010100"),
                  WornItem(kSocks, 3),
                  WornItem(kUnderwear, 4),
                  WornItem(kSetHat, 2),
                  WornItem(kSetGloves, 2),
                  WornItem(kSetBoots, 2),
                  WornItem(kTwinBlades, 5),
                  WornItem(kFreeGlowBlade, 6)};
    // Positions in rows.items, counted from 0: hat, gloves and boots. Inserting an item before
    // them shifts the set onto other items unless these numbers move too.
    for (size_t index : {6u, 7u, 8u})
        rows.items[index].costumeSetId = kCostumeSet;
    rows.classifications = {ItemClassifyRow(kLookSword, kKindWeapon), ItemClassifyRow(kTop, kKindBody),
                            ItemClassifyRow(kTrousers, kKindLower),   ItemClassifyRow(kOnePiece, kKindBody),
                            ItemClassifyRow(kSocks, kKindSocks),      ItemClassifyRow(kUnderwear, kKindUnderwear, 16),
                            ItemClassifyRow(kSetHat, kKindHead),      ItemClassifyRow(kSetGloves, kKindGloves),
                            ItemClassifyRow(kSetBoots, kKindFeet)};
    // Models 3 and 4 are named without an extension because they serve as body textures:
    // "Items/Socks" is later expected as "Items/Socks.dds". For the underwear the first name is
    // the lower part and the second the upper part.
    rows.itemModels = {ItemModelRow(1, u"Items/Sword.model"), ItemModelRow(2, u"Items/Cloth.model"),
                       ItemModelRow(3, u"Items/Socks"), ItemModelRow(4, u"Items/Under_Lower", u"Items/Under_Upper"),
                       ItemModelRow(5, u"Items/Blade.model", u"Items/LeftBlade.model"),
                       ItemModelRow(6, u"Items/Blade.model")};
    // The index is one less than the model id: itemModels[4] is model 5, the twin blades, and
    // itemModels[5] is model 6, the free glow blade.
    rows.itemModels[4].effectId = kBladeGlow;
    rows.itemModels[5].effectId = kBladeGlow;
    // This flag is the one difference between the glow settings of the two blades, and it is what
    // makes the glow come out unattached.
    rows.itemModels[5].accActive = 1;
    for (const uint16_t effect : {kBladeGlow, static_cast<uint16_t>(kBladeGlow + 1)})
    {
        tb_ResVFX row;
        row.id = effect;
        row.fileName = effect == kBladeGlow ? u"FXs/Glow_Right" : u"FXs/Glow_Left";
        // Both rows name the right bone, even the one used on the left. The left blade's glow is
        // still expected on LeftWeapon_Bone01, so the side cannot come from the row.
        row.boneName = u"RightWeapon_Bone01";
        row.loopFlag = 1;
        row.attachFlag = 1;
        rows.effects.push_back(row);
    }
    tb_Color colour;
    colour.id = kRedGreenBlue;
    // Ten numbers hold three colours. Taken as 0-2, 3-6 and 7-9 they are red, green with a fourth
    // value of 255, and blue. The hair is expected to get them as red, blue, green, scaled so that
    // 255 becomes 1.0.
    colour.components = {255, 0, 0, 0, 255, 0, 255, 0, 0, 255};
    rows.colours = {colour};
    tb_Item_CostumeSet set;
    set.id = kCostumeSet;
    // Two worn items of the set earn effect 501, and three earn 502 as well.
    set.step1Count = 2;
    set.step1EffectId = 501;
    set.step2Count = 3;
    set.step2EffectId = 502;
    rows.costumeSets = {set};
    return rows;
}

// Gives each test its own tables, general state and player. The member order matters: general is
// built from the folder that tables owns, and since members are destroyed in reverse, the player
// goes while both still exist.
class PlayerLookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Makes the fixture's object the current CGeneral, so a test can steer the player through
        // it, as the age test does with m_iAccountAge.
        GeneralTesting::UseInstance(&general);
        player->SetType(TYPE_OBJ_PLAYER);
    }
    // Runs before the members are destroyed, so the instance pointer never outlives the general
    // object it points to.
    void TearDown() override { GeneralTesting::UseInstance(nullptr); }

    // The type serves both as the item's own type and as the slot to change. The item ends with
    // this call, so tests read what is worn back through the player.
    bool Wear(uint32_t id, uint8_t type)
    {
        const CItem item(type, id);
        return player->EquipChange(&item, 0, type);
    }

    Testing::CharacterTables tables{LookRows()};
    CGeneral general{tables.Root().Path()};
    VSmartPtr<CPlayer> player = new CPlayer();
};

TEST_F(PlayerLookTest, AnItemOfTypeSeventeenIsRefusedAndLeavesThePlayerAsItWas)
{
    ASSERT_TRUE(Wear(kLookSword, 0));
    EXPECT_FALSE(player->Equipment().AreRenderEffectsAttached()) << "a change opens a rebuild";
    // Closes the rebuild opened by the first change. Without this the flag would already be false,
    // and the check after the refusal could not tell whether the refused change had opened a new
    // one.
    player->ReattachRenderEffects();
    const std::map<int32_t, int32_t> before = player->GetEquipment();
    // The same sword was accepted in slot 0, so the type 17 is the sole reason for the refusal.
    EXPECT_FALSE(Wear(kLookSword, 17));
    EXPECT_EQ(player->GetEquipment(), before);
    // Refused before anything is taken off, so no rebuild is left open.
    EXPECT_TRUE(player->Equipment().AreRenderEffectsAttached());
    EXPECT_EQ(player->GetEquippedItem(0), static_cast<int32_t>(kLookSword));
}

TEST(PlayerHitEffectTest, AfterARebuildTheHitEffectRowFollowsTheGearsAbilityValueAndElseTheClass)
{
    // Starts from empty tables, without the look rows, because the hit-effect table is filled by
    // hand below.
    const Testing::CharacterTables tables{{}};
    VSmartPtr<CPlayer> player = new CPlayer();
    player->SetType(TYPE_OBJ_PLAYER);
    tb_HitVFX gear;
    gear.id = 77;
    tb_HitVFX own;
    own.id = 31;
    tables.ReplaceTable("tb_HitVFX", std::vector<tb_HitVFX>{gear, own});
    tb_Character_Info classRow;
    classRow.defaultHitEffectId = 31;
    // The player is handed the address of a local. classRow is declared after the player and so
    // destroyed before it, which is why the pointer is cleared at the end.
    player->SetCharacterInfo(&classRow);
    struct Case
    {
        float ability;
        const tb_HitVFX* row;
    };
    // The rows are looked up after ReplaceTable, so the pointers refer to the table now in use and
    // can be compared by address with the player's.
    const Case cases[] = {{77.0f, GameTableManager::GetInstance()->FindHitVFX(77)},
                          {0.0f, GameTableManager::GetInstance()->FindHitVFX(31)}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.ability);
        // The ability value carries a row id as a float: 77.0 selects row 77, while 0 means the
        // gear names none and the class default 31 applies.
        player->Abilities().SetAbilityValue(CharacterAbilities::GetAbilityIndex(120), c.ability);
        // Detaching and reattaching makes one full rebuild; the hit-effect row is checked after
        // it, once the new ability value has had its chance to count.
        player->DetachRenderEffects();
        player->ReattachRenderEffects();
        // Rules out a missing row, since two null pointers would also compare equal.
        ASSERT_NE(c.row, nullptr);
        EXPECT_EQ(player->HitState().GetHitVFX(), c.row);
    }
    player->SetCharacterInfo(nullptr);
}

TEST_F(PlayerLookTest, AnItemWithoutItsTableRowIsRefusedAndAnEmptyItemClearsItsSlot)
{
    // No item row has this id. The slot must keep -1, the value for nothing worn.
    EXPECT_FALSE(Wear(940000099, 2));
    EXPECT_EQ(player->GetEquippedItem(2), -1);
    ASSERT_TRUE(Wear(kLookSword, 0));
    // A null item means taking off, and it succeeds, unlike an id without a row.
    EXPECT_TRUE(player->EquipChange(nullptr, 0, 0));
    EXPECT_EQ(player->GetEquippedItem(0), -1);
}

TEST_F(PlayerLookTest, AOnePieceCoveringTheWornTopClearsTopAndTrousersBeforeItIsPutOn)
{
    PlayerDynamicLoadingSet& loading = player->GetDynamicLoadingSet();
    // The arguments are slot, item id and two more values that end up as the last two fields of
    // the slot's Entry. Slot 8 holds the top and slot 6 the trousers.
    loading.LoadEquip(8, kTop, 11, 0);
    loading.LoadEquip(6, kTrousers, 12, 0);
    ASSERT_EQ(player->GetEquippedItem(8), static_cast<int32_t>(kTop));
    ASSERT_EQ(player->GetEquippedItem(6), static_cast<int32_t>(kTrousers));
    // Position 6 of the one-piece's mask meets the top and position 4 meets the trousers, so both
    // go, although the item itself takes slot 8 alone.
    loading.LoadEquip(8, kOnePiece, 13, 2);
    EXPECT_EQ(player->GetEquippedItem(8), static_cast<int32_t>(kOnePiece));
    EXPECT_EQ(player->GetEquippedItem(6), -1);
    EXPECT_EQ(loading.GetEntry(8), (PlayerDynamicLoadingSet::Entry{0, 0, kOnePiece, 13, 2}));
    // LoadEquip leaves no rebuild open, whereas a direct EquipChange does until
    // ReattachRenderEffects is called.
    EXPECT_TRUE(player->Equipment().AreRenderEffectsAttached());
    // Shown, the one-piece lends its id to the trousers' slot it covers, which then counts as occupied.
    player->SetVisibleEquipItem(true);
    EXPECT_TRUE(player->GetEquip()->IsEquip(6));
    EXPECT_TRUE(player->GetEquip()->GetEquipItem(6)->GetHasFakeID());
    EXPECT_EQ(player->FindEquipItemCovering(6)->GetID(), kOnePiece);
    EXPECT_EQ(player->GetEquippedItem(6), -1) << "a borrowed id is no worn item";
}

TEST_F(PlayerLookTest, ASetEffectIsListedOnceEnoughDifferentItemsOfTheSetAreWorn)
{
    ASSERT_TRUE(Wear(kSetHat, 3));
    std::vector<uint32_t> effects;
    // One item is below the first step's count of two, so nothing is listed.
    player->RefreshSetItemEffects(effects);
    EXPECT_TRUE(effects.empty());
    ASSERT_TRUE(Wear(kSetGloves, 9));
    player->RefreshSetItemEffects(effects);
    EXPECT_EQ(effects, std::vector<uint32_t>{501});
    ASSERT_TRUE(Wear(kSetBoots, 11));
    // Emptied so that the next check sees the result of a single call. With three items both steps
    // are met, and 501 stays listed beside 502.
    effects.clear();
    player->RefreshSetItemEffects(effects);
    EXPECT_EQ(effects, (std::vector<uint32_t>{501, 502}));
}

TEST_F(PlayerLookTest, TheSecondBladeGlowsWithTheNextEffectOnTheLeftWeaponBone)
{
    auto* particles = new VCharacterParticleComponent("Character/Effects.xml");
    // The component is added before the glow is switched on, because the glow's particle objects
    // are looked up in it.
    player->AddComponent(particles);
    ASSERT_TRUE(Wear(kTwinBlades, 0));
    player->ShowWeaponItemEffect(true);
    const CItem* blade = player->GetWeaponItem();
    ASSERT_NE(blade, nullptr);
    ASSERT_NE(blade->GetSubItem(), nullptr);
    // GetItemEffect yields a handle, not the effect itself; the component resolves it. The blade
    // and its sub-item each hold their own, so the two glows can be checked apart.
    const auto* right = particles->FindParticleObject(blade->GetItemEffect());
    const auto* left = particles->FindParticleObject(blade->GetSubItem()->GetItemEffect());
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(right->effectFile, "FXs/Glow_Right.xml");
    EXPECT_EQ(left->effectFile, "FXs/Glow_Left.xml");
    EXPECT_EQ(blade->GetSubItem()->GetItemEffectAttachment(), "LeftWeapon_Bone01");
    player->ShowWeaponItemEffect(false);
    EXPECT_EQ(blade->GetItemEffect(), CItem::kNoEffect);
    // The old handle may not lead to a particle object any more, so the left glow must be gone as
    // well as the right.
    EXPECT_EQ(particles->FindParticleObject(blade->GetSubItem()->GetItemEffect()), nullptr);
}

// The glow follows the weapon unless the weapon's model row asks for its second variant.
TEST_F(PlayerLookTest, AWeaponGlowFollowsTheWeaponUnlessItsModelRowAsksForTheSecondVariant)
{
    auto* particles = new VCharacterParticleComponent("Character/Effects.xml");
    player->AddComponent(particles);
    // Both weapons use glow 700 and the same right-hand model file, so a difference in attachment
    // comes from accActive in the model row.
    for (const auto& [weapon, follows] : {std::pair{kTwinBlades, true}, std::pair{kFreeGlowBlade, false}})
    {
        SCOPED_TRACE(weapon);
        ASSERT_TRUE(Wear(weapon, 0));
        player->ShowWeaponItemEffect(true);
        const CItem* blade = player->GetWeaponItem();
        ASSERT_NE(blade, nullptr);
        const auto* glow = particles->FindParticleObject(blade->GetItemEffect());
        ASSERT_NE(glow, nullptr);
        EXPECT_EQ(glow->attached, follows);
        // Puts the glow out before the next weapon is worn, so the next round examines a glow lit
        // for that weapon.
        player->ShowWeaponItemEffect(false);
    }
}

TEST_F(PlayerLookTest, TheActionDataSwitchesTheTrailsOfTheWeaponInHand)
{
    // Feeds one trail switch to the player as action data would: the kind says on or off, and the
    // trigger's first byte says which trail. The trigger is a local, so the entry's pointer is
    // good for this call and no longer.
    auto trajectory = [this](uint8_t kind, uint8_t trail)
    {
        TrajectoryTrigger trigger;
        trigger.m_aByte[0] = trail;
        tagACTION_BUFFER entry;
        entry.nKind = kind;
        entry.pTrigger = &trigger;
        player->ActionBufferProcess(entry);
    };
    // Both calls come before anything is worn and must cope with an empty hand.
    trajectory(ACT_TRAJECTORY_ON, 0);
    player->SetVisibleWeaponTrajectory(false);
    EXPECT_EQ(player->GetWeaponItem(), nullptr) << "without a weapon nothing happens";

    ASSERT_TRUE(Wear(kLookSword, 0));
    const CItem* sword = player->GetWeaponItem();
    ASSERT_NE(sword, nullptr);
    WeaponTrajectoryComponent* blade = sword->GetWeaponTrajectory(0);
    WeaponTrajectoryComponent* second = sword->GetWeaponTrajectory(1);
    ASSERT_NE(blade, nullptr);
    ASSERT_NE(second, nullptr);
    // A weapon has trails 0 and 1; a higher index gives null.
    EXPECT_EQ(sword->GetWeaponTrajectory(2), nullptr);
    trajectory(ACT_TRAJECTORY_ON, 0);
    EXPECT_TRUE(blade->IsActive());
    EXPECT_FALSE(second->IsActive());
    trajectory(ACT_TRAJECTORY_ON, 1);
    // Switching the first off while the second is on shows that the two trails are independent.
    trajectory(ACT_TRAJECTORY_OFF, 0);
    EXPECT_FALSE(blade->IsActive());
    EXPECT_TRUE(second->IsActive()) << "any trail number but 0 is the second trail";
    // Visibility is separate from being active and covers both trails at once: the first trail,
    // switched off above, is shown again along with the second.
    player->SetVisibleWeaponTrajectory(false);
    EXPECT_FALSE(blade->IsVisible());
    EXPECT_FALSE(second->IsVisible());
    player->SetVisibleWeaponTrajectory(true);
    EXPECT_TRUE(blade->IsVisible() && second->IsVisible());
}

TEST_F(PlayerLookTest, DrawingTheWeaponLightsItsGlowButNotWhileTheBattlePoseIsStillComing)
{
    auto* particles = new VCharacterParticleComponent("Character/Effects.xml");
    player->AddComponent(particles);
    ASSERT_TRUE(Wear(kTwinBlades, 0));
    const CItem* blade = player->GetWeaponItem();
    ASSERT_NE(blade, nullptr);
    // Sets a known dark state, so the next check proves that the call made during the pose change
    // lit nothing.
    player->OnWeaponVisibilityChanged(false);
    EXPECT_EQ(blade->GetItemEffect(), CItem::kNoEffect);
    // While this motion runs, a drawn weapon stays dark. The same call lights the glow once the
    // motion is eMotion_Stand.
    player->m_sMotion = eMotion_NormalToBattle;
    player->OnWeaponVisibilityChanged(true);
    EXPECT_EQ(blade->GetItemEffect(), CItem::kNoEffect);
    player->m_sMotion = eMotion_Stand;
    player->OnWeaponVisibilityChanged(true);
    EXPECT_NE(particles->FindParticleObject(blade->GetItemEffect()), nullptr);
    player->OnWeaponVisibilityChanged(false);
    EXPECT_EQ(blade->GetItemEffect(), CItem::kNoEffect);
}

TEST_F(PlayerLookTest, TheFourthClassShowsTheOverlapSurfaceOfItsBodyWhileTheWeaponIsAway)
{
    // Lets the relative path "Items/Cloth.model" resolve inside the test's own folder.
    // Vision::File is shared, so the entry is taken out again at the end.
    Vision::File.AddDataDirectory(tables.Root().Path());
    // Must be written before the top is worn, as the model is loaded from it. Its two lines give
    // surface 0, the overlap, and surface 1, the cloth used as a control.
    tables.Root().Write("Items/Cloth.model", "surface MT_OVERLAP x\nsurface cloth x\n");
    // A worn top is the body's own model.
    ASSERT_TRUE(Wear(kTop, 8));
    ASSERT_NE(player->GetMesh(), nullptr);
    ASSERT_EQ(player->GetMesh()->GetSurfaceCount(), 2);
    auto overlapShown = [this] { return player->GetMesh()->GetSurface(0).visible; };

    // Runs the same call with class 1 first, to show that hiding the surface depends on the class
    // and not just on drawing the weapon.
    player->SetClassId(1);
    player->OnWeaponVisibilityChanged(true);
    EXPECT_TRUE(overlapShown()) << "another class has no overlap surface to hide";
    player->SetClassId(4);
    player->OnWeaponVisibilityChanged(true);
    EXPECT_FALSE(overlapShown());
    EXPECT_TRUE(player->GetMesh()->GetSurface(1).visible) << "only the overlap surface";
    // During this motion the call leaves the surface hidden; repeated in eMotion_Stand, it brings
    // the surface back.
    player->m_sMotion = eMotion_BattleToNormal;
    player->OnWeaponVisibilityChanged(false);
    EXPECT_FALSE(overlapShown()) << "unchanged while the pose changes";
    player->m_sMotion = eMotion_Stand;
    player->OnWeaponVisibilityChanged(false);
    EXPECT_TRUE(overlapShown());
    Vision::File.RemoveDataDirectory(tables.Root().Path());
}

TEST_F(PlayerLookTest, AColourRowGivesTheHairItsThreeColours)
{
    player->ChangeHairColor(kRedGreenBlue, 1);
    const auto& colours = player->GetEquip()->GetHairColors();
    // The second and third colours are swapped against the row: blue comes before green.
    const std::array<std::array<float, 3>, 3> expected = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}};
    for (size_t c = 0; c < 3; ++c)
        for (size_t i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(colours[c][i], expected[c][i]) << "colour " << c << " component " << i;
    // The third colour has a fourth component, also scaled from 255 to 1.0.
    EXPECT_FLOAT_EQ(colours[2][3], 1.0f);
    EXPECT_EQ(player->Customize().GetHairColour(), static_cast<int32_t>(kRedGreenBlue));
    // A colour id without a row changes nothing, not even the remembered id.
    player->ChangeHairColor(12345, 1);
    EXPECT_EQ(player->Customize().GetHairColour(), static_cast<int32_t>(kRedGreenBlue));
}

TEST_F(PlayerLookTest, BelowFifteenTheAgeMaterialAlwaysWearsTheAgeCover)
{
    struct Case
    {
        int32_t age;
        std::string ageTexture;
        std::string lower;
    };
    // The two ages sit on either side of the limit. At 14 the cover replaces both the age
    // material's texture and the lower underwear; at 15 the age material shows the socks' texture
    // and the underwear its own.
    const Case cases[] = {{14, "Textures\\AgeTextures.dds", "Textures\\AgeTextures.dds"},
                          {15, "Items/Socks.dds", "Items/Under_Lower.dds"}};
    for (const Case& c : cases)
    {
        // Set before the player is dressed, since the textures chosen while dressing depend on it.
        // A new player per case keeps the previous textures out.
        general.m_iAccountAge = c.age;
        VSmartPtr<CPlayer> dressed = new CPlayer();
        const CItem socks(10, kSocks);
        const CItem underwear(7, kUnderwear);
        ASSERT_TRUE(dressed->EquipChange(&socks, 0, 10));
        ASSERT_TRUE(dressed->EquipChange(&underwear, 0, 7));
        dressed->ReattachRenderEffects();
        EXPECT_EQ(dressed->GetMaterialTexture("MT_AGE", 0), c.ageTexture) << "age " << c.age;
        // The sock material and the upper underwear are the same at both ages; the cover does not
        // touch them.
        EXPECT_EQ(dressed->GetMaterialTexture("MT_SOCK", 0), "Items/Socks.dds") << "age " << c.age;
        EXPECT_EQ(dressed->GetEquip()->GetUnderwearTexture(1), c.lower) << "age " << c.age;
        EXPECT_EQ(dressed->GetEquip()->GetUnderwearTexture(0), "Items/Under_Upper.dds") << "age " << c.age;
        EXPECT_EQ(dressed->Customize().GetSocks(), (PlayerCustomize::TextureItem{static_cast<int32_t>(kSocks), 0}));
    }
}

TEST_F(PlayerLookTest, TakingTheSocksOffPutsTheBlackTextureOnAndAnUnderwearOfAnotherKindChangesNothing)
{
    ASSERT_TRUE(Wear(kSocks, 10));
    // The bare state has a texture of its own, so taking the socks off swaps the texture instead
    // of leaving the material without one.
    EXPECT_TRUE(player->EquipChange(nullptr, 0, 10));
    EXPECT_EQ(player->GetMaterialTexture("MT_SOCK", 0), "Textures\\AlphaBlack.dds");
    EXPECT_EQ(player->Customize().GetSocks(), PlayerCustomize::TextureItem{});
    // The top has a table row but is classified as body gear (17), not underwear (16), so the
    // remembered underwear stays at its default.
    player->ChangeUnderwear(static_cast<int32_t>(kTop), 0);
    EXPECT_EQ(player->Customize().GetUnderwear(), PlayerCustomize::TextureItem{});
}
} // namespace
