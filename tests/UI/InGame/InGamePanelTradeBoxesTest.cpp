// The container's divide box and the shop's trade box: the texts and the box the movie is asked to show, the
// slot a divide keeps counted over the bag's and the bank's pages, and the trade state the box's answers end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Shop/TradeBoxes.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using Testing::InGamePanelFixture;

class InGamePanelTradeBoxesTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        // Every text is different, so an expected list shows exactly which id was looked up: "Buy
        // one" can only come from 18909.
        uiStrings = {{1, u"OK"},           {2, u"Cancel"},        {100, u"How many?"},  {101, u"Split"},
                     {18901, u"Buy"},      {18902, u"Buy many"},  {18909, u"Buy one"},  {18912, u"Buy single"},
                     {18911, u"One only"}, {18900, u"Sell"},      {18910, u"Sell one"}, {18903, u"Sell many"},
                     {18904, u"Price"},    {18905, u"Earn"},      {18906, u"Gold"},     {18907, u"Coins"},
                     {18908, u"Count"},    {16826, u"Purchase"},  {402, u"Sale"}};
        // The strings have to be filled in before this call, which is what makes them available to
        // the boxes.
        uiText.Load();
    }
    using Texts = std::vector<std::string>;
};

TEST_F(InGamePanelTradeBoxesTest, TheDivideBoxShowsItsTextsAndKeepsItsKindUntilRemoved)
{
    // The kind 0 and the numbers 5 and 10 go to the movie as they are, while 100 and 101 are text
    // ids that arrive as "How many?" and "Split". The last argument is the drag mode, off here.
    panel->CountBoxes().OpenDivideBox(0, 5, 10, 100, 101, false);
    EXPECT_EQ(Calls("setDivideBoxText"), (std::vector<Texts>{{"How many?", "OK", "Cancel", "Split"}}));
    EXPECT_EQ(Calls("DivideBoxOpen"), (std::vector<Texts>{{"0", "5", "10", "false"}}));
    EXPECT_EQ(panel->CountBoxes().GetDivideBoxKind(), 0);

    // The movie answers with this call, and from then on the box counts as shown.
    Container()->CallExternal("DivideBoxPoint", {300, 200});
    EXPECT_TRUE(panel->CountBoxes().IsDivideBoxShown());
    panel->CountBoxes().RemoveDivideBox();
    EXPECT_EQ(Calls("RemoveDivideBox").size(), 1u);
    // No box is -1 rather than 0, because 0 is itself a valid kind.
    EXPECT_EQ(panel->CountBoxes().GetDivideBoxKind(), -1);
}

TEST_F(InGamePanelTradeBoxesTest, ADividedSlotIsCountedOverTheBagsAndTheBanksPages)
{
    // The two dialogs stand on different pages, so a mix-up would show. A page has 48 slots: page
    // 2 of the bag adds 96 and page 1 of the bank adds 48.
    panel->Find<InventoryDialog_cl>()->SetCurrentPage(2);
    panel->Find<BankDialog_cl>()->SetCurrentPage(1);

    panel->CountBoxes().OpenDivideBox(0, 5, 3, 100, 101, true);
    EXPECT_EQ(panel->Icons().GetDivideSlot(), 5 + 96) << "a dropped icon keeps its bag slot";
    EXPECT_TRUE(Calls("setDivideBoxText").empty()) << "the drag mode shows no texts";
    panel->CountBoxes().OpenDivideBox(7, 9, 3, 100, 101, true);
    EXPECT_EQ(panel->Icons().GetDivideSlot(), 9) << "another container has no pages";

    // The first value is the kind and the second the slot on the visible page. Kind 2 is the bank,
    // so slot 4 becomes 4 + 1 * 48 = 52.
    Container()->CallExternal("OnDivideDlgCall", {2, 4});
    EXPECT_EQ(panel->Icons().GetDivideSlot(), 4 + 48) << "the bank's page";
    Container()->CallExternal("OnDivideDlgCall", {0, 3});
    EXPECT_EQ(panel->Icons().GetDivideSlot(), 3 + 96) << "the bag's page";
    // The slot is still 99 from the call before, so an unknown kind neither resets nor overwrites
    // it.
    Container()->CallExternal("OnDivideDlgCall", {5, 1});
    EXPECT_EQ(panel->Icons().GetDivideSlot(), 3 + 96) << "other kinds change nothing";
}

TEST_F(InGamePanelTradeBoxesTest, TheTradeBoxTextsFollowBuyingSellingAndTheCount)
{
    // Kind 1 buys and kind 2 sells. When buying, a count of 1 or more chooses between "Buy one"
    // and "Buy many", but the single flag goes first: a count of 5 with it still gives "One only".
    const struct
    {
        int32_t kind;
        int32_t count;
        bool single;
        Texts texts;
    } cases[] = {
        {1, 1, false, {"Buy", "Buy one", "Price", "Gold", "Count", "Purchase", "Cancel"}},
        {1, 5, false, {"Buy", "Buy many", "Price", "Gold", "Count", "Purchase", "Cancel"}},
        {1, 5, true, {"Buy single", "One only", "Price", "Gold", "Count", "Purchase", "Cancel"}},
        {2, 5, false, {"Sell", "Sell one", "Earn", "Coins", "Count", "Sale", "Cancel"}},
    };
    for (const auto& c : cases)
    {
        // The box of the round before is still unanswered, so the difference shows that each
        // opening sends its texts exactly once.
        const size_t before = Calls("SetTradeBoxText").size();
        panel->CountBoxes().OpenTradeBox(c.kind, 7001, 100, c.count, 0, 0, c.single);
        ASSERT_EQ(Calls("SetTradeBoxText").size(), before + 1);
        EXPECT_EQ(Calls("SetTradeBoxText").back(), c.texts) << c.kind << " " << c.count;
        EXPECT_EQ(panel->CountBoxes().GetTradeBoxState(), c.kind);
    }
    Container()->CallExternal("onConfirmTradeMessage", {3});
    EXPECT_EQ(panel->CountBoxes().GetTradeBoxState(), 0);
    // Opened again, because after the confirmation the state is already 0 and the cancel would
    // prove nothing.
    panel->CountBoxes().OpenTradeBox(1, 7001, 100, 2, 0, 0, false);
    Container()->CallExternal("onCancelTradeMessage", {});
    EXPECT_EQ(panel->CountBoxes().GetTradeBoxState(), 0);
}
} // namespace
