// The server's trade and personal-shop messages in the play scene: who may ask the player to trade and what the
// client answers by itself, the trade's acceptance, items, money, checks and end, and the personal shops that
// players open, list and close.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ShopRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/PersonalTrade/PersonalShopDialog_cl.h"
#include "GameClient/UI/PersonalTrade/PersonalTradeDialog_cl.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/CharacterTables.h"
#include "Platform/UIRuntime/Testing.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using Testing::Payload;
// SetUp creates Wren under this id. Messages carry it cast to int32_t, while the dialogs give it
// back unsigned, hence the casts wherever a record is filled.
constexpr uint32_t kTrader = 5151;
// The four reason codes belong to the trade cancel message (10, 8), which runs both ways: the
// client sends 52413, 52414 and 52403 when it turns a request down by itself, and the server's
// copy brings a reason to show.
constexpr int32_t kRunsShop = 52413;
constexpr int32_t kBusy = 52414;
constexpr int32_t kRefused = 52403;
constexpr int32_t kAway = 52402;
// The one item that SetUp gives a table row, so the shop lists accept it and a sale line can name
// it.
constexpr int32_t kShopItem = 610001;

// The server id tells two pieces of the same item apart. The tests rely on it to see whose piece
// lies in a slot and which listed piece was sold.
STItemInfo TradeItem(int32_t id, int64_t serverId)
{
    STItemInfo item;
    item.itemId = id;
    item.serverId = serverId;
    item.count = 1;
    return item;
}

class PlaySceneTradeMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        SetCurrentPanel(panel.GetPtr());
        // The fixture's table set is released before the next one is built. A plain assignment
        // would build the new set first and destroy the old one after it.
        characterTables.reset();
        Testing::CharacterTableRows rows;
        tb_Item item{};
        // The item row refers to the other two rows by id: Item_Classify 1 finds the
        // classification and Item_Script_ID 1 finds the script that holds the name Reed Rod.
        item.id = kShopItem;
        item.Item_Classify = 1;
        item.Item_Script_ID = 1;
        rows.items = {item};
        rows.classifications = {Testing::ItemClassifyRow(1, 0)};
        rows.classifications[0].inventoryKind = 2;
        tb_item_script script{};
        script.id = 1;
        script.itemName = u"Reed Rod";
        rows.itemScripts = {script};
        characterTables = std::make_unique<Testing::CharacterTables>(rows);
        // The keys are the text ids the client looks up, and {0} and {1} are filled in by the
        // handlers: 3070 with Reed Rod and 150 reads "Reed Rod sold for 150".
        uiText.texts = {{3013, u"Your partner went away"}, {3023, u"Cancelled"}, {3029, u"{0} refused"},
                        {3034, u"Busy"},  {3025, u"Traded with {0}"},          {3070, u"{0} sold for {1}"},
                        {3012, u"{0} asks to trade ({1})"}, {3026, u"The trade failed"},
                        {1, u"OK"}};
        // Pop-up 3030 is given 3013 in place of its own number, as there is a text 3013 and none
        // numbered 3030. That is why the partner who went away is checked as box 3030 but as the
        // chat line of 3013.
        for (const uint16_t id : {3012, 3023, 3025, 3026, 3029, 3030, 3034})
            uiText.popups[id] = Testing::PopUpRow(id, 1, id == 3030 ? 3013 : id, 0, {1});
        UIRuntime::Testing::Reset();
        uiText.Load();
        UIManager::GetInstance().CreateUI();
        UIManager::GetInstance().Init();
        trader = objects->CreatePlayer(hkvVec3(0, 100, 0), "Wren", 1, kTrader, false, 0).GetPtr();
        ASSERT_NE(trader, nullptr);
        trader->SetID(kTrader);
        // Option 0 lets anyone ask, so a test that does not set the option starts from there. The
        // exchange hands back the former value, which TearDown restores because the option manager
        // is shared between tests.
        keptTradeOption = std::exchange(COptionManager::GetInstance().GetGameOption().m_iPersonalTradeRecv, 0);
    }
    void TearDown() override
    {
        COptionManager::GetInstance().GetGameOption().m_iPersonalTradeRecv = keptTradeOption;
        // The last row of the option table leaves Wren marked as a friend. Without this, a later
        // test would start with that mark.
        CCommunityManager::GetInstance().SetFriend(kTrader, false);
        UIManager::GetInstance().Deinit();
        PlaySceneFixture::TearDown();
    }
    uint32_t Me() const { return objects->GetMyPlayerID(); }
    // Plays the server's word that Wren asks to trade. What follows depends on the trade option,
    // the friend mark, the shop's owner and the bank, so a test sets those first.
    void RequestTrade() { Payload(10, 1, STNameResult{static_cast<int32_t>(kTrader), u"Wren"}).Deliver(); }
    // The reasons of the client's TRADE_CANCEL requests so far.
    std::vector<int32_t> Cancels()
    {
        std::vector<int32_t> reasons;
        CountRequests(10, 8);
        for (const auto& message : Peer().ReceivedOf(10, 8))
            reasons.push_back(static_cast<int32_t>(message.Reader().U32()));
        return reasons;
    }
    static std::u16string LastLine()
    {
        // A missing chat window or an empty chat gives "(none)", so a comparison fails with a
        // readable text and does not read past an empty list.
        const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
        return chat && !chat->GetLines().empty() ? chat->GetLines().back().text : u"(none)";
    }
    // Both accessors dereference the found dialog directly, so they hold only between the UI's
    // creation in SetUp and its Deinit in TearDown.
    static PersonalTradeDialog_cl& Trade() { return *FindDialog<PersonalTradeDialog_cl>(); }
    static PersonalShopDialog_cl& Shop() { return *FindDialog<PersonalShopDialog_cl>(); }
    MessageBoxDialog_cl& Box() { return *GetMessageBox(); }

    CPlayer* trader = nullptr;
    int32_t keptTradeOption = 0;
    Testing::UITextRows uiText;
};

