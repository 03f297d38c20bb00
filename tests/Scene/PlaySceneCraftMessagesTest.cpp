// The crafting results in the play scene: the craft effects on the player in sight, the chat's announcements of
// notable results, and the local player's dialogs taking their own results (upgrade, production, dismantling,
// record cards, restore, unseal, option changes and evolution).
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/Character/AkashicRecordDialog_cl.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Inventory/ItemCursorActions.h"
#include "GameClient/UI/ItemEnhance/DisAssembleRewardDlg_cl.h"
#include "GameClient/UI/ItemEnhance/ItemFixingDialog_cl.h"
#include "GameClient/UI/ItemEnhance/ItemSealingDialog_cl.h"
#include "GameClient/UI/ItemEnhance/ProductionDialog_cl.h"
#include "GameClient/UI/ItemEnhance/RandomOptionChangeDlg_cl.h"
#include "GameClient/UI/ItemEnhance/UpgradeDialog_cl.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Testing::Payload;

constexpr int32_t kCraftBlade = 6301;   // grade 4, classify kind 1
constexpr int32_t kCraftHerb = 6302;    // grade 3, classify kind 1
constexpr int32_t kCraftRing = 6303;    // grade 5, classify kind 7
constexpr int32_t kCraftTool = 6304;    // the dismantling tool, classify kind 58
constexpr int32_t kCraftCard = 6305;    // a record card item
constexpr uint32_t kCraftWren = 78;

// Builds a row whose two references decide most outcomes here: the classify row gives the kind,
// the script row the name. A stack limit of 99 allows the pile of two tools used for dismantling.
tb_Item CraftItemRow(int32_t id, uint8_t grade, uint32_t classify, uint32_t script)
{
    tb_Item row{};
    row.id = static_cast<uint32_t>(id);
    row.grade = grade;
    row.Item_Classify = classify;
    row.Item_Script_ID = script;
    row.maxStack = 99;
    return row;
}

// An item that can evolve (its evolution row is 1).
tb_Item EvolvingRow(tb_Item row)
{
    row.f49_51[2] = 1;
    return row;
}

tb_Item_Classify CraftClassify(uint32_t id, uint8_t useKind)
{
    tb_Item_Classify row{};
    row.id = id;
    row.useKind = useKind;
    return row;
}

tb_item_script CraftScript(uint32_t id, const char16_t* name)
{
    tb_item_script row{};
    row.id = id;
    row.itemName = name;
    return row;
}

// The server id is what replies use to find an item in the inventory, so tests give the same one
// to the slot and to the message.
STItemInfo CraftItem(int32_t id, int64_t serverId, uint8_t level = 0, int16_t count = 1)
{
    STItemInfo item;
    item.itemId = id;
    item.serverId = serverId;
    item.count = count;
    item.upgradeLevel = level;
    return item;
}

