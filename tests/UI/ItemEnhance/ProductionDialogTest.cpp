// The production window over the shipped "production" movie: the NPC's tabs numbered in one walk of tb_Make and
// named in ascending tab id, each tab's order, the level filter's reach, the material panel's gold compared in full,
// the default material placed by itself or refused, and the animation's end: nothing for a call of the wrong
// shape, an end for 0, a refused count above one byte, a shortfall that ends the production, and the make request
// (24,1) with the NPC, the recipe and the count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/ItemEnhance/ProductionDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"
#include "tests/UI/ItemEnhance/ItemEnhanceTesting.h"

namespace
{
// Opens the production window at an NPC whose service value names a recipe group, then works it
// through movie callbacks: choose a tab, choose a row, press the button, report the animation's
// end. The tables, the player, the NPC and the materials are all set up here, so the expected
// orders and limits follow from the recipe facts and the stock. Outcomes are read from the
// dialog's getters, the recorded movie calls, the chat lines and the messages sent to the peer.
// Starting a production needs the whole chain in that order, which is why one helper does it.
constexpr uint32_t kSmithRow = 61;
constexpr uint32_t kSmithObject = 6100;
constexpr uint16_t kSmithGroup = 12;
constexpr uint32_t kProductionOre = 93001;
constexpr uint32_t kProductionCoal = 93002;
constexpr uint32_t kProductionBase = 93003;
constexpr uint32_t kBladeRecipe = 500;
// Products 93100 + level, each of grade and priority given by its recipe.
constexpr uint32_t kProductBase = 93100;
// Tab ids: 30 and 10 have names, 20 has none.
constexpr uint32_t kNamedTabLow = 10;
// Has recipes but no row in shopStrings, so it counts as a tab and brings no name.
constexpr uint32_t kUnnamedTab = 20;
constexpr uint32_t kNamedTabHigh = 30;

// Level and grade end up in the product's item row and the rest in the recipe, so the window has
// to join both tables to sort and filter.
struct RecipeFacts
{
    uint32_t id;
    uint32_t tab;
    uint16_t level;
    uint8_t grade;
    uint16_t priority;
};

// Tab 0 (id 10), tab 1 (id 30), and an unnamed tab; the first recipe met is of tab 30.
constexpr RecipeFacts kRecipes[] = {
    {kBladeRecipe, kNamedTabHigh, 30, 1, 0}, {501, kNamedTabLow, 26, 1, 0}, {502, kNamedTabLow, 34, 1, 0},
    {503, kNamedTabLow, 25, 1, 0},           {504, kNamedTabLow, 35, 1, 0}, {505, kNamedTabLow, 30, 2, 0},
    {506, kNamedTabLow, 30, 2, 9},           {507, kUnnamedTab, 10, 5, 0},  {508, kUnnamedTab, 50, 4, 0},
};

// The first material is the base, which the window places by itself; ore and coal form the
// material list, and the fourth place is empty. One product takes 1 base, 4 ore, 2 coal and 100
// gold.
tb_Make Recipe(const RecipeFacts& facts)
{
    tb_Make recipe;
    recipe.id = facts.id;
    recipe.productionGroup = kSmithGroup;
    recipe.tabId = facts.tab;
    // The product's id is the base plus the recipe's id, so recipe 500 makes item 93600. The item
    // rows are built with the same sum and must stay in step.
    recipe.productItemId = kProductBase + facts.id;
    recipe.sortPriority = facts.priority;
    recipe.materialItemIds = {kProductionBase, kProductionOre, kProductionCoal, 0};
    recipe.materialCounts = {1, 4, 2, 0};
    recipe.goldCost = 100;
    return recipe;
}

Testing::CharacterTableRows ProductionRows()
{
    Testing::CharacterTableRows rows;
    rows.classifications = {Testing::EnhanceClassifyRow(1)};
    tb_Character_Info warrior{};
    warrior.id = Testing::kWarriorRow;
    warrior.classOpen = 1;
    rows.characters = {warrior};
    for (const uint32_t id : {kProductionOre, kProductionCoal, kProductionBase})
    {
        rows.items.push_back(Testing::EnhanceItemRow(id, 1));
        rows.itemScripts.push_back(Testing::EnhanceScriptRow(id, u"Material", u"Icon_Material"));
    }
    // The recipes go in as kRecipes lists them. The tabs' first numbers depend on that order: tab
    // 30 is met first, then 10, then 20.
    for (const RecipeFacts& facts : kRecipes)
    {
        tb_Item product = Testing::EnhanceItemRow(kProductBase + facts.id, 1, facts.grade);
        product.requiredLevel = facts.level;
        rows.items.push_back(product);
        rows.itemScripts.push_back(Testing::EnhanceScriptRow(kProductBase + facts.id, u"Product", u"Icon_Product"));
        rows.makes.push_back(Recipe(facts));
    }
    // Another NPC's recipe never shows here.
    tb_Make foreign = Recipe(kRecipes[0]);
    // A copy of the blade recipe with only its id and group changed. If the group were ignored,
    // the blade's tab would hold two recipes instead of one.
    foreign.id = 900;
    foreign.productionGroup = kSmithGroup + 1;
    rows.makes.push_back(foreign);
    rows.npcs = {Testing::NpcRow(kSmithRow)};
    rows.npcs[0].f27 = 6; // the third service slot is the production service
    // The third value has to equal the recipes' production group, as this is the link between the
    // NPC and its recipes.
    rows.npcs[0].serviceValues = {0, 0, kSmithGroup};
    rows.shopStrings = {{kNamedTabLow, u"Blades"}, {kNamedTabHigh, u"Armour"}};
    return rows;
}

class ProductionDialogTest : public Testing::DialogFixture<ProductionDialog_cl>
{
protected:
    // Level 30 is the middle of the level filter's range, and 1000 gold is more than the cost, so
    // neither stands in the way unless a test changes it.
    void SetUp() override
    {
        DialogFixture::SetUp();
        uiStrings[444] = u"Gold";
        uiStrings[445] = u"Made {0}";
        uiStrings[52254] = u"Not enough materials";
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        inventory = FindDialog<InventoryDialog_cl>();
        ASSERT_NE(inventory, nullptr);
        inventory->SetMoney(1000);
        player.SetLevel(30);
    }
    void TearDown() override
    {
        inventory->ClearKind(2);
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // The NPC is handed to Toggle as the window's context. Its table row, 61, leads to the
    // recipes, while its object id, 6100, is what the make request carries.
    ProductionDialog_cl* OpenAtSmith()
    {
        CNpc* npc = objects.CreateNpc(hkvVec3(), kSmithObject, kSmithRow, "Smith");
        panel->Toggle(ProductionDialog_cl::kDialogType, npc);
        PumpAndUpdate();
        PumpAndUpdate();
        return Dialog();
    }
    // The slots and server ids are fixed because tests look for the base in slot 0 under id 9000.
    // The ore count is the variable: 4 is exactly enough for one product and 3 is one short.
    void PutMaterials(int16_t ore)
    {
        ASSERT_TRUE(inventory->UpdateSlotItem(2, 0, Testing::ItemRecord(kProductionBase, 9000, 1)));
        ASSERT_TRUE(inventory->UpdateSlotItem(2, 1, Testing::ItemRecord(kProductionOre, 9001, ore)));
        ASSERT_TRUE(inventory->UpdateSlotItem(2, 2, Testing::ItemRecord(kProductionCoal, 9002, 2)));
    }
    // The arguments pass through the movie as they are, so a test can also send a wrong number of
    // them.
    bool Call(const char* name, std::vector<ScaleformScriptArg> args = {})
    {
        return Dialog()->GetMovieValue(ProductionDialog_cl::kRootClip).GetMovie()->CallExternal(name, std::move(args));
    }
    // Copies the ids out of the shown recipes, so an expected order can be written as plain
    // numbers.
    std::vector<uint32_t> ShownIds() const
    {
        std::vector<uint32_t> ids;
        for (const tb_Make* recipe : Dialog()->GetShownList())
            ids.push_back(recipe->id);
        return ids;
    }
    // Tab 1 (id 30) holds the blade recipe alone: choosing it and pressing the button starts the production.
    ProductionDialog_cl* StartBlade(int16_t ore)
    {
        ProductionDialog_cl* dialog = OpenAtSmith();
        // The stock must be there before the recipe is chosen, because choosing it is when the
        // base is placed and the materials are compared.
        PutMaterials(ore);
        EXPECT_TRUE(Call("onChangeProductionTab", {1}));
        EXPECT_TRUE(Call("onClickProductionList", {0}));
        EXPECT_TRUE(Call("onClickProductionEvent"));
        EXPECT_TRUE(dialog->IsProducing());
        return dialog;
    }
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }

