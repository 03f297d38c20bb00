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
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"
#include "tests/UI/ItemEnhance/ItemEnhanceTesting.h"

namespace
{
constexpr uint32_t kCardNpcRow = 71;
constexpr uint32_t kCardNpcObject = 7100;
constexpr uint32_t kFreeCard = 650201;
constexpr uint32_t kLockedCard = 650202;
constexpr uint32_t kReleaseReward = 93500;
constexpr uint32_t kReleaseCost = 300;
constexpr uint32_t kTradeGiven = 93510;
constexpr uint32_t kTradeGot = 93511;
constexpr uint32_t kTradeEntry = 4;

Testing::CharacterTableRows CardRows()
{
    Testing::CharacterTableRows rows;
    rows.npcs = {Testing::NpcRow(kCardNpcRow)};
    rows.classifications = {Testing::EnhanceClassifyRow(1)};
    rows.items = {Testing::EnhanceItemRow(kReleaseReward, 1, 3), Testing::EnhanceItemRow(kFreeCard, 1),
                  Testing::EnhanceItemRow(kLockedCard, 1)};
    rows.itemScripts = {Testing::EnhanceScriptRow(kReleaseReward, u"Card Dust", u"Icon_Dust")};
    for (const uint32_t id : {kFreeCard, kLockedCard})
    {
        tb_Akashic_Records card;
        card.id = id;
        card.f6_10 = {1, 0, 2, 3, 0};
        card.f11_13[0] = id == kLockedCard ? u"card_locked" : u"card_free";
        card.f21 = id == kLockedCard ? tb_Akashic_Records::kLockedCard : 0;
        rows.akashicRecords.push_back(card);
    }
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
    trade.f2 = 9;
    trade.f3 = kTradeGiven;
    trade.f4 = 3;
    trade.f5 = kTradeGot;
    trade.f6 = 1;
    tb_Reinforce_Exchange foreign = trade;
    foreign.id = kTradeEntry + 1;
    foreign.f2 = 8;
    rows.reinforceExchanges = {trade, foreign};
    rows.npcs[0].exchangeGroups = {9, 9, 0};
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
        uiStrings[6056] = u"Give {1} {0} for {3} {2}?";
        for (const uint16_t id : {6030, 52437, 6056})
            popups[id] = Testing::PopUpRow(id, 2, id == 6056 ? id : 6036, 0, {1, 2, 0});
        uiText.Load();
        ASSERT_TRUE(Testing::ConnectToPeer(socket, peer));
    }
    void TearDown() override
    {
        FindDialog<SkillDialog_cl>()->ClearCardInventory();
        FindDialog<InventoryDialog_cl>()->ClearKind(2);
        Testing::GiveBackSocket(socket);
        objects.DeleteAll();
        DialogFixture::TearDown();
    }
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

    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, peer); }
    // The ids of the release list's entries, in order.
    std::vector<uint32_t> ReleaseIds() const
    {
        VScaleformValue entries;
        std::vector<uint32_t> ids;
        if (!Dialog()->GetMovieValue(AkashicRecordDialog_cl::kRootClip).GetMember("liberationPage.dataArray", entries))
            return ids;
        for (uint32_t k = 0; k < entries.GetArraySize(); ++k)
        {
            VScaleformValue entry, id;
            if (entries.GetElement(k, entry) && entry.GetMember("ID", id)) ids.push_back(id.GetUInt());
        }
        return ids;
    }

    const Testing::CharacterTables tables{CardRows()};
    CObjectMng objects;
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    Testing::ProtocolPeer peer;
    Testing::UISoundLog sounds;
};

TEST_F(AkashicRecordDialogTest, TheTextsGoOncePerMovieAndEveryOpeningShowsPageZeroAndTheInventory)
{
    Toggle(nullptr);
    AkashicRecordDialog_cl* dialog = Dialog();
    ASSERT_TRUE(dialog->IsOpen());
    ASSERT_TRUE(Call("onAkashicrecordMakeTabClick", {3}));
    EXPECT_EQ(dialog->GetPage(), 3);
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
    EXPECT_EQ(Calls(AkashicRecordDialog_cl::kRootClip, "SetAkashicrecordMakeTabSelected"),
              (std::vector<std::vector<std::string>>{{"0"}, {"0"}}));
    EXPECT_EQ(Calls(AkashicRecordDialog_cl::kRootClip, "SetCardPopupVisible"),
              (std::vector<std::vector<std::string>>{{"false"}}));
    EXPECT_TRUE(FindDialog<InventoryDialog_cl>()->IsOpen());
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
    Toggle(nullptr);
    EXPECT_FALSE(npc->HasServiceFlag(CNpc::kServiceDialogOpened));
    Toggle(nullptr);
    EXPECT_EQ(dialog->GetNpcObjectId(), kCardNpcObject) << "no NPC given: the last one stays";
    EXPECT_EQ(dialog->GetNpcTableId(), kCardNpcRow);
}