// Delivers crafting results (main number 24) and follows them to chat, sound log, dialogs and
// inventory. The tables hold just the five items above, so an id outside them, such as 7777, has
// no name to announce.
class PlaySceneCraftMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        // Each item resolves through the two tables that follow. The blade, for example, has
        // classify row 701 of kind 1 and script row 71, "Marsh Blade".
        characterTables->ReplaceTable(
            "tb_Item", std::vector<tb_Item>{EvolvingRow(CraftItemRow(kCraftBlade, 4, 701, 71)), CraftItemRow(kCraftHerb, 3, 701, 72),
                                            CraftItemRow(kCraftRing, 5, 702, 73), CraftItemRow(kCraftTool, 1, 703, 74),
                                            CraftItemRow(kCraftCard, 4, 704, 75)});
        characterTables->ReplaceTable("tb_Item_Classify",
                                      std::vector<tb_Item_Classify>{CraftClassify(701, 1), CraftClassify(702, 7),
                                                                    CraftClassify(703, 58), CraftClassify(704, 30)});
        characterTables->ReplaceTable("tb_item_script",
                                      std::vector<tb_item_script>{CraftScript(71, u"Marsh Blade"), CraftScript(72, u"Herb"),
                                                                  CraftScript(73, u"Ring"), CraftScript(74, u"Chisel"),
                                                                  CraftScript(75, u"Heron Card")});
        // Record 900 is the one that a skill card refers to when the card test adds it to the
        // skill dialog.
        tb_Akashic_Records card;
        card.id = 900;
        // The card item's own record: full at 1000 EXP.
        tb_Akashic_Records heron;
        heron.id = kCraftCard;
        heron.f6_10[0] = 1;
        heron.f29_31[2] = 1000;
        characterTables->ReplaceTable("tb_Akashic_Records", std::vector<tb_Akashic_Records>{card, heron});
        // In the upgrade texts {0} is the player, {1} the item and {2} the level, so the expected
        // chat lines can be read off these rows.
        characterTables->ReplaceTable(
            "tb_UI_String",
            std::vector<tb_UI_String>{{1450, 0, u"{0} upgraded {1} to +{2}."}, {1451, 0, u"{0} lost {1} at +{2}."},
                                      {1452, 0, u"{0} sealed {1}."},       {1453, 0, u"{0} made {1}."},
                                      {881, 0, u"{0} gave {1}: {2} and {3}."}, {882, 0, u"Nothing came of it."},
                                      {976, 0, u"Upgrade succeeded."},     {977, 0, u"Upgrade failed."},
                                      {978, 0, u"The item was destroyed."}, {979, 0, u"The item was protected."}});
    }
    void TearDown() override
    {
        // The dismantling tests change the cursor of a shared input handler; it goes back to 0
        // while the interface still exists.
        UIManager::GetInstance().GetInputHandler().SetCursorType(0, false);
        PlaySceneFixture::TearDown();
    }
    // Creates a second player in sight of the local one. SetID gives the id that the results name
    // as the acting player, and the record supplies the name for the announcements.
    CPlayer& Wren()
    {
        CObjectMng* objects = CObjectMng::GetInstance();
        CPlayer* other = objects->CreatePlayer(hkvVec3(0, 100, 0), "Wren", 1, kCraftWren, false, 0).GetPtr();
        other->SetID(kCraftWren);
        STCharInfoEx record;
        record.charId = kCraftWren;
        record.base.classId = 1;
        record.base.name = u"Wren";
        record.position.position = {0.0f, 100.0f, 0.0f};
        record.stats.gauge[0] = 300;
        other->CreatePlayer(record);
        return *other;
    }
    std::u16string Me() const { return player->GetNameW(); }
    uint32_t MyId() const { return static_cast<uint32_t>(player->GetObjectId()); }
    // Takes the number of lines noted by ChatSize() before a message and copies the ones added
    // after it. Lines left by earlier messages thus do not matter, and the result is empty if
    // nothing was added.
    static std::vector<std::u16string> ChatSince(size_t before)
    {
        std::vector<std::u16string> texts;
        const auto& lines = FindDialog<ChattingDialog_cl>()->GetLines();
        for (size_t i = before; i < lines.size(); ++i) texts.push_back(lines[i].text);
        return texts;
    }
    static size_t ChatSize() { return FindDialog<ChattingDialog_cl>()->GetLines().size(); }
    // Looks for a part of a line, so callers may pass a prefix shared by several sounds.
    static bool Logged(const Testing::LogCapture& log, const std::string& part)
    {
        const std::vector<std::string> lines = log.Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&part](const std::string& line) { return line.find(part) != std::string::npos; });
    }
};

