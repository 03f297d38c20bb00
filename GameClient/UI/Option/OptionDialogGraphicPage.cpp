// The option dialog's graphic page (3): it shows and edits the dialog's working copy, which reaches the option
// model only when the dialog commits. The preset drop-down follows the detail values.
#include "GameClient/UI/Option/OptionDialog_cl.h"

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Option/OptionDialogMovie.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <cstdio>
#include <iterator>

using namespace OptionDialogMovie;

namespace
{
// Control numbers are positions in kGraphicDropDowns and also what the movie sends back, so moving
// a row of the table means changing these along with it.
constexpr int32_t kScreenModeControl = 0;
constexpr int32_t kResolutionControl = 1;
constexpr int32_t kAntiAliasingControl = 6;
constexpr int32_t kPresetControl = 8;
constexpr int32_t kGraphicControlCount = 11;
constexpr uint16_t kResolutionTitle = 22303;
constexpr uint16_t kAntiAliasingPopup = 22671;
constexpr uint16_t kTextureQualityPopup = 22682;
constexpr int32_t kBorderlessMode = 1;
constexpr int32_t kFullScreenMode = 2;
constexpr int32_t kWindowMode = 0;
// The movie's step sliders count from 1, so slider n is row n - 1 of kStepSliders; slider 5 is the
// texture quality in row 4.
constexpr int32_t kFirstStepSlider = 1;
constexpr int32_t kLastStepSlider = 5;
constexpr int32_t kTextureQualitySlider = 5;

using GraphicDropDown = DropDownRow<CGraphicOption>;
// The screen mode, resolution and preset rows are chosen by their own steps; their value is shown the same way.
const GraphicDropDown kGraphicDropDowns[kGraphicControlCount] = {
    ItemDropDown<CGraphicOption>(22302, {0, {22022, 22023, 22024}}, &CGraphicOption::m_iScreenMode),
    ItemDropDown<CGraphicOption>(kResolutionTitle, {}, &CGraphicOption::m_iResolutionIndex),
    ItemDropDown<CGraphicOption>(22306, {0, {22031, 22030}}, &CGraphicOption::m_iShadowType),
    SwitchDropDown<CGraphicOption>(22316, kListT, &CGraphicOption::m_byGlowEffect),
    SwitchDropDown<CGraphicOption>(22317, kListT, &CGraphicOption::m_byOutFocus),
    SwitchDropDown<CGraphicOption>(22318, kListT, &CGraphicOption::m_byUseDestroyPhysics),
    SwitchDropDown<CGraphicOption>(22319, kListT, &CGraphicOption::m_byAntiAliasing),
    SwitchDropDown<CGraphicOption>(22320, kListT, &CGraphicOption::m_byVSync),
    ItemDropDown<CGraphicOption>(22305, {0, {22026, 22027, 22028, 22666}}, &CGraphicOption::m_iGraphicQuality),
    SwitchDropDown<CGraphicOption>(22667, kListT, &CGraphicOption::m_byMinimumGraphic),
    SwitchDropDown<CGraphicOption>(22315, kListT, &CGraphicOption::m_byMotionBlur),
};

// A slider is a title and a pointer to the member it edits, so the same row serves to show the
// value and to store it.
struct GraphicSliderRow
{
    uint16_t title;
    int32_t CGraphicOption::*value;
};
constexpr GraphicSliderRow kGraphicSliders[] = {
    {22311, &CGraphicOption::m_iBrightness},
    {22312, &CGraphicOption::m_iAspectRatio},
    {22313, &CGraphicOption::m_iGamma},
};
// The position of the gamma row in kGraphicSliders.
constexpr int32_t kGammaSlider = 2;

// Step sliders 1 to 5.
constexpr GraphicSliderRow kStepSliders[] = {
    {22307, &CGraphicOption::m_iShadowQuality},
    {22309, &CGraphicOption::m_iObjectVisibilityQuality},
    {22310, &CGraphicOption::m_iTerrainVisibilityQuality},
    {22676, &CGraphicOption::m_iParticleQuality},
    {22681, &CGraphicOption::m_iTextureQuality},
};

// The list the resolution drop-down shows: every display mode in full screen or without supported sizes.
const std::vector<COptionManager::Resolution>& ResolutionList(int32_t screenMode)
{
    const COptionManager& options = COptionManager::GetInstance();
    // A resolution index means a position in the list returned here, so it is only meaningful
    // together with the screen mode it was chosen under.
    if (screenMode == kFullScreenMode || options.GetSupportedList().empty()) return options.GetModeList();
    return options.GetSupportedList();
}

std::vector<std::u16string> ResolutionTexts(int32_t screenMode)
{
    std::vector<std::u16string> texts;
    // The texts keep the list's order, so the position picked in the drop-down can be used
    // directly as the resolution index.
    for (const auto& [width, height] : ResolutionList(screenMode))
    {
        // Two numbers of at most 11 characters, the three between them and the terminator need 26,
        // so 32 is enough for any size.
        char text[32];
        std::snprintf(text, sizeof(text), "%d X %d", width, height);
        texts.push_back(OS::Utf8ToUtf16(text));
    }
    return texts;
}

void OpenNotice(uint16_t popupId)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, nullptr);
}
} // namespace

