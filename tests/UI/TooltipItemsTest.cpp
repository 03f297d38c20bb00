// The item tooltips that are not equipment: costumes with their brooches and set, record cards, materials with
// the item their recipe makes, cultivation items, and which composer an item's classification picks.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameClient/Manager/BroachRecord.h"
#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "tests/UI/TooltipTestFixture.h"

namespace
{
// The hat shares the dress's set, cover mask and socket row, so the two differ only in id and
// script. The opal id is the first of three in a row: 4101, 4102 and 4103.
constexpr int32_t kDress = 4001, kDressHat = 4002, kOpal = 4101;
constexpr int32_t kShownRecordCard = 5001;
// Each of these ids but the coal and the sword is also the id of a recipe, which is how showing
// the item leads to what it makes. The two cycle items make each other, and the last material
// makes itself.
constexpr int32_t kOre = 6001, kCoal = 6002, kCycleA = 6010, kCycleB = 6011, kSelfMade = 6020, kRecipeSword = 1001;
constexpr int32_t kSeed = 7001, kFlower = 7002;
constexpr int32_t kWornCostumes = 3;
// The quotes and the u prefix belong to the text: the call log prints string arguments that way,
// so these constants can be spliced straight into an expected call.
const std::string kHairCap = "u\"Icon/FashionSlotBG/SlotBG_HairCap.png\"";
const std::string kCloth = "u\"Icon/FashionSlotBG/SlotBG_Cloth.png\"";

// Fixture that fills the table rows in SetUp, brings the panel up in Start and then compares the
// calls logged on a clip with the expected text. Clip 0 carries the item itself and clip 2 the
// tooltip beside it. A test that needs more rows adds them before it calls Start.
class TooltipItemsTest : public Testing::TooltipTestFixture
{
protected:
    void SetUp() override
    {
        TooltipTestFixture::SetUp();
        // The numbered marks are filled in when a text is shown: "{0} reward" with the gesture's
        // name becomes "Wave reward", and "{0} and {1}" becomes "3 and 1" for the socket counts.
        uiStrings = {{773, u"Level"},      {808, u"Fashion"},    {18173, u"Details"},     {18174, u"Description"},
                     {807, u"Brooches"},   {53211, u"Worn"},     {809, u"Empty slot"},    {18181, u"Brooch set"},
                     {18182, u"Sealed"},   {600, u"Summer Set"}, {610, u"Wave"},          {18187, u"{0} reward"},
                     {18178, u"Counter"},  {18077, u"Charged"},  {18180, u"{0} sockets"}, {18186, u"{0} and {1}"},
                     {806, u"Experience"}, {888, u"Full"},       {447, u"Materials"}};
        uiText.Load();
        // Option kind 80 is the one the opals carry, so their value 3 reads "Attack +3" in the
        // brooch lines.
        OptionString(80, 200, u"Attack");
        AddCostumes();
        AddRecordCard();
        AddMaterials();
        AddCultivation();
    }