TEST_F(AkashicRecordDialogTest, ATabOutsideTheFourIsKept)
{
    Toggle(nullptr);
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
    ASSERT_NE(skills->AddCard(0, static_cast<int32_t>(kFreeCard)), nullptr);
    ASSERT_NE(skills->AddCard(1, static_cast<int32_t>(kLockedCard)), nullptr);
    Toggle(npc);
    ASSERT_TRUE(Call("onAkashicrecordMakeTabClick", {3}));
    EXPECT_EQ(ReleaseIds(), (std::vector<uint32_t>{kFreeCard, kLockedCard}));
    EXPECT_EQ(Calls("AkashicRecordDialog.liberationPage", "UpdateCardContents").size(), 1u);
    ASSERT_TRUE(Call("onLiberationCheckToggle", {true}));
    EXPECT_EQ(ReleaseIds(), std::vector<uint32_t>{kFreeCard}) << "the locked card is left out";
    ASSERT_TRUE(Call("onLiberationListClick", {static_cast<int32_t>(kFreeCard)}));
    EXPECT_EQ(Dialog()->GetReleaseRewardItem(), kReleaseReward);
    const auto popup = LastCall("SetCardPopup");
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
    for (const Case& c : {Case{kReleaseCost - 1, 0, 52437}, Case{kReleaseCost, 1, -1}})
    {
        FindDialog<InventoryDialog_cl>()->SetMoney(c.gold);
        ASSERT_TRUE(Call("onClickLiberationPopupConfirm"));
        EXPECT_EQ(box->GetCurrentBoxId(), 6030);
        box->AnswerCurrent(true);
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), c.sent) << c.gold;
        if (c.sent == 0)
        {
            EXPECT_EQ(box->GetCurrentBoxId(), c.box) << "too little gold";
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
    ASSERT_TRUE(inventory->UpdateSlotItem(2, 0, Testing::ItemRecord(kTradeGiven, 9300, 10)));
    Toggle(npc);
    ASSERT_TRUE(Call("onAkashicrecordMakeTabClick", {2}));
    EXPECT_EQ(Dialog()->GetTradeEntries(), std::vector<uint32_t>{kTradeEntry}) << "group 9 twice: its row once";
    ASSERT_TRUE(Call("onClickAkashicrecordTradeList", {static_cast<int32_t>(kTradeEntry)}));
    EXPECT_EQ(Calls(AkashicRecordDialog_cl::kTradePageClip, "SetMaxNum").back(), (std::vector<std::string>{"1", "3"}))
        << "give 3, unit 1, owned 10: at most 3";
    ASSERT_TRUE(Call("onClickAkashicrecordTradeEvent", {3, 1}));
    EXPECT_NE(GetMessageBox()->GetCurrentBoxId(), 6056) << "a list index equal to the count is ignored";
    ASSERT_TRUE(Call("onClickAkashicrecordTradeEvent", {3, 0}));
    MessageBoxDialog_cl* box = GetMessageBox();
    ASSERT_EQ(box->GetCurrentBoxId(), 6056);
    EXPECT_EQ(LastCall("OpenMessageBox")[1], "Give 9 Shard for 3 Crystal?");
    box->AnswerCurrent(true);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 24);
    EXPECT_EQ(sent[0].Sub(), 3);
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U32(), kCardNpcObject);
    EXPECT_EQ(fields.U32(), kTradeEntry);
    EXPECT_EQ(fields.U32(), 3u);
    Dialog()->RefreshAfterExchange();
    EXPECT_EQ(Calls(AkashicRecordDialog_cl::kTradePageClip, "SetListSelected").back(), std::vector<std::string>{"0"});
}
} // namespace
