// The item tooltip sections and the smaller tooltip contents: quality grade, system properties, status and sale
// values, description with daily uses, the expiry date, the durability overview and the page keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "GameClient/Manager/CGameItemUseInfoManager.h"
#include "tests/UI/TooltipTestFixture.h"

namespace
{
// These ids belong to the three item rows that SetUp pushes in this order, so the tests can take
// items[0] as the sword, items[1] as the helm and items[2] as the scroll.
constexpr int32_t kSectionsSword = 1001, kSectionsHelm = 1002, kScroll = 1003;

// The rows pushed in SetUp reach the game tables when a test calls Start. A test may change a copy
// of a row and pass it straight to the tooltip, without writing the tables again.
class TooltipSectionsTest : public Testing::TooltipTestFixture
{
protected:
    void SetUp() override
    {
        TooltipTestFixture::SetUp();
        // This replaces the whole set of UI texts. A {0} or {1} in a text is a place the tooltip
        // fills in, so "Used {0}/{1}" comes out as "Used 1/3".
        uiStrings = {{13000, u"Poor"},    {13001, u"Fair"},  {13002, u"Good"},    {13003, u"Fine"},
                     {13004, u"Perfect"}, {756, u"Upgrade"}, {757, u"Marker"},    {755, u"Second"},
                     {878, u"F4"},        {946, u"F1"},      {947, u"F2"},        {758, u"Unbound"},
                     {760, u"Bound"},     {759, u"Account"}, {1410, u"Broken"},   {21040, u"Used {0}/{1}"},
                     {466, u"Worn gear"}, {774, u"Dur"},     {18054, u"Expires"}, {18052, u"{0}-{1}-{2} {3}:{4}"}};
        // The quality grade test never calls Start, which loads the texts a second time, so this
        // load is the one that gives it its grade names.
        uiText.Load();
        tb_Reinforce reinforce{};
        reinforce.id = 10;
        // The first value is the highest upgrade level the tests rely on: at level 4 a row with
        // this reinforce id still shows "Upgrade", at level 5 it no longer does.
        reinforce.f2_4 = {5, 0, 0};
        reinforces.push_back(reinforce);
        // Sword and helm differ in their slot type, 1 and 151, which gives the durability test its
        // order. The scroll has use kind 12, the kind under which the daily uses are reported.
        Classify(1, 0, 1);
        Classify(2, 0, 151);
        Classify(3, 5, 0, 0, 12);
        items.push_back(Row(kSectionsSword, 1, 50));
        items.push_back(Row(kSectionsHelm, 2, 51));
        items.push_back(Row(kScroll, 3, 52));
        ItemScript(50, u"icon_sword", u"Sword", u"Sharp");
        ItemScript(51, u"icon_helm", u"Helm");
        ItemScript(52, u"icon_scroll", u"Scroll", u"Read it");
    }

    // Fills in the values that come back in the expected calls: grade 2 beside a name in the
    // durability list, and 300 and 30 as the two sale prices.
    static tb_Item Row(int32_t id, uint32_t classify, uint32_t script)
    {
        tb_Item row = ItemRow(id, classify, script);
        row.grade = 2;
        row.salePrice = 300;
        row.secondSalePrice = 30;
        return row;
    }

