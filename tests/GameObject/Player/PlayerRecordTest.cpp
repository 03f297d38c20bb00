// Another player's character record applied to its player: the look from the base and applied customisation,
// gear covered by costumes, linked weapon skins, buffs, the pose and death in mazes, and the name plate's name,
// relation and titles.
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CTitleList.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/IEquippedTitles.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "tests/GameObject/Character/CombatFixture.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"

#include <gtest/gtest.h>

namespace
{
// Fills character records by hand, applies them to a CPlayer and checks what the player, its
// stats, buffs, equipment and name plate then hold. A record goes in by two calls,
// ApplyCharInfoStatus and then CreatePlayer; tests that need only the stored values stop after the
// first. The rows behind the item, look and buff ids come from RecordRows, and some tests swap in
// further tables. World kind, display modes, force, titles and the local player are shared state
// outside the player, set up before a record is applied or a tag built and put back afterwards.
constexpr uint16_t kBaseHair = 21;
constexpr uint16_t kOtherHair = 22;
constexpr uint16_t kBaseHairColour = 31;
constexpr uint16_t kBaseSkin = 32;
constexpr uint16_t kBaseEyes = 23;
constexpr int32_t kHat = 960000001;
constexpr int32_t kCostumeHat = 960000002;
constexpr int32_t kRecordTitle = 70;
// Weapon skins and their links: a roll-up skin links to a plain one when worn with a plain base item; a plain skin
// links to a roll-up one when its base item is a roll-up item.
constexpr int32_t kPlainBase = 960000010;
constexpr int32_t kRollupSkin = 960000011;
constexpr int32_t kRollupSkinLink = 960000012;
constexpr int32_t kRollupBase = 960000020;
constexpr int32_t kPlainSkin = 960000021;
constexpr int32_t kPlainSkinLink = 960000022;
constexpr uint16_t kHeldBuff = 41;
constexpr uint16_t kNewBuff = 42;
// A buff whose icon shows on other characters too.
constexpr uint16_t kIconBuff = 43;
// A position in the record's equipItems is not the equipment type that GetEquippedItem takes.
// Positions 6 and 9 lie two below their types 8 and 11, but position 11 belongs to type 15, so the
// type cannot be reckoned from the position.
constexpr size_t kSkinPosition = 6;      // equipment type 8
constexpr size_t kBasePosition = 9;      // equipment type 11
constexpr size_t kCostumeSkinPosition = 11; // equipment type 15

// One item of the table below: its id, whether it is a roll-up item, and the item it links to, 0
// for no link.
struct LinkRow
{
    int32_t id;
    uint8_t rollup;
    int32_t alter;
};

// Builds the smallest set of rows that the records below refer to. An id used in a record needs
// its rows here, or the player treats it as unknown, as with the unlisted gear in the costume
// test.
Testing::CharacterTableRows RecordRows()
{
    Testing::CharacterTableRows rows;
    for (const uint16_t part : {kBaseHair, kOtherHair, kBaseEyes})
    {
        // A part's look names the part row and leaves the colour 0; the colour looks further down
        // do it the other way round.
        rows.appearances.push_back({part, {}, part, 0, {}});
        rows.characterParts.push_back({part, 0, 0, u"Parts/Hair.model", u"0", u"Parts/Hair", u"eyes", {}});
    }
    for (const uint16_t colour : {kBaseHairColour, kBaseSkin})
    {
        rows.appearances.push_back({colour, {}, 0, colour, {}});
        tb_Color row;
        row.id = colour;
        // The first component is the row's own id, 31 or 32, so the hair and skin colours are told
        // apart.
        row.components = {static_cast<uint8_t>(colour), 0, 0, 0, 0, 0, 255, 0, 0, 0};
        rows.colours.push_back(row);
    }
    // Each skin links to an item of the opposite kind: the roll-up skin 960000011 to the plain
    // 960000012, the plain skin 960000021 to the roll-up 960000022. The links themselves lead
    // nowhere further.
    const LinkRow items[] = {{kHat, 0, 0},          {kCostumeHat, 0, 0},    {kPlainBase, 0, 0},
                             {kRollupSkin, 1, kRollupSkinLink}, {kRollupSkinLink, 0, 0}, {kRollupBase, 1, 0},
                             {kPlainSkin, 0, kPlainSkinLink},   {kPlainSkinLink, 1, 0}};
    for (const auto [id, rollup, alter] : items)
    {
        tb_Item item;
        item.id = static_cast<uint32_t>(id);
        item.Item_Script_ID = static_cast<uint32_t>(id);
        item.rollup = rollup;
        item.Alter = static_cast<uint32_t>(alter);
        rows.items.push_back(item);
        // Every item gets a script row under the same id, because gear without its rows is not put
        // on.
        tb_item_script script;
        script.id = static_cast<uint32_t>(id);
        rows.itemScripts.push_back(script);
    }
    // Of the three buffs only this one has iconShown set and a script row, which is what the force
    // test tells them apart by.
    tb_Buff icon = Testing::BuffRow(kIconBuff, 0, 3);
    icon.iconShown = 1;
    icon.scriptId = kIconBuff;
    rows.buffs = {Testing::BuffRow(kHeldBuff, 0, 1), Testing::BuffRow(kNewBuff, 0, 2), icon};
    tb_Buff_Script iconScript;
    iconScript.id = kIconBuff;
    rows.buffScripts = {iconScript};
    return rows;
}

// The record most tests start from and then change in one or two fields. Its customOverride is
// left at zero, so the look comes from custom alone.
STCharInfoEx Record()
{
    STCharInfoEx info;
    info.charId = 4711;
    info.base.name = u"Rook";
    info.base.classId = 1;
    info.base.custom = {kBaseHair, kBaseHairColour, kBaseEyes, kBaseSkin};
    // Health is above its maximum on purpose: 500 of 400 must come out as a maximum of 500.
    info.stats.gauge[0] = 500;
    info.stats.gaugeMax[0] = 400;
    // Speed rates come in percent: 100 is normal speed.
    info.stats.moveRate = 100.0f;
    info.stats.actionRate = 100.0f;
    info.titleId = kRecordTitle;
    return info;
}

// Gives each test fresh tables and a fresh player. The force, the title list and the local player
// are not reset here, so a test that sets them clears them itself.
class PlayerRecordTest : public ::testing::Test
{
protected:
    void SetUp() override { player->SetType(TYPE_OBJ_PLAYER); }
    void TearDown() override
    {
        // World kind and display modes are static and would outlast the fixture, so a maze or a
        // mode set by one test would reach the next.
        GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
        PlayerNamePlate::SetNameTagModes({});
    }

