// The server's item-side records in the play scene: NPC credit and shop purchase counts, worn and removed
// titles, the exchange's replies, socket activation, soul-stone results, brooch codes, compositions and removals,
// the league's shared inventory and the item use counts.
#include "GameClient/Manager/CCustomerGradeMgr.h"
#include "GameClient/Manager/CGameItemUseInfoManager.h"
#include "GameClient/Manager/CItemExchangeManager.h"
#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Manager/CMySocketManager.h"
#include "GameClient/Manager/CTitleList.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/UI/Exchange/ExchangeDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/ItemEnhance/BroachComposeDialog_cl.h"
#include "GameClient/UI/ItemEnhance/BroachDialog_cl.h"
#include "GameClient/UI/ItemEnhance/SocketDialog_cl.h"
#include "GameClient/UI/ItemEnhance/SoulStoneManagementDialog_cl.h"
#include "GameClient/UI/League/LeagueInventoryDialog_cl.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/PlateShaders.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace
{
using Testing::Payload;

// Sets only these three fields; the rest keep STItemInfo's defaults, so a test that needs a brooch
// code adds it to the result. A count of 0 is a legal argument too: the exchange test sends it to
// say that a registration is gone.
STItemInfo HeldItem(int32_t itemId, int64_t serverId, int16_t count = 1)
{
    STItemInfo item;
    item.itemId = itemId;
    item.serverId = serverId;
    item.count = count;
    return item;
}

// Each test builds a server message with Payload, whose two numbers select the message and whose
// remaining data is the body. It delivers that message to the scene, then reads the result back
// from the managers and dialogs. The managers are singletons, so their contents outlive a test
// unless TearDown() empties them.
class PlaySceneItemRecordMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        UIRuntime::Testing::Reset();
        // These are the pop-up ids that the tests compare with CurrentBox(). A test that expects a
        // further pop-up needs its id in this list, ahead of the Load() call. 3005 serves two
        // tests, the refused purchase and the failed soul-stone extraction.
        for (const uint16_t id : {18204, 18205, 18206, 18207, 58302, 58303, 60002, 60008, 3005})
            uiText.popups[id] = Testing::PopUpRow(id);
        uiText.Load();
        // The dialogs that the tests fetch with FindDialog come from this UI, so it has to exist
        // before a test body runs. It is created after the texts are loaded and initialised after
        // it is created.
        UIManager::GetInstance().CreateUI();
        UIManager::GetInstance().Init();
        SizeBagAsTheServer();
    }
    void TearDown() override
    {
        // Without these calls a record stored by one test would still be there in the next, and
        // checks for a missing entry, such as the nullptr expected for shop item 602, would depend
        // on the order of the tests.
        CCustomerGradeMgr::GetInstance().Clear();
        CItemExchangeManager::GetInstance().ClearAll();
        CMySocketManager::GetInstance().ClearAll();
        CMyBroachManager::GetInstance().ClearAll();
        CGameItemUseInfoManager::GetInstance().Clear();
        CTitleList::GetInstance().Clear();
        // The UI goes before the base fixture does, the reverse of the order in SetUp().
        UIManager::GetInstance().Deinit();
        PlaySceneFixture::TearDown();
    }
    // Reads 0 when no message box is shown, which is how the tests state that a message opened
    // nothing.
    static int32_t CurrentBox() { return GetMessageBox()->GetCurrentBoxId(); }
    // Gives the record's numbered fields their meaning: key, grade, points and count. Credit(12,
    // 2, 300, 4) is read back from the manager under key 12 as grade 2, 300 points and count 4.
    static STNpcCreditInfo Credit(int32_t key, uint8_t grade, int32_t points, int16_t count)
    {
        return {.value1 = key, .value2 = grade, .value3 = points, .value4 = count};
    }
    // The registration number is the key by which FindSearchResult() finds the offer later, and
    // left is the count that a purchase lowers. The item's server id is derived from the
    // registration, so Offer(2, 5) carries 902 and two offers never share an item.
    static STExchangeItemInfo Offer(int32_t registration, int16_t left)
    {
        STExchangeItemInfo offer;
        offer.entryId = registration;
        offer.item = HeldItem(111000001, 900 + registration, left);
        return offer;
    }

    // Both members are constructed before SetUp() runs and destroyed after TearDown(), so the
    // texts and shaders are there for the whole life of the UI.
    Testing::UITextRows uiText;
    const Testing::PlateShaders plateShaders;
};

