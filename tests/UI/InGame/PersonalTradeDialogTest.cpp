// The personal trade window over the shipped "personaltrade" movie with another player in the world: the request's
// answer count-down, the distance watch while trading, the local offer's drops and money box, the done button,
// and the replies it takes only for the two sides of the trade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/PersonalTrade/PersonalTradeDialog_cl.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// One number serves as both the item id and the script id. The partner and the stranger differ
// only in that the trade is set up with the first, so any reply for the second must be ignored.
constexpr uint32_t kTradeRod = 940001;
constexpr uint32_t kTradePartner = 5151;
constexpr uint32_t kTradeStranger = 5252;
constexpr uint32_t kTradeMe = 7;

// The three rows depend on each other: the item names classification 1 and its own script id, and
// the script row holds the name "Reed Rod" that the offer shows. Changing one id without its
// counterpart breaks the lookup.
Testing::CharacterTableRows TradeWindowRows()
{
    Testing::CharacterTableRows rows;
    tb_Item item{};
    item.id = kTradeRod;
    item.Item_Classify = 1;
    item.Item_Script_ID = kTradeRod;
    item.maxStack = 1;
    rows.items = {item};
    tb_Item_Classify classify{};
    classify.id = 1;
    classify.inventoryKind = 0;
    rows.classifications = {classify};
    tb_item_script script{};
    script.id = kTradeRod;
    script.itemName = u"Reed Rod";
    rows.itemScripts = {script};
    return rows;
}

// All rods share one item id, so the server id alone tells them apart. The tests use it to see
// which rod landed in which slot.
STItemInfo TradeRod(int64_t serverId)
{
    STItemInfo item;
    item.itemId = static_cast<int32_t>(kTradeRod);
    item.count = 1;
    item.serverId = serverId;
    return item;
}

class PersonalTradeDialogTest : public Testing::DialogFixture<PersonalTradeDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        uiStrings[3011] = u"Waiting for {0} ({1})";
        for (const uint16_t id : {3011, 3012, 3027})
            popups[id] = Testing::PopUpRow(id, 2, id);
        uiText.Load();
        // No switches from the server, so the trade password lets every trade through, whatever an earlier test set.
        CServerOptionManager::GetInstance().Release();
        ASSERT_TRUE(ConnectPeer());
        // The partner starts 100 units from the local player, near enough for a trade to go on.
        // The distance test moves it to 500.
        partner = objects.CreatePlayer(hkvVec3(0, 100, 0), "Wren", 1, kTradePartner, false, 0).GetPtr();
        ASSERT_NE(partner, nullptr);
        partner->SetID(kTradePartner);
        inventory = FindDialog<InventoryDialog_cl>();
        ASSERT_NE(inventory, nullptr);
    }
    // The bag and the wallet are emptied through the stored inventory pointer, so this has to
    // happen before the base fixture takes the panel down. The players go before the panel as
    // well.
    void TearDown() override
    {
        inventory->ClearKind(InventoryDialog_cl::kBagContainer);
        inventory->SetMoney(0);
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // The window opened as an accepted trade opens it.
    PersonalTradeDialog_cl* Trading()
    {
        // The parties are set before the state, so the trading state never stands without a
        // partner. The messages sent so far are then read and dropped, which lets a test count
        // only what it causes itself.
        PersonalTradeDialog_cl* trade = Open();
        trade->SetTradeParties(&player, kTradePartner);
        trade->SetTradeState(PersonalTradeDialog_cl::kStateTrading);
        (void)Sent();
        return trade;
    }
    // Reading consumes: each call returns only what was sent since the call before. A test can
    // therefore check for silence, act, and check again.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    // Reads the calls recorded by the movie behind the trade window's own root clip and keeps
    // those of one function. They stay in the order they were made, so back() is the latest one.
    std::vector<std::vector<std::string>> TradeCalls(const std::string& function) const
    {
        std::vector<std::vector<std::string>> calls;
        const PersonalTradeDialog_cl* trade = Dialog();
        for (const auto& call :
             trade->GetMovieValue(trade->GetRootClipName()).GetMovie()->InvocationsOn(trade->GetRootClipName()))
            if (call.function == function) calls.push_back(ArgumentTexts(call.args));
        return calls;
    }
    // The four bytes expected in a cancel message, with the low byte of the reason first. A reason
    // of 3 would give {3, 0, 0, 0}. The upper two bytes are fixed at 0, so this only fits reasons
    // from 0 to 65535.
    static std::vector<uint8_t> CancelFields(int32_t reason)
    {
        return {static_cast<uint8_t>(reason & 0xFF), static_cast<uint8_t>((reason >> 8) & 0xFF), 0, 0};
    }

    // The order of these members matters. The tables are set up before any object exists and go
    // after the objects, and the local player is made from objects, which must therefore be
    // declared above it.
    const Testing::CharacterTables tables{TradeWindowRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, kTradeMe, "Rowan");
    CPlayer* partner = nullptr;
    InventoryDialog_cl* inventory = nullptr;
};

