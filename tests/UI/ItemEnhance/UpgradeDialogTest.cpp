// The upgrade window over the shipped "upgrade" movie: the guide messages of what is short, the shield offered
// only from level 4, an item that moved in the inventory found again by its server id when the effect ends and
// sends (24,2), each upgrade result with its sound and its kind of result; the evolution tab taking grade 4 at
// level 9 only; the trade list of the NPC's groups, skipping a row that trades nothing, with its maximum.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/ItemEnhance/UpgradeDialog_cl.h"
#include "GameClient/UI/ItemEnhance/UpgradeResultUI_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"
#include "tests/UI/ItemEnhance/ItemEnhanceTesting.h"

namespace
{
// Drives the upgrade window from outside: items and money go into the inventory and the player,
// Call() plays the movie's part, and the tests read back what the window told the movie, what it
// sent to the peer and whether the panel's item lock is held. The expected costs, limits and rates
// come from the tables of UpgradeRows(), so a number changed there changes the tests. Stock and
// money belong in place before a target is set, since the guide text and button states are read
// from the calls that setting it makes. An upgrade runs from target to click, confirmation at the
// higher levels, effect and the effect's end, and only that end sends the request.
constexpr uint32_t kUpgradeBlade = 92001;
constexpr uint32_t kUpgradePlainBlade = 92002;
constexpr uint32_t kUpgradeFreeBlade = 92003;
constexpr uint32_t kUpgradeOre = 92010;
constexpr uint32_t kUpgradeDust = 92011;
constexpr uint32_t kUpgradeShield = 800001001;
constexpr uint32_t kUpgradeEvolved = 92020;
constexpr uint32_t kUpgradeEssence = 92021;
constexpr uint32_t kUpgradeGiven = 92030;
constexpr uint32_t kUpgradeGot = 92031;
// The row is the NPC's table entry, the id its object in the world. Requests carry the id, so 4000
// and not 40 is what the peer must read.
constexpr uint32_t kUpgradeNpcRow = 40;
constexpr uint32_t kUpgradeNpcId = 4000;

// Builds the tables by position and then adjusts single rows by index, so a new item belongs at
// the end of both the item list and the id list below; inserted earlier, it would shift the
// upgrade and evolution links onto other items.
Testing::CharacterTableRows UpgradeRows()
{
    using Testing::EnhanceItemRow;
    using Testing::EnhanceScriptRow;
    Testing::CharacterTableRows rows;
    rows.classifications = {Testing::EnhanceClassifyRow(1), Testing::EnhanceClassifyRow(120100),
                            Testing::EnhanceClassifyRow(59, 59)};
    rows.classifications[0].SlotType = 1;
    rows.items = {EnhanceItemRow(kUpgradeBlade, 1, 4), EnhanceItemRow(kUpgradePlainBlade, 120100, 2), EnhanceItemRow(kUpgradeOre, 1),
                  EnhanceItemRow(kUpgradeDust, 1),     EnhanceItemRow(kUpgradeShield, 59),          EnhanceItemRow(kUpgradeEvolved, 1, 5),
                  EnhanceItemRow(kUpgradeEssence, 1),  EnhanceItemRow(kUpgradeGiven, 1),            EnhanceItemRow(kUpgradeGot, 1),
                  EnhanceItemRow(kUpgradeFreeBlade, 1, 4)};
    // Index 9 is the free blade, the only item on reinforce row 2; the other two blades use row 1.
    // The ore gets no link here, which is why the item menu test finds no upgrade entry on it.
    rows.items[9].reinforceId = 2;
    rows.items[0].reinforceId = 1;
    rows.items[0].f49_51[2] = 1; // the evolution row
    rows.items[1].reinforceId = 1;
    for (const uint32_t id : {kUpgradeBlade, kUpgradePlainBlade, kUpgradeOre, kUpgradeDust, kUpgradeShield, kUpgradeEvolved, kUpgradeEssence, kUpgradeGiven, kUpgradeGot, kUpgradeFreeBlade})
        rows.itemScripts.push_back(EnhanceScriptRow(id, u"Item" + std::u16string(1, u'A' + (id % 26)), u"icon"));
    // The generated names are "Item" and a letter from the id modulo 26; this one is fixed because
    // the result test expects the text "Blade +6".
    rows.itemScripts[0].itemName = u"Blade";
    tb_Reinforce reinforce;
    reinforce.id = 1;
    // The first value is the highest level, which takes the menu entry away at level 10; the
    // second is the number of attempts, which must come back as an upgradeCountMax of 3.
    reinforce.f2_4 = {10, 3, 0};
    for (int32_t level = 0; level < 10; ++level)
    {
        // The array holds four blocks of ten, one entry per level, so level 5 reads its ether at
        // index 5, its gold at 15 and its first material at 35. With the same price at every
        // level, a test can change the level without changing what is short.
        reinforce.f5_44[level] = 100;       // ether
        reinforce.f5_44[10 + level] = 500;  // gold
        reinforce.f5_44[20 + level] = 0;    // soul points
        reinforce.f5_44[30 + level] = kUpgradeOre; // first material
        reinforce.f45_54[level] = 2;
        reinforce.f55_64[level] = kUpgradeDust;
        reinforce.f65_74[level] = 1;
        reinforce.f75_84[level] = 10.0f * static_cast<float>(level + 1);
    }
    // A copy of the finished row in which only the id and the attempt limit differ. A limit of 0
    // means unlimited and brings up the "No limit" text.
    tb_Reinforce unlimited = reinforce;
    unlimited.id = 2;
    unlimited.f2_4[1] = 0;
    rows.reinforces = {reinforce, unlimited};
    tb_Item_Evolution evolution;
    evolution.id = 1;
    evolution.f2 = 1;
    // One essence is the whole price, and the product stands at index 5. The evolution test
    // therefore needs a single essence in the inventory to see its button enabled.
    evolution.f4_14 = {kUpgradeEssence, 1, 0, 0, 0, kUpgradeEvolved, 0, 0, 0, 0, 0};
    rows.evolutions = {evolution};
    // The rate reads "give so many, get so many": row 1 takes 3 and returns 2. Row 2 returns 0 and
    // must be skipped, and row 3 is valid but in group 6, which the NPC below does not list.
    const auto exchange = [](uint32_t id, uint8_t group, uint8_t give, uint8_t unit)
    {
        tb_Reinforce_Exchange row;
        row.id = id;
        row.f2 = group;
        row.f3 = kUpgradeGiven;
        row.f4 = give;
        row.f5 = kUpgradeGot;
        row.f6 = unit;
        return row;
    };
    rows.reinforceExchanges = {exchange(1, 5, 3, 2), exchange(2, 5, 3, 0), exchange(3, 6, 1, 1)};
    rows.npcs = {Testing::NpcRow(kUpgradeNpcRow)};
    rows.npcs[0].exchangeGroups = {5, 0, 0};
    tb_item_Title_Value title;
    title.id = 7;
    // The two filled entries tell the kinds apart: the stat line test expects 100 + 29 = 129, so
    // the 50 of kind 76 must stay out of that line, where it would give 179.
    title.statKinds = {0, 77, 76};
    title.statValues = {0, 29, 50};
    rows.titleValues = {title};
    return rows;
}

// Builds the server's record of a blade. The server id is what the window follows when the item
// moves, so two items in one test need different ids; the fixed attack of 100 makes a percentage
// bonus readable straight from the result.
STItemInfo UpgradeBladeRecord(int64_t serverId, uint8_t level, uint8_t upgradeCount = 0, uint32_t itemId = kUpgradeBlade)
{
    STItemInfo item = Testing::ItemRecord(static_cast<int32_t>(itemId), serverId);
    item.upgradeLevel = level;
    item.upgradeCount = upgradeCount;
    item.attack = 100;
    return item;
}

class UpgradeDialogTest : public Testing::DialogFixture<UpgradeDialog_cl>
{
protected:
    // Strings and pop-up rows are filled in before uiText.Load(), so new ones belong above it. The
    // peer is connected before any request can be made, and 1000 of each currency covers an
    // upgrade at 500 gold and 100 ether, leaving tests to lower it where they want a shortage.
    void SetUp() override
    {
        DialogFixture::SetUp();
        movies.RegisterMovieScript("upgraderesult.gfx", Testing::SampleMovie("upgraderesult"));
        uiStrings[993] = u"Short of {0}";
        uiStrings[3113] = u"gold";
        uiStrings[3115] = u"ether";
        uiStrings[18700] = u"No limit";
        uiStrings[994] = u"Ready";
        uiStrings[966] = u"Shield";
        // Three of these boxes are told apart by id in the tests: 980 confirms an upgrade without
        // a shield, 18035 one with a shield, and 6056 a trade. Button texts 1 and 2 are the Ok and
        // Cancel set just below.
        for (const uint16_t id : {960, 980, 18035, 6056})
            popups[id] = Testing::PopUpRow(id, 2, 993, 0, {1, 2, 0});
        uiStrings[1] = u"Ok";
        uiStrings[2] = u"Cancel";
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        inventory = FindDialog<InventoryDialog_cl>();
        ASSERT_NE(inventory, nullptr);
        SetMoney(1000, 1000);
    }
    // Undoes the setup from the inside out: the inventory is emptied first, then the world objects
    // and the player go, and the base fixture comes last because the inventory dialog was found
    // through it.
    void TearDown() override
    {
        for (const int32_t kind : {2, 4, 13})
            inventory->ClearKind(kind);
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    void SetMoney(uint64_t gold, int64_t ether)
    {
        player.ScriptValues().SetGold(gold);
        player.Status().Wallet().SetEther(ether);
    }
    // Writes into inventory kind 2, the same 2 the requests later carry in front of a place. The
    // returned slot can go straight into SetUpgradeTarget; putting an item into an occupied slot
    // replaces its record, which the looped tests use to start each case afresh.
    VUserInterfaceItem* Put(int32_t slot, const STItemInfo& item)
    {
        EXPECT_TRUE(inventory->UpdateSlotItem(2, slot, item));
        return inventory->GetSlot(2, slot);
    }
    // One attempt takes 2 ore and 1 dust, so 5 of each is enough. Slots 20 and 21 stay clear of
    // the low slots used for blades and of slot 30, used for the shield.
    void PutMaterials(int16_t ore, int16_t dust)
    {
        Put(20, Testing::ItemRecord(kUpgradeOre, 9020, ore));
        Put(21, Testing::ItemRecord(kUpgradeDust, 9021, dust));
    }
    // Enters the window through the movie's external call, the way a click or a finished animation
    // does. A true result says only that the call was taken: it is also true for an effect end
    // that sends nothing, so tests check the outcome separately.
    bool Call(const char* name, std::vector<ScaleformScriptArg> args = {})
    {
        UpgradeDialog_cl* dialog = Dialog();
        return dialog->GetMovieValue(UpgradeDialog_cl::kRootClip).GetMovie()->CallExternal(name, std::move(args));
    }
    // Remembers how many calls the movie has had so far. Taken just before an action, it lets
    // Since() leave out everything the opening and earlier targets caused.
    size_t Mark() const { return CallCount(UpgradeDialog_cl::kRootClip); }
    std::vector<std::vector<std::string>> Since(size_t mark, const char* function) const
    {
        return Calls(UpgradeDialog_cl::kRootClip, function, mark);
    }
    // Each call hands over only what was sent since the previous one, so a test can check one
    // step, call it again and expect nothing.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }

    // Members are initialised in this order: the tables stand before the player is made, and
    // player refers to an object created in objects, so it must stay below it.
    const Testing::CharacterTables tables{UpgradeRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
    InventoryDialog_cl* inventory = nullptr;
};

// Runs one open window through four states. At 500 gold and 100 ether a purse of 10 and 10 is
// short of both, yet exactly one message is expected and it names the ether. Level 2 gives an
// empty text with a usable button, while the levels from 4 up give "Ready".
TEST_F(UpgradeDialogTest, TheGuideMessagesSayWhatIsShortAndTheShieldComesFromLevelFour)
{
    struct Case
    {
        const char* name;
        uint64_t gold;
        int64_t ether;
        uint32_t item;
        uint8_t level;
        int16_t shields;
        std::vector<std::vector<std::string>> guides;
        std::string upText;
        std::string button;
        std::string shieldUsable;
    };
    const Case cases[] = {
        {"gold and ether short", 10, 10, kUpgradeBlade, 5, 1, {{"Short of ether", "false"}}, "", "false", "true"},
        {"no limit", 1000, 1000, kUpgradeFreeBlade, 5, 1, {{"Ready", "true"}}, "No limit", "true", "true"},
        {"below level 4", 1000, 1000, kUpgradeBlade, 2, 1, {{"", "true"}}, "", "true", "false"},
        {"no shields", 1000, 1000, kUpgradeBlade, 6, 0, {{"Ready", "true"}}, "", "true", "false"},
    };
    UpgradeDialog_cl* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    PutMaterials(5, 5);
    for (const Case& c : cases)
    {
        SetMoney(c.gold, c.ether);
        // The shield slot is emptied for every case, otherwise the shield of an earlier case would
        // still lie there when the case without shields runs.
        inventory->ClearSlot(2, 30, false);
        if (c.shields > 0) Put(30, Testing::ItemRecord(kUpgradeShield, 9030, c.shields));
        const size_t mark = Mark();
        ASSERT_TRUE(dialog->SetUpgradeTarget(Put(3, UpgradeBladeRecord(901, c.level, 0, c.item)))) << c.name;
        // The whole list is compared, so a second guide message for one target fails too; the
        // checks after it look only at the last call.
        EXPECT_EQ(Since(mark, "SetUpgradeGuideMessage"), c.guides) << c.name;
        EXPECT_EQ(Since(mark, "SetUpText").back()[2], c.upText) << c.name;
        EXPECT_EQ(Since(mark, "SetUpgeadeButtonEnabled").back(), std::vector<std::string>{c.button}) << c.name;
        // Despite the function's name, the first argument is expected to be "true" when the shield
        // can be used: it needs both level 4 or higher and a shield in the inventory.
        EXPECT_EQ(Since(mark, "SetSlotdisabled").back()[0], c.shieldUsable) << c.name;
    }
}

TEST_F(UpgradeDialogTest, AnItemMovedInTheInventoryIsFoundByItsServerIdAndTheRequestCarriesItsNewPlace)
{
    UpgradeDialog_cl* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    PutMaterials(5, 5);
    ASSERT_TRUE(dialog->SetUpgradeTarget(Put(3, UpgradeBladeRecord(901, 2))));
    // Copied by value before the slot is cleared, because the slot's own record does not survive
    // the next line. The copy keeps server id 901, which is all the window has to find it by.
    const STItemInfo moved = inventory->GetSlot(2, 3)->GetItem();
    inventory->ClearSlot(2, 3, false);
    Put(7, moved);
    const size_t mark = Mark();
    ASSERT_TRUE(Call("onClickUpgradeEvent"));
    EXPECT_EQ(Since(mark, "StartUpgradeEffect").size(), 1u) << "below level 4 no confirmation is asked";
    EXPECT_TRUE(panel->IsItemProcessLocked());
    ASSERT_TRUE(Call("EndUpgradeEffect"));
    EXPECT_FALSE(panel->IsItemProcessLocked());
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 24);
    EXPECT_EQ(sent[0].Sub(), 2);
    // The request is 11 bytes: the NPC's id (4), the shield flag (1), the shield's kind and place
    // (1 + 2), then the item's kind and place (1 + 2). Without a shield its fields are still sent
    // as zeros, so the item's place is at a fixed offset.
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U32(), 0u) << "opened without an NPC";
    EXPECT_EQ(fields.U8(), 0) << "no shield";
    EXPECT_EQ(fields.U8(), 0);
    EXPECT_EQ(fields.U16(), 0);
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 7) << "the item's new place";
    EXPECT_TRUE(fields.Ok());
    EXPECT_EQ(fields.Remaining(), 0u);
}

