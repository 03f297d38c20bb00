// The answers to the panel's questions as the server receives them, over loopback: a valuable item is warned
// about before its disassembly is asked, and only the second answer sends; an answer about an item that has
// left its slot sends nothing; a tutorial skip without a script hook leaves the maze; a repair is asked at its
// price and sent to the shop or with the tool; a my-room title with a forbidden word is refused.
#include <gtest/gtest.h>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Script/VGameHelper.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Community/PlayerContextMenu.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Inventory/ItemCursorActions.h"
#include "GameClient/UI/Inventory/ItemRepair.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "GameClient/UI/Widgets/QuillmarshContextMenu_cl.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/UI/InGame/CurrentSectorQuery.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VScriptInstance.h"
#include "tests/Support/LocalPlayer.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/UI/Help/TutorialDialog_cl.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using Testing::InGamePanelFixture;

// Drives the panel through button callbacks, icon presses and message box answers, then reads what
// arrived at a loopback peer. SetUp activates the panel, defines the boxes, connects the peer and
// looks up the inventory and the message box, so a derived fixture has to run it first. Requests
// are checked by main and sub number and often by their field bytes. Managers, tables and cursor
// are reached through shared instances, so a value changed there outlives the test unless it is
// put back. A derived fixture adds item and repair tables for the prices.
class InGamePanelConfirmationsTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        // The entries are filled in before uiText.Load(). Tests that add boxes or strings later
        // call Load() again after the change.
        for (const uint16_t id : {883, 18023, 18306})
        {
            popups[id].id = id;
            popups[id].buttonCount = 2;
        }
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        inventory = panel->Find<InventoryDialog_cl>();
        box = GetMessageBox();
    }
    void TearDown() override
    {
        // Tests leave the decompose or repair cursor set on the shared input handler, and the
        // cursor decides what a press on a slot means, so it goes back to 0 here.
        UIManager::GetInstance().GetInputHandler().SetCursorType(0, false);
        InGamePanelFixture::TearDown();
    }

    // The item id is the same for every item made here. The server id tells two items in one slot
    // apart, and the upgrade level decides whether the warning comes first: level 2 gets it, level
    // 0 does not.
    static STItemInfo Item(int64_t serverId, uint8_t upgradeLevel)
    {
        STItemInfo item;
        item.itemId = 7001;
        item.serverId = serverId;
        item.upgradeLevel = upgradeLevel;
        return item;
    }
    // What the client sent before a marker request (party leave), the marker left out.
    std::vector<Testing::PeerMessage> SentBeforeMarker() { return Testing::SentBeforeMarker(socket, Peer()); }
    // DragIcon stands for the press on the slot. The same call asks about a repair when the repair
    // cursor is set, so the cursor type has to be set before it.
    void PressWithDecomposeCursor(int32_t slot)
    {
        UIManager::GetInstance().GetInputHandler().SetCursorType(kDecomposeCursor, false);
        panel->Icons().DragIcon(kInventory, slot);
    }
    // The reserved question opens with the next frame.
    void NextFrame() { box->Update(0.0f); }

    InventoryDialog_cl* inventory = nullptr;
    MessageBoxDialog_cl* box = nullptr;
};

// Two boxes follow each other: 18023 warns, 883 asks. Answering the first only reserves the
// second, so a frame has to pass between the two answers.
TEST_F(InGamePanelConfirmationsTest, AValuableItemIsWarnedAboutAndOnlyTheSecondAnswerDisassemblesIt)
{
    // The tool's two values come back at the start of the request's fields.
    panel->CursorActions().SetDecomposeTool({1, 30});
    ASSERT_TRUE(inventory->SetItem(4, Item(900, 2)));
    PressWithDecomposeCursor(4);
    EXPECT_EQ(box->GetCurrentBoxId(), 18023);
    box->AnswerCurrent(true);
    EXPECT_TRUE(SentBeforeMarker().empty()) << "the warning sends nothing";
    NextFrame();
    EXPECT_EQ(box->GetCurrentBoxId(), 883);
    box->AnswerCurrent(true);
    const auto sent = SentBeforeMarker();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 24);
    EXPECT_EQ(sent[0].Sub(), 4);
    // Both positions have the same layout, one byte and then a 16-bit number with its low byte
    // first: 1 and 30, 0 for the tool, 2 and 4, 0 for the item.
    EXPECT_EQ(sent[0].Fields(), (std::vector<uint8_t>{1, 30, 0, 2, 4, 0})) << "the bag's slot 4 is of kind 2";
}

