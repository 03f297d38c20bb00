// The play scene's handlers of the item-side state of main 8: the wallet (money, bank money, soul points, ether,
// cash and the shop currency), the usable equipment slots, the cards and items of the quick slots, the answer to
// a maze reward-box purchase and a newly obtained appearance. Each shows its values in the dialogs that are there.
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/Text/UIText.h"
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
#include "GameClient/UI/Widgets/VUserInterfaceCard.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>
#include <limits>

namespace
{
// The text behind this id takes one argument, the amount built by MoneyAmountText.
constexpr uint16_t kMoneyText = 391;
constexpr int32_t kWalletMessageKind = 8;
constexpr int32_t kWalletMessageStyle = 10;
// Unit code handed to FormatUnitText for each soul-point amount that goes to the chat.
constexpr int32_t kSoulPointUnit = 2;
constexpr uint16_t kSoulPointFromText = 35200;
constexpr uint16_t kSoulPointToText = 35201;
// Channel and colour of the lines that name another character. A plain gain goes through
// PostWalletMessage and its kind and style instead.
constexpr int32_t kSoulPointChannel = 7;
constexpr int32_t kSoulPointColour = 10;

// The numbers are those of the record's kind field, which is cast straight to this type. They must
// stay equal to what the server sends. A kind outside 1 to 3 matches no case and writes no chat
// line.
enum class SoulPointChange : uint8_t
{
    Gained = 1,
    FromOther = 2,
    ToOther = 3
};

// A visible NPC shop takes the amount of one of its price kinds anew.
void RefreshVisibleShop(int32_t currencyKind)
{
    // The shop is told only the price kind, not the amount. All three callers therefore hand the
    // new amount to the inventory dialog before they call this. A hidden shop is left alone.
    ShopDialog_cl* shop = FindDialog<ShopDialog_cl>();
    if (shop && shop->GetVisible()) shop->RefreshCurrency(currencyKind);
}

// Without a chat dialog the text is dropped; nothing queues it for later.
void PostWalletMessage(const std::u16string& text)
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        chat->ReceiveSystemMessage(kWalletMessageKind, kWalletMessageStyle, text);
}

// What the chat says of a money gain: the gain without its bonus, then the bonus in brackets when there is one.
std::u16string MoneyAmountText(int64_t gained, int32_t bonus)
{
    // The gain passed in already includes the bonus, so the bonus is taken off first. With 500
    // gained and a bonus of 50, the text shows 450 followed by (+50). A bonus of zero or less adds
    // no bracket.
    std::u16string text = DecimalText(gained - bonus);
    if (bonus > 0) text += u" (+" + DecimalText(bonus) + u")";
    return text;
}

// Works out the change from the balance before the update, so the caller has to read that balance
// before it stores the new one. The record itself carries only the new total, the kind and the
// other character's name.
void AnnounceSoulPoints(const STSoulPointInfo& update, int64_t previous)
{
    const int64_t gained = update.soulPoint - previous;
    switch (static_cast<SoulPointChange>(update.kind))
    {
    case SoulPointChange::Gained:
        PostWalletMessage(FormatUnitText(kSoulPointUnit, static_cast<int32_t>(gained)));
        return;
    case SoulPointChange::FromOther:
    case SoulPointChange::ToOther:
    {
        const bool from = static_cast<SoulPointChange>(update.kind) == SoulPointChange::FromOther;
        // Points that went to another character make the difference negative, and the sign is
        // turned so that the text shows a positive amount. A balance that falls from 100 to 70
        // gives -30 and is shown as 30.
        const std::u16string amount = FormatUnitText(kSoulPointUnit, static_cast<int32_t>(from ? gained : -gained));
        ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
        if (chat)
            chat->AddMessage(FormatUIString(from ? kSoulPointFromText : kSoulPointToText, {update.otherName, amount}),
                             0, nullptr, kSoulPointChannel, kSoulPointColour, nullptr);
        return;
    }
    }
}

// Each item quick slot takes the server id of the first inventory slot that holds its item (0 when none does).
void BindQuickSlotItems(const InventoryDialog_cl& inventory,
                        const std::array<int32_t, QuickSlotDialog_cl::kItemSlotCount>& itemIds)
{
    // The table's size drives the loop while itemIds is indexed alongside it, so the table must
    // not have more slots than kItemSlotCount. Each entry is replaced whole: server id first, then
    // item id. An item that is not in the inventory keeps its item id here and only loses its
    // server id.
    auto& table = CMySkillList::GetInstance().m_aQuickItem;
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = {inventory.FindServerIdByItemId(itemIds[i]), itemIds[i]};
}
// Seconds from the server clock to an expiry, none once it has passed; both come from the server, and a
// difference beyond 64 bits stands at their end.
int64_t SecondsUntil(int64_t expiry, int64_t now)
{
    // After this test the expiry is the later of the two, so the subtraction below can only
    // overflow upwards, which is why the maximum is the right end. An expiry of 1000 at time 400
    // gives 600; at time 1000 it gives 0.
    if (expiry <= now) return 0;
    int64_t seconds = 0;
    return __builtin_sub_overflow(expiry, now, &seconds) ? std::numeric_limits<int64_t>::max() : seconds;
}
} // namespace