TEST_F(UpgradeDialogTest, AConfirmedShieldedUpgradeSendsTheShieldsPlaceAndTheSecondButtonTakesTheShieldOff)
{
    UpgradeDialog_cl* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    PutMaterials(5, 5);
    Put(30, Testing::ItemRecord(kUpgradeShield, 9030, 1));
    ASSERT_TRUE(dialog->SetUpgradeTarget(Put(3, UpgradeBladeRecord(901, 5))));
    // The argument 1 lays the shield in. That changes the question asked on the next click from
    // box 980 to box 18035.
    ASSERT_TRUE(Call("onClickUpgradePossible", {1}));
    EXPECT_TRUE(dialog->IsShieldUsed());
    ASSERT_TRUE(Call("onClickUpgradeEvent"));
    MessageBoxDialog_cl* box = GetMessageBox();
    EXPECT_EQ(box->GetCurrentBoxId(), 18035);
    box->AnswerCurrent(true);
    ASSERT_TRUE(Call("EndUpgradeEffect"));
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    Testing::PeerReader fields = sent[0].Reader();
    fields.U32();
    EXPECT_EQ(fields.U8(), 1);
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 30) << "the shield's place";
    // No result has come back from the server, so target and shield are still in place and the
    // same question appears again. This time the second button is not a plain cancel: it removes
    // the shield and starts no effect, so the lock stays free.
    ASSERT_TRUE(Call("onClickUpgradeEvent"));
    EXPECT_EQ(box->GetCurrentBoxId(), 18035);
    box->AnswerCurrent(false);
    EXPECT_FALSE(dialog->IsShieldUsed());
    EXPECT_FALSE(panel->IsItemProcessLocked());
}