    const Testing::CharacterTables tables{ProductionRows()};
    // Declared before the player, which is created inside it; members are initialised in the order
    // of their declaration.
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
    InventoryDialog_cl* inventory = nullptr;
};

TEST_F(ProductionDialogTest, TheTabsAreNumberedInOneWalkAndNamedInAscendingTabId)
{
    ProductionDialog_cl* dialog = OpenAtSmith();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsOpen());
    // The count covers all three tabs, but only two names follow it.
    EXPECT_EQ(Calls(ProductionDialog_cl::kRootClip, "InitTab"),
              (std::vector<std::vector<std::string>>{{"3", "Blades", "Armour"}}));
    EXPECT_EQ(Calls(ProductionDialog_cl::kRootClip, "SetMyRoomMode"), (std::vector<std::vector<std::string>>{{"false"}}));
    // Tab 10 became tab 1, tab 30 tab 2; the unnamed tab 20 kept its first number, 3 (first met 30, then 10, 20).
    EXPECT_EQ(dialog->GetTabList(0).size(), 6u);
    // GetTabList counts from 0, so list 0 is tab 10 with its six recipes, list 1 is tab 30 and
    // list 2 is the unnamed tab 20.
    ASSERT_EQ(dialog->GetTabList(1).size(), 1u);
    EXPECT_EQ(dialog->GetTabList(1)[0]->id, kBladeRecipe);
    EXPECT_EQ(dialog->GetTabList(2).size(), 2u);
    EXPECT_TRUE(FindDialog<InventoryDialog_cl>()->IsOpen()) << "the inventory opens with it";
}

