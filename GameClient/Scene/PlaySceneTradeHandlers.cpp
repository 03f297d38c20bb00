// The play scene's handlers of direct trade and personal shops (main 10): a trade request and its answer, the
// items, money and check marks of both sides, the trade's end, and the personal shops that players open, list,
// sell from and close.
#include <cstdint>
#include <string>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/Records/ShopRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Community/PlayerContextMenu.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/PersonalTrade/PersonalShopDialog_cl.h"
#include "GameClient/UI/PersonalTrade/PersonalTradeDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// The refusals and cancellations both sides send.
constexpr int32_t kPartnerCancelled = 52401;
// These values come in as the reason of a cancellation and go out through SendTradeCancel. They
// are separate from the text rows below, and ShowCancelMessages maps one to the other.
constexpr int32_t kPartnerAway = 52402;
constexpr int32_t kRequestRefused = 52403;
constexpr int32_t kRunsPersonalShop = 52413;
constexpr int32_t kBusyInWindow = 52414;
constexpr int32_t kTradeLimited = 52416;
// The row has the same number as the reason kTradeLimited but is held as uint16_t, the type of a
// text id. 52416 still fits, as that type ends at 65535.
constexpr uint16_t kTradeLimitedText = 52416;
// Serves both as a pop-up and as a chat line. Its text takes the partner's name, so it is passed
// along with one.
constexpr uint16_t kTradeRefusedPopup = 3029;
constexpr uint16_t kTradeDonePopup = 3025;
constexpr uint16_t kTradeFailedPopup = 3026;
constexpr uint16_t kCancelledText = 3023;
constexpr uint16_t kPartnerAwayText = 3013;
constexpr uint16_t kPartnerAwayPopup = 3030;
constexpr uint16_t kBusyText = 3034;
constexpr uint16_t kShopRefusalTitle = 3007;
constexpr uint16_t kShopRefusalText = 3033;
constexpr uint16_t kShopSaleNoticeText = 3069;
constexpr uint16_t kShopSoldText = 3070;
// Any other value in the answer counts as a refusal.
constexpr uint8_t kTradeAccepted = 1;
constexpr uint8_t kPutIn = 1;
constexpr uint8_t kTakenOut = 2;
// A result that is neither of these two shows no pop-up, but the trade still ends.
constexpr uint8_t kTradeSucceeded = 0;
constexpr uint8_t kTradeFailed = 1;
constexpr int32_t kNoPopupRow = -1;
// A player keeps at most this much of its shop's title.
constexpr size_t kShopTitleLength = 20;

// A missing object manager gives null just as an unknown id does, so callers need a single check
// before they use the player.
CPlayer* TradePlayer(uint32_t id)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetPlayer(id) : nullptr;
}

// The ids are compared only once a local player exists. Before that no id, not even 0, counts as
// the local player.
bool IsTradeLocalPlayer(uint32_t id)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects && objects->GetMyPlayer() && objects->GetMyPlayerID() == id;
}

void SendTradeCancel(int32_t reason)
{
    CPacketParser::ClientSocket().send_eSUB_CMD_TRADE_CANCEL(reason);
}

// Runs once a request is answered or cancelled, so that none of the boxes in kTradeBoxes stays up
// for a request that is already settled.
void RemoveTradeBoxes()
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    for (const uint16_t id : PersonalTradeDialog_cl::kTradeBoxes)
        box->RemoveMessageBox(id);
}

// The argument count follows from the pointer: null means a text without values, otherwise exactly
// one value is read. A caller that passes a name must choose a row that has a place for it.
void PostTradeLine(uint16_t textId, const std::u16string* name = nullptr)
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessageArgs(textId, name ? 1 : 0, name);
}

// Toggle flips a window between shown and hidden. Without the open test, closing a window that is
// already closed would bring it up.
void CloseIfShown(InGamePanel_cl* panel, const QuillmarshDialogBase_cl* dialog, int32_t type)
{
    if (panel && IsOpenDialog(dialog)) panel->Toggle(type, nullptr);
}

// The personal-shop window while it is open on the owner's shop, or null.
PersonalShopDialog_cl* OpenShopOf(uint32_t ownerId)
{
    // The owner test keeps a message about one shop from changing the window while it shows
    // another. The open test has to stay in front, because the owner test already dereferences the
    // dialog.
    PersonalShopDialog_cl* shop = FindDialog<PersonalShopDialog_cl>();
    return IsOpenDialog(shop) && shop->GetShopOwnerId() == ownerId ? shop : nullptr;
}

