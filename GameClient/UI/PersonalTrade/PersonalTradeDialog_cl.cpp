/*
 * Carries a direct trade from the first request to the confirmation. A request, sent or received,
 * stores the partner id, a trade state and a count-down and shows a message box, whose buttons
 * come back through static callbacks. In the open window, clicks and drops send requests and leave
 * the stored offers as they are; the reply methods fill slots, money and locks and redraw the
 * movie. Update serves both phases about once a second, choosing its work by m_tradeState.
 * SetTradeParties has to name the partner before replies arrive, because items, amounts and locks
 * of other ids are not stored.
 */
#include "GameClient/UI/PersonalTrade/PersonalTradeDialog_cl.h"

#include <algorithm>
#include <array>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/GeneralTexts.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Community/PlayerContextMenu.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Inventory/ItemSlotFacts.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "GameClient/UI/Quest/NPCTalkDialog_cl.h"
#include "GameClient/UI/SystemHelp/CHelpDataManager.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
// The trade-password gate's actions: asking for a trade and accepting one; 2 answers "passed".
constexpr int32_t kTradeGateRequest = 1;
constexpr int32_t kTradeGateAccept = 2;
// Equal in number to kTradeGateAccept but a different thing: this is the state
// GetTradePasswordState returns, while the two gate constants above are the actions passed to it.
constexpr uint8_t kTradeGatePassed = 2;
constexpr uint8_t kTradeAnswerAccept = 1;
constexpr uint8_t kTradeAnswerRefuse = 0;
constexpr uint8_t kTradePutIn = 1;
constexpr uint8_t kTradeTakeOut = 2;
// Slot group given to the items of the trade window. Such a slot reference does not name an
// inventory position, so WithdrawItem looks the item up in the inventory before it sends anything.
constexpr int32_t kTradeWindowSlotGroup = 31;
// Passed to the number box in place of a slot index, since the money offer belongs to no slot.
constexpr int32_t kTradeNoSlot = -1;
constexpr float kTradeTickSeconds = 1.0f;
constexpr int32_t kTradeHelpAlarm = 12;
constexpr int32_t kTradeWindowGap = 20;
// The texts of the window and its status lines.
constexpr uint16_t kTradeMoneyTitleText = 59;
constexpr uint16_t kTradeMoneyMessageText = 362;
constexpr uint16_t kTradeWaitingText = 3008;
constexpr uint16_t kTradeBothLockedText = 3009;
constexpr uint16_t kTradeConfirmedText = 3010;
// The locked and unlocked texts serve both sides; the two "My" texts below go only into the extra
// argument of the local player's status.
constexpr uint16_t kTradeLockedText = 3003;
constexpr uint16_t kTradeUnlockedText = 3002;
constexpr uint16_t kTradeMyLockedText = 3005;
constexpr uint16_t kTradeMyUnlockedText = 3004;
constexpr uint16_t kTradePlayerNameText = 3001;
constexpr size_t kTradeLongTextLength = 511;
constexpr size_t kTradeStatusTextLength = 127;
// Button numbers as the box callbacks receive them. In the cancel box and the request-sent box,
// button 0 confirms the cancelling, not the trade.
constexpr int32_t kTradeConfirmButton = 0;
constexpr int32_t kTradeRefuseButton = 1;

// The box callbacks are static and get only a button number, so they find the window again through
// this; it can be null.
PersonalTradeDialog_cl* FindTradeWindow()
{
    return FindDialog<PersonalTradeDialog_cl>();
}

VScaleformValue TradeLongText(uint16_t id)
{
    return VScaleformValue(BoundedText(GetUIString(id), kTradeLongTextLength));
}

VScaleformValue TradeStatusText(uint16_t id)
{
    return VScaleformValue(BoundedText(GetUIString(id), kTradeStatusTextLength));
}

// True for the local half of the slots: with five per side, 5 to 9 pass, while 4, 10 and -1 do
// not. Callers rely on it before casting the index to size_t.
bool IsLocalTradeSlot(int32_t index)
{
    return index >= static_cast<int32_t>(PersonalTradeDialog_cl::kSlotsPerSide) &&
           index < static_cast<int32_t>(PersonalTradeDialog_cl::kSlotCount);
}

