/*
 * Runs the web core and routes everything between it and the views. Each scene update first
 * advances the core, then lets every view copy its picture; window messages go to the one focused
 * view. The manager is also the pages' listener, so their requests for new windows and their
 * changes of focused element come back here. Focus is held as an id and looked up at each use, so
 * a destroyed view is simply not found.
 */
#include "GameClient/System/GameWebViewManager.h"

#include "GameClient/System/GameWebView.h"
#include "GameClient/System/ScaleformWebView.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/UI/OutGame/OutGameWebLink.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>
#include <array>

namespace
{
// Ids are never reused over the process's life.
int32_t g_lastViewId = 0;
// Kept outside the instance so that IsWebCoreReady can answer without creating the manager and
// starting the core.
bool g_webCoreReady = false;

// Element kinds of a page that take typed text: text, input, editable content, plug-in.
constexpr std::array<int32_t, 4> kEditableElements = {1, 3, 4, 5};
} // namespace

std::string GameWebViewManager::AddressForLog(const std::string& url)
{
    // Without a "?" or "#" the search gives npos and the whole text is kept; "page?id=7#top"
    // becomes "page".
    return url.substr(0, url.find_first_of("?#"));
}

GameWebViewManager::GameWebViewManager()
{
    // When the core does not start, no callback is registered, so no updates or messages reach
    // this manager.
    if (!WebCore::Initialize()) return;
    VInputCallbacks::OnPostTranslateMessage.RegisterCallback(this);
    Vision::Callbacks.OnUpdateSceneBegin.RegisterCallback(this);
    g_webCoreReady = true;
}

GameWebViewManager::~GameWebViewManager()
{
    VInputCallbacks::OnPostTranslateMessage.DeregisterCallback(this);
    Vision::Callbacks.OnUpdateSceneBegin.DeregisterCallback(this);
    // The views own pages of the web core, so they are destroyed before the core shuts down.
    m_views.clear();
    WebCore::Shutdown();
    g_webCoreReady = false;
}

GameWebViewManager& GameWebViewManager::GetInstance()
{
    static GameWebViewManager instance;
    return instance;
}

bool GameWebViewManager::IsWebCoreReady()
{
    return g_webCoreReady;
}

int32_t GameWebViewManager::CreateScaleformWebView(const VScaleformValue& clip, const std::string& imageName, int32_t x,
                                                   int32_t y, int32_t width, int32_t height)
{
    const int32_t id = ++g_lastViewId;
    m_views[id] = std::make_unique<ScaleformWebView>(clip, imageName, id, x, y, width, height);
    return id;
}

bool GameWebViewManager::LoadURL(int32_t id, const std::string& url)
{
    GameWebView* view = FindWebView(id);
    if (!view)
    {
        CDebugLog::GetInstance()->ShowLog(0, "GameWebViewManager::LoadURL>> No view(%d)", id);
        return false;
    }
    view->LoadURL(url, this);
    // The view has no page when the core is not running or could not make one; the request still
    // returns true because the id was known.
    if (WebView* page = view->GetWebView())
    {
        page->Unfocus();
        CDebugLog::GetInstance()->ShowLog(1, "GameWebViewManager::LoadURL>> view %d shows %s", id,
                                          AddressForLog(page->GetURL()).c_str());
    }
    return true;
}

bool GameWebViewManager::DestroyWebView(int32_t id)
{
    const auto found = m_views.find(id);
    if (found == m_views.end()) return false;
    m_views.erase(found);
    if (m_focusedId == id) ClearFocus();
    return true;
}

bool GameWebViewManager::DestroyAllWebViews()
{
    // The focused id stays as it is, but finds no view afterwards, since ids are not used again.
    m_views.clear();
    return true;
}

GameWebView* GameWebViewManager::FindWebView(int32_t id) const
{
    const auto found = m_views.find(id);
    return found == m_views.end() ? nullptr : found->second.get();
}

void GameWebViewManager::SetFocusWebView(int32_t id, bool input)
{
    if (!FindWebView(id))
    {
        ClearFocus();
        return;
    }
    m_focusedId = id;
    m_focusedInput = input;
}

void GameWebViewManager::ClearFocus()
{
    m_focusedId = kNoFocus;
    m_focusedInput = true;
}

void GameWebViewManager::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data || SceneManager::GetInstance().IsCurrentScene("LoadingScene")) return;
    if (data->m_pSender == &Vision::Callbacks.OnUpdateSceneBegin)
    {
        WebCore::Update();
        // This comes after the core's update so that the textures take the pictures it has just
        // produced.
        for (const auto& [id, view] : m_views)
            view->UpdateTexture();
        return;
    }
    // The cast tells a window message from other callback data, for which it gives null.
    const auto* message = dynamic_cast<const VWindowsMessageDataObject*>(data);
    if (!message || !m_focusedInput) return;
    if (GameWebView* focused = FindWebView(m_focusedId))
        focused->HandleInput(message->m_message.message, message->m_message.wParam, message->m_message.lParam);
}

void GameWebViewManager::OnNewWindowRequested(WebView& /*view*/, const std::string& url)
{
    // The page stays as it is; the address opens in the system's browser when it is a web address.
    OpenWebLink(OS::Utf8ToUtf16(url));
}

void GameWebViewManager::OnFocusedElementChanged(WebView& view, int32_t elementType)
{
    GameWebView* focused = FindWebView(m_focusedId);
    // Pages without the input focus can report changes too; those must not take the keyboard.
    if (!focused || focused->GetWebView() != &view) return;
    // The page holds the keyboard focus only while a text-taking element is selected in it; any
    // other element gives it up.
    if (std::find(kEditableElements.begin(), kEditableElements.end(), elementType) != kEditableElements.end())
        view.Focus();
    else
        view.Unfocus();
}