void OptionDialog_cl::InitGraphicPage()
{
    // Detection runs on the working copy itself and before the loop, which then shows the preset
    // row from that same copy.
    SelectGraphicPreset(m_graphicWorking.DetectPreset());
    for (int32_t control = 0; control < kGraphicControlCount; ++control)
    {
        const GraphicDropDown& row = kGraphicDropDowns[control];
        // The table holds no texts for the resolution row because they depend on the display and
        // the screen mode; the other rows use their fixed texts.
        const std::vector<std::u16string> items =
            control == kResolutionControl ? ResolutionTexts(m_graphicWorking.m_iScreenMode) : ItemTexts(row.items);
        // The entries are sent before the selection, so that the chosen position exists when it is
        // selected.
        InvokeRoot("SetGraphicSettingDropdownMenu",
                   VScaleformValueArg{GetUIString(row.title), control, TextArray(items), true});
        InvokeRoot("SelectedGraphicSettingDropdownMenu", VScaleformValueArg{control, row.Shown(m_graphicWorking)});
    }
    // The mode in use comes from the option model, not from the working copy, so a mode merely
    // picked on this page does not change whether gamma can be moved.
    const bool storedWindowMode = COptionManager::GetInstance().GetScreenMode() == kWindowMode;
    for (int32_t control = 0; control < static_cast<int32_t>(std::size(kGraphicSliders)); ++control)
    {
        // The condition covers both tests: in window mode slider 2 gets 0 and is disabled, while
        // sliders 0 and 1 get 1 in every mode.
        const int32_t enabled = control == kGammaSlider && storedWindowMode ? 0 : 1;
        InvokeRoot("SetGraphicSettingSlider",
                   VScaleformValueArg{control, GetUIString(kGraphicSliders[control].title),
                                      m_graphicWorking.*kGraphicSliders[control].value, enabled});
    }
    std::vector<std::u16string> labels;
    COptionManager::GetInstance().GetExtraChoiceTexts(1, labels);
    // Four labels are read below whatever the option model delivers; the resize fills missing ones
    // with empty texts and keeps the indexes valid.
    labels.resize(4);
    for (int32_t control = kFirstStepSlider; control <= kLastStepSlider; ++control)
    {
        InvokeRoot("SetGraphicSettingStepSlider",
                   VScaleformValueArg{control, GetUIString(kStepSliders[control - 1].title), labels[0], labels[1],
                                      labels[2], labels[3]});
    }
    // Titles and labels are in place now, so the sliders can be set to their values.
    SelectGraphicStepSliders();
}

// After a preset: every drop-down and every step slider shows the working copy again.
void OptionDialog_cl::SelectGraphicControls() const
{
    for (int32_t control = 0; control < kGraphicControlCount; ++control)
        InvokeRoot("SelectedGraphicSettingDropdownMenu",
                   VScaleformValueArg{control, kGraphicDropDowns[control].Shown(m_graphicWorking)});
    SelectGraphicStepSliders();
}

void OptionDialog_cl::SelectGraphicStepSliders() const
{
    for (int32_t control = kFirstStepSlider; control <= kLastStepSlider; ++control)
        InvokeRoot("SelectedGraphicSettingStepSlider",
                   VScaleformValueArg{control, m_graphicWorking.*kStepSliders[control - 1].value});
}

// Changes only what the drop-down shows. The working copy is not touched, which lets callers show
// a detected preset without applying it.
void OptionDialog_cl::SelectGraphicPreset(int32_t preset) const
{
    InvokeRoot("SelectedGraphicSettingDropdownMenu", VScaleformValueArg{kPresetControl, preset});
}

void OptionDialog_cl::SendResolutionList() const
{
    // Builds the list from the working copy's screen mode, so that mode has to be set before the
    // call.
    InvokeRoot("SetGraphicSettingDropdownMenu",
               VScaleformValueArg{GetUIString(kResolutionTitle), kResolutionControl,
                                  TextArray(ResolutionTexts(m_graphicWorking.m_iScreenMode)), true});
}

