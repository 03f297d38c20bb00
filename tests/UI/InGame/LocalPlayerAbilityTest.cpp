// The local player's ability values from what it wears: the equipment window's items with their table and
// rolled options and socket gems, the levels of the sets they complete and the two titles, summed or listed as
// the option definitions say, with the base values on top; the skill-option sums of worn items and their sets;
// and the set skills taken out of the extra slots.
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/IItemBroochOptions.h"
#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Manager/CMySocketManager.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/CItem.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

namespace
{
using Testing::InGamePanelFixture;

// Puts items into the equipment window, runs the player's calculations and compares the results.
// AbilityRows supplies the table rows behind the ids; gems and brooches hang on an item through
// its serial number and are held by their own managers. CalcEquipOptionTotals gathers these
// sources into totals, indexed by stat, and special, keyed by option type, while GetSkillOptionSum
// answers for one key and group. Many amounts differ in magnitude, so a wrong total hints at the
// source that was missed or counted twice. The singletons keep their contents between tests and
// have to be emptied.
constexpr uint32_t kWornHelmet = 1001;
constexpr uint32_t kArmour = 1002;
constexpr uint32_t kBoots = 1003;
constexpr uint32_t kGloves = 1004;
constexpr uint32_t kWornRing = 1005;
constexpr uint32_t kAmulet = 1006;
constexpr uint32_t kSocketGem = 2001;
constexpr uint32_t kMissingGem = 2999;
constexpr uint32_t kAbilityArmourSet = 900;
constexpr uint32_t kJewelSet = 901;
constexpr uint32_t kAbilityTitle = 700;
constexpr int64_t kHelmetSerial = 111;
// A cloak without options of its own carrying brooches of set 2 (grades 3, 1 and 2) and their set's stat buff.
constexpr uint32_t kBroochedCloak = 1007;
constexpr int64_t kCloakSerial = 112;
constexpr uint32_t kBroochA = 3001;
constexpr uint32_t kBroochB = 3002;
constexpr uint32_t kBroochC = 3003;
constexpr uint16_t kBroochSetBuff = 27001;
// Option types: summed, listed, ignored; direct stats: valid, invalid, one the base values replace.
constexpr uint16_t kSummedOption = 50;
constexpr uint16_t kListedOption = 51;
constexpr uint16_t kIgnoredOption = 52;
constexpr uint16_t kStat = 5;
constexpr uint16_t kInvalidStat = 6;
constexpr uint16_t kBaseStat = 120;
// Skill options of group 3: key 7 and key 8.
constexpr uint16_t kSkillOptionA = 60;
constexpr uint16_t kSkillOptionB = 61;

// f5_6[0] says how an option is handled: 2 sums its values into one, 1 lists them, 4 drops them.
// The definition of a direct stat has the id 200 + stat, where 0 lets the stat count and 4 refuses
// it.
tb_Option_String Option(uint16_t id, uint8_t kind)
{
    tb_Option_String row;
    row.id = id;
    row.f5_6[0] = kind;
    return row;
}

// A tuple is flag, type and value, spread over three parallel arrays: flag 0 is a direct stat, 1
// an option looked up by its definition, 2 a skill option. The arrays are indexed unchecked, so
// the list must not be longer than they are.
tb_Item Item(uint32_t id, uint32_t setId, std::vector<std::tuple<uint8_t, uint16_t, int32_t>> options)
{
    tb_Item row;
    row.id = id;
    row.setItemId = setId;
    for (size_t i = 0; i < options.size(); ++i)
        std::tie(row.optionFlags[i], row.optionKinds[i], row.optionValues[i]) = options[i];
    return row;
}

// linkedValue is the number of the brooch set and grade the digit this brooch gives to the set's
// id, so both have to fit the Tb_Broach_Set row.
tb_Item Brooch(uint32_t id, uint8_t grade, std::vector<std::tuple<uint8_t, uint16_t, int32_t>> options)
{
    tb_Item row = Item(id, 0, std::move(options));
    row.linkedKind = 6;
    row.linkedValue = 2;
    row.grade = grade;
    return row;
}

Testing::CharacterTableRows AbilityRows()
{
    Testing::CharacterTableRows rows;
    rows.items = {
        Item(kWornHelmet, kAbilityArmourSet,
             {{0, kStat, 10},
              {1, kSummedOption, 3},
              {1, kListedOption, 4},
              {1, kIgnoredOption, 9},
              {0, kInvalidStat, 7}}),
        Item(kArmour, kAbilityArmourSet, {{1, kSummedOption, 2}, {1, kListedOption, 6}, {0, kBaseStat, 99}}),
        Item(kBoots, kAbilityArmourSet, {}),
        Item(kGloves, kAbilityArmourSet, {}),
        Item(kWornRing, kJewelSet, {{2, kSkillOptionA, 15}, {2, kSkillOptionB, 100}, {1, kSkillOptionA, 1000}}),
        Item(kAmulet, kJewelSet, {}),
        Item(kSocketGem, 0, {}),
        Item(kBroochedCloak, 0, {}),
        Brooch(kBroochA, 3, {{0, kStat, 7}, {1, kListedOption, 8}, {0, 255, 500}}),
        Brooch(kBroochB, 1, {}),
        Brooch(kBroochC, 2, {}),
    };
    tb_Buff setBuff;
    setBuff.id = kBroochSetBuff;
    setBuff.displayKind = 1;
    setBuff.statKind1 = static_cast<uint8_t>(kStat);
    setBuff.statValue1 = 20;
    rows.buffs = {setBuff};
    // The ids 200 and 455 define stats 0 and 255 (200 + 255 = 455) as valid, so when these two add
    // nothing it is because of their numbers and not for want of a definition.
    rows.optionStrings = {Option(kSummedOption, 2),
                          Option(kListedOption, 1),
                          Option(kIgnoredOption, 4),
                          Option(200 + kStat, 0),
                          Option(200 + kInvalidStat, 4),
                          Option(200 + kBaseStat, 0),
                          Option(200, 0),
                          Option(455, 0)};
    // Armour set: levels need 2, 3 and 4 parts, the fourth 0; each adds 1, 2, 4 or 8 to the stat.
    tb_Item_SetItem armour;
    armour.id = kAbilityArmourSet;
    armour.memberItemIds = {kWornHelmet, kArmour, kBoots, kGloves, 0, 0};
    armour.requiredCounts[0] = 2;
    armour.requiredCounts[1] = 3;
    armour.requiredCounts[2] = 4;
    armour.optionIds1 = {kStat, kStat, kStat, kStat, 0};
    // Powers of two, so a sum tells which levels counted: 3 can be the first two and nothing else.
    armour.values1 = {1.0f, 2.0f, 4.0f, 8.0f, 0.0f};
    // Jewel set: two parts give 5 to skill option A (kind 2) and 50 to it as a plain option (kind 1); the amulet
    // is the set's sixth member.
    tb_Item_SetItem jewels;
    jewels.id = kJewelSet;
    jewels.memberItemIds = {kWornRing, 0, 0, 0, 0, kAmulet};
    jewels.requiredCounts[0] = 2;
    jewels.effectKinds2[0] = 2;
    jewels.optionIds2[0] = kSkillOptionA;
    jewels.values2[0] = 5.0f;
    // The same option as kind 1, worth 50, must stay out of the skill sum: 15 + 5 = 20 is
    // expected, and 70 would show that it had got in.
    jewels.effectKinds3[0] = 1;
    jewels.optionIds3[0] = kSkillOptionA;
    jewels.values3[0] = 50.0f;
    rows.itemSets = {armour, jewels};
    tb_Title_Info title;
    title.id = kAbilityTitle;
    // f8_13 runs one place ahead of the other two arrays: its entry 1 gives the kind of f14_18[0],
    // so the first pair is a plain option and the second a direct stat.
    title.f8_13[1] = 1;
    title.f14_18[0] = kSummedOption;
    title.f19_23[0] = 5.0f;
    title.f14_18[1] = kStat;
    title.f19_23[1] = 10000.0f;
    rows.titles = {title};
    tb_Skill_Option a;
    a.id = kSkillOptionA;
    a.f2 = 3;
    a.f3_4[1] = 7;
    tb_Skill_Option b;
    b.id = kSkillOptionB;
    b.f2 = 3;
    b.f3_4[1] = 8;
    rows.skillOptions = {a, b};
    tb_Gesture setGesture;
    setGesture.id = 12;
    setGesture.endsWithSetSkills = 1;
    rows.gestures = {setGesture};
    return rows;
}

// The serial ties gems and brooches to the item; it stays 0 for the items here that have none.
STItemInfo Info(uint32_t id, int64_t serial = 0)
{
    STItemInfo info;
    info.itemId = static_cast<int32_t>(id);
    info.serverId = serial;
    info.count = 1;
    return info;
}

class LocalPlayerAbilityTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        equipment = panel->Find<EquipmentDialog_cl>();
        ASSERT_NE(equipment, nullptr);
    }
    void TearDown() override
    {
        CMySocketManager::GetInstance().ClearAll();
        CMySkillList::GetInstance().m_aGestureSlot = {};
        // Runs over the full kSlotCount for each container, though some have fewer slots; SetItem
        // refuses the surplus ones and its result is ignored.
        for (int32_t slot = 0; slot < EquipmentDialog_cl::kSlotCount; ++slot)
            for (int32_t container = 0; container < EquipmentDialog_cl::kContainerCount; ++container)
                equipment->SetItem(container, slot, STItemInfo());
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        InGamePanelFixture::TearDown();
    }
    void WearInWindow(int32_t container, int32_t slot, const STItemInfo& info)
    {
        ASSERT_TRUE(equipment->SetItem(container, slot, info));
    }

    // The order matters: members are built from top to bottom, so the tables are in place before
    // the player is made, and the player, a reference, needs objects to exist first.
    const Testing::CharacterTables tables{AbilityRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
    EquipmentDialog_cl* equipment = nullptr;
    CMoverEx::OptionTotals totals{};
    CMoverEx::OptionValueMap special;
};