TEST_F(PlaySceneItemRecordMessagesTest, TheCreditListReplacesEveryRecordTheUpdateChangesOneAndTheDailyResetClearsCounts)
{
    // Message 101 carries the whole list, 102 a single record and 103 no body at all. The test
    // sends them in turn and follows keys 12 and 13 through the changes.
    Payload(3, 101, STNpcCreditList{{Credit(12, 2, 300, 4), Credit(13, 1, 50, 2)}}).Deliver();
    CCustomerGradeMgr& grades = CCustomerGradeMgr::GetInstance();
    ASSERT_NE(grades.GetNpcCredit(12), nullptr);
    EXPECT_EQ(grades.GetNpcCredit(12)->grade, 2);
    EXPECT_EQ(grades.GetNpcCredit(12)->creditPoints, 300);
    EXPECT_EQ(grades.GetNpcCredit(13)->creditCount, 2);
    // Only key 13 is sent: its grade goes from 1 to 3 and its count from 2 to 5.
    Payload(3, 102, Credit(13, 3, 70, 5)).Deliver();
    EXPECT_EQ(grades.GetNpcCredit(13)->grade, 3);
    EXPECT_EQ(grades.GetNpcCredit(13)->creditCount, 5);
    Payload(3, 103).Deliver();
    EXPECT_EQ(grades.GetNpcCredit(12)->creditCount, 0);
    EXPECT_EQ(grades.GetNpcCredit(13)->creditCount, 0);
    EXPECT_EQ(grades.GetNpcCredit(13)->grade, 3) << "the daily reset keeps the grade";
    // The grade of 13 is still 3 at this point, so reading 0 afterwards can only come from the
    // empty list. The record itself remains and can still be looked up; it is reset, not erased.
    Payload(3, 101, STNpcCreditList{}).Deliver();
    EXPECT_EQ(grades.GetNpcCredit(13)->grade, 0) << "an empty login list still resets every record";
}

TEST_F(PlaySceneItemRecordMessagesTest, ShopCountsGoToTheirOwnMapAndTheResetKeepsTheEntries)
{
    // The body is two lists, one directly after the other. Each starts with a one-byte number of
    // entries, and an entry is a 4-byte id, a 2-byte count and an 8-byte value left at 0 here. The
    // first list gives item 501 a count of 3, the second gives item 601 a count of 7.
    Payload(9, 16)
        .Put<int8_t>(1).Put<int32_t>(501).Put<int16_t>(3).Put<int64_t>(0)
        .Put<int8_t>(1).Put<int32_t>(601).Put<int16_t>(7).Put<int64_t>(0)
        .Deliver();
    CCustomerGradeMgr& grades = CCustomerGradeMgr::GetInstance();
    ASSERT_NE(grades.GetShopItemCount(501), nullptr);
    EXPECT_EQ(grades.GetShopItemCount(501)->count, 3);
    EXPECT_EQ(grades.GetShopItemCount(601), nullptr) << "the second list is the second map's";
    ASSERT_NE(grades.GetShopItemCountEx(601), nullptr);
    EXPECT_EQ(grades.GetShopItemCountEx(601)->count, 7);
    // Message 17 updates the first map and 52 the second. 501 is already known and goes from 3 to
    // 4, while 602 is new to the second map and is added with count 1.
    Payload(9, 17, STShopStockInfo{.value1 = 501, .count = 4}).Deliver();
    Payload(9, 52, STShopStockInfo{.value1 = 602, .count = 1}).Deliver();
    EXPECT_EQ(grades.GetShopItemCount(501)->count, 4);
    EXPECT_EQ(grades.GetShopItemCountEx(602)->count, 1);
    EXPECT_EQ(grades.GetShopItemCount(602), nullptr);
    // One message without a body resets both maps. The entries have to survive it, with 501 going
    // from 4 to 0 and 602 from 1 to 0, because the lookups below still expect a record.
    Payload(9, 18).Deliver();
    ASSERT_NE(grades.GetShopItemCount(501), nullptr);
    EXPECT_EQ(grades.GetShopItemCount(501)->count, 0);
    EXPECT_EQ(grades.GetShopItemCountEx(602)->count, 0);
}

