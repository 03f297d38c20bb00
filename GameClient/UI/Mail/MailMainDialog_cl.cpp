#include "GameClient/UI/Mail/MailMainDialog_cl.h"

#include "Platform/Engine/VisTimer.h"

#include <initializer_list>

MailMainDialog_cl::RefreshWait* MailMainDialog_cl::FindRefreshWait(int32_t tab)
{
    if (tab == kReceivedTab) return &m_receivedRefresh;
    if (tab == kAccountTab) return &m_accountRefresh;
    return nullptr;
}

void MailMainDialog_cl::OnRefreshError()
{
    const float now = Vision::GetTimer()->GetTime();
    for (RefreshWait* wait : {&m_receivedRefresh, &m_accountRefresh})
    {
        if (!wait->pending) continue;
        wait->stamp = now;
        wait->pending = false;
    }
}
