// The item-side state of the play scene: the wallet's amounts in the dialogs and on the local player with what the
// chat says of them, the usable equipment slots, the quick slots' cards and items, a maze reward-box answer and a
// newly obtained appearance.
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"
#include "GameClient/UI/Exchange/ExchangeDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"

#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Testing::Payload;

// The potion id is an item row only. The two card ids below each key an item row and a record row,
// so those pairs must stay equal.
constexpr int32_t kWalletPotion = 6101;
constexpr int32_t kWalletCard = 6201;
constexpr int32_t kWalletOtherCard = 6202;
// The appearance test also uses the two ids that follow this one.
constexpr uint16_t kWalletAppearance = 44;

// Fills only the three fields the quick slot tests depend on. The server id matters most, because
// a quick slot entry is expected to pair it with the item id.
STItemInfo WalletItem(int32_t id, int64_t serverId, int16_t count)
{
    STItemInfo item;
    item.itemId = id;
    item.serverId = serverId;
    item.count = count;
    return item;
}

// Gives the tests one small set of table rows and a way to read only the chat lines that a single
// message caused. The tests set the state a message starts from, deliver it, then compare dialogs,
// player and chat.
class PlaySceneWalletMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the lines below already use what the base class
        // provides, such as characterTables.
        PlaySceneFixture::SetUp();
        // The gains' chat lines need the chat's movie.
        ShowChatLines();
        // The potion's classify id 601 and script id 61 must match the two rows built below. The
        // reward box test reaches the name and icon through the script row. The stack limit of 99
        // leaves room for the counts of 3 and 1 used later.
        tb_Item potion{};
        potion.id = kWalletPotion;
        potion.Item_Classify = 601;
        potion.Item_Script_ID = 61;
        potion.maxStack = 99;
        tb_Item_Classify classify{};
        classify.id = 601;
        tb_item_script script{};
        script.id = 61;
        // Stored without an extension: the reward box test expects "icon_potion.png", so the
        // suffix is added when the icon is shown.
        script.iconName = u"icon_potion";
        script.itemName = u"Reed Potion";
        // The record cards are items too: a card binds its item row before its record row.
        tb_Item cardItem{};
        cardItem.id = kWalletCard;
        tb_Item otherCardItem{};
        otherCardItem.id = kWalletOtherCard;
        characterTables->ReplaceTable("tb_Item", std::vector<tb_Item>{potion, cardItem, otherCardItem});
        characterTables->ReplaceTable("tb_Item_Classify", std::vector<tb_Item_Classify>{classify});
        characterTables->ReplaceTable("tb_item_script", std::vector<tb_item_script>{script});
        tb_Akashic_Records card;
        card.id = kWalletCard;
        // A skill card (kind 1): the bar draws it and marks it as on the bar.
        card.f6_10[0] = 1;
        // This card has a record row, but no test adds it to the skill window. It stands for a
        // card that is known to the tables and not held by the player.
        tb_Akashic_Records other;
        other.id = kWalletOtherCard;
        characterTables->ReplaceTable("tb_Akashic_Records", std::vector<tb_Akashic_Records>{card, other});
        // The expected chat texts are built from these templates, and they nest: 20 soul points
        // from Wren first become "20 SP" through 394, which then fills {1} of 35200 to give "Wren
        // gave you 20 SP." Changing a template here changes the texts the tests must expect.
        characterTables->ReplaceTable("tb_UI_String",
                                      std::vector<tb_UI_String>{{675, 0, u"{0}"},
                                                                {391, 0, u"{0} Gold"},
                                                                {394, 0, u"{0} SP"},
                                                                {35200, 0, u"{0} gave you {1}."},
                                                                {35201, 0, u"You gave {0} {1}."}});
    }
    static ChattingDialog_cl& Chat() { return *FindDialog<ChattingDialog_cl>(); }
    // A copy of the three parts of a chat line the tests care about. The defaulted equality lets
    // one expectation compare channel, category and text together.
    struct Told
    {
        int32_t channelType;
        int32_t category;
        std::u16string text;
        bool operator==(const Told&) const = default;
    };
    // The lines the chat gained since `before`.
    static std::vector<Told> LinesSince(size_t before)
    {
        std::vector<Told> told;
        const auto& lines = Chat().GetLines();
        // Relies on new lines being appended at the end, so that the old size is the index of the
        // first new line. With nothing added the loop does not run and the result is empty.
        for (size_t i = before; i < lines.size(); ++i)
            told.push_back({lines[i].channelType, lines[i].category, lines[i].text});
        return told;
    }
};