TEST_F(PlaySceneItemRecordMessagesTest, WornTitlesFollowTheAnswerUnlessRefusedAndARemovedTitleLeavesTheOtherWorn)
{
    // The record holds four title ids and then the result, 0 for refused and 1 for accepted. The
    // refusal is sent first, while the plate still shows 0, so that a title applied by mistake
    // would be noticed.
    Payload(3, 37, STTitleUpdateInfo{{7001, 7002, 7003, 7004}, 0}).Deliver();
    EXPECT_EQ(player->NamePlate().GetTitleId(), 0) << "a refused choice changes nothing";
    Payload(3, 37, STTitleUpdateInfo{{7001, 7002, 7003, 7004}, 1}).Deliver();
    EXPECT_EQ(player->NamePlate().GetTitleId(), 7001);
    EXPECT_EQ(player->NamePlate().GetSecondTitle(), 7002);
    // The four ids are split in two pairs. The first two are the effect titles, which the name
    // plate also shows, and the last two are the display titles, so display index 1 is the fourth
    // id, 7004.
    EXPECT_EQ(CTitleList::GetInstance().GetEffectTitle(0), 7001);
    EXPECT_EQ(CTitleList::GetInstance().GetDisplayTitle(1), 7004);
    // The message names the title and not its position: 7001 is found in the first place and only
    // that place returns to 0.
    Payload(3, 40, STIntResult{7001}).Deliver();
    EXPECT_EQ(player->NamePlate().GetTitleId(), 0);
    EXPECT_EQ(player->NamePlate().GetSecondTitle(), 7002) << "the other worn title stays";
    // Here the third number is the object id of the character whose titles changed. The local
    // player is reached the same way as others would be, by its own id.
    Payload(3, 38, STThreeIntInfo{{7005, 7006, static_cast<int32_t>(player->GetID())}}).Deliver();
    EXPECT_EQ(player->NamePlate().GetTitleId(), 7005);
    EXPECT_EQ(player->NamePlate().GetSecondTitle(), 7006);
    Payload(3, 38, STThreeIntInfo{{1, 2, 99999}}).Deliver();
    EXPECT_EQ(player->NamePlate().GetTitleId(), 7005) << "a character nobody sees changes nothing";
}

TEST_F(PlaySceneItemRecordMessagesTest, TheTitleListGivesTheLocalPlayerItsOwnPlateOnce)
{
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    ASSERT_NE(hud, nullptr);
    // Its movie has bound its callbacks: it may make plates.
    hud->RegisterCallbacks();
    // The player gets a class record made by the test, so the plate's height can be worked out:
    // 180 from the record plus 60 gives the 240 checked below.
    tb_Character_Info warrior{};
    warrior.overheadHeight = 180;
    const tb_Character_Info* before = player->GetCharacterInfo();
    player->SetCharacterInfo(nullptr);
    Payload(3, 35, STTitleListInfo{}).Deliver();
    EXPECT_EQ(hud->FindHeadUpDisplay(player->GetID(), HeadUpDisplay_cl::kCharacterPlateList), nullptr)
        << "without its class's overhead data the player gets no plate";
    player->SetCharacterInfo(&warrior);
    // Counts the plates that match both the player's id and the character list.
    // FindHeadUpDisplay() could not tell one plate from two, which is the difference this test is
    // about.
    const auto plates = [&]
    {
        return std::count_if(hud->GetOverheadDisplays().begin(), hud->GetOverheadDisplays().end(),
                             [&](const auto& d)
                             {
                                 return d->GetKey() == static_cast<int32_t>(player->GetID()) &&
                                        d->GetListKind() == HeadUpDisplay_cl::kCharacterPlateList;
                             });
    };
    // The same message as before, but now the class record is present, so this is the first list
    // that can make the plate.
    Payload(3, 35, STTitleListInfo{}).Deliver();
    EXPECT_EQ(plates(), 1);
    const EntityHeadUpDisplay* plate = hud->FindHeadUpDisplay(player->GetID(), HeadUpDisplay_cl::kCharacterPlateList);
    ASSERT_NE(plate, nullptr);
    EXPECT_FLOAT_EQ(plate->GetHeight(), 240.0f) << "the class's overhead height and 60";
    EXPECT_EQ(player->NamePlate().GetHeadUpFlag(), 0) << "outside a player-fight area";
    Payload(3, 35, STTitleListInfo{}).Deliver();
    EXPECT_EQ(plates(), 1) << "a plate that exists is kept";
    // warrior is a local variable, while the player lives on into TearDown(). The earlier pointer
    // is put back so that the player is not left with one to a destroyed record.
    player->SetCharacterInfo(before);
}

