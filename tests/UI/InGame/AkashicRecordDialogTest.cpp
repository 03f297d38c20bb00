// The record-card window over the shipped "akashicrecordmake" movie: its texts go once per loaded movie, the trade
// page's to its own sub-movie; every opening shows page 0 and the inventory, with the window's sounds; an opening
// without an NPC keeps the last NPC; a tab outside the four is kept; closing hides the card pop-up and releases the
// NPC's service mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/UI/Character/AkashicRecordDialog_cl.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Inventory/ItemCursorActions.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"
#include "tests/UI/ItemEnhance/ItemEnhanceTesting.h"

namespace
{
// Drives the four pages of the window, 0 synthesis, 1 making, 2 trade and 3 release, over table
// rows built by CardRows. Tests fill the bag, play the movie's callbacks, and read back the
// recorded movie calls, the messages at the peer, the marks on the bag's items and the sounds.
// Synthesis and making share one order: choose a recipe or drop a base, add materials, click,
// answer the question or questions, and report the motion's end, which sends the request. Release
// and trade send as soon as their question is accepted.
constexpr uint32_t kCardNpcRow = 71;
constexpr uint32_t kCardNpcObject = 7100;
constexpr uint32_t kFreeCard = 650201;
constexpr uint32_t kLockedCard = 650202;
constexpr uint32_t kReleaseReward = 93500;
constexpr uint32_t kReleaseCost = 300;
constexpr uint32_t kTradeGiven = 93510;
constexpr uint32_t kTradeGot = 93511;
constexpr uint32_t kTradeEntry = 4;
// The making page: recipe 650301 (group 6503) makes a card of rarity 3 from a full base card, a required item, two
// material cards and 500 gold; recipe 650401 (group 6504) makes a buff card from a plain base item and 100 gold.
constexpr uint32_t kCardClassify = 5;
constexpr uint32_t kMadeCard = 650301;
constexpr uint32_t kPlainRecipe = 650401;
constexpr uint32_t kBaseCard = 650310;
constexpr uint32_t kRequiredItem = 93520;
constexpr uint32_t kBaseItem = 93521;
constexpr uint32_t kMaterialCard = 650311;
constexpr uint32_t kValuableCard = 650312;
constexpr uint32_t kOtherRarityCard = 650313;
constexpr uint32_t kRefusedCard = 650314;
constexpr uint32_t kBaseMaxExp = 1000;
// With the 50 % bonus of the synthesis test this does not divide evenly: 101 * 5000 / 10000 is
// 50.5, cut to 50, so one card gives 151.
constexpr uint32_t kMaterialExp = 101;

tb_Akashic_Records CardRecord(uint32_t id, uint8_t kind, uint8_t rarity, uint16_t nameText)
{
    tb_Akashic_Records card;
    card.id = id;
    card.nameTextId = nameText;
    // A card has two neighbouring texts, and the recipe list shows this second one first: the
    // plain recipe has 6302 and 6303 and is listed as "text d", "text c".
    card.f4_5[0] = static_cast<uint16_t>(nameText + 1);
    card.f6_10 = {kind, 0, 2, rarity, 0};
    // The first picture is the one on the making page (card_pic.png); the one at index 2 is shown
    // in the synthesis slot (card_big.png).
    card.f11_13[0] = u"card_pic";
    card.f11_13[2] = u"card_big";
    // Index 1 is the EXP the card gives as a material and index 2 its own maximum. Later tests
    // replace exactly these two values to reach the limits.
    card.f29_31[1] = kMaterialExp;
    card.f29_31[2] = kBaseMaxExp;
    return card;
}

// Plain assignments to a row list come before the push_back calls on the same list; an assignment
// moved below them would drop the rows added so far. The NPC row must also exist before its
// exchange groups are set through npcs[0].
Testing::CharacterTableRows CardRows()
{
    Testing::CharacterTableRows rows;
    rows.npcs = {Testing::NpcRow(kCardNpcRow)};
    rows.classifications = {Testing::EnhanceClassifyRow(1)};
    rows.items = {Testing::EnhanceItemRow(kReleaseReward, 1, 3), Testing::EnhanceItemRow(kFreeCard, 1),
                  Testing::EnhanceItemRow(kLockedCard, 1)};
    rows.itemScripts = {Testing::EnhanceScriptRow(kReleaseReward, u"Card Dust", u"Icon_Dust")};
    // The two cards for the release page differ in their picture and in the locked flag, and the
    // page's check toggle leaves out the one with the flag.
    for (const uint32_t id : {kFreeCard, kLockedCard})
    {
        tb_Akashic_Records card;
        card.id = id;
        card.f6_10 = {1, 0, 2, 3, 0};
        card.f11_13[0] = id == kLockedCard ? u"card_locked" : u"card_free";
        card.f21 = id == kLockedCard ? tb_Akashic_Records::kLockedCard : 0;
        rows.akashicRecords.push_back(card);
    }
    // The row is found by the card's id and names the reward and its price in gold. The locked
    // card has no such row and is still listed while the toggle is off.
    tb_Akashic_Disassemble release;
    release.id = kFreeCard;
    release.itemId = kReleaseReward;
    release.f5 = kReleaseCost;
    rows.akashicDisassembles = {release};
    for (const uint32_t id : {kTradeGiven, kTradeGot})
    {
        rows.items.push_back(Testing::EnhanceItemRow(id, 1, 2));
        rows.itemScripts.push_back(Testing::EnhanceScriptRow(id, id == kTradeGiven ? u"Shard" : u"Crystal", u"Icon_Trade"));
    }
    tb_Reinforce_Exchange trade;
    trade.id = kTradeEntry;
    // The NPC offers rows whose group matches one of its exchange groups, here 9.
    trade.f2 = 9;
    trade.f3 = kTradeGiven;
    // One trade takes three of the given item and yields one of the other, so ten owned items
    // allow 10 / 3 = 3 trades and three trades cost 9.
    trade.f4 = 3;
    trade.f5 = kTradeGot;
    trade.f6 = 1;
    // Same trade under another id and in group 8, which the NPC does not have; it must not appear
    // on the trade page.
    tb_Reinforce_Exchange foreign = trade;
    foreign.id = kTradeEntry + 1;
    foreign.f2 = 8;
    rows.reinforceExchanges = {trade, foreign};
    // Group 9 stands here twice so that the trade test can check that its row is offered once.
    rows.npcs[0].exchangeGroups = {9, 9, 0};
    rows.classifications.push_back(Testing::EnhanceClassifyRow(kCardClassify, 5));
    // The columns are card id, kind, rarity, item grade and flags. kValuableCard differs from
    // kMaterialCard by its grade, kOtherRarityCard by its rarity and kRefusedCard by its flags, so
    // a different treatment can be traced to one value.
    const struct
    {
        uint32_t id;
        uint8_t kind;
        uint8_t rarity;
        uint8_t grade;
        uint8_t flags;
    } cards[] = {{kMadeCard, 1, 3, 1, 0},      {kPlainRecipe, 4, 3, 1, 0},    {kBaseCard, 2, 3, 1, 0},
                 {kMaterialCard, 1, 3, 1, 0},  {kValuableCard, 1, 3, 3, 0},   {kOtherRarityCard, 1, 2, 1, 0},
                 {kRefusedCard, 1, 3, 1, 0x05}};
    // Seven cards with two texts each use 6300 to 6313, the range SetUp fills. The base card gets
    // 6304 and the material card 6306, which later tests repeat when they replace these rows; a
    // card inserted before them would shift the numbers.
    uint16_t nameText = 6300;
    for (const auto& c : cards)
    {
        tb_Akashic_Records card = CardRecord(c.id, c.kind, c.rarity, nameText);
        card.f21 = c.flags;
        rows.akashicRecords.push_back(card);
        // Each card also needs an ordinary item row under the same id, as it lies in the bag like
        // any other item.
        rows.items.push_back(Testing::EnhanceItemRow(c.id, kCardClassify, c.grade));
        rows.itemScripts.push_back(Testing::EnhanceScriptRow(c.id, u"Card", u"Icon_Card"));
        nameText = static_cast<uint16_t>(nameText + 2);
    }
    for (const uint32_t id : {kRequiredItem, kBaseItem})
    {
        rows.items.push_back(Testing::EnhanceItemRow(id, 1, 2));
        rows.itemScripts.push_back(Testing::EnhanceScriptRow(id, id == kRequiredItem ? u"Ink" : u"Blank", u"Icon_Ink"));
    }
    tb_Akashic_Make withCards{};
    withCards.id = kMadeCard;
    // The base comes first and the required item second, while the making page shows them the
    // other way round.
    withCards.f3_4 = {kBaseCard, kRequiredItem};
    // The number of material cards. The plain recipe leaves it at zero and therefore skips the
    // material slots and the EXP gauge.
    withCards.f5 = 2;
    withCards.f6_7[0] = 500;
    tb_Akashic_Make plain{};
    plain.id = kPlainRecipe;
    plain.f3_4 = {kBaseItem, kRequiredItem};
    plain.f6_7[0] = 100;
    rows.akashicMakes = {withCards, plain};
    return rows;
}

class AkashicRecordDialogTest : public Testing::DialogFixture<AkashicRecordDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        uiStrings[6036] = u"Record cards";
        uiStrings[953] = u"Synthesis";
        uiStrings[984] = u"Trade";
        uiStrings[6063] = u"Locked";
        uiStrings[1] = u"Ok";
        uiStrings[2] = u"Cancel";
        // The places are given name, given count, received name, received count, so three trades
        // read "Give 9 Shard for 3 Crystal?".
        uiStrings[6056] = u"Give {1} {0} for {3} {2}?";
        // Ids 6300 to 6313 become "text a" to "text n", so an expected text shows which id was
        // used: 6304 is "text e".
        for (uint16_t id = 6300; id < 6314; ++id)
            uiStrings[id] = u"text " + std::u16string(1, static_cast<char16_t>(u'a' + id - 6300));
        for (const uint16_t id : {6044, 6059, 6061, 6047, 6060, 6062})
            popups[id] = Testing::PopUpRow(id, 2, 6036, 0, {1, 2, 0});
        // The trade question uses its own text, since the test reads the finished sentence; the
        // other pop-ups share text 6036.
        for (const uint16_t id : {6030, 52437, 6056})
            popups[id] = Testing::PopUpRow(id, 2, id == 6056 ? id : 6036, 0, {1, 2, 0});
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
    }
    void TearDown() override
    {
        // The query is static and would otherwise stay in place for the next test; the test
        // without a bonus relies on there being none.
        AkashicRecordDialog_cl::SetMaterialBonusQuery(nullptr);
        // Cards and bag items are removed while the dialogs can still be found, which means before
        // the base fixture is torn down.
        FindDialog<SkillDialog_cl>()->ClearCardInventory();
        FindDialog<InventoryDialog_cl>()->ClearKind(2);
        objects.DeleteAll();
        DialogFixture::TearDown();
    }
    // Puts an item into bag slot n (a record card with its EXP).
    VUserInterfaceItem* Put(int16_t slot, uint32_t itemId, int64_t serverId, int32_t exp = 0)
    {
        STItemInfo item = Testing::ItemRecord(static_cast<int32_t>(itemId), serverId);
        item.exp = exp;
        InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
        // Null means the bag did not take the item. Otherwise the pointer leads to the slot's own
        // item, so tests can follow its in-use mark and change its EXP through it. Kind 2 is the
        // bag and comes back in the requests as the byte before the slot number.
        return inventory->UpdateSlotItem(2, slot, item) ? inventory->GetSlot(2, slot) : nullptr;
    }
    // The making page of an open window at the NPC, with the two recipe groups listed.
    void OpenMakingPage()
    {
        // Starting from an empty list keeps the number of listed lines exact: one per recipe group
        // added here.
        Dialog()->ClearRecipes();
        // The group is the recipe id without its last two digits: 650301 / 100 = 6503.
        Dialog()->AddRecipeGroup(kMadeCard / 100, false);
        Dialog()->AddRecipeGroup(kPlainRecipe / 100, false);
        Toggle(objects.CreateNpc(hkvVec3(), kCardNpcObject, kCardNpcRow, "Archivist"));
        ASSERT_TRUE(Call("onAkashicrecordMakeTabClick", {1}));
    }
    // Answers the open box and lets the next one (a reserved one) come up.
    void Answer(bool accept)
    {
        GetMessageBox()->AnswerCurrent(accept);
        GetMessageBox()->Update(0.0f);
    }
    int32_t Cursor() const { return UIManager::GetInstance().GetInputHandler().GetCursorType(); }
    // The same call opens a closed window and closes an open one, so the number of calls in a test
    // decides its state. Null stands for no NPC given.
    void Toggle(VTypedObject* npc)
    {
        panel->Toggle(AkashicRecordDialog_cl::kDialogType, npc);
        PumpAndUpdate();
        PumpAndUpdate();
    }
    bool Call(const char* name, std::vector<ScaleformScriptArg> args = {})
    {
        return Dialog()->GetMovieValue(AkashicRecordDialog_cl::kRootClip).GetMovie()->CallExternal(name, std::move(args));
    }

    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    // The ids of the release list's entries, in order.
    std::vector<uint32_t> ReleaseIds() const
    {
        VScaleformValue entries;
        std::vector<uint32_t> ids;
        // Reads the array in the movie and not the dialog's own state, so the tests see what is
        // displayed. If the array cannot be read, the result is an empty list.
        if (!Dialog()->GetMovieValue(AkashicRecordDialog_cl::kRootClip).GetMember("liberationPage.dataArray", entries))
            return ids;
        for (uint32_t k = 0; k < entries.GetArraySize(); ++k)
        {
            VScaleformValue entry, id;
            // An entry without an ID is left out, which shows up as a missing id in the
            // comparison.
            if (entries.GetElement(k, entry) && entry.GetMember("ID", id)) ids.push_back(id.GetUInt());
        }
        return ids;
    }

    // Built together with the fixture object, so the rows are there before SetUp runs.
    const Testing::CharacterTables tables{CardRows()};
    CObjectMng objects;
    Testing::UISoundLog sounds;
};

