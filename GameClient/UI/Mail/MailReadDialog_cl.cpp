/*
 * Shows one mail in a Scaleform movie by calling functions on its root clip. ShowMail and
 * ShowSavedMail are the two ways in: both keep a copy in m_mail, send the header texts and fill
 * the five slots, and ShowMail then adds sockets and brooches. Slots, socket maps and brooch
 * records are parallel arrays under one index, which the tooltip reads later. While the movie has
 * no root clip the mail is just kept, and ProcessToggleReservation can show it from m_mail and
 * m_mode.
 */
#include "GameClient/UI/Mail/MailReadDialog_cl.h"

#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/BroachRecord.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Mail/MailMainDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/OS/Clock.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <initializer_list>

namespace
{
// Indexed by the mode, so the order must stay that of the tabs 0 to 3. Mode 4 has no entry and
// must be kept from indexing this array.
constexpr const char* kModeFunctions[] = {"SetReceiveMsgMode", "SetSendMsgMode", "SetStoreMsgMode",
                                          "SetAccountMsgMode"};
constexpr int32_t kNoTabMode = 4;
constexpr uint16_t kDateText = 2219;
constexpr const char* kReadWindowSound = "Window_Normal";

// The window's fixed texts: each movie function with its UI texts, in the order they are shown.
struct ReadStaticTexts
{
    const char* function;
    std::initializer_list<uint16_t> textIds;
};
// The lists do not own their ids. Their arrays live as long as this static table because the rows
// are initialised in place; a row whose textIds were assigned later could point at a dead array.
const ReadStaticTexts kReadStaticTexts[] = {
    {"SetTextSendMsgMode", {2203, 2209, 2218, 2211, 2223, 2250, 2247, 2251, 2248}},
    {"SetTextReceiveMsgMode", {2202, 2216, 2217, 2211, 2223, 2252, 2249, 2247, 2251, 2244, 2248}},
    {"SetTextStoreMsgMode", {2204, 2216, 2217, 2211, 2223, 2247, 2251, 2248}},
    {"SetTextAccountMsgMode", {2253, 2216, 2217, 2211, 2223, 2247, 2251, 2244}},
    {"SetTextTimeString", {772, 771, 770}},
};

void PlayReadWindowSound(int32_t variant)
{
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayButtonSound(kReadWindowSound, variant);
}

// The brooch record of a slot whose item has none.
STBroochInfo NoBrooch()
{
    STBroochInfo brooch;
    brooch.itemServerId = 0;
    brooch.broochIds.fill(0);
    return brooch;
}
} // namespace

std::u16string MailReadDialog_cl::DateText(int64_t timeKey)
{
    // Read below just when the conversion succeeded; otherwise the fallback numbers are used.
    OS::SystemTime local;
    const bool converted = OS::TryToLocalTime(timeKey, local);
    const int32_t year = converted ? local.year : 0;
    const int32_t month = converted ? local.month : 0;
    const int32_t day = converted ? local.day : 0;
    // Midnight is a real time with hour 0 and minute 0, so a failed conversion uses -1 here to
    // stay distinguishable.
    const int32_t hour = converted ? local.hour : -1;
    const int32_t minute = converted ? local.minute : -1;
    return FormatUIString(kDateText, {DecimalText(year), DecimalText(month), DecimalText(day), DecimalText(hour),
                                      DecimalText(minute)});
}

void MailReadDialog_cl::Open(VTypedObject* argument)
{
    QuillmarshDialogBase_cl::Open(argument);
    if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
    SetStaticTexts();
    PlayReadWindowSound(IUISoundPlayer::kWindowOpenVariant);
    // An argument that is no CNpc, null included, leaves the id as it was; Close sets it back to
    // 0.
    if (const CNpc* npc = dynamic_cast<const CNpc*>(argument)) m_npcId = npc->GetID();
}

