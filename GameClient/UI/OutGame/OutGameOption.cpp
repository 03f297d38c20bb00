#include "GameClient/UI/OutGame/OutGameOption.h"

#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/OutGame/CharacterSelectPanel_cl.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

#include <initializer_list>

namespace
{
using OutGameRow = MovieCallback<OutGameOption>;

constexpr int32_t kOutGameScreenModeDropdown = 0;
constexpr int32_t kOutGameResolutionDropdown = 1;
constexpr int32_t kOutGameShadowTypeDropdown = 2;
constexpr int32_t kOutGamePresetDropdown = 8;
constexpr int32_t kOutGameLastDropdown = 10;
constexpr int32_t kOutGameLastStepSlider = 5;
constexpr int32_t kOutGameBorderless = 1;
constexpr int32_t kOutGameFullScreen = 2;
constexpr int32_t kOutGameWindowGamma = 50;
constexpr uint16_t kOutGameResolutionTitle = 22303;

struct OutGameDropdownRow
{
    int32_t index;
    uint16_t title;
    std::initializer_list<uint16_t> choices; // empty: the resolution list
};

constexpr OutGameDropdownRow kOutGameDropdowns[] = {
    {kOutGameScreenModeDropdown, 22302, {22022, 22023, 22024}},
    {kOutGameResolutionDropdown, kOutGameResolutionTitle, {}},
    {kOutGameShadowTypeDropdown, 22306, {22031, 22030}},
    {kOutGamePresetDropdown, 22305, {22026, 22027, 22028, 22666}},
};

struct OutGameSliderRow
{
    int32_t index;
    uint16_t title;
};

constexpr OutGameSliderRow kOutGameSliders[] = {{0, 22311}, {1, 22312}, {2, 22313}};
constexpr OutGameSliderRow kOutGameStepSliders[] = {{1, 22307}, {2, 22309}, {3, 22310}};

int32_t OutGameNumberArg(const VOnExternalInterfaceCall& call, int32_t index)
{
    return call.Arg(index).GetInt();
}

// A switch of the dropdowns 3 to 7: choice 0 is on.
uint8_t OutGameSwitchOf(int32_t choice)
{
    return choice == 0 ? 1 : 0;
}
} // namespace

const MovieCallbackRows<OutGameOption> OutGameOption::kCallbacks = {
    OutGameRow::Load("onLoadOutgameOptionSetting"),
    OutGameRow::Ignored("onOutgameGraphicSettingResetClick"),
    {"onOutgameGraphicSettingStepSliderChange", 2, &OutGameOption::onOutgameGraphicSettingStepSliderChange},
    {"onOutgameGraphicSettingDropdownMenuChange", 2, &OutGameOption::onOutgameGraphicSettingDropdownMenuChange},
    {"onOutgameReSetClick", OutGameRow::kAnyArgs, &OutGameOption::onOutgameReSetClick},
    {"onOutgameConfirmClick", OutGameRow::kAnyArgs, &OutGameOption::onOutgameConfirmClick},
    {"onOutgameCancelClick", OutGameRow::kAnyArgs, &OutGameOption::onOutgameCancelClick},
    {"onOutgameApplyClick", OutGameRow::kAnyArgs, &OutGameOption::onOutgameApplyClick},
    {"onOutgameCloseClick", OutGameRow::kAnyArgs, &OutGameOption::onOutgameCloseClick},
    {"onOutgameGraphicSettingSliderChange", 2, &OutGameOption::onOutgameGraphicSettingSliderChange},
};

OutGameOption::OutGameOption(const std::string& movieFileName) : UIObjectOf(movieFileName) {}

void OutGameOption::Initialize()
{
    QuillmarshPanelBase_cl::Initialize();
    SetRootClipName("OutGameOption");
}

void OutGameOption::OnActivate()
{
    QuillmarshPanelBase_cl::OnActivate();
    if (GetMovieInstance()) SetMovieDepth(kLayer);
    CopyCurrentSettings();
    SetTexts();
    LoadSettings();
}

void OutGameOption::OnDeactivate()
{
    QuillmarshPanelBase_cl::OnDeactivate();
    m_shown = false;
}

void OutGameOption::ShowPanel(bool show)
{
    if (show == GetVisible()) return;
    CharacterSelectPanel_cl* select = FindPanel<CharacterSelectPanel_cl>();
    VScaleformMovieInstance* selectMovie = select ? select->GetMovieInstance() : nullptr;
    if (!show)
    {
        SetEnable(false);
        m_shown = false;
        SetVisible(false);
        if (selectMovie) selectMovie->SetHandleInput(true);
        return;
    }
    if (selectMovie) selectMovie->SetHandleInput(false);
    m_shown = true;
    SetVisible(true);
    SetEnable(true);
    if (!GetMovieInstance()) OnActivate();
    LoadSettings();
    CenterPanel();
}

void OutGameOption::CopyCurrentSettings()
{
    m_workingCopy = COptionManager::GetInstance().GetGraphicOption();
}

