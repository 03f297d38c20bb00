// The window sizes and screen modes the option dialogs offer, and choosing the resolution index of a size.
#include "GameClient/Manager/COptionManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Manager/IOptionDialogView.h"
#include "GameClient/Manager/IScreenModeView.h"
#include "GameClient/Manager/OptionFiles.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/OS/Cursor.h"
#include "Platform/OS/Desktop.h"
#include "Platform/OS/Display.h"
#include "Platform/OS/ProfileIni.h"

namespace
{
constexpr int32_t kMinimumModeWidth = 1024;
constexpr int32_t kMinimumModeHeight = 768;
constexpr int32_t kModeBitsPerPixel = 32;
constexpr int32_t kModeRefreshRate = 60;
// An adapter that reports this many modes or more is taken to report nonsense: no mode is offered.
constexpr size_t kModeCountLimit = 2048;
constexpr int32_t kLastSupportedSection = 51;
// These tolerances equal the usual frame, so a window that SetScreenMode made smaller by that
// frame still finds the entry it came from.
constexpr int32_t kNearWidth = 8;
constexpr int32_t kNearHeight = 30;
constexpr uint32_t kSupportedValueBuffer = 255;
constexpr int32_t kWindow = 0;
constexpr int32_t kBorderlessWindow = 1;
constexpr int32_t kFullScreen = 2;
// A window whose frame cannot be measured is taken to have the usual one.
constexpr int32_t kUsualFrameWidth = 8;
constexpr int32_t kUsualFrameHeight = 30;
constexpr uint16_t kScreenBoxTitle = 49600;
constexpr uint16_t kScreenTooLargeText = 49623;
constexpr uint16_t kScreenBoxButton = 1;
constexpr int32_t kResolutionChanged = 1;
constexpr float kChatWindowX = 0.0f;
constexpr float kChatWindowY = 580.0f;
// What the options fall back to when the desktop shrinks below the configured window.
constexpr int32_t kFullScreenDefaultWidth = 1024;
constexpr int32_t kFullScreenDefaultHeight = 768;
constexpr int32_t kFullScreenDefaultGamma = 50;

// Both sides must be close, limits included; FindSupportedResolutionIndex is looser and accepts
// either one.
bool IsNearResolution(const COptionManager::Resolution& entry, int32_t width, int32_t height)
{
    return std::abs(entry.first - width) <= kNearWidth && std::abs(entry.second - height) <= kNearHeight;
}

int32_t IndexOfResolution(const std::vector<COptionManager::Resolution>& list, int32_t width, int32_t height)
{
    const auto found = std::find(list.begin(), list.end(), COptionManager::Resolution{width, height});
    return found == list.end() ? -1 : static_cast<int32_t>(found - list.begin());
}

// The main window's frame: the window rectangle beyond the client area.
COptionManager::Resolution WindowFrame()
{
    // The differences cover both opposite edges together, so they can be taken straight off a
    // window's width and height.
    const OS::Rect window = OS::GetWindowRect();
    const OS::Rect client = OS::GetClientRect();
    const int32_t width = (window.right - window.left) - (client.right - client.left);
    const int32_t height = (window.bottom - window.top) - (client.bottom - client.top);
    if (width == 0 && height == 0) return {kUsualFrameWidth, kUsualFrameHeight};
    return {width, height};
}
} // namespace