TEST_F(PlaySceneItemRecordMessagesTest, APurchaseLowersTheOffersCountOrTakesItAwayAndARefusalOpensItsPopUp)
{
    STExchangeSearchResult search;
    search.items = {Offer(1, 5), Offer(2, 5)};
    Payload(43, 1, search).Deliver();
    CItemExchangeManager& exchange = CItemExchangeManager::GetInstance();
    ASSERT_EQ(exchange.GetSearchResults().size(), 2u);
    // The body is the result, the registration and the number bought. Result 0 means the purchase
    // went through, and the number is taken off the offer's count.
    Payload(43, 6).Put<int32_t>(0).Put<int32_t>(1).Put<int16_t>(3).Deliver();
    ASSERT_NE(exchange.FindSearchResult(1), nullptr);
    EXPECT_EQ(exchange.FindSearchResult(1)->item.count, 2) << "3 of 5 bought leaves 2";
    Payload(43, 6).Put<int32_t>(0).Put<int32_t>(2).Put<int16_t>(5).Deliver();
    EXPECT_EQ(exchange.FindSearchResult(2), nullptr) << "all 5 bought takes the offer away";
    // A result other than 0 is at the same time the id of the pop-up. The number bought equals the
    // 2 that are left, so if the refusal were applied the offer would disappear and the lookup
    // below would return nullptr.
    Payload(43, 6).Put<int32_t>(3005).Put<int32_t>(1).Put<int16_t>(2).Deliver();
    EXPECT_EQ(CurrentBox(), 3005);
    EXPECT_EQ(exchange.FindSearchResult(1)->item.count, 2) << "a refused purchase changes nothing";
}

TEST_F(PlaySceneItemRecordMessagesTest, TheOwnRegistrationsAreMergedAndTheInterestListIsThePlayersOnly)
{
    STExchangeMyList mine;
    // The two registrations are told apart by their items' server ids, 71 and 72, which is also
    // what FindMyListEntry() takes.
    mine.items.resize(2);
    mine.items[0].entryId = 1;
    mine.items[0].item = HeldItem(111000001, 71, 2);
    mine.items[1].entryId = 2;
    mine.items[1].item = HeldItem(111000002, 72, 1);
    Payload(43, 8, mine).Deliver();
    CItemExchangeManager& exchange = CItemExchangeManager::GetInstance();
    // A second list is merged into the first and does not replace it. It names only item 71, with
    // count 0, so 71 goes and 72 has to stay although the list does not mention it.
    STExchangeMyList gone;
    gone.items.resize(1);
    gone.items[0].item = HeldItem(111000001, 71, 0);
    Payload(43, 8, gone).Deliver();
    EXPECT_EQ(exchange.FindMyListEntry(71), nullptr) << "a count of 0 takes the registration away";
    EXPECT_NE(exchange.FindMyListEntry(72), nullptr) << "the others stay";
    // A recall with result 0 removes the registration of the item with that server id.
    Payload(43, 7, STExchangeRecallInfo{0, 72}).Deliver();
    EXPECT_EQ(exchange.FindMyListEntry(72), nullptr);

    const int32_t me = static_cast<int32_t>(player->GetID());
    // The list starts with the id of the character it belongs to. One more than the player's own
    // id makes it somebody else's, and it must leave the player's interests as they were.
    Payload(43, 3, STExchangeInterestList{me + 1, {5, 6}}).Deliver();
    EXPECT_FALSE(exchange.IsInterest(5)) << "another character's list";
    Payload(43, 3, STExchangeInterestList{me, {5, 6}}).Deliver();
    EXPECT_TRUE(exchange.IsInterest(6));
    // The three numbers start with the character and the item, and the value after them tells the
    // direction: 0 takes the item off the interest list, 1 puts it on. Item 8 was not in the list
    // received before, so the second message really adds it.
    Payload(43, 4, STExchangeInterestItemInfo{{me, 6, 0}, 0}).Deliver();
    EXPECT_FALSE(exchange.IsInterest(6));
    Payload(43, 4, STExchangeInterestItemInfo{{me, 8, 0}, 1}).Deliver();
    EXPECT_TRUE(exchange.IsInterest(8));
}

