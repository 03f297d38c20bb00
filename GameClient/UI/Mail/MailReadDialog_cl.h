#pragma once
// Dialog type 30 of the in-game panel (movie "mailRead"): one mail of the mail box, shown in the mode of the tab
// it came from (0 received, 1 sent, 2 saved, 3 account). It shows the other party, the date, the label and
// title, the body, the money and whether anything is left to take; it takes the attachments after the
// inventory's money and room checks, and replies with the title marked as a reply. The mail box shows the mail
// again here when the server changes it.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Mail/MailEntry.h"

class MailReadDialog_cl : public UIObjectOf<MailReadDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "MailReadDialog_cl";
    static constexpr const char* kRootClip = "MailReadDialog";
    static constexpr const char* kLoadCallback = "onLoadMailRead";
    static constexpr int32_t kDialogType = 30;
    static constexpr DialogSlot kSlot{{u"mailRead"}, {}, DialogSlot::kCursor, DialogSlot::kWithContainer};
    static const MovieCallbackRows<MailReadDialog_cl> kCallbacks;

    void Open(VTypedObject* argument) override;
    void Close() override;

    // The mail box's tab the shown mail came from (0..3, each with its movie mode); 4 keeps no tab.
    void SetMode(int32_t mode);
    int32_t GetMode() const { return m_mode; }
    void ShowMail(const MailEntry& mail);
    // A saved mail: its money as a number, no sockets, no accept state, no time left.
    void ShowSavedMail(const MailEntry& mail);
    bool ShowsMail(int64_t mailId) const { return IsOpen() && m_mail.mailId == mailId; }
    const MailEntry& GetMail() const { return m_mail; }
    // The date of a mail as UI text 2219 shows it; a time the calendar cannot hold shows 0, 0, 0, -1, -1.
    static std::u16string DateText(int64_t timeKey);

private:
    void _OnAcceptGift(const VOnExternalInterfaceCall& call);
    void _OnClickClose(const VOnExternalInterfaceCall& call);
    void _OnReplyClick(const VOnExternalInterfaceCall& call);

    void ShowHeader(const MailEntry& mail);
    void ToggleClosed();

    MailEntry m_mail;
    uint32_t m_npcId = 0;
    int32_t m_mode = 0;
};