TEST_F(ProductionDialogTest, EachTabKeepsItsOwnOrder)
{
    ProductionDialog_cl* dialog = OpenAtSmith();
    ASSERT_NE(dialog, nullptr);
    struct Case
    {
        int32_t tab;
        std::vector<uint32_t> order;
    };
    // Tab 0: level, then grade, then priority, higher first. Tab 2: grade first, so grade 5 of level 10 leads.
    for (const Case& c : {Case{0, {504, 502, 506, 505, 501, 503}}, Case{2, {507, 508}}, Case{1, {kBladeRecipe}}})
    {
        // In tab 0 the levels run 35, 34, 30, 30, 26, 25. Recipes 506 and 505 share level 30 and
        // grade 2, so priority 9 against 0 puts 506 first. In tab 2, sorting by level would have
        // put 508, level 50, ahead of 507.
        ASSERT_TRUE(Call("onChangeProductionTab", {c.tab}));
        ASSERT_TRUE(Call("onDropdownMenuClassChange", {0}));
        EXPECT_EQ(ShownIds(), c.order) << "tab " << c.tab;
        // Building a new list drops the selection, so no row of the old list stays chosen.
        EXPECT_EQ(dialog->GetSelectedRow(), -1);
    }
}

TEST_F(ProductionDialogTest, TheLevelFilterReachesFourLevelsEachWay)
{
    ProductionDialog_cl* dialog = OpenAtSmith();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(Call("onDropdownMenuClassChange", {0}));
    // For the level 30 player the range is 26 to 34 with both ends included; recipes 503 and 504
    // lie one level outside it.
    ASSERT_TRUE(Call("onClickProductionPossible1", {true}));
    EXPECT_EQ(ShownIds(), (std::vector<uint32_t>{502, 506, 505, 501})) << "26 and 34 stay, 25 and 35 go";
    ASSERT_TRUE(Call("onClickProductionPossible1", {false}));
    EXPECT_EQ(ShownIds().size(), 6u);
}

