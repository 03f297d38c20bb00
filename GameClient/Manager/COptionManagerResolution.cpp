// The window sizes and screen modes the option dialogs offer, and choosing the resolution index of a size.
#include "GameClient/Manager/COptionManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "GameClient/Manager/OptionFiles.h"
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
constexpr int32_t kNearWidth = 8;
constexpr int32_t kNearHeight = 30;
constexpr uint32_t kSupportedValueBuffer = 255;
constexpr int32_t kFullScreen = 2;

bool IsNearResolution(const COptionManager::Resolution& entry, int32_t width, int32_t height)
{
    return std::abs(entry.first - width) <= kNearWidth && std::abs(entry.second - height) <= kNearHeight;
}

int32_t IndexOfResolution(const std::vector<COptionManager::Resolution>& list, int32_t width, int32_t height)
{
    const auto found = std::find(list.begin(), list.end(), COptionManager::Resolution{width, height});
    return found == list.end() ? -1 : static_cast<int32_t>(found - list.begin());
}
} // namespace

void COptionManager::BuildResolutionLists()
{
    m_modeList.clear();
    const std::vector<OS::DisplayMode> modes = OS::GetDisplayModes();
    for (const OS::DisplayMode& mode : modes)
    {
        if (modes.size() >= kModeCountLimit) break;
        if (mode.bitsPerPixel != kModeBitsPerPixel || mode.refreshRate != kModeRefreshRate) continue;
        if (mode.width < kMinimumModeWidth || mode.height < kMinimumModeHeight) continue;
        if (FindModeIndex(mode.width, mode.height) < 0) m_modeList.emplace_back(mode.width, mode.height);
    }
    std::stable_sort(m_modeList.begin(), m_modeList.end(),
                     [](const Resolution& a, const Resolution& b) { return a.first < b.first; });

    m_supportedList.clear();
    const std::string file = OptionFiles::CurrentDirectory() + "/GameEtc/SupportWindowResolutionList.ini";
    const OS::DisplaySize desktop = OS::GetPrimaryDisplaySize();
    for (int32_t section = 0; section <= kLastSupportedSection; ++section)
    {
        const std::string name = std::to_string(section);
        OS::SetLastError(OS::kErrorSuccess);
        const int32_t width = std::atoi(OS::GetPrivateProfileString(name, "Width", "-1", file, kSupportedValueBuffer).c_str());
        const int32_t height = std::atoi(OS::GetPrivateProfileString(name, "Height", "-1", file, kSupportedValueBuffer).c_str());
        const uint32_t error = OS::GetLastError();
        if (width > 0 && height > 0 && width <= desktop.width && height <= desktop.height)
            m_supportedList.emplace_back(width, height);
        if (width < 0 || height < 0 || error == OS::kErrorFileNotFound) break;
    }
}

int32_t COptionManager::FindModeIndex(int32_t width, int32_t height) const
{
    return IndexOfResolution(m_modeList, width, height);
}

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
        const auto near = std::find_if(list.begin(), list.end(),
                                       [&](const Resolution& entry) { return IsNearResolution(entry, width, height); });
        index = static_cast<int32_t>((near == list.end() ? list.end() - 1 : near) - list.begin());
    }
    graphic.m_iResolutionIndex = index;
}

int32_t COptionManager::FindSupportedResolutionIndex(int32_t width, int32_t height) const
{
    if (m_supportedList.empty()) return -1;
    const int32_t exact = IndexOfResolution(m_supportedList, width, height);
    if (exact >= 0) return exact;
    // Either one is enough: a size close in width or in height counts.
    for (size_t i = 0; i < m_supportedList.size(); ++i)
        if (std::abs(m_supportedList[i].first - width) <= kNearWidth ||
            std::abs(m_supportedList[i].second - height) <= kNearHeight)
            return static_cast<int32_t>(i);
    return -1;
}