TEST_F(PersonalTradeDialogTest, AnUnansweredRequestIsCancelledAfterNinetyNineTicks)
{
    PersonalTradeDialog_cl* trade = Dialog();
    trade->RequestTrade(kTradePartner);
    EXPECT_EQ(trade->GetTradeState(), PersonalTradeDialog_cl::kStateRequestSent);
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), PersonalTradeDialog_cl::kRequestSentBox);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 10);
    EXPECT_EQ(sent[0].Sub(), 1);
    // Each update passes slightly more than one second and so takes one off the count. After 98
    // updates 1 is left and nothing has been sent; the next update reaches the end and sends the
    // cancel.
    for (int tick = 0; tick < 98; ++tick)
        trade->Update(1.01f);
    EXPECT_EQ(trade->GetRemainSeconds(), 1);
    EXPECT_TRUE(Sent().empty()) << "the request still waits";
    trade->Update(1.01f);
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 8);
    EXPECT_EQ(sent[0].Fields(), CancelFields(PersonalTradeDialog_cl::kCancelByPlayer));
    // The cancel resets the window at once, without waiting for a reply: state, partner and the
    // waiting box are all cleared.
    EXPECT_EQ(trade->GetTradeState(), PersonalTradeDialog_cl::kStateNone);
    EXPECT_EQ(trade->GetPartnerId(), 0u);
    EXPECT_NE(GetMessageBox()->GetCurrentBoxId(), PersonalTradeDialog_cl::kRequestSentBox) << "box 3011 is gone";
}

TEST_F(PersonalTradeDialogTest, APartnerWhoWalksAwayIsCancelledOnceAndTheWindowWaitsForTheReply)
{
    PersonalTradeDialog_cl* trade = Trading();
    trade->Update(1.01f);
    EXPECT_TRUE(Sent().empty()) << "100 units apart";
    partner->SetPosition(hkvVec3(0, 500, 0));
    trade->Update(1.01f);
    // The second update is the point of the test. The first one sends the cancel and leaves the
    // trading state, so the distance watch must stay quiet from then on, although the partner is
    // still too far away.
    trade->Update(1.01f);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Fields(), CancelFields(PersonalTradeDialog_cl::kCancelTooFar));
    EXPECT_EQ(trade->GetTradeState(), PersonalTradeDialog_cl::kStateNone);
    EXPECT_TRUE(trade->IsOpen());
}

TEST_F(PersonalTradeDialogTest, TheSameItemDroppedTwiceIsOfferedOnceAndDropsOntoThePartnersSideAreRefused)
{
    PersonalTradeDialog_cl* trade = Trading();
    ASSERT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kBagContainer, 4, TradeRod(81)));
    VUserInterfaceItem* rod = inventory->GetSlot(InventoryDialog_cl::kBagContainer, 4);
    ASSERT_NE(rod, nullptr);
    // The partner's offer fills slots 0 to 4 and the local offer begins at slot 5, so a drop onto
    // slot 2 is refused before anything is sent.
    EXPECT_FALSE(trade->DropItem(rod, 2)) << "the partner's side";
    EXPECT_TRUE(trade->DropItem(rod, 5));
    // A drop only sends a request; the slot is filled when the item comes back through
    // AddTradeItem, which stands for the server's reply here. Without this step slot 5 would still
    // be empty for the next drop.
    ASSERT_TRUE(trade->AddTradeItem(kTradeMe, TradeRod(81), {}, {}));
    EXPECT_EQ(trade->GetSlot(5).GetItem().serverId, 81);
    EXPECT_EQ(rod->GetInUseMark(), 1) << "the inventory marks the item on offer";
    EXPECT_FALSE(trade->DropItem(rod, 5)) << "an occupied slot";
    // The drop counts as handled and returns true, but the rod is already on offer, so no second
    // message goes out. A true result therefore does not mean that something was sent.
    EXPECT_TRUE(trade->DropItem(rod, 6));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "the second drop finds the item on offer";
    EXPECT_EQ(sent[0].Sub(), 3);
    EXPECT_EQ(sent[0].Fields(), (std::vector<uint8_t>{1, 2, 4, 0}));
    EXPECT_EQ(TradeCalls("SetItemDesc").back(), (std::vector<std::string>{"5", "Reed Rod", "0", "", "0"}));
}