TEST_F(ProductionDialogTest, GoldBeyondThirtyTwoBitsIsEnoughForTheCost)
{
    ProductionDialog_cl* dialog = OpenAtSmith();
    ASSERT_NE(dialog, nullptr);
    // Enough for one product, so gold alone decides the outcome of each case.
    PutMaterials(4);
    struct Case
    {
        int64_t gold;
        bool enough;
    };
    // The first amount is 4294967301, whose low 32 bits are just 5; a comparison cut to 32 bits
    // would call it too little. 99 and 100 mark the two sides of the cost.
    for (const Case& c : {Case{(int64_t{1} << 32) + 5, true}, Case{99, false}, Case{100, true}})
    {
        inventory->SetMoney(c.gold);
        // The tab and row are chosen again after each change of money, so that the panel is drawn
        // with the new amount.
        ASSERT_TRUE(Call("onChangeProductionTab", {1}));
        ASSERT_TRUE(Call("onClickProductionList", {0}));
        EXPECT_EQ(dialog->IsGoldSufficient(), c.enough) << c.gold;
        EXPECT_EQ(LastCall("SetMaterialGold"), (std::vector<std::string>{"Gold :", "100", std::to_string(c.gold)}));
        EXPECT_EQ(LastCall("SetMaterialEnabled"), std::vector<std::string>{c.enough ? "true" : "false"}) << c.gold;
        EXPECT_EQ(dialog->CanProduceNow(kBladeRecipe), c.enough) << c.gold;
    }
}

TEST_F(ProductionDialogTest, TheDefaultMaterialIsPlacedByItselfAndAWrongItemIsRefused)
{
    ProductionDialog_cl* dialog = OpenAtSmith();
    ASSERT_NE(dialog, nullptr);
    PutMaterials(4);
    ASSERT_TRUE(Call("onChangeProductionTab", {1}));
    ASSERT_TRUE(Call("onClickProductionList", {0}));
    EXPECT_FALSE(dialog->GetDefaultMaterialSlot().IsEmpty()) << "one base owned, one needed";
    EXPECT_EQ(dialog->GetDefaultMaterialServerId(), 9000);
    EXPECT_EQ(dialog->GetDefaultMaterialSlotNumber(), 0);
    EXPECT_EQ(dialog->GetDefaultMaterialKind(), 2);
    // A refused drop must leave the base that was already placed, as the next check shows.
    EXPECT_FALSE(dialog->DropItem(inventory->GetSlot(2, 1), 0)) << "ore is not the recipe's base";
    EXPECT_EQ(dialog->GetDefaultMaterialServerId(), 9000);
    // Dropping the same base again is accepted, even though it is already in the slot.
    EXPECT_TRUE(dialog->DropItem(inventory->GetSlot(2, 0), 0));
}