    // Builds the dress and everything its tooltip reaches by id: socket row 20, set 30, the
    // gesture behind the set's first step, the opals and the named brooch set. The dress has to be
    // pushed first, because one test takes it as items[0].
    void AddCostumes()
    {
        Classify(10, 2, 111);
        tb_Item dress = ItemRow(kDress, 10, 70);
        dress.grade = 1;
        // Indexes 1 and 6 are set, which gives the two positions the tests expect, hair cap and
        // cloth.
        dress.slotCoverMask = u"0100001000000";
        dress.socketId = 20;
        dress.costumeSetId = 30;
        // Upper number of the counter line: with the 2 that Dress() puts in unsealCount it reads
        // "2/5".
        dress.f65_66[0] = 5;
        items.push_back(dress);
        tb_Item hat = dress;
        hat.id = kDressHat;
        hat.Item_Script_ID = 71;
        items.push_back(hat);
        Classify(14, 5, 0);
        // The three gems differ only in id and grade. Name, option and linked value are the same,
        // so the expected lists 1, 2, 3 against 2, 2, 2 show which number comes from where.
        for (int32_t i = 0; i < 3; ++i)
        {
            tb_Item gem = ItemRow(kOpal + i, 14, 72);
            gem.grade = static_cast<uint8_t>(i + 1);
            gem.linkedKind = 6;
            gem.linkedValue = 2;
            gem.optionKinds = {80, 0, 0, 0, 0};
            gem.optionValues = {3, 0, 0, 0, 0};
            items.push_back(gem);
        }
        ItemScript(70, u"icon_dress", u"Dress");
        ItemScript(71, u"icon_hat", u"Hat");
        ItemScript(72, u"icon_opal", u"Opal");
        tb_Costume_Socket counts{};
        counts.id = 20;
        // Index 1 is the hair cap's first count, 2 the cloth's, 3 the pants' and 7 the cloth's
        // second count. The 5 for the pants is there to be left out: were it added, the first sum
        // would be 8 and not 3.
        counts.f2_12 = {0, 2, 1, 5, 0, 0, 0, 1, 0, 0, 0};
        costumeSockets.push_back(counts);
        tb_Item_CostumeSet set{};
        set.id = 30;
        set.f2 = 600;
        set.f3 = 2;
        // Both members are listed but only the dress is worn, hence the [true, false] in the
        // expected set call. Zeros fill the unused places.
        set.f4_9 = {kDress, kDressHat, 0, 0, 0, 0};
        set.step1Count = 1;
        // Effect 40 leads to the gesture row below and through its text 610 to "Wave". Effect 41
        // has no gesture row, and the expected call lists the first step alone.
        set.step1EffectId = 40;
        set.step2Count = 2;
        set.step2EffectId = 41;
        costumeSets.push_back(set);
        tb_Gesture wave{};
        wave.id = 40;
        wave.nameTextId = 610;
        gestures.push_back(wave);
        Tb_Broach_Set trio{};
        trio.id = 21123;
        trio.name = u"Opal Trio";
        broachSets.push_back(trio);
        // Three entries for each position. The 0 at index 4 is an open socket with nothing in it.
        // The opal at index 5 sits behind the unknown state x in the worn costume tests and must
        // not show up.
        broach.gemItemIds = {kOpal, kOpal + 1, kOpal + 2, kOpal, 0, kOpal};
    }

    // Brings the panel up with the dress worn: the equipment dialog's costumes hold it.
    void Start()
    {
        // The base has to bring the panel up first, since the dialog is looked up in it.
        TooltipTestFixture::Start();
        auto* equipment = panel->Find<EquipmentDialog_cl>();
        ASSERT_NE(equipment, nullptr);
        // This is what makes the dress count as a worn member of its set.
        ASSERT_TRUE(equipment->SetItem(1, 4, Record(kDress)));
    }

    // The skill text is reached in three steps: the card's skillId 900, that skill's scriptId 90,
    // then the script row with "Fireball" and "Burns". The record card test copies both the item
    // and the card row and changes only id, grade and needed experience.
    void AddRecordCard()
    {
        Classify(11, 0, 201);
        items.push_back(ItemRow(kShownRecordCard, 11, 80));
        ItemScript(80, u"icon_card", u"Card");
        tb_Akashic_Records record{};
        record.id = kShownRecordCard;
        record.f6_10[0] = 5;
        record.skillId = 900;
        record.f29_31[2] = 100;
        cards.push_back(record);
        tb_Skill skill{};
        skill.id = 900;
        skill.scriptId = 90;
        skills.push_back(skill);
        tb_Skill_Script script{};
        script.id = 90;
        script.name = u"Fireball";
        script.description = u"Burns";
        skillScripts.push_back(script);
    }

