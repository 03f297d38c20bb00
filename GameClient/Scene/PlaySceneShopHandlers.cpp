// The play scene's handlers of the shops (main 9): buying from and selling to an NPC shop, the shop's
// repurchase list, the cash-shop catalogue with its purchases, gifts and saved sets, the web shop's address and
// the items of a gacha draw.
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/Records/ShopRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/CUISoundManager.h"
#include "GameClient/System/CXQAuthManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/CashShop/WebCashShopDialog_cl.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Gacha/GachaResultDialog_cl.h"
#include "GameClient/UI/Gacha/GachaUseDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Inventory/TabPageChoice.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "GameClient/UI/OutGame/OutGameWebLink.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr int32_t kShopChatChannel = 7;
constexpr int32_t kShopChatColour = 4;
constexpr uint16_t kBoughtText = 334;
constexpr uint16_t kBoughtFurnitureText = 29062;
constexpr uint16_t kSoldText = 336;
constexpr int32_t kShopActSoundKind = 4;
// The shop's currency item is not announced when bought.
constexpr int32_t kCurrencyItemId = ShopDialog_cl::kCoinItemId;
// Price units of the sale line: the ordinary money, or the alternate price.
constexpr int32_t kMoneyUnit = 1;
constexpr int32_t kAlternatePriceUnit = 6;
// An item whose sell-state byte is 2 sells for 1.
constexpr uint8_t kSellsForOneState = 2;
constexpr int32_t kCubeContainer = 11;
// The gacha use request, whose pending mark its reply releases.
constexpr uint16_t kGachaReplyMain = 9;
constexpr uint16_t kGachaRequestSub = 38;

// The item's name from its script row; null when the item or its row is missing.
const tb_item_script* ItemScript(int32_t itemId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    return item ? tables->FindItemScript(item->Item_Script_ID) : nullptr;
}

void PostShopLine(const std::u16string& text)
{
    if (text.empty()) return;
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        chat->AddMessage(text, 0, nullptr, kShopChatChannel, kShopChatColour, nullptr);
}

// Whether the slot already held at least the bought count of the same item: a stack that did not grow.
bool HeldAsMany(InventoryDialog_cl& inventory, const STItemSlotItemInfo& element)
{
    const VUserInterfaceItem* cell = inventory.GetSlot(element.containerKind, element.slot);
    return cell && cell->GetItem().itemId == element.item.itemId && cell->GetItem().count >= element.item.count;
}

// The bought items in their slots, marked new; the inventory turns to one that grew, and a closed inventory counts
// one more piece of news in the quick menu per item. Furniture goes into the cube.
void PutBoughtItems(const std::vector<STItemSlotItemInfo>& elements)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    CubeInventoryDialog_cl* cube = FindDialog<CubeInventoryDialog_cl>();
    QuickMenuDialog_cl* menu = FindDialog<QuickMenuDialog_cl>();
    TabPageChoice choice;
    for (const STItemSlotItemInfo& element : elements)
    {
        if (InventoryDialog_cl::TabOfKind(element.containerKind) >= 0 && inventory)
        {
            if (!HeldAsMany(*inventory, element)) choice.Offer(element.containerKind, element.slot);
            inventory->AddItem(element.containerKind, element.slot, element.item, false);
            if (!inventory->IsOpen() && menu) menu->AddNotifyCount(InventoryDialog_cl::kDialogType);
        }
        else if (element.containerKind == kCubeContainer && cube)
            cube->SetSlotItem(element.slot, element.item);
    }
    if (inventory) choice.ShowOn(*inventory, &InventoryDialog_cl::ShowTabOfSlot);
}

std::u16string BoughtText(const STItemSlotItemInfo& first, int64_t price, int32_t unit)
{
    if (first.item.itemId == kCurrencyItemId) return {};
    const tb_item_script* script = ItemScript(first.item.itemId);
    if (!script) return {};
    if (first.containerKind == kCubeContainer) return FormatUIString(kBoughtFurnitureText, {script->itemName});
    const std::u16string priceText = FormatUnitText(unit, static_cast<int32_t>(price));
    return FormatUIString(kBoughtText, {script->itemName, priceText});
}