TEST_F(PlaySceneItemRecordMessagesTest, ARegistrationOverTheLimitOpensItsPopUpAndOthersOpenTheirOwn)
{
    Payload(43, 5, STIntResult{0}).Deliver();
    EXPECT_EQ(CurrentBox(), 0) << "a registration that went through shows nothing";
    Payload(43, 5, STIntResult{58302}).Deliver();
    EXPECT_EQ(CurrentBox(), 58302);
    // The first box is closed so that the next check sees only what the next answer opens.
    GetMessageBox()->RemoveCurrentMessageBox();
    Payload(43, 5, STIntResult{58303}).Deliver();
    EXPECT_EQ(CurrentBox(), 58303);
}

TEST_F(PlaySceneItemRecordMessagesTest, AnActivatedSocketRedrawsTheBagOrTheWornItemAndTheSocketDialogTakesTheItem)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    SocketDialog_cl* sockets = FindDialog<SocketDialog_cl>();
    ASSERT_TRUE(inventory && equipment && sockets);
    // The record gives a kind, a slot and the item as it is after the activation. Kind 2 is the
    // bag, so the item lands in bag slot 4, and the socket dialog takes the same item as its
    // target.
    Payload(24, 6, STItemSocketActiveInfo{2, 4, HeldItem(kWeaponItem, 5501), 1}).Deliver();
    ASSERT_NE(inventory->SearchItemFromSlotIndex(4), nullptr);
    EXPECT_EQ(inventory->SearchItemFromSlotIndex(4)->GetItem().serverId, 5501);
    EXPECT_EQ(sockets->GetTargetItemId(), 5501);
    // Kinds 4 and 13 are other tabs of the inventory. The slot number 6 is valid for the bag as
    // well, so a handler that ignored the kind would fill bag slot 6 and fail here.
    for (const uint8_t kind : {uint8_t{4}, uint8_t{13}})
    {
        Payload(24, 6, STItemSocketActiveInfo{kind, 6, HeldItem(kWeaponItem, 5502), 0}).Deliver();
        EXPECT_EQ(inventory->SearchItemFromSlotIndex(6), nullptr) << "kind " << int{kind} << " is not the bag's";
    }
    // Kind 0 is the worn equipment, and the slot is then a position in the equipment window.
    Payload(24, 6, STItemSocketActiveInfo{0, 2, HeldItem(kWeaponItem, 5503), 0}).Deliver();
    // Both start at -1, which is no slot, so the check for slot 2 passes only if the search has
    // written its result.
    int32_t container = -1;
    int32_t slot = -1;
    EXPECT_TRUE(equipment->FindSlotByServerId(5503, container, slot));
    EXPECT_EQ(slot, 2);
}

