/*
 * Runs the form for writing a mail: receiver, title, body, money and attached items are kept in
 * members and mirrored to the movie. A slot holds a copy of an inventory item while the original
 * is marked as in use, so emptying a slot or closing the window has to lift that mark. OnSend
 * checks the input and builds m_pendingSend, then either sends it at once or leaves it waiting for
 * the trade password. SendPendingMail is the step that hands it to the socket, clears it and
 * closes the window.
 */
#include "GameClient/UI/Mail/MailWriteDialog_cl.h"

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <iterator>

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Mail/MailMainDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
constexpr size_t kMinReceiverLength = 2;
// The trade-password gate's action kind of a mail of value.
constexpr int32_t kTradePasswordKind = 4;
constexpr size_t kMaxReceiverLength = 20;
constexpr size_t kMaxTitleLength = 40;
constexpr size_t kMaxContentLength = 400;
constexpr size_t kStaticTextLength = 79;
// The order is the argument order of the movie's SetText function.
constexpr uint16_t kStaticTexts[] = {2245, 2209, 2211, 2212, 2213, 2214, 2250, 2242, 2251};
constexpr uint16_t kSendMoneyText = 2211;
constexpr uint16_t kDefaultTitleText = 2214;
constexpr uint16_t kDefaultContentText = 2215;
constexpr int32_t kMoneyInputPending = 1;

// Converts one UTF-16 unit at a time by the current C locale, so the length does not change. It
// serves comparison; the text that is sent keeps its case.
std::u16string LowerCased(std::u16string text)
{
    for (char16_t& c : text)
        c = static_cast<char16_t>(std::towlower(static_cast<wint_t>(c)));
    return text;
}

std::u16string LocalPlayerName()
{
    return LocalPlayerView::Exists() ? OS::Utf8ToUtf16(LocalPlayerView::Name()) : std::u16string();
}

// Without an inventory dialog this is 0, so the check in OnSend treats the player as having no
// money.
int64_t HeldMoney()
{
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    return inventory ? inventory->GetMoney() : 0;
}

// Items the mail refuses: bound ones and those in the repair state that forbids handing them on.
constexpr uint8_t kBoundItem = 1;
constexpr uint8_t kUnmailableRepairState = 2;
// The owner dialog of the quick-slot bar, whose slots only point at items.
constexpr int32_t kQuickSlotDialog = 4;

void PlayWriteWindowSound(int32_t variant)
{
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayButtonSound("Window_Normal", variant);
}

// The panel's inventory click mode, and the inventory drawn again by it.
void SetInventoryClick(int32_t mode)
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetInventoryClickMode(mode);
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->SetRefreshFlag(false);
}

void OpenMailPopup(uint16_t popupId)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, nullptr);
}
} // namespace

// The send row accepts any number of arguments, so _OnClickSend has to check the count itself.
const MovieCallbackRows<MailWriteDialog_cl> MailWriteDialog_cl::kCallbacks = {
    {"onMailWriteClickInputSendMoney", 0, &MailWriteDialog_cl::_OnClickInputSendMoney},
    {"onMailWriteClickInit", 0, &MailWriteDialog_cl::_OnClickInit},
    {"onMailWriteClickSend", MovieCallback<MailWriteDialog_cl>::kAnyArgs, &MailWriteDialog_cl::_OnClickSend},
    {"onMailWriteClickClose", 0, &MailWriteDialog_cl::_OnClickClose},
    {"onInputContentFocusIn", 0, &MailWriteDialog_cl::_OnInputContentFocusIn},
    {"onInputContentFocusOut", 0, &MailWriteDialog_cl::_OnInputContentFocusOut},
};

// A twentieth of the money, rounded down, plus the base and a charge that grows faster than the
// number of items: 500 for one, 1200 for two, 4500 for five. With 1990 money and two items this is
// 99 + 1200 + kBasePostage.
int64_t MailWriteDialog_cl::CalcPostage(int64_t money, int32_t attachments)
{
    const int64_t n = attachments;
    return money / 20 + kBasePostage + 100 * n * (n + 4);
}