TEST_F(AkashicRecordDialogTest, TheTextsGoOncePerMovieAndEveryOpeningShowsPageZeroAndTheInventory)
{
    Toggle(nullptr);
    AkashicRecordDialog_cl* dialog = Dialog();
    ASSERT_TRUE(dialog->IsOpen());
    // Leaves page 0, so that the later opening has something to set back.
    ASSERT_TRUE(Call("onAkashicrecordMakeTabClick", {3}));
    EXPECT_EQ(dialog->GetPage(), 3);
    // Closes the window; the next call opens it a second time.
    Toggle(nullptr);
    Toggle(nullptr);
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->GetPage(), 0);
    const auto texts = Calls(AkashicRecordDialog_cl::kRootClip, "SetText");
    ASSERT_EQ(texts.size(), 1u) << "once for the loaded movie";
    ASSERT_EQ(texts[0].size(), 19u);
    EXPECT_EQ(texts[0][0], "Record cards");
    EXPECT_EQ(texts[0][1], "") << "a missing text goes as an empty one";
    EXPECT_EQ(Calls(AkashicRecordDialog_cl::kRootClip, "SetSynthesisText").size(), 1u);
    const auto trade = Calls(AkashicRecordDialog_cl::kTradePageClip, "SetAkashicrecordTradeText");
    ASSERT_EQ(trade.size(), 1u);
    EXPECT_EQ(trade[0][0], "Trade");
    // One selection of tab 0 per opening. The click on tab 3 came from the movie and is not sent
    // back to it.
    EXPECT_EQ(Calls(AkashicRecordDialog_cl::kRootClip, "SetAkashicrecordMakeTabSelected"),
              (std::vector<std::vector<std::string>>{{"0"}, {"0"}}));
    // Two openings and one closing give a single call, which is the closing hiding the pop-up.
    EXPECT_EQ(Calls(AkashicRecordDialog_cl::kRootClip, "SetCardPopupVisible"),
              (std::vector<std::vector<std::string>>{{"false"}}));
    EXPECT_TRUE(FindDialog<InventoryDialog_cl>()->IsOpen());
    // The inventory stays open when the window closes, so the second opening adds one sound and
    // not two.
    EXPECT_EQ(sounds.Take(), (Testing::UISoundLog::Sounds{{"Window_Normal", 2},
                                                          {"Window_Normal", 2},
                                                          {"Window_Normal", 3},
                                                          {"Window_Normal", 2}}))
        << "the window, the inventory opening beside it, the window closed and opened again";
}