std::u16string TradePlayerName(const CPlayer* player)
{
    return player ? player->GetNameW() : std::u16string();
}
} // namespace

// Ties the names the movie calls to their handlers; a name changed here has to change in the movie
// too.
const MovieCallbackRows<PersonalTradeDialog_cl> PersonalTradeDialog_cl::kCallbacks = {
    {"onClickInputTradeMyMoney", 0, &PersonalTradeDialog_cl::OnClickInputTradeMyMoney},
    {"onClickTradeMyStatus", 0, &PersonalTradeDialog_cl::OnClickTradeMyStatus},
    {"onClickTradeDone", 0, &PersonalTradeDialog_cl::OnClickTradeDone},
    {"onClickTradeCancel", 0, &PersonalTradeDialog_cl::OnClickTradeCancel},
};

CPlayer* PersonalTradeDialog_cl::FindPlayer(uint32_t id)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    // Id 0 means "no player" and is never looked up, so an unset partner gives null just like one
    // the object manager does not know.
    return objects && id != 0 ? objects->GetPlayer(id) : nullptr;
}

bool PersonalTradeDialog_cl::IsLocalPlayer(uint32_t id)
{
    return LocalPlayerView::HasId(id);
}

bool PersonalTradeDialog_cl::IsTradeParty(uint32_t playerId) const
{
    // The test against 0 keeps a reply with player id 0 from matching while no partner is stored.
    return IsLocalPlayer(playerId) || (m_partnerId != 0 && playerId == m_partnerId);
}

std::u16string PersonalTradeDialog_cl::Int64ToWString(int64_t value)
{
    return DecimalText(value);
}

void PersonalTradeDialog_cl::SetTradeParties(const CPlayer* myPlayer, uint32_t partnerId)
{
    // A null player leaves the local id unset. AddTradeItem, SetTradeMoney, SetTradeStatus and
    // ResetTrade all return early in that case, so this also switches the reply handling off.
    m_myPlayerId = myPlayer ? std::optional<uint32_t>(myPlayer->GetID()) : std::nullopt;
    m_partnerId = partnerId;
}

// ---- the request and its answer ----

void PersonalTradeDialog_cl::RequestTrade(uint32_t targetId)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (panel && PlayerContextMenu::IsTradeBlocked(*panel)) return;
    // Stored before the password gate is asked, so that the later call with 0 still knows whom to
    // ask. That second call runs all the checks again, as the partner may be gone by then.
    if (targetId != 0) m_partnerId = targetId;
    const CPlayer* partner = FindPlayer(m_partnerId);
    if (!partner) return;
    // The trade-password gate is the inventory's: without it the request cannot pass the gate and is not sent.
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory)
    {
        CDebugLog::GetInstance()->ShowLog(1, "PersonalTradeDialog_cl::RequestTrade: no inventory (player %u)", m_partnerId);
        return;
    }
    // Any state other than passed starts the password check and ends this call; no trade state,
    // box or packet exists yet at this point.
    if (inventory->GetTradePasswordState(kTradeGateRequest) != kTradeGatePassed)
    {
        inventory->CheckTradePassword(kTradeGateRequest);
        return;
    }
    const CPlayer* me = LocalPlayerView::Player();
    SetTradeParties(me, m_partnerId);
    if (me && me->ShopStall().IsPersonalShopOpen()) return;
    const std::u16string name = TradePlayerName(partner);
    // The request packet names the partner by character name, not by object id, so an empty name
    // cannot be sent.
    if (name.empty()) return;
    // Setting this state lets Update run the count-down although the trade window is still closed.
    // The tick time restarts at 0 so that the first second is a full one.
    m_tradeState = kStateRequestSent;
    m_remainSec = kRequestCountdown;
    m_tickTime = 0.0f;
    if (MessageBoxDialog_cl* box = GetMessageBox())
    {
        // The box number is also the id of its text. The popup is opened first and then updated
        // with the partner's name and the seconds left.
        box->OpenPopup(kRequestSentBox, kRequestSentBox, &PersonalTradeDialog_cl::OnCancelAnswer);
        box->UpdateMessageBox(kRequestSentBox, FormatUIString(kRequestSentBox, {name, DecimalText(m_remainSec)}));
    }
    CPacketParser::ClientSocket().send_eSUB_CMD_TRADE_REQ(name);
}