void MailReadDialog_cl::SetStaticTexts() const
{
    for (const ReadStaticTexts& row : kReadStaticTexts)
    {
        // The argument list takes its size from the row, for example 9 texts for
        // SetTextSendMsgMode and 3 for SetTextTimeString, so rows may differ in length.
        VScaleformValueArg texts(static_cast<uint32_t>(row.textIds.size()));
        uint32_t i = 0;
        for (const uint16_t id : row.textIds)
            texts.Set(i++, VScaleformValue(GetUIString(id)));
        InvokeRoot(row.function, texts);
    }
}

void MailReadDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    CloseToolTip();
    PlayReadWindowSound(IUISoundPlayer::kWindowCloseVariant);
    // m_mail and m_mode are not reset here, because ProcessToggleReservation shows the mail again
    // from them.
    m_npcId = 0;
}

void MailReadDialog_cl::ProcessToggleReservation()
{
    QuillmarshDialogBase_cl::ProcessToggleReservation();
    // Modes 0 to 3 pass. kNoTabMode has no movie function, so nothing is shown again for it.
    if (m_mode < 0 || m_mode >= kNoTabMode) return;
    if (m_mode == MailMainDialog_cl::kSavedTab)
    {
        ShowSavedMail(m_mail);
        // m_mode already holds this value; the call matters because it invokes the movie's mode
        // function again.
        SetMode(m_mode);
        return;
    }
    SetMode(m_mode);
    ShowMail(m_mail);
}

void MailReadDialog_cl::SetMode(int32_t mode)
{
    // A mode outside 0..4 is ignored and the earlier one stays.
    if (mode < 0 || mode > kNoTabMode) return;
    m_mode = mode;
    // Mode 2 invokes SetStoreMsgMode, while 4 is stored without a call because it would index past
    // the end of the array.
    if (mode < kNoTabMode) InvokeRoot(kModeFunctions[mode]);
}

void MailReadDialog_cl::ShowHeader(const MailEntry& mail)
{
    // When a mail is shown again, the argument is m_mail itself, so this is a self-assignment and
    // the lines below read the member directly.
    m_mail = mail;
    InvokeRoot("SetMailReceiver", VScaleformValueArg{VScaleformValue(mail.name)});
    InvokeRoot("SetMailReceiveTime", VScaleformValueArg{VScaleformValue(DateText(mail.timeKey))});
    InvokeRoot("SetMailTitle", VScaleformValueArg{VScaleformValue(mail.label), VScaleformValue(mail.title)});
    InvokeRoot("SetMailContent", VScaleformValueArg{VScaleformValue(mail.body)});
}

void MailReadDialog_cl::ShowAttachments(const MailEntry& mail)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    for (size_t i = 0; i < kAttachmentCount; ++i)
    {
        VUserInterfaceItem& slot = m_slots[i];
        const STItemInfo& item = mail.items[i];
        // Sockets and brooch are cleared for filled and empty slots alike, so nothing of the
        // previous mail reaches a tooltip. ShowSavedMail relies on this, as it does not load any
        // extras.
        m_socketMaps[i].Clear();
        m_brooches[i] = NoBrooch();
        // An item id that the item table does not know, or a missing table, leads to an empty
        // slot.
        if (tables && tables->GetItem(static_cast<uint32_t>(item.itemId)))
        {
            slot.Init(kDialogType, static_cast<int32_t>(i), 0, item, kAttachmentSlotKind, false);
            slot.UpdateSlotInfo(true, 0);
            continue;
        }
        slot.MarkEmpty();
        slot.UpdateSlotInfo(false, 0);
    }
}

// The sockets and brooches of the mail belong to the slot whose item has their server id; others are dropped.
void MailReadDialog_cl::ShowItemExtras(const MailEntry& mail)
{
    // Has to run after ShowAttachments, which fills the slots whose server ids are compared here
    // and clears the maps and records written here.
    for (size_t k = 0; k < kAttachmentCount; ++k)
    {
        if (m_slots[k].IsEmpty()) continue;
        const int64_t serverId = m_slots[k].GetItem().serverId;
        for (const STSocketInfo& socket : mail.sockets)
            if (socket.itemServerId == serverId) m_socketMaps[k].Set(socket);
        // If two brooch records carry the same server id, the later one stays.
        for (const STBroochInfo& brooch : mail.brooches)
            if (brooch.itemServerId == serverId) m_brooches[k] = brooch;
    }
}