TEST_F(UpgradeDialogTest, EachResultPlaysItsSoundShowsItsKindAndOnlyABrokenItemIsNotPlacedAgain)
{
    struct Case
    {
        uint8_t result;
        const char* sound;
        std::string kind;
        bool placedAgain;
    };
    const Case cases[] = {{1, "Upgrade_Success", "0", true},
                          {2, "Upgrade_Failed", "1", true},
                          {3, "Upgrade_Break", "2", false},
                          {4, "Item_Shield_Break", "3", true}};
    Testing::UISoundLog sounds;
    UpgradeDialog_cl* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    auto* widget = panel->Find<UpgradeResultUI_cl>();
    // The first request makes the panel load the result movie, and the two pumps bring it in.
    // Without this, the results below would wait for the movie instead of reaching it one by one.
    // The sound log is then emptied so that each case sees only its own sound.
    widget->ShowUpgradeResult(0, GameTableManager::GetInstance()->Find<tb_item_script>(kUpgradeBlade), 1, 0, 0, 0);
    PumpAndUpdate();
    PumpAndUpdate();
    ASSERT_TRUE(widget->HasFlashRoot());
    sounds.Take();
    for (const Case& c : cases)
    {
        // Placed again for every case, since the broken result leaves the window without a target
        // and its record with a condition of 2.
        ASSERT_TRUE(dialog->SetUpgradeTarget(Put(3, UpgradeBladeRecord(901, 5))));
        const size_t shown = Calls(UpgradeResultUI_cl::kRootClip, "OpenUpgradeResult").size();
        STItemInfo after = UpgradeBladeRecord(901, 6, 1);
        if (c.result == 3) after.condition = 2;
        dialog->OnUpgradeResult(c.result, after);
        EXPECT_EQ(sounds.Take(), (Testing::UISoundLog::Sounds{{c.sound, 4}})) << int(c.result);
        const auto results = Calls(UpgradeResultUI_cl::kRootClip, "OpenUpgradeResult");
        ASSERT_EQ(results.size(), shown + 1) << int(c.result);
        // The kind shown is the server's result minus one, so result 3 shows as "2". The level in
        // the text comes from the record after the attempt, 6, and not from the 5 that was put in.
        EXPECT_EQ(results.back(), (std::vector<std::string>{c.kind, "Blade +6", "icon.png", "4"}));
        // The inventory takes the new record for every result, the broken one included; a broken
        // item only leaves the target slot, not the inventory.
        EXPECT_EQ(inventory->GetSlot(2, 3)->GetItem().upgradeLevel, 6);
        EXPECT_EQ(inventory->GetSlot(2, 3)->GetItem().upgradeCountMax, 3) << "the limit of the reinforce row";
        EXPECT_EQ(!dialog->GetTargetSlot().IsEmpty(), c.placedAgain) << int(c.result);
    }
    dialog->OnUpgradeResult(9, UpgradeBladeRecord(901, 6));
    EXPECT_TRUE(sounds.Take().empty()) << "another result stops before the sound";
}