std::u16string SoldText(const STItemInfo& sold, int32_t unit)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* row = tables ? tables->GetItem(static_cast<uint32_t>(sold.itemId)) : nullptr;
    const tb_item_script* script = row ? tables->FindItemScript(row->Item_Script_ID) : nullptr;
    if (!script) return {};
    int64_t price = 1;
    if (sold.condition != kSellsForOneState)
        price = unit == kAlternatePriceUnit ? row->secondSalePrice : row->salePrice;
    if (sold.count > 1) price *= sold.count;
    return FormatUIString(kSoldText, {script->itemName, FormatUnitText(unit, static_cast<int32_t>(price))});
}

std::vector<int32_t> ProductIds(const STIntList& list)
{
    return {list.values.begin(), list.values.end()};
}

// The address the shop may open: an https page of a configured host, or nothing.
std::string AllowedShopAddress(const std::string& address)
{
    const CGeneral* general = CGeneral::GetInstance();
    if (address.empty() || (general && IsShopAddress(address, general->m_strShopHosts))) return address;
    CDebugLog::GetInstance()->ShowLog(0, "receive_eSUB_CMD_SHOP_GET_URL>> Not an https page of a shop host (%u characters)",
                                      static_cast<uint32_t>(address.size()));
    return {};
}
} // namespace

void PlayScene::receive_eSUB_CMD_SHOP_BUY(XPacket& packet)
{
    STItemListInfo list;
    ReadRecord(packet, list);
    const int64_t price = packet.ReadInt64();
    const int32_t unit = packet.ReadByte();
    if (packet.HasError()) return;
    PutBoughtItems(list.items);
    if (!list.items.empty()) PostShopLine(BoughtText(list.items.front(), price, unit));
    if (QuickSlotDialog_cl* quickSlots = FindDialog<QuickSlotDialog_cl>()) quickSlots->RefreshItemSlots();
    CUISoundManager::GetInstance().PlayActSound("Item_Buy", kShopActSoundKind);
    ShopDialog_cl::RefreshOpenShopCurrency(ShopDialog_cl::kCurrencyCoinItem);
}

void PlayScene::receive_eSUB_CMD_SHOP_SELL(XPacket& packet)
{
    STItemListInfo list;
    if (!ReadRecord(packet, list)) return;
    const ShopDialog_cl* shop = FindDialog<ShopDialog_cl>();
    const int32_t unit = shop && shop->UsesAlternatePrice() ? kAlternatePriceUnit : kMoneyUnit;
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    for (const STItemSlotItemInfo& element : list.items)
    {
        if (inventory && InventoryDialog_cl::TabOfKind(element.containerKind) >= 0)
            inventory->RemoveItem(element.containerKind, element.slot, true);
        PostShopLine(SoldText(element.item, unit));
    }
    ShopDialog_cl::RefreshOpenShopCurrency(ShopDialog_cl::kCurrencyCoinItem);
    CUISoundManager::GetInstance().PlayActSound("Item_Sell", kShopActSoundKind);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SHOP_SELL");
    // The object manager's list ordered around the local player is taken to be its pending monsters: they are the
    // one list the manager sorts by the local player (nearest first) for the play-scene handlers, so re-sorting
    // "the ordered object list" is this sort.
    if (CObjectMng* objects = CObjectMng::GetInstance()) objects->SortPendingMonsters();
}

void PlayScene::receive_eSUB_CMD_SHOP_REPURCHASER_LIST(XPacket& packet)
{
    STRepurchaseListInfo list;
    if (!ReadRecord(packet, list)) return;
    if (ShopDialog_cl* shop = FindDialog<ShopDialog_cl>())
    {
        shop->ClearRepurchaseList();
        shop->AddRepurchaseItems(list);
    }
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SHOP_REPURCHASER_LIST");
}