void MailWriteDialog_cl::Open(VTypedObject* argument)
{
    QuillmarshDialogBase_cl::Open(argument);
    // The fixed texts are sent once per dialog object. The flag is set after a real send, so an
    // opening without the root clip leaves them for the next one.
    if (!m_textsShown && HasMovieValue(kRootClip))
    {
        if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
        VScaleformValueArg texts(static_cast<uint32_t>(std::size(kStaticTexts)));
        for (uint32_t i = 0; i < texts.GetCount(); ++i)
            texts.Set(i, VScaleformValue(GetUIString(kStaticTexts[i]).substr(0, kStaticTextLength)));
        InvokeRoot("SetText", texts);
        m_textsShown = true;
    }
    // Shows the members as they stand. Close has cleared them, so a plain reopening starts with an
    // empty form.
    ResetForm();
    SetInventoryClick(kInventoryClickMail);
    PlayWriteWindowSound(IUISoundPlayer::kWindowOpenVariant);
    const CNpc* npc = dynamic_cast<const CNpc*>(argument);
    // An argument that is no CNpc gives id 0 here, so an NPC from an earlier opening is not sent
    // with the next mail.
    m_npcId = npc ? npc->GetID() : 0;
}

void MailWriteDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    CloseToolTip();
    if (InGamePanel_cl* panel = GetInGamePanel())
    {
        // A money box opened by this dialog goes with it, as its answer would have no form to go
        // to.
        panel->CountBoxes().RemoveDivideBoxOf(kDialogType);
        if (panel->Icons().IsDraggingIcon()) panel->Icons().SetClearIcon(false);
    }
    SetInventoryClick(InGamePanel_cl::kInventoryClickNormal);
    // Lifts the marks in the inventory but leaves the items in the slots; the ResetForm of the
    // next opening empties them.
    ReleaseSlots(true);
    if (MailMainDialog_cl* mailBox = FindDialog<MailMainDialog_cl>()) mailBox->EnableWriteButton(true);
    // The panel was told of the focus, so it has to be told that it ended even if the movie sends
    // no focus-out.
    if (m_contentFocus) SetContentFocus(false);
    PlayWriteWindowSound(IUISoundPlayer::kWindowCloseVariant);
    m_pendingInput = 0;
    m_money = 0;
    // Leaves an empty recipient, so a password that passes after the window has closed finds
    // nothing to send.
    ClearPendingSend();
    m_title.clear();
    m_receiver.clear();
    m_content.clear();
}

bool MailWriteDialog_cl::OnDivideBoxOK(int64_t amount)
{
    // Read before the reset below, so one request accepts one answer. A second answer, or one
    // nobody asked for, returns false and leaves the money alone.
    const bool asked = m_pendingInput == kMoneyInputPending;
    m_pendingInput = 0;
    if (!asked || !HasMovieValue(kRootClip)) return false;
    SetSendMoney(amount);
    return true;
}

void MailWriteDialog_cl::ResetForm()
{
    // Without the panel nothing is reset, the slots included.
    if (!GetInGamePanel()) return;
    SetSendMoney(m_money);
    // SetSendMoney has just computed a postage that still counts the old attachments, so it is
    // replaced. The base alone is right for money 0 and no items, the state Close and _OnClickInit
    // prepare.
    SetPostage(kBasePostage);
    SetContent(m_content);
    SetTitle(m_title);
    SetReceiver(m_receiver);
    if (FindDialog<InventoryDialog_cl>()) InvokeRoot("SetInvenMoney", VScaleformValueArg{DecimalText(HeldMoney())});
    m_pendingInput = 0;
    ReleaseSlots(false);
}

void MailWriteDialog_cl::MarkInInventory(const VUserInterfaceItem& slot, bool inUse) const
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory) return;
    // The slot holds a copy, so the original is found by server id. An item that has left the
    // inventory has no mark to change.
    if (VUserInterfaceItem* held = inventory->FindByServerId(slot.GetItem().serverId))
        held->SetInUseMark(inUse ? 1 : 0);
}