void PersonalTradeDialog_cl::ReceiveTradeRequest(uint32_t requesterId)
{
    // The answer needs the inventory for its password gate, so without one the request is not
    // stored or shown.
    if (!FindDialog<InventoryDialog_cl>()) return;
    // A new request restarts the count-down at 99. With id 0 this block is skipped: partner, state
    // and remaining seconds stay, so going through the password gate gains no extra time.
    if (requesterId != 0)
    {
        SetTradeParties(LocalPlayerView::Player(), requesterId);
        m_tradeState = kStateRequested;
        m_remainSec = kRequestCountdown;
        m_tickTime = 0.0f;
    }
    const CPlayer* partner = FindPlayer(m_partnerId);
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!partner || !box) return;
    const std::u16string name = TradePlayerName(partner);
    box->OpenPopup(kRequestBox, kRequestBox, &PersonalTradeDialog_cl::OnRequestAnswer);
    box->UpdateMessageBox(kRequestBox, FormatUIString(kRequestBox, {name, DecimalText(m_remainSec)}));
}

// The first button accepts (behind the trade-password gate, which shows the request again once it has passed),
// the second refuses.
bool PersonalTradeDialog_cl::OnRequestAnswer(int32_t button)
{
    PersonalTradeDialog_cl* trade = FindTradeWindow();
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!trade || !inventory) return true;
    if (button == kTradeConfirmButton)
    {
        // The accept packet goes out only when the gate has already passed. Otherwise the check is
        // started and nothing is sent, and the player has to answer the request box again
        // afterwards.
        if (inventory->GetTradePasswordState(kTradeGateAccept) != kTradeGatePassed)
            inventory->CheckTradePassword(kTradeGateAccept);
        else
            trade->SendTradeAccept();
    }
    else if (button == kTradeRefuseButton)
        CPacketParser::ClientSocket().send_eSUB_CMD_TRADE_ACCEPT(static_cast<int32_t>(trade->m_partnerId),
                                                                 kTradeAnswerRefuse);
    return true;
}

// The server's cancel reply ends the trade; the window itself changes nothing here.
bool PersonalTradeDialog_cl::OnCancelAnswer(int32_t button)
{
    if (button == kTradeConfirmButton) CPacketParser::ClientSocket().send_eSUB_CMD_TRADE_CANCEL(kCancelByPlayer);
    return true;
}

void PersonalTradeDialog_cl::SendTradeAccept()
{
    CPacketParser::ClientSocket().send_eSUB_CMD_TRADE_ACCEPT(static_cast<int32_t>(m_partnerId), kTradeAnswerAccept);
}

// ---- the one-second tick ----

void PersonalTradeDialog_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    // A closed window still needs ticks while a request is pending in either direction; in other
    // states a closed window does nothing.
    if (!IsOpen() && m_tradeState != kStateRequestSent && m_tradeState != kStateRequested) return;
    m_tickTime += timeDelta;
    // The time must exceed one second, and the reset below drops the excess instead of carrying it
    // over. At 0.4 seconds a frame the tick comes on the third frame, at 1.2, and counting
    // restarts from 0.
    if (m_tickTime <= kTradeTickSeconds) return;
    if (m_tradeState == kStateRequestSent)
        TickRequest(kRequestSentBox, kRequestSentBox);
    else if (m_tradeState == kStateRequested)
        TickRequest(kRequestBox, kRequestBox);
    else if (m_tradeState == kStateTrading)
        WatchDistance();
    m_tickTime = 0.0f;
}

void PersonalTradeDialog_cl::TickRequest(uint16_t box, uint16_t text)
{
    // Counts before it checks: the first tick turns 99 into 98, and the 99th reaches 0 and drops
    // the request. A partner who can no longer be found ends it at once, whatever time is left.
    --m_remainSec;
    const CPlayer* partner = FindPlayer(m_partnerId);
    if (m_remainSec <= 0 || !partner)
    {
        m_remainSec = 0;
        DropRequest(box);
        return;
    }
    if (MessageBoxDialog_cl* messages = GetMessageBox())
        messages->UpdateMessageBox(box, FormatUIString(text, {TradePlayerName(partner), DecimalText(m_remainSec)}));
}