// Bit n of the mask belongs to limited slot n, so 0b1000000101 frees slots 0, 2 and 9. The cases
// run on the same dialog in sequence: the full mask 0x3FF frees all ten, and the last mask has
// only bits from 10 upwards, so it must lock all ten again.
TEST_F(PlaySceneWalletMessagesTest, TheEquipLimitMaskFreesTheSlotsOfItsSetBitsAndLocksTheOthers)
{
    struct Case
    {
        uint32_t mask;
        std::vector<int32_t> freeSlots;
    };
    for (const Case& c : {Case{0, {}}, Case{0b1000000101, {0, 2, 9}}, Case{0x3FF, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                          Case{0xFFFFFC00u, {}}})
    {
        Payload(8, 20, STEquipLimitInfo{c.mask}).Deliver();
        for (int32_t n = 0; n < EquipmentDialog_cl::kLimitedSlotCount; ++n)
        {
            // A freed slot shows effect 0 and a locked one effect 7. Checking both kinds in every
            // case catches a slot that kept its state from the case before.
            const bool free = std::find(c.freeSlots.begin(), c.freeSlots.end(), n) != c.freeSlots.end();
            EXPECT_EQ(FindDialog<EquipmentDialog_cl>()->GetLimitEffect(n), free ? 0 : 7)
                << "mask " << c.mask << " slot " << 10 + n;
        }
    }
}

// The gain is the new total less the old one, and a positive bonus is taken out of it and put in
// brackets: 350 - 100 = 250, which with a bonus of 50 reads "200 (+50) Gold". A bonus of -5 is
// also subtracted, giving 255, but gets no brackets. A show flag of 0 keeps the chat silent while
// the total is still stored.
TEST_F(PlaySceneWalletMessagesTest, ANewMoneyTotalShowsEverywhereAndTheChatTellsTheGainWithItsBonusApart)
{
    struct Case
    {
        int64_t previous;
        int64_t money;
        int32_t bonus;
        uint8_t show;
        std::optional<std::u16string> line;
    };
    for (const Case& c : {Case{100, 350, 0, 1, u"250 Gold"}, Case{100, 350, 50, 1, u"200 (+50) Gold"},
                          Case{100, 350, -5, 1, u"255 Gold"}, Case{100, 350, 50, 0, std::nullopt},
                          Case{500, 400, 0, 1, u"-100 Gold"}})
    {
        // Each case sets its own starting gold, because the message carries only the new total and
        // the gain is measured against what the player holds at that moment.
        player->ScriptValues().SetGold(static_cast<uint64_t>(c.previous));
        const size_t before = Chat().GetLines().size();
        Payload(8, 32, STMoneyUpdateInfo{c.money, c.bonus, c.show}).Deliver();
        EXPECT_EQ(player->ScriptValues().GetGold(), static_cast<uint64_t>(c.money));
        EXPECT_EQ(FindDialog<InventoryDialog_cl>()->GetMoney(), c.money);
        const std::vector<Told> lines = LinesSince(before);
        if (!c.line)
        {
            EXPECT_TRUE(lines.empty()) << c.bonus;
            continue;
        }
        // Stops the test here if the count is wrong, so that lines[0] below never reads from an
        // empty list.
        ASSERT_EQ(lines.size(), 1u) << c.money << " " << c.bonus;
        EXPECT_EQ(lines[0], (Told{7, 10, *c.line}));
    }
}

TEST_F(PlaySceneWalletMessagesTest, TheMoneyReachesAVisibleShopAndAVisibleExchangeOnly)
{
    ShopDialog_cl& shop = *FindDialog<ShopDialog_cl>();
    ExchangeDialog_cl& exchange = *FindDialog<ExchangeDialog_cl>();
    // Puts money in the first currency place, which is the one read below. Without it the shop's
    // first amount would not follow the money total.
    shop.SetCurrencyKinds(ShopDialog_cl::kCurrencyMoney, 0);
    Payload(8, 32, STMoneyUpdateInfo{700, 0, 0}).Deliver();
    EXPECT_EQ(shop.GetCurrencyAmounts()[0], 0) << "hidden";
    EXPECT_EQ(exchange.GetMoney(), 0) << "hidden";
    shop.SetVisible(true);
    exchange.SetVisible(true);
    // The total differs from the 700 sent while the dialogs were hidden, so 900 can only come from
    // this second message.
    Payload(8, 32, STMoneyUpdateInfo{900, 0, 0}).Deliver();
    EXPECT_EQ(shop.GetCurrencyAmounts()[0], 900);
    EXPECT_EQ(exchange.GetMoney(), 900);
}

TEST_F(PlaySceneWalletMessagesTest, TheBankMoneyEtherCashAndShopCurrencyAreKeptWhereTheyAreShown)
{
    ShopDialog_cl& shop = *FindDialog<ShopDialog_cl>();
    shop.SetCurrencyKinds(ShopDialog_cl::kCurrencyShopPoint, 0);
    shop.SetVisible(true);
    CashShopUI_cl& cashShop = *FindDialog<CashShopUI_cl>();
    const int32_t cashRefreshes = cashShop.GetCashRefreshCount();
    // The amount is larger than 32 bits can hold, so a narrowing anywhere on the way to the bank
    // dialog would show up in the check below.
    Payload(8, 33, STWalletAmountInfo{123456789012}).Deliver();
    Payload(8, 50, STWalletAmountInfo{77}).Deliver();
    Payload(8, 51, STCashInfo{4000}).Deliver();
    Payload(8, 99, STWalletAmountInfo{31}).Deliver();
    EXPECT_EQ(FindDialog<BankDialog_cl>()->GetBankMoney(), 123456789012);
    EXPECT_EQ(player->Status().Wallet().GetEther(), 77);
    EXPECT_EQ(FindDialog<InventoryDialog_cl>()->GetEther(), 77);
    EXPECT_EQ(player->Status().Wallet().GetCash(), 4000u);
    EXPECT_EQ(FindDialog<InventoryDialog_cl>()->GetCash(), 4000);
    // Counted from the value read before the messages: of the four amounts delivered, exactly one
    // refresh of the cash shop is expected.
    EXPECT_EQ(cashShop.GetCashRefreshCount(), cashRefreshes + 1);
    EXPECT_EQ(player->Status().Wallet().GetShopCurrency(), 31);
    EXPECT_EQ(FindDialog<InventoryDialog_cl>()->GetShopCurrency(), 31);
    EXPECT_EQ(shop.GetCurrencyAmounts()[0], 31) << "the shop reads its price kind 6 from the inventory";
}

// The message brings a total, and the chat tells the difference from the amount held. The cases
// build on each other, so their order matters: 100 to 130 is 30, 130 to 150 is 20, and 150 to 110
// is told as 40 given, without a minus sign. Kind 9 adds no line, yet its total of 90 is still
// stored.
TEST_F(PlaySceneWalletMessagesTest, SoulPointsAreKeptAndTheChatTellsTheirChangeByItsKind)
{
    struct Case
    {
        uint8_t kind;
        int64_t total;
        std::optional<Told> line;
    };
    player->Status().Wallet().SetSoulPoint(100);
    for (const Case& c : {Case{1, 130, Told{7, 10, u"30 SP"}},
                          Case{2, 150, Told{7, 10, u"Wren gave you 20 SP."}},
                          Case{3, 110, Told{7, 10, u"You gave Wren 40 SP."}},
                          Case{9, 90, std::nullopt}})
    {
        const size_t before = Chat().GetLines().size();
        Payload(8, 49, STSoulPointInfo{0, c.total, u"Wren", c.kind}).Deliver();
        EXPECT_EQ(player->Status().Wallet().GetSoulPoint(), c.total) << int(c.kind);
        EXPECT_EQ(FindDialog<InventoryDialog_cl>()->GetSoulPoint(), c.total);
        const std::vector<Told> lines = LinesSince(before);
        if (c.line)
            EXPECT_EQ(lines, std::vector<Told>{*c.line}) << int(c.kind);
        else
            EXPECT_TRUE(lines.empty()) << int(c.kind);
    }
}

TEST_F(PlaySceneWalletMessagesTest, TheQuickSlotListKeepsOnlyTheCardsAndItemsThePlayerHolds)
{
    SkillDialog_cl& skills = *FindDialog<SkillDialog_cl>();
    // The card and the potion must be in the skill window and the inventory before the message
    // arrives, because the load keeps only what it finds there.
    ASSERT_NE(skills.AddCard(3, kWalletCard), nullptr);
    ASSERT_TRUE(FindDialog<InventoryDialog_cl>()->UpdateSlotItem(2, 4, WalletItem(kWalletPotion, 9901, 3)));
    QuickSlotDialog_cl& quickSlots = *FindDialog<QuickSlotDialog_cl>();
    const int32_t itemRefreshes = quickSlots.GetItemRefreshCount();
    // The items cover a held one, an unheld one (7777), an empty slot and the held one again. Both
    // potion slots end up with the same server id 9901, so a repeated item is not dropped.
    Payload(8, 38, STQuickSlotLoadInfo{0, {kWalletPotion, 7777, 0, kWalletPotion}, {kWalletCard, kWalletOtherCard, 0, 0, 0}})
        .Deliver();
    using Card = CMySkillList::QuickCard;
    using Item = CMySkillList::QuickItem;
    EXPECT_EQ(CMySkillList::GetInstance().m_aQuickCard, (std::array<Card, 5>{Card{kWalletCard, kWalletCard}}))
        << "a card the skill window does not hold leaves its slot empty";
    EXPECT_EQ(CMySkillList::GetInstance().m_aQuickItem,
              (std::array<Item, 4>{Item{9901, kWalletPotion}, Item{}, Item{}, Item{9901, kWalletPotion}}));
    EXPECT_TRUE(skills.FindCardByUniqueID(kWalletCard)->IsMounted());
    EXPECT_EQ(quickSlots.GetItemRefreshCount(), itemRefreshes + 1);
}

TEST_F(PlaySceneWalletMessagesTest, NewQuickSlotCardsTakeTheOldOnesOffTheBarAndNewItemsKeepWhatTheInventoryLacks)
{
    SkillDialog_cl& skills = *FindDialog<SkillDialog_cl>();
    ASSERT_NE(skills.AddCard(0, kWalletCard), nullptr);
    // Sets up by hand a bar that already carries the card, both in the list and in the card's own
    // mounted mark. The message has to clear that mark when it replaces the list.
    CMySkillList::GetInstance().m_aQuickCard[0] = {kWalletCard, kWalletCard};
    skills.SetCardMountedByUniqueID(true, kWalletCard);
    Payload(8, 39, STQuickSlotCardInfo{{0, kWalletOtherCard, 0, 0, 0}}).Deliver();
    EXPECT_FALSE(skills.FindCardByUniqueID(kWalletCard)->IsMounted());
    // Unlike the full load in the test above, this message keeps a card that the skill window does
    // not hold.
    EXPECT_EQ(CMySkillList::GetInstance().m_aQuickCard[1], (CMySkillList::QuickCard{kWalletOtherCard, kWalletOtherCard}));
    ASSERT_TRUE(FindDialog<InventoryDialog_cl>()->UpdateSlotItem(2, 0, WalletItem(kWalletPotion, 9902, 1)));
    Payload(8, 40, STQuickSlotItemInfo{{7777, kWalletPotion, 0, 0}}).Deliver();
    EXPECT_EQ(CMySkillList::GetInstance().m_aQuickItem[0], (CMySkillList::QuickItem{0, 7777})) << "kept with server id 0";
    EXPECT_EQ(CMySkillList::GetInstance().m_aQuickItem[1], (CMySkillList::QuickItem{9902, kWalletPotion}));
}

// The won item is the bonus box's, which the record names after the second option's key.
TEST_F(PlaySceneWalletMessagesTest, TheRewardBoxAnswerEndsTheWaitAndResultOneShowsTheWonItem)
{
    MazeResultDialog_cl& result = *FindDialog<MazeResultDialog_cl>();
    // Only the second bonus entry is filled: the item id goes in its value and the amount in its
    // short value, which gives the "Reed Potion X 3" expected at the end.
    STMazeRewardInfo reward;
    reward.bonusEntries[1].value = kWalletPotion;
    reward.bonusEntries[1].shortValue = 3;
    result.SetResultData(&reward, 0, 1, 2, u"Normal");
    result.SetPurchasePending(true);
    Payload(8, 71, STMazeRewardItemResult{0, 0}).Deliver();
    EXPECT_FALSE(result.IsPurchasePending());
    EXPECT_TRUE(result.GetShownRewardText().empty());
    // The first answer has already ended the wait, so it is started again to show that result 1
    // ends it as well.
    result.SetPurchasePending(true);
    Payload(8, 71, STMazeRewardItemResult{1, 0}).Deliver();
    EXPECT_FALSE(result.IsPurchasePending());
    EXPECT_EQ(result.GetShownRewardIcon(), u"icon_potion.png");
    EXPECT_EQ(result.GetShownRewardText(), u"Reed Potion X 3");
}

TEST_F(PlaySceneWalletMessagesTest, ANewAppearanceKeepsItsRemainingTimeAndAPastExpiryKeepsNone)
{
    // With the clock at 10,000, an expiry of 13,600 leaves 3,600 seconds. The expiry of 9,000 has
    // passed and is held at 0 instead of -1,000, though the appearance is still added to the list.
    CGameServerTimeManager::GetInstance().SetServerTime(10'000);
    CashShopUI_cl& cashShop = *FindDialog<CashShopUI_cl>();
    const int32_t listRefreshes = cashShop.GetListRefreshCount();
    Payload(8, 101, STAppearanceAddInfo{kWalletAppearance, 13'600}).Deliver();
    Payload(8, 101, STAppearanceAddInfo{kWalletAppearance + 1, 9'000}).Deliver();
    using Owned = EquipmentDialog_cl::OwnedAppearance;
    // A reference, not a copy, so the third appearance delivered further down is visible through
    // it too.
    const std::vector<Owned>& owned = FindDialog<EquipmentDialog_cl>()->GetAppearances();
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0].remainingSeconds, 3'600);
    EXPECT_EQ(owned[1].remainingSeconds, 0);
    EXPECT_EQ(cashShop.GetListRefreshCount(), listRefreshes + 2);
    // A server clock far in the past and an expiry far ahead: the time left stands at the end of 64 bits.
    CGameServerTimeManager::GetInstance().SetServerTime(-3'386'691'091'127'008'000);
    // Expiry less clock would be about 11.4 x 10^18, while a signed 64-bit value ends near 9.22 x
    // 10^18. A plain subtraction would overflow, so the result must be held at the maximum.
    Payload(8, 101, STAppearanceAddInfo{kWalletAppearance + 2, 8'029'639'988'879'847'471}).Deliver();
    ASSERT_EQ(owned.size(), 3u);
    EXPECT_EQ(owned[2].remainingSeconds, std::numeric_limits<int64_t>::max());
    // The clock is a shared instance, so it is reset to keep this extreme time from reaching later
    // tests.
    CGameServerTimeManager::GetInstance().Reset();
}
} // namespace