// Goes from the item row to its script row and takes the name there. A missing table manager, item
// or script gives an empty name, which receive_eSUB_CMD_PRIVATE_SHOP_TRADE_NOTICE takes as a sign
// to post nothing.
std::u16string ShopItemName(int32_t itemId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    const tb_item_script* script = item ? tables->FindItemScript(item->Item_Script_ID) : nullptr;
    return script ? std::u16string(script->itemName) : std::u16string();
}

// While the local player sells from a shop it may not move, and the world under its shop does not take clicks.
void SetLocalShopLock(bool locked, const char* logLine)
{
    if (InGamePanel_cl* panel = ::GetInGamePanel())
        panel->InvokeRoot("SetPersonalShopHitDisable", VScaleformValueArg{!locked});
    // The line is handed over as an argument and not as the format, so a percent sign in it could
    // not be read as a placeholder.
    CDebugLog::GetInstance()->ShowLog(1, "%s", logLine);
    // Of the shop handlers, the start message turns input off and only the closed state turns it
    // on again. A new way to end a shop therefore has to call this with false too, or the player
    // stays unable to move.
    if (CMyPlayer* me = CObjectMng::FindMyPlayer()) me->SetEnableInputProcess(locked ? 0 : 1);
}

// Both the start message and the selling state call this for the same shop. The mode is tested
// first, so the second call finds it on and does nothing.
void SwitchUIModeOn()
{
    InGamePanel_cl* panel = ::GetInGamePanel();
    if (panel && !panel->IsUIMode()) panel->ToggleUIMode(true);
}

// The cancellation's messages: a chat line where the reason has one and a box.
void ShowCancelMessages(int32_t reason, const std::u16string& partnerName)
{
    // The name is used only by the personal-shop case and the default case. It is empty when the
    // caller has no trade dialog to take a partner from.
    switch (reason)
    {
    case kPartnerCancelled:
        PostTradeLine(kCancelledText);
        PlayScene::OpenClosingPopup(kCancelledText);
        return;
    case kPartnerAway:
        PostTradeLine(kPartnerAwayText);
        PlayScene::OpenClosingPopup(kPartnerAwayPopup);
        return;
    case kRunsPersonalShop:
        // This case has no chat line. It fills the box itself, because it needs a title of its own
        // and the partner's name inside the text.
        if (MessageBoxDialog_cl* box = GetMessageBox())
            box->OpenMessageBox({.title = GetUIString(kShopRefusalTitle),
                                 .text = FormatUIString(kShopRefusalText, {partnerName}),
                                 .boxId = kNoPopupRow,
                                 .callback = [](int32_t) { return true; },
                                 .button1 = GetUIString(kOkUIText)});
        return;
    case kBusyInWindow:
        PostTradeLine(kBusyText);
        PlayScene::OpenClosingPopup(kBusyText);
        return;
    case kTradeLimited:
        PostTradeLine(kTradeLimitedText);
        PlayScene::OpenClosingPopup(kTradeLimitedText);
        return;
    default:
        // Catches the plain refusal and reasons without a case of their own. For example, 52403
        // lands here and shows row 3029 with the partner's name in chat and in the pop-up.
        PostTradeLine(kTradeRefusedPopup, &partnerName);
        PlayScene::OpenClosingPopup(kTradeRefusedPopup, partnerName.c_str());
    }
}
} // namespace