// An unanswered or orphaned request is cancelled by this client.
void PersonalTradeDialog_cl::DropRequest(uint16_t box)
{
    CPacketParser::ClientSocket().send_eSUB_CMD_TRADE_CANCEL(kCancelByPlayer);
    // Clearing the partner and the state stops further ticks for this request, so the cancel above
    // is not repeated on the next one.
    m_partnerId = 0;
    m_tradeState = kStateNone;
    if (MessageBoxDialog_cl* messages = GetMessageBox()) messages->RemoveMessageBox(box);
}

// The window stays until the server's cancel reply closes it; the state ends so that the cancel goes out once.
void PersonalTradeDialog_cl::WatchDistance()
{
    const CPlayer* partner = FindPlayer(m_partnerId);
    const CPlayer* me = m_myPlayerId ? FindPlayer(*m_myPlayerId) : nullptr;
    // If either player cannot be found there is no distance to measure, and the trade goes on
    // unchanged.
    if (!partner || !me) return;
    // The limit itself counts as too far: 499.9 keeps the trade running, 500.0 cancels it.
    if ((partner->GetPosition() - me->GetPosition()).getLength() < kTradeDistance) return;
    CPacketParser::ClientSocket().send_eSUB_CMD_TRADE_CANCEL(kCancelTooFar);
    m_tradeState = kStateNone;
}

// ---- the window ----

void PersonalTradeDialog_cl::SetText()
{
    const std::u16string me = LocalPlayerView::Exists() ? TradePlayerName(LocalPlayerView::Player()) : std::u16string();
    const std::u16string partner = TradePlayerName(FindPlayer(m_partnerId));
    // The movie takes these texts by position: money title, waiting line, own name, partner's
    // name, then the unlocked text and three fixed labels. Reordering them would put texts into
    // the wrong fields.
    InvokeRoot("SetText",
               VScaleformValueArg{
                   TradeLongText(kTradeMoneyTitleText), TradeLongText(kTradeWaitingText),
                   VScaleformValue(BoundedText(FormatUIString(kTradePlayerNameText, {me}), kTradeLongTextLength)),
                   VScaleformValue(BoundedText(FormatUIString(kTradePlayerNameText, {partner}), kTradeLongTextLength)),
                   TradeLongText(kTradeUnlockedText), TradeLongText(3006), TradeLongText(3007), TradeLongText(3035)});
}

void PersonalTradeDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    m_myCheck = false;
    m_targetCheck = false;
    const CPlayer* me = LocalPlayerView::Player();
    // Has to come before ResetTrade, which does nothing without a local id. The partner id is not
    // touched here; it must already be set through SetTradeParties.
    m_myPlayerId = me ? std::optional<uint32_t>(me->GetID()) : std::nullopt;
    InGamePanel_cl* panel = GetInGamePanel();
    if (panel) SetToolTip(panel->Find<ToolTip_cl>());
    SetText();
    ResetTrade();
    // Toggle switches a dialog either way, so the open check is needed: without it, a closed talk
    // window would be opened here.
    if (panel && IsOpenDialog(FindDialog<NPCTalkDialog_cl>())) panel->Toggle(NPCTalkDialog_cl::kDialogType, nullptr);
    CHelpDataManager::GetInstance().CompleteHelpAlarm(kTradeHelpAlarm);
    ProcessToggleReservation();
}

void PersonalTradeDialog_cl::ProcessToggleReservation()
{
    UIObjectOf::ProcessToggleReservation();
    // Placed after the base class has done its part, so the side-by-side position is the last one
    // set here.
    PlaceBesideInventory();
}