    void AddMaterials()
    {
        // The materials are told by the fourth number alone, the second and third being 0. The
        // sword's group 1 is ordinary equipment.
        Classify(12, 0, 0, 28);
        Classify(1, 0, 1);
        for (const auto& [id, scriptId] :
             {std::pair{kOre, 81}, {kCoal, 82}, {kCycleA, 81}, {kCycleB, 82}, {kSelfMade, 81}})
        {
            items.push_back(ItemRow(id, 12, scriptId));
        }
        tb_Item sword = ItemRow(kRecipeSword, 1, 85);
        sword.maxDurability = 40;
        sword.mainStats = {100, 150, 0, 0, 0, 0};
        items.push_back(sword);
        ItemScript(81, u"icon_ore", u"Ore");
        ItemScript(82, u"icon_coal", u"Coal");
        ItemScript(85, u"icon_sword", u"Sword");
        // Of the four places only the coal is listed in the tooltip: the ore is the item being
        // shown, 9999 has no item row, and 0 is an empty place.
        makes.push_back(Recipe(kOre, kRecipeSword, {kOre, kCoal, 9999, 0}, {1, 4, 1, 0}));
        // These two recipes lead back to each other, so following them without a limit would never
        // end.
        makes.push_back(Recipe(kCycleA, kCycleB, {kCycleA, 0, 0, 0}, {1, 0, 0, 0}));
        makes.push_back(Recipe(kCycleB, kCycleA, {kCycleB, 0, 0, 0}, {1, 0, 0, 0}));
        makes.push_back(Recipe(kSelfMade, kSelfMade, {kSelfMade, 0, 0, 0}, {1, 0, 0, 0}));
        // An empty list keeps worn equipment out of what is shown for the made sword. The dress
        // that Start puts into the equipment dialog is not in it.
        GetTooltipEnvironment().wornItems = [] { return std::vector<const VUserInterfaceItem*>{}; };
    }

    // The id is the material whose tooltip leads to this recipe, not the product. Materials and
    // counts are parallel arrays, so a count belongs to the material at the same index.
    static tb_Make Recipe(uint32_t id, uint32_t made, std::array<uint32_t, 4> materials, std::array<uint16_t, 4> counts)
    {
        tb_Make recipe{};
        recipe.id = id;
        recipe.productItemId = made;
        recipe.materialItemIds = materials;
        recipe.materialCounts = counts;
        return recipe;
    }

    // The seed's row names the flower as its second item, and that link is what fills the tooltip
    // beside. Both need an item row and a script row for their names to appear.
    void AddCultivation()
    {
        Classify(13, 0, 0, 29);
        Classify(15, 5, 0);
        items.push_back(ItemRow(kSeed, 13, 83));
        items.push_back(ItemRow(kFlower, 15, 84));
        ItemScript(83, u"icon_seed", u"Seed");
        ItemScript(84, u"icon_flower", u"Flower");
        tb_Cultivation cultivation{};
        cultivation.id = kSeed;
        cultivation.secondItemId = kFlower;
        cultivation.f3_10[0] = 3;
        cultivations.push_back(cultivation);
    }

    // A dress record with server id 900, the id under which the brooch manager test stores its
    // brooches. The states string has one character per socket, three for each position:
    // "11111x200000000" gives 111 to the hair cap and 11x to the cloth.
    STItemInfo Dress(std::string states) const
    {
        STItemInfo record = Record(kDress, 900);
        record.broochSockets = std::move(states);
        record.unsealCount = 2;
        record.unsealState = 1;
        return record;
    }

    size_t Count(int32_t clip, const std::string& function) const
    {
        const std::vector<std::string> functions = FunctionsOn(clip);
        // std::count returns a signed number; the cast lets the tests compare it with unsigned
        // literals.
        return static_cast<size_t>(std::count(functions.begin(), functions.end(), function));
    }

