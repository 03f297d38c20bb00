/*
 * Takes one gacha ticket from its choice in the inventory to the request for its prizes.
 * SetGachaItem shows and marks the ticket, TryUse checks it and asks the player, and
 * SuccessUseGacha starts the loading animation in the movie. When the movie reports its end,
 * OnCompleteUseGacha sends the request, and Update then watches for a reply that never comes. The
 * steps share the ticket's server id and look its slot up again each time, because the inventory
 * may change between them. Failures after loading has begun go through AbandonUse, which makes the
 * window usable again.
 */
#include "GameClient/UI/Gacha/GachaUseDialog_cl.h"

#include <array>
#include <string>

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Gacha/GachaResultDialog_cl.h"
#include "GameClient/UI/Gacha/GachaRules.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr uint16_t kGachaMain = 9;
constexpr uint16_t kGachaSub = 38;
constexpr std::array<uint16_t, 4> kGachaUseLabelTexts = {45303, 45304, 45314, 45315};
// The loading sound by presentation kind.
constexpr std::array<const char*, 4> kGachaLoadingSounds = {
    "Gacha_System_Loading_Normal", "Gacha_System_Loading_Akashic", "Gacha_System_Loading_Broach",
    "Gacha_System_Loading_Normal"};

// The pop-up handlers call this when a button is pressed instead of capturing the window, so one
// that is gone by then is simply null.
GachaUseDialog_cl* FindGachaUse()
{
    return FindDialog<GachaUseDialog_cl>();
}
} // namespace

const MovieCallbackRows<GachaUseDialog_cl> GachaUseDialog_cl::kCallbacks = {
    {"onUsePlural", 0, &GachaUseDialog_cl::OnUsePlural},
    {"onUse", 0, &GachaUseDialog_cl::OnUse},
    MovieCallback<GachaUseDialog_cl>::Ignored("onClickClose"),
    {"onGachaSlotOver", 0, &GachaUseDialog_cl::OnGachaSlotOver},
    {"onGachaSlotOut", 0, &GachaUseDialog_cl::OnGachaSlotOut},
    {"onCompleteUseGacha", 1, &GachaUseDialog_cl::OnCompleteUseGacha},
};

GachaUseDialog_cl::GachaUseDialog_cl()
{
    Vision::Callbacks.OnWorldDeInit += this;
}

GachaUseDialog_cl::~GachaUseDialog_cl()
{
    // Both registrations must be undone here, or a later callback would reach a destroyed handler.
    Vision::Callbacks.OnWorldDeInit -= this;
    if (m_transientCallback) *m_transientCallback -= this;
}

// The panel's transient-close callback is known once start-up has run: the window listens to it from its first
// opening on.
void GachaUseDialog_cl::ListenForTransientClose()
{
    // Registers at most once, however often the window opens. While the callback is still null,
    // the next opening tries again.
    if (m_transientCallback) return;
    m_transientCallback = GachaRules::TransientCloseCallback();
    if (m_transientCallback) *m_transientCallback += this;
}

void GachaUseDialog_cl::Initialize()
{
    UIObjectOf::Initialize();
    m_gachaServerId = 0;
    m_markedItemId = 0;
}

void GachaUseDialog_cl::Deinitialize()
{
    UIObjectOf::Deinitialize();
    m_gachaServerId = 0;
    m_markedItemId = 0;
}

void GachaUseDialog_cl::ProcessToggleReservation()
{
    UIObjectOf::ProcessToggleReservation();
    SetGachaItem(m_reservedServerId);
}

bool GachaUseDialog_cl::OnEscapeEvent()
{
    return IsOpen() && IsLoading();
}

void GachaUseDialog_cl::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data || !IsOpen()) return;
    // The sender tells the two closing events apart from other callbacks. The null test keeps an
    // unset transient callback from matching a null sender.
    const bool closing = data->m_pSender == &Vision::Callbacks.OnWorldDeInit ||
                         (m_transientCallback && data->m_pSender == m_transientCallback);
    if (closing) CloseThroughPanel();
}