void PersonalTradeDialog_cl::ResetTrade()
{
    if (!m_myPlayerId) return;
    for (size_t index = 0; index < kSlotCount; ++index)
    {
        m_slots[index].MarkEmpty();
        m_slots[index].UpdateSlotInfo(false, 0);
    }
    ClearTooltipData();
    for (size_t index = 0; index < kSlotCount; ++index)
        ShowItemDesc(index, false);
    // These go through the same setters as the server's replies, so the zero amounts and open
    // locks are both stored and drawn. The setters match by id, which is why each side is named
    // separately.
    SetTradeMoney(*m_myPlayerId, 0);
    SetTradeMoney(m_partnerId, 0);
    SetTradeStatus(*m_myPlayerId, false);
    SetTradeStatus(m_partnerId, false);
}

void PersonalTradeDialog_cl::Close()
{
    UIObjectOf::Close();
    CloseToolTip();
    InGamePanel_cl* panel = GetInGamePanel();
    if (panel)
    {
        // Removes a number box still open for this dialog, so no amount can be confirmed for a
        // window that has closed.
        panel->CountBoxes().RemoveDivideBoxOf(kDialogType);
        panel->SetInventoryClickMode(InGamePanel_cl::kInventoryClickNormal);
    }
    // The slots keep their items after closing, which makes it possible to walk them here and
    // release the marks. Partner items pass through as well; MarkInventoryItem skips what the
    // inventory does not hold.
    for (const VUserInterfaceItem& slot : m_slots)
        if (!slot.IsEmpty()) MarkInventoryItem(slot.GetItem().serverId, false);
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->SetRefreshFlag(false);
    if (CubeInventoryDialog_cl* cube = FindDialog<CubeInventoryDialog_cl>()) cube->RefreshSlotStates();
    ClearTooltipData();
}

void PersonalTradeDialog_cl::ClearTooltipData()
{
    // Both maps are keyed by item server id and are filled and cleared together, so a tooltip does
    // not pair sockets of one trade with extras of another.
    m_sockets.clear();
    m_extras.clear();
}

void PersonalTradeDialog_cl::PlaceBesideInventory()
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    InGamePanel_cl* panel = GetInGamePanel();
    const VScaleformValue root = panel ? panel->GetMovieValue(panel->GetRootClipName()) : VScaleformValue();
    if (!inventory || !root.IsDisplayObject()) return;
    VScaleformValue stageWidth, stageHeight, curX, curY;
    // Without both stage sizes no position can be worked out, so the windows stay where they are.
    // A missing CurPosX or CurPosY below only counts as an offset of 0.
    if (!root.GetMember("stage.stageWidth", stageWidth) || !root.GetMember("stage.stageHeight", stageHeight) ||
        !stageWidth.IsNumber() || !stageHeight.IsNumber())
        return;
    const int32_t offsetX =
        root.GetMember("CurPosX", curX) && curX.IsNumber() ? curX.GetInt() : 0;
    const int32_t offsetY =
        root.GetMember("CurPosY", curY) && curY.IsNumber() ? curY.GetInt() : 0;
    int32_t tradeWidth = 0, tradeHeight = 0, inventoryWidth = 0, inventoryHeight = 0;
    GetSize(tradeWidth, tradeHeight);
    inventory->GetSize(inventoryWidth, inventoryHeight);
    // Centres the pair as one block. With a stage 1920 wide, a trade window of 400 and an
    // inventory of 300, the block is 720 wide: x is 600 and the inventory starts at 600 + 400 + 20
    // = 1020, leaving 600 free on each side.
    const int32_t x =
        (stageWidth.GetInt() - (tradeWidth + inventoryWidth + kTradeWindowGap)) / 2 + offsetX;
    // Only the inventory's height counts; both windows share this top edge.
    const int32_t y = (stageHeight.GetInt() - inventoryHeight) / 2 + offsetY;
    SetPosition(x, y);
    inventory->SetPosition(x + tradeWidth + kTradeWindowGap, y);
}

// ---- the local offer ----

bool PersonalTradeDialog_cl::DropItem(VUserInterfaceItem* sourceSlot, int32_t targetIndex)
{
    // The target only has to be an empty local slot; its index is not sent. When the reply comes,
    // AddTradeItem takes the first free slot, so an item dropped on slot 8 appears in slot 5 if
    // that one is empty.
    if (!sourceSlot || !IsLocalTradeSlot(targetIndex) || !m_slots[static_cast<size_t>(targetIndex)].IsEmpty())
        return false;
    if (!m_myCheck) OfferItem(*sourceSlot);
    return true;
}