    BroachRecord broach;
};

TEST_F(TooltipItemsTest, WornCostumeShowsSlotsBroochesSetAndCounterInOrder)
{
    Start();
    // Position 0 holds three opals of one kind; position 1 one opal, an empty open socket and an unknown state.
    tooltip->ShowItemTooltip(Slot(Dress("11111x200000000"), kWornCostumes), nullptr, &broach, nullptr, nullptr, 0,
                            false);

    // After the icon come four values for each of three sockets. An open but empty socket still
    // starts with 1 and carries the "Empty slot" text, while the socket with the unknown state is
    // all zeros and empty strings.
    const std::string flatCloth = kCloth + ", 1, u\"Opal\", u\"\", 2, 1, u\"Empty slot\", u\"\", 0, 0, u\"\", u\"\", 0";
    const std::string flatHairCap =
        kHairCap + ", 1, u\"Opal\", u\"\", 2, 2, u\"Opal\", u\"\", 2, 3, u\"Opal\", u\"\", 2";
    // The whole list is compared, so an extra call, a missing one or a changed order fails the
    // test. Only the hair cap, with its three opals of grades 1 to 3, gets the name "Opal Trio";
    // the cloth's single opal leaves that text empty.
    const std::vector<std::string> expected = {
        "SetFashionProperties(false, u\"Dress\", 0, 1, u\"icon_dress.png\", u\"Icon/Item/System/slot_mask_1.png\", "
        "u\"\", u\"\", u\"Level\", 0, u\"\", false)",
        "SetFashionSlot(false, u\"Fashion\", " + kHairCap + ", " + kCloth + ")",
        "SetItemDetailTitle(u\"Details\")",
        "SetBroachOption(true, " + kHairCap +
            ", u\"\", u\"Opal Trio\", u\"Brooch set\", [1, 2, 3], "
            "[u\"Opal\", u\"Opal\", u\"Opal\"], [u\"Attack +3\", u\"Attack +3\", u\"Attack +3\"], [2, 2, 2])",
        "SetBroachOption(false, " + kCloth +
            ", u\"\", u\"\", u\"Brooch set\", [1, 1, 0], [u\"Opal\", u\"\", u\"\"], "
            "[u\"Attack +3\", u\"Empty slot\", u\"\"], [2, 0, 0])",
        "SetFashionBroachSlot(u\"Brooches Worn\", " + flatHairCap + ", " + flatCloth + ", false)",
        "SetFashionSetProperties(false, u\"Summer Set\", [u\"icon_dress.png\", u\"icon_hat.png\"], [true, false], [1], "
        "[u\"Wave reward\"], [true])",
        "SetExtendKey(false, true, true, u\"Details\", u\"Description\")",
        "SetItemUpgradeProperties([u\"Counter\"], [u\"2/5\"], [u\"Charged\"])",
        "SetSellProperties(false, 0, 0)",
        "SetTooltipBG()",
    };
    EXPECT_EQ(Calls(0), expected);
    // Call 5 is SetFashionBroachSlot. Its values must arrive as separate arguments and not as
    // arrays: title and closing flag make 2, and each position adds an icon and 3 times 4 values,
    // 13 in all, so 28.
    ASSERT_EQ(Movie()->InvocationsOn("ToolTip1")[5].args.size(), 2u + 13u * 2u);
}

// Without a record handed in, the player's costume shows the brooches the brooch manager keeps for it (the wire
// record marks an empty place -1).
TEST_F(TooltipItemsTest, AWornCostumeShowsTheBroochesTheManagerKeeps)
{
    Start();
    STBroochInfo kept;
    // Must equal the server id Dress() gives its record, as the brooches are kept for one
    // particular item and not for an item kind.
    kept.itemServerId = 900;
    for (size_t i = 0; i < kept.broochIds.size(); ++i)
        kept.broochIds[i] = broach.gemItemIds[i] != 0 ? broach.gemItemIds[i] : -1;
    CMyBroachManager::GetInstance().SetBroachInfo(&kept);

    tooltip->ShowItemTooltip(Slot(Dress("11111x200000000"), kWornCostumes), nullptr, nullptr, nullptr, nullptr, 0,
                            false);
    // The manager is a singleton that outlives the test, so it is emptied as soon as the tooltip
    // is built; otherwise later tests would find brooches for item 900.
    CMyBroachManager::GetInstance().ClearAll();

    // The same text as with a record handed in: both ways of getting the brooches have to give the
    // same slots.
    const std::string flatCloth = kCloth + ", 1, u\"Opal\", u\"\", 2, 1, u\"Empty slot\", u\"\", 0, 0, u\"\", u\"\", 0";
    const std::string flatHairCap =
        kHairCap + ", 1, u\"Opal\", u\"\", 2, 2, u\"Opal\", u\"\", 2, 3, u\"Opal\", u\"\", 2";
    EXPECT_EQ(CallOf(0, "SetFashionBroachSlot"),
              "SetFashionBroachSlot(u\"Brooches Worn\", " + flatHairCap + ", " + flatCloth + ", false)");
}

TEST_F(TooltipItemsTest, CostumeWithoutOpenBroochesHasOnlyTheDescriptionKey)
{
    Start();
    // The 2s at indexes 1 and 9 are not open sockets, and neither are the 0s. With no open one
    // there is no brooch block, and so nothing for the details key to show.
    tooltip->ShowItemTooltip(Slot(Dress("020000000200000")), nullptr, nullptr, nullptr, nullptr, 0, false);

    EXPECT_EQ(Count(0, "SetFashionBroachSlot"), 0u);
    EXPECT_EQ(Count(0, "SetBroachOption"), 0u);
    EXPECT_EQ(CallOf(0, "SetExtendKey"), "SetExtendKey(false, false, true, u\"Details\", u\"Description\")");
    EXPECT_FALSE(tooltip->HasDetail());
    EXPECT_TRUE(tooltip->HasDescription());
}

TEST_F(TooltipItemsTest, CostumeFromTableDataCountsSocketsOfTheCoveredPositionsOnly)
{
    Start();
    tooltip->ShowItemRecordTooltip(items[0], nullptr, nullptr, nullptr, nullptr, 1, false);

    // Hair cap 2 + cloth 1 first counts, cloth 1 second count; the pants position is not covered.
    EXPECT_EQ(CallOf(0, "SetSocketRandomOption"), "SetSocketRandomOption(u\"3 and 1\")");
    // The counter comes from an item record, and a table row has none.
    EXPECT_EQ(Count(0, "SetItemUpgradeProperties"), 0u);
}

TEST_F(TooltipItemsTest, RecordCardShowsGradeSkillAndExperience)
{
    struct Case
    {
        const char* name;
        uint8_t grade;
        int32_t experience;
        uint32_t needed;
        std::string info;
        std::string exp;
    };
    // Grade 5 is sent as 1, grade 6 as 2 and the lower grade 2 as 0. Experience is capped, so 150
    // of 100 is full at 100, and a need of 0 also counts as full, with no division by it. 30 of
    // 100 gives 30%. Grades 0 and 7 lie outside the range and expect no calls.
    const Case cases[] = {
        {"over full", 5, 150, 100, "SetAkashicInfo(1, u\"Fireball\", u\"Burns\")",
         "SetAkashicExp(u\"Experience\", u\"Full\", 100)"},
        {"nothing needed", 6, 0, 0, "SetAkashicInfo(2, u\"Fireball\", u\"Burns\")",
         "SetAkashicExp(u\"Experience\", u\"Full\", 100)"},
        {"partly", 2, 30, 100, "SetAkashicInfo(0, u\"Fireball\", u\"Burns\")",
         "SetAkashicExp(u\"Experience\", u\"30%\", 30)"},
        {"grade 7", 7, 30, 100, "", ""},
        {"grade 0", 0, 30, 100, "", ""},
    };
    // Each case gets its own item and card, ids 5002 to 5006, and all of them are in the tables
    // before Start.
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        // Taken as a copy, because the push_back below may move the vector's storage and leave a
        // reference or iterator dangling.
        tb_Item item =
            *std::find_if(items.begin(), items.end(), [](const tb_Item& row) { return row.id == kShownRecordCard; });
        item.id = static_cast<uint32_t>(kShownRecordCard + 1 + i);
        items.push_back(item);
        tb_Akashic_Records card = cards[0];
        card.id = item.id;
        card.f6_10[0] = cases[i].grade;
        card.f29_31[2] = cases[i].needed;
        cards.push_back(card);
    }
    Start();
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        STItemInfo record = Record(static_cast<int32_t>(kShownRecordCard + 1 + i));
        record.exp = c.experience;
        // Without this, calls logged for the preceding case would be found again, and the cases
        // that expect nothing would fail.
        Movie()->ClearCallLog();
        tooltip->ShowItemTooltip(Slot(record), nullptr, nullptr, nullptr, nullptr, 0, false);
        EXPECT_EQ(CallOf(0, "SetAkashicInfo"), c.info);
        EXPECT_EQ(CallOf(0, "SetAkashicExp"), c.exp);
        if (c.info.empty())
        {
            // A card with an invalid grade stops after its heading: not even the closing
            // SetTooltipBG is sent.
            EXPECT_EQ(FunctionsOn(0), (std::vector<std::string>{"SetFashionProperties"}));
        }
    }
}