void PlayScene::receive_eSUB_CMD_ITEM_EQUIP_LIMIT(XPacket& packet)
{
    STEquipLimitInfo limit;
    // A record that cannot be read ends the handler before any dialog, wallet or quick slot
    // changes. The other handlers here keep to the same rule.
    if (!ReadRecord(packet, limit)) return;
    if (EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>()) equipment->SetLimitEffects(limit.mask);
}

// Passes the new total to each open place that shows money, then stores it as the local player's
// gold. The chat line needs the difference between the two totals, so the order of the last steps
// matters.
void PlayScene::receive_eSUB_CMD_ITEM_UPDATE_MONEY(XPacket& packet)
{
    STMoneyUpdateInfo update;
    if (!ReadRecord(packet, update)) return;
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->SetMoney(update.money);
    // Comes after the inventory has the new total, because the shop receives no amount of its own.
    RefreshVisibleShop(ShopDialog_cl::kCurrencyMoney);
    ExchangeDialog_cl* exchange = FindDialog<ExchangeDialog_cl>();
    if (exchange && exchange->GetVisible()) exchange->SetMoney(update.money);
    CMyPlayer* me = MyPlayer();
    // The old gold has to be read before SetGold overwrites it; read afterwards, the gain in the
    // chat would be 0.
    const int64_t previous = me ? static_cast<int64_t>(me->ScriptValues().GetGold()) : 0;
    if (me) me->ScriptValues().SetGold(static_cast<uint64_t>(update.money));
    // Only a show value of 1 writes the chat line. Other values change the balance silently.
    if (update.show == 1)
        PostWalletMessage(FormatUIString(kMoneyText, {MoneyAmountText(update.money - previous, update.bonus)}));
}

void PlayScene::receive_eSUB_CMD_ITEM_UPDATE_BANK_MONEY(XPacket& packet)
{
    STWalletAmountInfo bank;
    if (!ReadRecord(packet, bank)) return;
    if (BankDialog_cl* dialog = FindDialog<BankDialog_cl>()) dialog->SetBankMoney(bank.amount);
}

// Unlike the other wallet handlers, this one needs both the local player and the inventory dialog.
// If either is absent, nothing is stored, shown or announced.
void PlayScene::receive_eSUB_CMD_ITEM_UPDATE_SOUL_POINT(XPacket& packet)
{
    STSoulPointInfo update;
    if (!ReadRecord(packet, update)) return;
    CMyPlayer* me = MyPlayer();
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!me || !inventory) return;
    // Kept for AnnounceSoulPoints, which subtracts it from the new total; SetSoulPoint replaces it
    // in the wallet right after.
    const int64_t previous = me->Status().Wallet().GetSoulPoint();
    me->Status().Wallet().SetSoulPoint(update.soulPoint);
    inventory->SetSoulPoint(update.soulPoint);
    RefreshVisibleShop(ShopDialog_cl::kCurrencySoulPoint);
    AnnounceSoulPoints(update, previous);
}

// The player's wallet and the inventory dialog are updated independently, so a closed or absent
// dialog does not keep the wallet from taking the new total.
void PlayScene::receive_eSUB_CMD_ITEM_UPDATE_ETHER(XPacket& packet)
{
    STWalletAmountInfo ether;
    if (!ReadRecord(packet, ether)) return;
    if (CMyPlayer* me = MyPlayer()) me->Status().Wallet().SetEther(ether.amount);
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->SetEther(ether.amount);
}

// The character's cash balance: kept on the local player and shown by the inventory and the cash shop.
void PlayScene::receive_eSUB_CMD_ITEM_UPDATE_CASH(XPacket& packet)
{
    // Logged before the record is read, so the line appears even when the record turns out to be
    // unreadable.
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_UPDATE_CASH");
    STCashInfo balance;
    if (!ReadRecord(packet, balance)) return;
    const uint32_t cash = balance.cash;
    if (CMyPlayer* me = MyPlayer()) me->Status().Wallet().SetCash(cash);
    if (auto* inventory = FindDialog<InventoryDialog_cl>()) inventory->SetCash(static_cast<int32_t>(cash));
    // RefreshCash is given no amount, so it is called last, once the player's wallet holds the new
    // balance.
    if (CashShopUI_cl* cashShop = FindDialog<CashShopUI_cl>()) cashShop->RefreshCash();
}

void PlayScene::receive_eSUB_CMD_ITEM_UPDATE_SHOP_CURRENCY(XPacket& packet)
{
    STWalletAmountInfo currency;
    if (!ReadRecord(packet, currency)) return;
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->SetShopCurrency(currency.amount);
    if (CMyPlayer* me = MyPlayer()) me->Status().Wallet().SetShopCurrency(currency.amount);
    // Has to follow the two updates above, since the shop is told only which price kind changed.
    RefreshVisibleShop(ShopDialog_cl::kCurrencyShopPoint);
}

