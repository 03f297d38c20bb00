// The equipment tooltip: the blocks of an upgraded, socketed weapon of a set in their order, the comparison with
// the weapon worn, table data, and the option, set, socket and upgrade rules.
#include <gtest/gtest.h>

#include "GameClient/Manager/CMySocketManager.h"
#include "GameClient/Manager/ItemSocketMap.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/Tooltip/ItemOptionText.h"
#include "tests/UI/TooltipTestFixture.h"

namespace
{
constexpr int32_t kEquipmentSword = 1001, kEquipmentHelm = 1002, kEquipmentGem = 2001, kAxe = 1003, kStaff = 1004;
constexpr int32_t kKnightClass = 3, kMageClass = 4;

// Prepares one set of rows, strings and sockets that the tests share. Tests change rows or strings
// first and then call Start themselves, so SetUp does not call it. The tooltip's calls are then
// read back from the movie: clip 0 holds the item under the cursor and clip 2 the worn item beside
// it.
class TooltipEquipmentTest : public Testing::TooltipTestFixture
{
protected:
    void SetUp() override
    {
        TooltipTestFixture::SetUp();
        uiStrings = {{100, u"Blade"},
                     {16572, u"Rare"},
                     {26033, u"Attack Power"},
                     {773, u"Level"},
                     {774, u"Durability"},
                     {48016, u"(Atk)"},
                     {18173, u"Details"},
                     {18174, u"Description"},
                     {300, u"Dragon Set"},
                     {18175, u"Set effects"},
                     {18176, u"Weapon sockets"},
                     {18185, u"Locked"},
                     {18184, u"Empty"},
                     {18192, u"Upgrade options"},
                     {18177, u"Upgrades"},
                     {756, u"Upgradeable"},
                     {13002, u"Good"},
                     {400, u"Slash"},
                     {18601, u"Lv {0}"},
                     {18602, u"Lv {0}"},
                     {24902, u"Knight"},
                     {751, u"Equipped"},
                     {796, u"{0} options"},
                     {18172, u"{0} sockets"}};
        uiText.Load();
        OptionString(80, 200, u"Attack");
        // The extra 1 makes option 81 a percentage: a value of 5 reads "Crit +5%", while option 80
        // reads "Attack +5".
        OptionString(81, 201, u"Crit", 1);
        OptionString(82, 202, u"Speed");
        OptionString(86, 203, u"Defence");

        Classify(1, 0, 1, 0, 1);
        // Text id 100 is "Blade", the class name shown in the weapon's properties.
        classifies.back().f9 = 100;
        Classify(2, 0, 151);
        Classify(3, 5, 0);
        // Tests reach rows by index, so the order matters: the sword is items[0] and the axe
        // items[1].
        items.push_back(Weapon(kEquipmentSword, kKnightClass));
        items.push_back(Weapon(kAxe, kKnightClass));
        items.back().Item_Script_ID = 54;
        // Keeps the axe out of the set, so wearing it does not count towards the sword's set
        // effects.
        items.back().setItemId = 0;
        items.push_back(Weapon(kStaff, kMageClass));
        items.push_back(ItemRow(kEquipmentHelm, 2, 51));
        tb_Item gem = ItemRow(kEquipmentGem, 3, 52);
        gem.grade = 3;
        // A gem in a weapon gives only its first option, Attack +7. The Defence option does not
        // appear in the weapon's socket line.
        gem.optionKinds = {80, 86, 0, 0, 0};
        gem.optionValues = {7, 9, 0, 0, 0};
        items.push_back(gem);
        ItemScript(50, u"icon_sword", u"Sword", u"A sharp blade");
        ItemScript(51, u"icon_helm", u"Helm");
        ItemScript(52, u"icon_gem", u"Ruby");
        ItemScript(54, u"icon_axe", u"Axe");

        tb_Reinforce reinforce{};
        reinforce.id = 10;
        // The 20 is the upper number of the upgrade counter, shown as "3/20".
        reinforce.f2_4 = {15, 20, 0};
        // Bonus percentages by upgrade level, with level 1 at index 0. Level 3 gives 25 and level
        // 10 gives 10, so a wrong index changes the expected attack power visibly.
        reinforce.f75_84[2] = 25.0f;
        reinforce.f75_84[9] = 10.0f;
        reinforces.push_back(reinforce);
        tb_Reinforce_Option upgradeOptions{};
        upgradeOptions.id = 11;
        // Values 5 and 15 are the upgrade levels at which the two options below start to work. A
        // level 12 sword has reached the first but not the second.
        upgradeOptions.f2_12 = {0, 5, 15, 0, 0, 0, 1, 1, 0, 0, 0};
        upgradeOptions.f13_17 = {80, 81, 0, 0, 0};
        upgradeOptions.f18_22 = {3, 2, 0, 0, 0};
        reinforceOptions.push_back(upgradeOptions);
        tb_Random_Option random{};
        random.id = 7;
        // The first two numbers are the least and the greatest count of rolled options, shown as
        // "1 ~ 2 options" when only table data is at hand.
        random.f2_4 = {1, 2, 2};
        random.f5_29[0] = 81;
        random.f5_29[1] = 82;
        // Holds 25 lower bounds followed by 25 upper bounds. Entries 0 and 25 belong to option 81
        // and give the range "[1-9]".
        random.f30_79[0] = 1;
        random.f30_79[25] = 9;
        randomOptions.push_back(random);
        tb_Socket socket{};
        socket.id = 8;
        socket.slotCount = 2;
        sockets.push_back(socket);
        tb_Item_SetItem set{};
        set.id = 9;
        set.nameTextId = 300;
        set.memberCount = 2;
        set.memberItemIds = {kEquipmentSword, kEquipmentHelm, 0, 0, 0, 0};
        // The first effect needs one worn member of the set and the second needs both.
        set.requiredCounts[0] = 1;
        set.requiredCounts[1] = 2;
        set.optionIds1[0] = 80;
        set.values1[0] = 1.5f;
        // Kind 2 makes the option id point to a skill option instead of an option string. The
        // value is then a skill level, so 4.0 reads "Slash Lv 4" and not "+4.00".
        set.effectKinds1[1] = 2;
        set.optionIds1[1] = 500;
        set.values1[1] = 4.0f;
        sets.push_back(set);
        tb_Skill_Option slash{};
        slash.id = 500;
        slash.f3_4 = {400, 2};
        skillOptions.push_back(slash);

        // Both sockets hold the same gem, the first with a rolled Speed +4. The second is filled
        // too, so its "Locked" text must come from the count of open sockets in the item record.
        socketMap.entries[0] = {kEquipmentGem, {STItemOption{82, 4}}};
        socketMap.entries[1] = {kEquipmentGem, {}};
        AddLocalPlayer(30);
        // The pointers are gathered anew on each call, so a test may fill worn after Start. They
        // point into the vector and become invalid when it grows.
        GetTooltipEnvironment().wornItems = [this]
        {
            std::vector<const VUserInterfaceItem*> slots;
            for (const VUserInterfaceItem& slot : worn)
                slots.push_back(&slot);
            return slots;
        };
    }