void PlayScene::receive_eSUB_CMD_SHOP_REPURCHASER_ADD(XPacket& packet)
{
    STRepurchaseListInfo list;
    if (!ReadRecord(packet, list)) return;
    if (ShopDialog_cl* shop = FindDialog<ShopDialog_cl>()) shop->AddRepurchaseItems(list);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SHOP_REPURCHASER_ADD");
}

// Bought back: the item returns to its slot and leaves the repurchase list.
void PlayScene::receive_eSUB_CMD_SHOP_REPURCHASER(XPacket& packet)
{
    STItemListInfo list;
    if (!ReadRecord(packet, list)) return;
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    ShopDialog_cl* shop = FindDialog<ShopDialog_cl>();
    for (const STItemSlotItemInfo& element : list.items)
    {
        if (inventory) inventory->AddItem(element.containerKind, element.slot, element.item, false);
        if (shop) shop->RemoveRepurchaseItem(element.item.serverId);
    }
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SHOP_REPURCHASER");
}

// The log names it as the buy-back's own line.
void PlayScene::receive_eSUB_CMD_SHOP_REPURCHASER_DEL(XPacket& packet)
{
    const int64_t serverId = packet.ReadInt64();
    if (packet.HasError()) return;
    if (ShopDialog_cl* shop = FindDialog<ShopDialog_cl>()) shop->RemoveRepurchaseItem(serverId);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SHOP_REPURCHASER");
}

void PlayScene::receive_eSUB_CMD_SHOP_CASH_LOAD(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SHOP_CASH_LOAD");
    STByteInfo flag;
    STCashProductList list;
    ReadRecord(packet, flag);
    if (!ReadRecord(packet, list)) return;
    if (CashShopUI_cl* shop = FindDialog<CashShopUI_cl>()) shop->OnCashItemsLoaded(list, flag.value == 1);
}

void PlayScene::receive_eSUB_CMD_SHOP_CASH_UPDATE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SHOP_CASH_UPDATE");
    STByteInfo flag;
    STCashProductList list;
    ReadRecord(packet, flag);
    if (!ReadRecord(packet, list)) return;
    if (CashShopUI_cl* shop = FindDialog<CashShopUI_cl>()) shop->OnCashItemsUpdated(list, flag.value == 1);
}

void PlayScene::receive_eSUB_CMD_SHOP_CASH_TAB_LOAD(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SHOP_CASH_TAB_LOAD");
    STCashTabList list;
    if (!ReadRecord(packet, list)) return;
    if (CashShopUI_cl* shop = FindDialog<CashShopUI_cl>()) shop->OnTabOrder(list);
}

void PlayScene::receive_eSUB_CMD_SHOP_CASH_TAB_UPDATE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SHOP_CASH_TAB_UPDATE");
    STCashTabList list;
    if (!ReadRecord(packet, list)) return;
    if (CashShopUI_cl* shop = FindDialog<CashShopUI_cl>()) shop->OnTabOrder(list);
}

void PlayScene::receive_eSUB_CMD_SHOP_CASH_BUY_COUNT_LOAD(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SHOP_CASH_BUY_COUNT_LOAD");
    STCashBuyCountInfo list;
    if (!ReadRecord(packet, list)) return;
    if (CashShopUI_cl* shop = FindDialog<CashShopUI_cl>()) shop->OnBuyCounts(list);
}

void PlayScene::receive_eSUB_CMD_SHOP_CASH_BUY_COUNT_UPDATE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SHOP_CASH_BUY_COUNT_UPDATE");
    STCashBuyCountInfo list;
    if (!ReadRecord(packet, list)) return;
    if (CashShopUI_cl* shop = FindDialog<CashShopUI_cl>()) shop->OnBuyCounts(list);
}

void PlayScene::receive_eSUB_CMD_SHOP_BANNER_LOAD(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SHOP_BANNER_LOAD");
    STCashBannerList list;
    if (!ReadRecord(packet, list)) return;
    if (CashShopUI_cl* shop = FindDialog<CashShopUI_cl>()) shop->OnBannersLoaded(list);
}