TEST_F(PlaySceneCraftMessagesTest, TheLocalUpgradeAnnouncesByItsLevelPlaysItsEffectAndReachesTheDialog)
{
    struct Case
    {
        // Result 1 succeeds, 2 fails, 3 destroys the item and 4 protects it; 5 shows neither a
        // line nor an effect.
        uint8_t result;
        uint8_t level;
        std::vector<std::u16string> lines;
        const char* sound;
    };
    // The public line starts at +7 in both directions. A success carries the level reached, so 7
    // is announced and 6 is not. A destruction carries the level before the attempt: 6 is
    // announced as lost at +7, while 5 would be +6 and stays quiet.
    const std::vector<Case> cases = {
        {1, 6, {u"Upgrade succeeded."}, "UI/Act/Item_Upgrade_Success"},
        {1, 7, {Me() + u" upgraded Marsh Blade to +7.", u"Upgrade succeeded."}, "UI/Act/Item_Upgrade_Success"},
        {3, 6, {Me() + u" lost Marsh Blade at +7.", u"The item was destroyed."}, "UI/Act/Item_Upgrade_Destruction"},
        {3, 5, {u"The item was destroyed."}, "UI/Act/Item_Upgrade_Destruction"},
        {2, 9, {u"Upgrade failed."}, "UI/Act/Item_Upgrade_fail"},
        {4, 9, {u"The item was protected."}, "UI/Act/Item_Upgrade_fail"},
        {5, 9, {}, nullptr},
    };
    // The upgrade dialog writes each reply into the inventory's copy of the item.
    InventoryDialog_cl& inventory = *FindDialog<InventoryDialog_cl>();
    // The slot keeps server id 501 for all rows, and each reply overwrites its level. This holds
    // for result 5 as well, which shows nothing but still updates the item.
    ASSERT_TRUE(inventory.UpdateSlotItem(2, 1, CraftItem(kCraftBlade, 501, 0)));
    for (const Case& c : cases)
    {
        // A capture for each row, because the last one expects no upgrade sound at all and must
        // not find those of the rows before.
        Testing::LogCapture& log = CaptureLog();
        const size_t before = ChatSize();
        Payload(24, 2, STItemUpgradeResult{MyId(), c.result, CraftItem(kCraftBlade, 501, c.level)}).Deliver();
        EXPECT_EQ(ChatSince(before), c.lines) << int(c.result) << " at " << int(c.level);
        EXPECT_EQ(inventory.GetSlot(2, 1)->GetItem().upgradeLevel, c.level) << int(c.result);
        if (c.sound)
            EXPECT_TRUE(Logged(log, c.sound)) << c.sound;
        else
            EXPECT_FALSE(Logged(log, "UI/Act/Item_Upgrade")) << "no effect for result " << int(c.result);
    }
}

TEST_F(PlaySceneCraftMessagesTest, AnotherPlayersUpgradeIsAnnouncedButNeverReachesTheLocalDialog)
{
    CPlayer& wren = Wren();
    InventoryDialog_cl& inventory = *FindDialog<InventoryDialog_cl>();
    // The local inventory holds items with the very server ids that the foreign results carry. A
    // result passed on to the local dialog by mistake would therefore change a level that can be
    // seen.
    ASSERT_TRUE(inventory.UpdateSlotItem(2, 1, CraftItem(kCraftBlade, 502, 0)));
    ASSERT_TRUE(inventory.UpdateSlotItem(2, 2, CraftItem(kCraftBlade, 503, 0)));
    const size_t before = ChatSize();
    Testing::LogCapture& log = CaptureLog();
    Payload(24, 2, STItemUpgradeResult{static_cast<uint32_t>(wren.GetID()), 1, CraftItem(kCraftBlade, 502, 8)}).Deliver();
    EXPECT_EQ(ChatSince(before), std::vector<std::u16string>{u"Wren upgraded Marsh Blade to +8."});
    EXPECT_EQ(inventory.GetSlot(2, 1)->GetItem().upgradeLevel, 0) << "the local dialog is not told";
    EXPECT_TRUE(Logged(log, "UI/Act/Item_Upgrade_Success"));
    // Nobody has the id 999. The same success at +9 would be announced for a player in sight, so a
    // missing line here is due to the player alone.
    Payload(24, 2, STItemUpgradeResult{999, 1, CraftItem(kCraftBlade, 503, 9)}).Deliver();
    EXPECT_EQ(ChatSize(), before + 1) << "a player out of sight shows nothing";
    EXPECT_EQ(inventory.GetSlot(2, 2)->GetItem().upgradeLevel, 0);
}