void GachaUseDialog_cl::CloseThroughPanel()
{
    // The panel is only asked to toggle while the window is open, so a second request to close
    // cannot turn into an opening.
    if (InGamePanel_cl* panel = GetInGamePanel(); panel && IsOpen()) panel->Toggle(kDialogType, nullptr);
}

void GachaUseDialog_cl::SetTexts()
{
    VScaleformValueArg texts(static_cast<uint32_t>(kGachaUseLabelTexts.size()));
    for (uint32_t i = 0; i < kGachaUseLabelTexts.size(); ++i)
        texts.Set(i, GetUIString(kGachaUseLabelTexts[i]));
    InvokeRoot("SetText", texts);
}

// The character stands still and ignores game input while the pop-up is up.
void GachaUseDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    ListenForTransientClose();
    // The tooltip and the labels are set on the first opening only. The runtime flag has to be
    // cleared before they are sent again.
    if ((GetRuntimeFlags() & kRuntimeLabelsSent) == 0)
    {
        if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
        SetTexts();
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeLabelsSent);
    }
    LocalPlayerView::SetInputEnabled(false);
    LocalPlayerView::StopMoving();
}

void GachaUseDialog_cl::Close()
{
    // Closing undoes all that a use may have left behind: the inventory mark, the ticket, the
    // loading state and the wait for a reply. Without the input call the character would go on
    // ignoring the player.
    Unmark();
    m_gachaServerId = 0;
    m_pluralCount = 0;
    EndLoading();
    LocalPlayerView::SetInputEnabled(true);
    UIObjectOf::Close();
}

void GachaUseDialog_cl::Unmark()
{
    // Zero means that nothing is marked, so repeated calls do no harm. The id is cleared even when
    // the inventory window is missing.
    if (m_markedItemId == 0) return;
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>())
        inventory->MarkItemInUse(m_markedItemId, false);
    m_markedItemId = 0;
}

VUserInterfaceItem* GachaUseDialog_cl::GachaSlot() const
{
    // Null when no ticket is chosen, the inventory is missing or the item has left it. Callers
    // must test the result and not keep it beyond the call.
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    return inventory && m_gachaServerId != 0 ? inventory->FindByServerId(m_gachaServerId) : nullptr;
}

void GachaUseDialog_cl::SetGachaItem(int64_t serverId)
{
    // The id is kept before the movie is tested, so a call that comes before the root clip exists
    // is not lost: ProcessToggleReservation passes the same id in again.
    m_reservedServerId = serverId;
    if (!GetMovieValue(kRootClip).IsDisplayObject()) return;
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    VUserInterfaceItem* slot = inventory ? inventory->FindByServerId(serverId) : nullptr;
    const tb_Item* item = slot ? slot->GetItemRow() : nullptr;
    // A ticket needs the gacha use kind, a classify row, which TryUse reads later, and a known
    // group. If one is missing, the ticket shown before keeps its place and its mark.
    const tb_Random_Get_Group* group = item && item->EffectKind() == GachaRules::kGachaUseKind && slot->GetClassifyRow()
                                           ? GachaRules::FindGroup(*item)
                                           : nullptr;
    if (!group)
    {
        CDebugLog::GetInstance()->ShowLog(1, "GachaUseDialog_cl::SetGachaItem>> no gacha item (%lld)",
                                          static_cast<long long>(serverId));
        return;
    }
    // Another ticket shown before loses its mark first.
    Unmark();
    // The id stays zero while the movie is being filled, so a callback arriving in between finds
    // no ticket.
    m_gachaServerId = 0;
    const int32_t itemId = slot->GetItem().itemId;
    // With 25 tickets the plural button offers 10, with 3 it offers 3.
    m_pluralCount = GachaRules::PluralCount(static_cast<int32_t>(item->id));
    const std::u16string plural = FormatUIString(GachaRules::kPluralLabelText, {DecimalText(m_pluralCount)});
    InvokeRoot("SetGachaTicket",
               VScaleformValueArg{
                   VScaleformValue(int32_t{group->gachaKind}), VScaleformValue(GachaRules::IconPath(*item)),
                   VScaleformValue(GetSlotMaskIconPath(item->grade)), VScaleformValue(int32_t{slot->GetItem().count}),
                   VScaleformValue(GachaRules::ItemName(*item)), VScaleformValue(plural)});
    m_gachaServerId = serverId;
    // The ticket is found by server id but marked by item id, so the marked id is kept for Unmark,
    // which then works even after the slot is gone.
    m_markedItemId = itemId;
    inventory->MarkItemInUse(itemId, true);
}