// With keepSlots the marks are lifted and the slots keep their items; without it the slots are
// emptied too. The inventory is redrawn once, after the loop.
void MailWriteDialog_cl::ReleaseSlots(bool keepSlots)
{
    for (VUserInterfaceItem& slot : m_slots)
    {
        if (slot.IsEmpty()) continue;
        // Comes before MarkEmpty because the server id is read from the slot.
        MarkInInventory(slot, false);
        if (keepSlots) continue;
        slot.MarkEmpty();
        slot.UpdateSlotInfo(false, 0);
    }
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->SetRefreshFlag(false);
}

int32_t MailWriteDialog_cl::CountAttachments() const
{
    return static_cast<int32_t>(std::ranges::count_if(m_slots, [](const VUserInterfaceItem& slot) { return !slot.IsEmpty(); }));
}

// True means that the item was attached. A refused drop returns false before any mark, slot or
// postage has changed.
bool MailWriteDialog_cl::DropItem(VUserInterfaceItem* dragged, int32_t index)
{
    if (!dragged || index < 0 || index >= static_cast<int32_t>(kAttachmentCount)) return false;
    if (dragged->GetSlotGroup() == kQuickSlotDialog || dragged->IsEmpty()) return false;
    const STItemInfo& item = dragged->GetItem();
    if (item.sealed == kBoundItem || item.condition == kUnmailableRepairState)
    {
        if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessage(kNotMailableText);
        return false;
    }
    // An item counts as already attached when container kind and slot both match. The scan
    // includes the target, so dropping an item on a slot that already holds that position is
    // refused as well.
    for (const VUserInterfaceItem& slot : m_slots)
        if (!slot.IsEmpty() && slot.GetContainerKind() == dragged->GetContainerKind() &&
            slot.GetContainerSlot() == dragged->GetContainerSlot())
            return false;
    VUserInterfaceItem& target = m_slots[static_cast<size_t>(index)];
    // The copy goes first: a dragged slot may be the target itself.
    const STItemInfo record = item;
    MarkInInventory(*dragged, true);
    // Replacing item A with B marks B and then frees A. With equal server ids the release is
    // skipped, because it would lift the mark set on the line above.
    if (!target.IsEmpty() && target.GetItem().serverId != record.serverId) MarkInInventory(target, false);
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->SetRefreshFlag(false);
    target.Init(kDialogType, index, 0, record, kAttachmentSlotKind, false);
    target.UpdateSlotInfo(true, 0);
    // Counted after the slot is filled: a new item raises the postage, while a replacement leaves
    // the count and the postage as they were.
    SetPostage(CalcPostage(m_money, CountAttachments()));
    ShowSlotToolTip(index);
    return true;
}

void MailWriteDialog_cl::RemoveItemFromSlot(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(kAttachmentCount)) return;
    VUserInterfaceItem& slot = m_slots[static_cast<size_t>(index)];
    // The mark is lifted while the slot still knows its server id, and the postage below is
    // computed once the slot no longer counts. An empty slot passes through without touching the
    // inventory's marks.
    if (!slot.IsEmpty()) MarkInInventory(slot, false);
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->SetRefreshFlag(false);
    slot.MarkEmpty();
    slot.UpdateSlotInfo(false, 0);
    SetPostage(CalcPostage(m_money, CountAttachments()));
    CloseToolTip();
}

bool MailWriteDialog_cl::ShowSlotToolTip(int32_t index)
{
    VUserInterfaceItem* slot = SearchItemFromScaleformIndex(index);
    // Unlike in the reading window, an empty slot returns false here.
    if (!slot || slot->IsEmpty()) return false;
    if (ToolTip_cl* tooltip = GetToolTip())
    {
        tooltip->ShowItemTooltip(*slot, nullptr, nullptr, nullptr, nullptr, 0, false);
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
    }
    return true;
}

VUserInterfaceItem* MailWriteDialog_cl::SearchItemFromScaleformIndex(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(kAttachmentCount)) return nullptr;
    return &m_slots[static_cast<size_t>(index)];
}