    // Builds a weapon row with the fixed options Attack +10 and skill option 500 at level 3. The 2
    // in optionFlags marks the second as a skill option. The other ids link to the random option,
    // socket, set and reinforce rows written in SetUp, so they must match those rows.
    static tb_Item Weapon(int32_t id, uint8_t classId)
    {
        tb_Item row = ItemRow(id, 1, 50);
        row.grade = 2;
        row.requiredLevel = 20;
        row.classId = classId;
        row.maxDurability = 40;
        row.salePrice = 500;
        row.secondSalePrice = 50;
        // The range of the attack roll. An owned item shows its own rolled value instead.
        row.mainStats = {100, 150, 0, 0, 0, 0};
        row.optionFlags = {0, 2, 0, 0, 0};
        row.optionKinds = {80, 500, 0, 0, 0};
        row.optionValues = {10, 3, 0, 0, 0};
        row.randomOptionId = 7;
        row.socketId = 8;
        row.setItemId = 9;
        row.reinforceId = 10;
        // Links to the upgrade option row. The next entry of this array holds the title link,
        // which the title test sets.
        row.f49_51[0] = 11;
        return row;
    }

    // An owned sword with server id 555. Its upgrade level of 12 and its upgrade count of 3 are
    // separate values: the level drives the attack bonus and the upgrade options, the count only
    // the "3/20" counter. One open socket leaves the second one locked.
    static STItemInfo UpgradedSword()
    {
        STItemInfo record = Record(kEquipmentSword, 555);
        record.upgradeLevel = 12;
        record.durability = 35;
        record.openSockets = 1;
        record.options[0] = {81, 5};
        record.attack = 120;
        record.upgradeCount = 3;
        return record;
    }