TEST_F(PersonalTradeDialogTest, OnlyTheTwoSidesFillTheOffersAndAFullSideDropsItsSixthItem)
{
    PersonalTradeDialog_cl* trade = Trading();
    EXPECT_FALSE(trade->AddTradeItem(kTradeStranger, TradeRod(90), {}, {})) << "nobody of this trade";
    for (size_t index = 0; index < PersonalTradeDialog_cl::kSlotCount; ++index)
        EXPECT_TRUE(trade->GetSlot(index).IsEmpty());
    // Ids 91 to 95 fill the partner's slots 0 to 4 in order, so 95 sits in slot 4. The sixth rod
    // must be refused instead of running over into slot 5, where the local offer starts.
    for (int64_t id = 91; id <= 95; ++id)
        EXPECT_TRUE(trade->AddTradeItem(kTradePartner, TradeRod(id), {}, {}));
    EXPECT_FALSE(trade->AddTradeItem(kTradePartner, TradeRod(96), {}, {})) << "a sixth item";
    EXPECT_EQ(trade->GetSlot(4).GetItem().serverId, 95);
    EXPECT_TRUE(trade->GetSlot(5).IsEmpty()) << "the partner's items stay on the partner's side";
    // A stranger's lock and money must leave the partner's side as it was: unlocked and with an
    // amount of 0. The argument false asks for the partner's side.
    trade->SetTradeStatus(kTradeStranger, true);
    trade->SetTradeMoney(kTradeStranger, 40);
    EXPECT_FALSE(trade->IsChecked(false));
    EXPECT_EQ(trade->GetMoney(false), 0);
    trade->SetTradeMoney(kTradePartner, -5);
    EXPECT_EQ(TradeCalls("SetTradeMoney").back(), (std::vector<std::string>{"0", "0"})) << "a negative amount shows 0";
    // The item is found by its server id. Rod 93 was the third to arrive, so slot 2 becomes empty.
    EXPECT_TRUE(trade->RemoveTradeItem(TradeRod(93)));
    EXPECT_TRUE(trade->GetSlot(2).IsEmpty());
}

TEST_F(PersonalTradeDialogTest, TheMoneyBoxIsBoundedAndAnAmountAboveTheWalletIsNotSent)
{
    PersonalTradeDialog_cl* trade = Trading();
    // The wallet holds more than the box may offer, so the upper bound passed to the box stops at
    // 999999999 and does not follow the wallet.
    inventory->SetMoney(5'000'000'000);
    ASSERT_TRUE(trade->GetMovieValue(trade->GetRootClipName()).GetMovie()->CallExternal("onClickInputTradeMyMoney"));
    EXPECT_EQ(LastCall("DivideBoxOpen"), (std::vector<std::string>{"31", "-1", "999999999", "false"}));
    // The wallet is lowered after the box has opened, so the amount has to be compared again on
    // confirmation. 200 of 100 is handled without a message, while exactly 100 of 100 is still
    // allowed.
    inventory->SetMoney(100);
    EXPECT_TRUE(trade->OnDivideBoxOK(200));
    EXPECT_TRUE(Sent().empty()) << "the wallet fell below the amount";
    EXPECT_TRUE(trade->OnDivideBoxOK(100));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 4);
}

TEST_F(PersonalTradeDialogTest, DoneIsSentOnlyWhileBothSidesAreLocked)
{
    PersonalTradeDialog_cl* trade = Trading();
    VScaleformMovieInstance* movie = trade->GetMovieValue(trade->GetRootClipName()).GetMovie();
    trade->SetTradeStatus(kTradeMe, true);
    // CallExternal returning true shows only that the movie's callback was handled. Whether the
    // click did anything is seen from the sent messages, and here there are none.
    ASSERT_TRUE(movie->CallExternal("onClickTradeDone"));
    EXPECT_TRUE(Sent().empty()) << "only the local side is locked";
    EXPECT_EQ(TradeCalls("SetEnableTradeDone").back(), (std::vector<std::string>{"false"}));
    trade->SetTradeStatus(kTradePartner, true);
    EXPECT_EQ(TradeCalls("SetEnableTradeDone").back(), (std::vector<std::string>{"true"}));
    ASSERT_TRUE(movie->CallExternal("onClickTradeDone"));
    // The local side is already locked, so this click sends the opposite state, 0. It comes after
    // the done click, which fixes the order of the two messages checked below.
    ASSERT_TRUE(movie->CallExternal("onClickTradeMyStatus"));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Sub(), 6);
    EXPECT_EQ(sent[1].Sub(), 5);
    EXPECT_EQ(sent[1].Fields(), (std::vector<uint8_t>{0})) << "a locked side asks to unlock";
}
// The trade-password gate is the inventory's: while the panel hands out no dialogs the request waits for it.
TEST_F(PersonalTradeDialogTest, ARequestWithoutTheInventorysPasswordGateIsNotSent)
{
    PersonalTradeDialog_cl* trade = Dialog();
    (void)Sent();
    Testing::LogCapture& log = CaptureLog();
    panel->SetNoHud(true);
    trade->RequestTrade(kTradePartner);
    // Switched back before the checks, so that the rest of the test and the teardown run with a
    // panel that hands out its dialogs again.
    panel->SetNoHud(false);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(trade->GetTradeState(), PersonalTradeDialog_cl::kStateNone);
    EXPECT_TRUE(log.Contains("PersonalTradeDialog_cl::RequestTrade: no inventory (player 5151)"));
}
} // namespace