TEST_F(PlaySceneTradeMessagesTest, WhoMayAskToTradeAndWhatTheClientAnswersByItself)
{
    struct Case
    {
        const char* what;
        // 0 lets anyone ask, 1 friends only and 2 nobody.
        int32_t option;
        bool isFriend;
        bool ownShop;
        bool bankOpen;
        // The reasons the client sends without asking the player; empty when the request is put to
        // the player in a box.
        std::vector<int32_t> cancels;
        bool asked;
    };
    // A row changes one obstacle at a time: the shop and bank rows keep option 0, so the option
    // cannot be what refuses. The last row marks Wren as a friend to show that option 2 refuses
    // friends too.
    const Case cases[] = {
        {"anyone may ask", 0, false, false, false, {}, true},
        {"while the player runs a shop", 0, false, true, false, {kRunsShop}, false},
        {"while the bank is open", 0, false, false, true, {kBusy}, false},
        {"friends only, from a non-friend", 1, false, false, false, {kRefused}, false},
        {"friends only, from a friend", 1, true, false, false, {}, true},
        {"nobody", 2, true, false, false, {kRefused}, false},
    };
    // Cancels() returns the whole history, so this marks where a case's own answers begin. After
    // the shop and bank rows it is 2, and the refusal of the non-friend is the tail from index 2.
    size_t sent = 0;
    for (const Case& c : cases)
    {
        COptionManager::GetInstance().GetGameOption().m_iPersonalTradeRecv = c.option;
        CCommunityManager::GetInstance().SetFriend(kTrader, c.isFriend);
        Shop().SetShopOwnerId(c.ownShop ? Me() : 0);
        BankDialog_cl* bank = FindDialog<BankDialog_cl>();
        if (c.bankOpen) bank->Open(nullptr);
        // A row that was asked leaves the state at requested. It is set back so that the next
        // request meets no pending one.
        Trade().SetTradeState(PersonalTradeDialog_cl::kStateNone);
        RequestTrade();
        const std::vector<int32_t> all = Cancels();
        EXPECT_EQ(std::vector<int32_t>(all.begin() + static_cast<std::ptrdiff_t>(sent), all.end()), c.cancels)
            << c.what;
        sent = all.size();
        // Two booleans are compared, so a row that expects no question also fails if the state
        // became requested.
        EXPECT_EQ(Trade().GetTradeState() == PersonalTradeDialog_cl::kStateRequested, c.asked) << c.what;
        if (c.asked)
        {
            EXPECT_EQ(Box().GetCurrentBoxId(), PersonalTradeDialog_cl::kRequestBox) << c.what;
            EXPECT_EQ(Trade().GetPartnerId(), kTrader) << c.what;
        }
        // The next row expects 52403 from the friends option; with the bank still open the client
        // would have a reason to answer 52414.
        if (c.bankOpen) bank->Close();
    }
    Shop().SetShopOwnerId(0);
}

