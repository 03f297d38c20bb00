#pragma once
// The web pages shown in the game: owns the web core and the views, each known by an id that is never reused
// (the first is 1). The focused view takes the window's mouse and keyboard messages; the pages update every
// frame, except during the loading scene. A link that a page opens in a new window goes to the program's one
// URL opener.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Platform/Engine/VisCallback.h"
#include "Platform/WebView/WebView.h"

class GameWebView;
class VScaleformValue;

class GameWebViewManager : public IVisCallbackHandler_cl, public IWebViewListener
{
public:
    static constexpr int32_t kNoFocus = -1;

    GameWebViewManager();
    ~GameWebViewManager() override;
    GameWebViewManager(const GameWebViewManager&) = delete;
    GameWebViewManager& operator=(const GameWebViewManager&) = delete;

    // Made on the first call; the web core starts then.
    static GameWebViewManager& GetInstance();
    // Whether the web core started (the manager then exists).
    static bool IsWebCoreReady();

    // A view shown in the clip's image resource of that name; returns its id.
    int32_t CreateScaleformWebView(const VScaleformValue& clip, const std::string& imageName, int32_t x, int32_t y,
                                   int32_t width, int32_t height);
    // False for an unknown id; the page then loses the input focus.
    bool LoadURL(int32_t id, const std::string& url);
    // False for an unknown id; destroying the focused view clears the focus.
    bool DestroyWebView(int32_t id);
    bool DestroyAllWebViews();
    GameWebView* FindWebView(int32_t id) const;
    // An unknown id leaves no view focused (and the input flag set).
    void SetFocusWebView(int32_t id, bool input);
    int32_t GetActiveViewID() const { return m_focusedId; }
    bool IsFocusedInputEnabled() const { return m_focusedInput; }
    size_t GetViewCount() const { return m_views.size(); }
    const std::map<int32_t, std::unique_ptr<GameWebView>>& GetViews() const { return m_views; }
    // The address without its query or fragment, which may carry a session's keys.
    static std::string AddressForLog(const std::string& url);

    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;
    void OnNewWindowRequested(WebView& view, const std::string& url) override;
    void OnFocusedElementChanged(WebView& view, int32_t elementType) override;

private:
    void ClearFocus();

    int32_t m_focusedId = kNoFocus;
    bool m_focusedInput = true;
    std::map<int32_t, std::unique_ptr<GameWebView>> m_views;
};