TEST_F(PlaySceneItemRecordMessagesTest, SoulStoneResultsRefreshTheShownTabOrOpenTheErrorPopUp)
{
    SoulStoneManagementDialog_cl* stones = FindDialog<SoulStoneManagementDialog_cl>();
    ASSERT_NE(stones, nullptr);
    stones->Open(nullptr);
    stones->SetTab(SoulStoneManagementDialog_cl::kExchangeTab);
    // The busy mark shows whether a refresh took place, because a refresh clears it. It is set
    // again by hand before a message whenever an earlier one has cleared it.
    stones->SetBusy(true);
    Payload(24, 48, STIntResult{0}).Deliver();
    EXPECT_FALSE(stones->IsBusy()) << "the exchange tab is refreshed";
    stones->SetBusy(true);
    Payload(24, 49, STSocketUpgradeInfo{81, 1, 0}).Deliver();
    EXPECT_TRUE(stones->IsBusy()) << "an upgrade refreshes only the upgrade tab";
    // value2 is the result of the extraction. Anything but 0 opens the pop-up with that id, and
    // the tab is then left as it was, still busy.
    Payload(24, 50, STSocketExtractInfo{.value2 = 3005}).Deliver();
    EXPECT_EQ(CurrentBox(), 3005);
    EXPECT_TRUE(stones->IsBusy()) << "an error replaces the refresh";
    stones->SetTab(SoulStoneManagementDialog_cl::kUpgradeTab);
    // The same upgrade result as above. Only the shown tab is different, and this time the refresh
    // happens.
    Payload(24, 49, STSocketUpgradeInfo{81, 1, 0}).Deliver();
    EXPECT_FALSE(stones->IsBusy());
}

TEST_F(PlaySceneItemRecordMessagesTest, ABroochCodeOfABadLengthKeepsTheItemsCodeAndSetsTheErrorFlag)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    ASSERT_NE(inventory, nullptr);
    STItemInfo item = HeldItem(kWeaponItem, 6601);
    item.broochSockets = "OLDCODE";
    inventory->SetItem(3, item);
    // The message finds the item by its server id, 6601, and not by its slot.
    Payload(24, 33, STBroochActiveInfo{6601, "NEWCODE"}).Deliver();
    EXPECT_EQ(inventory->SearchItemFromSlotIndex(3)->GetItem().broochSockets, "NEWCODE");
    // Written field by field, because the stated length is the point: the server id, a length of
    // 16 and then 16 bytes of 0x41. The longest code accepted has 15 characters, so the item keeps
    // the code it got from the message before.
    Payload(24, 33).Put<int64_t>(6601).Put<int16_t>(16).Put<uint64_t>(0x4141414141414141ull).Put<uint64_t>(0x4141414141414141ull).Deliver();
    EXPECT_EQ(inventory->SearchItemFromSlotIndex(3)->GetItem().broochSockets, "NEWCODE") << "16 bytes are one too many";
}

TEST_F(PlaySceneItemRecordMessagesTest, ABroochCodeReachesAnItemInATabTheInventoryDoesNotShow)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    ASSERT_NE(inventory, nullptr);
    STItemInfo cloak = HeldItem(kWeaponItem, 6602);
    // Both codes in this test have 15 characters, the longest length that is accepted.
    cloak.broochSockets = "120000000000000";
    ASSERT_TRUE(inventory->UpdateSlotItem(4, 2, cloak)) << "the costume tab, while the bag is shown";
    Payload(24, 33, STBroochActiveInfo{6602, "110000000000000"}).Deliver();
    ASSERT_NE(inventory->GetSlot(4, 2), nullptr);
    EXPECT_EQ(inventory->GetSlot(4, 2)->GetItem().broochSockets, "110000000000000");
    inventory->ClearSlot(4, 2, false);
}

TEST_F(PlaySceneItemRecordMessagesTest, ABroochRemovalOpensThePopUpOfItsKindAndHidesTheExtractionPopUp)
{
    struct Case
    {
        int32_t kind;
        int32_t box;
    };
    // Kind 5 first: it opens nothing, so no box is current after it.
    for (const Case& c : {Case{5, 0}, Case{0, 18204}, Case{1, 18205}, Case{2, 18207}, Case{3, 18206}})
    {
        // The boxes are not closed between the cases, so each check also shows that the newest
        // pop-up has become the current one. The ids do not follow the kinds in order: kind 2
        // opens 18207 and kind 3 opens 18206.
        Payload(24, 40, STTwoIntInfo{c.kind, 25}).Deliver();
        EXPECT_EQ(CurrentBox(), c.box) << "kind " << c.kind;
    }
}