TEST_F(PlaySceneTradeMessagesTest, AnAcceptedTradeRunsAndItsItemsMoneyAndChecksFillBothSides)
{
    RequestTrade();
    Payload(10, 2, STByteIntResult{1, static_cast<int32_t>(kTrader)}).Deliver();
    EXPECT_EQ(Trade().GetTradeState(), PersonalTradeDialog_cl::kStateTrading);
    EXPECT_EQ(Trade().GetPartnerId(), kTrader);

    // One record is reused for the four deliveries, and a field that is not set again keeps its
    // value. Action 1 puts the item on its owner's side and action 2 takes it off, so the third
    // delivery removes the local player's item 72.
    STTradeItemUpdateInfo put;
    put.ownerId = static_cast<int32_t>(kTrader);
    put.action = 1;
    put.item = TradeItem(kShopItem, 71);
    Payload(10, 3, put).Deliver();
    put.ownerId = static_cast<int32_t>(Me());
    put.item = TradeItem(kShopItem, 72);
    Payload(10, 3, put).Deliver();
    EXPECT_EQ(Trade().GetSlot(0).GetItem().serverId, 71) << "the partner's side";
    EXPECT_EQ(Trade().GetSlot(5).GetItem().serverId, 72) << "the local player's side";
    put.action = 2;
    Payload(10, 3, put).Deliver();
    EXPECT_TRUE(Trade().GetSlot(5).IsEmpty());
    put.action = 3;
    put.item = TradeItem(kShopItem, 71);
    Payload(10, 3, put).Deliver();
    EXPECT_FALSE(Trade().GetSlot(0).IsEmpty()) << "other actions change nothing";

    // The check names the trader, so only the partner's side is ticked. IsChecked takes true for
    // the local player's side and false for the partner's.
    Payload(10, 5, STIntByteResult{static_cast<int32_t>(kTrader), 1}).Deliver();
    EXPECT_TRUE(Trade().IsChecked(false));
    EXPECT_FALSE(Trade().IsChecked(true));
}

TEST_F(PlaySceneTradeMessagesTest, AnAcceptedTradePutsTheInventoryIntoItsTradeClickModeUntilTheTradeWindowCloses)
{
    InGamePanel_cl& inGame = *::GetInGamePanel();
    InventoryDialog_cl& inventory = *FindDialog<InventoryDialog_cl>();
    inventory.Open(nullptr);
    // Both starting values are asserted, since a refresh already pending or a mode already set
    // would let the checks after the acceptance pass without it.
    ASSERT_FALSE(inventory.IsRefreshPending());
    ASSERT_EQ(inGame.GetInventoryClickMode(), InGamePanel_cl::kInventoryClickNormal);
    RequestTrade();
    Payload(10, 2, STByteIntResult{1, static_cast<int32_t>(kTrader)}).Deliver();
    EXPECT_EQ(inGame.GetInventoryClickMode(), InGamePanel_cl::kInventoryClickTrade);
    EXPECT_TRUE(inventory.IsRefreshPending());
    EXPECT_TRUE(inventory.IsOpen());
    // The trade window closes (at the trade's end or a cancel), and the inventory is the player's own again.
    Trade().Close();
    EXPECT_EQ(inGame.GetInventoryClickMode(), InGamePanel_cl::kInventoryClickNormal);
}