TEST_F(UpgradeDialogTest, TheEvolutionTabTakesGradeFourOnlyFromLevelNine)
{
    UpgradeDialog_cl* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // Level 8 is one below the limit, so the call must return false and leave the target empty
    // rather than hold an item that cannot evolve.
    EXPECT_FALSE(dialog->SetEvolutionTarget(Put(3, UpgradeBladeRecord(901, 8))));
    EXPECT_TRUE(dialog->GetTargetSlot().IsEmpty());
    Put(22, Testing::ItemRecord(kUpgradeEssence, 9022, 1));
    const size_t mark = Mark();
    ASSERT_TRUE(dialog->SetEvolutionTarget(Put(4, UpgradeBladeRecord(902, 9))));
    EXPECT_EQ(dialog->GetPreviewSlot().GetItem().itemId, static_cast<int32_t>(kUpgradeEvolved));
    EXPECT_EQ(Since(mark, "SetEvolutionButtonEnabled").back(), std::vector<std::string>{"true"});
    // Unlike an upgrade, this click sends at once, with neither a confirmation nor an effect in
    // between. The request names the item's id after its place.
    ASSERT_TRUE(Call("onClickEvolutionEvent"));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 19);
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U32(), 0u);
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 4);
    EXPECT_EQ(fields.U32(), kUpgradeBlade);
}