void GachaUseDialog_cl::OnUsePlural(const VOnExternalInterfaceCall&)
{
    TryUse(m_pluralCount);
}

void GachaUseDialog_cl::OnUse(const VOnExternalInterfaceCall&)
{
    TryUse(1);
}

// Tests room first, then the use period, then asks for confirmation; each outcome ends in one
// pop-up and nothing is sent here. The count serves the room test only: the number requested is
// settled in OnCompleteUseGacha from the movie's own argument.
void GachaUseDialog_cl::TryUse(int32_t count)
{
    const VUserInterfaceItem* slot = GachaSlot();
    const tb_Item* item = slot ? slot->GetItemRow() : nullptr;
    const tb_Item_Classify* classify = item ? slot->GetClassifyRow() : nullptr;
    if (!classify) return;
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    if (!GachaRules::HasPrizeRoom(*classify, count))
    {
        box->OpenPopup(GachaRules::kNoRoomPopup, GachaRules::kNoRoomPopup,
                       [](int32_t button)
                       {
                           GachaUseDialog_cl* dialog = FindGachaUse();
                           // The movie is told of the failure only on the confirming button; the
                           // window stays open with its ticket.
                           if (button == GachaRules::kConfirmButton && dialog) dialog->SuccessUseGacha(false);
                           return true;
                       });
        return;
    }
    const tb_Random_Get_Group* group = GachaRules::FindGroup(*item);
    if (!group) return;
    if (GachaRules::IsUsePeriodOver(*group))
    {
        box->OpenPopup(GachaRules::kPeriodOverPopup, GachaRules::kPeriodOverPopup,
                       [](int32_t button)
                       {
                           GachaUseDialog_cl* dialog = FindGachaUse();
                           // An expired group cannot be used later either, so confirming closes
                           // the window.
                           if (button == GachaRules::kConfirmButton && dialog) dialog->CloseThroughPanel();
                           return true;
                       });
        return;
    }
    const uint16_t popup = GachaRules::ConfirmPopupOf(group->gachaKind);
    if (popup == 0) return;
    const std::u16string name = GachaRules::ItemName(*item);
    box->OpenPopup(
        popup, popup,
        [](int32_t button)
        {
            // Unlike the two pop-ups above, every button is reported here: the confirming one
            // starts the loading, any other tells the movie that the use was called off.
            if (GachaUseDialog_cl* dialog = FindGachaUse())
                dialog->SuccessUseGacha(button == GachaRules::kConfirmButton);
            return true;
        },
        name.c_str());
}

void GachaUseDialog_cl::SuccessUseGacha(bool ok)
{
    // The flag goes up before the movie is called, so a callback made during that call already
    // finds the window loading. A false result leaves the flag alone; AbandonUse clears it
    // beforehand.
    if (ok) SetDialogFlags(GetDialogFlags() | kLoadingFlag);
    if (!InvokeRoot("SuccessUseGacha", VScaleformValueArg{VScaleformValue(ok)}) || !ok) return;
    const VUserInterfaceItem* slot = GachaSlot();
    const tb_Random_Get_Group* group =
        slot && slot->GetItemRow() ? GachaRules::FindGroup(*slot->GetItemRow()) : nullptr;
    IUISoundPlayer* sounds = IUISoundPlayer::Get();
    // The kind comes from a table row, so it is checked against the array before it serves as an
    // index; an unknown kind loads without sound.
    if (group && sounds && group->gachaKind < kGachaLoadingSounds.size())
        sounds->PlayActSound(kGachaLoadingSounds[group->gachaKind], GachaRules::kActSoundMode);
}

