// The item information window over the shipped "informationitem" movie: a readable item of the bag, used by a
// double click, shows its name, picture and text in the window, which opens at its place for the screen size and
// holds the item's slot while it shows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Inventory/ItemInfoDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
constexpr int32_t kLetter = 780001;
constexpr int32_t kMap = 780002;
constexpr uint8_t kReadableCategory = 78;
// The letter reads string 9401 and the map the one after it, 9402, so two neighbouring ids are
// taken from here.
constexpr uint16_t kLetterText = 9401;

// Both items share classification 7800, which carries the readable category, so a double click
// treats them alike. What differs is the name row, found through the item's own id, which doubles
// as its script id.
Testing::CharacterTableRows ReadableRows()
{
    Testing::CharacterTableRows rows;
    for (const int32_t id : {kLetter, kMap})
    {
        tb_Item item{};
        item.id = static_cast<uint32_t>(id);
        item.Item_Classify = 7800;
        item.Item_Script_ID = static_cast<uint32_t>(id);
        rows.items.push_back(item);
        tb_item_script name{};
        name.id = static_cast<uint32_t>(id);
        name.itemName = id == kLetter ? u"Old Letter" : u"Torn Map";
        rows.itemScripts.push_back(name);
    }
    tb_Item_Classify kind{};
    kind.id = 7800;
    kind.useKind = kReadableCategory;
    kind.f13 = 7;
    rows.classifications = {kind};
    return rows;
}

