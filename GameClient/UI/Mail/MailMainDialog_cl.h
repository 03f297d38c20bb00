#pragma once
// Dialog type 28 of the in-game panel (movie "mail"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class MailMainDialog_cl : public UIObjectOf<MailMainDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "MailMainDialog_cl";
    static constexpr int32_t kDialogType = 28;
    // The tabs whose lists the player may refresh.
    static constexpr int32_t kReceivedTab = 0;
    static constexpr int32_t kAccountTab = 3;

    // A refresh of a tab's list waits for the list; while its cool-down runs, the stamp is the engine time at
    // which it began (0: no cool-down).
    struct RefreshWait
    {
        bool pending = false;
        float stamp = 0.0f;
    };

    // The refresh wait of the received (kReceivedTab) or account (kAccountTab) list; null for another tab.
    RefreshWait* FindRefreshWait(int32_t tab);
    // A refresh failed: each refresh still pending ends and starts its cool-down now, as an answered one would.
    void OnRefreshError();

private:
    RefreshWait m_receivedRefresh;
    RefreshWait m_accountRefresh;
};