// Ends both halves of a use, the animation's flag and the wait for the server, so that neither
// outlives the other.
void GachaUseDialog_cl::EndLoading()
{
    SetDialogFlags(GetDialogFlags() & ~kLoadingFlag);
    m_awaitingReply = false;
}

// Loading ends first, then an open movie is told. The ticket stays chosen, so the player can try
// again.
void GachaUseDialog_cl::AbandonUse()
{
    EndLoading();
    if (IsOpen()) SuccessUseGacha(false);
}

void GachaUseDialog_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    // The reply closes the window, and Close ends the wait. Still waiting with nothing pending on
    // the socket therefore means that the reply was lost.
    if (!m_awaitingReply || CPacketParser::ClientSocket().IsReplyPending(kGachaMain, kGachaSub)) return;
    CDebugLog::GetInstance()->ShowLog(1, "GachaUseDialog_cl::Update>> no reply to the use of item(%d)", m_markedItemId);
    AbandonUse();
}

// The loading animation has ended: the result window learns what is opened, and the request goes out. The pop-up
// stays until the reply closes it.
void GachaUseDialog_cl::OnCompleteUseGacha(const VOnExternalInterfaceCall& call)
{
    const VUserInterfaceItem* slot = GachaSlot();
    // The argument count is tested before the argument is read. Leaving without AbandonUse would
    // keep the window in its loading state.
    if (!IsOpen() || !slot || call.m_iArgCount < 1 || !call.Arg(0).IsBool())
    {
        AbandonUse();
        return;
    }
    const bool plural = call.Arg(0).GetBool();
    const int32_t itemId = slot->GetItem().itemId;
    const tb_Random_Get_Group* group = slot->GetItemRow() ? GachaRules::FindGroup(*slot->GetItemRow()) : nullptr;
    if (GachaResultDialog_cl* result = FindDialog<GachaResultDialog_cl>(); result && group)
        result->SetUsedGacha(itemId, group->gachaKind);
    // The plural count is the one taken when the ticket was shown, the same number the button's
    // label carries.
    const int32_t count = plural ? m_pluralCount : 1;
    // Stops a plural use whose count was 0, and keeps the number within 1 to 10, so the cast to
    // uint8_t below loses nothing.
    if (count < 1 || count > GachaRules::kMaxPluralCount)
    {
        CDebugLog::GetInstance()->ShowLog(0, "GachaUseDialog_cl::OnCompleteUseGacha>> count(%d) item(%d)", count,
                                          itemId);
        AbandonUse();
        return;
    }
    if (CPacketParser::ClientSocket().send_eSUB_CMD_SHOP_GACHA(itemId, static_cast<uint8_t>(count)))
    {
        // The wait begins only once the socket has accepted the request; otherwise Update could
        // give up on one that was never sent.
        m_awaitingReply = true;
        return;
    }
    // Refused while an earlier request waits: its reply or its loss ends the wait.
    if (!m_awaitingReply) AbandonUse();
}

void GachaUseDialog_cl::OnGachaSlotOver(const VOnExternalInterfaceCall&)
{
    InGamePanel_cl* panel = GetInGamePanel();
    const VUserInterfaceItem* slot = GachaSlot();
    // No tooltip comes up while an icon is being dragged or when the ticket can no longer be
    // found.
    if ((panel && panel->Icons().IsDraggingIcon(false)) || !slot) return;
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTicketOver);
    CloseToolTip();
    const VUserInterfaceItem copy = *slot;
    if (ToolTip_cl* tooltip = GetToolTip())
    {
        tooltip->ShowItemTooltip(copy, nullptr, nullptr, nullptr, nullptr, 0, false);
        // Set only when a tooltip was really shown, whereas the flag for the pointer over the
        // ticket is set either way.
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
    }
}

void GachaUseDialog_cl::OnGachaSlotOut(const VOnExternalInterfaceCall&)
{
    // Runs whether or not the pointer's arrival brought up a tooltip, so the pointer flag cannot
    // stay behind.
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimeTicketOver);
    CloseToolTip();
}