    ItemSocketMap socketMap;
    std::vector<VUserInterfaceItem> worn;
};

TEST_F(TooltipEquipmentTest, UpgradedSocketedSetWeaponShowsEveryBlockInOrder)
{
    Start();
    // The helm is the only set member worn, as the sword is merely looked at. That gives [false,
    // true] for the members, turns on the effect that needs one piece and leaves off the one that
    // needs two.
    worn.push_back(Slot(Record(kEquipmentHelm), 1));
    const VUserInterfaceItem sword = Slot(UpgradedSword());

    tooltip->ShowItemTooltip(sword, &socketMap, nullptr, nullptr, nullptr, 0, false);

    // The list is compared as a whole, so a block that is missing, extra or out of order fails the
    // test. In the socket options, 3 is the gem's grade and -1 stands in for the locked socket.
    const std::vector<std::string> expected = {
        // 120 rolled, plus the level-10 bonus of 10 % for level 12 (the row holds levels 1 to 10 only).
        "SetItemProperties(false, u\"Sword\", 12, 2, u\"icon_sword.png\", u\"Icon/Item/System/slot_mask_2.png\", "
        "u\"Blade\", u\"Rare\", u\"Attack Power\", u\"Level\", 20, u\"\", u\"\", 132, false, u\"\", u\"\", u\"Good\", "
        "41)",
        "SetItemDurability(false, u\"Durability\", 35, 40)",
        "SetItemOption(false, [u\"Attack +10 (Atk)\", u\"<font color = '#E0B94F'>Slash Lv 3 (Knight)</font>\"], "
        "[u\"Crit +5%\"], [u\"[1-9]\"])",
        "SetItemDetailTitle(u\"Details\")",
        "SetItemSetProperties(false, u\"Dragon Set\", [u\"icon_sword.png\", u\"icon_helm.png\"], [false, true], [1, "
        "2], "
        "[true, false])",
        "SetItemSetDis(u\"Set effects\", [1, 2], [true, false], [u\"Attack +1.50\", u\"Slash Lv 4 (Knight)\"])",
        "SetItemSocketProperties(u\"Weapon sockets\", [u\"icon_gem.png\", u\"\"], [false, true])",
        "SetItemSocketOption(u\"Weapon sockets\", [u\"icon_gem.png\", u\"\"], [3, -1], [u\"Attack +7 / Speed +4\", "
        "u\"Locked\"], [false, true])",
        "SetItemUpgradeOptionProperties(false, u\"Upgrade options\", [5, 15], [true, false])",
        "SetItemUpgradeOption(u\"Upgrade options\", [5, 15], [true, false], [u\"Attack +3.00\", u\"Crit +2.00%\"])",
        "SetExtendKey(false, true, true, u\"Details\", u\"Description\")",
        "SetItemDiscriptive(false, false, u\"A sharp blade\")",
        "SetItemUpgradeProperties([u\"Upgrades\"], [u\"3/20\"], [u\"\"])",
        "SetItemSystemProperties(false, u\"Upgradeable\")",
        "SetSellProperties(false, 500, 50)",
        "SetTooltipBG()",
    };
    EXPECT_EQ(Calls(0), expected);
    // No worn item was handed over for comparison, so nothing is shown beside the tooltip.
    EXPECT_TRUE(Calls(2).empty());
    EXPECT_EQ(PanelCalls(), (std::vector<std::string>{"SetTooltipComplete()"}));
    EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindItem);
    EXPECT_EQ(tooltip->GetShownServerId(), 555);
    EXPECT_TRUE(tooltip->HasDetail());
    EXPECT_TRUE(tooltip->HasDescription());
}