TEST_F(UpgradeDialogTest, TheTradeListSkipsARowThatTradesNothingAndTheMaximumFollowsTheRate)
{
    CNpc* npc = objects.CreateNpc(hkvVec3(), kUpgradeNpcId, kUpgradeNpcRow, "Smith");
    ASSERT_NE(npc, nullptr);
    Put(5, Testing::ItemRecord(kUpgradeGiven, 9005, 7));
    // Toggling with an NPC opens the window in that NPC's name, which fills the trade list from
    // its groups and puts its object id into the requests. Two pumps let the movie load.
    panel->Toggle(UpgradeDialog_cl::kDialogType, npc);
    PumpAndUpdate();
    PumpAndUpdate();
    UpgradeDialog_cl* dialog = Dialog();
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->GetNpcObjectId(), kUpgradeNpcId);
    ASSERT_TRUE(Call("onChangeUpgradeTab", {1}));
    EXPECT_EQ(dialog->GetTradeRows(), std::vector<uint32_t>{1}) << "row 2 has a get unit of 0, row 3 another group";
    const size_t mark = Mark();
    ASSERT_TRUE(Call("onClickUpgradeList", {1}));
    // Of 7 owned at 3 each, 7 / 3 = 2 trades are possible, and 2 x 2 = 4 pieces come back; the
    // remaining 1 is not enough for another.
    EXPECT_EQ(Since(mark, "SetMaxNum"), (std::vector<std::vector<std::string>>{{"2", "4"}}));
    ASSERT_TRUE(Call("onClickTradeEvent", {3, 5}));
    ASSERT_TRUE(Call("onClickTradeEvent", {3, 0}));
    MessageBoxDialog_cl* box = GetMessageBox();
    EXPECT_EQ(box->GetCurrentBoxId(), 6056);
    box->AnswerCurrent(true);
    // The two trade clicks and one answer must add up to a single request. It carries the NPC, the
    // exchange row's id and the 3 given by the movie.
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 3);
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U32(), kUpgradeNpcId);
    EXPECT_EQ(fields.U32(), 1u);
    EXPECT_EQ(fields.U32(), 3u);
    panel->Toggle(UpgradeDialog_cl::kDialogType, nullptr);
    // Closing has to clear the flag on the NPC itself, or it would still count as having its
    // dialog open.
    EXPECT_FALSE(npc->HasServiceFlag(CNpc::kServiceDialogOpened));
}
TEST_F(UpgradeDialogTest, OnlyTheStartedEffectSendsItsOwnTargetWhereverItMovedAndAClosingMidEffectGivesTheLockBack)
{
    UpgradeDialog_cl* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    PutMaterials(5, 5);
    // The lock belongs to the panel and is shared by its windows. Here it stands for one held
    // elsewhere, which an effect end the upgrade window never started must not release.
    panel->SetItemProcessLock(true);
    ASSERT_TRUE(Call("EndUpgradeEffect"));
    EXPECT_TRUE(Sent().empty()) << "an end of no effect the window started";
    EXPECT_TRUE(panel->IsItemProcessLocked()) << "the lock another window holds stays";
    panel->SetItemProcessLock(false);

    ASSERT_TRUE(dialog->SetUpgradeTarget(Put(3, UpgradeBladeRecord(901, 2))));
    ASSERT_TRUE(Call("onClickUpgradeEvent"));
    EXPECT_TRUE(dialog->IsEffectRunning());
    // The second blade does land in inventory slot 4; only its use as the target is refused, so
    // the running effect keeps the item it was started for.
    EXPECT_FALSE(dialog->SetUpgradeTarget(Put(4, UpgradeBladeRecord(902, 2)))) << "no other item during the effect";
    EXPECT_EQ(dialog->GetTargetServerId(), 901);
    const STItemInfo moved = inventory->GetSlot(2, 3)->GetItem();
    inventory->ClearSlot(2, 3, false);
    Put(60, moved);
    ASSERT_TRUE(Call("EndUpgradeEffect"));
    EXPECT_FALSE(panel->IsItemProcessLocked());
    // The first end clears the running effect, so a repeat finds nothing to send. Without that,
    // one click could cost two upgrades.
    ASSERT_TRUE(Call("EndUpgradeEffect"));
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "a repeated end sends nothing more";
    Testing::PeerReader fields = sent[0].Reader();
    // Skips the 8 bytes ahead of the item's kind: 4 of the NPC's id, 1 of the shield flag, 1 of
    // the shield's kind and 2 of its place.
    for (int i = 0; i < 8; ++i)
        fields.U8();
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 60) << "the confirmed item where it lies at the effect's end";

    // The same item is still the target at slot 60, so a second effect can start. Closing the
    // window must end it and give back the lock, because the movie's own end may come late or not
    // at all.
    ASSERT_TRUE(Call("onClickUpgradeEvent"));
    EXPECT_TRUE(panel->IsItemProcessLocked());
    panel->Toggle(UpgradeDialog_cl::kDialogType, nullptr);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(panel->IsItemProcessLocked()) << "closed during the effect";
    EXPECT_FALSE(dialog->IsEffectRunning());
    ASSERT_TRUE(Call("EndUpgradeEffect"));
    EXPECT_TRUE(Sent().empty()) << "the end of the effect of a closed window";
}