TEST_F(PlaySceneTradeMessagesTest, ARefusalFromThePartnerNamesHimAndTheResultEndsTheTrade)
{
    // The trade is put in place by hand, as if the local player had asked Wren. The byte 0 in the
    // reply is the refusal, where 1 accepts.
    Trade().SetTradeParties(objects->GetMyPlayer(), kTrader);
    Trade().SetTradeState(PersonalTradeDialog_cl::kStateRequested);
    Payload(10, 2, STByteIntResult{0, static_cast<int32_t>(kTrader)}).Deliver();
    EXPECT_EQ(Trade().GetTradeState(), PersonalTradeDialog_cl::kStateNone);
    EXPECT_TRUE(Box().GetCurrentBoxId() == 3029) << "pop-up 3029 names the partner";

    // The refusal has just ended the trade, so the trading state is set again before the result
    // arrives. Result 0 shows pop-up 3025 and ends the trade.
    Trade().SetTradeState(PersonalTradeDialog_cl::kStateTrading);
    Payload(10, 7, STByteInfo{0}).Deliver();
    EXPECT_TRUE(Box().GetCurrentBoxId() == 3025);
    EXPECT_EQ(Trade().GetTradeState(), PersonalTradeDialog_cl::kStateNone);
}

TEST_F(PlaySceneTradeMessagesTest, ACancelShowsItsReasonAndTheClientsOwnRefusalsComeBackSilently)
{
    Trade().SetTradeParties(objects->GetMyPlayer(), kTrader);
    Trade().SetTradeState(PersonalTradeDialog_cl::kStateTrading);
    // The server sends the client's own cancel back under the local player's id. For 52414 that
    // copy is dropped whole: no box appears and even the trading state stays.
    Payload(10, 8, STTwoIntInfo{static_cast<int32_t>(Me()), kBusy}).Deliver();
    EXPECT_EQ(Trade().GetTradeState(), PersonalTradeDialog_cl::kStateTrading) << "the own 52414 echo shows nothing";
    EXPECT_FALSE(Box().GetCurrentBoxId() == 3034);

    Payload(10, 8, STTwoIntInfo{static_cast<int32_t>(Me()), kAway}).Deliver();
    EXPECT_EQ(Trade().GetTradeState(), PersonalTradeDialog_cl::kStateNone);
    EXPECT_EQ(LastLine(), u"Your partner went away") << "52402 about the local player still speaks";
    EXPECT_TRUE(Box().GetCurrentBoxId() == 3030);

    // A cancel ends the trade and forgets the partner; Wren cancels the next trade with her.
    Trade().SetTradeParties(objects->GetMyPlayer(), kTrader);
    Trade().SetTradeState(PersonalTradeDialog_cl::kStateTrading);
    // 99999 is none of the named reasons, so the line falls back to text 3029, "{0} refused", with
    // Wren filled in.
    Payload(10, 8, STTwoIntInfo{static_cast<int32_t>(kTrader), 99999}).Deliver();
    EXPECT_EQ(LastLine(), u"Wren refused") << "any other reason names the partner";
}