// Rebuilds both lists from nothing. The stored resolution index is a position in one of them, so
// after a rebuild that yields other entries the same index can mean another size.
void COptionManager::BuildResolutionLists()
{
    m_modeList.clear();
    const std::vector<OS::DisplayMode> modes = OS::GetDisplayModes();
    for (const OS::DisplayMode& mode : modes)
    {
        // The number of modes does not change during the loop, so this stops on the first pass or
        // not at all; the list is never left half filled.
        if (modes.size() >= kModeCountLimit) break;
        if (mode.bitsPerPixel != kModeBitsPerPixel || mode.refreshRate != kModeRefreshRate) continue;
        if (mode.width < kMinimumModeWidth || mode.height < kMinimumModeHeight) continue;
        // An adapter can report one size several times, differing in fields not looked at here,
        // and each size is offered once.
        if (FindModeIndex(mode.width, mode.height) < 0) m_modeList.emplace_back(mode.width, mode.height);
    }
    // Sorting looks at the width alone, and being stable it keeps sizes of equal width in the
    // order the adapter reported them. FindResolutionIndex falls back on the last entry, which
    // this makes one of the widest.
    std::stable_sort(m_modeList.begin(), m_modeList.end(),
                     [](const Resolution& a, const Resolution& b) { return a.first < b.first; });

    m_supportedList.clear();
    const std::string file = OptionFiles::CurrentDirectory() + "/GameEtc/SupportWindowResolutionList.ini";
    const OS::DisplaySize desktop = OS::GetPrimaryDisplaySize();
    for (int32_t section = 0; section <= kLastSupportedSection; ++section)
    {
        const std::string name = std::to_string(section);
        // Cleared so that an error left by an earlier call is not mistaken for a missing file
        // below.
        OS::SetLastError(OS::kErrorSuccess);
        const int32_t width = std::atoi(OS::GetPrivateProfileString(name, "Width", "-1", file, kSupportedValueBuffer).c_str());
        const int32_t height = std::atoi(OS::GetPrivateProfileString(name, "Height", "-1", file, kSupportedValueBuffer).c_str());
        const uint32_t error = OS::GetLastError();
        // A size larger than the desktop is skipped, but reading goes on, so later sections can
        // still add smaller ones. A size equal to the desktop is kept.
        if (width > 0 && height > 0 && width <= desktop.width && height <= desktop.height)
            m_supportedList.emplace_back(width, height);
        // A missing section yields the default -1 and ends the list, so sections must be numbered
        // from 0 without gaps: if 3 is missing, 4 and later are not read.
        if (width < 0 || height < 0 || error == OS::kErrorFileNotFound) break;
    }
}

// The index counts within the mode list for full screen, or when no supported sizes were loaded,
// and within the supported list otherwise. FindResolutionIndex makes the same choice and must stay
// in step, or a stored index would select a different size.
void COptionManager::SetScreenMode(int32_t mode, int32_t index, int32_t vsync)
{
    const bool modes = m_supportedList.empty() || mode == kFullScreen;
    const std::vector<Resolution>& list = modes ? m_modeList : m_supportedList;
    // Nothing happens on a bad index or without display modes, even if the supported list has
    // entries; the login option panel is not closed either.
    if (m_modeList.empty() || index < 0 || index >= static_cast<int32_t>(list.size())) return;
    const Resolution size = list[static_cast<size_t>(index)];
    const OS::DisplaySize desktop = OS::GetPrimaryDisplaySize();
    Resolution window = size;
    // A window as large as the desktop keeps its frame on the desktop; a side that fits with its frame keeps its
    // size.
    if (mode == kWindow && (size.second >= desktop.height || size.first >= desktop.width))
    {
        // With a 1920x1080 desktop and a 16x39 frame, 1920x1080 becomes a 1904x1041 window. For
        // 1920x1000 the height with its frame is 1039 and fits, so the window is 1904x1000.
        auto [frameWidth, frameHeight] = WindowFrame();
        if (size.first + frameWidth < desktop.width) frameWidth = 0;
        if (size.second + frameHeight < desktop.height) frameHeight = 0;
        window = {size.first - frameWidth, size.second - frameHeight};
    }
    FinishScreenModeChange(ChangeScreen(mode, size, window, vsync));
}

// Returns true when the resolution change succeeded and the new mode, size and index are stored. A
// refusal, a failure and an unchanged window all return false, and FinishScreenModeChange then
// just closes the panel.
bool COptionManager::ChangeScreen(int32_t mode, Resolution size, Resolution window, int32_t vsync)
{
    CGraphicOption& graphic = m_graphicOption;
    const auto [windowWidth, windowHeight] = window;
    // These comparisons must precede the code below that stores the new mode and size, or a change
    // would go unnoticed.
    const bool modeChanged = mode != graphic.m_iScreenMode;
    const bool sizeChanged = windowWidth != graphic.m_iScreenWidth || windowHeight != graphic.m_iScreenHeight;
    const bool vsyncChanged = vsync != graphic.m_byVSync;
    const OS::DisplaySize desktop = OS::GetPrimaryDisplaySize();
    if (windowWidth > desktop.width || windowHeight > desktop.height)
    {
        if (m_optionDialogView)
            m_optionDialogView->OpenNoticeBox(kScreenBoxTitle, kScreenTooLargeText, kScreenBoxButton);
        return false;
    }
    VisionApp_cl* application = Vision::GetApplication();
    if (!application) return false;
    const int32_t refresh = graphic.m_byVSync != 0 ? OS::GetCurrentDisplayMode().refreshRate : 0;
    SetVSync(vsync, true);
    VVideoConfig& video = application->m_appConfig.m_videoConfig;
    if (mode == kWindow || mode == kBorderlessWindow)
    {
        if (!modeChanged && !sizeChanged && !vsyncChanged) return false;
        const bool borderless = mode == kBorderlessWindow;
        if (Vision::Video::ChangeScreenResolution(windowWidth, windowHeight, false, refresh, borderless) !=
            kResolutionChanged)
            return false;
        video.m_bBorderlessWindow = borderless;
        // Leaving the borderless window takes a second change for the frame to come back.
        if (modeChanged && mode == kWindow)
            Vision::Video::ChangeScreenResolution(windowWidth, windowHeight, false, refresh, false);
        // The mode has to be stored before the index is looked up, because FindResolutionIndex
        // picks its list by the stored mode.
        graphic.m_iScreenMode = mode;
        FindResolutionIndex(windowWidth, windowHeight);
        return true;
    }
    if (mode != kFullScreen) return false;
    if (Vision::Video::ChangeScreenResolution(size.first, size.second, true, refresh, false) != kResolutionChanged)
        return false;
    video.m_bBorderlessWindow = true;
    graphic.m_iScreenMode = mode;
    FindResolutionIndex(size.first, size.second);
    return true;
}