    // Clears the log first, so the result holds the calls of these two methods and nothing from
    // Start or an earlier round. The system properties go first, and tests that look at front()
    // depend on that order.
    std::vector<std::string> SystemAndStatus(const tb_Item& row, const STItemInfo& item)
    {
        Movie()->ClearCallLog();
        tooltip->SetItemSystemProperties(0, item, row, 0);
        tooltip->SetItemStatusProperties(0, item, row, nullptr, 0);
        return Calls(0);
    }
};

// Several percentages can give the same whole value, and the highest one counts. With 10 to 60 and
// a value of 35, 50% gives 35 and 51% gives 35.5, which is still 35 when cut, while 52% gives 36;
// the answer is 51. In the same way 120 between 100 and 150 gives 41 and not 40.
TEST_F(TooltipSectionsTest, QualityGradeIsTheHighestPercentageOfTheSameValue)
{
    struct Case
    {
        const char* name;
        uint32_t minimum, maximum;
        int32_t value;
        int32_t percent;
        std::u16string text;
    };
    const Case cases[] = {
        {"searches up within a narrow range", 10, 60, 35, 51, u"Good"},
        {"rounds and searches", 100, 150, 120, 41, u"Good"},
        {"top of the range", 100, 150, 150, 100, u"Perfect"},
        {"minimum zero shows nothing", 0, 150, 120, 0, u""},
        {"a range of zero divides nothing", 50, 50, 50, 0, u"Poor"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        tb_Item row{};
        // The first two main stats are the lowest and highest attack of the item, and item.attack
        // is the value graded between them.
        row.mainStats = {c.minimum, c.maximum, 0, 0, 0, 0};
        STItemInfo item;
        item.attack = c.value;
        // Both results start with values no case expects, so a path that returns without writing
        // them fails the test, above all the one with minimum zero, which expects an empty text
        // and 0.
        std::u16string text = u"stale";
        int32_t percent = -1;
        ToolTip_cl::GetQualityText(text, percent, row, item);
        EXPECT_EQ(percent, c.percent);
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(TooltipSectionsTest, SystemPropertiesJoinMarkersAndFlagsThreeToALine)
{
    Start();
    tb_Item row = items[0];
    row.f49_51[2] = 1;
    // The value 7 brings in all three flag texts, F4, F1 and F2. With the marker that makes four
    // entries, so the fourth moves to a second line.
    row.f17_19[0] = 7;
    EXPECT_EQ(SystemAndStatus(row, Record(kSectionsSword)),
              (std::vector<std::string>{"SetItemSystemProperties(false, u\"Marker,F4,F1\nF2\")",
                                        "SetSellProperties(false, 300, 30)"}));

    row = items[0];
    // Reinforce id 10 makes the item upgradeable up to level 5. At that level the movie still gets
    // a call, but with an empty text, whereas a broken item gets no such call.
    row.reinforceId = 10;
    STItemInfo highest = Record(kSectionsSword);
    highest.upgradeLevel = 5;
    EXPECT_EQ(SystemAndStatus(row, highest).front(), "SetItemSystemProperties(false, u\"\")")
        << "an upgradeable item at its highest level still counts";
    row.f17_19[0] = 8;
    highest.upgradeLevel = 4;
    EXPECT_EQ(SystemAndStatus(row, highest).front(), "SetItemSystemProperties(false, u\"Upgrade\")")
        << "flag values above 7 add nothing";
}

TEST_F(TooltipSectionsTest, BrokenItemSellsForOneAndShowsNoSystemProperties)
{
    // The item id line in the expected status text appears here, with a local player of permission
    // level 1.
    AddLocalPlayer(10).Permission().SetLevel(1);
    Start();
    tb_Item row = items[0];
    row.f11 = 1;
    // The same value shows "Marker" in the test above. Setting it here proves that the broken
    // state drops the system properties, not that there was nothing to show.
    row.f49_51[2] = 1;
    STItemInfo broken = Record(kSectionsSword);
    broken.condition = 2;
    broken.sealed = 1;
    EXPECT_EQ(SystemAndStatus(row, broken),
              (std::vector<std::string>{"SetItemStatusProperties(false, u\"Bound\nBroken\nItem ID : 1001\")",
                                        "SetSellProperties(false, 1, 30)"}));
}

TEST_F(TooltipSectionsTest, DescriptionWithTheDailyUsesOfItsKind)
{
    CGameItemUseInfoManager& uses = CGameItemUseInfoManager::GetInstance();
    // The use manager is shared by the whole process. A fixed clock and a fixed reset text keep
    // the result independent of the time at which the test runs.
    uses.SetServices({.serverClock = [] { return int64_t{1700000000}; },
                      .formatText = [](uint16_t, const std::u16string&) { return std::u16string(u"Resets in 5h"); }});
    const ItemUseInfo once{.useKind = 12, .useCount = 1};
    uses.SetUseInfo(&once);
    Start();
    // The script rows can be looked up only after Start has loaded the tables.
    const tb_item_script* scroll = GameTableManager::GetInstance()->FindItemScript(52);
    const tb_item_script* helm = GameTableManager::GetInstance()->FindItemScript(51);

    tooltip->SetItemDiscriptive(0, items[2], scroll, 0, true);
    // The second report for kind 12 takes the place of the first, so the count goes from 1 to 3.
    // At 3 of 3 no use is left and the reset line is added; at 1 of 3 it is missing.
    const ItemUseInfo thrice{.useKind = 12, .useCount = 3};
    uses.SetUseInfo(&thrice);
    tooltip->SetItemDiscriptive(0, items[2], scroll, 1, false);
    tooltip->SetItemDiscriptive(0, items[2], helm, 0, true);
    EXPECT_EQ(Calls(0),
              (std::vector<std::string>{"SetItemDiscriptive(false, true, u\"Read it\nUsed 1/3\")",
                                        "SetItemDiscriptive(true, false, u\"Read it\nUsed 3/3\nResets in 5h\")"}))
        << "a description \"0\" shows no section, daily uses included";
    // Puts the shared manager back for the tests that follow. The check above is an EXPECT, so
    // this runs even when the comparison fails.
    uses.Clear();
    uses.SetServices({});
}

TEST_F(TooltipSectionsTest, ExpiringItemShowsItsLocalExpiryDate)
{
    const char* oldZone = std::getenv("TZ");
    // The text is copied because setenv may change or free the memory that getenv pointed to.
    // Below, the old pointer is tested for null but not read again.
    const std::string kept = oldZone ? oldZone : "";
    // The expiry date is shown in local time, so the zone is fixed to UTC; tzset makes the C
    // library take up the change.
    setenv("TZ", "UTC", 1);
    tzset();
    Start();
    STItemInfo item = Record(kSectionsSword);
    item.expireTime = 1700000000; // 2023-11-14 22:13:20 UTC
    tooltip->SetItemSystemProperties(0, item, items[0], 0);
    EXPECT_EQ(Calls(0), (std::vector<std::string>{"SetItemLimitDate(u\"Expires\", u\"2023-11-14 22:13\")"}));
    // An unset TZ and an empty one mean different things to the C library, so a variable that was
    // not set before is removed and not set to "".
    if (oldZone)
        setenv("TZ", kept.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(TooltipSectionsTest, DurabilityOverviewListsTheWornGearInTypeOrder)
{
    // The lookup below captures this vector by reference, so filling it later changes what is worn
    // without setting the lookup again.
    std::vector<VUserInterfaceItem> worn;
    GetTooltipEnvironment().wornItems = [] { return std::vector<const VUserInterfaceItem*>{}; };
    GetTooltipEnvironment().wornItemOfType = [&worn](int32_t type) -> const VUserInterfaceItem*
    {
        for (const VUserInterfaceItem& slot : worn)
            if (slot.GetClassifyRow()->SlotType == type) return &slot;
        return nullptr;
    };
    Start();
    tooltip->ShowDurabilityInfo();
    EXPECT_EQ(Calls(0),
              (std::vector<std::string>{"SetItemDurabilityInfo(u\"Worn gear\", u\"Dur\")", "SetTooltipBG()"}));
    EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindDurability);

    STItemInfo sword = Record(kSectionsSword);
    sword.upgradeLevel = 7;
    sword.durability = 35;
    STItemInfo helm = Record(kSectionsHelm);
    helm.durability = 20;
    // The helm goes in before the sword, yet the sword is expected first: the order follows the
    // slot types, 1 before 151, and not the order of the list. The level is joined to the name as
    // "Sword + 7", and the helm at level 0 shows its plain name.
    worn = {Slot(helm, 1), Slot(sword, 1)};
    Movie()->ClearCallLog();
    tooltip->ShowDurabilityInfo();
    EXPECT_EQ(CallOf(0, "SetItemDurabilityInfo"),
              "SetItemDurabilityInfo(u\"Worn gear\", u\"Dur\", u\"Sword + 7\", 2, 35, u\"Helm\", 2, 20)");
    EXPECT_EQ(PanelCalls(), (std::vector<std::string>{"RemoveTooltip()", "SetTooltipComplete()"}));
}

TEST_F(TooltipSectionsTest, PageKeysOpenAPageOnlyWhileHeldOverAnItemTooltip)
{
    Start();
    EXPECT_FALSE(tooltip->OnKeyInput(ToolTip_cl::kDetailKey, 0)) << "no item tooltip shows";

    tooltip->ShowItemTooltip(Slot(Record(kScroll)), nullptr, nullptr, nullptr, nullptr, 0, false);
    // The last two arguments tell which pages the tooltip has, detail and then description. Here
    // there is a detail page only, so the description key is taken without a call to the movie.
    tooltip->SetExtendKey(0, 0, true, false);
    Movie()->ClearCallLog();
    EXPECT_TRUE(tooltip->OnKeyInput(ToolTip_cl::kDetailKey, 0));
    EXPECT_TRUE(tooltip->OnKeyInput(ToolTip_cl::kDetailKey, 0)) << "a held key opens the page once";
    EXPECT_TRUE(tooltip->OnKeyInput(ToolTip_cl::kDescriptionKey, 0)) << "taken even without that page";
    EXPECT_FALSE(tooltip->OnKeyInput(ToolTip_cl::kDetailKey, 2)) << "quick repeats are not taken";
    EXPECT_FALSE(tooltip->OnKeyInput(40, 0));
    EXPECT_TRUE(tooltip->OnKeyInput(ToolTip_cl::kDetailKey, 1));
    // Two presses and one release leave exactly one opening and one closing call. In OnKeyInput
    // the second argument is 0 for a press, 1 for a release and 2 for a quick repeat.
    EXPECT_EQ(Calls(0), (std::vector<std::string>{"ShowDetailInfo(true)", "ShowDetailInfo(false)"}));

    tooltip->SetExtendKey(0, 0, false, true);
    EXPECT_TRUE(tooltip->OnKeyInput(ToolTip_cl::kDescriptionKey, 0));
    tooltip->ShowItemTooltip(Slot(Record(kScroll)), nullptr, nullptr, nullptr, nullptr, 0, false);
    // The log is cleared after the new tooltip is up, so what is checked is the release alone: the
    // key is still taken, but nothing is sent to close a page that went with the old tooltip.
    Movie()->ClearCallLog();
    EXPECT_TRUE(tooltip->OnKeyInput(ToolTip_cl::kDescriptionKey, 1));
    EXPECT_TRUE(Calls(0).empty()) << "the page of a replaced tooltip needs no closing";
}
} // namespace
