#include "Platform/WebView/WebView.h"

#include "Platform/WebView/Testing.h"

#include <algorithm>
#include <cstdio>

namespace
{
struct WebCoreState
{
    bool starts = true;
    bool running = false;
    int64_t updates = 0;
    std::vector<WebView*> views;
    // Views whose page a test holds in its loading state.
    std::vector<const WebView*> loading;
};

// Never destroyed: views owned by process-wide objects still leave it at process exit.
WebCoreState& State()
{
    static auto* state = new WebCoreState;
    return *state;
}
} // namespace

WebView::WebView(int32_t width, int32_t height)
    : m_width(width), m_height(height), m_surface(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u)
{
    State().views.push_back(this);
}

WebView::~WebView()
{
    std::erase(State().views, this);
    std::erase(State().loading, this);
}

void WebView::LoadURL(const std::string& url)
{
    m_url = url;
}

bool WebView::IsLoading() const
{
    const std::vector<const WebView*>& loading = State().loading;
    return std::find(loading.begin(), loading.end(), this) != loading.end();
}

void WebView::InjectMouseMove(int32_t x, int32_t y)
{
    m_events.push_back({.kind = WebInputKind::MouseMove, .x = x, .y = y});
}

void WebView::InjectMouseDown()
{
    m_events.push_back({.kind = WebInputKind::MouseDown});
}

void WebView::InjectMouseUp()
{
    m_events.push_back({.kind = WebInputKind::MouseUp});
}

void WebView::InjectMouseWheel(int32_t vertical, int32_t horizontal)
{
    m_events.push_back({.kind = WebInputKind::MouseWheel, .x = horizontal, .y = vertical});
}

void WebView::InjectKeyboardEvent(WebInputKind kind, int32_t virtualKey, int32_t nativeKey, std::u16string text,
                                  std::string keyIdentifier, uint8_t modifiers)
{
    m_events.push_back({.kind = kind,
                        .virtualKey = virtualKey,
                        .nativeKey = nativeKey,
                        .text = std::move(text),
                        .keyIdentifier = std::move(keyIdentifier),
                        .modifiers = modifiers});
}

bool WebCore::Initialize()
{
    WebCoreState& state = State();
    if (!state.running && state.starts)
    {
        state.running = true;
        state.updates = 0;
    }
    return state.running;
}

bool WebCore::IsRunning()
{
    return State().running;
}

void WebCore::Shutdown()
{
    State().running = false;
}

void WebCore::Update()
{
    if (State().running) ++State().updates;
}

std::unique_ptr<WebView> WebCore::CreateWebView(int32_t width, int32_t height)
{
    if (!State().running || width <= 0 || height <= 0) return nullptr;
    return std::make_unique<WebView>(width, height);
}

void WebCore::Testing::SetWebCoreStarts(bool starts)
{
    State().starts = starts;
}

std::vector<WebView*> WebCore::Testing::GetLiveViews()
{
    return State().views;
}

int64_t WebCore::Testing::GetUpdateCount()
{
    return State().updates;
}

void WebCore::Testing::RequestNewWindow(WebView& view, const std::string& url)
{
    if (IWebViewListener* listener = view.GetListener()) listener->OnNewWindowRequested(view, url);
}

void WebCore::Testing::SetLoading(const WebView& view, bool loading)
{
    std::erase(State().loading, &view);
    if (loading) State().loading.push_back(&view);
}

void WebCore::Testing::ChangeFocusedElement(WebView& view, int32_t elementType)
{
    if (IWebViewListener* listener = view.GetListener()) listener->OnFocusedElementChanged(view, elementType);
}

std::string WebCore::GetKeyIdentifierFromVirtualKeyCode(int32_t virtualKey)
{
    struct NamedKey
    {
        int32_t virtualKey;
        const char* identifier;
    };
    static constexpr NamedKey kNamed[] = {
        {0x09, "Tab"},  {0x0D, "Enter"}, {0x10, "Shift"}, {0x11, "Control"}, {0x12, "Alt"},  {0x1B, "U+001B"},
        {0x21, "PageUp"}, {0x22, "PageDown"}, {0x23, "End"}, {0x24, "Home"}, {0x25, "Left"}, {0x26, "Up"},
        {0x27, "Right"}, {0x28, "Down"}, {0x2D, "Insert"}, {0x2E, "U+007F"},
    };
    for (const NamedKey& row : kNamed)
        if (row.virtualKey == virtualKey) return row.identifier;
    char identifier[21] = {};
    std::snprintf(identifier, sizeof(identifier), "U+%04X", static_cast<unsigned>(virtualKey) & 0xFFFFu);
    return identifier;
}
