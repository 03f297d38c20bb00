// The league window's parts that follow the league's progress: the pending parts served in their fixed order on
// the first update after the window opens (and not while it is closed), the emblem's card change (the first card
// free, a later one with the card-change item, none for the card the league has), the level-up's chat lines and
// the league inventory's slots, and the skill pages: learning or raising a skill, the master pop-up's skill and
// mark lists, and the skill tooltip.
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/League/LeagueInfoDialogEx_cl.h"
#include "GameClient/UI/League/LeagueInventoryDialog_cl.h"
#include "tests/UI/InGame/LeagueWindowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace
{
// Drives the league window's emblem and skill pages on a loaded movie and checks three outputs:
// calls made to the movie, message boxes opened and packets sent. The first fixture writes the
// tables and joins the player to a league. The second builds on it and writes the skill table
// again with more rows, so the same row id can carry other data there. Tests take a count of calls
// or boxes, act, and compare what came after that count, because the call log keeps growing.
// Packets need no such count: a call to Sent() hands over what went out since the one before.
constexpr uint32_t kCardItem = 111000090;
// A table row id, not a slot: ReceiveSkillLearn takes row ids, while the movie's skill callbacks
// pass slots.
constexpr uint32_t kEmblemSkillRow = 201;

// Extends the league fixture with the tables the emblem and level-up paths read, and keeps a
// pointer to the dialog under test. The player is alone in the league here.
class LeagueWindowExtensionsTest : public Testing::LeagueWindowFixture
{
protected:
    void SetUp() override
    {
        LeagueWindowFixture::SetUp();
        // Writes the table under the same name as the base fixture did, so this row replaces the
        // base's level 3 row. It adds the 96 inventory slots, and its zero skill points are what
        // keep the points line out of the chat on a level-up.
        Testing::WriteTable<tb_League_Info>(root, "tb_League_Info",
                                            {{.id = 1,
                                              .level = 3,
                                              .experienceNeeded = 4000,
                                              .maxMembers = 30,
                                              .inventorySlotCount = 96,
                                              .skillPoints = 0,
                                              .experienceTooltipValue = 12}});
        tb_League_Skill emblem{};
        emblem.id = kEmblemSkillRow;
        // The same indexes are filled by LeagueSkillRow further down: 1 is the level and 3 the
        // slot. The remaining entries stay zero, so this skill has no next row and costs nothing.
        emblem.f2_9[1] = 1; // level 1
        emblem.f2_9[3] = LeagueInfoDialogEx_cl::kEmblemSkillSlot;
        Testing::WriteTable<tb_League_Skill>(root, "tb_League_Skill", {emblem});
        // The card item is known by its kind. The item row points to classify row 9, and that row
        // carries the card-change type, so both 9s must stay equal.
        tb_Item_Classify cardKind{};
        cardKind.id = 9;
        cardKind.itemType = LeagueInfoDialogEx_cl::kCardChangeItemType;
        Testing::WriteTable<tb_Item_Classify>(root, "tb_Item_Classify", {cardKind});
        tb_Item card{};
        card.id = kCardItem;
        card.Item_Classify = 9;
        card.maxStack = 1;
        Testing::WriteTable<tb_Item>(root, "tb_Item", {card});
        // The base has loaded the tables once already. This second load has to come after the last
        // WriteTable, or the rows written above would not be seen.
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        // The five boxes share one text, so the tests tell them apart by id alone.
        for (const uint16_t id : {21045, 21046, 21059, 21060, 21061})
            Popup(id, u"card");
        uiStrings[28123] = u"Level {0}!";
        uiStrings[28229] = u"{0} points";
        uiText.Load();
        // Must be set before Join, which hands this record to the manager. Join still names id 5
        // as the league's master, so the player has the master's grade without being the master by
        // id.
        me = Member(myId, u"Tester", CLeagueManager::kMasterGrade);
        Join({});
        ex = panel->Find<LeagueInfoDialogEx_cl>();
        ASSERT_NE(ex, nullptr);
    }
    void TearDown() override
    {
        // The emblem test puts an item into the bag, and it is taken out before the base tears the
        // panel down. The check covers a set-up that stopped before the dialog existed.
        if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>())
            inventory->ClearKind(InventoryDialog_cl::kBagContainer);
        LeagueWindowFixture::TearDown();
    }
    // The movie is loaded already: the window opens at once, before any update.
    void OpenWindow()
    {
        // Toggle closes a window that is open, so this helper is for a closed one. A failed
        // assertion below ends the helper and not the test that called it.
        panel->Toggle(LeagueInfoDialogEx_cl::kDialogType, nullptr);
        ASSERT_TRUE(ex->IsOpen());
    }
    // The window's own drawing calls from the count given, by name, in the order made.
    std::vector<std::string> Drawn(size_t from) const
    {
        std::vector<std::string> names;
        const auto calls = Container()->Invocations();
        // The log is walked once and the names are compared inside, so the result keeps the order
        // of the calls. Calls with other names are left out, which lets a test compare the whole
        // list.
        for (size_t i = from; i < calls.size(); ++i)
            for (const char* name : {"SetLeagueExp", "SetLeagueSkillPoint", "SetLeagueEmblem", "validateNow"})
                if (calls[i].function == name) names.push_back(name);
        return names;
    }

    // Borrowed from the panel. It is null until the end of SetUp.
    LeagueInfoDialogEx_cl* ex = nullptr;
};