TEST_F(InGamePanelConfirmationsTest, AnAnswerAboutAnItemThatLeftItsSlotSendsNothing)
{
    ASSERT_TRUE(inventory->SetItem(6, Item(901, 0)));
    PressWithDecomposeCursor(6);
    EXPECT_EQ(box->GetCurrentBoxId(), 883) << "an ordinary item is asked about at once";
    // The replacement has the same item id and upgrade level and differs only in its server id,
    // 902 instead of 901. The answer therefore has to compare the server id; the slot being filled
    // is not enough.
    ASSERT_TRUE(inventory->SetItem(6, Item(902, 0)));
    box->AnswerCurrent(true);
    EXPECT_TRUE(SentBeforeMarker().empty());
}

// No scene script is set here, so the confirmed skip falls back to the request to leave the maze.
// The test with a script below covers the other path.
TEST_F(InGamePanelConfirmationsTest, ATutorialSkipWithoutAScriptHookLeavesTheMaze)
{
    Container()->CallExternal("onTutorialEndButtonClick", {});
    EXPECT_EQ(box->GetCurrentBoxId(), 18306);
    box->AnswerCurrent(true);
    const auto sent = SentBeforeMarker();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 17);
    EXPECT_EQ(sent[0].Sub(), 35);
    std::vector<uint8_t> zerosThenFlag(24, 0); // the three zero values as the request lays them out
    zerosThenFlag.push_back(1);
    // The whole field block is compared, 25 bytes in all, so an added or dropped value fails as
    // well as a changed one.
    EXPECT_EQ(sent[0].Fields(), zerosThenFlag);
    EXPECT_FALSE(panel->IsTutorialEndButtonShown());
}

// The sector query is a plain function without captures, so the sector it reports has to live
// outside the test body. The value -1 means no sector.
int32_t g_sectorForTest = -1;
int32_t SectorForTest()
{
    return g_sectorForTest;
}

TEST_F(InGamePanelConfirmationsTest, TheScriptHearsTheEpisodeFlagOfTheSectorThePlayerAskedIn)
{
    // The hook stores its two arguments as one text, such as "false false", and Heard() hands that
    // text back to the test.
    VSmartPtr<VScriptInstance> scene = Vision::GetScriptManager()->CreateScriptInstanceFromText(
        "Scripts/Scene/Tutorial.lua", "heard = ''\n"
                                      "function OnSkipTutorial(episode, second) "
                                      "heard = tostring(episode) .. ' ' .. tostring(second) end\n"
                                      "function Heard() return heard end\n");
    ASSERT_TRUE(scene);
    Vision::GetScriptManager()->SetSceneScript(scene.GetPtr());
    SetCurrentSectorQuery(&SectorForTest);
    struct Case
    {
        const char* name;
        int32_t sector;
        bool episodeDone;
        const char* heard;
    };
    // The first flag is false only in sector 10001 with the episode unfinished; a finished
    // episode, another sector or no sector gives true. The second flag is false in every row.
    const Case cases[] = {
        {"in the first sector with its episode unfinished", 10001, false, "false false"},
        {"in the first sector with its episode done", 10001, true, "true false"},
        {"in another sector", 10002, false, "true false"},
        {"outside every sector", -1, false, "true false"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // An empty list wipes the completed episodes. Otherwise the mark set in the second row
        // would remain, and the later rows would no longer show that the sector alone makes the
        // flag true.
        CQuestMgr::GetInstance().ReceiveCompleteList(nullptr, 0);
        if (c.episodeDone) CQuestMgr::GetInstance().MarkEpisodeCompleted(100009);
        g_sectorForTest = c.sector;
        Container()->CallExternal("onTutorialEndButtonClick", {});
        ASSERT_EQ(box->GetCurrentBoxId(), 18306);
        // The flag is the one of the moment the question was asked.
        g_sectorForTest = 10002;
        // The first row proves the point: reading the sector now would give 10002 and "true
        // false", while the flag kept from the question gives "false false".
        box->AnswerCurrent(true);
        std::string heard;
        // The format names only a result, so nothing is passed in and the returned string is
        // written to heard.
        ASSERT_TRUE(scene->ExecuteFunctionArg("Heard", ">s", {&heard}));
        EXPECT_EQ(heard, c.heard);
    }
    EXPECT_TRUE(SentBeforeMarker().empty()) << "the script's hook ends the tutorial, not a maze exit";
    // The completed list, the sector query and the scene script are all shared with later tests. A
    // scene script left set would send their tutorial skip to the hook instead of the server.
    CQuestMgr::GetInstance().ReceiveCompleteList(nullptr, 0);
    SetCurrentSectorQuery(nullptr);
    Vision::GetScriptManager()->SetSceneScript(nullptr);
}

// The helper sends the same request, 17 and 35, as the confirmed tutorial skip, here without a box
// being answered. Only the closing flag byte is compared.
TEST_F(InGamePanelConfirmationsTest, TheHelpersExitMazeOutsideThePlaySceneStillAsksToLeave)
{
    VGameHelper::Instance().ExitMaze();
    const auto sent = SentBeforeMarker();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 17);
    EXPECT_EQ(sent[0].Sub(), 35);
    ASSERT_FALSE(sent[0].Fields().empty());
    EXPECT_EQ(sent[0].Fields().back(), 1);
}