// Needs ClearPendingSend to have run before it: it fills entries from the front, and the rest must
// already carry the empty kind. With slots 0, 2 and 4 filled and the item of slot 2 gone, entries
// 0 and 1 are written and 2 is returned.
int32_t MailWriteDialog_cl::CollectAttachments()
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    size_t filled = 0;
    for (const VUserInterfaceItem& slot : m_slots)
    {
        if (slot.IsEmpty()) continue;
        // Container and position are read from the inventory now, because the item may have moved
        // since it was attached. The count comes from the slot's copy.
        const VUserInterfaceItem* held = inventory ? inventory->FindByServerId(slot.GetItem().serverId) : nullptr;
        // An item that left the inventory since it was attached stays behind.
        if (!held) continue;
        m_pendingSend.attachments[filled++] = {static_cast<uint8_t>(held->GetContainerKind()),
                                               static_cast<int16_t>(held->GetContainerSlot()),
                                               slot.GetItem().count};
    }
    return static_cast<int32_t>(filled);
}

void MailWriteDialog_cl::SetSendMoney(int64_t amount)
{
    // Stored even without the root clip; ResetForm shows it and has the postage worked out at the
    // next opening.
    m_money = amount;
    if (!HasMovieValue(kRootClip)) return;
    InvokeRoot("SetSendMoney", VScaleformValueArg{DecimalText(m_money)});
    SetPostage(CalcPostage(m_money, CountAttachments()));
}

void MailWriteDialog_cl::SetPostage(int64_t postage)
{
    // This value is for display. OnSend computes the postage afresh from the attachments that are
    // still held.
    m_postage = postage;
    InvokeRoot("SetCommissionMoney", VScaleformValueArg{DecimalText(m_postage)});
}

void MailWriteDialog_cl::SetReceiver(const std::u16string& receiver)
{
    m_receiver = receiver;
    InvokeRoot("SetMailReceiver", VScaleformValueArg{m_receiver});
}

void MailWriteDialog_cl::SetTitle(const std::u16string& title)
{
    m_title = title;
    InvokeRoot("SetMailTitle", VScaleformValueArg{m_title});
}

void MailWriteDialog_cl::SetContent(const std::u16string& content)
{
    m_content = content;
    InvokeRoot("SetMailContent", VScaleformValueArg{m_content});
}

void MailWriteDialog_cl::OnSend(const std::u16string& receiver, const std::u16string& title,
                                const std::u16string& content)
{
    // Starts from an empty request, so attachments of an earlier refused attempt do not stay in
    // this one.
    ClearPendingSend();
    m_pendingSend.recipient = receiver.substr(0, kMaxReceiverLength);
    // The whole receiver is compared without regard to case, not the copy cut to 20 characters.
    if (LowerCased(receiver) == LowerCased(LocalPlayerName()))
    {
        OpenMailPopup(kOwnNamePopup);
        return;
    }
    // Too short a receiver is told, and the window stays with what was written so that it can be mended.
    if (receiver.size() < kMinReceiverLength)
    {
        OpenMailPopup(kBadReceiverPopup);
        return;
    }
    // An empty title or body gets a default UI text. A text of blanks is not empty and stays as
    // written.
    const std::u16string shownTitle = title.empty() ? GetUIString(kDefaultTitleText) : title;
    const std::u16string shownContent = content.empty() ? GetUIString(kDefaultContentText) : content;
    // Checks the full texts, before they are cut to 40 and 400 characters, so a word beyond the
    // cut also refuses the mail.
    if (RefusesForbiddenWords(shownTitle, shownContent)) return;
    m_pendingSend.title = shownTitle.substr(0, kMaxTitleLength);
    m_pendingSend.body = shownContent.substr(0, kMaxContentLength);
    m_pendingSend.money = m_money;
    // Counts the filled slots, not the collected ones, so an attached item that has since left the
    // inventory still leads to the password check.
    const bool carriesValue = m_money != 0 || CountAttachments() != 0;
    const int32_t attached = CollectAttachments();
    // Postage and money must both be covered, and an exact match is enough. For 1000 money and one
    // item the player needs 1000 + 50 + 500 + kBasePostage.
    if (CalcPostage(m_money, attached) + m_money > HeldMoney())
    {
        OpenMailPopup(kNotEnoughMoneyPopup);
        return;
    }
    // Money goes only past the trade-password gate: the window stays open with the mail prepared, and the gate
    // sends it once the password has passed.
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // A mail without money and attachments skips the gate, as does one whose password has already
    // passed.
    if (carriesValue && inventory &&
        inventory->GetTradePasswordState(kTradePasswordKind) != InventoryDialog_cl::kPasswordPassed)
    {
        inventory->CheckTradePassword(kTradePasswordKind);
        return;
    }
    SendPendingMail();
}