// The quick slots as the character enters: the cards the skill window holds and the items the inventory holds.
void PlayScene::receive_eSUB_CMD_ITEM_LOAD_QUICKSLOT(XPacket& packet)
{
    STQuickSlotLoadInfo load;
    if (!ReadRecord(packet, load)) return;
    SkillDialog_cl* skills = FindDialog<SkillDialog_cl>();
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    QuickSlotDialog_cl* quickSlots = FindDialog<QuickSlotDialog_cl>();
    // All three dialogs are needed: the skill window to look up cards, the inventory to look up
    // items and the quick slot dialog to redraw. If one is missing, the slot tables stay as they
    // were.
    if (!skills || !inventory || !quickSlots) return;
    auto& cards = CMySkillList::GetInstance().m_aQuickCard;
    for (size_t i = 0; i < cards.size(); ++i)
    {
        // The skill window must already hold the character's cards. A slot whose card is not found
        // there becomes an empty entry rather than keeping an id that leads nowhere.
        const VUserInterfaceCard* card = skills->FindCardByUniqueID(load.cardSlots[i]);
        cards[i] = card ? CMySkillList::QuickCard{load.cardSlots[i], static_cast<int32_t>(card->GetCardItemId())}
                        : CMySkillList::QuickCard{};
    }
    // Items the character no longer has are cleared from the record before binding, so the slot
    // loses its item id as well. The later item update skips this step and keeps the id of an item
    // that has run out.
    for (int32_t& itemId : load.itemSlots)
        if (inventory->GetItemCount(itemId) <= 0) itemId = 0;
    BindQuickSlotItems(*inventory, load.itemSlots);
    quickSlots->RefreshCardSlots();
    quickSlots->RefreshItemSlots();
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_LOAD_QUICKSLOT");
}

void PlayScene::receive_eSUB_CMD_ITEM_UPDATE_QUICKSLOT_CARD(XPacket& packet)
{
    STQuickSlotCardInfo update;
    if (!ReadRecord(packet, update)) return;
    QuickSlotDialog_cl* quickSlots = FindDialog<QuickSlotDialog_cl>();
    if (!quickSlots) return;
    auto& cards = CMySkillList::GetInstance().m_aQuickCard;
    // Runs while the table still holds the old cards, as their ids are what is unmounted. Once the
    // loop below has overwritten the table, the old cards could no longer be found. Without the
    // skill window this step is skipped and the slots still change.
    if (SkillDialog_cl* skills = FindDialog<SkillDialog_cl>())
        for (const CMySkillList::QuickCard& card : cards)
            skills->SetCardMountedByUniqueID(false, card.nCardId);
    for (size_t i = 0; i < cards.size(); ++i)
        cards[i] = {update.cardSlots[i], update.cardSlots[i]};
    quickSlots->RefreshCardSlots();
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_UPDATE_QUICKSLOT_CARD");
}

// Replaces the item slots from the record. The binding must come before RefreshItemSlots, so that
// the dialog redraws from the new table.
void PlayScene::receive_eSUB_CMD_ITEM_UPDATE_QUICKSLOT_ITEM(XPacket& packet)
{
    STQuickSlotItemInfo update;
    if (!ReadRecord(packet, update)) return;
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    QuickSlotDialog_cl* quickSlots = FindDialog<QuickSlotDialog_cl>();
    if (!inventory || !quickSlots) return;
    BindQuickSlotItems(*inventory, update.values);
    quickSlots->RefreshItemSlots();
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_UPDATE_QUICKSLOT_ITEM");
}

// The answer's two values go to the maze result dialog as they came. Nothing is kept here, so
// without that dialog the answer has no effect.
void PlayScene::receive_eSUB_CMD_ITEM_MAZE_REWARD_ITEM(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_MAZE_REWARD_ITEM");
    STMazeRewardItemResult answer;
    if (!ReadRecord(packet, answer)) return;
    if (MazeResultDialog_cl* result = FindDialog<MazeResultDialog_cl>()) result->OnRewardItemResult(answer.result, answer.trailing);
}

void PlayScene::receive_eSUB_CMD_ITEM_APPEARANCE_ADD(XPacket& packet)
{
    STAppearanceAddInfo added;
    if (!ReadRecord(packet, added)) return;
    if (CashShopUI_cl* cashShop = FindDialog<CashShopUI_cl>()) cashShop->RefreshLists();
    // The dialog is given a remaining time, not a date. The server's clock is used because the
    // expiry is set by it, so a wrong clock on the device does not shift the result. An expiry
    // already reached gives 0.
    const int64_t remaining = SecondsUntil(added.expiry, CGameServerTimeManager::GetInstance().GetServerTime());
    if (EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>())
        equipment->AddAppearance(added.appearanceId, remaining);
}
