#pragma once
// Dialog type 30 of the in-game panel (movie "mailRead"): one mail. The panel creates it and gives it its movie;
// what is kept yet is the mail it shows, which the mail box updates when the mail changes.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Mail/MailEntry.h"

class MailReadDialog_cl : public UIObjectOf<MailReadDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "MailReadDialog_cl";
    static constexpr int32_t kDialogType = 30;
    static constexpr DialogSlot kSlot{{u"mailRead"}, {}, DialogSlot::kCursor, DialogSlot::kWithContainer};

    // The mail box's tab the shown mail came from (0..3); 4 keeps no tab.
    void SetMode(int32_t mode)
    {
        if (mode >= 0 && mode <= 4) m_mode = mode;
    }
    int32_t GetMode() const { return m_mode; }
    void ShowMail(const MailEntry& mail) { m_mail = mail; }
    void ShowSavedMail(const MailEntry& mail) { m_mail = mail; }
    bool ShowsMail(int64_t mailId) const { return IsOpen() && m_mail.mailId == mailId; }
    const MailEntry& GetMail() const { return m_mail; }

private:
    MailEntry m_mail;
    int32_t m_mode = 0;
};