TEST_F(TooltipEquipmentTest, ComparisonWithTheWornWeaponMarksDifferencesAndShowsItBeside)
{
    // Changed before Start. The axe now has Attack +12 against the sword's +10, and no skill
    // option.
    items[1].optionKinds = {80, 0, 0, 0, 0};
    items[1].optionValues = {12, 0, 0, 0, 0};
    Start();
    STItemInfo wornRecord = Record(kAxe, 777);
    wornRecord.attack = 110;
    wornRecord.options[0] = {81, 7};
    worn.push_back(Slot(wornRecord, 1));
    STItemInfo hoveredRecord = UpgradedSword();
    // Takes away the upgrade bonus, so the rolled values 120 and 110 are compared directly and
    // differ by 10.
    hoveredRecord.upgradeLevel = 0;

    tooltip->ShowItemTooltip(Slot(hoveredRecord), &socketMap, nullptr, &worn[0], nullptr, 0, false);

    // Attack power 120 against 110, fixed attack 10 against 12, rolled crit 5 against 7.
    const std::string properties = CallOf(0, "SetItemProperties");
    // A gain is shown in the first colour here, and a loss in FF0000 in the option lines below.
    EXPECT_NE(properties.find("u\"\", u\"<font color='#00AFFF'>(+10)<font color='#FFFFFF'>\", u\"Good\", 41)"),
              std::string::npos)
        << properties;
    // The difference takes the place of the "(Atk)" mark. The Slash line has no counterpart on the
    // axe and stays unmarked.
    EXPECT_EQ(CallOf(0, "SetItemOption"),
              "SetItemOption(false, [u\"Attack +10 <font color='#FF0000'>(-2)<font color='#FFFFFF'>\", "
              "u\"<font color = '#E0B94F'>Slash Lv 3 (Knight)</font>\"], "
              "[u\"Crit +5% <font color='#FF0000'>(-2)<font color='#FFFFFF'>\"], [u\"[1-9]\"])");
    const std::vector<std::string> side = FunctionsOn(2);
    ASSERT_FALSE(side.empty());
    EXPECT_EQ(Calls(2).front(), "SetTitle(u\"Equipped\")");
    // The side tooltip leaves out the detail heading, the key hints and the description, but it is
    // still finished with SetTooltipBG.
    for (const char* absent : {"SetItemDetailTitle", "SetExtendKey", "SetItemDiscriptive"})
        EXPECT_EQ(std::count(side.begin(), side.end(), absent), 0) << absent;
    EXPECT_EQ(side.back(), "SetTooltipBG");
    EXPECT_EQ(CallOf(2, "SetItemOption"),
              "SetItemOption(false, [u\"Attack +12 (Atk)\"], [u\"Crit +7%\"], [u\"[1-9]\"])")
        << "the worn item is composed without comparison marks";
}