TEST_F(AkashicRecordDialogTest, AnOpeningWithoutAnNpcKeepsTheLastAndClosingReleasesItsServiceMark)
{
    CNpc* npc = objects.CreateNpc(hkvVec3(), kCardNpcObject, kCardNpcRow, "Archivist");
    ASSERT_NE(npc, nullptr);
    Toggle(npc);
    AkashicRecordDialog_cl* dialog = Dialog();
    EXPECT_TRUE(npc->HasServiceFlag(CNpc::kServiceDialogOpened));
    EXPECT_EQ(dialog->GetNpcObjectId(), kCardNpcObject);
    EXPECT_EQ(dialog->GetNpcTableId(), kCardNpcRow);
    // The closing call names no NPC; the mark is taken from the one remembered at the opening.
    Toggle(nullptr);
    EXPECT_FALSE(npc->HasServiceFlag(CNpc::kServiceDialogOpened));
    Toggle(nullptr);
    EXPECT_EQ(dialog->GetNpcObjectId(), kCardNpcObject) << "no NPC given: the last one stays";
    EXPECT_EQ(dialog->GetNpcTableId(), kCardNpcRow);
}

TEST_F(AkashicRecordDialogTest, ATabOutsideTheFourIsKept)
{
    Toggle(nullptr);
    // 7 and -1 lie outside pages 0 to 3 and are stored as they come; -1 also shows that the page
    // is a signed number.
    for (const int32_t page : {1, 7, 2, -1})
    {
        ASSERT_TRUE(Call("onAkashicrecordMakeTabClick", {page}));
        EXPECT_EQ(Dialog()->GetPage(), page);
    }
}
TEST_F(AkashicRecordDialogTest, TheReleaseListsTheOwnedCardsAndGoldEqualToTheCostReleasesTheCard)
{
    CNpc* npc = objects.CreateNpc(hkvVec3(), kCardNpcObject, kCardNpcRow, "Archivist");
    SkillDialog_cl* skills = FindDialog<SkillDialog_cl>();
    // The release page lists the cards held by the skill dialog, not those lying in the bag.
    ASSERT_NE(skills->AddCard(0, static_cast<int32_t>(kFreeCard)), nullptr);
    ASSERT_NE(skills->AddCard(1, static_cast<int32_t>(kLockedCard)), nullptr);
    Toggle(npc);
    ASSERT_TRUE(Call("onAkashicrecordMakeTabClick", {3}));
    EXPECT_EQ(ReleaseIds(), (std::vector<uint32_t>{kFreeCard, kLockedCard}));
    EXPECT_EQ(Calls("AkashicRecordDialog.liberationPage", "UpdateCardContents").size(), 1u);
    // Turning the toggle on builds the list anew, and the locked card drops out of it.
    ASSERT_TRUE(Call("onLiberationCheckToggle", {true}));
    EXPECT_EQ(ReleaseIds(), std::vector<uint32_t>{kFreeCard}) << "the locked card is left out";
    ASSERT_TRUE(Call("onLiberationListClick", {static_cast<int32_t>(kFreeCard)}));
    EXPECT_EQ(Dialog()->GetReleaseRewardItem(), kReleaseReward);
    const auto popup = LastCall("SetCardPopup");
    // The pop-up opened by the list click carries the reward's name at index 8 and the release
    // cost at index 10.
    ASSERT_EQ(popup.size(), 11u);
    EXPECT_EQ(popup[8], "Card Dust");
    EXPECT_EQ(popup[10], "300");
    MessageBoxDialog_cl* box = GetMessageBox();
    struct Case
    {
        int64_t gold;
        size_t sent;
        int32_t box;
    };
    // 299 gold is one short of the cost and is refused; exactly 300 is enough. The refused case
    // runs first, because a sent request hides the card pop-up that the confirmation belongs to.
    for (const Case& c : {Case{kReleaseCost - 1, 0, 52437}, Case{kReleaseCost, 1, -1}})
    {
        FindDialog<InventoryDialog_cl>()->SetMoney(c.gold);
        ASSERT_TRUE(Call("onClickLiberationPopupConfirm"));
        // The question comes up even with too little gold: the money is compared after the answer,
        // which then brings pop-up 52437.
        EXPECT_EQ(box->GetCurrentBoxId(), 6030);
        box->AnswerCurrent(true);
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), c.sent) << c.gold;
        if (c.sent == 0)
        {
            EXPECT_EQ(box->GetCurrentBoxId(), c.box) << "too little gold";
            // Closes the refusal, so that the question of the next case can be the current box.
            box->AnswerCurrent(true);
            continue;
        }
        EXPECT_EQ(sent[0].Main(), 24);
        EXPECT_EQ(sent[0].Sub(), 21);
        Testing::PeerReader fields = sent[0].Reader();
        EXPECT_EQ(fields.U32(), kCardNpcObject);
        EXPECT_EQ(fields.U32(), kFreeCard) << "the card's unique id";
        EXPECT_EQ(LastCall("SetCardPopupVisible"), std::vector<std::string>{"false"});
    }
}
TEST_F(AkashicRecordDialogTest, TheTradePageOffersTheNpcsGroupsAndTradesAtTheSharedRate)
{
    CNpc* npc = objects.CreateNpc(hkvVec3(), kCardNpcObject, kCardNpcRow, "Archivist");
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // Ten pieces of the given item, one more than three trades need.
    ASSERT_TRUE(inventory->UpdateSlotItem(2, 0, Testing::ItemRecord(kTradeGiven, 9300, 10)));
    Toggle(npc);
    ASSERT_TRUE(Call("onAkashicrecordMakeTabClick", {2}));
    EXPECT_EQ(Dialog()->GetTradeEntries(), std::vector<uint32_t>{kTradeEntry}) << "group 9 twice: its row once";
    ASSERT_TRUE(Call("onClickAkashicrecordTradeList", {static_cast<int32_t>(kTradeEntry)}));
    EXPECT_EQ(Calls(AkashicRecordDialog_cl::kTradePageClip, "SetMaxNum").back(), (std::vector<std::string>{"1", "3"}))
        << "give 3, unit 1, owned 10: at most 3";
    // The arguments are the number of trades and the index in the offered list. One entry is
    // listed, so index 0 is the only valid one; the call itself still succeeds.
    ASSERT_TRUE(Call("onClickAkashicrecordTradeEvent", {3, 1}));
    EXPECT_NE(GetMessageBox()->GetCurrentBoxId(), 6056) << "a list index equal to the count is ignored";
    ASSERT_TRUE(Call("onClickAkashicrecordTradeEvent", {3, 0}));
    MessageBoxDialog_cl* box = GetMessageBox();
    ASSERT_EQ(box->GetCurrentBoxId(), 6056);
    // The question shows items and not trades: 3 * 3 given and 3 * 1 received.
    EXPECT_EQ(LastCall("OpenMessageBox")[1], "Give 9 Shard for 3 Crystal?");
    box->AnswerCurrent(true);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 24);
    EXPECT_EQ(sent[0].Sub(), 3);
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U32(), kCardNpcObject);
    EXPECT_EQ(fields.U32(), kTradeEntry);
    // The request carries the number of trades, 3, and not the 9 items they cost.
    EXPECT_EQ(fields.U32(), 3u);
    // After an exchange the page is filled again, and the entry chosen before is selected once
    // more by its list index.
    Dialog()->RefreshAfterExchange();
    EXPECT_EQ(Calls(AkashicRecordDialog_cl::kTradePageClip, "SetListSelected").back(), std::vector<std::string>{"0"});
}

