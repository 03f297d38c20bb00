#include "GameClient/System/WebPageHost.h"

#include "GameClient/System/GameWebView.h"
#include "GameClient/System/GameWebViewManager.h"
#include "Platform/WebView/WebView.h"

int32_t WebPageHost::CreatePage(const VScaleformValue& movie, const std::string& imageName, int32_t x, int32_t y,
                                int32_t width, int32_t height)
{
    return GameWebViewManager::GetInstance().CreateScaleformWebView(movie, imageName, x, y, width, height);
}

bool WebPageHost::LoadURL(int32_t id, const std::string& url)
{
    return GameWebViewManager::GetInstance().LoadURL(id, url);
}

bool WebPageHost::DestroyPage(int32_t id)
{
    return GameWebViewManager::GetInstance().DestroyWebView(id);
}

void WebPageHost::SetFocus(int32_t id, bool input)
{
    GameWebViewManager::GetInstance().SetFocusWebView(id, input);
}

int32_t WebPageHost::GetFocusedPage() const
{
    return GameWebViewManager::GetInstance().GetActiveViewID();
}

void WebPageHost::SetPageInput(int32_t id, bool enabled)
{
    if (GameWebView* view = GameWebViewManager::GetInstance().FindWebView(id)) view->SetInputEnabled(enabled);
}

bool WebPageHost::IsPageLoading(int32_t id) const
{
    const GameWebView* view = GameWebViewManager::GetInstance().FindWebView(id);
    return view && view->GetWebView() && view->GetWebView()->IsLoading();
}

void WebPageHost::SetPageScreenPosition(int32_t id, int32_t x, int32_t y)
{
    if (GameWebView* view = GameWebViewManager::GetInstance().FindWebView(id)) view->SetScreenPosition(x, y);
}