TEST_F(PlaySceneTradeMessagesTest, AVisitedShopListsItsPricedItemsAndShowsItsOwnersTitle)
{
    // The contents record below is given only an owner id and priced items. The title the window
    // shows is the one set here on the owner's stall, and the name is the player's.
    trader->SetPersonalShopInfo(PlayerShopStall::kSelling, u"Fine Rods");
    // Of the four items the last has id 999, which has no row, so three entries remain. The third
    // keeps price 300 and gets slot 2, counted from 0.
    STPrivateShopContents contents;
    contents.ownerId = static_cast<int32_t>(kTrader);
    contents.items = {{TradeItem(kShopItem, 81), 100}, {TradeItem(kShopItem, 82), 200}, {TradeItem(kShopItem, 83), 300},
                      {TradeItem(999, 84), 400}};
    Payload(10, 14, contents).Deliver();
    ASSERT_EQ(Shop().GetEntries().size(), 3u) << "an item missing from the tables is skipped";
    EXPECT_EQ(Shop().GetEntries()[2].price, 300);
    EXPECT_EQ(Shop().GetEntries()[2].slot, 2);
    EXPECT_EQ(Shop().GetShopOwnerId(), kTrader);
    EXPECT_EQ(Shop().GetMode(), PersonalShopDialog_cl::kVisitorMode);
    EXPECT_EQ(Shop().GetOwnerName(), u"Wren");
    EXPECT_EQ(Shop().GetTitle(), u"Fine Rods");
}

TEST_F(PlaySceneTradeMessagesTest, TheLocalPlayersShopLocksItsInputUntilTheShopCloses)
{
    // The title has 34 characters. The first 20 end with the space after "than", which is why the
    // expected text keeps a trailing space.
    Payload(10, 9, STPrivateShopStartInfo{static_cast<int32_t>(Me()), u"A title longer than twenty letters"}).Deliver();
    EXPECT_EQ(player->ShopStall().GetState(), PlayerShopStall::kSelling);
    EXPECT_EQ(player->ShopStall().GetTitle(), u"A title longer than ") << "cut to 20 characters";
    EXPECT_FALSE(player->InputLock().IsInputEnabled());
    Payload(10, 11, STPrivateShopStateInfo{static_cast<int32_t>(Me()), 0}).Deliver();
    EXPECT_EQ(player->ShopStall().GetState(), 0);
    EXPECT_TRUE(player->InputLock().IsInputEnabled()) << "the shop's end gives the input back";
}
TEST_F(PlaySceneTradeMessagesTest, TheOwnShopListsAPlacedItemAtItsPriceAndASaleTakesItOffWithItsLine)
{
    PersonalShopDialog_cl& shop = Shop();
    shop.SetShopOwnerId(Me());
    shop.Open(nullptr);
    // The price message names a place by the pair 2 and 4 and carries no item. An entry is made
    // only if SetPendingItem has put an item at the same pair, so this first delivery is dropped.
    Payload(10, 10, STPrivateShopItemPrice{2, 4, 120}).Deliver();
    EXPECT_TRUE(shop.GetEntries().empty()) << "nothing is being placed there";
    shop.SetPendingItem(2, 4, TradeItem(kShopItem, 91));
    Payload(10, 10, STPrivateShopItemPrice{2, 4, 120}).Deliver();
    ASSERT_EQ(shop.GetEntries().size(), 1u);
    EXPECT_EQ(shop.GetEntries()[0].price, 120);
    // The same pair is already listed, so its price changes from 120 to 150 in place. The later
    // sale line has to show 150.
    Payload(10, 10, STPrivateShopItemPrice{2, 4, 150}).Deliver();
    EXPECT_EQ(shop.GetEntries()[0].price, 150) << "a listed entry takes its new price";

    // A sale is matched by the item's server id: 92 is not listed, while 91 is the piece placed
    // above.
    Payload(10, 13, STPrivateShopSoldInfo{static_cast<int32_t>(Me()), 92}).Deliver();
    EXPECT_EQ(shop.GetEntries().size(), 1u) << "an item that is not listed changes nothing";
    Payload(10, 13, STPrivateShopSoldInfo{static_cast<int32_t>(Me()), 91}).Deliver();
    EXPECT_TRUE(shop.GetEntries().empty());
    EXPECT_EQ(LastLine(), u"Reed Rod sold for 150");

    Payload(10, 15, STPrivateShopTitleInfo{static_cast<int32_t>(Me()), u"Rods Again"}).Deliver();
    EXPECT_EQ(shop.GetTitle(), u"Rods Again");
    EXPECT_EQ(player->ShopStall().GetTitle(), u"Rods Again");
    shop.Close();
    shop.SetShopOwnerId(0);
}