TEST_F(UpgradeDialogTest, AConfirmationAnsweredAfterTheTargetChangedStartsNothing)
{
    UpgradeDialog_cl* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    PutMaterials(5, 5);
    ASSERT_TRUE(dialog->SetUpgradeTarget(Put(3, UpgradeBladeRecord(901, 5))));
    ASSERT_TRUE(Call("onClickUpgradeEvent"));
    MessageBoxDialog_cl* box = GetMessageBox();
    // At level 5 without a shield the click only asks; nothing is locked yet, so the target can
    // still change while the box is open.
    ASSERT_EQ(box->GetCurrentBoxId(), 980);
    ASSERT_TRUE(dialog->SetUpgradeTarget(Put(4, UpgradeBladeRecord(902, 5))));
    // Marked after the new target is set, so only what the late answer causes is counted. The
    // answer is tied to the item the box asked about, 901, and must not upgrade 902.
    const size_t mark = Mark();
    box->AnswerCurrent(true);
    EXPECT_TRUE(Since(mark, "StartUpgradeEffect").empty()) << "the box asked about another item";
    EXPECT_FALSE(panel->IsItemProcessLocked());
}

TEST_F(UpgradeDialogTest, TheStatLineTakesThePercentTitleBonusOfTheProductInSinglePrecision)
{
    UpgradeDialog_cl* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    PutMaterials(5, 5);
    // Level 0 keeps the expected value to the attack plus the title's bonus. Cut to a whole
    // number, the 28.99... of the double product would give 128, so the order of the
    // multiplication and the float type both matter.
    STItemInfo blade = UpgradeBladeRecord(901, 0);
    blade.titleValueId = 7;
    const size_t mark = Mark();
    ASSERT_TRUE(dialog->SetUpgradeTarget(Put(3, blade)));
    const auto info = Since(mark, "SetUpgradeInfo");
    ASSERT_FALSE(info.empty());
    EXPECT_EQ(info.back()[3], "129") << "100 and 29 percent of it: 2900 x 0.01, where 100 x 0.29 in double is 28.99...";
}