void COptionManager::FinishScreenModeChange(bool screenChanged)
{
    if (m_screenModeView) m_screenModeView->CloseLoginOptionPanel();
    if (!screenChanged) return;
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->RefreshModifiers();
    // The chat window goes back to the left edge of the new screen, and stays there.
    if (!m_screenModeView || !m_screenModeView->HasChatWindow()) return;
    // Reached only when a chat window exists; otherwise the saved position is left alone.
    m_chatOption.SetWindowPosition(kChatWindowX, kChatWindowY);
    m_chatOption.Save();
    m_screenModeView->PlaceChatWindow();
}

// The stored values are passed by value, so SetScreenMode can rewrite the options while it works.
// The dialog page is refreshed last, after the index may have changed.
void COptionManager::ReapplyScreenSettings()
{
    const CGraphicOption& stored = m_graphicOption;
    SetScreenMode(stored.m_iScreenMode, stored.m_iResolutionIndex, stored.m_byVSync);
    SetGamma(m_graphicOption.m_iGamma, true);
    RefreshOptionDialogPage(kGraphicKind);
}

// Changes the options and not the screen itself; SetScreenMode has to run for them to take effect.
// The mode is set first so that the index comes from the mode list.
void COptionManager::SetFullScreenDefaults()
{
    m_graphicOption.m_iScreenMode = kFullScreen;
    FindResolutionIndex(kFullScreenDefaultWidth, kFullScreenDefaultHeight);
    m_graphicOption.m_iGamma = kFullScreenDefaultGamma;
}

int32_t COptionManager::FindModeIndex(int32_t width, int32_t height) const
{
    return IndexOfResolution(m_modeList, width, height);
}

// Width and height are stored even when the list is empty; the index then keeps its old value.
void COptionManager::FindResolutionIndex(int32_t width, int32_t height)
{
    CGraphicOption& graphic = m_graphicOption;
    graphic.m_iScreenWidth = width;
    graphic.m_iScreenHeight = height;
    const bool modes = m_supportedList.empty() || graphic.m_iScreenMode == kFullScreen;
    const std::vector<Resolution>& list = modes ? m_modeList : m_supportedList;
    if (list.empty()) return;
    int32_t index = IndexOfResolution(list, width, height);
    if (index < 0)
    {
        // A 1912x1050 window, which is 1920x1080 less the usual frame, differs by 8 and 30 and so
        // matches the 1920x1080 entry. If nothing is near, the last entry is taken, which exists
        // because an empty list has already returned.
        const auto near = std::find_if(list.begin(), list.end(),
                                       [&](const Resolution& entry) { return IsNearResolution(entry, width, height); });
        index = static_cast<int32_t>((near == list.end() ? list.end() - 1 : near) - list.begin());
    }
    graphic.m_iResolutionIndex = index;
}

// Unlike FindResolutionIndex this stores nothing and has no last-entry fallback, so callers must
// handle -1.
int32_t COptionManager::FindSupportedResolutionIndex(int32_t width, int32_t height) const
{
    if (m_supportedList.empty()) return -1;
    // The exact search goes first because the loose one stops at the first hit: with 1280x720
    // listed ahead of 1280x1024, the equal width would otherwise win for 1280x1024.
    const int32_t exact = IndexOfResolution(m_supportedList, width, height);
    if (exact >= 0) return exact;
    // Either one is enough: a size close in width or in height counts.
    for (size_t i = 0; i < m_supportedList.size(); ++i)
        if (std::abs(m_supportedList[i].first - width) <= kNearWidth ||
            std::abs(m_supportedList[i].second - height) <= kNearHeight)
            return static_cast<int32_t>(i);
    return -1;
}