// The stall fades in when the shop opens; a new title or the selling state told again leaves it as it stands.
TEST_F(PlaySceneTradeMessagesTest, OnlyTheShopsOpeningFadesItsStallIn)
{
    Payload(10, 9, STPrivateShopStartInfo{static_cast<int32_t>(Me()), u"Rods"}).Deliver();
    ASSERT_TRUE(player->Fade().IsBodyFadeRunning()) << "the player gives way to the stall";
    // The opening fade is stopped by hand, so a fade seen running after either of the next
    // messages must have been started by that message.
    player->Fade().StopBodyFade();
    Payload(10, 15, STPrivateShopTitleInfo{static_cast<int32_t>(Me()), u"Rods Again"}).Deliver();
    EXPECT_FALSE(player->Fade().IsBodyFadeRunning()) << "a new title";
    Payload(10, 11, STPrivateShopStateInfo{static_cast<int32_t>(Me()), PlayerShopStall::kSelling}).Deliver();
    EXPECT_FALSE(player->Fade().IsBodyFadeRunning()) << "the selling state again";
    EXPECT_EQ(player->ShopStall().GetTitle(), u"Rods Again");
    // The opening locked the local player's input, so the shop is ended through its own message as
    // well.
    Payload(10, 11, STPrivateShopStateInfo{static_cast<int32_t>(Me()), static_cast<uint8_t>(PersonalShopDialog_cl::kStateClosed)}).Deliver();
}

TEST_F(PlaySceneTradeMessagesTest, APartnerWhoRunsAShopIsNamedInABoxWithoutAPopUpRow)
{
    Trade().SetTradeParties(objects->GetMyPlayer(), kTrader);
    Payload(10, 8, STTwoIntInfo{static_cast<int32_t>(kTrader), kRunsShop}).Deliver();
    // Reason 52413 has no pop-up row in the fixture, so the box is built from its text alone and
    // reports -1 as its id.
    EXPECT_EQ(Box().GetCurrentBoxId(), -1);
}
} // namespace

namespace
{
TEST_F(PlaySceneTradeMessagesTest, AnAcceptOrACancelAboutSomebodyElseOrWithoutARequestChangesNothing)
{
    constexpr int32_t kStranger = 6262;
    // An acceptance from the right player is still ignored while no request is pending: the window
    // stays closed and the state stays at none.
    Payload(10, 2, STByteIntResult{1, static_cast<int32_t>(kTrader)}).Deliver();
    EXPECT_EQ(Trade().GetTradeState(), PersonalTradeDialog_cl::kStateNone) << "no request is pending";
    EXPECT_FALSE(Trade().IsOpen());
    RequestTrade();
    ASSERT_EQ(Trade().GetTradeState(), PersonalTradeDialog_cl::kStateRequested);
    Payload(10, 2, STByteIntResult{1, kStranger}).Deliver();
    EXPECT_EQ(Trade().GetTradeState(), PersonalTradeDialog_cl::kStateRequested) << "an answer of another player";
    // The partner set by the request stays Wren and only the state is moved on, so the stranger's
    // cancel meets a running trade and must fail on its id alone.
    Trade().SetTradeState(PersonalTradeDialog_cl::kStateTrading);
    Payload(10, 8, STTwoIntInfo{kStranger, 52401}).Deliver();
    EXPECT_EQ(Trade().GetTradeState(), PersonalTradeDialog_cl::kStateTrading) << "a cancel of another player";
    EXPECT_EQ(Trade().GetPartnerId(), kTrader);
}
} // namespace
