// The quick menu's web-page strip: each button opens a page of the UI strings in the system's browser, through the
// program's one URL opener. The portal button hands the screen over: the game window is minimised, an open portal
// window is brought to the front instead of a second one, and the game window comes back once the portal's window
// is gone.
#include "GameClient/UI/System/QuickMenuDialog_cl.h"

#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/OutGame/OutGameWebLink.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Clock.h"
#include "Platform/OS/Cursor.h"
#include "Platform/OS/Window.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <vector>

namespace
{
// The button's text and its page's address in the UI strings, by button.
struct WebButton
{
    uint16_t text;
    uint16_t address;
};
constexpr WebButton kWebButtons[QuickMenuDialog_cl::kWebButtonCount] = {
    {49450, 49451}, {49452, 49453}, {49454, 49455}, {49456, 49457}, {49458, 49459}};

// The page's address of the button; empty for an index without a button, a missing text, or an address that does
// not fit the code page's limit.
std::u16string WebAddressOf(int32_t index)
{
    if (index < 0 || index >= QuickMenuDialog_cl::kWebButtonCount) return {};
    std::u16string address = GetUIString(kWebButtons[index].address);
    if (WideToStdString(address.c_str()).size() <= QuickMenuDialog_cl::kWebAddressLimit) return address;
    CDebugLog::GetInstance()->ShowLog(0, "QuickMenuDialog_cl::OnClickWabBtn address too long(%d)", index);
    return {};
}

// The URL opener takes only a web address; there is no browser to start without one.
bool OpenWebAddress(const std::u16string& address)
{
    return !address.empty() && OpenWebLink(address);
}

bool PortalWindowShown()
{
    return OS::FindTopLevelWindow(QuickMenuDialog_cl::kPortalWindowTitle) != OS::kNoWindow;
}
} // namespace

void QuickMenuDialog_cl::SetWabBtnText() const
{
    VScaleformValueArg texts(static_cast<uint32_t>(kWebButtonCount));
    uint32_t index = 0;
    for (const WebButton& button : kWebButtons) texts.Set(index++, VScaleformValue(GetUIString(button.text)));
    InvokeRoot("SetWabBtnText", texts);
}

void QuickMenuDialog_cl::ClearAll()
{
    UIObjectOf::ClearAll();
    ResetWebState();
}

void QuickMenuDialog_cl::ResetWebState()
{
    m_webIndex = kNoWebButton;
    m_browserWatch = false;
}

void QuickMenuDialog_cl::_OnClickWabBtn(const VOnExternalInterfaceCall& call)
{
    OnClickWabBtn(call.Arg(0).GetInt());
}

void QuickMenuDialog_cl::OnClickWabBtn(int32_t index)
{
    if (IsItemProcessLocked()) return;
    m_webIndex = index;
    const std::u16string address = WebAddressOf(index);
    if (index != kPortalWebButton)
    {
        OpenWebAddress(address);
        return;
    }
    OpenPortal(address);
}

void QuickMenuDialog_cl::OpenPortal(const std::u16string& address)
{
    OS::SetWindowMinimized(true);
    if (!ActivatePortalBrowser(kPortalTitle))
    {
        if (!OpenWebAddress(address))
        {
            // Nothing took the screen over: the game stays in front rather than minimised with nothing to watch.
            OS::SetWindowMinimized(false);
            return;
        }
        for (int32_t wait = 0; wait < kPortalWaitCount; ++wait)
        {
            OS::SleepMicroseconds(kPortalWaitMicroseconds);
            if (PortalWindowShown()) break;
        }
    }
    m_browserWatch = true;
}

bool QuickMenuDialog_cl::ActivatePortalBrowser(std::u16string_view locationName)
{
    std::vector<OS::BrowserWindow> windows;
    if (!OS::GetShellBrowserWindows(windows)) return false;
    for (const OS::BrowserWindow& window : windows)
        if (window.locationName == locationName) return OS::SetActiveWindow(window.window);
    return false;
}

void QuickMenuDialog_cl::WatchPortalBrowser()
{
    if (m_webIndex == kPortalWebButton && OS::IsWindowMinimized())
    {
        // The portal is made active again each frame while it is there.
        if (ActivatePortalBrowser(kPortalTitle)) return;
        OS::SetWindowMinimized(false);
    }
    m_browserWatch = false;
}