TEST_F(TooltipItemsTest, MaterialListsTheOtherMaterialsAndThenTheMadeEquipmentAsTableData)
{
    Start();
    // The bag holds coal in two slots, 3 and 4 of it.
    auto* inventory = panel->Find<InventoryDialog_cl>();
    ASSERT_NE(inventory, nullptr);
    STItemInfo coal = Record(kCoal);
    coal.count = 3;
    // The two stacks lie in separate slots so that the held amount has to be summed: 3 + 4 = 7,
    // against the 4 the recipe asks for.
    ASSERT_TRUE(inventory->SetItem(2, coal));
    coal.count = 4;
    ASSERT_TRUE(inventory->SetItem(9, coal));
    tooltip->ShowItemTooltip(Slot(Record(kOre)), nullptr, nullptr, nullptr, nullptr, 0, false);

    EXPECT_EQ(CallOf(0, "SetMaterialProperties"),
              "SetMaterialProperties(u\"Materials\", [u\"icon_coal.png\"], [u\"Coal\"], [7], [4])");
    const std::vector<std::string> functions = FunctionsOn(0);
    const auto material = std::find(functions.begin(), functions.end(), "SetMaterialProperties");
    const auto made = std::find(functions.begin(), functions.end(), "SetItemProperties");
    // If the made item's call were missing, its iterator would be the end and this would still
    // hold; the prefix check on the next line catches that case.
    EXPECT_LT(material, made) << "the made item's blocks follow the material's";
    // rfind with start 0 can match only at the beginning, so a result of 0 means "starts with".
    // The leading true sets the made item apart from a shown one.
    EXPECT_EQ(CallOf(0, "SetItemProperties").rfind("SetItemProperties(true, u\"Sword\"", 0), 0u);
    // The background call closes the tooltip, so it comes once, after the blocks of both items,
    // and not once per item.
    EXPECT_EQ(Count(0, "SetTooltipBG"), 1u);
    EXPECT_EQ(functions.back(), "SetTooltipBG");
}

