// The reward window over its shipped movie and the real panel: the rows it lists for what it holds (goods, title
// pairs, an item given twice, a companion, rows whose table rows are missing), the title and text of each kind,
// the enter and escape guard of the first second, showing twice, and the package box opened again on the next
// package after confirming.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/System/RewardPopupDialog_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/Support/CharacterTables.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace RewardPopupDialogTests
{
using Args = std::vector<std::vector<std::string>>;
constexpr const char* kClip = RewardPopupDialog_cl::kRootClip;
constexpr int32_t kHerb = 1001;
constexpr int32_t kSword = 1002;
// Has an item row, but its script id 9999 matches no script row, so the window has no name or icon
// to list it with.
constexpr int32_t kNoScriptItem = 1003;
constexpr int32_t kPackage = 1004;
constexpr int32_t kCompanion = 46;
constexpr int32_t kNoRowCompanion = 47;

// Builds the smallest set of linked table rows the tests need. An item reaches its name and icon
// through Item_Script_ID. The companion reaches its icon through the helper row and its name
// through the monster row of the same id, whose nameScriptId 700 leads to "Fox". Breaking one of
// these links makes the row vanish from the list instead of raising an error.
Testing::CharacterTableRows Rows()
{
    Testing::CharacterTableRows rows;
    tb_Item_Classify classify;
    classify.id = 1;
    classify.useKind = 53;
    classify.f13 = 0x0f;
    rows.classifications = {classify};
    const auto item = [](int32_t id, uint32_t scriptId)
    {
        tb_Item row;
        row.id = static_cast<uint32_t>(id);
        row.Item_Classify = 1;
        row.maxStack = 99;
        row.Item_Script_ID = scriptId;
        return row;
    };
    rows.items = {item(kHerb, kHerb), item(kSword, kSword), item(kNoScriptItem, 9999), item(kPackage, kPackage)};
    const auto script = [](int32_t id, const char16_t* name, const char16_t* icon)
    {
        tb_item_script row;
        row.id = static_cast<uint32_t>(id);
        row.itemName = name;
        row.iconName = icon;
        return row;
    };
    // Icon names carry no file extension here, while the expected rows end in ".png", so the
    // suffix is added on the way to the movie.
    rows.itemScripts = {script(kHerb, u"Herb", u"Icon/Item/Herb"), script(kSword, u"Sword", u"Icon/Item/Sword"),
                        script(kPackage, u"Gift", u"Icon/Item/Gift")};
    tb_Title_String four;
    four.id = 4;
    four.texts[0] = u"Brave";
    // Copied from the first title, so both the id and the text must be replaced, or the two titles
    // could not be told apart.
    tb_Title_String five = four;
    five.id = 5;
    five.texts[0] = u"Swift";
    rows.titleStrings = {four, five};
    tb_Item_Package package;
    package.id = kPackage;
    package.itemIds[0] = kSword;
    package.itemCounts[0] = 1;
    rows.itemPackages = {package};
    tb_Helper helper;
    helper.id = kCompanion;
    helper.listIcon = u"Icon/Helper/Fox";
    rows.helpers = {helper};
    tb_Monster fox;
    fox.id = kCompanion;
    fox.nameScriptId = 700;
    rows.monsters = {fox};
    tb_Monster_script foxName;
    foxName.id = 700;
    foxName.name = u"Fox";
    rows.monsterNames = {foxName};
    return rows;
}

// Makes a single item for an inventory slot. The server id is passed in separately so that two
// slots can hold the same item id and still be different items.
STItemInfo ItemRecord(int32_t itemId, int64_t serverId)
{
    STItemInfo item;
    item.itemId = itemId;
    item.count = 1;
    item.serverId = serverId;
    return item;
}

class RewardPopupDialogTest : public Testing::DialogFixture<RewardPopupDialog_cl>
{
protected:
    // The box that opens after a package is confirmed has a movie of its own, which must be
    // registered besides the reward window's.
    void RegisterMoreMovies() override { movies.RegisterMovieScript("packagebox.gfx", Testing::SampleMovie("packagebox")); }
    // Texts are filled in before uiText.Load(), and the clock is set before the dialogs are
    // fetched, so each test starts with known strings and at time 100.
    void SetUp() override
    {
        DialogFixture::SetUp();
        for (uint16_t kind = 0; kind <= 5; ++kind)
        {
            // Titles take ids 3100 to 3105 and bodies 3106 to 3111, with the kind as offset: kind
            // 5 has its title at 3105 and its body at 3111.
            uiStrings[3100 + kind] = u"title" + std::u16string(1, char16_t(u'0' + kind));
            uiStrings[3106 + kind] = u"body" + std::u16string(1, char16_t(u'0' + kind)) + u" {0}";
        }
        // Replaces the body the loop stored for kind 4 (3106 + 4), because that kind alone also
        // prints the number given with the reward title.
        uiStrings[3110] = u"body4 {0} {1}";
        uiStrings[1] = u"OK";
        const char16_t* rowNames[] = {u"Exp", u"Gold", u"BP", u"Ether", u"Title", u"Companion"};
        for (uint16_t k = 0; k < 6; ++k) uiStrings[3112 + k] = rowNames[k];
        uiText.Load();
        Vision::GetTimer()->SetTime(100.0f);
        window = Dialog();
        inventory = FindDialog<InventoryDialog_cl>();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(inventory, nullptr);
    }
    void TearDown() override
    {
        // Kind 2 is the inventory kind the package tests put items into; it is emptied so that
        // nothing stays in its slots after a test.
        inventory->ClearKind(2);
        DialogFixture::TearDown();
    }
    // Shows the window and lets its movie arrive when it was still to come.
    bool Show(int32_t kind)
    {
        // The result is kept before pumping, so callers get what ShowReward itself answered and
        // not the state after the movie has arrived.
        const bool shown = window->ShowReward(kind);
        PumpAndUpdate();
        PumpAndUpdate();
        return shown;
    }
    VScaleformMovieInstance* WindowMovie() const { return window->GetMovieValue(kClip).GetMovie(); }
    // Returns the arguments of every recorded call of one function, oldest first. The record spans
    // all showings of the movie, so tests compare only back(), the latest call. Without a movie
    // the result is empty.
    Args OnWindow(const std::string& function) const
    {
        Args calls;
        if (VScaleformMovieInstance* movie = WindowMovie())
            for (const auto& call : movie->InvocationsOn(kClip))
                if (call.function == function) calls.push_back(ArgumentTexts(call.args));
        return calls;
    }
    // The rows of the last filling: the "SetList" calls after the last "setListClear".
    Args ListedRows() const
    {
        // Example: showing 2 herbs and then 5 herbs with a sword records clear, Herb, clear, Herb,
        // Sword, and only the last two rows remain. A clear with nothing after it, as confirming
        // leaves behind, gives an empty list.
        Args rows;
        if (VScaleformMovieInstance* movie = WindowMovie())
            for (const auto& call : movie->InvocationsOn(kClip))
            {
                if (call.function == "setListClear") rows.clear();
                if (call.function == "SetList") rows.push_back(ArgumentTexts(call.args));
            }
        return rows;
    }
    void AdvanceTime(float seconds) { Vision::GetTimer()->SetTime(Vision::GetTimer()->GetTime() + seconds); }

    // Built together with the fixture object, so the rows are in place before SetUp runs and stay
    // until after TearDown.
    const Testing::CharacterTables tables{Rows()};
    RewardPopupDialog_cl* window = nullptr;
    InventoryDialog_cl* inventory = nullptr;
};

// Rows come out grouped by sort and not in the order of the calls: goods, then items, then
// companions. The fox is added before the sword yet is listed last.
TEST_F(RewardPopupDialogTest, TheListShowsGoodsTitlesOneRowPerItemAndCompanionsAndLeavesOutRowsWithoutTableRows)
{
    window->ResetReward();
    window->SetRewardTitle(u"Gift", 0);
    // Zero amounts get no row, so the third value leaves out "BP". The last two values are title
    // ids, where 0 means no title in that place: 0 and 5 give "[Swift]", 4 and 5 give "[Brave]
    // [Swift]".
    window->AddGoods(120, 3000, 0, 9, 0, 5);
    window->AddGoods(0, 0, 0, 0, 4, 5);
    window->AddGoods(0, 0, 0, 0, 4, 0);
    window->AddItem(kHerb, 2);
    window->AddHelper(kCompanion);
    window->AddItem(kSword, 1);
    // Adds to the herb row already there, 2 + 3 = "X 5", and keeps its place ahead of the sword.
    window->AddItem(kHerb, 3);
    window->AddItem(kNoScriptItem, 1);
    // Item id 0 gets no row whatever its count, and a count of 0 leaves the sword at "X 1".
    window->AddItem(0, 4);
    window->AddItem(kSword, 0);
    window->AddHelper(kNoRowCompanion);
    ASSERT_TRUE(Show(RewardPopupDialog_cl::kItemUseReward));
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(ListedRows(), (Args{{"Exp", "120", "Icon/Item/Goods/Goods_Exp.png"},
                                  {"Gold", "3000", "Icon/Item/Goods/Goods_Gold.png"},
                                  {"Ether", "9", "Icon/Item/Goods/Goods_Ether.png"},
                                  {"Title", "[Swift]", "Icon/Item/Goods/Goods_Title.png"},
                                  {"Title", "[Brave] [Swift]", "Icon/Item/Goods/Goods_Title.png"},
                                  {"Title", "[Brave]", "Icon/Item/Goods/Goods_Title.png"},
                                  {"Herb", "X 5", "Icon/Item/Herb.png"},
                                  {"Sword", "X 1", "Icon/Item/Sword.png"},
                                  {"Companion", "Fox", "Icon/Helper/Fox.png"}}));
    EXPECT_EQ(OnWindow("SetText").back(), (std::vector<std::string>{"title5", "body5 [Gift]", "OK"}));
}

TEST_F(RewardPopupDialogTest, EachKindHasItsTitleAndTextAndAnotherKindNone)
{
    // Kinds 6 and -1 still open the window, with empty title and body. They guard the range check:
    // without it, kind 6 would read 3106, the body of kind 0, as its title. The number 77 may
    // appear only for kind 4.
    const struct
    {
        int32_t kind;
        std::vector<std::string> texts;
    } cases[] = {{0, {"title0", "body0 [Box]", "OK"}},   {2, {"title2", "body2 [Box]", "OK"}},
                 {3, {"title3", "body3 [Box]", "OK"}},   {4, {"title4", "body4 [Box] 77", "OK"}},
                 {5, {"title5", "body5 [Box]", "OK"}},   {6, {"", "", "OK"}},
                 {-1, {"", "", "OK"}}};
    for (const auto& c : cases)
    {
        window->ResetReward();
        window->SetRewardTitle(u"Box", 77);
        window->AddItem(kHerb, 1);
        ASSERT_TRUE(Show(c.kind)) << c.kind;
        EXPECT_EQ(OnWindow("SetText").back(), c.texts) << c.kind;
        EXPECT_EQ(window->GetShownKind(), c.kind);
    }
}

TEST_F(RewardPopupDialogTest, NothingHeldShowsNothingAndANegativeGoldAloneOpensAWindowWithoutRows)
{
    window->ResetReward();
    window->SetRewardTitle(nullptr, 3);
    EXPECT_EQ(window->GetTitle(), u"") << "a null name changes nothing";
    EXPECT_FALSE(window->HasReward());
    EXPECT_FALSE(Show(5));
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(window->GetShownKind(), -1) << "nothing shown changes nothing";
    // HasReward accepts an amount that is not zero, while a row needs a positive one, so -50 gold
    // opens the window with an empty list.
    window->AddGoods(0, -50, 0, 0, 0, 0);
    EXPECT_TRUE(window->HasReward());
    ASSERT_TRUE(Show(5));
    EXPECT_TRUE(window->IsOpen());
    EXPECT_TRUE(ListedRows().empty());
    EXPECT_TRUE(panel->IsUIMode()) << "the window takes the cursor";
}

TEST_F(RewardPopupDialogTest, EnterAndEscapeConfirmOnlyAfterTheFirstSecond)
{
    // The two keys differ at the limit and in what they swallow. Enter is passed on until more
    // than one second has gone by. Escape is taken from the start, so it reaches nothing else, and
    // confirms from exactly one second on. The waits are exact in binary, so rounding cannot blur
    // the 1.0 cases.
    const struct
    {
        const char* key;
        float after;
        bool taken;
        bool confirmed;
    } cases[] = {{"enter", 0.5f, false, false}, {"escape", 0.5f, true, false}, {"enter", 1.0f, false, false},
                 {"escape", 1.0f, true, true},  {"enter", 1.25f, true, true}};
    for (const auto& c : cases)
    {
        window->AddItem(kHerb, 1);
        ASSERT_TRUE(Show(5));
        ASSERT_TRUE(window->IsOpen());
        AdvanceTime(c.after);
        const bool taken = std::string(c.key) == "enter" ? window->OnEnterEvent() : window->OnEscapeEvent();
        EXPECT_EQ(taken, c.taken) << c.key << " at " << c.after;
        EXPECT_EQ(!window->IsOpen(), c.confirmed) << c.key << " at " << c.after;
        EXPECT_EQ(!window->HasReward(), c.confirmed) << c.key << " at " << c.after;
        // Rounds in which the key did not confirm are ended with the movie's button, which works
        // even at 0.5 seconds. The next round then starts from a closed window.
        if (window->IsOpen())
        {
            ASSERT_TRUE(WindowMovie()->CallExternal("onClickConfirmbtn", {}));
        }
        EXPECT_FALSE(window->IsOpen());
        EXPECT_FALSE(window->OnEscapeEvent()) << "nothing is taken while closed";
    }
}

// The clock is not advanced here, so the space key confirms without the wait that enter and escape
// have.
TEST_F(RewardPopupDialogTest, TheSpaceBarConfirmsAndEveryKeyIsTakenWhileOpen)
{
    EXPECT_FALSE(window->OnKeyUp(RewardPopupDialog_cl::kSpaceKey)) << "closed";
    window->AddItem(kHerb, 1);
    ASSERT_TRUE(Show(5));
    // Another key than space is swallowed but leaves the window open.
    EXPECT_TRUE(window->OnKeyUp(65 + 127));
    EXPECT_TRUE(window->IsOpen());
    EXPECT_TRUE(window->OnKeyUp(RewardPopupDialog_cl::kSpaceKey));
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(window->HasReward());
    EXPECT_EQ(ListedRows(), Args{}) << "the list is cleared";
    EXPECT_EQ(OnWindow("SetAniOnOff").back(), (std::vector<std::string>{"false"}));
}

TEST_F(RewardPopupDialogTest, ShowingTwiceKeepsTheWindowOpenWithTheSummedContent)
{
    window->AddItem(kHerb, 2);
    ASSERT_TRUE(Show(5));
    window->AddItem(kHerb, 3);
    window->AddItem(kSword, 1);
    ASSERT_TRUE(Show(5));
    EXPECT_TRUE(window->IsOpen()) << "shown again, not toggled shut";
    EXPECT_EQ(ListedRows(), (Args{{"Herb", "X 5", "Icon/Item/Herb.png"}, {"Sword", "X 1", "Icon/Item/Sword.png"}}));
    EXPECT_EQ(OnWindow("SetAniOnOff").back(), (std::vector<std::string>{"true"}));
}

TEST_F(RewardPopupDialogTest, ConfirmingAPackagesRewardsOpensTheBoxOnTheFirstSlotHoldingTheNextPackage)
{
    // The sword in an earlier slot shows that the search compares item ids and does not simply
    // take the first filled slot.
    ASSERT_TRUE(inventory->UpdateSlotItem(2, 2, ItemRecord(kSword, 900)));
    ASSERT_TRUE(inventory->UpdateSlotItem(2, 4, ItemRecord(kPackage, 901)));
    ASSERT_TRUE(inventory->UpdateSlotItem(2, 6, ItemRecord(kPackage, 902)));
    // This id is what makes confirming look for another package. Confirming sets it back to 0, so
    // it serves one confirmation only.
    window->SetPackageItemId(kPackage);
    window->AddItem(kSword, 1);
    ASSERT_TRUE(Show(5));
    ASSERT_TRUE(WindowMovie()->CallExternal("onClickConfirmbtn", {}));
    PumpAndUpdate();
    PumpAndUpdate();
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(window->GetPackageItemId(), 0);
    const QuillmarshDialogBase_cl* box = panel->DialogOfType(44);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsOpen()) << "the package box opens again";
    EXPECT_EQ(inventory->GetSlot(2, 4)->GetInUseMark(), 1) << "on the first slot holding the package";
    EXPECT_EQ(inventory->GetSlot(2, 6)->GetInUseMark(), 0);
}

// The inventory holds a package here too, but SetPackageItemId was not called, so its mere
// presence must not open the box.
TEST_F(RewardPopupDialogTest, ConfirmingWithoutAPackageOpensNoBox)
{
    ASSERT_TRUE(inventory->UpdateSlotItem(2, 4, ItemRecord(kPackage, 901)));
    window->AddItem(kSword, 1);
    ASSERT_TRUE(Show(5));
    ASSERT_TRUE(WindowMovie()->CallExternal("onClickConfirmbtn", {}));
    PumpAndUpdate();
    PumpAndUpdate();
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(IsOpenDialog(panel->DialogOfType(44)));
    EXPECT_FALSE(panel->IsUIMode()) << "the cursor is given back when no other cursor window is open";
}
} // namespace RewardPopupDialogTests
