/*
 * Shows one web page as a texture: LoadURL makes the page on first use, UpdateTexture copies its
 * picture and HandleInput passes mouse messages on to it. Copying and input both wait for
 * IsPageReady, so nothing touches a page that is missing or still loading.
 */
#include "GameClient/System/GameWebView.h"

#include "Platform/Engine/VTextureObject.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/OS/Window.h"
#include "Platform/WebView/WebView.h"

#include <algorithm>

namespace
{
// Mouse messages pack x in the low and y in the high 16 bits: 0x00640032 gives x 50 and y 100.
int32_t LowWord(intptr_t value)
{
    return static_cast<int32_t>(static_cast<uint16_t>(value & 0xFFFF));
}

int32_t HighWord(intptr_t value)
{
    return static_cast<int32_t>(static_cast<uint16_t>((value >> 16) & 0xFFFF));
}
} // namespace

GameWebView::GameWebView(int32_t id, int32_t x, int32_t y, int32_t width, int32_t height)
    : m_id(id), m_rect{x, y, x + width, y + height}, m_texture(new VTextureObject("WebTexture", width, height, 0))
{
}

GameWebView::~GameWebView() = default;

void GameWebView::Create()
{
    if (!WebCore::IsRunning()) return;
    const float width = static_cast<float>(Vision::Video::GetXRes());
    const float height = static_cast<float>(Vision::Video::GetYRes());
    // The smaller ratio wins so that the content fits both ways: 1280x1024 gives 0.667 across and
    // 0.948 down, so the scale is 0.667.
    m_scale = std::min(width / static_cast<float>(kReferenceWidth), height / static_cast<float>(kReferenceHeight));
    m_view = WebCore::CreateWebView(m_rect.right - m_rect.left, m_rect.bottom - m_rect.top);
}

bool GameWebView::IsPageReady() const
{
    return WebCore::IsRunning() && m_view && !m_view->IsLoading();
}

bool GameWebView::IsMouseOver() const
{
    const VMousePC& mouse = VInputManagerPC::GetMouse();
    return mouse.GetX() > m_rect.left && mouse.GetX() < m_rect.right && mouse.GetY() > m_rect.top &&
           mouse.GetY() < m_rect.bottom;
}

void GameWebView::UpdateTexture()
{
    if (!IsPageReady() || !m_texture) return;
    m_texture->UpdateRect(m_view->GetSurfaceBuffer(), m_view->GetRowSpan());
}

void GameWebView::LoadURL(const std::string& url, IWebViewListener* listener)
{
    if (!WebCore::IsRunning()) return;
    if (!m_view)
    {
        Create();
        if (!m_view)
        {
            m_texture = nullptr;
            return;
        }
        // The listener is attached only when the page is made; a later LoadURL on the same view
        // ignores the one it is given.
        m_view->SetListener(listener);
    }
    m_view->LoadURL(url);
}

void GameWebView::HandleInput(uint32_t message, uintptr_t /*wParam*/, intptr_t lParam)
{
    if (!IsPageReady() || !m_inputEnabled) return;
    switch (message)
    {
    case OS::kWmMouseMove:
        // The page counts from its own corner: a mouse x of 500 in a view whose left edge is 120
        // becomes 380.
        m_view->InjectMouseMove(LowWord(lParam) - m_rect.left, HighWord(lParam) - m_rect.top);
        break;
    case OS::kWmLButtonDown:
        m_view->InjectMouseDown();
        break;
    case OS::kWmLButtonUp:
        m_view->InjectMouseUp();
        break;
    default:
        break;
    }
}