// The list: each recipe with its texts and whether it can be made from what the player holds; the filter leaves
// out what cannot be made, and a selection no longer listed becomes none.
TEST_F(AkashicRecordDialogTest, TheRecipeListShowsWhatCanBeMadeAndItsFilterLeavesTheRestOut)
{
    // One item put into the bag, with the EXP it has as a card.
    struct Held
    {
        uint32_t itemId;
        int32_t exp;
    };
    struct Case
    {
        const char* name;
        std::vector<Held> held;
        bool filter;
        std::vector<std::vector<std::string>> listed;
    };
    const std::string plainId = std::to_string(kPlainRecipe);
    const std::string cardsId = std::to_string(kMadeCard);
    // The columns are second text, first text, recipe id, whether the recipe cannot be made, the
    // new mark and a last flag that stays false here. The plain recipe is listed first although
    // its group was added second. For the card recipe the base counts among the cards of its
    // rarity, and there must be more than two: base and one more is 2 and fails, base and two more
    // is 3 and passes. The base must have its full 1000 EXP; 999 is not enough.
    const Case cases[] = {
        {"nothing held", {}, false,
         {{"text d", "text c", plainId, "true", "false", "false"}, {"text b", "text a", cardsId, "true", "false", "false"}}},
        {"the plain recipe's two items", {{kRequiredItem, 0}, {kBaseItem, 0}}, false,
         {{"text d", "text c", plainId, "false", "false", "false"}, {"text b", "text a", cardsId, "true", "false", "false"}}},
        {"a full base card and one more of its rarity: two, not more than two", {{kBaseCard, 1000}, {kMaterialCard, 0}},
         false,
         {{"text d", "text c", plainId, "true", "false", "false"}, {"text b", "text a", cardsId, "true", "false", "false"}}},
        {"a full base card and two more of its rarity, without the required item",
         {{kBaseCard, 1000}, {kMaterialCard, 0}, {kValuableCard, 0}}, false,
         {{"text d", "text c", plainId, "true", "false", "false"}, {"text b", "text a", cardsId, "false", "false", "false"}}},
        {"a base card below its maximum", {{kBaseCard, 999}, {kMaterialCard, 0}, {kValuableCard, 0}}, false,
         {{"text d", "text c", plainId, "true", "false", "false"}, {"text b", "text a", cardsId, "true", "false", "false"}}},
        {"the filter", {{kRequiredItem, 0}, {kBaseItem, 0}}, true, {{"text d", "text c", plainId, "false", "false", "false"}}},
    };
    OpenMakingPage();
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    for (const Case& c : cases)
    {
        // Empties the bag, so a case holds its own items and nothing from the case before.
        inventory->ClearKind(2);
        int16_t slot = 0;
        for (const Held& held : c.held)
        {
            ASSERT_NE(Put(slot, held.itemId, 9500 + slot, held.exp), nullptr) << c.name;
            ++slot;
        }
        // Chosen anew in each case, so that the check below can tell whether the toggle kept the
        // selection or dropped it.
        ASSERT_TRUE(Call("onClickAkashicrecordMakeContents", {static_cast<int32_t>(kMadeCard)}));
        // The recorded calls add up over the whole test; the lines from this index on belong to
        // the toggle of this case.
        const size_t from = Calls(AkashicRecordDialog_cl::kRootClip, "AddAkashicrecordMake").size();
        // The list is built again even when the toggle gets the value it already had.
        ASSERT_TRUE(Call("onAkashicrecordMakeCheckToggle", {c.filter}));
        EXPECT_EQ(Calls(AkashicRecordDialog_cl::kRootClip, "AddAkashicrecordMake", 0).size() - from, c.listed.size()) << c.name;
        auto listed = Calls(AkashicRecordDialog_cl::kRootClip, "AddAkashicrecordMake");
        listed.erase(listed.begin(), listed.begin() + static_cast<std::ptrdiff_t>(from));
        EXPECT_EQ(listed, c.listed) << c.name;
        // Zero means no recipe is selected. The filter case holds no base card, so the selected
        // card recipe leaves the list.
        EXPECT_EQ(Dialog()->GetSelectedRecipe(), c.filter ? 0u : kMadeCard) << c.name;
        if (c.filter)
        {
            EXPECT_EQ(LastCall("SetImprintStatus"), std::vector<std::string>{"false"}) << c.name;
        }
    }
}