TEST_F(InGamePanelConfirmationsTest, TheHelpersSecondTutorialAsksForItsMapAndItsSkipNamesTheCurrentMap)
{
    // The world id is a static value. The skip request reports it, so it is set to a recognisable
    // number while the two helpers run.
    const int32_t world = GameWorldManager::s_currentWorldId;
    GameWorldManager::s_currentWorldId = 21111;
    VGameHelper::Instance().EnterTutorial2();
    VGameHelper::Instance().SkipInTutorial02();
    // Put back before the first ASSERT, because a failing ASSERT returns at once and would leave
    // 21111 for later tests.
    GameWorldManager::s_currentWorldId = world;
    const auto sent = SentBeforeMarker();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Main(), 4);
    EXPECT_EQ(sent[0].Sub(), 1);
    Testing::PeerReader move = sent[0].Reader();
    // The two move values, the flag and the number come before the map.
    move.U32();
    move.U32();
    move.U8();
    move.U32();
    // The four reads above pass over 4 + 4 + 1 + 4 = 13 bytes. The reader only moves forward, so
    // leaving one out would take the map from the wrong place.
    EXPECT_EQ(move.U16(), static_cast<uint16_t>(VGameHelper::kTutorial2Map));
    EXPECT_EQ(sent[1].Main(), 4);
    EXPECT_EQ(sent[1].Sub(), 97);
    EXPECT_EQ(sent[1].Reader().U32(), 21111u);
}

// Each tutorial moment is reported once, as its stage number 1 to 15, until the flags are reset.
TEST_F(InGamePanelConfirmationsTest, ATutorialStageIsReportedOnceUntilTheFlagsAreReset)
{
    auto* tutorial = panel->Find<TutorialDialog_cl>();
    ASSERT_NE(tutorial, nullptr);
    // Starts from unreported stages, whatever ran on this dialog before.
    tutorial->ResetShownFlags();
    // Keeps only the stage reports, main 1 and sub 20, and reads the stage from the first four
    // bytes. Each call returns what was sent since the previous one, which is why a second call
    // can expect nothing.
    const auto stagesSent = [this]
    {
        std::vector<int32_t> stages;
        for (const Testing::PeerMessage& message : SentBeforeMarker())
            if (message.Main() == 1 && message.Sub() == 20)
                stages.push_back(static_cast<int32_t>(message.Reader().U32()));
        return stages;
    };
    // Six reports give three stages. The second {1, 1001} repeats stage 1 and is dropped, and two
    // of the other pairs add no stage either.
    for (const auto& [kind, id] : std::vector<std::pair<int32_t, int32_t>>{
             {1, 1001}, {1, 1001}, {1, 1006}, {2, 1001}, {2, 30001}, {3, 100017}})
        tutorial->ReportTutorialStage(kind, id);
    EXPECT_EQ(stagesSent(), (std::vector<int32_t>{1, 9, 15}));
    // The flag of stage 1 is still set, so this report stays silent; after the reset below the
    // same pair is sent again.
    tutorial->ReportTutorialStage(1, 1001);
    EXPECT_TRUE(stagesSent().empty());
    tutorial->ResetShownFlags();
    tutorial->ReportTutorialStage(1, 1001);
    EXPECT_EQ(stagesSent(), std::vector<int32_t>{1});
}
} // namespace