TEST_F(LocalPlayerAbilityTest, TheWindowsItemsGemsSetsAndTitlesAddUpAsTheOptionDefinitionsSay)
{
    STItemInfo helmet = Info(kWornHelmet, kHelmetSerial);
    helmet.options[0] = {kStat, 100};
    helmet.options[1] = {255, 50};   // beyond the stats
    helmet.options[2] = {0, 30};     // no type
    WearInWindow(0, 2, helmet);
    WearInWindow(0, 8, Info(kArmour));
    WearInWindow(1, 8, Info(kBoots)); // the costume container counts too
    STSocketInfo gem;
    gem.itemServerId = kHelmetSerial;
    gem.socketId = static_cast<int32_t>(kSocketGem);
    gem.socketSlot = 0;
    gem.options[0] = {kStat, 1000};
    CMySocketManager::GetInstance().SetSocketInfo(&gem);
    // Same helmet, next socket, but id 2999 has no item row; its 5000 would be plain to see in the
    // total.
    STSocketInfo emptyGem = gem;
    emptyGem.socketId = static_cast<int32_t>(kMissingGem);
    emptyGem.socketSlot = 1;
    emptyGem.options[0] = {kStat, 5000};
    CMySocketManager::GetInstance().SetSocketInfo(&emptyGem);
    player.SetTitle(static_cast<int32_t>(kAbilityTitle), 0);
    // Ability index 20 (120 - 100) lands on stat 120, where its 42 must win over the armour's 99.
    player.Abilities().SetAbilityValue(kBaseStat - 100, 42.0f);

    player.CalcEquipOptionTotals(totals, special);
    // 10 from the helmet's row, 100 rolled, 1000 from the gem (not the gem without a row), 1 + 2 from the set
    // levels three parts reach (not 4 parts, not the level needing 0), 10000 from the title.
    EXPECT_FLOAT_EQ(totals[kStat], 11113.0f);
    EXPECT_EQ(totals[kInvalidStat], 0.0f);
    EXPECT_EQ(totals[0], 0.0f);
    EXPECT_FLOAT_EQ(totals[kBaseStat], 42.0f) << "the base values replace what the items give";
    // The summed type holds one value, 3 from the helmet + 2 from the armour + 5 from the title =
    // 10. The listed type keeps 4 and 6 apart in slot order, the helmet in slot 2 before the
    // armour in slot 8. The ignored type has no entry at all.
    EXPECT_EQ(special, (CMoverEx::OptionValueMap{{kSummedOption, {10.0f}}, {kListedOption, {4.0f, 6.0f}}}));

    // Calculated again from nothing: the same values, not doubled.
    player.CalcEquipOptionTotals(totals, special);
    EXPECT_FLOAT_EQ(totals[kStat], 11113.0f);
    CMyPlayer::ClearOptionValueMap(special);
    EXPECT_TRUE(special.empty());
}