TEST_F(AkashicRecordDialogTest, ANewGroupIsMarkedOnceAndAnUnknownRecipeSelectsNothing)
{
    OpenMakingPage();
    // Group 6504 is already listed; adding it again as new gives it a second line instead of
    // replacing the first.
    Dialog()->AddRecipeGroup(kPlainRecipe / 100, true);
    ASSERT_TRUE(Call("onAkashicrecordMakeCheckToggle", {false}));
    ASSERT_TRUE(Call("onAkashicrecordMakeCheckToggle", {false}));
    const auto listed = Calls(AkashicRecordDialog_cl::kRootClip, "AddAkashicrecordMake");
    ASSERT_EQ(listed.size(), 3u * 2u + 2u) << "opening, then twice: the new group's line is there twice";
    EXPECT_EQ(listed[2][2], std::to_string(kPlainRecipe));
    EXPECT_EQ(listed[2][4], "true") << "shown new the first time";
    EXPECT_EQ(listed[5][4], "false") << "and not again";
    ASSERT_TRUE(Call("onClickAkashicrecordMakeContents", {static_cast<int32_t>(kPlainRecipe)}));
    // No recipe has this id: the imprint status goes to false while the recipe chosen before
    // remains selected.
    ASSERT_TRUE(Call("onClickAkashicrecordMakeContents", {4242}));
    EXPECT_EQ(LastCall("SetImprintStatus"), std::vector<std::string>{"false"});
    EXPECT_EQ(Dialog()->GetSelectedRecipe(), kPlainRecipe) << "the selection stays";
}

// A recipe without material cards: its card, its two items, its gold; confirmed, the motion's end sends the making
// request with the NPC first and the base item's slot.
TEST_F(AkashicRecordDialogTest, ARecipeWithoutCardsIsMadeFromItsBaseItemAtTheMotionsEnd)
{
    ASSERT_NE(Put(0, kRequiredItem, 9600), nullptr);
    // The base lies in slot 5 and the required item in slot 0, so the slot in the request shows
    // which of the two was sent.
    VUserInterfaceItem* base = Put(5, kBaseItem, 9601);
    ASSERT_NE(base, nullptr);
    // One gold less than the recipe's 100, to check the refusal first.
    FindDialog<InventoryDialog_cl>()->SetMoney(99);
    OpenMakingPage();
    ASSERT_TRUE(Call("onClickAkashicrecordMakeContents", {static_cast<int32_t>(kPlainRecipe)}));
    EXPECT_EQ(LastCall("SetCardContents"), (std::vector<std::string>{"text c", "false", "2", "3", "card_pic.png", "0"}));
    const auto materials = Calls(AkashicRecordDialog_cl::kRootClip, "SetCardMaterial");
    ASSERT_GE(materials.size(), 2u);
    // Choosing the recipe sends one call per material, so the last two calls are the required item
    // at index 0 and the base item after it.
    EXPECT_EQ(materials[materials.size() - 2],
              (std::vector<std::string>{"0", "Ink", "Icon_Ink.png", "Icon/Item/System/slot_mask_2.png", "2", "true"}));
    EXPECT_EQ(materials.back()[1], "Blank");
    EXPECT_EQ(materials.back()[5], "true");
    EXPECT_EQ(LastCall("ShowAkashicRecordMakeEXPGauge"), std::vector<std::string>{"false"});
    EXPECT_EQ(LastCall("SetCardAccount")[0], "1") << "a buff card";
    EXPECT_EQ(LastCall("SetGold"), (std::vector<std::string>{"100", "false"}));
    // The value runs against the function's name: false is passed while the making cannot start
    // and true once it can.
    EXPECT_EQ(LastCall("SetButtonDisabled"), std::vector<std::string>{"false"}) << "99 gold is too little";
    // The base is marked as soon as the recipe is chosen, even though the gold is not enough.
    EXPECT_EQ(base->GetInUseMark(), 1);
    FindDialog<InventoryDialog_cl>()->SetMoney(100);
    // Choosing the recipe again makes the page compare the new amount of gold.
    ASSERT_TRUE(Call("onClickAkashicrecordMakeContents", {static_cast<int32_t>(kPlainRecipe)}));
    EXPECT_EQ(LastCall("SetButtonDisabled"), std::vector<std::string>{"true"});
    ASSERT_TRUE(Call("onClickAkashicrecordMake"));
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), 6044);
    Answer(true);
    EXPECT_EQ(Calls(AkashicRecordDialog_cl::kRootClip, "motionStart").size(), 1u) << "one question for plain materials";
    // The lock lasts from the accepted question to the motion's end, so the items named in the
    // request cannot be processed in between.
    EXPECT_TRUE(panel->IsItemProcessLocked());
    EXPECT_EQ(sounds.Take().back(), (std::pair<std::string, int32_t>{"Akashic_Create", 4}));
    ASSERT_TRUE(Call("onAkashicrecordMakeMotionEnd"));
    EXPECT_FALSE(panel->IsItemProcessLocked());
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 24);
    EXPECT_EQ(sent[0].Sub(), 20);
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U32(), kCardNpcObject);
    EXPECT_EQ(fields.U32(), kPlainRecipe);
    // Kind 2 and slot 5 locate the base item. Nothing follows, as this form of the request has no
    // list of material cards.
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 5);
    EXPECT_EQ(fields.Remaining(), 0u);
    ASSERT_TRUE(Call("onAkashicrecordMakeTabClick", {0}));
    EXPECT_EQ(base->GetInUseMark(), 0) << "leaving the page gives the base back";
}