namespace
{
constexpr int32_t kRepairCursor = 4;
constexpr uint32_t kRepairedSword = 7101;  // kind 1, repair key 10, grade 2, durability 100
constexpr uint32_t kCharm = 7102;          // kind 151
constexpr uint32_t kUnrepairedRing = 7103; // a kind that is never repaired
constexpr uint32_t kOrphan = 7104;         // its kind has no row

// The items share repair key, grade and full durability, so their prices differ by kind alone. The
// script id equals the item id, which lets the sword's name row be found under the same number.
tb_Item RepairItem(uint32_t id, uint32_t classify)
{
    tb_Item row{};
    row.id = id;
    row.Item_Classify = classify;
    row.repairId = 10;
    row.grade = 2;
    row.maxDurability = 100;
    row.Item_Script_ID = id;
    return row;
}

// Factors that are not listed stay 0 from the value initialisation, and a product with one of them
// is 0. The index counts in groups of six: 0 to 2 are the sword's shop factors, 3 to 5 its
// inventory mode factors, and 12 to 14 the charm's shop factors.
tb_Item_Repair RepairRow(uint32_t key, std::initializer_list<std::pair<size_t, float>> factors)
{
    tb_Item_Repair row{};
    row.id = key;
    for (const auto& [index, value] : factors)
        row.factors[index] = value;
    return row;
}

// Replaces the loaded tables with a small set written to a temporary directory, on top of the
// connected panel of the base fixture. The question text carries placeholders for the name and the
// price, so a test can compare the finished sentence.
class InGamePanelRepairTest : public InGamePanelConfirmationsTest
{
protected:
    void SetUp() override
    {
        InGamePanelConfirmationsTest::SetUp();
        // Writes every table empty first and then the ones that matter. In the opposite order the
        // empty files would replace the filled ones.
        Testing::WriteEmptyTables(root);
        // Items refer to a kind by its row id, not by its slot type: the charm names row 2, whose
        // slot type is 151. There is no row 99, which leaves kOrphan without a kind.
        std::vector<tb_Item_Classify> kinds(3);
        kinds[0].id = 1;
        kinds[0].SlotType = 1;
        kinds[1].id = 2;
        kinds[1].SlotType = 151;
        kinds[2].id = 3;
        kinds[2].SlotType = 5;
        Testing::WriteTable(root, "tb_Item_Classify", kinds);
        Testing::WriteTable<tb_Item>(root, "tb_Item",
                                     {RepairItem(kRepairedSword, 1), RepairItem(kCharm, 2),
                                      RepairItem(kUnrepairedRing, 3), RepairItem(kOrphan, 99)});
        tb_item_script sword{};
        sword.id = kRepairedSword;
        sword.itemName = u"Sword";
        Testing::WriteTable<tb_item_script>(root, "tb_item_script", {sword});
        // The repair key's row gives the first factor, the durability's the second, the grade's the third; each
        // kind group is three shop factors, then three of the inventory mode.
        Testing::WriteTable<tb_Item_Repair>(root, "tb_Item_Repair",
                                            {RepairRow(10, {{0, 2.0f}, {3, 4.0f}, {12, 5.0f}}),
                                             RepairRow(40, {{1, 3.0f}, {4, 1.5f}, {13, 2.0f}}),
                                             RepairRow(2, {{2, 1.5f}, {5, 1.0f}, {14, 0.5f}})});
        // The three repair rows lie in one table but are found by different values: 10 is the
        // items' repair key, 40 the worn sword's durability, 2 the grade. A price at another
        // durability therefore needs its own row.
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        popups[459].id = 459;
        popups[459].buttonCount = 2;
        popups[459].messageTextId = 459;
        uiStrings[459] = u"Repair {0} for {1}?";
        uiText.Load();
    }
    // Dereferences the lookup without a check, so the id must be one of the four items written in
    // SetUp.
    const tb_Item& Row(uint32_t id) const { return *GameTableManager::GetInstance()->GetItem(id); }

