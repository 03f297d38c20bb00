#pragma once
// The web browser library: one web core for the process and the views it makes, each rendering one page into a
// bitmap surface. Rendering is an effect; the stand-in keeps what the program reads back (the page address,
// whether a page is loading, the input focus, the surface's size) and records every input event injected into
// a view, in order. Pages load at once. Nothing reaches the network.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class WebView;

// Notifications a view gives its listener while the web core updates (or a test raises them).
class IWebViewListener
{
public:
    virtual ~IWebViewListener() = default;
    // The page asked for a new window (a pop-up or a link with a new target).
    virtual void OnNewWindowRequested(WebView& view, const std::string& url) = 0;
    // The page's focused element changed; the kind is the library's element type (1 text, 3 input, 4 editable
    // content, 5 plug-in, others not editable).
    virtual void OnFocusedElementChanged(WebView& view, int32_t elementType) = 0;
};

enum class WebInputKind : uint8_t
{
    MouseMove,
    MouseDown,
    MouseUp,
    MouseWheel,
    KeyDown,
    KeyUp,
    Char,
};

// The modifier flags of a keyboard event, one bit each.
namespace WebModifier
{
constexpr uint8_t kShift = 0x1;
constexpr uint8_t kControl = 0x2;
constexpr uint8_t kAlt = 0x4;
constexpr uint8_t kMeta = 0x8;
} // namespace WebModifier

// One injected event. Mouse moves carry x and y; wheels the horizontal scroll in x and the vertical in y; keys
// the virtual key code, the native key code, the key identifier, the modifier flags and, for characters, the
// text.
struct WebInputEvent
{
    WebInputKind kind = WebInputKind::MouseMove;
    int32_t x = 0;
    int32_t y = 0;
    int32_t virtualKey = 0;
    int32_t nativeKey = 0;
    std::u16string text;
    std::string keyIdentifier;
    uint8_t modifiers = 0;
    bool operator==(const WebInputEvent&) const = default;
};

class WebView
{
public:
    WebView(int32_t width, int32_t height);
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    void SetListener(IWebViewListener* listener) { m_listener = listener; }
    IWebViewListener* GetListener() const { return m_listener; }

    // The page of that address; it has loaded when the call returns (unless a test holds it loading).
    void LoadURL(const std::string& url);
    const std::string& GetURL() const { return m_url; }
    bool IsLoading() const;

    void Focus() { m_focused = true; }
    void Unfocus() { m_focused = false; }
    bool HasFocus() const { return m_focused; }

    void InjectMouseMove(int32_t x, int32_t y);
    void InjectMouseDown();
    void InjectMouseUp();
    void InjectMouseWheel(int32_t vertical, int32_t horizontal);
    void InjectKeyboardEvent(WebInputKind kind, int32_t virtualKey, int32_t nativeKey, std::u16string text = {},
                             std::string keyIdentifier = {}, uint8_t modifiers = 0);
    const std::vector<WebInputEvent>& GetInputEvents() const { return m_events; }

    // The bitmap surface the page renders into: 4 bytes per pixel, rows of width x 4 bytes.
    const uint8_t* GetSurfaceBuffer() const { return m_surface.data(); }
    int32_t GetRowSpan() const { return m_width * 4; }
    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }

private:
    int32_t m_width;
    int32_t m_height;
    std::vector<uint8_t> m_surface;
    std::string m_url;
    bool m_focused = false;
    IWebViewListener* m_listener = nullptr;
    std::vector<WebInputEvent> m_events;
};

namespace WebCore
{
// Starts the process's web core; false when it does not start (then no view can be made). True when it runs.
bool Initialize();
bool IsRunning();
void Shutdown();
// Lets the pages of every view run one step.
void Update();
// A view of that size; null while the web core is not running or for a size that is not positive.
std::unique_ptr<WebView> CreateWebView(int32_t width, int32_t height);
// The library's key identifier of a Windows virtual key code: a name for the keys that have one ("Enter",
// "Tab", "Up", ...), else "U+" and the code in four hexadecimal digits; never more than 20 bytes.
std::string GetKeyIdentifierFromVirtualKeyCode(int32_t virtualKey);
} // namespace WebCore