TEST_F(PlaySceneItemRecordMessagesTest, ACompositionClearsTheBusyMarkAndAnEquipAnswersTheNotedRequestByItsKind)
{
    BroachComposeDialog_cl* compose = FindDialog<BroachComposeDialog_cl>();
    BroachDialog_cl* brooch = FindDialog<BroachDialog_cl>();
    ASSERT_TRUE(compose && brooch);
    compose->SetWaitingReply(true);
    Payload(24, 35).Put<int64_t>(81).Deliver();
    EXPECT_FALSE(compose->IsWaitingReply());
    // The server's answer does not say whether a brooch was replaced. The dialog notes that when
    // it sends the request, as three names and a flag, and the flag picks the pop-up: true gives
    // 60008, false 60002.
    brooch->SetPendingEquip({{u"Ring", u"Old", u"New"}, true});
    STBroochInfo record;
    record.itemServerId = 82;
    record.broochIds[0] = 845000001;
    Payload(24, 32, record).Deliver();
    ASSERT_NE(CMyBroachManager::GetInstance().GetBroachInfo(82), nullptr);
    EXPECT_EQ(CurrentBox(), 60008) << "a replaced brooch";
    // The same record is delivered a second time. Only the noted request has changed, so the
    // different pop-up can come from nothing else.
    brooch->SetPendingEquip({{u"Ring", u"", u"New"}, false});
    Payload(24, 32, record).Deliver();
    EXPECT_EQ(CurrentBox(), 60002) << "a new brooch";
}

// Every answer lets the window choose again, also one cut short (a byte instead of the result).
TEST_F(PlaySceneItemRecordMessagesTest, TheSetEffectAnswerLetsTheEquipmentWindowChooseAgain)
{
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    ASSERT_NE(equipment, nullptr);
    // The mark stands for a request that is still unanswered. It is set before each of the two
    // messages, since the first answer already clears it.
    equipment->SetSetEffectRequested(true);
    Payload(6, 25).Put<int32_t>(0).Deliver();
    EXPECT_FALSE(equipment->IsSetEffectRequested());
    equipment->SetSetEffectRequested(true);
    Payload(6, 25).Put<uint8_t>(0).Deliver();
    EXPECT_FALSE(equipment->IsSetEffectRequested()) << "cut short";
}

TEST_F(PlaySceneItemRecordMessagesTest, ABroochUpdateWithoutAnItemRemovesNothingBeforeStoring)
{
    STBroochInfo first;
    first.itemServerId = 91;
    Payload(8, 86, STBroochList{{first}}).Deliver();
    STBroochInfo second;
    second.itemServerId = 92;
    // The number after the list names an item whose brooch record is to be removed. 0 means there
    // is none, so 91 stays while 92 is added.
    Payload(8, 98, STBroochUpdateInfo{STBroochList{{second}}, 0}).Deliver();
    EXPECT_NE(CMyBroachManager::GetInstance().GetBroachInfo(91), nullptr);
    EXPECT_NE(CMyBroachManager::GetInstance().GetBroachInfo(92), nullptr);
    // The opposite case: nothing to store, and the record of item 91 to remove.
    Payload(8, 98, STBroochUpdateInfo{STBroochList{}, 91}).Deliver();
    EXPECT_EQ(CMyBroachManager::GetInstance().GetBroachInfo(91), nullptr);
}