TEST_F(TooltipItemsTest, MaterialFollowsItsRecipeOneLevelDeepOnly)
{
    Start();
    tooltip->ShowItemTooltip(Slot(Record(kCycleA)), nullptr, nullptr, nullptr, nullptr, 0, false);
    // A makes B and B makes A: the headings of A and B are expected, but B's own recipe is not
    // followed.
    EXPECT_EQ(Count(0, "SetFashionProperties"), 2u) << "the material and the material it makes, no further";
    EXPECT_EQ(Count(0, "SetTooltipBG"), 1u);
    Movie()->ClearCallLog();

    tooltip->ShowItemTooltip(Slot(Record(kSelfMade)), nullptr, nullptr, nullptr, nullptr, 0, false);
    // A material whose product is itself is not shown a second time.
    EXPECT_EQ(Count(0, "SetFashionProperties"), 1u);
    EXPECT_EQ(FunctionsOn(0).back(), "SetTooltipBG");
}

TEST_F(TooltipItemsTest, CultivationItemShowsWhatItTurnsIntoBeside)
{
    Start();
    tooltip->ShowItemTooltip(Slot(Record(kSeed)), nullptr, nullptr, nullptr, nullptr, 0, false);

    EXPECT_EQ(CallOf(0, "SetFashionProperties").rfind("SetFashionProperties(false, u\"Seed\"", 0), 0u);
    // The flower goes to clip 2, as a tooltip of its own with its own closing background call.
    EXPECT_EQ(CallOf(2, "SetFashionProperties").rfind("SetFashionProperties(false, u\"Flower\"", 0), 0u);
    EXPECT_EQ(FunctionsOn(2).back(), "SetTooltipBG");
}

TEST_F(TooltipItemsTest, ClassificationPicksTheComposer)
{
    // Second and third numbers are 0, so only the fourth, 16, can lead to the equipment composer.
    Classify(16, 0, 0, 16);
    items.push_back(ItemRow(8001, 16, 85));
    Start();
    const VUserInterfaceItem dress = Slot(Dress("000000000000000"));

    // The dress is handed in as the item to compare with, so an empty clip 2 shows that the
    // comparison is refused and not merely lacking a partner.
    tooltip->ShowItemTooltip(Slot(Record(8001)), nullptr, nullptr, &dress, nullptr, 0, false);
    EXPECT_EQ(Count(0, "SetItemDetailTitle"), 1u) << "category 16 takes the equipment composer";
    EXPECT_TRUE(Calls(2).empty()) << "and is never compared";
    Movie()->ClearCallLog();

    tooltip->ShowItemTooltip(dress, nullptr, nullptr, nullptr, nullptr, 0, false);
    EXPECT_EQ(Count(0, "SetFashionSlot"), 1u) << "a costume group with an equipment type is a costume";
}
} // namespace