TEST_F(PlaySceneCraftMessagesTest, AMadeItemIsAnnouncedOnlyAboveGradeThreeAndOfClassifyKindOneOrTwo)
{
    struct Case
    {
        int32_t itemId;
        std::vector<std::u16string> lines;
    };
    ProductionDialog_cl& production = *FindDialog<ProductionDialog_cl>();
    production.SetVisible(true);
    // Each item that stays quiet fails just one condition: the herb has the right kind but only
    // grade 3, the ring has grade 5 but kind 7. The blade, with grade 4 and kind 1, meets both.
    for (const Case& c : {Case{kCraftBlade, {Me() + u" made Marsh Blade."}}, Case{kCraftHerb, {}}, Case{kCraftRing, {}}})
    {
        Testing::LogCapture& log = CaptureLog();
        const size_t before = ChatSize();
        const int32_t refreshes = production.GetRefreshCount();
        Payload(24, 1, STCraftMadeInfo{MyId(), c.itemId}).Deliver();
        EXPECT_EQ(ChatSince(before), c.lines) << c.itemId;
        // Sound and refresh do not depend on the announcement, so they are expected for the quiet
        // items too.
        EXPECT_TRUE(Logged(log, "UI/Act/Item_Produce")) << c.itemId;
        EXPECT_EQ(production.GetRefreshCount(), refreshes + 1) << "the local player's production";
    }
}

TEST_F(PlaySceneCraftMessagesTest, AnEmptyDismantlingSaysSoAndStillEndsTheCursorAndRedrawsTheBank)
{
    // Starts in the dismantling cursor, so that the 0 found afterwards can only come from the
    // reply.
    UIManager::GetInstance().GetInputHandler().SetCursorType(1, false);
    BankDialog_cl& bank = *FindDialog<BankDialog_cl>();
    const int32_t bankRefreshes = bank.GetPageRefreshCount();
    const size_t before = ChatSize();
    // An empty list takes the same closing steps as a full one; skipping them would leave the
    // cursor in place and the bank page out of date.
    Payload(24, 4, STDisassembleResultInfo{}).Deliver();
    EXPECT_EQ(ChatSince(before), std::vector<std::u16string>{u"Nothing came of it."});
    EXPECT_EQ(UIManager::GetInstance().GetInputHandler().GetCursorType(), 0);
    EXPECT_EQ(bank.GetPageRefreshCount(), bankRefreshes + 1);
}

TEST_F(PlaySceneCraftMessagesTest, ADismantlingAnnouncesEachNamedGainAndKeepsTheCursorWhileToolsAreLeft)
{
    // A pile of two tools in tab 2, slot 6, which the cursor action then refers to. As tools
    // remain after the reply, the cursor type is 1 at the end and not 0.
    ASSERT_TRUE(FindDialog<InventoryDialog_cl>()->UpdateSlotItem(2, 6, CraftItem(kCraftTool, 601, 0, 2)));
    ::GetInGamePanel()->CursorActions().SetDecomposeTool(STItemSlotRef{2, 6});
    const size_t before = ChatSize();
    // Each entry names the item taken apart, the item gained and two counts. The second entry
    // gains 7777, which has no table row, so only one line appears.
    Payload(24, 4, STDisassembleResultInfo{{{kCraftHerb, kCraftRing, 3, 1}, {kCraftHerb, 7777, 1, 1}}}).Deliver();
    EXPECT_EQ(ChatSince(before), std::vector<std::u16string>{u"Herb gave Ring: 3 and 1."})
        << "a gain without a name is not announced";
    EXPECT_EQ(UIManager::GetInstance().GetInputHandler().GetCursorType(), 1);
}

TEST_F(PlaySceneCraftMessagesTest, TheExtendedDismantlingOpensTheRewardWindowWithItsListAndAnnouncesIt)
{
    DisAssembleRewardDlg_cl& reward = *FindDialog<DisAssembleRewardDlg_cl>();
    const size_t before = ChatSize();
    // Takes the same kind of list as the plain dismantling but under sub number 24, and the window
    // keeps it for display in addition to the chat line.
    Payload(24, 24, STDisassembleResultInfo{{{kCraftHerb, kCraftRing, 2, 5}}}).Deliver();
    ASSERT_EQ(reward.GetShownResult().size(), 1u);
    EXPECT_EQ(reward.GetShownResult()[0].secondCount, 5);
    EXPECT_EQ(ChatSince(before), std::vector<std::u16string>{u"Herb gave Ring: 2 and 5."});
    Payload(24, 24, STDisassembleResultInfo{}).Deliver();
    // back() needs at least one line, which the first reply has already added.
    EXPECT_EQ(ChatSince(before).back(), u"Nothing came of it.");
}