    Testing::TempDir root;
};

TEST_F(InGamePanelRepairTest, ThePriceIsTheProductOfTheKindsThreeFactorsAndNothingAtFullDurability)
{
    // A price needs a kind with factors, a row for the durability and some wear; where one is
    // missing the cost is 0, not an error.
    const struct
    {
        uint32_t item;
        uint8_t durability;
        bool inventoryMode;
        int32_t cost;
    } cases[] = {
        {kRepairedSword, 40, false, 9},  // 2 x 3 x 1.5
        {kRepairedSword, 40, true, 6},   // 4 x 1.5 x 1
        {kRepairedSword, 100, false, 0}, // full durability
        {kRepairedSword, 41, false, 0},  // no row for that durability
        {kCharm, 40, false, 5},          // 5 x 2 x 0.5
        {kUnrepairedRing, 40, false, 0}, {kOrphan, 40, false, 0},
    };
    // The durability is converted to int for the failure text, since a uint8_t would be printed as
    // a character.
    for (const auto& c : cases)
        EXPECT_EQ(ItemRepair::CalcRepairCost(Row(c.item), c.durability, c.inventoryMode), c.cost)
            << c.item << " at " << int{c.durability};
}

TEST_F(InGamePanelRepairTest, TheNpcsCreditDiscountLowersTheShopsPriceButNotTheInventoryModes)
{
    // League skill 6 adds 100 x its value to the shop discount's rate of 10000: 50 % here.
    CLeagueManager::GetInstance().SetLeagueSkillValue(6, 50);
    // 9 x 0.5 is 4.5, cut to 4, and 9 - 4 leaves 5. Cutting the discounted price instead of the
    // discount would give 4.
    EXPECT_EQ(ItemRepair::CalcRepairCost(Row(kRepairedSword), 40, false), 5) << "9 - truncate(9 x 0.5)";
    EXPECT_EQ(ItemRepair::CalcRepairCost(Row(kRepairedSword), 40, true), 6) << "the inventory mode's price stays";
    // The skill value belongs to the shared league manager. Left at 50 it would lower the shop
    // price of 9 that other tests expect.
    CLeagueManager::GetInstance().SetLeagueSkillValue(6, 0);
}

// The shop discounts the worn items' sum once: the equipment's own sum carries no discount of its own.
TEST_F(InGamePanelRepairTest, TheWornItemsRepairCostIsThePlainProductWhateverTheCredit)
{
    auto* equipment = FindDialog<EquipmentDialog_cl>();
    ASSERT_NE(equipment, nullptr);
    STItemInfo sword = STItemInfo::Zeroed();
    sword.itemId = static_cast<int32_t>(kRepairedSword);
    sword.serverId = 8101;
    sword.count = 1;
    // 40 is the durability that has a factor row; the zeroed default would not give the price of
    // 9.
    sword.durability = 40;
    equipment->SetSlotItem(EquipmentDialog_cl::kAbilityContainer, 0, sword);
    // The same 50 % that brings the shop's price down to 5 in the test above, so a discount
    // applied to this sum would show.
    CLeagueManager::GetInstance().SetLeagueSkillValue(6, 50);
    EXPECT_EQ(equipment->GetRepairCost(), 9) << "2 x 3 x 1.5, not discounted here";
    CLeagueManager::GetInstance().SetLeagueSkillValue(6, 0);
    equipment->ClearAll();
}

TEST_F(InGamePanelRepairTest, ARepairPressAsksWithTheNameAndPriceAndTheAnswerRepairsAtTheShopOrWithTheTool)
{
    STItemInfo sword;
    sword.itemId = kRepairedSword;
    sword.serverId = 910;
    sword.durability = 40;
    ASSERT_TRUE(inventory->SetItem(4, sword));
    auto* shop = panel->Find<ShopDialog_cl>();
    ASSERT_NE(shop, nullptr);
    // The shop's request starts with this object id as four bytes, 77, 0, 0, 0.
    shop->SetNpcObjectId(77);
    UIManager::GetInstance().GetInputHandler().SetCursorType(kRepairCursor, false);
    panel->Icons().DragIcon(kInventory, 4);
    EXPECT_EQ(box->GetCurrentBoxId(), 459);
    const auto asked = Container()->InvocationsOn("InGamePanel");
    bool shown = false;
    // Looks through all arguments of each OpenMessageBox call, because the finished sentence
    // matters here and not its position among them.
    for (const auto& call : asked)
        for (const auto& arg : call.args)
            shown = shown || (call.function == "OpenMessageBox" && arg.GetString() == "Repair Sword for 9?");
    EXPECT_TRUE(shown);
    box->AnswerCurrent(true);
    auto sent = SentBeforeMarker();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 24);
    EXPECT_EQ(sent[0].Sub(), 9);
    EXPECT_EQ(sent[0].Fields(), (std::vector<uint8_t>{77, 0, 0, 0, 2, 4, 0})) << "the bag's slot 4 is of kind 2";

    // With the flag set, the same press and answer send sub 8 instead of 9, and the tool's
    // position takes the place of the shop's object id. The item's three bytes stay the same.
    inventory->SetRepairByTool(true);
    inventory->SetRepairTool({1, 30});
    panel->Icons().DragIcon(kInventory, 4);
    box->AnswerCurrent(true);
    sent = SentBeforeMarker();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 8);
    EXPECT_EQ(sent[0].Fields(), (std::vector<uint8_t>{1, 30, 0, 2, 4, 0})) << "the bag's slot 4 is of kind 2";

    // The question is asked about server id 910, then 911 is put in the slot before the answer. As
    // with disassembly, the answer goes by the server id.
    panel->Icons().DragIcon(kInventory, 4);
    sword.serverId = 911;
    ASSERT_TRUE(inventory->SetItem(4, sword));
    box->AnswerCurrent(true);
    EXPECT_TRUE(SentBeforeMarker().empty()) << "another item lies in the slot now";
}
} // namespace