void MailWriteDialog_cl::SendPendingMail()
{
    // An empty recipient, as ClearPendingSend leaves it, stands for no mail waiting.
    if (m_pendingSend.recipient.size() < kMinReceiverLength) return;
    CPacketParser::ClientSocket().send_eSUB_CMD_POST_SEND(static_cast<int32_t>(m_npcId), m_pendingSend);
    // A mail goes once: a later word of the gate finds nothing to send.
    ClearPendingSend();
    // Comes after the send because closing clears the form and the pending request.
    ToggleClosed();
}

void MailWriteDialog_cl::ClearPendingSend()
{
    m_pendingSend = STMailSendRequest{};
    // The empty kind has to be written into each entry, since CollectAttachments overwrites just
    // as many as there are held items.
    for (STMailAttachmentRef& attachment : m_pendingSend.attachments)
        attachment = {kEmptyAttachmentKind, 0, 0};
}

// The texts are taken by value, so the filter works on copies and the caller's stay as written.
// Without a chat dialog there is no filter and nothing is refused.
bool MailWriteDialog_cl::RefusesForbiddenWords(std::u16string title, std::u16string content) const
{
    const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    if (!chat) return false;
    // Both texts are filtered before the test, and one hit in either refuses the mail with a
    // single message.
    const bool titleMasked = chat->FilterSlang(title);
    const bool contentMasked = chat->FilterSlang(content);
    if (!titleMasked && !contentMasked) return false;
    ChattingDialog_cl::TellForbiddenWord();
    return true;
}

void MailWriteDialog_cl::ToggleClosed()
{
    // IsOpen is tested because toggling a closed window would open it.
    if (InGamePanel_cl* panel = GetInGamePanel(); panel && IsOpen()) panel->Toggle(kDialogType, nullptr);
}

void MailWriteDialog_cl::_OnClickInputSendMoney(const VOnExternalInterfaceCall&)
{
    InGamePanel_cl* panel = GetInGamePanel();
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!panel || !inventory) return;
    // Set before the box opens, so that OnDivideBoxOK recognises the answer as the one asked for.
    // The held money is passed along to the box.
    m_pendingInput = kMoneyInputPending;
    panel->CountBoxes().OpenDivideBox(kDialogType, -1, inventory->GetMoney(), kSendMoneyText, kSendMoneyText, false);
}

void MailWriteDialog_cl::_OnClickInit(const VOnExternalInterfaceCall&)
{
    // The members are cleared first because ResetForm writes them back to the movie; it also
    // empties the slots and frees their items.
    m_money = 0;
    m_content.clear();
    m_title.clear();
    m_receiver.clear();
    ResetForm();
}

// The movie passes the receiver, the title and the body; another count is not a send.
void MailWriteDialog_cl::_OnClickSend(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount != 3) return;
    OnSend(call.Arg(0).GetStringW(), call.Arg(1).GetStringW(), call.Arg(2).GetStringW());
}

void MailWriteDialog_cl::_OnClickClose(const VOnExternalInterfaceCall&)
{
    ToggleClosed();
}

void MailWriteDialog_cl::_OnInputContentFocusIn(const VOnExternalInterfaceCall&)
{
    SetContentFocus(true);
}

void MailWriteDialog_cl::_OnInputContentFocusOut(const VOnExternalInterfaceCall&)
{
    SetContentFocus(false);
}

void MailWriteDialog_cl::SetContentFocus(bool focused)
{
    // Remembered so that Close can give the panel's text focus back if it is still held.
    m_contentFocus = focused;
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetTextFocus(focused);
}