bool PersonalTradeDialog_cl::OfferItem(const VUserInterfaceItem& inventorySlot)
{
    const int64_t serverId = inventorySlot.GetItem().serverId;
    // Only the local half is searched, by server id, so the same item is not requested again while
    // it is shown on offer.
    for (size_t index = kSlotsPerSide; index < kSlotCount; ++index)
        if (!m_slots[index].IsEmpty() && m_slots[index].GetItem().serverId == serverId) return false;
    return CPacketParser::ClientSocket().send_eSUB_CMD_TRADE_UPDATE_ITEM(kTradePutIn, inventorySlot.GetSlotRef());
}

void PersonalTradeDialog_cl::WithdrawSlot(int32_t index)
{
    CloseToolTip();
    // The partner's slots and a locked offer are left alone; the tooltip has been closed by then
    // in either case.
    if (!IsLocalTradeSlot(index) || m_myCheck) return;
    const VUserInterfaceItem& slot = m_slots[static_cast<size_t>(index)];
    if (!slot.IsEmpty()) WithdrawItem(slot);
}

bool PersonalTradeDialog_cl::WithdrawItem(const VUserInterfaceItem& slot)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // The server is told the item's inventory position, which the trade slot does not carry, so
    // the item is found by server id. If the inventory no longer holds it, nothing is sent.
    const VUserInterfaceItem* held = inventory ? inventory->FindByServerId(slot.GetItem().serverId) : nullptr;
    if (!held) return false;
    return CPacketParser::ClientSocket().send_eSUB_CMD_TRADE_UPDATE_ITEM(kTradeTakeOut, held->GetSlotRef());
}

void PersonalTradeDialog_cl::OnClickInputTradeMyMoney(const VOnExternalInterfaceCall&)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    InGamePanel_cl* panel = GetInGamePanel();
    if (m_myCheck || !inventory || !panel) return;
    // The lower of the money held and the fixed cap: 1,200 held gives 1,200, while 5,000,000,000
    // held gives 999,999,999.
    const int64_t bound = std::min(inventory->GetMoney(), kMaxMoneyOffer);
    panel->CountBoxes().OpenDivideBox(kDialogType, kTradeNoSlot, bound, kTradeMoneyTitleText, kTradeMoneyMessageText, false);
}

// The amount is sent only while the inventory still holds that much.
bool PersonalTradeDialog_cl::OnDivideBoxOK(int64_t amount)
{
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (inventory && amount >= 0 && amount <= inventory->GetMoney())
        CPacketParser::ClientSocket().send_eSUB_CMD_TRADE_UPDATE_MONEY(amount);
    return true;
}

void PersonalTradeDialog_cl::OnClickTradeMyStatus(const VOnExternalInterfaceCall&)
{
    // Asks for the opposite of the current lock. m_myCheck itself changes only when SetTradeStatus
    // is called, so the display follows the reply and not the click.
    CPacketParser::ClientSocket().send_eSUB_CMD_TRADE_CHECK(m_myCheck ? 0 : 1);
}

void PersonalTradeDialog_cl::OnClickTradeDone(const VOnExternalInterfaceCall&)
{
    if (!m_myCheck || !m_targetCheck) return;
    // Shown at once, before any reply. A later RefreshStatus replaces this line again, for
    // instance when one side unlocks.
    InvokeRoot("SetInfoText", VScaleformValueArg{TradeLongText(kTradeConfirmedText)});
    CPacketParser::ClientSocket().send_eSUB_CMD_TRADE_CONFIRM();
}

void PersonalTradeDialog_cl::OnClickTradeCancel(const VOnExternalInterfaceCall&)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    // A confirmation is asked only while the partner can be found and a message box exists;
    // otherwise the cancel goes out directly, so the player can still leave the trade.
    if (FindPlayer(m_partnerId) && box)
        box->OpenPopup(kCancelBox, kCancelBox, &PersonalTradeDialog_cl::OnCancelAnswer);
    else
        CPacketParser::ClientSocket().send_eSUB_CMD_TRADE_CANCEL(kCancelByPlayer);
}