// Another player asks to trade. A player who runs a shop, is busy in another window or does not take requests
// from the requester answers at once.
void PlayScene::receive_eSUB_CMD_TRADE_REQ(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_TRADE_REQ");
    const CObjectMng* objects = CObjectMng::GetInstance();
    // This test comes before the packet is read, since the refusal needs nothing from it. What
    // counts is that the shop dialog belongs to the local player, not whether its window is open
    // at the moment.
    const PersonalShopDialog_cl* ownShop = FindDialog<PersonalShopDialog_cl>();
    if (objects && objects->GetMyPlayer() && ownShop && ownShop->GetShopOwnerId() == objects->GetMyPlayerID())
    {
        SendTradeCancel(kRunsPersonalShop);
        return;
    }
    STNameResult request;
    if (!ReadRecord(packet, request)) return;
    // The record's value is the requester's object id.
    const auto requesterId = static_cast<uint32_t>(request.value);
    PersonalTradeDialog_cl* trade = FindDialog<PersonalTradeDialog_cl>();
    const InGamePanel_cl* panel = ::GetInGamePanel();
    // The options must accept this requester, its player object must exist, and no other request
    // or trade may be under way. If one of these fails, the answer is 52403 at the end. The busy
    // test comes later, so an unwanted requester gets 52403 and not 52414 even while a window
    // blocks trading.
    if (COptionManager::GetInstance().AcceptTradeRequestFrom(requesterId) && TradePlayer(requesterId) && trade &&
        trade->GetTradeState() == PersonalTradeDialog_cl::kStateNone)
    {
        // Without a panel nothing can count as blocking, and the request goes through to the
        // dialog.
        if (panel && PlayerContextMenu::IsTradeBlocked(*panel))
            SendTradeCancel(kBusyInWindow);
        else
            trade->ReceiveTradeRequest(requesterId);
        return;
    }
    SendTradeCancel(kRequestRefused);
}

// Settles a pending request. Acceptance moves the dialog to the trading state and brings up both
// windows, and a refusal puts it back to no trade. The packet's amount holds the partner's id and
// its value the answer.
void PlayScene::receive_eSUB_CMD_TRADE_ACCEPT(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_TRADE_ACCEPT");
    STByteIntResult answer;
    if (!ReadRecord(packet, answer)) return;
    const auto partnerId = static_cast<uint32_t>(answer.amount);
    PersonalTradeDialog_cl* trade = FindDialog<PersonalTradeDialog_cl>();
    InGamePanel_cl* panel = ::GetInGamePanel();
    // Only an answer about the pending request's partner counts.
    const int32_t state = trade ? trade->GetTradeState() : PersonalTradeDialog_cl::kStateNone;
    // Both states count because the answer can concern a request the local player sent as well as
    // one it received. Once the state is trading, a repeated answer is dropped and the running
    // trade is left alone.
    const bool pending =
        state == PersonalTradeDialog_cl::kStateRequestSent || state == PersonalTradeDialog_cl::kStateRequested;
    if (!trade || !pending || partnerId != trade->GetPartnerId())
    {
        CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_TRADE_ACCEPT>> no request of %u in state %d", partnerId,
                                          state);
        return;
    }
    if (answer.value == kTradeAccepted)
    {
        trade->SetTradeState(PersonalTradeDialog_cl::kStateTrading);
        // Opened only when closed, because Toggle would hide a window that is already up. The
        // inventory below is handled the same way.
        if (panel && !trade->IsOpen()) panel->Toggle(PersonalTradeDialog_cl::kDialogType, nullptr);
        // A click on an inventory item now puts it into the trade.
        if (panel) panel->SetInventoryClickMode(InGamePanel_cl::kInventoryClickTrade);
        InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
        if (inventory) inventory->SetRefreshFlag(false);
        if (panel && inventory && !inventory->IsOpen()) panel->Toggle(InventoryDialog_cl::kDialogType, nullptr);
        // Comes after both windows have been opened, as the trade window takes its place from the
        // inventory's.
        trade->PlaceBesideInventory();
        RemoveTradeBoxes();
    }
    else
    {
        RemoveTradeBoxes();
        trade->SetTradeState(PersonalTradeDialog_cl::kStateNone);
        // The partner's id is read after the state was reset, so SetTradeState has to leave the id
        // in place. receive_eSUB_CMD_TRADE_CANCEL relies on the same.
        if (const CPlayer* partner = TradePlayer(trade->GetPartnerId()))
        {
            const std::u16string name = partner->GetNameW();
            OpenClosingPopup(kTradeRefusedPopup, name.c_str());
        }
    }
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_TRADE_ACCEPT");
}

void PlayScene::receive_eSUB_CMD_TRADE_UPDATE_ITEM(XPacket& packet)
{
    STTradeItemUpdateInfo update;
    if (!ReadRecord(packet, update)) return;
    if (PersonalTradeDialog_cl* trade = FindDialog<PersonalTradeDialog_cl>())
    {
        // Putting in needs the owner's id to choose the side of the trade, while taking out finds
        // the entry by the item alone. Other action values are ignored.
        if (update.action == kPutIn)
            trade->AddTradeItem(static_cast<uint32_t>(update.ownerId), update.item, update.sockets, update.brooch);
        else if (update.action == kTakenOut)
            trade->RemoveTradeItem(update.item);
    }
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_TRADE_UPDATE_ITEM");
}