void PlayScene::receive_eSUB_CMD_SHOP_CASH_BUY(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SHOP_CASH_BUY");
    STItemAppearanceInfo appearance;
    STIntList products;
    ReadRecord(packet, appearance);
    if (!ReadRecord(packet, products)) return;
    if (CashShopUI_cl* shop = FindDialog<CashShopUI_cl>())
    {
        shop->OnBuyResult(ProductIds(products), false);
        shop->OnItemsBought(appearance);
    }
    if (EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>()) equipment->OnCashItemsBought(appearance);
}

void PlayScene::receive_eSUB_CMD_SHOP_CASH_GIFT(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SHOP_CASH_GIFT");
    STIntList products;
    if (!ReadRecord(packet, products)) return;
    if (CashShopUI_cl* shop = FindDialog<CashShopUI_cl>()) shop->OnBuyResult(ProductIds(products), true);
}

void PlayScene::receive_eSUB_CMD_SHOP_CASH_SET_LOAD(XPacket& packet)
{
    STCashSetList list;
    if (!ReadRecord(packet, list)) return;
    if (CashShopUI_cl* shop = FindDialog<CashShopUI_cl>()) shop->OnCostumeSetsLoaded(list);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SHOP_CASH_SET_LOAD");
}

void PlayScene::receive_eSUB_CMD_SHOP_CASH_SET(XPacket& packet)
{
    STCashSetInfo set;
    if (!ReadRecord(packet, set)) return;
    if (CashShopUI_cl* shop = FindDialog<CashShopUI_cl>()) shop->OnCostumeSetStored(set);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SHOP_CASH_SET");
}

// The server counts the sets from 1.
void PlayScene::receive_eSUB_CMD_SHOP_CASH_SET_DEL(XPacket& packet)
{
    STByteInfo index;
    if (!ReadRecord(packet, index)) return;
    if (CashShopUI_cl* shop = FindDialog<CashShopUI_cl>()) shop->OnCostumeSetDeleted(index.value - 1);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SHOP_CASH_SET_DEL");
}

// The shop's page: through the storefront when the client was signed in there, else in the web shop window
// that waits for it. Only an https page of a configured shop host is opened.
void PlayScene::receive_eSUB_CMD_SHOP_GET_URL(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SHOP_GET_URL");
    STShopUrlInfo reply;
    if (!ReadRecord(packet, reply) || reply.value != 0) return;
    const std::string address = AllowedShopAddress(reply.url);
    CXQAuthManager& auth = CXQAuthManager::GetInstance();
    if (auth.IsSteamMode())
    {
        auth.OnShopAddress(true, address.c_str());
        return;
    }
    WebCashShopDialog_cl* web = FindDialog<WebCashShopDialog_cl>();
    if (!web || !web->IsWaitingForAddress()) return;
    web->StoreAddress(address);
    web->SetWaitingForAddress(false);
    web->ShowWebCashShop();
}

// The prizes of a gacha use: the use pop-up closes, and the result window presents them (opened, or at once
// when it is open); a reply without prizes closes it. The request may go out again from here on.
void PlayScene::receive_eSUB_CMD_SHOP_GACHA_RES(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SHOP_GACHA_RES");
    CPacketParser::GetInstance().GetSocket().ClearPendingReply(kGachaReplyMain, kGachaRequestSub);
    STIntPairListInfo drawn;
    if (!ReadRecord(packet, drawn)) return;
    InGamePanel_cl* panel = ::GetInGamePanel();
    if (IsOpenDialog(FindDialog<GachaUseDialog_cl>()) && panel) panel->Toggle(GachaUseDialog_cl::kDialogType, nullptr);
    GachaResultDialog_cl* result = FindDialog<GachaResultDialog_cl>();
    if (!result) return;
    result->ResetResults();
    for (const STTwoIntInfo& prize : drawn.pairs)
        result->AddResult(prize.valueA, prize.valueB);
    if (drawn.pairs.empty())
    {
        if (result->IsOpen() && panel) panel->Toggle(GachaResultDialog_cl::kDialogType, nullptr);
        return;
    }
    if (result->IsOpen())
        result->PlayCurrentResult();
    else if (panel)
        panel->Toggle(GachaResultDialog_cl::kDialogType, nullptr);
}
