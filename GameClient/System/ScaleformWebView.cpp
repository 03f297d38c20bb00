/*
 * Puts a web page's texture into a movie's image resource and passes window messages on to the
 * page. The constructor swaps the picture in once; after that HandleInput turns each mouse, wheel
 * and key message into the matching call on the page. The helpers above the class unpack the
 * message parameters and read the modifier keys, so the key events carry the keyboard state at the
 * time of handling.
 */
#include "GameClient/System/ScaleformWebView.h"

#include "Platform/Engine/VTextureObject.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/OS/Window.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/WebView/WebView.h"

namespace
{
// A wheel delta of one notch (120) or more forward, in the high word of wParam.
constexpr int32_t kForwardNotch = 0x780000;

bool IsForwardNotch(uintptr_t wParam)
{
    // The cast to a signed 32-bit value makes a backward turn negative. A delta of 120 arrives as
    // 0x00780000 and passes; a delta of -120 arrives as 0xFF880000, which is below zero and fails.
    // Flags in the low word can only raise the value within the same delta, so they do not change
    // the answer.
    return static_cast<int32_t>(static_cast<uint32_t>(wParam)) >= kForwardNotch;
}

int32_t NativeKeyCode(intptr_t lParam)
{
    // Bits 16 to 23 of a key message's lParam hold the scan code: 0x001E0001 gives 0x1E. The mask
    // drops the extended-key and repeat-state bits above them.
    return static_cast<int32_t>((static_cast<uintptr_t>(lParam) >> 16) & 0xFF);
}

// Either key of a pair held sets the pair's flag: shift, control, alt and the system keys.
uint8_t HeldModifiers()
{
    struct ModifierKeys
    {
        int32_t left;
        int32_t right;
        uint8_t flag;
    };
    static constexpr ModifierKeys kPairs[] = {
        {VGLK::kLeftShift, VGLK::kRightShift, WebModifier::kShift},
        {VGLK::kLeftCtrl, VGLK::kRightCtrl, WebModifier::kControl},
        {VGLK::kLeftAlt, VGLK::kRightAlt, WebModifier::kAlt},
        {VGLK::kLeftWindow, VGLK::kRightWindow, WebModifier::kMeta},
    };
    const VKeyboardPC& keyboard = VInputManagerPC::GetKeyboard();
    uint8_t modifiers = 0;
    for (const ModifierKeys& pair : kPairs)
        if (keyboard.IsKeyPressed(pair.left) || keyboard.IsKeyPressed(pair.right)) modifiers |= pair.flag;
    return modifiers;
}

void InjectKey(WebView& page, WebInputKind kind, int32_t virtualKey, intptr_t lParam)
{
    // Key down and key up carry an empty text and a key identifier; typed text travels separately
    // with the Char event.
    page.InjectKeyboardEvent(kind, virtualKey, NativeKeyCode(lParam), {},
                             WebCore::GetKeyIdentifierFromVirtualKeyCode(virtualKey), HeldModifiers());
}
} // namespace

ScaleformWebView::ScaleformWebView(const VScaleformValue& clip, const std::string& imageName, int32_t id, int32_t x,
                                   int32_t y, int32_t width, int32_t height)
    : GameWebView(id, x, y, width, height), m_clip(clip), m_movie(clip.GetMovie())
{
    // The picture can be swapped only now, since the movie pointer and the base class's texture
    // and rectangle are read there.
    ShowTextureInMovie(imageName);
}

// Defined here because the header only forward-declares the movie class that the smart pointer
// member refers to.
ScaleformWebView::~ScaleformWebView() = default;

void ScaleformWebView::ShowTextureInMovie(const std::string& imageName)
{
    // Without a movie, a texture or an image resource of that name, the movie keeps the picture it
    // has.
    if (!m_movie || !m_texture || !m_movie->HasImageResource(imageName)) return;
    VTextureObject* picture = VScaleformManager::GlobalManager().ConvertTexture(m_texture.GetPtr());
    if (!picture) return;
    // The scale is the view's size over the texture's size, for each axis: a view 512 wide on a
    // texture 1024 wide gives 0.5. The casts keep the division from being done in integers, which
    // would give 0 here.
    picture->SetTextureScale(
        static_cast<float>(m_rect.right - m_rect.left) / static_cast<float>(picture->GetTextureWidth()),
        static_cast<float>(m_rect.bottom - m_rect.top) / static_cast<float>(picture->GetTextureHeight()));
    m_movie->ReplaceImage(imageName, picture);
    m_movie->RefreshImages();
}

bool ScaleformWebView::IsMouseOver() const
{
    double cursorX = 0.0;
    double cursorY = 0.0;
    VScaleformManager::GlobalManager().GetCursorPos(cursorX, cursorY);
    double clipX = 0.0;
    double clipY = 0.0;
    m_clip.GetDisplayPosition(clipX, clipY);
    // The comparisons are strict, so a cursor exactly on an edge counts as outside.
    return cursorX > clipX + m_rect.left && cursorX < clipX + m_rect.right && cursorY > clipY + m_rect.top &&
           cursorY < clipY + m_rect.bottom;
}

void ScaleformWebView::HandleInput(uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    // The cases below use m_view without a test of their own, so this check has to stay ahead of
    // them.
    if (!IsPageReady()) return;
    const auto virtualKey = static_cast<int32_t>(wParam);
    switch (message)
    {
    case OS::kWmMouseMove:
    {
        double cursorX = 0.0;
        double cursorY = 0.0;
        VScaleformManager::GlobalManager().GetCursorPos(cursorX, cursorY);
        double clipX = 0.0;
        double clipY = 0.0;
        m_clip.GetDisplayPosition(clipX, clipY);
        m_view->InjectMouseMove(static_cast<int32_t>(cursorX - clipX * m_scale - m_rect.left),
                                static_cast<int32_t>(cursorY - clipY * m_scale - m_rect.top));
        break;
    }
    case OS::kWmLButtonDown:
        m_view->InjectMouseDown();
        break;
    case OS::kWmLButtonUp:
        m_view->InjectMouseUp();
        break;
    case OS::kWmMouseWheel:
        m_view->InjectMouseWheel(IsForwardNotch(wParam) ? kWheelStep : -kWheelStep, 0);
        break;
    case OS::kWmMouseHWheel:
        // The signs are the reverse of the vertical wheel's: a forward notch gives -25 here and
        // +25 there.
        m_view->InjectMouseWheel(0, IsForwardNotch(wParam) ? -kWheelStep : kWheelStep);
        break;
    case OS::kWmKeyDown:
        InjectKey(*m_view, WebInputKind::KeyDown, virtualKey, lParam);
        break;
    case OS::kWmKeyUp:
        InjectKey(*m_view, WebInputKind::KeyUp, virtualKey, lParam);
        break;
    case OS::kWmChar:
        // For a character message wParam is one UTF-16 unit, so the text is always one unit long
        // and a character outside the basic plane takes two messages.
        m_view->InjectKeyboardEvent(WebInputKind::Char, virtualKey, NativeKeyCode(lParam),
                                    std::u16string(1, static_cast<char16_t>(wParam)), {}, HeldModifiers());
        break;
    default:
        break;
    }
}