TEST_F(UpgradeDialogTest, TheItemMenuOffersTheUpgradeAndTheEvolutionWhileTheWindowIsOpen)
{
    UpgradeDialog_cl* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    PutMaterials(5, 5);
    // Asks the inventory anew on each use, so the same slot can be compared before and after the
    // window closes. Entry 10 is the upgrade and entry 11 the evolution.
    const auto states = [this](int32_t slot) { return inventory->MenuEntryStates(*inventory->GetSlot(2, slot)); };
    Put(3, UpgradeBladeRecord(901, 2));
    Put(4, UpgradeBladeRecord(902, 10));
    Put(5, UpgradeBladeRecord(903, 9));
    Put(6, Testing::ItemRecord(kUpgradeOre, 9006));
    EXPECT_EQ(states(3)[10], InventoryDialog_cl::kMenuEnabled) << "below the row's highest level";
    EXPECT_EQ(states(4)[10], InventoryDialog_cl::kMenuAbsent) << "at level 10 of 10";
    EXPECT_EQ(states(6)[10], InventoryDialog_cl::kMenuAbsent) << "no upgrade row";
    // The blade in slot 3 is only level 2, yet the entry is enabled: the menu looks for an
    // evolution row, and the level is checked when the item is set as the target.
    EXPECT_EQ(states(3)[11], InventoryDialog_cl::kMenuEnabled) << "an evolution row";
    EXPECT_EQ(states(6)[11], InventoryDialog_cl::kMenuAbsent);

    ASSERT_TRUE(inventory->RightMenuAction(3, 10));
    EXPECT_EQ(dialog->GetTargetServerId(), 901);
    Put(22, Testing::ItemRecord(kUpgradeEssence, 9022, 1));
    const size_t mark = Mark();
    // Chosen from the menu, the evolution must also switch the window to tab 2, since the item
    // would otherwise be set behind the upgrade tab that was showing.
    ASSERT_TRUE(inventory->RightMenuAction(5, 11));
    EXPECT_EQ(Since(mark, "SetChangeTab"), (std::vector<std::vector<std::string>>{{"2"}}));
    EXPECT_EQ(dialog->GetTargetServerId(), 903);
    EXPECT_EQ(dialog->GetPreviewSlot().GetItem().itemId, static_cast<int32_t>(kUpgradeEvolved));

    panel->Toggle(UpgradeDialog_cl::kDialogType, nullptr);
    EXPECT_EQ(states(3)[10], InventoryDialog_cl::kMenuAbsent) << "the window is closed";
    EXPECT_EQ(states(3)[11], InventoryDialog_cl::kMenuAbsent);
}

