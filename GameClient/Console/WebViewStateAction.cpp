/*
 * Do logs a summary of the web view manager, then passes each view to LogView, which logs the view
 * and the input events its page holds. The log is a reading only: no event is consumed or cleared
 * by this code.
 */
#include "GameClient/Console/WebViewStateAction.h"

#include "GameClient/System/GameWebView.h"
#include "GameClient/System/GameWebViewManager.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/WebView/WebView.h"

namespace
{
// The switch has no default case, so a compiler can warn when a new kind lacks a name; such a
// value would print as "?".
const char* EventName(WebInputKind kind)
{
    switch (kind)
    {
    case WebInputKind::MouseMove: return "move";
    case WebInputKind::MouseDown: return "down";
    case WebInputKind::MouseUp: return "up";
    case WebInputKind::MouseWheel: return "wheel";
    case WebInputKind::KeyDown: return "keydown";
    case WebInputKind::KeyUp: return "keyup";
    case WebInputKind::Char: return "char";
    }
    return "?";
}

void LogView(CDebugLog& log, const GameWebView& view)
{
    const WebView* page = view.GetWebView();
    const OS::Rect& rect = view.GetRect();
    // The empty vector makes the whole conditional a temporary, which the const reference keeps
    // alive to the end of the function. A view without a page thus logs events(0) and no event
    // lines.
    const auto& events = page ? page->GetInputEvents() : std::vector<WebInputEvent>{};
    // The size is the difference of the edges: left 10 and right 810 give a width of 800.
    log.ShowLog(0, "WebViewState>> view %d url(%s) size(%dx%d) input(%d) events(%u)", view.GetId(),
                page ? GameWebViewManager::AddressForLog(page->GetURL()).c_str() : "", rect.right - rect.left,
                rect.bottom - rect.top, view.IsInputEnabled() ? 1 : 0, static_cast<uint32_t>(events.size()));
    for (const WebInputEvent& event : events)
        log.ShowLog(0, "WebViewState>> view %d event %s %d %d %d %d", view.GetId(), EventName(event.kind), event.x,
                    event.y, event.virtualKey, event.nativeKey);
}
} // namespace

bool WebViewStateAction::Do(const VArgList&)
{
    CDebugLog& log = *CDebugLog::GetInstance();
    // This check stays ahead of GetInstance, so that without a web core the manager is not reached
    // at all.
    if (!GameWebViewManager::IsWebCoreReady())
    {
        log.ShowLog(0, "WebViewState>> views(0)");
        return true;
    }
    const GameWebViewManager& manager = GameWebViewManager::GetInstance();
    log.ShowLog(0, "WebViewState>> views(%u) focus(%d) input(%d)", static_cast<uint32_t>(manager.GetViewCount()),
                manager.GetActiveViewID(), manager.IsFocusedInputEnabled() ? 1 : 0);
    for (const auto& [id, view] : manager.GetViews())
        LogView(log, *view);
    return true;
}