void OutGameOption::SetTexts() const
{
    InvokeRoot("SetButton", VScaleformValueArg{VScaleformValue(GetUIString(2241)), VScaleformValue(GetUIString(1)),
                                               VScaleformValue(GetUIString(2)), VScaleformValue(GetUIString(3))});
    InvokeRoot("SetTitle", VScaleformValueArg{VScaleformValue(GetUIString(61))});
    InvokeRoot("SetGraphicSettingTitle",
               VScaleformValueArg{VScaleformValue(GetUIString(22301)), VScaleformValue(GetUIString(22304))});
    InvokeRoot("SetTabButton", VScaleformValueArg{VScaleformValue(GetUIString(22300))});
}

const std::vector<COptionManager::Resolution>& OutGameOption::ResolutionList() const
{
    const COptionManager& options = COptionManager::GetInstance();
    const auto& supported = options.GetSupportedList();
    return supported.empty() || m_workingCopy.m_iScreenMode == kOutGameFullScreen ? options.GetModeList() : supported;
}

void OutGameOption::BuildDropdown(int32_t index) const
{
    VScaleformMovieInstance* movie = GetMovieInstance();
    VScaleformValue choices;
    if (!movie || !movie->CreateArray(choices)) return;
    for (const OutGameDropdownRow& row : kOutGameDropdowns)
    {
        if (row.index != index) continue;
        uint32_t element = 0;
        if (index == kOutGameResolutionDropdown)
        {
            for (const auto& [width, height] : ResolutionList())
                choices.SetElement(element++, VScaleformValue(OS::FormatWide(u"%d X %d", width, height)));
        }
        for (const uint16_t id : row.choices)
        {
            const std::u16string text = GetUIString(id);
            if (!text.empty()) choices.SetElement(element++, VScaleformValue(text));
        }
        InvokeRoot("SetGraphicSettingDropdownMenu", VScaleformValueArg{VScaleformValue(GetUIString(row.title)),
                                                                       VScaleformValue(index), choices,
                                                                       VScaleformValue(true)});
    }
}

void OutGameOption::SelectDropdown(int32_t index, int32_t choice) const
{
    InvokeRoot("SelectedGraphicSettingDropdownMenu", VScaleformValueArg{VScaleformValue(index), VScaleformValue(choice)});
}

void OutGameOption::LoadSettings() const
{
    for (const OutGameDropdownRow& row : kOutGameDropdowns)
    {
        BuildDropdown(row.index);
        SelectDropdown(row.index, m_workingCopy.GetSelectIndex(row.index));
    }
    // Gamma is the screen's own only outside window mode.
    const bool windowed = COptionManager::GetInstance().GetScreenMode() == 0;
    for (const OutGameSliderRow& row : kOutGameSliders)
    {
        const bool enabled = row.index != 2 || !windowed;
        InvokeRoot("SetGraphicSettingSlider",
                   VScaleformValueArg{VScaleformValue(row.index), VScaleformValue(GetUIString(row.title)),
                                      VScaleformValue(m_workingCopy.GetSliderValue(row.index)),
                                      VScaleformValue(enabled ? 1 : 0)});
    }
    std::vector<std::u16string> steps;
    COptionManager::GetInstance().GetExtraChoiceTexts(1, steps);
    steps.resize(4);
    for (const OutGameSliderRow& row : kOutGameStepSliders)
    {
        InvokeRoot("SetGraphicSettingStepSlider",
                   VScaleformValueArg{VScaleformValue(row.index), VScaleformValue(GetUIString(row.title)),
                                      VScaleformValue(steps[0]), VScaleformValue(steps[1]), VScaleformValue(steps[2]),
                                      VScaleformValue(steps[3])});
        InvokeRoot("SelectedGraphicSettingStepSlider",
                   VScaleformValueArg{VScaleformValue(row.index), VScaleformValue(m_workingCopy.GetLevelValue(row.index))});
    }
}

void OutGameOption::RefreshSelections() const
{
    for (int32_t index = 0; index <= kOutGameLastDropdown; ++index)
        SelectDropdown(index, m_workingCopy.GetSelectIndex(index));
    for (int32_t index = 1; index <= kOutGameLastStepSlider; ++index)
        InvokeRoot("SelectedGraphicSettingStepSlider",
                   VScaleformValueArg{VScaleformValue(index), VScaleformValue(m_workingCopy.GetLevelValue(index))});
}

void OutGameOption::CenterPanel()
{
    VScaleformMovieInstance* movie = GetMovieInstance();
    if (!movie) return;
    const COptionManager& options = COptionManager::GetInstance();
    const int32_t screenWidth = options.GetWidth();
    const int32_t screenHeight = options.GetHeight();
    int32_t width = 0;
    int32_t height = 0;
    movie->GetAuthoredSize(width, height);
    SetPosition((screenWidth - width) / 2, (screenHeight - height) / 2 - screenHeight / 20);
}

void OutGameOption::SelectDetectedPreset()
{
    SelectDropdown(kOutGamePresetDropdown, m_workingCopy.DetectPreset());
}