TEST_F(UpgradeDialogTest, ReopenedWithoutAnNpcTheTradeTabKeepsNoRowOfTheLastOne)
{
    CNpc* npc = objects.CreateNpc(hkvVec3(), kUpgradeNpcId, kUpgradeNpcRow, "Smith");
    ASSERT_NE(npc, nullptr);
    Put(5, Testing::ItemRecord(kUpgradeGiven, 9005, 7));
    panel->Toggle(UpgradeDialog_cl::kDialogType, npc);
    PumpAndUpdate();
    PumpAndUpdate();
    UpgradeDialog_cl* dialog = Dialog();
    ASSERT_TRUE(dialog->IsOpen());
    ASSERT_TRUE(Call("onChangeUpgradeTab", {1}));
    ASSERT_EQ(dialog->GetTradeRows(), std::vector<uint32_t>{1});
    // The first toggle closes the window and the second opens it again without an NPC. The 7
    // pieces to trade are still in the inventory, so only the missing trade row can stop the
    // clicks that follow.
    panel->Toggle(UpgradeDialog_cl::kDialogType, nullptr);
    panel->Toggle(UpgradeDialog_cl::kDialogType, nullptr);
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_TRUE(dialog->GetTradeRows().empty()) << "the movie's list is empty";
    // The movie may still report a click on row 1. With the list emptied it selects nothing, so no
    // trade box appears and no request goes out under the former NPC's row.
    ASSERT_TRUE(Call("onClickUpgradeList", {1}));
    ASSERT_TRUE(Call("onClickTradeEvent", {3, 0}));
    EXPECT_NE(GetMessageBox()->GetCurrentBoxId(), 6056);
    EXPECT_TRUE(Sent().empty());
}
} // namespace