namespace
{
TEST_F(InGamePanelConfirmationsTest, ARoomTitleWithAForbiddenWordIsRefusedAndAPlainOneIsSent)
{
    Testing::TempDir root;
    Testing::WriteEmptyTables(root);
    tb_ChattingFilter filter{};
    filter.id = 1;
    filter.word = u"grime";
    Testing::WriteTable<tb_ChattingFilter>(root, "tb_ChattingFilter", {filter});
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    uiStrings[49600] = u"Notice";
    uiStrings[49620] = u"That word may not be used.";
    uiText.Load();

    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    // The list is built from the chat filter table, so this has to follow LoadAll.
    chat->BuildSlangList();
    std::u16string text = u"no Grime here";
    // The text is changed in place and the result tells whether something was found. Case is
    // ignored: "Grime" matches "grime" and becomes five asterisks, one for each letter.
    EXPECT_TRUE(chat->FilterSlang(text));
    EXPECT_EQ(text, u"no ***** here");
    text = u"clean";
    EXPECT_FALSE(chat->FilterSlang(text));

    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    // The panel has to be showing, or the expectations on closing it would prove nothing. The
    // empty title closes it, so it is shown again before the last attempt.
    rooms.SetSettingVisible(true);
    Container()->CallExternal("onMyroomSettingBtnClick", {2, "The GRIME room"});
    EXPECT_NE(box->GetCurrentBoxId(), 49008);
    EXPECT_TRUE(SentBeforeMarker().empty()) << "a filtered title sends nothing";
    EXPECT_TRUE(rooms.IsSettingVisible()) << "the player may try another title";
    Container()->CallExternal("onMyroomSettingBtnClick", {2, ""});
    EXPECT_TRUE(SentBeforeMarker().empty()) << "nor an empty one";
    EXPECT_FALSE(rooms.IsSettingVisible()) << "an empty title closes the setting panel";
    rooms.SetSettingVisible(true);
    Container()->CallExternal("onMyroomSettingBtnClick", {2, "Cosy"});
    EXPECT_FALSE(rooms.IsSettingVisible()) << "so does a sent one";
    const auto sent = SentBeforeMarker();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 38);
    EXPECT_EQ(sent[0].Sub(), 20);
    ASSERT_FALSE(sent[0].Fields().empty());
    // The first value passed by the button, 2, arrives as the request's first byte.
    EXPECT_EQ(sent[0].Fields().front(), 2);
}
TEST_F(InGamePanelConfirmationsTest, TheRoomMenuRecommendsTheRoomBeingVisitedAndNothingOutsideARoom)
{
    Container()->CallExternal("onClickMyroomMenuRecommend", {});
    EXPECT_TRUE(SentBeforeMarker().empty()) << "outside a room";
    CMyRoomMgr::GetInstance().EnterRoom(77);
    Container()->CallExternal("onClickMyroomMenuRecommend", {});
    // Leaves before the assertions, so that a failing one does not keep room 77 in the shared
    // manager. The single message expected below also shows that entering and leaving this way
    // send nothing.
    CMyRoomMgr::GetInstance().LeaveRoom();
    const auto sent = SentBeforeMarker();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 38);
    EXPECT_EQ(sent[0].Sub(), 64);
    ASSERT_FALSE(sent[0].Fields().empty());
    // Only the lowest byte of the room number is compared, which is enough for 77.
    EXPECT_EQ(sent[0].Fields().front(), 77);
}