TEST_F(LocalPlayerAbilityTest, AnItemsBroochesAddTheirOptionsAndTheStatsOfTheSetTheirPositionForms)
{
    // Brooch options reach the calculation through an installed interface, a global hook that is
    // set back to null before the checks below.
    IItemBroochOptions::Install(&CMyBroachManager::GetInstance());
    Tb_Broach_Set set;
    // The digits are put together as 2 * 10000 + 1 * 1000 + 312. The grades stand in the order of
    // the brooches on the item, not sorted.
    set.id = 21312; // set 2, position 1, grades 3, 1 and 2
    set.buffId = kBroochSetBuff;
    tables.ReplaceTable("Tb_Broach_Set", std::vector<Tb_Broach_Set>{set});
    STBroochInfo brooches;
    brooches.itemServerId = kCloakSerial;
    brooches.broochIds[0] = static_cast<int32_t>(kBroochA);
    brooches.broochIds[1] = static_cast<int32_t>(kBroochB);
    brooches.broochIds[2] = static_cast<int32_t>(kBroochC);
    // Three places make a position, so index 3 opens the second one. The brooch still gives its
    // own options there: 7 + 7 + 20 from the set = 34, and 8 is listed twice.
    brooches.broochIds[3] = static_cast<int32_t>(kBroochA); // alone in its position: no set
    CMyBroachManager::GetInstance().SetBroachInfo(&brooches);
    WearInWindow(0, 5, Info(kBroochedCloak, kCloakSerial));
    player.CalcEquipOptionTotals(totals, special);
    CMyBroachManager::GetInstance().ClearAll();
    IItemBroochOptions::Install(nullptr);
    // 7 from each of the two first brooches and 20 from the set of the first position; kind 255 counts nowhere.
    EXPECT_FLOAT_EQ(totals[kStat], 34.0f);
    EXPECT_EQ(special, (CMoverEx::OptionValueMap{{kListedOption, {8.0f, 8.0f}}}));
}