void PlayScene::receive_eSUB_CMD_TRADE_UPDATE_MONEY(XPacket& packet)
{
    STTradeMoneyInfo money;
    if (!ReadRecord(packet, money)) return;
    PersonalTradeDialog_cl* trade = FindDialog<PersonalTradeDialog_cl>();
    // Money counts only while the trade window is open. Items and check marks are passed on as
    // soon as the dialog exists.
    if (IsOpenDialog(trade)) trade->SetTradeMoney(static_cast<uint32_t>(money.playerId), money.money);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_TRADE_UPDATE_MONEY");
}

// The record's value is the id of the player whose mark changes. A result of 1 sets the mark and
// any other number takes it off.
void PlayScene::receive_eSUB_CMD_TRADE_CHECK(XPacket& packet)
{
    STIntByteResult check;
    if (!ReadRecord(packet, check)) return;
    if (PersonalTradeDialog_cl* trade = FindDialog<PersonalTradeDialog_cl>())
        trade->SetTradeStatus(static_cast<uint32_t>(check.value), check.result == 1);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_TRADE_CHECK");
}

// Leaves the packet unread and the trade as it is. The windows and the state change only when the
// result or a cancellation arrives.
void PlayScene::receive_eSUB_CMD_TRADE_CONFIRM(XPacket&)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_TRADE_CONFIRM");
}

void PlayScene::receive_eSUB_CMD_TRADE_RESULT(XPacket& packet)
{
    STByteInfo result;
    if (!ReadRecord(packet, result)) return;
    PersonalTradeDialog_cl* trade = FindDialog<PersonalTradeDialog_cl>();
    const CPlayer* partner = trade ? TradePlayer(trade->GetPartnerId()) : nullptr;
    // The success text needs a name, so a result of 0 shows nothing when the partner's player
    // object is gone. The second test then fails as well, and the trade is closed without a
    // pop-up.
    if (result.value == kTradeSucceeded && partner)
    {
        const std::u16string name = partner->GetNameW();
        OpenClosingPopup(kTradeDonePopup, name.c_str());
    }
    else if (result.value == kTradeFailed)
        OpenClosingPopup(kTradeFailedPopup);
    // Done for any result value, so the dialog can take a new request afterwards. Only the trade
    // window is closed here; a cancellation closes the inventory too.
    if (trade) trade->SetTradeState(PersonalTradeDialog_cl::kStateNone);
    CloseIfShown(::GetInGamePanel(), trade, PersonalTradeDialog_cl::kDialogType);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_TRADE_RESULT");
}

// The trade ends. The local client's own automatic refusals come back here and show nothing.
void PlayScene::receive_eSUB_CMD_TRADE_CANCEL(XPacket& packet)
{
    STTwoIntInfo cancel;
    if (!ReadRecord(packet, cancel)) return;
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_TRADE_CANCEL");
    if (!CObjectMng::FindMyPlayer()) return;
    // The first value is the player the cancellation is about, the second the reason.
    const auto playerId = static_cast<uint32_t>(cancel.valueA);
    const int32_t reason = cancel.valueB;
    const bool aboutMe = IsTradeLocalPlayer(playerId);
    // Returning this early also leaves the windows alone. When receive_eSUB_CMD_TRADE_REQ has
    // answered 52413 by itself, the echo must not close an inventory that the player is using.
    if (aboutMe && (reason == kRunsPersonalShop || reason == kBusyInWindow)) return;
    PersonalTradeDialog_cl* trade = FindDialog<PersonalTradeDialog_cl>();
    // A cancel about somebody who is neither side of this trade changes nothing.
    if (trade && !trade->IsTradeParty(playerId))
    {
        CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_TRADE_CANCEL>> not a party (%u)", playerId);
        return;
    }
    if (InGamePanel_cl* panel = ::GetInGamePanel())
    {
        if (trade)
        {
            trade->SetTradeState(PersonalTradeDialog_cl::kStateNone);
            CloseIfShown(panel, trade, PersonalTradeDialog_cl::kDialogType);
        }
        // The inventory closes even when there is no trade dialog.
        CloseIfShown(panel, FindDialog<InventoryDialog_cl>(), InventoryDialog_cl::kDialogType);
    }
    RemoveTradeBoxes();
    std::u16string partnerName;
    if (trade)
    {
        // The lookup has to come before SetTradeParties, which clears the id that it needs. If the
        // partner's object no longer exists, the trade is still reset but no message follows.
        const CPlayer* partner = TradePlayer(trade->GetPartnerId());
        trade->SetTradeParties(nullptr, 0);
        if (!partner) return;
        partnerName = partner->GetNameW();
    }
    // A cancellation about the local player is silent, except when the reason is that the partner
    // is away. With that player's id, 52401 shows nothing and 52402 shows its line and box.
    if (!aboutMe || reason == kPartnerAway) ShowCancelMessages(reason, partnerName);
}