// The my-room HUD's inventory button asks for the cube inventory open or closed; the room menu's button toggles it,
// but not while furniture is being placed.
TEST_F(InGamePanelConfirmationsTest, TheRoomButtonsOpenAndCloseTheCubeInventory)
{
    constexpr int32_t kCubeInventory = 52;
    const auto* cubes = panel->DialogOfType(kCubeInventory);
    ASSERT_NE(cubes, nullptr);
    Container()->CallExternal("onMyroomButtonClick", {true});
    EXPECT_TRUE(cubes->IsOpen());
    // The HUD's button passes the wanted state, so a second true changes nothing. The room menu's
    // button, value 2, carries no state and toggles.
    Container()->CallExternal("onMyroomButtonClick", {true});
    EXPECT_TRUE(cubes->IsOpen()) << "already as asked";
    Container()->CallExternal("onMyroomButtonClick", {false});
    EXPECT_FALSE(cubes->IsOpen());

    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    // Edit mode drives the dialog itself: 1 opens it and holds it open against the menu button, 0
    // closes it even though the button was pressed in between.
    rooms.SetEditMode(1);
    EXPECT_TRUE(cubes->IsOpen()) << "furnishing opens it";
    Container()->CallExternal("onMyroomMenuBtnClick", {2});
    EXPECT_TRUE(cubes->IsOpen()) << "not closed by the button while furnishing";
    rooms.SetEditMode(0);
    EXPECT_FALSE(cubes->IsOpen()) << "the end of furnishing closes it";
    Container()->CallExternal("onMyroomMenuBtnClick", {2});
    EXPECT_TRUE(cubes->IsOpen());
    const auto shown = Container()->InvocationsOn("CubeInventory");
    // The log still holds the calls of the earlier openings, so only the last one is looked at.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().function, "SetVisibleCloseBtn");
    EXPECT_EQ(shown.back().args, std::vector<VScaleformValue>{VScaleformValue(true)}) << "with its close button";
    Container()->CallExternal("onMyroomMenuBtnClick", {2});
    EXPECT_FALSE(cubes->IsOpen());
}

// The room menu marks the visited room a favourite or not, and leaves the room only once the player confirms
// pop-up 49008.
TEST_F(InGamePanelConfirmationsTest, TheRoomMenuMarksAFavouriteAndLeavesTheRoomOnceConfirmed)
{
    popups[49008].id = 49008;
    popups[49008].buttonCount = 2;
    uiText.Load();
    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    // Outside a room both buttons do nothing: the favourite sends no request and the leave button
    // does not even ask.
    Container()->CallExternal("onClickMyroomMenuFavorite", {});
    Container()->CallExternal("onMyroomMenuBtnClick", {3});
    EXPECT_TRUE(SentBeforeMarker().empty()) << "outside a room";
    EXPECT_NE(box->GetCurrentBoxId(), 49008);

    rooms.EnterRoom(77);
    // With this board info the room already counts as a favourite, so the button sends the
    // opposite state, 0, after the room number.
    rooms.UpdateBoardInfo(0, 0, false, true);
    Container()->CallExternal("onClickMyroomMenuFavorite", {});
    auto sent = SentBeforeMarker();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 65);
    Testing::PeerReader reader = sent[0].Reader();
    EXPECT_EQ(reader.U32(), 77u);
    EXPECT_EQ(reader.U8(), 0) << "a favourite is taken off";

    Container()->CallExternal("onMyroomMenuBtnClick", {3});
    EXPECT_EQ(box->GetCurrentBoxId(), 49008);
    EXPECT_TRUE(SentBeforeMarker().empty()) << "nothing before the answer";
    // A refusal uses up the question, so the leave button has to be pressed again before it can be
    // confirmed.
    box->AnswerCurrent(false);
    EXPECT_TRUE(SentBeforeMarker().empty()) << "the player stays";
    Container()->CallExternal("onMyroomMenuBtnClick", {3});
    // Shown on purpose, so that the refresh after the confirmed leave has something to hide.
    rooms.SetSettingVisible(true);
    box->AnswerCurrent(true);
    sent = SentBeforeMarker();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 38);
    EXPECT_EQ(sent[0].Sub(), 19);
    EXPECT_FALSE(rooms.IsSettingVisible()) << "the room's menus are refreshed after the request";
    // The room is left as soon as the request is sent; the test gives no reply from the server.
    EXPECT_FALSE(rooms.IsInRoom());

    rooms.LeaveRoom();
}

