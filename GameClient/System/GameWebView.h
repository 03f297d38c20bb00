#pragma once
// One page shown in the game, known by the id the web view manager gave it. The page renders into the texture
// "WebTexture" of the view's size; the page itself (the library's view) is made on the first load.
#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Engine/VRefCounter.h"
#include "Platform/OS/Cursor.h"

class IWebViewListener;
class VTextureObject;
class WebView;

class GameWebView
{
public:
    static constexpr int32_t kReferenceWidth = 1920;
    static constexpr int32_t kReferenceHeight = 1080;

    GameWebView(int32_t id, int32_t x, int32_t y, int32_t width, int32_t height);
    virtual ~GameWebView();
    GameWebView(const GameWebView&) = delete;
    GameWebView& operator=(const GameWebView&) = delete;

    // The scale of the render size against the reference screen, then the page of the view's size (nothing
    // without a web core).
    virtual void Create();
    // Whether the mouse lies strictly inside the view's rectangle.
    virtual bool IsMouseOver() const;
    // Copies the rendered page into the texture once the page has loaded.
    virtual void UpdateTexture();
    // Loads the address (UTF-8) into the page, making the page first; a view whose page cannot be made lets go
    // of its texture and loads nothing.
    virtual void LoadURL(const std::string& url, IWebViewListener* listener);
    // One window message of the focused view.
    virtual void HandleInput(uint32_t message, uintptr_t wParam, intptr_t lParam);

    int32_t GetId() const { return m_id; }
    const OS::Rect& GetRect() const { return m_rect; }
    float GetScale() const { return m_scale; }
    WebView* GetWebView() const { return m_view.get(); }
    VTextureObject* GetTexture() const { return m_texture.GetPtr(); }
    void SetInputEnabled(bool enabled) { m_inputEnabled = enabled; }
    // Where the movie that shows the page lies on the screen.
    void SetScreenPosition(int32_t x, int32_t y)
    {
        m_originX = x;
        m_originY = y;
    }
    int32_t GetScreenX() const { return m_originX; }
    int32_t GetScreenY() const { return m_originY; }
    bool IsInputEnabled() const { return m_inputEnabled; }

protected:
    bool IsPageReady() const;

    int32_t m_id;
    OS::Rect m_rect;
    int32_t m_originX = 0;
    int32_t m_originY = 0;
    float m_scale = 1.0f;
    std::unique_ptr<WebView> m_view;
    VSmartPtr<VTextureObject> m_texture;
    bool m_inputEnabled = true;
};