// A recipe with material cards: a base card below its maximum is not taken and nothing can be sent; a full one is.
// Only cards of the made card's rarity go into the slots (a refused one says so); a valuable material asks twice;
// the request names the recipe first and carries the material cards.
TEST_F(AkashicRecordDialogTest, ARecipeWithCardsTakesAFullBaseCardAndCardsOfItsRarity)
{
    // 500 of 1000 EXP: the card is the right one but not yet full. The five items lie in slots 0
    // to 4, the numbers the request is checked against.
    VUserInterfaceItem* base = Put(0, kBaseCard, 9700, 500);
    VUserInterfaceItem* material = Put(1, kMaterialCard, 9701);
    VUserInterfaceItem* valuable = Put(2, kValuableCard, 9702);
    VUserInterfaceItem* other = Put(3, kOtherRarityCard, 9703);
    VUserInterfaceItem* refused = Put(4, kRefusedCard, 9704);
    ASSERT_TRUE(base && material && valuable && other && refused);
    FindDialog<InventoryDialog_cl>()->SetMoney(500);
    OpenMakingPage();
    ASSERT_TRUE(Call("onClickAkashicrecordMakeContents", {static_cast<int32_t>(kMadeCard)}));
    EXPECT_EQ(LastCall("SetCardMaterial")[5], "false") << "the base card is not full";
    // 500 * 100 / 1000 gives 50, sent as a whole number and as a text with one decimal.
    EXPECT_EQ(LastCall("SetAkashicRecordMakeEXPGauge"), (std::vector<std::string>{"50", "50.0"}));
    // Reports the motion's end without a click before it; with no base taken, no request may
    // leave.
    ASSERT_TRUE(Call("onAkashicrecordMakeMotionEnd"));
    EXPECT_TRUE(Sent().empty()) << "no base to put in";
    // Fills the same bag item in place. The recipe has to be chosen again before the page takes it
    // as the base.
    base->SetItemValue(1000);
    ASSERT_TRUE(Call("onClickAkashicrecordMakeContents", {static_cast<int32_t>(kMadeCard)}));
    EXPECT_EQ(LastCall("SetAkashicRecordMakeEXPGauge"), (std::vector<std::string>{"100", "100.0"}));
    EXPECT_EQ(LastCall("SetButtonDisabled"), std::vector<std::string>{"false"}) << "no material cards yet";
    AkashicRecordDialog_cl* dialog = Dialog();
    // Indices 6 and 7 are the two material slots and answer to GetMakeMaterial(0) and
    // GetMakeMaterial(1).
    dialog->DropItem(other, 6);
    EXPECT_TRUE(dialog->GetMakeMaterial(0).IsEmpty()) << "another rarity";
    // This card has the right rarity; it is turned away because of its flags, and unlike the one
    // of another rarity it raises a pop-up.
    dialog->DropItem(refused, 6);
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 6061);
    Answer(true);
    EXPECT_TRUE(dialog->GetMakeMaterial(0).IsEmpty());
    dialog->DropItem(material, 6);
    dialog->DropItem(valuable, 5);
    EXPECT_EQ(LastCall("SetButtonDisabled"), std::vector<std::string>{"false"}) << "index 5 is no material slot";
    dialog->DropItem(valuable, 7);
    // A full base, two material cards and exactly the 500 gold asked for: the making can start.
    EXPECT_EQ(LastCall("SetButtonDisabled"), std::vector<std::string>{"true"});
    EXPECT_EQ(valuable->GetInUseMark(), 1);
    ASSERT_TRUE(Call("onClickAkashicrecordMake"));
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), 6044);
    Answer(true);
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), 6059) << "a grade 3 material asks again";
    // The second question stands between the first answer and the motion, so nothing has started
    // yet.
    EXPECT_TRUE(Calls(AkashicRecordDialog_cl::kRootClip, "motionStart").empty());
    Answer(true);
    ASSERT_EQ(Calls(AkashicRecordDialog_cl::kRootClip, "motionStart").size(), 1u);
    ASSERT_TRUE(Call("onAkashicrecordMakeMotionEnd"));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // With material cards another request is used, 37 instead of 20, and it puts the recipe before
    // the NPC.
    EXPECT_EQ(sent[0].Sub(), 37);
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U32(), kMadeCard);
    EXPECT_EQ(fields.U32(), kCardNpcObject);
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 0);
    // The count is followed by one pair of kind and slot per card, here slots 1 and 2.
    ASSERT_EQ(fields.U8(), 2) << "two material cards";
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 1);
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 2);
    EXPECT_EQ(fields.Remaining(), 0u);
    // A right click takes index 7, which also removes the card's in-use mark and leaves too few
    // materials for the making.
    dialog->OnRightClickSlot(7);
    EXPECT_TRUE(dialog->GetMakeMaterial(1).IsEmpty());
    EXPECT_EQ(valuable->GetInUseMark(), 0);
    EXPECT_EQ(LastCall("SetButtonDisabled"), std::vector<std::string>{"false"});
    Toggle(nullptr);
    EXPECT_EQ(material->GetInUseMark(), 0) << "closing gives the materials back";
    EXPECT_EQ(base->GetInUseMark(), 0);
}

// One card goes into the making once: the making base is no material, and a card in one material slot goes into
// no other; emptying one slot gives back only its own card.
TEST_F(AkashicRecordDialogTest, TheMakingTakesEachCardOnce)
{
    VUserInterfaceItem* base = Put(0, kBaseCard, 9710, static_cast<int32_t>(kBaseMaxExp));
    // Both cards have the same item id and differ by server id, so the test shows that the single
    // card counts and not its type.
    VUserInterfaceItem* first = Put(1, kMaterialCard, 9711);
    VUserInterfaceItem* second = Put(2, kMaterialCard, 9712);
    ASSERT_TRUE(base && first && second);
    FindDialog<InventoryDialog_cl>()->SetMoney(500);
    OpenMakingPage();
    ASSERT_TRUE(Call("onClickAkashicrecordMakeContents", {static_cast<int32_t>(kMadeCard)}));
    AkashicRecordDialog_cl* dialog = Dialog();
    ASSERT_EQ(dialog->MakingBaseSlot(), base);
    // slot6 and slot7 hold the server ids expected after the drop, with 0 for an empty slot.
    const struct
    {
        VUserInterfaceItem* card;
        int32_t index;
        int64_t slot6;
        int64_t slot7;
    } drops[] = {
        {base, 6, 0, 0},         // the making base itself
        {first, 6, 9711, 0},     //
        {first, 7, 9711, 0},     // held by slot 6 already
        {first, 6, 9711, 0},     // dropped again on its own slot
        {second, 7, 9711, 9712}, //
        {second, 6, 9711, 9712}, // held by slot 7 already
    };
    const auto held = [dialog](size_t k)
    { return dialog->GetMakeMaterial(k).IsEmpty() ? 0 : dialog->GetMakeMaterial(k).GetItem().serverId; };
    for (const auto& drop : drops)
    {
        dialog->DropItem(drop.card, drop.index);
        EXPECT_EQ(held(0), drop.slot6) << drop.card->GetItem().serverId << " on " << drop.index;
        EXPECT_EQ(held(1), drop.slot7) << drop.card->GetItem().serverId << " on " << drop.index;
    }
    // The refused drop of the base at the start must not have removed the mark it has as base.
    EXPECT_EQ(base->GetInUseMark(), 1) << "still the base";
    dialog->OnRightClickSlot(7);
    EXPECT_EQ(second->GetInUseMark(), 0);
    EXPECT_EQ(first->GetInUseMark(), 1) << "slot 6 still holds its card";
}