TEST_F(ProductionDialogTest, TheAnimationsEndActsOnlyOnOneCountAndEndsEveryPathThatSendsNothing)
{
    struct Case
    {
        const char* name;
        int16_t ore;
        std::vector<ScaleformScriptArg> args;
        bool producing;
        size_t sent;
        size_t shortfallLines;
    };
    // The wrong number of arguments leaves the production running. Count 0, count 300 and the
    // missing ore each end it without a request, and only the shortfall writes a chat line. The
    // valid count sends its request and keeps producing, since the end then comes with the result.
    const Case cases[] = {
        {"no argument", 4, {}, true, 0, 0},
        {"two arguments", 4, {1, 2}, true, 0, 0},
        {"count 0", 4, {0}, false, 0, 0},
        {"count 300, beyond one byte", 4, {300}, false, 0, 0},
        {"a shortfall", 3, {1}, false, 0, 1},
        {"count 3", 4, {3}, true, 1, 0},
    };
    for (const Case& c : cases)
    {
        ProductionDialog_cl* dialog = StartBlade(c.ore);
        ASSERT_NE(dialog, nullptr);
        ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
        ASSERT_NE(chat, nullptr);
        // Chat lines and movie calls pile up over the cases, so each case compares the growth and
        // not the total.
        const size_t lines = chat->GetLines().size();
        const size_t ends = Calls(ProductionDialog_cl::kRootClip, "EndProduction").size();
        ASSERT_TRUE(Call("ProductionmotionEnd", c.args)) << c.name;
        EXPECT_EQ(dialog->IsProducing(), c.producing) << c.name;
        // Every path that stops the production must tell the movie exactly once.
        EXPECT_EQ(Calls(ProductionDialog_cl::kRootClip, "EndProduction").size(), ends + (c.producing ? 0 : 1)) << c.name;
        EXPECT_EQ(chat->GetLines().size(), lines + c.shortfallLines) << c.name;
        if (c.shortfallLines) { EXPECT_EQ(chat->GetLines().back().text, u"Not enough materials"); }
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), c.sent) << c.name;
        if (c.sent)
        {
            EXPECT_EQ(sent[0].Main(), 24);
            EXPECT_EQ(sent[0].Sub(), 1);
            Testing::PeerReader fields = sent[0].Reader();
            EXPECT_EQ(fields.U32(), kSmithObject);
            EXPECT_EQ(fields.U32(), kBladeRecipe);
            // The count travels as one byte, which is why 300 is turned away: cut to a byte it
            // would read 44.
            EXPECT_EQ(fields.U8(), 3);
            EXPECT_EQ(fields.Remaining(), 0u);
        }
        // Closes the window so that the next case's Toggle opens it again instead of shutting it.
        panel->Toggle(ProductionDialog_cl::kDialogType, nullptr);
        EXPECT_FALSE(dialog->IsProducing()) << "closing ends the production";
        // Removes the smith, since the next case creates one with the same object id.
        objects.DeleteAll();
    }
}

// Before its movie goes the window lets go of its callbacks and stands as initialised again, waiting for a movie.
TEST_F(ProductionDialogTest, LettingGoOfTheMovieLeavesTheWindowInitialisedWithoutItsCallbacks)
{
    ProductionDialog_cl* dialog = OpenAtSmith();
    ASSERT_NE(dialog, nullptr);
    // With materials in stock and a recipe chosen, the button would start a production. Only the
    // missing callback can then explain why nothing happens.
    PutMaterials(4);
    ASSERT_TRUE(Call("onChangeProductionTab", {1}));
    ASSERT_TRUE(Call("onClickProductionList", {0}));
    dialog->UnregisterCallbacks();
    EXPECT_EQ(dialog->GetMovieState(), 1u);
    // The return value is left unchecked; what counts is that the window's state does not change.
    Call("onClickProductionEvent");
    EXPECT_FALSE(dialog->IsProducing()) << "the movie's button no longer reaches the window";
}

TEST_F(ProductionDialogTest, EscapeEndsAtTheDialogOnlyWhileItProduces)
{
    ProductionDialog_cl* dialog = StartBlade(4);
    ASSERT_NE(dialog, nullptr);
    // True means the key press was used up here. The test then ends the production itself to see
    // the same key passed on.
    EXPECT_TRUE(dialog->OnEscapeEvent());
    dialog->EndProduction();
    EXPECT_FALSE(dialog->OnEscapeEvent());
}

TEST_F(ProductionDialogTest, TheResultSaysWhatWasMadeAndRedrawsTheMaterials)
{
    ProductionDialog_cl* dialog = StartBlade(4);
    ASSERT_NE(dialog, nullptr);
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    // Taken before the result, because the list was already drawn when the recipe was chosen.
    const size_t lists = Calls(ProductionDialog_cl::kRootClip, "SetMaterialList").size();
    dialog->RefreshAfterProduction();
    EXPECT_FALSE(dialog->IsProducing());
    ASSERT_FALSE(chat->GetLines().empty());
    // The {0} of string 445 is filled with the product's name from its script row.
    EXPECT_EQ(chat->GetLines().back().text, u"Made Product");
    // The base has its own slot and is not part of this list, so three materials give two calls.
    EXPECT_EQ(Calls(ProductionDialog_cl::kRootClip, "SetMaterialList").size(), lists + 2) << "ore and coal again";
}
} // namespace