TEST_F(LeagueWindowExtensionsTest, PartsPendingWhileClosedAreServedInTheirOrderOnTheFirstUpdateAfterOpening)
{
    // Marks three parts as pending while the window is closed. The bits carry no order of their
    // own, so the order seen later is the one in which the window serves them.
    ex->AddRefreshBits(LeagueInfoDialogEx_cl::kRefreshRecords | LeagueInfoDialogEx_cl::kRefreshLevel |
                       LeagueInfoDialog_cl::kRefreshMainPage);
    size_t before = Container()->Invocations().size();
    // A step of two seconds, far longer than the later ones, shows that elapsed time does not get
    // the parts drawn while the window is closed.
    ex->Update(2.0f);
    EXPECT_TRUE(Drawn(before).empty()) << "nothing is drawn while the window is closed";
    OpenWindow();
    EXPECT_EQ(ex->GetRefreshBits() & (LeagueInfoDialog_cl::kRefreshCard | LeagueInfoDialogEx_cl::kRefreshSkills), 0u)
        << "the opening drew the emblem and the skills";
    // Counted again after the opening, so that what the opening drew itself is not taken for the
    // work of the first update.
    before = Container()->Invocations().size();
    ex->Update(0.01f);
    // SetLeagueEmblem is among the names Drawn looks for, so its absence here also shows that the
    // emblem is not drawn a second time.
    EXPECT_EQ(Drawn(before), (std::vector<std::string>{"SetLeagueExp", "SetLeagueSkillPoint", "validateNow"}))
        << "experience, then level, then records";
    EXPECT_EQ(ex->GetRefreshBits(), 0u);
    VScaleformValue tooltip;
    ASSERT_TRUE(Container()->GetVariable("LeagueInfoDialog.valueTxt0.text", tooltip));
    EXPECT_EQ(tooltip.GetString(), "3");
    before = Container()->Invocations().size();
    ex->Update(0.01f);
    EXPECT_TRUE(Drawn(before).empty()) << "nothing pending, nothing drawn";
}