    // The status goes in before the player is created from the same record; tests with a second
    // player repeat the two calls in this order.
    void Apply(const STCharInfoEx& info)
    {
        player->ApplyCharInfoStatus(info);
        player->CreatePlayer(info);
    }

    // Declared before the player, so the tables are built first and destroyed last, and the rows
    // are there for the fixture's whole hold on the player.
    Testing::CharacterTables tables{RecordRows()};
    VSmartPtr<CPlayer> player = new CPlayer();
};

// The record's health pair is kept with the maximum never below the current value, and its two speed rates as
// they come, in percent: the mover's rates are those percents over 100.
TEST_F(PlayerRecordTest, TheRecordsHealthAndItsTwoSpeedPercentsAreKeptAsTheyCome)
{
    const struct
    {
        const char* name;
        int32_t hp;
        int32_t maxHp;
        float move;
        float action;
        float shownMax;
    } cases[] = {{"normal speed", 500, 800, 100.0f, 100.0f, 800.0f},
                 {"slowed and hastened", 800, 500, 50.0f, 130.0f, 800.0f},
                 {"stopped", 0, 300, 0.0f, 100.0f, 300.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        STCharInfoEx info = Record();
        info.stats.gauge[0] = c.hp;
        info.stats.gaugeMax[0] = c.maxHp;
        info.stats.moveRate = c.move;
        info.stats.actionRate = c.action;
        player->ApplyCharInfoStatus(info);
        EXPECT_FLOAT_EQ(player->Stats().GetHP(), static_cast<float>(c.hp));
        EXPECT_FLOAT_EQ(player->Stats().GetMaxHP(), c.shownMax);
        EXPECT_FLOAT_EQ(player->Stats().Get(CharacterStats::kMoveSpeed), c.move);
        EXPECT_FLOAT_EQ(player->Stats().Get(CharacterStats::kAttackSpeed), c.action);
        // The stat keeps the percent and the rate is worked out from it: 50 gives 0.5, 130 gives
        // 1.3, and 0 gives 0, a player that does not move.
        EXPECT_FLOAT_EQ(player->Stats().GetMoveSpeedRate(), c.move / 100.0f);
        EXPECT_FLOAT_EQ(player->Stats().GetAttackSpeedRate(), c.action / 100.0f);
    }
}

TEST_F(PlayerRecordTest, AnAllZeroAppliedCustomisationShowsTheBaseLook)
{
    Apply(Record());
    EXPECT_TRUE(player->IsAppearanceApplied());
    EXPECT_EQ(player->GetBasePart(PlayerEquipment::kHairSlot), kBaseHair);
    EXPECT_EQ(player->Customize().GetHairColour(), kBaseHairColour);
    EXPECT_EQ(player->Customize().GetBodyColour(), kBaseSkin);
    EXPECT_EQ(player->Customize().GetEyeTextureId(), kBaseEyes);
    EXPECT_FLOAT_EQ(player->Stats().GetMaxHP(), 500.0f) << "a maximum is never below the current value";

    STCharInfoEx other = Record();
    // One entry other than 0 takes the place of the base one, here the hair style 22 instead of
    // 21.
    other.base.customOverride[PlayerCustomize::kCustomizeHairStyle] = kOtherHair;
    VSmartPtr<CPlayer> second = new CPlayer();
    second->ApplyCharInfoStatus(other);
    second->CreatePlayer(other);
    EXPECT_EQ(second->GetBasePart(PlayerEquipment::kHairSlot), kOtherHair);
}

TEST_F(PlayerRecordTest, TheRecordsPersonalShopBlockIsKeptAndAnOpenShopMakesThePlayerSell)
{
    struct Case
    {
        uint8_t state;
        bool selling;
    };
    // Only state 2 counts as selling; in state 1 the title is still kept, so a title alone does
    // not mean an open shop.
    for (const Case c : {Case{2, true}, Case{1, false}})
    {
        SCOPED_TRACE(static_cast<int>(c.state));
        STCharInfoEx info = Record();
        info.privateShop = {.state = c.state, .title = u"Bargains"};
        VSmartPtr<CPlayer> seller = new CPlayer();
        seller->SetType(TYPE_OBJ_PLAYER);
        seller->ApplyCharInfoStatus(info);
        EXPECT_EQ(seller->ShopStall().GetState(), c.state);
        EXPECT_EQ(seller->ShopStall().GetTitle(), u"Bargains");
        EXPECT_EQ(seller->ShopStall().IsPersonalShopSelling(), c.selling);
    }
}

TEST_F(PlayerRecordTest, GearUnderACostumeOfTheSamePositionIsNotPutOn)
{
    STCharInfoEx info = Record();
    // Gear and costumes are matched by their index: both lie at 1, which is equipment type 3, and
    // the costume wins.
    info.equipItems[1] = kHat;
    info.costumeItems[1] = kCostumeHat;
    Apply(info);
    EXPECT_EQ(player->GetEquippedItem(3), kCostumeHat);
    EXPECT_TRUE(player->IsCoveredByCostume(info, kHat, 1));
    // Position 2 holds no costume, so the same hat would be put on there.
    EXPECT_FALSE(player->IsCoveredByCostume(info, kHat, 2));
    EXPECT_TRUE(player->IsCoveredByCostume(info, 960000099, 2)) << "gear without its rows is not put on";
}

TEST_F(PlayerRecordTest, AWeaponSkinShowsAsItsLinkWithTheBaseItemWornWithIt)
{
    STCharInfoEx info = Record();
    // The base lies at position 9 and the skin at 11. The skin is a roll-up one and the base is
    // not, so the link 960000012 is worn in place of 960000011.
    info.equipItems[kBasePosition] = kPlainBase;
    info.equipItems[kCostumeSkinPosition] = kRollupSkin;
    Apply(info);
    EXPECT_EQ(player->GetEquippedItem(11), kPlainBase);
    EXPECT_EQ(player->GetEquippedItem(15), kRollupSkinLink);

    STCharInfoEx skinFirst = Record();
    skinFirst.equipItems[kSkinPosition] = kPlainSkin;
    VSmartPtr<CPlayer> alone = new CPlayer();
    alone->ApplyCharInfoStatus(skinFirst);
    alone->CreatePlayer(skinFirst);
    EXPECT_EQ(alone->GetEquippedItem(8), kPlainSkin) << "a plain skin without a base item keeps its own id";

    // Here the skin's position 6 comes before the base's 9, so the skin is worn first under its
    // own id. Putting on the roll-up base must then look at the skin again and change 960000021 to
    // 960000022.
    skinFirst.equipItems[kBasePosition] = kRollupBase;
    VSmartPtr<CPlayer> paired = new CPlayer();
    paired->ApplyCharInfoStatus(skinFirst);
    paired->CreatePlayer(skinFirst);
    EXPECT_EQ(paired->GetEquippedItem(8), kPlainSkinLink) << "the base item put on later re-links the skin worn";
    EXPECT_EQ(paired->GetEquippedItem(11), kRollupBase);
}

TEST_F(PlayerRecordTest, ABuffHeldAlreadyIsOnlyRetimedAndAnotherIsAddedFromItsCaster)
{
    player->SetBuffStatus(kHeldBuff, 0, 1);
    // The caster is noted before the record arrives, because the record names 900 for this buff
    // too and must not overwrite it.
    const uint32_t heldCaster = player->GetBuffSlot(player->FindBuffStatus(kHeldBuff))->casterId;
    STCharInfoEx info = Record();
    // The entries give the buff, the seconds left, the stacks, the caster and whether its effect
    // shows. The held buff takes over 12.5 s, 2 stacks and the effect mark 0, but not the caster;
    // the new one takes everything.
    info.buffs = {{kHeldBuff, 12.5f, 2, 900, 0}, {kNewBuff, 30.0f, 3, 900, 1}};
    Apply(info);
    const tagBUFF_STATE* held = player->GetBuffSlot(player->FindBuffStatus(kHeldBuff));
    ASSERT_NE(held, nullptr);
    EXPECT_FLOAT_EQ(held->remainTime, 12.5f);
    EXPECT_EQ(held->stackCount, 2);
    EXPECT_EQ(held->casterId, heldCaster) << "a held buff keeps its caster";
    EXPECT_EQ(held->effectShown, 0);
    const tagBUFF_STATE* added = player->GetBuffSlot(player->FindBuffStatus(kNewBuff));
    ASSERT_NE(added, nullptr);
    EXPECT_FLOAT_EQ(added->remainTime, 30.0f);
    EXPECT_EQ(added->stackCount, 3);
    EXPECT_EQ(added->casterId, 900u);
    EXPECT_EQ(added->effectShown, 1);
}

TEST_F(PlayerRecordTest, AForceMembersBuffsWithAnIconAreCopiedToTheForce)
{
    // The force knows its members by character id, so the player needs the id 4711 before its
    // buffs are applied.
    player->SetID(4711);
    CForceMgr::GetInstance().SetForce(3, {4711});
    STCharInfoEx info = Record();
    info.buffs = {{kIconBuff, 20.0f, 2, 900, 1}, {kNewBuff, 30.0f, 3, 900, 1}};
    Apply(info);
    // The buff stacks once at most: the second stack reported counts as the first. Its ten seconds run from the
    // time reported.
    const ForceMemberBuff* copied = CForceMgr::GetInstance().FindBuff(4711, kIconBuff);
    ASSERT_NE(copied, nullptr);
    // The force's copy counts in milliseconds: 20 s left become 20000, and with the ten seconds of
    // the buff the second time is 30000. The second record's 8 s give 8000 and 18000 in the same
    // way.
    EXPECT_EQ(*copied, (ForceMemberBuff{kIconBuff, 20000.0f, 30000.0f, 1}));
    EXPECT_EQ(CForceMgr::GetInstance().FindBuff(4711, kNewBuff), nullptr) << "no icon on other characters";
    info.buffs = {{kIconBuff, 8.0f, 1, 900, 1}};
    Apply(info);
    EXPECT_EQ(*CForceMgr::GetInstance().FindBuff(4711, kIconBuff), (ForceMemberBuff{kIconBuff, 8000.0f, 18000.0f, 1}))
        << "a held buff's copy is retimed";
    CForceMgr::GetInstance().Clear();
    // The buff is still on the player, yet applying it again makes no copy, since 4711 belongs to
    // no force any more.
    Apply(info);
    EXPECT_EQ(CForceMgr::GetInstance().FindBuff(4711, kIconBuff), nullptr) << "outside the force";
}

TEST_F(PlayerRecordTest, InAPlayerFightAreaTheOverheadEntryCarriesTheFlagAndATeamFightsFirstValue)
{
    CObjectMng objects;
    // The fight area takes both a current maze, here one of kind 12, and the world kind kMaze.
    // Setting the world kind back further down is enough to end it, although the maze is not
    // changed again.
    tables.ReplaceTable("tb_Maze_Info", std::vector<tb_Maze_Info>{{.id = 30012, .kind = 12}});
    GameWorldManager::GetInstance().ChangeMaze(30012);
    GameWorldManager::s_currentWorldKind = GameWorldManager::kMaze;
    Apply(Record());
    EXPECT_EQ(player->NamePlate().GetHeadUpFlag(), 1);
    // Only the first of the two values is filled in here, the second stays 0.
    EXPECT_EQ(player->NamePlate().GetHeadUpValues(), (std::array<int32_t, 2>{1, 0}));
    GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
    Apply(Record());
    EXPECT_EQ(player->NamePlate().GetHeadUpFlag(), 0) << "outside the fight";
}

TEST_F(PlayerRecordTest, InAPlayerFightAreaAChangeOfHealthOrSuperArmourRedrawsThePlatesGauges)
{
    CObjectMng objects;
    tables.ReplaceTable("tb_Maze_Info", std::vector<tb_Maze_Info>{{.id = 30012, .kind = 12}});
    GameWorldManager::GetInstance().ChangeMaze(30012);
    GameWorldManager::s_currentWorldKind = GameWorldManager::kMaze;
    // The maximums are set before the current values, because the gauges are shares of them: 250
    // of 1000 gives 0.25, and 50 of 200 super armour gives 0.25 too.
    player->Stats().SetMaxHP(1000.0f);
    player->SetMaxSuperArmorGage(200.0f);
    player->SetHP(250.0f);
    EXPECT_EQ(player->NamePlate().GetHeadUpGauges(), (std::array<float, 2>{0.25f, 0.0f})) << "no super armour yet";
    player->SetCurSuperArmorGage(50.0f);
    EXPECT_EQ(player->NamePlate().GetHeadUpGauges(), (std::array<float, 2>{0.25f, 0.25f}));
    // With a maximum of 0 there is nothing to divide by: the share must be 0 although 50 super
    // armour was set before. The change of health that follows redraws both gauges, 500 of 1000
    // giving 0.5.
    player->SetMaxSuperArmorGage(0.0f);
    player->SetHP(500.0f);
    EXPECT_EQ(player->NamePlate().GetHeadUpGauges(), (std::array<float, 2>{0.5f, 0.0f})) << "no maximum: no share";
    GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
    player->SetHP(100.0f);
    // Health is now 100 of 1000, but outside the fight the gauges are not redrawn and keep the 0.5
    // from before, not 0.1.
    EXPECT_EQ(player->NamePlate().GetHeadUpGauges(), (std::array<float, 2>{0.5f, 0.0f})) << "outside the fight";
}

TEST_F(PlayerRecordTest, TheRecordsAuthorityLevelIsKept)
{
    // Level 0 comes second and on the same player, so a record must also be able to take the
    // authority away again.
    for (const uint8_t level : {uint8_t{1}, uint8_t{0}})
    {
        STCharInfoEx info = Record();
        info.protectState = level;
        player->ApplyCharInfoStatus(info);
        EXPECT_EQ(player->Permission().GetLevel(), level);
    }
}

TEST_F(PlayerRecordTest, TheRecordsPromotionLevelIsKept)
{
    STCharInfoEx info = Record();
    info.base.grade = 2;
    player->ApplyCharInfoStatus(info);
    EXPECT_EQ(player->GetPromotionLevel(), 2);
}

TEST_F(PlayerRecordTest, TheRecordsLeagueMarksGiveThePlateTheirImagesAndAMissingRowNone)
{
    tables.ReplaceTable("tb_League_Mark", std::vector<tb_League_Mark>{{.id = 5, .f2 = 0, .name = u"sun"},
                                                                      {.id = 9, .f2 = 1, .name = u"field"}});
    STCharInfoEx info = Record();
    // One number carries both marks, the first in the lower 16 bits and the second in the upper: 5
    // and 9 together make 589829. Each id is looked up in the table and its name gets .png added.
    info.league = {12, u"Oaks", 5u | (9u << 16)};
    player->ApplyCharInfoStatus(info);
    EXPECT_EQ(player->NamePlate().GetLeagueId(), 12);
    EXPECT_EQ(player->NamePlate().GetLeagueName(), u"Oaks");
    EXPECT_EQ(player->NamePlate().GetLeagueMarks(), (std::array<std::u16string, 2>{u"sun.png", u"field.png"}));
    EXPECT_EQ(player->BuildNameTag().marks, (std::array<std::u16string, 2>{u"sun.png", u"field.png"}))
        << "the marks show in every league display mode";
    // Mark 4 has no row, so its image is empty, while the first keeps its place and the old
    // field.png does not linger.
    info.league.leagueMark = 5u | (4u << 16);
    player->ApplyCharInfoStatus(info);
    EXPECT_EQ(player->NamePlate().GetLeagueMarks(), (std::array<std::u16string, 2>{u"sun.png", u""}));
    tables.ReplaceTable("tb_League_Mark", std::vector<tb_League_Mark>{});
}

TEST_F(PlayerRecordTest, ForceAndLeagueMembersAreKinByRelationAndStrangersAreNot)
{
    player->SetID(4711);
    Apply(Record());
    // The tag is built anew by each BuildNameTag call, so the changes of force and league below
    // show without applying the record again.
    PlayerNamePlate::SetNameTagModes({0, 1, 0});
    EXPECT_EQ(player->BuildNameTag().relation, 1) << "a stranger";
    CForceMgr::GetInstance().SetForce(3, {4711});
    EXPECT_EQ(player->BuildNameTag().relation, 2) << "a force member";
    CForceMgr::GetInstance().Clear();
    CObjectMng objects;
    // League kinship is a comparison with the local player, so one has to exist; the force test
    // above needed none.
    CMyPlayer& me = Testing::MakeLocalPlayer(objects, 90, "me");
    player->SetLeagueInfo(12, u"Oaks", u"", u"");
    me.SetLeagueInfo(12, u"Oaks", u"", u"");
    EXPECT_EQ(player->BuildNameTag().relation, 2) << "a member of the local player's league";
    // Only the local player leaves the league. The other still has league 12, and the two no
    // longer match.
    me.SetLeagueInfo(0, u"", u"", u"");
    EXPECT_EQ(player->BuildNameTag().relation, 1);
    // The reference me must not be used after this call.
    objects.DestroyMyPlayer();
}

TEST_F(PlayerRecordTest, InAMazeOtherThanKindSixAPlayerWithoutHealthIsInBattlePoseAndLiesDead)
{
    // The world kind is set before the record goes in, because pose and death are settled while it
    // is applied.
    GameWorldManager::s_currentWorldKind = GameWorldManager::kMaze;
    STCharInfoEx info = Record();
    // The record still reports 500 health. The state flag 0x2 makes the difference: the player
    // ends with 0 health and the die status.
    info.stateFlags = 0x2;
    Apply(info);
    EXPECT_TRUE(player->Stance().GetBattlePose() != 0);
    EXPECT_FLOAT_EQ(player->Stats().GetHP(), 0.0f);
    EXPECT_TRUE(player->IsStatus(OBJ_STATUS_DIE));

    // The counterpart has a record without the flag and stands outside a maze, so it is not put
    // into battle pose.
    GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
    VSmartPtr<CPlayer> walker = new CPlayer();
    walker->ApplyCharInfoStatus(Record());
    walker->CreatePlayer(Record());
    EXPECT_FALSE(walker->Stance().GetBattlePose() != 0) << "outside mazes the record's pose holds";
}

TEST_F(PlayerRecordTest, TheNamePlateShowsTheNumberInAMazeOfKindFiveAndTitlesByTheirMode)
{
    Apply(Record());
    player->NamePlate().SetNameNumber(3);
    EXPECT_EQ(player->BuildNameTag().name, u"Rook") << "outside mazes the name alone";
    // The numbered form is asked of the static function with its switch given directly, so no maze
    // has to be entered for it.
    EXPECT_EQ(PlayerNamePlate::NameTagText(u"Rook", 3, true), u"Rook (3)");
    EXPECT_EQ(PlayerNamePlate::NameTagText(u"Rook", 0, true), u"Rook");
    EXPECT_EQ(player->BuildNameTag().relation, 1);
    PlayerNamePlate::SetNameTagModes({0, 1, 0});
    EXPECT_EQ(player->BuildNameTag().titles, (std::array<std::u16string, 2>{})) << "a stranger shows no titles";
}

// The local player's plate shows the two display titles it has equipped (the last two of the equip message), not
// the effect titles it wears; another player shows the titles of its record.
TEST_F(PlayerRecordTest, TheLocalPlayersPlateShowsItsEquippedDisplayTitlesAndAnotherPlayerItsRecordsTitles)
{
    // A title's text is found in two steps, from the title row by titleStringId to the string row;
    // both use the same id here.
    auto titleRow = [](uint32_t id)
    {
        tb_Title_Info row{};
        row.id = id;
        row.titleStringId = id;
        return row;
    };
    auto titleText = [](uint32_t id, const char16_t* text)
    {
        tb_Title_String row{};
        row.id = id;
        row.texts[0] = WText<2047>(text);
        return row;
    };
    tables.ReplaceTable("tb_Title_Info", std::vector<tb_Title_Info>{titleRow(71), titleRow(72), titleRow(73),
                                                                    titleRow(74), titleRow(kRecordTitle)});
    tables.ReplaceTable("tb_Title_String",
                        std::vector<tb_Title_String>{titleText(71, u"Keen"), titleText(72, u"Swift"),
                                                     titleText(73, u"Wanderer"), titleText(74, u"of the Marsh"),
                                                     titleText(kRecordTitle, u"Rook's own")});
    // The four places are the two effect titles, 71 and 72, followed by the two display titles, 73
    // and 74.
    CTitleList::GetInstance().SetEquippedTitles({71, 72, 73, 74});
    // The list is reached through an installed pointer that outlives this test, so it is taken out
    // again at the end.
    IEquippedTitles::Install(&CTitleList::GetInstance());
    CObjectMng objects;
    CMyPlayer& me = Testing::MakeLocalPlayer(objects, 90, "me");
    // The worn titles are the effect titles on purpose: if the plate took them, it would show Keen
    // and Swift.
    me.SetTitle(71, 72);
    EXPECT_EQ(me.BuildNameTag().titles, (std::array<std::u16string, 2>{u"Wanderer", u"of the Marsh"}));
    player->SetID(4711);
    Apply(Record());
    // The record carries a single title id, 70, so the second text is empty. The list installed
    // for the local player has no effect here.
    EXPECT_EQ(player->BuildNameTag().titles, (std::array<std::u16string, 2>{u"Rook's own", u""}));
    CTitleList::GetInstance().SetEquippedTitles({0, 0, 0, 0});
    IEquippedTitles::Install(nullptr);
    objects.DestroyMyPlayer();
    tables.ReplaceTable("tb_Title_Info", std::vector<tb_Title_Info>{});
    tables.ReplaceTable("tb_Title_String", std::vector<tb_Title_String>{});
}
// Display mode 1 of the titles and the echelon shows them for the local player's party and force: a member of
// its league alone, kin by relation, shows neither; a force member shows both.
TEST_F(PlayerRecordTest, TitleAndEchelonModeOneShowForAForceMemberButNotForALeagueMemberAlone)
{
    tb_Title_Info title{};
    title.id = kRecordTitle;
    title.titleStringId = kRecordTitle;
    tb_Title_String text{};
    text.id = kRecordTitle;
    text.texts[0] = WText<2047>(u"Rook's own");
    tb_Echelon echelon{};
    echelon.id = 2;
    echelon.iconName = WText<2047>(u"echelon2");
    tables.ReplaceTable("tb_Title_Info", std::vector<tb_Title_Info>{title});
    tables.ReplaceTable("tb_Title_String", std::vector<tb_Title_String>{text});
    tables.ReplaceTable("tb_Echelon", std::vector<tb_Echelon>{echelon});
    player->SetID(4711);
    STCharInfoEx info = Record();
    info.echelonId = 2;
    Apply(info);
    // The order is league, title, echelon: the league name stays in mode 0 while titles and
    // echelon go to mode 1.
    PlayerNamePlate::SetNameTagModes({0, 1, 1});
    CObjectMng objects;
    CMyPlayer& me = Testing::MakeLocalPlayer(objects, 90, "me");
    // Both players share league 12, so the relation is already 2. Kinship by itself must therefore
    // not be taken as the condition for showing titles.
    player->SetLeagueInfo(12, u"Oaks", u"", u"");
    me.SetLeagueInfo(12, u"Oaks", u"", u"");
    PlayerNamePlate::NameTag tag = player->BuildNameTag();
    EXPECT_EQ(tag.relation, 2);
    EXPECT_EQ(tag.titles, (std::array<std::u16string, 2>{})) << "a league member alone shows no titles";
    EXPECT_EQ(tag.echelonIcon, "") << "nor its echelon";
    EXPECT_EQ(tag.league, u"Oaks") << "the league name follows the league display mode";
    // The force is the only thing changed between the two tags, so it alone brings out the titles
    // and the echelon icon.
    CForceMgr::GetInstance().SetForce(3, {4711});
    tag = player->BuildNameTag();
    EXPECT_EQ(tag.titles, (std::array<std::u16string, 2>{u"Rook's own", u""}));
    EXPECT_EQ(tag.echelonIcon, "echelon2.png");
    // The force is cleared before mode 0 is tried; otherwise membership could still be the reason
    // why the titles show.
    CForceMgr::GetInstance().Clear();
    PlayerNamePlate::SetNameTagModes({0, 0, 0});
    tag = player->BuildNameTag();
    EXPECT_EQ(tag.titles, (std::array<std::u16string, 2>{u"Rook's own", u""})) << "mode 0 shows them for everyone";
    EXPECT_EQ(tag.echelonIcon, "echelon2.png") << "mode 0 shows it for everyone";
    me.SetLeagueInfo(0, u"", u"", u"");
    objects.DestroyMyPlayer();
    // The tables are emptied again, so the title and echelon rows of this test are not left
    // behind.
    tables.ReplaceTable("tb_Title_Info", std::vector<tb_Title_Info>{});
    tables.ReplaceTable("tb_Title_String", std::vector<tb_Title_String>{});
    tables.ReplaceTable("tb_Echelon", std::vector<tb_Echelon>{});
}
} // namespace
