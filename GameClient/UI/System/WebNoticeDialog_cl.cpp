/*
 * Shows a web page inside a movie clip and keeps one page for the life of the loaded movie. The go
 * button and the toggle hook both end in NavigateURL, which checks the address, makes the page on
 * first use and loads it. Open and Close move only the input focus, while UnregisterCallbacks
 * destroys the page.
 */
#include "GameClient/UI/System/WebNoticeDialog_cl.h"

#include "GameClient/UI/Framework/IWebPageHost.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/OutGame/OutGameWebLink.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

const MovieCallbackRows<WebNoticeDialog_cl> WebNoticeDialog_cl::kCallbacks = {
    {"onClickWebNotifyGO", 1, &WebNoticeDialog_cl::OnClickWebNotifyGO},
};

bool WebNoticeDialog_cl::NavigateURL(const std::string& address)
{
    // Stored before any check, so an address that came too early, with the movie or the page host
    // absent, can be tried again by ProcessToggleReservation. That method passes m_address itself,
    // which assigns the string to itself and is harmless.
    m_address = address;
    const VScaleformValue movie = GetMovieValue(kRootClip);
    IWebPageHost* pages = IWebPageHost::Get();
    if (movie.IsUndefined() || !pages) return false;
    // The movie may pass any text: only a web page is loaded into the game.
    if (!IsWebAddress(m_address))
    {
        CDebugLog::GetInstance()->ShowLog(1, "WebNoticeDialog_cl::NavigateURL not a web address (%u characters)",
                                          static_cast<uint32_t>(m_address.size()));
        return false;
    }
    if (m_pageId == IWebPageHost::kNoPage)
    {
        m_pageId = pages->CreatePage(movie, m_clipName, m_viewLeft, m_viewTop, m_viewWidth, m_viewHeight);
        // The id stays at kNoPage after a failure, so the next call tries to create the page
        // again.
        if (m_pageId == IWebPageHost::kNoPage) return false;
        if (InGamePanel_cl* panel = GetInGamePanel())
            panel->InvokeRoot("RegisterBitmapResToDialog",
                              VScaleformValueArg{kDialogType, VScaleformValue(m_clipName), m_viewWidth, m_viewHeight});
    }
    pages->LoadURL(m_pageId, m_address);
    return true;
}

void WebNoticeDialog_cl::OnClickWebNotifyGO(const VOnExternalInterfaceCall& call)
{
    NavigateURL(call.m_pArgs[0].GetString());
}

void WebNoticeDialog_cl::SetDefaultText() const
{
    InvokeRoot("SetText", VScaleformValueArg{VScaleformValue(u"인또넷"), VScaleformValue(u"URL"),
                                             VScaleformValue(u"이동")});
}

void WebNoticeDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    if (!m_captionsSet)
    {
        SetDefaultText();
        m_captionsSet = true;
    }
    if (IWebPageHost* pages = IWebPageHost::Get(); pages && m_pageId != IWebPageHost::kNoPage)
        pages->SetFocus(m_pageId, true);
}

void WebNoticeDialog_cl::Close()
{
    UIObjectOf::Close();
    IWebPageHost* pages = IWebPageHost::Get();
    // Focus is given up only if this page holds it, so closing the window does not take it from
    // another page.
    if (pages && m_pageId != IWebPageHost::kNoPage && pages->GetFocusedPage() == m_pageId)
        pages->SetFocus(IWebPageHost::kNoPage, true);
}

void WebNoticeDialog_cl::ProcessToggleReservation()
{
    UIObjectOf::ProcessToggleReservation();
    NavigateURL(m_address);
}

void WebNoticeDialog_cl::UnregisterCallbacks()
{
    UIObjectOf::UnregisterCallbacks();
    if (m_pageId == IWebPageHost::kNoPage) return;
    if (IWebPageHost* pages = IWebPageHost::Get()) pages->DestroyPage(m_pageId);
    // Forgetting the id makes the next NavigateURL create and register a new page instead of
    // loading into the destroyed one.
    m_pageId = IWebPageHost::kNoPage;
}