// ---- the server's replies ----

bool PersonalTradeDialog_cl::AddTradeItem(uint32_t ownerId, const STItemInfo& item,
                                          const std::vector<STSocketInfo>& sockets, const STBroochInfo& brooch)
{
    if (!m_myPlayerId || !IsTradeParty(ownerId))
    {
        CDebugLog::GetInstance()->ShowLog(1, "PersonalTradeDialog_cl::AddTradeItem>> not a party (%u)", ownerId);
        return false;
    }
    // Picks the half to search: the local player starts at 5, the partner at 0. If the loop below
    // ends at first + 5, that side is full.
    const size_t first = IsLocalPlayer(ownerId) ? kSlotsPerSide : 0;
    size_t index = first;
    while (index < first + kSlotsPerSide && !m_slots[index].IsEmpty())
        ++index;
    if (index == first + kSlotsPerSide)
    {
        CDebugLog::GetInstance()->ShowLog(1, "PersonalTradeDialog_cl::AddTradeItem>> no free slot for %u", ownerId);
        return false;
    }
    // The real Init needs the inventory kind from the item's classify row, which is known only
    // after an Init. The probe finds it first with kind 0, and a failure leaves the visible slot
    // untouched and empty.
    VUserInterfaceItem probe;
    if (!probe.Init(kTradeWindowSlotGroup, static_cast<int32_t>(index), -1, item, 0, true) || !probe.GetClassifyRow())
        return false;
    VUserInterfaceItem& slot = m_slots[index];
    slot.Init(kTradeWindowSlotGroup, static_cast<int32_t>(index), -1, item, probe.GetClassifyRow()->inventoryKind,
              true);
    slot.UpdateSlotInfo(true, 0);
    ShowItemDesc(index, true);
    // Without a script row the slot stays filled and counts as shown, but it gets no description,
    // inventory mark or tooltip data.
    if (!slot.GetScriptRow()) return true;
    SetItemDesc(index, slot);
    // Called for both sides without a check of the owner: a partner's item is not found in the
    // local inventory, and the call then does nothing.
    MarkInventoryItem(item.serverId, true);
    m_sockets[item.serverId] = ItemSocketMap::Of(sockets);
    m_extras[item.serverId] = BroachRecord::Of(brooch);
    return true;
}

bool PersonalTradeDialog_cl::RemoveTradeItem(const STItemInfo& item)
{
    bool found = false;
    for (size_t index = 0; index < kSlotCount; ++index)
    {
        VUserInterfaceItem& slot = m_slots[index];
        if (slot.IsEmpty() || slot.GetItem().serverId != item.serverId) continue;
        slot.MarkEmpty();
        slot.UpdateSlotInfo(false, 0);
        ShowItemDesc(index, false);
        found = true;
    }
    // Runs even when no slot held the item; erasing a missing key changes nothing, so a repeated
    // removal does no harm.
    m_sockets.erase(item.serverId);
    m_extras.erase(item.serverId);
    MarkInventoryItem(item.serverId, false);
    return found;
}

void PersonalTradeDialog_cl::MarkInventoryItem(int64_t serverId, bool inTrade)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    VUserInterfaceItem* held = inventory ? inventory->FindByServerId(serverId) : nullptr;
    if (!held) return;
    held->SetInUseMark(inTrade ? 1 : 0);
    inventory->SetRefreshFlag(false);
}

void PersonalTradeDialog_cl::SetTradeStatus(uint32_t playerId, bool locked)
{
    if (!m_myPlayerId) return;
    if (IsLocalPlayer(playerId))
        m_myCheck = locked;
    else if (m_partnerId != 0 && playerId == m_partnerId)
        m_targetCheck = locked;
    // Redraws even when the id matched neither side; the locks are then unchanged and the same
    // status is shown again.
    RefreshStatus();
}