void OptionDialog_cl::ChangeGraphicScreenMode(int32_t mode)
{
    COptionManager& options = COptionManager::GetInstance();
    // The new mode is stored first because SendResolutionList reads it. The list may change with
    // it, so the old index can't be carried over and is determined anew below.
    m_graphicWorking.m_iScreenMode = mode;
    SendResolutionList();
    if (mode == kBorderlessMode)
    {
        const int32_t desktop = options.FindDesktopResolutionIndex();
        if (desktop < 0) return;
        InvokeRoot("SelectedGraphicSettingDropdownMenu", VScaleformValueArg{kResolutionControl, desktop});
        // Only the index moves to the desktop's resolution. Width and height keep the size picked
        // earlier, so a later change to window or full screen searches for that size again.
        m_graphicWorking.m_iResolutionIndex = desktop;
        return;
    }
    const int32_t width = m_graphicWorking.m_iScreenWidth;
    const int32_t height = m_graphicWorking.m_iScreenHeight;
    // The same size can sit at different positions in the two lists: 1920 X 1080 may be entry 7
    // among the display modes and entry 2 among the supported sizes. It is therefore searched by
    // width and height in the list of the new mode.
    const int32_t found = mode == kFullScreenMode ? options.FindModeIndex(width, height)
                                                  : options.FindSupportedResolutionIndex(width, height);
    // A size the new list lacks falls back to the first entry, while the stored width and height
    // stay as they were.
    m_graphicWorking.m_iResolutionIndex = found >= 0 ? found : 0;
    InvokeRoot("SelectedGraphicSettingDropdownMenu",
               VScaleformValueArg{kResolutionControl, m_graphicWorking.m_iResolutionIndex});
}

void OptionDialog_cl::ChangeGraphicResolution(int32_t index)
{
    m_graphicWorking.m_iResolutionIndex = index;
    const auto& list = ResolutionList(m_graphicWorking.m_iScreenMode);
    // The sign is tested before the cast, which would turn a negative index into a huge one. An
    // index outside the list leaves the size unchanged.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
    // The size is kept beside the index because ChangeGraphicScreenMode needs it to find the
    // resolution again in another list.
    m_graphicWorking.m_iScreenWidth = list[static_cast<size_t>(index)].first;
    m_graphicWorking.m_iScreenHeight = list[static_cast<size_t>(index)].second;
}

void OptionDialog_cl::_OnGraphicSettingDropdownMenuChange(const VOnExternalInterfaceCall& call)
{
    const int32_t control = NumberArg(call, 0);
    const int32_t item = call.Arg(1).GetInt();
    // Checked before the control is used as a table index; calls that arrive while the dialog is
    // closed change nothing.
    if (!IsOpen() || control < 0 || control >= kGraphicControlCount) return;
    if (control == kScreenModeControl)
        ChangeGraphicScreenMode(item);
    else if (control == kResolutionControl)
        ChangeGraphicResolution(item);
    else if (control == kPresetControl)
    {
        // A preset changes several detail values at once, so all drop-downs and step sliders are
        // shown again. The other controls change only their own value.
        m_graphicWorking.SetPreset(item);
        SelectGraphicControls();
    }
    else
    {
        // The notice only informs: it opens whichever way the setting is switched, and the value
        // is stored without waiting for an answer.
        if (control == kAntiAliasingControl) OpenNotice(kAntiAliasingPopup);
        kGraphicDropDowns[control].Store(m_graphicWorking, item);
    }
    // The preset shown follows the values; the working copy keeps its own choice.
    CGraphicOption detected = m_graphicWorking;
    // Runs after each kind of change, so altering a single detail value can move the preset
    // drop-down to another entry. Detection works on a scratch copy, and its result goes to the
    // movie alone.
    SelectGraphicPreset(detected.DetectPreset());
}

void OptionDialog_cl::_OnGraphicSettingSliderChange(const VOnExternalInterfaceCall& call)
{
    const int32_t control = call.Arg(0).GetInt();
    const int32_t value = call.Arg(1).GetInt();
    if (!IsOpen() || control < 0 || control >= static_cast<int32_t>(std::size(kGraphicSliders))) return;
    // Brightness, aspect ratio and gamma are stored as they come, and the preset is not detected
    // again for them.
    m_graphicWorking.*kGraphicSliders[control].value = value;
}

void OptionDialog_cl::_OnGraphicSettingStepSliderChange(const VOnExternalInterfaceCall& call)
{
    const int32_t control = NumberArg(call, 0);
    const int32_t step = NumberArg(call, 1);
    if (!IsOpen()) return;
    // A control outside 1 to 5 stores nothing, as the subtraction would otherwise leave the table:
    // slider 1 is row 0 and slider 5 is row 4.
    if (control >= kFirstStepSlider && control <= kLastStepSlider)
        m_graphicWorking.*kStepSliders[control - 1].value = step;
    // Opens on every step of this slider, after the value has been stored.
    if (control == kTextureQualitySlider) OpenNotice(kTextureQualityPopup);
    // The step may have left the preset or completed one, so it is detected again, here on the
    // working copy itself and not on a scratch copy as in the drop-down handler.
    SelectGraphicPreset(m_graphicWorking.DetectPreset());
}