void PlayScene::receive_eSUB_CMD_PRIVATE_SHOP_START(XPacket& packet)
{
    STPrivateShopStartInfo start;
    if (!ReadRecord(packet, start)) return;
    const auto ownerId = static_cast<uint32_t>(start.ownerId);
    // A title of 25 UTF-16 units is cut to its first 20, and a shorter or empty one passes whole.
    // The cut title goes to the owner's stall, while the open window below gets the full one.
    const std::u16string title = start.title.substr(0, kShopTitleLength);
    if (CPlayer* owner = TradePlayer(ownerId))
    {
        owner->SetPersonalShopInfo(PlayerShopStall::kSelling, title);
        owner->UpdateShopStallPlate();
        // Other players' shops only change their stall. The local player's own shop also turns on
        // UI mode and takes away movement input.
        if (IsTradeLocalPlayer(ownerId))
        {
            SwitchUIModeOn();
            SetLocalShopLock(true, "GetMyPlayer()->SetEnableInputProcess(FALSE) => from "
                                   "'PlayScene::receive_eSUB_CMD_PRIVATE_SHOP_START( XPacket& xPacket )'");
        }
    }
    // Does not depend on the owner's player object: the window follows the shop even when that
    // object is not found.
    if (PersonalShopDialog_cl* shop = OpenShopOf(ownerId))
    {
        shop->SetState(PersonalShopDialog_cl::kStateSelling);
        shop->SetTitle(start.title);
    }
}

void PlayScene::receive_eSUB_CMD_PRIVATE_SHOP_ITEM(XPacket& packet)
{
    STPrivateShopItemPrice price;
    if (!ReadRecord(packet, price)) return;
    // The container kind and the slot together name the entry. The final 1 puts it on sale at this
    // price, where the sold handler passes 0 to take it off.
    if (PersonalShopDialog_cl* shop = FindDialog<PersonalShopDialog_cl>())
        shop->SetItemPrice(price.containerKind, price.slot, price.price, 1);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_PRIVATE_SHOP_ITEM");
}

void PlayScene::receive_eSUB_CMD_PRIVATE_SHOP_STATE(XPacket& packet)
{
    STPrivateShopStateInfo state;
    if (!ReadRecord(packet, state)) return;
    const auto ownerId = static_cast<uint32_t>(state.ownerId);
    if (CPlayer* owner = TradePlayer(ownerId))
    {
        // SetPersonalShopInfo takes state and title together, so the present title is handed back
        // to keep it while only the state changes.
        owner->SetPersonalShopInfo(state.state, owner->ShopStall().GetTitle());
        owner->UpdateShopStallPlate();
        const bool me = IsTradeLocalPlayer(ownerId);
        // A closed shop turns its owner back from a stall for all who see it, but only the local
        // owner gets its input back.
        if (state.state == PersonalShopDialog_cl::kStateClosed)
        {
            owner->ShowAsShopStall(0);
            if (me)
                SetLocalShopLock(false, "GetMyPlayer()->SetEnableInputProcess(TRUE) => from "
                                        "'receive_eSUB_CMD_PRIVATE_SHOP_STATE( XPacket& xPacket ) by "
                                        "byPersonalShopState == PERSONALSHOP_STATE_SELLEND'");
        }
        if (me && state.state == PersonalShopDialog_cl::kStateSelling) SwitchUIModeOn();
    }
    if (PersonalShopDialog_cl* shop = OpenShopOf(ownerId)) shop->SetState(state.state);
}