void OutGameOption::onOutgameGraphicSettingDropdownMenuChange(const VOnExternalInterfaceCall& call)
{
    if (!GetVisible()) return;
    const int32_t index = OutGameNumberArg(call, 0);
    const int32_t choice = call.Arg(1).GetInt();
    COptionManager& options = COptionManager::GetInstance();
    CGraphicOption& working = m_workingCopy;
    switch (index)
    {
    case kOutGameScreenModeDropdown:
    {
        working.m_iScreenMode = choice;
        BuildDropdown(kOutGameResolutionDropdown);
        if (choice == kOutGameBorderless)
        {
            const int32_t desktop = options.FindDesktopResolutionIndex();
            if (desktop >= 0)
            {
                SelectDropdown(kOutGameResolutionDropdown, desktop);
                working.m_iResolutionIndex = desktop;
            }
            break;
        }
        const int32_t found = choice == kOutGameFullScreen
                                  ? options.FindModeIndex(working.m_iScreenWidth, working.m_iScreenHeight)
                                  : options.FindSupportedResolutionIndex(working.m_iScreenWidth, working.m_iScreenHeight);
        working.m_iResolutionIndex = found < 0 ? 0 : found;
        SelectDropdown(kOutGameResolutionDropdown, working.m_iResolutionIndex);
        break;
    }
    case kOutGameResolutionDropdown:
    {
        // A choice the list does not hold changes nothing.
        const auto& list = ResolutionList();
        if (choice < 0 || choice >= static_cast<int32_t>(list.size())) break;
        working.m_iResolutionIndex = choice;
        working.m_iScreenWidth = list[static_cast<size_t>(choice)].first;
        working.m_iScreenHeight = list[static_cast<size_t>(choice)].second;
        break;
    }
    case kOutGameShadowTypeDropdown: working.m_iShadowType = choice; break;
    case 3: working.m_byGlowEffect = OutGameSwitchOf(choice); break;
    case 4: working.m_byOutFocus = OutGameSwitchOf(choice); break;
    case 5: working.m_byUseDestroyPhysics = OutGameSwitchOf(choice); break;
    case 6: working.m_byAntiAliasing = OutGameSwitchOf(choice); break;
    case 7: working.m_byVSync = OutGameSwitchOf(choice); break;
    case kOutGamePresetDropdown:
        working.SetPreset(choice);
        RefreshSelections();
        break;
    default: break;
    }
    SelectDetectedPreset();
}

void OutGameOption::onOutgameGraphicSettingStepSliderChange(const VOnExternalInterfaceCall& call)
{
    if (!GetVisible()) return;
    const int32_t index = OutGameNumberArg(call, 0);
    const int32_t value = OutGameNumberArg(call, 1);
    if (index == 1) m_workingCopy.m_iShadowQuality = value;
    if (index == 2) m_workingCopy.m_iObjectVisibilityQuality = value;
    if (index == 3) m_workingCopy.m_iTerrainVisibilityQuality = value;
    SelectDetectedPreset();
}

void OutGameOption::onOutgameGraphicSettingSliderChange(const VOnExternalInterfaceCall& call)
{
    if (!GetVisible()) return;
    const int32_t index = call.Arg(0).GetInt();
    const int32_t value = call.Arg(1).GetInt();
    if (index == 0) m_workingCopy.m_iBrightness = value;
    if (index == 1) m_workingCopy.m_iAspectRatio = value;
    if (index == 2) m_workingCopy.m_iGamma = value;
}

void OutGameOption::ResetToDetectedPreset()
{
    const int32_t detected = COptionManager::GetInstance().GetGraphicPreset();
    m_workingCopy.SetDefault();
    m_workingCopy.SetPreset(detected);
    SelectDropdown(kOutGamePresetDropdown, detected);
    LoadSettings();
}

void OutGameOption::onOutgameReSetClick(const VOnExternalInterfaceCall&)
{
    ResetToDetectedPreset();
}

void OutGameOption::ApplySettings(bool cancel)
{
    COptionManager& options = COptionManager::GetInstance();
    CGraphicOption& current = options.GetGraphicOption();
    const bool changed = current.IsChanged(&m_workingCopy);
    if (changed && cancel) LoadSettings();
    if (changed && !cancel)
    {
        const bool windowGamma = m_workingCopy.m_iScreenMode == 0;
        if (windowGamma) m_workingCopy.m_iGamma = kOutGameWindowGamma;
        options.ApplyChangedGraphicOptions(m_workingCopy);
        if (windowGamma) LoadSettings();
        CenterPanel();
        UIManager::GetInstance().OnResolutionChanged("LoginScene");
    }
    if (changed) current.Save();
    CopyCurrentSettings();
}

void OutGameOption::onOutgameConfirmClick(const VOnExternalInterfaceCall&)
{
    if (!GetVisible()) return;
    ApplySettings(false);
    ShowPanel(false);
}

void OutGameOption::onOutgameCancelClick(const VOnExternalInterfaceCall&)
{
    if (!GetVisible()) return;
    ApplySettings(true);
    ShowPanel(false);
}

void OutGameOption::onOutgameApplyClick(const VOnExternalInterfaceCall&)
{
    if (!GetVisible()) return;
    ApplySettings(false);
}

void OutGameOption::onOutgameCloseClick(const VOnExternalInterfaceCall&)
{
    ShowPanel(false);
}