void MailReadDialog_cl::ShowMail(const MailEntry& mail)
{
    if (!HasMovieValue(kRootClip))
    {
        // Without the root clip there is nothing to draw on, so the mail is just remembered for a
        // later showing.
        m_mail = mail;
        return;
    }
    ShowHeader(mail);
    InvokeRoot("SetSendMoney", VScaleformValueArg{VScaleformValue(DecimalText(mail.money))});
    ShowAttachments(mail);
    ShowItemExtras(mail);
    InvokeRoot("SetCharacterIcon", VScaleformValueArg{VScaleformValue(MailMainDialog_cl::CorrespondentIcon(mail))});
    // One answer drives two movie calls: the accept state, and the reply button together with the
    // mail's kind. A player mail for which this is false sends false to ShowMailReflyBtn.
    const bool nothingLeft = mail.MayBeRemoved();
    if (m_mode != MailMainDialog_cl::kSentTab)
        InvokeRoot("SetAcceptAttatchItem", VScaleformValueArg{VScaleformValue(nothingLeft)});
    InvokeRoot("SetStoreTime", VScaleformValueArg{VScaleformValue(MailMainDialog_cl::SecondsLeft(mail))});
    InvokeRoot("ShowMailReflyBtn",
               VScaleformValueArg{VScaleformValue(mail.kind == MailEntry::kPlayerMail && nothingLeft)});
}

void MailReadDialog_cl::ShowSavedMail(const MailEntry& mail)
{
    if (!HasMovieValue(kRootClip))
    {
        m_mail = mail;
        return;
    }
    ShowHeader(mail);
    // A saved mail's money travels as a 32-bit number: a larger sum is shown as its text instead of a wrapped one.
    if (mail.money >= INT32_MIN && mail.money <= INT32_MAX)
        InvokeRoot("SetSendMoney", VScaleformValueArg{VScaleformValue(static_cast<int32_t>(mail.money))});
    else
        InvokeRoot("SetSendMoney", VScaleformValueArg{VScaleformValue(DecimalText(mail.money))});
    // ShowItemExtras is not called after this, so the cleared socket maps and brooch records stay
    // empty and the tooltip gets null for both.
    ShowAttachments(mail);
    InvokeRoot("SetCharacterIcon", VScaleformValueArg{VScaleformValue(MailMainDialog_cl::CorrespondentIcon(mail))});
    InvokeRoot("SetStoreTime", VScaleformValueArg{VScaleformValue(0)});
    // The reply button depends on the kind alone here, whatever MayBeRemoved would say.
    InvokeRoot("ShowMailReflyBtn", VScaleformValueArg{VScaleformValue(mail.kind == MailEntry::kPlayerMail)});
}

// False means that the index names no slot. An empty slot or a missing tooltip still returns true,
// although nothing is shown.
bool MailReadDialog_cl::ShowSlotToolTip(int32_t index)
{
    const VUserInterfaceItem* slot = SearchItemFromScaleformIndex(index);
    if (!slot) return false;
    if (slot->IsEmpty()) return true;
    const size_t i = static_cast<size_t>(index);
    ToolTip_cl* tooltip = GetToolTip();
    if (!tooltip) return true;
    // Built for any filled slot, but its address is passed on just when the record names a server
    // id. It is a local, so the pointer is good until this method returns.
    const BroachRecord brooch = BroachRecord::Of(m_brooches[i]);
    tooltip->ShowItemTooltip(*slot, m_socketMaps[i].entries.empty() ? nullptr : &m_socketMaps[i],
                             m_brooches[i].itemServerId != 0 ? &brooch : nullptr, nullptr, nullptr, 0, false);
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
    return true;
}

VUserInterfaceItem* MailReadDialog_cl::SearchItemFromScaleformIndex(int32_t index)
{
    // The range is tested before the cast, since a negative index would become a huge size_t.
    if (index < 0 || index >= static_cast<int32_t>(kAttachmentCount)) return nullptr;
    return &m_slots[static_cast<size_t>(index)];
}