// The synthesis: the base card switches to the material cursor; cards clicked in the inventory are marked with
// their EXP and the bonus; the material that fills the base is taken with its gain cut, the next is refused; the
// base never feeds itself; the request carries the base and the marked cards.
TEST_F(AkashicRecordDialogTest, SynthesisMaterialsFillTheGaugeToItsCapAndTheRequestCarriesTheMarkedCards)
{
    // 800 of 1000 EXP leaves room for 200, which is one full material and part of a second.
    VUserInterfaceItem* base = Put(0, kBaseCard, 9800, 800);
    for (int16_t slot = 1; slot <= 3; ++slot)
        ASSERT_NE(Put(slot, kMaterialCard, 9800 + slot), nullptr);
    ASSERT_NE(Put(4, kRefusedCard, 9804), nullptr);
    ASSERT_NE(base, nullptr);
    // The bonus is in ten-thousandths: 5000 adds half of the material's EXP.
    AkashicRecordDialog_cl::SetMaterialBonusQuery([] { return 5000; });
    Toggle(objects.CreateNpc(hkvVec3(), kCardNpcObject, kCardNpcRow, "Archivist"));
    AkashicRecordDialog_cl* dialog = Dialog();
    // Index 0 is the base slot of the synthesis page, on which the window opens.
    dialog->DropItem(base, 0);
    EXPECT_EQ(LastCall("SetSynthesisSlotContents"),
              (std::vector<std::string>{"true", "false", "2", "3", "false", "text e", "card_big.png"}));
    EXPECT_EQ(LastCall("SetSynthesisSlotDeleteBtnVisible"), std::vector<std::string>{"true"});
    // The three values are the base's share, the gain and their sum, here 80, 0 and 80.0.
    EXPECT_EQ(LastCall("SetSynthesisGauge"), (std::vector<std::string>{"80", "0", "80.0"}));
    EXPECT_EQ(Cursor(), AkashicRecordDialog_cl::kMaterialCursor);
    EXPECT_EQ(base->GetInUseMark(), 1);
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    const auto marked = [inventory](int16_t slot)
    { return (inventory->GetSlot(2, slot)->GetItemFlags() & VUserInterfaceItem::kItemMaterial) != 0; };
    struct Click
    {
        int32_t slot;
        bool marked;
        uint32_t pending;
        float gain;
    };
    // The clicks build on one another. 151 of 1000 is 15.1 %; two cards are 302, which would be
    // 30.2 %, but the gain is cut to the 20 % still free while the pending EXP keeps its full 302.
    // When slot 1 is clicked again, slot 2 alone remains with 151.
    const Click clicks[] = {
        {1, true, 151, 15.1f},  // 101 and half of it again
        {2, true, 302, 20.0f},  // fills the base: its gain is cut to what is left
        {3, false, 302, 20.0f}, // nothing more fits
        {0, false, 302, 20.0f}, // the base itself
        {1, false, 151, 15.1f}, // marked before: given back
    };
    for (const Click& click : clicks)
    {
        // With the material cursor active, picking up an icon of the inventory marks or unmarks
        // its slot instead of dragging it.
        panel->Icons().DragIcon(InventoryDialog_cl::kDialogType, click.slot);
        EXPECT_EQ(marked(static_cast<int16_t>(click.slot)), click.marked) << click.slot;
        EXPECT_EQ(dialog->GetPendingMaterialExp(), click.pending) << click.slot;
        EXPECT_FLOAT_EQ(dialog->GetGainPercent(), click.gain) << click.slot;
        if (click.slot == 2)
        {
            EXPECT_EQ(LastCall("SetSynthesisGauge"), (std::vector<std::string>{"80", "20", "100.0"}));
        }
    }
    // The last argument identifies the slot, 20001 for slot 1 of kind 2, and the same number
    // removes the entry from the list.
    EXPECT_EQ(Calls(AkashicRecordDialog_cl::kRootClip, "AddSynthesisMaterial").front(),
              (std::vector<std::string>{"Icon_Card.png", "2", "20001"}));
    EXPECT_EQ(LastCall("DeleteSynthesisMaterial"), std::vector<std::string>{"20001"});
    // One selected slot is left, slot 2, as slot 1 was given back.
    EXPECT_EQ(panel->CursorActions().GetCursorSelectionCount(), 1);
    panel->Icons().DragIcon(InventoryDialog_cl::kDialogType, 4);
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 6062) << "a card refused as material";
    Answer(true);
    ASSERT_TRUE(Call("onClickAkashicrecordSynthesisBtn"));
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), 6047);
    Answer(false);
    // As with the making button, true means the button can be used: after the cancelled question
    // the synthesis can be started again.
    EXPECT_EQ(LastCall("SetSynthesisButtonDisabled"), std::vector<std::string>{"true"}) << "cancelled";
    ASSERT_TRUE(Call("onClickAkashicrecordSynthesisBtn"));
    Answer(true);
    EXPECT_EQ(Calls(AkashicRecordDialog_cl::kRootClip, "SetSynthesisEffectAni").size(), 1u);
    EXPECT_TRUE(panel->IsItemProcessLocked());
    // The request leaves at the end of the effect and not at the answer; the item lock ends with
    // it.
    ASSERT_TRUE(Call("onSynthesisEffectAniEnd"));
    EXPECT_FALSE(panel->IsItemProcessLocked());
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 24);
    EXPECT_EQ(sent[0].Sub(), 23);
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U32(), kCardNpcObject);
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 0);
    // One material, found in slot 2. The card given back and the refused ones are not in the list.
    ASSERT_EQ(fields.U8(), 1);
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 2);
    EXPECT_EQ(fields.Remaining(), 0u);
    // The gain belonging to the request is kept for the result, separate from the one the page
    // works with.
    EXPECT_FLOAT_EQ(dialog->GetRequestedGainPercent(), 15.1f);
    ASSERT_TRUE(Call("onClickAkashicrecordSynthesisMaterialDeleteBtn", {3}));
    EXPECT_TRUE(dialog->GetSynthesisBase().IsEmpty()) << "the material delete button resets the page";
    // The reset also removes the mark from the remaining material and sets the cursor back to 0.
    EXPECT_FALSE(marked(2));
    EXPECT_EQ(base->GetInUseMark(), 0);
    EXPECT_EQ(Cursor(), 0);
    EXPECT_EQ(LastCall("SetSynthesisGauge"), (std::vector<std::string>{"0", "0", "0.0"}));
}

TEST_F(AkashicRecordDialogTest, AValuableSynthesisMaterialAsksTwiceAndAFullBaseTakesNone)
{
    VUserInterfaceItem* base = Put(0, kBaseCard, 9900, 100);
    ASSERT_NE(Put(1, kValuableCard, 9901), nullptr);
    Toggle(nullptr);
    Dialog()->DropItem(base, 0);
    panel->Icons().DragIcon(InventoryDialog_cl::kDialogType, 1);
    // No bonus query is set, so the card gives its plain 101 EXP.
    EXPECT_EQ(Dialog()->GetPendingMaterialExp(), kMaterialExp) << "no play scene: no bonus";
    ASSERT_TRUE(Call("onClickAkashicrecordSynthesisBtn"));
    Answer(true);
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), 6060);
    EXPECT_TRUE(Calls(AkashicRecordDialog_cl::kRootClip, "SetSynthesisEffectAni").empty());
    // Refusing the second question stops the synthesis just as refusing the first would, and the
    // button can be used again.
    Answer(false);
    EXPECT_EQ(LastCall("SetSynthesisButtonDisabled"), std::vector<std::string>{"true"});
    EXPECT_TRUE(Calls(AkashicRecordDialog_cl::kRootClip, "SetSynthesisEffectAni").empty());
    // The base is filled in place and dropped once more, so that the page works with the new EXP.
    base->SetItemValue(static_cast<int32_t>(kBaseMaxExp));
    Dialog()->DropItem(base, 0);
    EXPECT_FALSE(Dialog()->AddSynthesisMaterialCard(*FindDialog<InventoryDialog_cl>()->GetSlot(2, 1)))
        << "a full base takes nothing";
    Toggle(nullptr);
    EXPECT_EQ(base->GetInUseMark(), 0) << "closing gives the base back";
}

