#pragma once
// Dialog type 30 of the in-game panel (movie "mailRead"): one mail of the mail box, shown in the mode of the tab
// it came from (0 received, 1 sent, 2 saved, 3 account). It shows the other party, the date, the label and
// title, the body, the money, up to five attached items with their tooltips and whether anything is left to take;
// it takes the attachments after the inventory's money and room checks, saves, sends back and deletes the mail,
// replies with the title marked as a reply and opens the writing window afresh. The mail box shows the mail again
// here when the server changes it.
#include <array>
#include <cstdint>

#include "GameClient/Manager/ItemSocketMap.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Mail/MailEntry.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

class MailWriteDialog_cl;

class MailReadDialog_cl : public UIObjectOf<MailReadDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "MailReadDialog_cl";
    static constexpr const char* kRootClip = "MailReadDialog";
    static constexpr const char* kLoadCallback = "onLoadMailRead";
    static constexpr int32_t kDialogType = 30;
    static constexpr DialogSlot kSlot{{u"mailRead"}, {}, DialogSlot::kCursor, DialogSlot::kWithContainer};
    static constexpr size_t kAttachmentCount = 5;
    // The slot kind of the attachment slots, which no inventory slot has.
    static constexpr int32_t kAttachmentSlotKind = 19;
    static const MovieCallbackRows<MailReadDialog_cl> kCallbacks;

    void Open(VTypedObject* argument) override;
    void Close() override;
    // A reserved toggle reopened the window: the mail it showed is shown again in its mode.
    void ProcessToggleReservation() override;
    // The item tooltip of an attachment slot (0..4) with its sockets and brooches; an empty slot shows nothing.
    bool ShowSlotToolTip(int32_t index) override;
    VUserInterfaceItem* SearchItemFromScaleformIndex(int32_t index) override;

    // The mail box's tab the shown mail came from (0..3, each with its movie mode); 4 keeps no tab.
    void SetMode(int32_t mode);
    int32_t GetMode() const { return m_mode; }
    void ShowMail(const MailEntry& mail);
    // A saved mail: its money as a number, no sockets, no accept state, no time left.
    void ShowSavedMail(const MailEntry& mail);
    bool ShowsMail(int64_t mailId) const { return IsOpen() && m_mail.mailId == mailId; }
    const MailEntry& GetMail() const { return m_mail; }
    const VUserInterfaceItem& GetSlot(size_t index) const { return m_slots[index]; }
    const ItemSocketMap& GetSlotSockets(size_t index) const { return m_socketMaps[index]; }
    const STBroochInfo& GetSlotBrooch(size_t index) const { return m_brooches[index]; }
    // The date of a mail as UI text 2219 shows it; a time the calendar cannot hold shows 0, 0, 0, -1, -1.
    static std::u16string DateText(int64_t timeKey);

private:
    void _OnAcceptGift(const VOnExternalInterfaceCall& call);
    void _OnClickClose(const VOnExternalInterfaceCall& call);
    void _OnReplyClick(const VOnExternalInterfaceCall& call);
    void _OnClickRewrite(const VOnExternalInterfaceCall& call);
    void _OnClickSendBack(const VOnExternalInterfaceCall& call);
    void _OnClickSaveMail(const VOnExternalInterfaceCall& call);
    void _OnClickDelete(const VOnExternalInterfaceCall& call);

    void SetStaticTexts() const;
    void ShowHeader(const MailEntry& mail);
    // The attached items in the slots, each with the sockets and brooch records of its server id.
    void ShowAttachments(const MailEntry& mail);
    void ShowItemExtras(const MailEntry& mail);
    // The writing window opened with the post box's NPC when it is closed; null without it.
    MailWriteDialog_cl* OpenWriter() const;
    void ToggleClosed();

    MailEntry m_mail;
    uint32_t m_npcId = 0;
    std::array<VUserInterfaceItem, kAttachmentCount> m_slots{};
    std::array<ItemSocketMap, kAttachmentCount> m_socketMaps{};
    // A brooch record of server id 0 names no brooch of the slot's item.
    std::array<STBroochInfo, kAttachmentCount> m_brooches{};
    int32_t m_mode = 0;
};