void PersonalTradeDialog_cl::RefreshStatus() const
{
    // Drives the whole status area. With only the local side locked, its own field shows text 3003
    // with 3005 beside it, the partner's shows 3002, the info line stays at 3008 and the done
    // button is disabled; with both locked it shows 3009 and the button is enabled.
    const bool both = m_myCheck && m_targetCheck;
    InvokeRoot("SetTargetTradeStatus",
               VScaleformValueArg{VScaleformValue(m_targetCheck),
                                  TradeStatusText(m_targetCheck ? kTradeLockedText : kTradeUnlockedText)});
    InvokeRoot("SetMyTradeStatus",
               VScaleformValueArg{VScaleformValue(m_myCheck),
                                  TradeLongText(m_myCheck ? kTradeLockedText : kTradeUnlockedText),
                                  TradeLongText(m_myCheck ? kTradeMyLockedText : kTradeMyUnlockedText)});
    InvokeRoot("SetInfoText", VScaleformValueArg{TradeLongText(both ? kTradeBothLockedText : kTradeWaitingText)});
    InvokeRoot("SetEnableTradeDone", VScaleformValueArg{VScaleformValue(both)});
}

void PersonalTradeDialog_cl::SetTradeMoney(uint32_t playerId, int64_t money)
{
    if (!m_myPlayerId) return;
    if (IsLocalPlayer(playerId))
        m_myMoney = money;
    else if (m_partnerId != 0 && playerId == m_partnerId)
        m_targetMoney = money;
    ShowMoney();
}

void PersonalTradeDialog_cl::ShowMoney() const
{
    // The partner's amount comes first, then the player's own. Amounts are passed as decimal text,
    // and a negative one is shown as 0 while the stored value stays as it is.
    InvokeRoot("SetTradeMoney", VScaleformValueArg{VScaleformValue(Int64ToWString(std::max<int64_t>(m_targetMoney, 0))),
                                                   VScaleformValue(Int64ToWString(std::max<int64_t>(m_myMoney, 0)))});
}

void PersonalTradeDialog_cl::ShowItemDesc(size_t index, bool shown) const
{
    InvokeRoot("ShowItemDesc",
               VScaleformValueArg{VScaleformValue(static_cast<int32_t>(index)), VScaleformValue(shown)});
}

void PersonalTradeDialog_cl::SetItemDesc(size_t index, const VUserInterfaceItem& slot) const
{
    const tb_Item& row = *slot.GetItemRow();
    char16_t className[80] = {};
    CopyCharacterClassName(row.classId, className);
    // The braces around the level and grade accept only types that fit int32_t without narrowing,
    // so widening those table fields beyond that stops the build here.
    InvokeRoot("SetItemDesc",
               VScaleformValueArg{VScaleformValue(static_cast<int32_t>(index)),
                                  VScaleformValue(ItemSlotFacts::DisplayNameOf(slot)),
                                  VScaleformValue(int32_t{row.requiredLevel}),
                                  VScaleformValue(std::u16string(className)), VScaleformValue(int32_t{row.grade})});
}

bool PersonalTradeDialog_cl::ShowSlotToolTip(int32_t slotIndex)
{
    if (slotIndex < 0 || slotIndex >= static_cast<int32_t>(kSlotCount)) return false;
    const VUserInterfaceItem& slot = m_slots[static_cast<size_t>(slotIndex)];
    if (slot.IsEmpty()) return false;
    const int64_t serverId = slot.GetItem().serverId;
    const auto sockets = m_sockets.find(serverId);
    const auto extra = m_extras.find(serverId);
    ToolTip_cl* tooltip = GetToolTip();
    // The slot does hold an item, so the call still reports true when there is no tooltip to show
    // it.
    if (!tooltip) return true;
    const VUserInterfaceItem copy = slot;
    // Socket and extra data are optional: an item without an entry in the maps is shown with null
    // for that part.
    tooltip->ShowItemTooltip(copy, sockets == m_sockets.end() ? nullptr : &sockets->second,
                             extra == m_extras.end() ? nullptr : &extra->second, nullptr, nullptr, 0, false);
    // Adds the tooltip flag to the flags already set instead of replacing them.
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
    return true;
}

bool PersonalTradeDialog_cl::HideSlotToolTip(int32_t)
{
    CloseToolTip();
    return true;
}