TEST_F(LeagueWindowExtensionsTest, TheFirstCardIsFreeALaterOneTakesTheCardItemAndTheSameCardChangesNothing)
{
    OpenWindow();
    size_t before = BoxCount();
    // Only half a card is picked. The apply is refused for the missing background before the
    // unlearned skill matters, since the skill is not learned at this point either.
    ex->OnSelectSymbol(51);
    ex->OnClickEmblemApply();
    EXPECT_EQ(Boxes(before), (LeagueArgs{{"21060", "card"}})) << "no background picked";
    ex->OnSelectBackground(52);
    before = BoxCount();
    ex->OnClickEmblemApply();
    // This refusal is silent, so the count taken above still holds for the next click.
    EXPECT_TRUE(Boxes(before).empty()) << "the emblem skill is not learned";
    leagues.ReceiveSkillLearn(kEmblemSkillRow);
    ex->OnClickEmblemApply();
    ASSERT_EQ(Boxes(before), (LeagueArgs{{"21059", "card"}}));
    // Button 0 confirms. The packet goes out on this answer.
    Answer(21059, 0);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 49);
    auto reader = sent[0].Reader();
    EXPECT_EQ(reader.U32(), static_cast<uint32_t>(kLeagueId));
    // A card is one 32-bit number with the background in the upper half and the symbol in the
    // lower: 52 * 65536 + 51 = 3407923.
    EXPECT_EQ(reader.U32(), (52u << 16) | 51u);
    EXPECT_EQ(reader.U16(), 0) << "the first card takes no item";
    EXPECT_EQ(reader.U32(), 0u);

    // Gives the league the card, which the confirmation above does not do by itself. From here on
    // a change is a later one and needs the item.
    leagues.ChangeCard(static_cast<uint32_t>(kLeagueId), (52 << 16) | 51);
    before = BoxCount();
    // Only the symbol is picked anew. Background 52 stays picked from before, as the packet at the
    // end of the test shows.
    ex->OnSelectSymbol(53);
    ex->OnClickEmblemApply();
    EXPECT_EQ(Boxes(before), (LeagueArgs{{"21046", "card"}})) << "a later change without the card item";
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    ASSERT_NE(inventory, nullptr);
    STItemInfo cardItem;
    cardItem.itemId = static_cast<int32_t>(kCardItem);
    cardItem.serverId = 880;
    cardItem.count = 1;
    // Slot 6 is the number the packet has to carry at the end.
    ASSERT_TRUE(inventory->AddItem(InventoryDialog_cl::kBagContainer, 6, cardItem, false));
    before = BoxCount();
    // Symbol 51 with the kept background 52 is the league's present card. It is refused although
    // the card item is now in the bag.
    ex->OnSelectSymbol(51);
    ex->OnClickEmblemApply();
    EXPECT_EQ(Boxes(before), (LeagueArgs{{"21061", "card"}})) << "the card the league has";
    ex->OnSelectSymbol(53);
    ex->OnClickEmblemApply();
    // One box further than the count, to step over the refusal for the same card.
    ASSERT_EQ(Boxes(before + 1), (LeagueArgs{{"21045", "card"}}));
    Answer(21045, 0);
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    reader = sent[0].Reader();
    // Skips the league id to reach the card.
    reader.U32();
    EXPECT_EQ(reader.U32(), (52u << 16) | 53u);
    EXPECT_EQ(reader.U16(), 6) << "the card item's slot";
}

TEST_F(LeagueWindowExtensionsTest, ALevelUpGrantingNoPointsPostsTheLevelLineOnlyAndGivesTheInventoryItsSlots)
{
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    const size_t lines = chat->GetLines().size();
    // Called while the window is closed. The chat line and the inventory's slots come at once,
    // while the window's own part waits as a pending bit.
    ex->OnLeagueLevelUp();
    ASSERT_EQ(chat->GetLines().size(), lines + 1);
    EXPECT_EQ(chat->GetLines().back().text, u"Level 3!");
    const LeagueInventoryDialog_cl* inventory = FindDialog<LeagueInventoryDialog_cl>();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->GetSlotCount(), 96);
    EXPECT_EQ(inventory->GetPageCount(), 2);
    EXPECT_NE(ex->GetRefreshBits() & LeagueInfoDialogEx_cl::kRefreshLevel, 0u) << "served at the next opening";
}
} // namespace