TEST_F(TooltipEquipmentTest, WeaponOfAnotherClassIsNotCompared)
{
    Start();
    // The staff belongs to class 4 and the sword to class 3, so the staff is ignored even though
    // it is passed in for comparison.
    worn.push_back(Slot(Record(kStaff), 1));

    tooltip->ShowItemTooltip(Slot(UpgradedSword()), &socketMap, nullptr, &worn[0], nullptr, 0, false);

    EXPECT_EQ(CallOf(0, "SetItemProperties").find("font"), std::string::npos);
    // Searching for "font" would not work here, because the skill line carries a font tag in any
    // case. The "(Atk)" mark serves instead, since a comparison would replace it.
    EXPECT_NE(CallOf(0, "SetItemOption").find("(Atk)"), std::string::npos);
    EXPECT_TRUE(Calls(2).empty());
}

TEST_F(TooltipEquipmentTest, FailedComparisonShowsNeitherItem)
{
    // Sword and axe share a class, so a comparison is attempted. Removing the game objects before
    // Start is what makes it fail.
    objects.reset();
    Start();
    worn.push_back(Slot(Record(kAxe), 1));

    tooltip->ShowItemTooltip(Slot(UpgradedSword()), &socketMap, nullptr, &worn[0], nullptr, 0, false);

    EXPECT_TRUE(Calls(0).empty());
    EXPECT_TRUE(Calls(2).empty());
    EXPECT_EQ(PanelCalls(), (std::vector<std::string>{"SetTooltipComplete()"})) << "an empty tooltip completes";
}

// Without a map handed in, the player's item shows the sockets the socket manager keeps for it.
TEST_F(TooltipEquipmentTest, ThePlayersItemShowsTheSocketsTheManagerKeeps)
{
    Start();
    CMySocketManager& kept = CMySocketManager::GetInstance();
    // The socket record is tied to the sword by server id 555, the id UpgradedSword uses.
    STSocketInfo socket;
    socket.itemServerId = 555;
    socket.socketId = kEquipmentGem;
    socket.options[0] = STItemOption{82, 4};
    kept.SetSocketInfo(&socket);
    // The same record is used again for the second socket with the gem unchanged, so the option of
    // the first has to be wiped or it would be carried over.
    socket.socketSlot = 1;
    socket.options[0] = STItemOption{};
    kept.SetSocketInfo(&socket);

    tooltip->ShowItemTooltip(Slot(UpgradedSword()), nullptr, nullptr, nullptr, nullptr, 0, false);
    // The manager is a singleton, so it is emptied before the checks. The tooltip's calls are
    // already in the movie's log by now.
    kept.ClearAll();

    EXPECT_EQ(CallOf(0, "SetItemSocketOption"),
              "SetItemSocketOption(u\"Weapon sockets\", [u\"icon_gem.png\", u\"\"], [3, -1], [u\"Attack +7 / Speed +4\", "
              "u\"Locked\"], [false, true])");
}

TEST_F(TooltipEquipmentTest, TableDataShowsRangesAndCountsButNoSocketsOrCounters)
{
    Start();

    // A bare table row has no rolled values, so the tooltip shows what could be rolled: the option
    // count from the random option row, the socket count from the socket row and the attack range.
    tooltip->ShowItemRecordTooltip(items[0], nullptr, nullptr, nullptr, nullptr, 1, false);

    const std::vector<std::string> functions = FunctionsOn(0);
    for (const char* absent : {"SetItemSocketProperties", "SetItemSocketOption", "SetItemUpgradeProperties"})
        EXPECT_EQ(std::count(functions.begin(), functions.end(), absent), 0) << absent;
    EXPECT_EQ(CallOf(0, "SetItemOption"),
              "SetItemOption(true, [u\"Attack +10 (Atk)\", u\"<font color = '#E0B94F'>Slash Lv 3 (Knight)</font>\"], "
              "[u\"1 ~ 2 options\"], [])");
    EXPECT_EQ(CallOf(0, "SetSocketRandomOption"), "SetSocketRandomOption(u\"2 sockets\")");
    const std::string properties = CallOf(0, "SetItemProperties");
    EXPECT_NE(properties.find("u\"100~\", 150"), std::string::npos) << properties;
    // A table row is not an owned item and so has no server id.
    EXPECT_EQ(tooltip->GetShownServerId(), 0);
}