// A material's EXP with the server's bonus (ten-thousandths): the bonus part is cut toward zero, a bonus below
// -100 % gives nothing, and no material gives more EXP than 32 bits hold.
TEST_F(AkashicRecordDialogTest, TheMaterialBonusStaysWithinWhatAMaterialCanGive)
{
    // At -5000 the bonus is -50.5 and becomes -50, which leaves 51; rounding down would give 50.
    // At -30000 the sum is 101 - 303 and stops at 0. With INT32_MAX the product 216895848347 needs
    // more than 32 bits and gives 21689584 + 101. Doubling 3000000000 passes the 32-bit limit and
    // stays at UINT32_MAX.
    const struct
    {
        int32_t bonus;
        uint32_t exp;
        uint32_t pending;
    } cases[] = {
        {5000, 101, 151},
        {-5000, 101, 51},
        {-10000, 101, 0},
        {-30000, 101, 0},
        {INT32_MAX, 101, 21'689'685},
        {10000, 3'000'000'000u, UINT32_MAX},
    };
    Toggle(nullptr);
    for (const auto& c : cases)
    {
        tb_Akashic_Records material = CardRecord(kMaterialCard, 1, 3, 6306);
        material.f29_31[1] = c.exp;
        // The table is replaced as a whole, so the new one must hold the base card as well as the
        // changed material.
        tables.ReplaceTable("tb_Akashic_Records",
                            std::vector<tb_Akashic_Records>{CardRecord(kBaseCard, 2, 3, 6304), material});
        VUserInterfaceItem* base = Put(0, kBaseCard, 9970);
        ASSERT_NE(base, nullptr);
        ASSERT_NE(Put(1, kMaterialCard, 9971), nullptr);
        // The bonus is captured by value because the query stays stored in the dialog class after
        // this pass of the loop.
        AkashicRecordDialog_cl::SetMaterialBonusQuery([bonus = c.bonus] { return bonus; });
        // Clears the base and material of the pass before; otherwise their EXP would count into
        // this one.
        Dialog()->ResetSynthesis();
        Dialog()->DropItem(base, 0);
        panel->Icons().DragIcon(InventoryDialog_cl::kDialogType, 1);
        EXPECT_EQ(Dialog()->GetPendingMaterialExp(), c.pending) << c.bonus << " on " << c.exp;
    }
}

// The shop's sale selection and the synthesis's material mark are two marks: a slot selected for a sale is no
// material of the request, and emptying the synthesis page leaves the sale's selection as it was.
TEST_F(AkashicRecordDialogTest, ASaleSelectionIsNoSynthesisMaterial)
{
    VUserInterfaceItem* base = Put(0, kBaseCard, 9980, 100);
    VUserInterfaceItem* material = Put(1, kMaterialCard, 9981);
    VUserInterfaceItem* forSale = Put(2, kMaterialCard, 9982);
    ASSERT_TRUE(base && material && forSale);
    // Adds the sale mark to the flags already there, as the shop's selection would leave it.
    forSale->SetItemFlags(forSale->GetItemFlags() | VUserInterfaceItem::kItemSelected);
    Toggle(objects.CreateNpc(hkvVec3(), kCardNpcObject, kCardNpcRow, "Archivist"));
    EXPECT_TRUE(forSale->GetItemFlags() & VUserInterfaceItem::kItemSelected) << "opening the window keeps it";
    Dialog()->DropItem(base, 0);
    panel->Icons().DragIcon(InventoryDialog_cl::kDialogType, 1);
    EXPECT_TRUE(material->GetItemFlags() & VUserInterfaceItem::kItemMaterial);
    EXPECT_FALSE(material->GetItemFlags() & VUserInterfaceItem::kItemSelected) << "no sale selection";
    ASSERT_TRUE(Call("onClickAkashicrecordSynthesisBtn"));
    Answer(true);
    ASSERT_TRUE(Call("onSynthesisEffectAniEnd"));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U32(), kCardNpcObject);
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 0);
    // Slot 2 carries the sale mark and holds the same kind of card, yet only slot 1 with the
    // material mark is counted.
    ASSERT_EQ(fields.U8(), 1) << "the one marked material";
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 1);
    EXPECT_EQ(fields.Remaining(), 0u);
    // Resetting removes the material mark alone and must not clear the slot's other flags.
    Dialog()->ResetSynthesis();
    EXPECT_FALSE(material->GetItemFlags() & VUserInterfaceItem::kItemMaterial);
    EXPECT_TRUE(forSale->GetItemFlags() & VUserInterfaceItem::kItemSelected) << "the sale's selection stays";
}

// A double click on a card of the bag hands it to the open window's synthesis page as its base; on another page
// the window takes nothing.
TEST_F(AkashicRecordDialogTest, ADoubleClickedCardBecomesTheSynthesisBaseOnlyOnTheSynthesisPage)
{
    ASSERT_NE(Put(2, kBaseCard, 9960, 100), nullptr);
    Toggle(nullptr);
    // The click is tried on the release page first, while no base is set, so a base taken there by
    // mistake would be noticed.
    ASSERT_TRUE(Call("onAkashicrecordMakeTabClick", {3}));
    FindDialog<InventoryDialog_cl>()->DoubleClickItem(2);
    EXPECT_TRUE(Dialog()->GetSynthesisBase().IsEmpty()) << "the release page";
    ASSERT_TRUE(Call("onAkashicrecordMakeTabClick", {0}));
    FindDialog<InventoryDialog_cl>()->DoubleClickItem(2);
    // The server id shows that the card from slot 2 itself became the base, and the cursor then
    // changes for choosing materials.
    EXPECT_EQ(Dialog()->GetComposeServerId(), 9960);
    EXPECT_EQ(Cursor(), AkashicRecordDialog_cl::kMaterialCursor);
}

// The fed card's result shows its EXP against its maximum, full at or above it and for a card without one.
TEST_F(AkashicRecordDialogTest, AFedCardsResultIsItsExpAgainstItsMaximum)
{
    struct Case
    {
        int32_t exp;
        uint32_t maxExp;
        int32_t shown;
    };
    Toggle(nullptr);
    // 999 of 1000 is 99.9 and is cut to 99, so 100 appears only when the card is full. 1400 is
    // held at 100, and a maximum of 0 also shows 100, without a division by it.
    for (const Case& c : {Case{50, 1000, 5}, Case{999, 1000, 99}, Case{1000, 1000, 100}, Case{1400, 1000, 100},
                          Case{30, 0, 100}})
    {
        tables.ReplaceTable("tb_Akashic_Records",
                            std::vector<tb_Akashic_Records>{[&c]
                                                            {
                                                                tb_Akashic_Records card = CardRecord(kBaseCard, 2, 3, 6304);
                                                                // The maximum is the one value that changes between
                                                                // the rows; the EXP comes from the item in the bag.
                                                                card.f29_31[2] = c.maxExp;
                                                                return card;
                                                            }()});
        VUserInterfaceItem* card = Put(0, kBaseCard, 9950, c.exp);
        ASSERT_NE(card, nullptr);
        // The base of the pass before is removed first, so the result is worked out from the card
        // just put in.
        Dialog()->ResetSynthesis();
        Dialog()->DropItem(card, 0);
        Dialog()->ShowResult(AkashicRecordDialog_cl::kResultComposed);
        EXPECT_EQ(Dialog()->GetShownFill(), c.shown) << c.exp << " of " << c.maxExp;
    }
}
} // namespace