namespace
{
constexpr uint32_t kStoreSkillRow = 101; // slot 1, a normal skill of three levels
constexpr uint32_t kBannerSkillRow = 301; // slot 3, a basic skill of one level
// The script ids tie a skill row to the row holding its icon and name. The three levels of the
// store skill share one.
constexpr uint16_t kStoreScript = 11;
constexpr uint16_t kBannerScript = 13;

// Builds one level of a skill. A skill is a chain of rows through `next`, ending at 0: 101 leads
// to 102, 102 to 103, and 103 is the top level. `normal` is 1 for the normal list and 0 for the
// basic one.
tb_League_Skill LeagueSkillRow(uint32_t id, uint32_t normal, uint32_t level, int32_t slot, uint32_t next,
                               uint32_t levelNeeded, uint32_t points, uint32_t funds, uint16_t script)
{
    tb_League_Skill row{};
    row.id = id;
    row.f2_9[0] = normal;
    row.f2_9[1] = level;
    row.f2_9[3] = static_cast<uint32_t>(slot);
    row.f2_9[4] = next;
    row.f2_9[5] = levelNeeded;
    row.f11_13 = {points, funds, script};
    return row;
}

// The league's skills of three slots and two scripts, and the marks of the emblem page.
class LeagueSkillPagesTest : public LeagueWindowExtensionsTest
{
protected:
    void SetUp() override
    {
        // The base writes and loads its one-row skill table first, then the five rows below take
        // its place.
        LeagueWindowExtensionsTest::SetUp();
        // The cost stands in the row to be learned: 101 takes 2 points and 5,000 funds at league
        // level 2, 102 takes 3 and 9,000 at level 3. The emblem row has script 0 and so no icon in
        // the lists.
        Testing::WriteTable<tb_League_Skill>(
            root, "tb_League_Skill",
            {LeagueSkillRow(kStoreSkillRow, 1, 1, 1, 102, 2, 2, 5000, kStoreScript),
             LeagueSkillRow(102, 1, 2, 1, 103, 3, 3, 9000, kStoreScript),
             LeagueSkillRow(103, 1, 3, 1, 0, 3, 4, 12000, kStoreScript),
             LeagueSkillRow(kEmblemSkillRow, 0, 1, LeagueInfoDialogEx_cl::kEmblemSkillSlot, 0, 1, 1, 100, 0),
             LeagueSkillRow(kBannerSkillRow, 0, 1, 3, 0, 1, 1, 100, kBannerScript)});
        tb_LeagueSkill_Script store{};
        store.id = kStoreScript;
        // Text 0 is the icon's name without its extension, as the list rows show it with ".png"
        // added. Text 1 is the name used in the confirmation boxes.
        store.texts[0] = u"icon_store";
        store.texts[1] = u"League store";
        tb_LeagueSkill_Script banner{};
        banner.id = kBannerScript;
        banner.texts[0] = u"icon_banner";
        banner.texts[1] = u"Banner";
        Testing::WriteTable<tb_LeagueSkill_Script>(root, "tb_LeagueSkill_Script", {store, banner});
        // The second field sorts the marks: 0 goes to the symbol list and 1 to the background
        // list.
        Testing::WriteTable<tb_League_Mark>(root, "tb_League_Mark",
                                            {{.id = 51, .f2 = 0, .name = u"sym_reed"},
                                             {.id = 53, .f2 = 0, .name = u"sym_heron"},
                                             {.id = 52, .f2 = 1, .name = u"back_marsh"}});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        // Follows the load, so that the mark rows just written are there to be taken.
        leagues.LoadLeagueMarks();
        Popup(57048, u"points short");
        Popup(21049, u"funds short");
        Popup(21047, u"Learn {0} for {1} points and {2}?");
        Popup(21048, u"Raise {0} for {1} points and {2}?");
        uiStrings[28221] = u"{0}/{1}";
        uiStrings[28244] = u"{0} points";
        uiText.Load();
        Join({});
    }
    // Writes straight into the manager's league record: skill points in the first flag, funds in
    // the amount, and the league's level in flag2.
    void Afford(uint8_t points, int64_t funds, uint8_t level)
    {
        STLeagueInfo& league = leagues.EditMyLeague();
        league.flags[0] = points;
        league.amount = funds;
        league.flag2 = level;
    }
    // The rows a list of the master pop-up was handed, each as the members named.
    LeagueArgs ListRows(const std::string& list, std::initializer_list<const char*> members) const
    {
        LeagueArgs rows;
        VScaleformValue provider;
        // A list that was not filled gives no rows, so a comparison with expected rows fails
        // instead of stopping the test.
        if (!Container()->GetVariable("LeagueMasterPopup." + list + ".dataProvider", provider)) return rows;
        for (uint32_t i = 0; i < provider.GetArraySize(); ++i)
        {
            VScaleformValue item;
            provider.GetElement(i, item);
            std::vector<std::string> row;
            for (const char* member : members)
            {
                VScaleformValue value;
                item.GetMember(member, value);
                // Turns values into text so that one comparison covers a whole row. Numbers go
                // through an integer, so 3.0 reads "3".
                row.push_back(value.IsBool() ? (value.GetBool() ? "true" : "false")
                              : value.IsNumber() ? std::to_string(value.GetInt())
                                                 : value.GetString());
            }
            rows.push_back(row);
        }
        return rows;
    }
    // Hides the base fixture's Member, which builds a member record, inside this class. A missing
    // variable gives -2, because -1 is a real value here: no entry selected.
    double Member(const std::string& path) const
    {
        VScaleformValue value;
        return Container()->GetVariable(path, value) ? value.GetNumber() : -2.0;
    }
};

// Each refusal is told by its pop-up or silently, and a confirmed learning sends the row's id byte and whether the
// skill is raised; a learned skill at level 1 confirms as a first learning, a higher one as a raise, and the top
// level opens nothing.
TEST_F(LeagueSkillPagesTest, LearningALeagueSkillIsRefusedByItsPopUpsOrSentWithTheRowAndTheRaiseFlag)
{
    OpenWindow();
    // The cases run in order on one league, and learned skills carry over. The first four find
    // nothing learned, the next three start from rows 101, 102 and 103. The two accepted cases on
    // rows 101 and 102 hold exactly the price, so the limits themselves are enough.
    const struct
    {
        const char* what;
        uint8_t points;
        int64_t funds;
        uint8_t level;
        uint32_t learned; // the row learned before the click, 0 none
        std::vector<std::string> box;
        int32_t skillByte; // sent on the confirmation, -1 nothing
        // Follows whether a row was learned before, not which box was shown: going from 101 to 102
        // shows the learning text 21047 and still sends 1.
        uint8_t raise;
    } cases[] = {
        {"too few points", 1, 99'999, 3, 0, {"57048", "points short"}, -1, 0},
        {"the league's level too low", 5, 99'999, 1, 0, {}, -1, 0},
        {"too few funds", 5, 4'999, 3, 0, {"21049", "funds short"}, -1, 0},
        {"a first learning", 2, 5'000, 2, 0, {"21047", "Learn League store for 2 points and 5000?"}, 101, 0},
        {"a raise from level 1", 3, 9'000, 3, kStoreSkillRow, {"21047", "Learn League store for 3 points and 9000?"},
         102, 1},
        {"a raise from level 2", 4, 12'000, 3, 102, {"21048", "Raise League store for 4 points and 12000?"}, 103, 1},
        {"the top level", 9, 99'999, 3, 103, {}, -1, 0},
    };
    for (const auto& c : cases)
    {
        // Sending a request does not teach the skill, so the row is handed to the manager here as
        // learned.
        if (c.learned != 0) leagues.ReceiveSkillLearn(static_cast<int32_t>(c.learned));
        Afford(c.points, c.funds, c.level);
        const size_t before = BoxCount();
        Click("onClickAddLeagueSkill", {1});
        const LeagueArgs boxes = Boxes(before);
        if (c.box.empty())
            EXPECT_TRUE(boxes.empty()) << c.what;
        else
            EXPECT_EQ(boxes, LeagueArgs{c.box}) << c.what;
        // Refusal boxes are answered too, which shows that their button sends nothing.
        if (!c.box.empty()) Answer(std::stoi(c.box[0]), 0);
        const auto sent = Sent();
        if (c.skillByte < 0)
        {
            EXPECT_TRUE(sent.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0].Main(), 34);
        EXPECT_EQ(sent[0].Sub(), 83);
        auto reader = sent[0].Reader();
        EXPECT_EQ(reader.U32(), static_cast<uint32_t>(kLeagueId)) << c.what;
        EXPECT_EQ(reader.U32(), myId) << c.what;
        EXPECT_EQ(reader.U8(), c.skillByte) << c.what;
        EXPECT_EQ(reader.U8(), c.raise) << c.what;
    }
    Afford(2, 5'000, 3);
    const size_t before = BoxCount();
    // The argument is a slot, and the row id 301 used as one finds no skill.
    Click("onClickAddLeagueSkill", {kBannerSkillRow}); // a slot without a skill
    Click("onClickAddLeagueSkill");
    EXPECT_TRUE(Boxes(before).empty());
}

TEST_F(LeagueSkillPagesTest, TheMasterPopUpListsTheBasicAndNormalSkillsAndTheMarksWithTheLeaguesCardPicked)
{
    // Learned in the reverse of slot order, so the order of the lists cannot come from the order
    // of learning.
    leagues.ReceiveSkillLearn(kBannerSkillRow);
    leagues.ReceiveSkillLearn(kStoreSkillRow);
    // Background 52 is in the mark table and symbol 99 is not, so one half of the card can be
    // selected and the other cannot.
    leagues.ChangeCard(static_cast<uint32_t>(kLeagueId), (52u << 16) | 99u); // a symbol not in the list
    // One point and one league level short of row 102, which needs 3 and 3. This is why the
    // store's button is expected to be disabled.
    Afford(2, 5'000, 2);
    OpenWindow();
    ex->RefreshMasterPopup();
    EXPECT_EQ(ListRows("box1.BasicList", {"id", "iconpath0", "iconnum0", "iconEnabled"}),
              (LeagueArgs{{"2", "", "0", "0"}, {"3", "icon_banner.png", "1", "1"}}))
        << "the emblem skill not learned, the banner learned, in slot order";
    EXPECT_EQ(ListRows("box1.NormalList", {"id", "iconpath0", "txt0", "txt1", "iconEnabled", "btnEnabled", "bMaster"}),
              (LeagueArgs{{"1", "icon_store.png", "1/3", "3 points", "true", "false", "false"}}))
        << "level 1 of 3; the next level needs 3 points and league level 3";
    EXPECT_EQ(Member("LeagueMasterPopup.box1.BasicList.rowCount"), 2.0) << "four rows lowered to the two skills";
    EXPECT_EQ(Member("LeagueMasterPopup.box1.NormalList.rowCount"), 1.0);
    EXPECT_EQ(Calls("LeagueMasterPopup", "SetLeagueSkillPoint").back(), std::vector<std::string>{"2/0"});

    EXPECT_EQ(ListRows("box2.SymbolList", {"id", "iconpath0"}),
              (LeagueArgs{{"51", "sym_reed.png"}, {"53", "sym_heron.png"}}));
    EXPECT_EQ(ListRows("box2.BackgroundList", {"id", "iconpath0"}), (LeagueArgs{{"52", "back_marsh.png"}}));
    EXPECT_EQ(Member("LeagueMasterPopup.box2.SymbolList.selectedIndex"), -1.0) << "the card's symbol is not listed";
    EXPECT_EQ(Member("LeagueMasterPopup.box2.BackgroundList.selectedIndex"), 0.0);
    EXPECT_EQ(Calls("LeagueMasterPopup.box2.Symbol", "Clear").size(), 1u) << "no symbol picked: its preview cleared";
    EXPECT_TRUE(Calls("LeagueMasterPopup.box2.Background", "Clear").empty());
    VScaleformValue apply;
    ASSERT_TRUE(Container()->GetVariable("LeagueMasterPopup.box2.btn.enabled", apply));
    EXPECT_FALSE(apply.GetBool()) << "the emblem skill is not learned";
}

TEST_F(LeagueSkillPagesTest, TheSkillTooltipShowsForASlotWithASkillOnlyAndLeavingItClosesIt)
{
    leagues.ReceiveSkillLearn(kStoreSkillRow);
    OpenWindow();
    // The second argument is the slot. No row uses slot 7.
    Click("onOverLeagueSkill", {0, 7}); // a slot without a skill
    EXPECT_EQ(ex->GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimeTooltipOpen, 0u);
    Click("onOverLeagueSkill", {1}); // too few arguments
    EXPECT_EQ(ex->GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimeTooltipOpen, 0u);
    Click("onOverLeagueSkill", {0, 1});
    EXPECT_NE(ex->GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimeTooltipOpen, 0u);
    Click("onOutLeagueSkill");
    EXPECT_EQ(ex->GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimeTooltipOpen, 0u);
}
} // namespace

namespace
{
// A mark id the movie hands over that no mark can have (negative, not a number, beyond 32 bits) picks nothing.
TEST_F(LeagueWindowExtensionsTest, AMarkIdNoMarkCanHavePicksNothing)
{
    OpenWindow();
    // With the skill learned, the missing mark is the one thing in the way. Had a bad id been
    // taken, the box would be another than 21060.
    leagues.ReceiveSkillLearn(kEmblemSkillRow);
    for (const double id : {-1.0, std::numeric_limits<double>::quiet_NaN(), 1e12})
    {
        // A bad id also drops an earlier pick: from the second round on, background 52 is still
        // picked from the round before, and the box must say again that a mark is missing.
        Click("onSelectEmblemSymbol", {51.0});
        Click("onSelectEmblemBackground", {id});
        const size_t before = BoxCount();
        Click("onClickLeagueMasterEmblemBtn");
        EXPECT_EQ(Boxes(before), (LeagueArgs{{"21060", "card"}})) << "background " << id;
        // Now the other way round: symbol 51 was picked above and the bad id has to remove it,
        // while the background is valid.
        Click("onSelectEmblemSymbol", {id});
        Click("onSelectEmblemBackground", {52.0});
        Click("onClickLeagueMasterEmblemBtn");
        EXPECT_EQ(Boxes(before + 1), (LeagueArgs{{"21060", "card"}})) << "symbol " << id;
    }
    EXPECT_TRUE(Sent().empty());
}
} // namespace