TEST_F(TooltipEquipmentTest, CompactTooltipLeavesOutSocketsAndUpgradeCounters)
{
    Start();
    // The final true asks for the compact form. The item and sockets are those of the full
    // tooltip, so the missing blocks are due to this flag alone.
    tooltip->ShowItemTooltip(Slot(UpgradedSword()), &socketMap, nullptr, nullptr, nullptr, 0, true);

    const std::vector<std::string> functions = FunctionsOn(0);
    for (const char* absent : {"SetItemSocketProperties", "SetItemSocketOption", "SetItemUpgradeProperties"})
        EXPECT_EQ(std::count(functions.begin(), functions.end(), absent), 0) << absent;
    EXPECT_EQ(std::count(functions.begin(), functions.end(), "SetItemUpgradeOption"), 1) << "upgrade options stay";
}

TEST_F(TooltipEquipmentTest, TitlePrefixShowsTheTitleOptionsOfAnOwnedItemOnly)
{
    tb_item_Title_Value title{};
    title.id = 4;
    title.nameTextId = 810;
    // Kind 0 is an empty place and is skipped together with its value, so the 9 never appears. The
    // other two read "Attack +5" and "Crit -2%".
    title.statKinds = {80, 0, 81};
    title.statValues = {5, 9, -2};
    titleValues.push_back(title);
    // Links the sword's row to title 4. The row alone yields only "Random title"; the actual title
    // comes from the owned item's titleValueId.
    items[0].f49_51[1] = 4;
    uiStrings[19699] = u"Title: {0}";
    uiStrings[19698] = u"Random title";
    uiStrings[810] = u"of Dragons";
    Start();
    STItemInfo titled = UpgradedSword();
    titled.titleValueId = 4;

    tooltip->ShowItemTooltip(Slot(titled), &socketMap, nullptr, nullptr, nullptr, 0, false);
    EXPECT_EQ(CallOf(0, "SetItemPrefixInfo"),
              "SetItemPrefixInfo(false, u\"Title: of Dragons\", [u\"Attack +5\", u\"Crit -2%\"])");
    EXPECT_EQ(CallOf(0, "SetItemProperties").rfind("SetItemProperties(false, u\"of Dragons Sword\"", 0), 0u);
    // Without this, the log would still hold the first tooltip's SetItemPrefixInfo call when the
    // second one is looked up.
    Movie()->ClearCallLog();

    tooltip->ShowItemRecordTooltip(items[0], nullptr, nullptr, nullptr, nullptr, 1, false);
    EXPECT_EQ(CallOf(0, "SetItemPrefixInfo"), "SetItemPrefixInfo(true, u\"Random title\", [])");
}

TEST_F(TooltipEquipmentTest, OptionLinesBySignPercentAndTextOptions)
{
    OptionString(1500, 204, u"Heals {0} per hit");
    Start();
    struct Case
    {
        const char* name;
        int32_t id;
        int32_t value;
        std::u16string line;
    };
    // A positive value gets a plus sign, and zero leaves the bare name without a number. A text
    // option puts the value into its {0} without a sign, and an id with no string row gives an
    // empty line rather than a bare number.
    const Case cases[] = {
        {"percent, negative", 81, -5, u"Crit -5%"},
        {"percent, positive", 81, 5, u"Crit +5%"},
        {"flat, negative", 80, -3, u"Attack -3"},
        {"zero shows the name", 80, 0, u"Attack"},
        {"text option takes the value", 1500, 12, u"Heals 12 per hit"},
        {"no string row", 99, 4, u""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ItemOptionText::FormatOptionLine(c.id, c.value), c.line);
    }
}
} // namespace