// The league invitation from the player menu: a full league asks 21022 and sends nothing, a member without the
// invitation right is told so in the chat, and otherwise the invitation goes out with both names and ids.
TEST_F(InGamePanelConfirmationsTest, ALeagueInvitationNeedsTheRightAndRoomInTheLeague)
{
    Testing::TempDir root;
    Testing::WriteEmptyTables(root);
    tb_League_Info levelTwo{};
    levelTwo.id = 1;
    levelTwo.level = 2;
    levelTwo.maxMembers = 20;
    Testing::WriteTable<tb_League_Info>(root, "tb_League_Info", {levelTwo});
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    // The lookup goes by level and not by row id: the row has id 1 and level 2. A level without a
    // row gives 0.
    EXPECT_EQ(CLeagueManager::FindGlobalEntryValue(2), 20);
    EXPECT_EQ(CLeagueManager::FindGlobalEntryValue(3), 0);
    popups[21022].id = 21022;
    popups[21022].buttonCount = 1;
    uiStrings[28203] = u"Only officers may invite.";
    uiText.Load();

    CObjectMng objects;
    Testing::MakeLocalPlayer(objects, 7, "Mara");
    ASSERT_NE(objects.CreatePlayer(hkvVec3(), "Rival", 1, 42, false, 0).GetPtr(), nullptr);
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    STLeagueInfo league;
    league.name = u"Reeds";
    // flag2 is the league's level and picks the limit of 20 from the table; value3 is the current
    // number of members. The player, id 7, is the master at first, so the right to invite is not
    // in question yet.
    league.flag2 = 2;
    league.value3 = 20;
    league.masterId = 7;
    leagues.SetMyLeagueInfo(&league);
    auto* menu = panel->Find<QuillmarshContextMenu_cl>();
    // Opens the menu on player 42 and picks the invitation entry, 10007. A failing ASSERT inside
    // leaves only this lambda, and the test goes on.
    auto invite = [&]
    {
        ASSERT_TRUE(PlayerContextMenu::Open(*panel, 42));
        EXPECT_TRUE(menu->Select(10007));
    };

    invite();
    EXPECT_EQ(box->GetCurrentBoxId(), 21022) << "20 members of 20";
    EXPECT_TRUE(SentBeforeMarker().empty());
    // Answers the notice, so the box is done with before the next attempt.
    box->AnswerCurrent(true);

    // 19 of 20 leaves one place, which is enough for the invitation to go out.
    league.value3 = 19;
    leagues.SetMyLeagueInfo(&league);
    invite();
    auto sent = SentBeforeMarker();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 34);
    EXPECT_EQ(sent[0].Sub(), 19);
    // The order is league name, invited player, inviting player, then the inviter's id and the
    // invited player's id; the names and the ids run in opposite order.
    Testing::PeerReader reader = sent[0].Reader();
    EXPECT_EQ(reader.WStr(), u"Reeds");
    EXPECT_EQ(reader.WStr(), u"Rival");
    EXPECT_EQ(reader.WStr(), u"Mara");
    EXPECT_EQ(reader.U32(), 7u);
    EXPECT_EQ(reader.U32(), 42u);

    // Another master takes away the right that came with the role, so from here the player's grade
    // decides.
    league.masterId = 99;
    league.authGrade[2] = 0x2;
    leagues.SetMyLeagueInfo(&league);
    STLeagueMemberInfo own;
    // Ties character 7 to grade 2, and that grade is the index into authGrade.
    own.charId = 7;
    own.value1 = 2;
    leagues.SetMembers(&own);
    invite();
    EXPECT_TRUE(SentBeforeMarker().empty()) << "grade 2 lacks the invitation right";
    ASSERT_FALSE(FindDialog<ChattingDialog_cl>()->GetLines().empty());
    EXPECT_EQ(FindDialog<ChattingDialog_cl>()->GetLines().back().text, u"Only officers may invite.");
    EXPECT_EQ(FindDialog<ChattingDialog_cl>()->GetLines().back().channelType, 4);

    // 0x3 is 0x2 with bit 0x1 added, and 0x1 is the invitation right. The rest of the setup is
    // unchanged, so this bit alone lets the invitation through.
    league.authGrade[2] = 0x3;
    leagues.SetMyLeagueInfo(&league);
    invite();
    EXPECT_EQ(SentBeforeMarker().size(), 1u);
    EXPECT_FALSE(leagues.HasAuthority(55, 0x1)) << "not a member";
    // Drops the league from the shared manager, so later tests do not start with the player in
    // "Reeds".
    leagues.ResetLeagueInfo();
}
// The arrange menu's buttons reach the room's placement layer: removing a piece that was never placed only
// drops the selection and asks the server nothing.
TEST_F(InGamePanelConfirmationsTest, TheArrangeMenuRemovingAPieceNeverPlacedOnlyCancelsTheSelection)
{
    CBatchLayer layer(nullptr);
    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    // The manager reaches the layer through this function, which refers to a local object of the
    // test. The other services stay empty.
    rooms.SetServices({.placementLayer = [&layer] { return &layer; }});
    layer.GetEditObject().m_serial = 5;
    // Selects the layer's own edit object, a piece still being arranged and not yet placed in the
    // room. Its serial number does not make it count as placed.
    layer.SelectObject(&layer.GetEditObject());
    ASSERT_NE(layer.GetSelectedObject(), nullptr);
    Container()->CallExternal("onMyroomArrangeBtnClick", {3});
    EXPECT_EQ(layer.GetSelectedObject(), nullptr);
    EXPECT_TRUE(SentBeforeMarker().empty());
    // Has to happen before the test ends: the service would otherwise refer to a layer that no
    // longer exists.
    rooms.SetServices({});
}
} // namespace