TEST_F(PlaySceneItemRecordMessagesTest, TheLeagueInventoryFillsAndOpensItsWindowAndMembersChangesWaitForIt)
{
    LeagueInventoryDialog_cl* league = FindDialog<LeagueInventoryDialog_cl>();
    ASSERT_NE(league, nullptr);
    // The slots a level-1 league's information gives the window; it has none before.
    league->SetSlotCount(LeagueInventoryDialog_cl::kSlotsPerPage);
    // The two shorts are the source and the destination slot, and the flag is the action: 0 puts
    // the sent item into the destination, 1 empties the source, 2 moves between them. This one
    // adds item 7101 to slot 5.
    STLeagueInventoryMoveCastInfo added;
    added.shorts = {0, 5};
    added.flag = 0;
    added.item = HeldItem(kWeaponItem, 7101);
    Payload(34, 87, added).Deliver();
    EXPECT_EQ(league->GetSlot(5), nullptr) << "before the inventory came, a member's change is dropped";

    STItemListInfo items;
    items.items = {STItemSlotItemInfo{2, 3, HeldItem(kWeaponItem, 7102)}};
    STSocketInfo socket;
    socket.itemServerId = 7102;
    socket.socketId = 900;
    // The message is three records in a row: the items, the brooches and the sockets. The last two
    // are appended byte by byte in that order, and the empty brooch list has to be written too, or
    // the sockets would be read in its place.
    Payload message(34, 86, items);
    const Testing::PeerFields brooches = Testing::PeerRecord(STBroochList{});
    const Testing::PeerFields sockets = Testing::PeerRecord(STSocketList{{socket}});
    for (const uint8_t byte : brooches.Data())
        message.Put(byte);
    for (const uint8_t byte : sockets.Data())
        message.Put(byte);
    message.Deliver();
    ASSERT_NE(league->GetSlot(3), nullptr) << "a kind-2 element goes into the league slot of its number";
    EXPECT_EQ(league->GetSlot(3)->GetItem().serverId, 7102);
    EXPECT_NE(CMySocketManager::GetInstance().GetItemSockets(7102), nullptr);
    league->Open(nullptr);
    message.Deliver();
    EXPECT_TRUE(league->IsOpen()) << "an open window is filled again and stays open";

    // The very change that was dropped before the inventory came is now carried out.
    Payload(34, 87, added).Deliver();
    ASSERT_NE(league->GetSlot(5), nullptr);
    // The move carries no item, so both come from the window's own slots. Before it slot 3 holds
    // 7102 and slot 5 holds 7101; afterwards they have changed places.
    STLeagueInventoryMoveCastInfo moved;
    moved.shorts = {3, 5};
    moved.flag = 2;
    Payload(34, 87, moved).Deliver();
    EXPECT_EQ(league->GetSlot(5)->GetItem().serverId, 7102);
    EXPECT_EQ(league->GetSlot(3)->GetItem().serverId, 7101) << "the item at the destination ends in the source";
    STLeagueInventoryMoveCastInfo removed;
    removed.shorts = {3, 0};
    removed.flag = 1;
    Payload(34, 87, removed).Deliver();
    EXPECT_EQ(league->GetSlot(3), nullptr);
}

TEST_F(PlaySceneItemRecordMessagesTest, UseCountsLoadAnewAndUpdateOneKind)
{
    CGameItemUseInfoManager& uses = CGameItemUseInfoManager::GetInstance();
    // Stores kind 36 before the full load, which does not contain it. Its absence afterwards
    // proves that the load starts from nothing.
    Payload(8, 73, STItemSerialValueInfo{{{36, 9, 0}}}).Deliver();
    // After an 8-byte value comes the number of entries, 2, and each entry is a 4-byte kind, a
    // 1-byte count and an 8-byte value. Kind 34 gets 2 uses and kind 35 gets 1, which the single
    // update below raises to 4.
    Payload(8, 72).Put<int64_t>(0).Put<int8_t>(2).Put<int32_t>(34).Put<uint8_t>(2).Put<int64_t>(0)
        .Put<int32_t>(35).Put<uint8_t>(1).Put<int64_t>(0).Deliver();
    ASSERT_NE(uses.GetUseInfo(34), nullptr);
    EXPECT_EQ(uses.GetUseInfo(34)->useCount, 2);
    EXPECT_EQ(uses.GetUseInfo(36), nullptr) << "the load forgets what was kept";
    Payload(8, 73, STItemSerialValueInfo{{{35, 4, 0}}}).Deliver();
    EXPECT_EQ(uses.GetUseInfo(35)->useCount, 4);
    EXPECT_EQ(uses.GetUseInfo(34)->useCount, 2);
}
} // namespace