TEST_F(LocalPlayerAbilityTest, TheSkillOptionSumAddsKindTwoOptionsOfTheKeyAndGroup)
{
    EXPECT_EQ(player.GetSkillOptionSum(7, 3), 0) << "nothing worn";
    CEquipItem& equip = player.CreateEquip();
    // The player's equipment holds both jewels from the start, yet the set bonus waits until the
    // window shows both: first 15, then 15 + 5 = 20.
    equip.SetEquipItem(3, CItem(3, kWornRing));
    equip.SetEquipItem(4, CItem(4, kAmulet));
    WearInWindow(0, 3, Info(kWornRing));
    EXPECT_EQ(player.GetSkillOptionSum(7, 3), 15) << "the window shows one part of the set";
    WearInWindow(0, 4, Info(kAmulet));
    EXPECT_EQ(player.GetSkillOptionSum(7, 3), 20) << "the sixth member counts as the others do";
    EXPECT_EQ(player.GetSkillOptionSum(8, 3), 100);
    EXPECT_EQ(player.GetSkillOptionSum(7, 4), 0) << "another group";
}

TEST_F(LocalPlayerAbilityTest, ClearingTheSetSkillsEmptiesTheirSlotsAndEndsARunningSetGesture)
{
    // Emptied slots keep their places: 11 stays in the second slot and does not move up.
    CMySkillList::GetInstance().m_aGestureSlot = {10, 11, 12, 0, 0, 0};
    player.SetItemSkills().Set({10, 12});
    // Makes gesture 12 the current one. Its row has endsWithSetSkills set, so clearing the set
    // skills also has to drop the request asked for on the next line.
    player.SetCurSkillTableIdx(12);
    player.GestureRequest().Ask(player.GetPosition());
    player.ClearSetSkills(false);
    EXPECT_EQ(CMySkillList::GetInstance().m_aGestureSlot, (std::array<uint16_t, 6>{0, 11, 0, 0, 0, 0}));
    EXPECT_TRUE(player.SetItemSkills().IsEmpty());
    EXPECT_FALSE(player.GestureRequest().IsWaiting()) << "the running gesture is a set skill";
}

// Uses a dialog of its own, without panel or player. The tables are still needed, since
// IsItemEquipped reports an item by its row.
TEST(EquipmentDialogTest, TheContainersRefuseSlotsOutsideThemAndKnowOnlyItemsWithRows)
{
    const Testing::CharacterTables tables{AbilityRows()};
    EquipmentDialog_cl dialog;
    EXPECT_FALSE(dialog.SetItem(EquipmentDialog_cl::kContainerCount, 0, Info(kWornHelmet)));
    EXPECT_FALSE(dialog.SetItem(0, EquipmentDialog_cl::kSlotCount, Info(kWornHelmet)));
    EXPECT_FALSE(dialog.SetItem(0, 13, Info(kWornHelmet))) << "the gear has 13 positions";
    EXPECT_FALSE(dialog.SetItem(1, 13, Info(kWornHelmet))) << "and so have the costumes";
    EXPECT_FALSE(dialog.SetItem(2, 20, Info(kWornHelmet))) << "the ability equipment has 20 slots";
    EXPECT_TRUE(dialog.SetItem(1, 12, Info(kWornHelmet)));
    EXPECT_TRUE(dialog.IsItemEquipped(static_cast<int32_t>(kWornHelmet)));
    EXPECT_FALSE(dialog.IsItemEquipped(static_cast<int32_t>(kArmour)));
    // An id without a row is still taken into the slot; it is the lookup that leaves it out.
    EXPECT_TRUE(dialog.SetItem(0, 3, Info(4242)));
    EXPECT_FALSE(dialog.IsItemEquipped(4242)) << "no table row";
    EXPECT_TRUE(dialog.SetItem(1, 12, STItemInfo()));
    EXPECT_FALSE(dialog.IsItemEquipped(static_cast<int32_t>(kWornHelmet)));
}
} // namespace