// SetUp fills the strings, the information table and the bag in turn; the tests then act through
// the bag's movie callback and read the result from the calls the window made on its movie and
// from the in-use mark of the slots.
class ItemInfoDialogTest : public Testing::DialogFixture<ItemInfoDialog_cl>
{
protected:
    // The base SetUp comes first, because the lines after it work on its strings and its panel. If
    // an ASSERT fails in here, gtest skips the test body but still runs TearDown.
    void SetUp() override
    {
        DialogFixture::SetUp();
        uiStrings[kLetterText] = u"Meet me at the pier.";
        uiStrings[kLetterText + 1] = u"X marks the spot.";
        uiText.Load();
        // A row here joins three things under the item's id: the text id given in the braces and
        // the picture name, set by name afterwards. For the map that is 780002, 9402 and "map_02".
        std::vector<tb_item_information> information(2);
        information[0] = {static_cast<uint32_t>(kLetter), {}, kLetterText};
        information[0].pictureName = u"letter_01";
        information[1] = {static_cast<uint32_t>(kMap), {}, static_cast<uint16_t>(kLetterText + 1)};
        information[1].pictureName = u"map_02";
        tables.ReplaceTable("tb_item_information", information);
        inventory = panel->Find<InventoryDialog_cl>();
        ASSERT_NE(inventory, nullptr);
        // The last number is the server id, 61 for the letter and 62 for the map. GetShownItem
        // answers with that id, not with the slot or the item id.
        Put(kLetter, 4, 61);
        Put(kMap, 5, 62);
    }
    // The local player is destroyed by a call of its own besides DeleteAll, and both come before
    // the base takes its part down. The player reference must not be used after this.
    void TearDown() override
    {
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // A failed ASSERT in this helper leaves the helper and not its caller, so a test that goes on
    // with an empty slot has its first failure here.
    void Put(int32_t itemId, int32_t slot, int64_t serverId)
    {
        STItemInfo item = STItemInfo::Zeroed();
        item.itemId = itemId;
        item.serverId = serverId;
        item.count = 1;
        ASSERT_TRUE(inventory->SetItem(slot, item));
    }
    // Goes the way a real double click goes, through the movie's callback with the dialog type and
    // the slot. Two updates follow, since the window loads its movie on demand and has to be open
    // with its texts sent before a test looks.
    void DoubleClick(int32_t slot)
    {
        ASSERT_TRUE(Container()->CallExternal("onDoubleClick", {InventoryDialog_cl::kDialogType, slot}));
        PumpAndUpdate();
        PumpAndUpdate();
    }
    // The slot must hold an item, as the result of the search is used without a look at it. After
    // slot 4 is cleared, the last test therefore asks for slot 5.
    uint8_t Mark(int32_t slot) const { return inventory->SearchItemFromSlotIndex(slot)->GetInUseMark(); }
    // The texts of the window's "SetInformationItem" calls, in order.
    std::vector<std::vector<std::string>> Shown() const
    {
        std::vector<std::vector<std::string>> shown;
        const ItemInfoDialog_cl* window = Dialog();
        VScaleformMovieInstance* movie = window->GetMovieValue(window->GetRootClipName()).GetMovie();
        // Before the window's movie is there nothing can have been shown, so the list is empty.
        if (!movie) return shown;
        // The movie keeps its earlier calls, so the list grows through a test and the newest text
        // is at back().
        for (const auto& call : movie->InvocationsOn(ItemInfoDialog_cl::kRootClip))
            if (call.function == "SetInformationItem") shown.push_back(ArgumentTexts(call.args));
        return shown;
    }

    // Members are built in this order: the rows stand before the object manager, and the manager
    // before the player that is made in it. Moving the player up would use a manager not yet
    // built.
    const Testing::CharacterTables tables{ReadableRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
    InventoryDialog_cl* inventory = nullptr;
};

// The expected places double with the screen: 1920x1080 gives 325, 50 and 3840x2160 gives 650,
// 100, while 1280x720 gives the corner 0, 0.
TEST_F(ItemInfoDialogTest, TheWindowOpensAtItsPlaceForTheScreenSize)
{
    struct Case
    {
        int32_t width, height, x, y;
    };
    for (const Case& c : {Case{1920, 1080, 325, 50}, Case{1280, 720, 0, 0}, Case{3840, 2160, 650, 100}})
    {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        GetUIEnvironment().screenWidth = c.width;
        GetUIEnvironment().screenHeight = c.height;
        ItemInfoDialog_cl* window = Dialog();
        // A window left open by the case before is closed first, so that this size is met by a
        // fresh opening.
        if (window->IsOpen()) panel->Toggle(ItemInfoDialog_cl::kDialogType, nullptr);
        ASSERT_NE(Open(), nullptr);
        ASSERT_TRUE(window->IsOpen());
        // No case expects -1, so a position that was not written at all fails the check.
        int32_t x = -1, y = -1;
        window->GetPosition(x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

TEST_F(ItemInfoDialogTest, AReadItemIsShownWithItsTextsAndHeldUntilTheWindowCloses)
{
    DoubleClick(4);
    ItemInfoDialog_cl* window = Dialog();
    ASSERT_TRUE(window->IsOpen()) << "the window's movie loaded on demand and it opened";
    // The whole list is compared and not just its end, so a second sending of the same texts would
    // fail as well.
    EXPECT_EQ(Shown(), (std::vector<std::vector<std::string>>{{"Old Letter", "letter_01.png", "Meet me at the pier."}}))
        << "sent again once the movie was there";
    EXPECT_EQ(window->GetShownItem(), 61);
    EXPECT_EQ(Mark(4), 1);

    DoubleClick(5);
    // No close lies between the two double clicks: showing the map is itself what frees the
    // letter's slot.
    EXPECT_EQ(Mark(4), 0) << "the first item gave its mark back";
    EXPECT_EQ(Mark(5), 1);
    EXPECT_EQ(Shown().back(), (std::vector<std::string>{"Torn Map", "map_02.png", "X marks the spot."}));

    window->Close();
    EXPECT_EQ(Mark(5), 0);
    EXPECT_EQ(window->GetShownItem(), 0);
}

// The window still names item 61 while its slot is already empty, so closing has no slot item to
// take the mark from and must still reset the shown item to 0.
TEST_F(ItemInfoDialogTest, AnItemThatLeftTheBagIsOnlyForgottenWhenTheWindowCloses)
{
    DoubleClick(4);
    ItemInfoDialog_cl* window = Dialog();
    ASSERT_EQ(window->GetShownItem(), 61);
    inventory->ClearSlot(InventoryDialog_cl::kBagContainer, 4, false);
    window->Close();
    EXPECT_EQ(window->GetShownItem(), 0);
    EXPECT_EQ(Mark(5), 0) << "no other slot touched";
}
} // namespace