TEST_F(PlaySceneCraftMessagesTest, RecordCardsAreMadeReleasedAndComposedInTheirDialogs)
{
    AkashicRecordDialog_cl& cards = *FindDialog<AkashicRecordDialog_cl>();
    const size_t before = ChatSize();
    Payload(24, 20, STCraftMadeInfo{MyId(), kCraftCard}).Deliver();
    EXPECT_EQ(ChatSince(before), std::vector<std::u16string>{Me() + u" sealed Heron Card."});
    EXPECT_EQ(cards.GetShownResult(), AkashicRecordDialog_cl::kResultMade);
    SkillDialog_cl& skills = *FindDialog<SkillDialog_cl>();
    // The dismantling reply names the card by this 4 in its last field, so the card has to be in
    // the skill dialog beforehand.
    ASSERT_NE(skills.AddCard(4, 900), nullptr);
    Payload(24, 21, STAkashicDisassembleResult{1, 0, 4}).Deliver();
    EXPECT_EQ(skills.GetCard(4), nullptr);
    EXPECT_EQ(cards.GetShownResult(), AkashicRecordDialog_cl::kResultDismantled);
    // No card 700 was added, so this reply must be taken without finding one.
    Payload(24, 21, STAkashicDisassembleResult{1, 0, 700}).Deliver();
    ASSERT_TRUE(FindDialog<InventoryDialog_cl>()->UpdateSlotItem(2, 8, CraftItem(kCraftCard, 801)));
    // The reply answers a synthesis of the open window's first page; a card it no longer finds changes nothing.
    cards.Open(nullptr);
    // Nothing in the inventory has server id 802, and the base stays unset at 0. The valid reply
    // for 801 follows, so the same open window shows both outcomes.
    Payload(24, 23, STAkashicComposeResult{802, 140}).Deliver();
    EXPECT_EQ(cards.GetComposeServerId(), 0);
    Payload(24, 23, STAkashicComposeResult{801, 140}).Deliver();
    EXPECT_EQ(FindDialog<InventoryDialog_cl>()->GetSlot(2, 8)->GetItem().exp, 140);
    EXPECT_EQ(cards.GetComposeServerId(), 801) << "the fed card is the base again";
    EXPECT_EQ(cards.GetShownResult(), AkashicRecordDialog_cl::kResultComposed);
    EXPECT_EQ(cards.GetShownFill(), 14) << "140 of 1000 EXP";
    // 1400 of 1000 EXP would be 140 percent; the shown fill is held at 100.
    Payload(24, 23, STAkashicComposeResult{801, 1400}).Deliver();
    EXPECT_EQ(cards.GetShownFill(), 100) << "at most full";
}

TEST_F(PlaySceneCraftMessagesTest, RestoreUnsealAndOptionChangesReachTheirDialogsAndTheInventoryItem)
{
    InventoryDialog_cl& inventory = *FindDialog<InventoryDialog_cl>();
    // Begins sealed, damaged and with an open socket, so that each reply can be seen to change its
    // own part and leave the rest alone.
    STItemInfo sealed = CraftItem(kCraftRing, 901);
    sealed.sealed = 1;
    sealed.openSockets = 1;
    sealed.condition = 2;
    ASSERT_TRUE(inventory.UpdateSlotItem(2, 9, sealed));
    // The reply holds only a server id and a count: the item is found by 901, its condition is
    // cleared and the restore count is taken over.
    Payload(24, 34, STItemServerIdResult{901, 1}).Deliver();
    // The restore window is closed: no effect waits for an end that would give the lock back, the item is whole.
    EXPECT_FALSE(FindDialog<ItemFixingDialog_cl>()->IsEffectRunning());
    EXPECT_FALSE(::GetInGamePanel()->IsItemProcessLocked());
    EXPECT_EQ(inventory.GetSlot(2, 9)->GetItem().condition, 0);
    EXPECT_EQ(inventory.GetSlot(2, 9)->GetItem().restoreCount, 1);
    Payload(24, 36, STItemServerIdResult{901, 3}).Deliver();
    EXPECT_FALSE(::GetInGamePanel()->IsItemProcessLocked()) << "the closed unseal window plays no effect";
    // Refers to the slot's own item, so it is read here, before the next reply changes that item.
    const STItemInfo& unsealed = inventory.GetSlot(2, 9)->GetItem();
    // Unsealed and whole, with the reply's unseal count; the sockets are not the seal's.
    EXPECT_EQ(unsealed.sealed, 0);
    EXPECT_EQ(unsealed.openSockets, 1);
    EXPECT_EQ(unsealed.condition, 0);
    EXPECT_EQ(unsealed.unsealCount, 3);
    // From here on the replies carry a whole item instead of a count. It has the same server id
    // 901, which is how the slot is found.
    STItemInfo changed = CraftItem(kCraftRing, 901);
    changed.options[0] = {12, 340};
    Payload(24, 39, changed).Deliver();
    EXPECT_EQ(inventory.GetSlot(2, 9)->GetItem().options[0], (STItemOption{12, 340}));
    // Added to the same record, so the refine reply carries both options; the one at index 4 is
    // new and shows that this reply arrived too.
    changed.options[4] = {3, 9};
    Payload(24, 41, STItemRefineResult{1, 2, changed}).Deliver();
    EXPECT_EQ(inventory.GetSlot(2, 9)->GetItem().options[4], (STItemOption{3, 9}));
}