// Someone bought from the local player's shop.
void PlayScene::receive_eSUB_CMD_PRIVATE_SHOP_TRADE_NOTICE(XPacket& packet)
{
    STPrivateShopTradeNotice notice;
    if (!ReadRecord(packet, notice)) return;
    const std::u16string item = ShopItemName(notice.itemId);
    if (item.empty()) return;
    // The order is fixed by the text: the name from the notice comes first, the item second.
    const std::u16string values[] = {notice.name, item};
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        chat->AddSystemMessageArgs(kShopSaleNoticeText, 2, values);
}

// An item of a shop was sold: it leaves the open shop's list, and its owner reads what it brought.
void PlayScene::receive_eSUB_CMD_PRIVATE_SHOP_ITEM_SOLD(XPacket& packet)
{
    STPrivateShopSoldInfo sold;
    if (!ReadRecord(packet, sold)) return;
    const auto ownerId = static_cast<uint32_t>(sold.ownerId);
    // Works only while the shop's window is open on this owner. Otherwise there is no entry to
    // read a price from, and the message has no effect.
    PersonalShopDialog_cl* shop = OpenShopOf(ownerId);
    const PersonalShopDialog_cl::Entry* entry = shop ? shop->FindEntry(sold.serverId) : nullptr;
    if (!entry) return;
    // A copy, because the pointer leads into the dialog's own entries and SetItemPrice below
    // changes them. The name, price and slot stay valid whatever that call does.
    const PersonalShopDialog_cl::Entry kept = *entry;
    if (IsTradeLocalPlayer(ownerId))
    {
        // std::to_string gives narrow characters only. Digits are plain ASCII, so widening them
        // one at a time is enough: 1500 becomes the four UTF-16 units of the same text.
        const std::string digits = std::to_string(static_cast<uint32_t>(kept.price));
        const std::u16string values[] = {ShopItemName(kept.item.itemId), std::u16string(digits.begin(), digits.end())};
        if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
            chat->AddSystemMessageArgs(kShopSoldText, 2, values);
    }
    // Runs for a visitor as well as for the owner, since both may have the window open.
    shop->SetItemPrice(kept.containerKind, kept.slot, 0, 0);
}

// Another player's shop as the local player visits it.
void PlayScene::receive_eSUB_CMD_PRIVATE_SHOP_SELECT(XPacket& packet)
{
    STPrivateShopContents contents;
    if (!ReadRecord(packet, contents)) return;
    PersonalShopDialog_cl* shop = FindDialog<PersonalShopDialog_cl>();
    GameTableManager* tables = GameTableManager::GetInstance();
    for (size_t index = 0; index < contents.items.size(); ++index)
    {
        const STPricedItemInfo& entry = contents.items[index];
        const tb_Item* row = tables ? tables->GetItem(static_cast<uint32_t>(entry.item.itemId)) : nullptr;
        const tb_Item_Classify* classify = row ? tables->FindItemClassify(row->Item_Classify) : nullptr;
        // A skipped item still uses up its index, so the rest keep their places in the server's
        // list. If the second of three items is unknown, the others go in at 0 and 2.
        if (!classify) continue;
        if (shop) shop->AddEntry(classify->inventoryKind, static_cast<int32_t>(index), entry.item, entry.price);
    }
    if (!shop) return;
    const auto ownerId = static_cast<uint32_t>(contents.ownerId);
    // From here on OpenShopOf can match this window to the owner, so later state, title and sale
    // messages reach it.
    shop->SetShopOwnerId(ownerId);
    // The name and the title are not taken from this packet but from the owner's player object.
    // Without that object the view is not opened.
    if (const CPlayer* owner = TradePlayer(ownerId))
        shop->OpenShopView(PersonalShopDialog_cl::kVisitorMode, -1, owner->GetNameW(), owner->ShopStall().GetTitle());
}

// A shop's new title, on its owner's stall and in its open window.
void PlayScene::receive_eSUB_CMD_PRIVATE_SHOP_TITLE(XPacket& packet)
{
    STPrivateShopTitleInfo title;
    if (!ReadRecord(packet, title)) return;
    const auto ownerId = static_cast<uint32_t>(title.ownerId);
    if (CPlayer* owner = TradePlayer(ownerId))
    {
        // The counterpart of the state message: here the present state is handed back and only the
        // title is new.
        owner->SetPersonalShopInfo(owner->ShopStall().GetState(), title.title);
        owner->UpdateShopStallPlate();
    }
    if (PersonalShopDialog_cl* shop = OpenShopOf(ownerId)) shop->SetTitle(title.title);
}