TEST_F(PlaySceneCraftMessagesTest, AnEvolutionEmptiesTheTabOnSuccessAndKeepsTheTargetOnFailure)
{
    UpgradeDialog_cl& dialog = *FindDialog<UpgradeDialog_cl>();
    InventoryDialog_cl& inventory = *FindDialog<InventoryDialog_cl>();
    // The blade is the one item whose row allows an evolution, which is why it can be set as the
    // target.
    ASSERT_TRUE(inventory.UpdateSlotItem(2, 1, CraftItem(kCraftBlade, 1001, 9)));
    ASSERT_TRUE(dialog.SetEvolutionTarget(inventory.GetSlot(2, 1)));
    // The failure goes first, because a success empties the tab and would leave no target to keep.
    Payload(24, 19, STItemEvolutionResult{0, 2003}).Deliver();
    EXPECT_EQ(dialog.GetTargetSlot().GetItem().serverId, 1001) << "a failure keeps the target";
    Payload(24, 19, STItemEvolutionResult{1, 2002}).Deliver();
    EXPECT_TRUE(dialog.GetTargetSlot().IsEmpty()) << "a success empties the tab";
    // The slot in the inventory is released together with the tab; a mark left behind would keep
    // the item in use by a dialog that no longer holds it.
    EXPECT_EQ(inventory.GetSlot(2, 1)->GetInUseMark(), 0);
}

TEST_F(PlaySceneCraftMessagesTest, AnExchangeGoesToAVisibleUpgradeWindowOrElseToAVisibleRecordCardWindow)
{
    UpgradeDialog_cl& upgrade = *FindDialog<UpgradeDialog_cl>();
    AkashicRecordDialog_cl& cards = *FindDialog<AkashicRecordDialog_cl>();
    // The upgrade window's trade tab, reset by the reply, sets the panel's slot mode for the trade tab.
    InGamePanel_cl& panel = *::GetInGamePanel();
    panel.SetSlotMode(5);
    upgrade.SetSelectedTradeRow(7);
    Payload(24, 3).Deliver();
    // Two checks in one number: a slot mode still at 5 and no refresh give 50. A refreshed card
    // window would make it 51, a reset mode 0.
    EXPECT_EQ(panel.GetSlotMode() * 10 + cards.GetExchangeRefreshCount(), 50) << "neither is visible";
    cards.SetVisible(true);
    Payload(24, 3).Deliver();
    EXPECT_EQ(cards.GetExchangeRefreshCount(), 1);
    // Both windows are visible now, and the upgrade window comes first: its tab resets the mode to
    // 0, while the card window's count stays at 1.
    upgrade.SetVisible(true);
    Payload(24, 3).Deliver();
    EXPECT_EQ(panel.GetSlotMode(), 0);
    EXPECT_EQ(upgrade.GetSelectedTradeRow(), 7) << "the traded row stays selected";
    EXPECT_EQ(cards.GetExchangeRefreshCount(), 1);
    // EXPECT does not stop the test, so the mode is put back to 0 here even if a check above has
    // failed.
    panel.SetSlotMode(0);
}
} // namespace
