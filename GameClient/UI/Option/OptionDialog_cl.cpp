// The option dialog's life: opening takes the baselines, the buttons commit or revert, closing reverts what was
// not applied; the fixed texts and the tabs; the resets. The pages themselves are in OptionDialog*Page.cpp.
#include "GameClient/UI/Option/OptionDialog_cl.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/OptionFiles.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/Option/OptionDialogMovie.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <string>

using OptionDialogMovie::NumberArg;

namespace
{
using Row = MovieCallback<OptionDialog_cl>;
// For rows whose handlers read no argument, so the number the movie passes does not matter.
constexpr int32_t kAnyArguments = Row::kAnyArgs;

// Maze type 1 keeps the player to the mode, graphic and sound pages.
constexpr int32_t kRestrictedMazeType = 1;
// Decides whether the title call announces game pad support, and whether a full reset may choose
// the pad.
constexpr int32_t kGamePadFeatureSwitch = 4;
constexpr const char* kWindowSound = "Window_Normal";
constexpr int32_t kShowsMonsterNames = 1;
constexpr int32_t kWindowScreenMode = 0;
// Written over the edited gamma when window mode is applied.
constexpr int32_t kWindowGamma = 50;
constexpr int32_t kKeyboardMouse = 1;
// The resolution used when the detected preset is 0; other presets keep the resolution already in
// the working copy.
constexpr int32_t kLowPresetWidth = 1024;
constexpr int32_t kLowPresetHeight = 768;

VScaleformValue Text(uint16_t id)
{
    return VScaleformValue(GetUIString(id));
}

// Builds one movie argument list from text ids, in the order given: the ids 2241, 1, 2, 3 become
// arguments 0 to 3. The list is sized from the ids, so a text can be added without touching a
// count.
VScaleformValueArg Texts(std::initializer_list<uint16_t> ids)
{
    VScaleformValueArg args(static_cast<uint32_t>(ids.size()));
    uint32_t index = 0;
    for (const uint16_t id : ids)
        args.Set(index++, Text(id));
    return args;
}

// A maze without a table row counts as unrestricted, so all tabs stay enabled there.
bool InRestrictedMaze()
{
    if (!CPacketParser::GetInstance().IsInMaze()) return false;
    const tb_Maze_Info* maze = WorldResourceHandler::GetInstance().GetCurrentMazeRow();
    return maze && maze->kind == kRestrictedMazeType;
}

// Open switches the player's input off and Close switches it on again, so a new way of closing has
// to pass through Close or the player stays unable to act. Without a player object nothing
// happens.
void SetPlayerInputWhileOpen(bool enabled)
{
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->SetEnableInputProcess(enabled ? 1 : 0);
}

void PlayWindowSound(int32_t variant)
{
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayButtonSound(kWindowSound, variant);
}

// The own player is updated first and then skipped in the loop, so its tag is not refreshed twice
// if the player list holds it too.
void UpdateAllNameTags()
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    if (CMyPlayer* player = objects->GetMyPlayer()) player->UpdateNameTag();
    for (const auto& [id, player] : objects->GetPlayers())
        if (player && player.GetPtr() != objects->GetMyPlayer()) player->UpdateNameTag();
}
} // namespace

// Ties each movie callback name to its handler and argument count. The names are matched as text,
// so their odd capitals must stay as the movie has them. A handler that reads arguments needs the
// count in its row to cover the indexes it uses.
const MovieCallbackRows<OptionDialog_cl> OptionDialog_cl::kCallbacks = {
    {"OptionSettingTab", 1, &OptionDialog_cl::_OnOptionSettingTab},
    {"onApplyClick", kAnyArguments, &OptionDialog_cl::_OnApplyClick},
    {"onConfirmClick", kAnyArguments, &OptionDialog_cl::_OnConfirmClick},
    {"onCancelClick", kAnyArguments, &OptionDialog_cl::_OnCancelClick},
    {"onReSetClick", kAnyArguments, &OptionDialog_cl::_OnReSetClick},
    {"onGameSettingResetClick", kAnyArguments, &OptionDialog_cl::_OnGameSettingResetClick},
    {"onGraphicSettingResetClick", kAnyArguments, &OptionDialog_cl::_OnGraphicSettingResetClick},
    {"onKeySettingResetClick", kAnyArguments, &OptionDialog_cl::_OnKeySettingResetClick},
    {"onChattingSettingResetClick", kAnyArguments, &OptionDialog_cl::_OnChattingSettingResetClick},
    // The mode buttons change no option.
    Row::Ignored("onModeSettingModeChange"),
    Row::Ignored("onModeSettingModeOptionChange"),
    {"onCameraSettingDropdownMenuChange", 2, &OptionDialog_cl::_OnCameraSettingDropdownMenuChange},
    {"onGameSettingDropdownMenuChange", 2, &OptionDialog_cl::_OnGameSettingDropdownMenuChange},
    {"onGameSettingSliderChange", 2, &OptionDialog_cl::_OnGameSettingSliderChange},
    {"onGameSettingRadioBtnSettingChange", 1, &OptionDialog_cl::_OnGameSettingRadioBtnSettingChange},
    {"onGameSettingFilepathBtnClick", kAnyArguments, &OptionDialog_cl::_OnGameSettingFilepathBtnClick},
    {"onGameSettingInputClick", 1, &OptionDialog_cl::_OnGameSettingInputClick},
    {"onGameSettingInputPadClick", 1, &OptionDialog_cl::_OnGameSettingInputPadClick},
    {"onGraphicSettingDropdownMenuChange", 2, &OptionDialog_cl::_OnGraphicSettingDropdownMenuChange},
    {"onGraphicSettingSliderChange", 2, &OptionDialog_cl::_OnGraphicSettingSliderChange},
    {"onGraphicSettingStepSliderChange", 2, &OptionDialog_cl::_OnGraphicSettingStepSliderChange},
    {"onSoundSettingCheckToggle", 2, &OptionDialog_cl::_OnSoundSettingCheckToggle},
    {"onSoundSettingSliderChange", 2, &OptionDialog_cl::_OnSoundSettingSliderChange},
    {"onKeySettingInputClick", 2, &OptionDialog_cl::_OnKeySettingInputClick},
    {"onKeySettingInputPadClick", 2, &OptionDialog_cl::_OnKeySettingInputPadClick},
    {"onChattingSettingDropdownMenuChange", 2, &OptionDialog_cl::_OnChattingSettingDropdownMenuChange},
    {"onChattingSettingSliderChange", 2, &OptionDialog_cl::_OnChattingSettingSliderChange},
    {"onChattingSettingStepSliderChange", 1, &OptionDialog_cl::_OnChattingSettingStepSliderChange},
    {"OnChattingSettingMacroInput", 2, &OptionDialog_cl::_OnChattingSettingMacroInput},
    {"onColorPickerClick", kAnyArguments, &OptionDialog_cl::_OnColorPickerClick},
    {"onColorPickerConfirmClick", 2, &OptionDialog_cl::_OnColorPickerConfirmClick},
};

// Prepares the whole dialog for one session: baselines first, then the tabs, then the values of
// all six pages. Since every page is filled here, switching tabs later needs no refresh.
void OptionDialog_cl::Open(VTypedObject* arg)
{
    QuillmarshDialogBase_cl::Open(arg);
    if (!m_staticTextsSent)
    {
        SendStaticTexts();
        m_staticTextsSent = true;
    }
    SetPlayerInputWhileOpen(false);
    // Must come before the player can edit anything: most pages change the live options directly,
    // and a later copy would take edited values as the state to revert to.
    CopyStoredOptions();
    bool enabled[kPageCount] = {true, true, true, true, true, true};
    if (m_selectedTab == 0) m_selectedTab = kControlPage;
    // Pages count from 1 and the array from 0, hence the "- 1". In a restricted maze the array
    // becomes true, false, true, true, false, false. The remembered tab is replaced as well,
    // because it might be one of the disabled pages.
    if (InRestrictedMaze())
    {
        enabled[kGamePage - 1] = enabled[kKeyPage - 1] = enabled[kChatPage - 1] = false;
        m_selectedTab = kGraphicPage;
    }
    InvokeRoot("SetTabButtonEnable",
               VScaleformValueArg{enabled[0], enabled[1], enabled[2], enabled[3], enabled[4], enabled[5]});
    for (int32_t page = kControlPage; page <= kPageCount; ++page)
        InitPage(page);
    InvokeRoot("SetSelectTab", VScaleformValueArg{m_selectedTab});
    PlayWindowSound(IUISoundPlayer::kWindowOpenVariant);
}

// Every way of closing ends in a revert. After Confirm this changes no stored option, because the
// commit has just made the live values the new baselines; after any other close it undoes the
// edits that were not applied.
void OptionDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    SetPlayerInputWhileOpen(true);
    COptionManager::GetInstance().ResetCapture();
    ApplyChanges(true);
    PlayWindowSound(IUISoundPlayer::kWindowCloseVariant);
}

void OptionDialog_cl::CopyStoredOptions()
{
    COptionManager& options = COptionManager::GetInstance();
    m_controlBaseline = options.GetControlOption();
    m_gameBaseline = options.GetGameOption();
    m_soundBaseline = options.GetSoundOption();
    m_keyBaseline = options.GetKeyOption();
    m_chatBaseline = options.GetChatOption();
    m_graphicWorking = options.GetGraphicOption();
}

// Lets the compare and copy calls work by page number without knowing the option type. The pointer
// refers to a member of this dialog, so it is valid only as long as the dialog; a number outside 1
// to 6 gives null.
const COptionBase* OptionDialog_cl::PageObject(int32_t page) const
{
    switch (page)
    {
    case kControlPage:
        return &m_controlBaseline;
    case kGamePage:
        return &m_gameBaseline;
    case kGraphicPage:
        return &m_graphicWorking;
    case kSoundPage:
        return &m_soundBaseline;
    case kKeyPage:
        return &m_keyBaseline;
    case kChatPage:
        return &m_chatBaseline;
    default:
        return nullptr;
    }
}

void OptionDialog_cl::InitPage(int32_t page)
{
    switch (page)
    {
    case kControlPage:
        InitControlPage();
        break;
    case kGamePage:
        InitGamePage();
        break;
    case kGraphicPage:
        InitGraphicPage();
        break;
    case kSoundPage:
        InitSoundPage();
        break;
    case kKeyPage:
        InitKeyPage();
        break;
    case kChatPage:
        InitChatPage();
        break;
    default:
        break;
    }
}

void OptionDialog_cl::SetGraphicWorkingCopy(const CGraphicOption* option)
{
    if (option) m_graphicWorking = *option;
}

// All pages are compared before any is touched, since both branches then alter the objects being
// compared. Page numbers index the flags directly, so the array has seven slots and slot 0 stays
// false.
void OptionDialog_cl::ApplyChanges(bool revert)
{
    const COptionManager& options = COptionManager::GetInstance();
    bool changed[kPageCount + 1] = {};
    for (int32_t page = kControlPage; page <= kPageCount; ++page)
        changed[page] = options.IsOptionChanged(page, PageObject(page));
    if (revert)
        RevertPages(changed);
    else
        CommitPages(changed);
}

void OptionDialog_cl::RevertPages(const bool (&changed)[kPageCount + 1])
{
    COptionManager& options = COptionManager::GetInstance();
    // The graphic page is left out because its edits never reached the live option; there is
    // nothing to copy back.
    for (const int32_t page : {kControlPage, kGamePage, kSoundPage, kKeyPage, kChatPage})
    {
        if (!changed[page]) continue;
        options.CopyOption(page, PageObject(page));
        InitPage(page);
    }
    // Unapplied graphic edits stay in the working copy until the next opening replaces it.
    if (changed[kGraphicPage]) InitPage(kGraphicPage);
    // Copying the baseline back restores only the stored values. Each channel is therefore set
    // again through the same calls the page uses, so that sounds already playing return to the old
    // switch and volume too.
    if (!changed[kSoundPage]) return;
    for (int32_t channel = 0; channel < CSoundOption::kChannelCount; ++channel)
    {
        const CSoundOption& sound = options.GetSoundOption();
        SetSoundSwitch(channel, sound.IsOn(channel));
        SetSoundVolume(channel, sound.GetVolume(channel));
    }
}

// Tells the users of the options first, saves second and renews the baselines last. The refreshes
// of the quick slots, skills and name tags run on every commit, even when no page changed. Each
// use of the panel tests it for null, so saving also works without one.
void OptionDialog_cl::CommitPages(const bool (&changed)[kPageCount + 1])
{
    COptionManager& options = COptionManager::GetInstance();
    InGamePanel_cl* panel = GetInGamePanel();
    if (const QuickSlotDialog_cl* bar = panel ? panel->Find<QuickSlotDialog_cl>() : nullptr)
    {
        bar->RefreshHotKeyNames();
        bar->UpdateHelperSummonInfo();
    }
    if (const SkillDialog_cl* skills = panel ? panel->Find<SkillDialog_cl>() : nullptr; skills && skills->IsOpen())
        skills->SetKeyTexts();
    UpdateAllNameTags();
    const CGameOption& game = options.GetGameOption();
    const int32_t monsterNames = game.m_iMonsterNameShow;
    // Compares the live value with the baseline, which still holds the value from the last commit
    // or opening. Targets are cleared only on a change to 1: going from 0 to 1 clears them, while
    // staying at 1 or going from 1 to 0 does not.
    if (monsterNames != m_gameBaseline.m_iMonsterNameShow && monsterNames == kShowsMonsterNames && panel)
        if (auto* hud = panel->Find<HeadUpDisplay_cl>()) hud->ClearMonsterTargets(true);
    if (game.m_iMiniMapRotation != m_gameBaseline.m_iMiniMapRotation && panel)
        if (auto* minimap = panel->Find<MiniMapControl_cl>()) minimap->LockCompass(!game.IsMiniMapTurning());
    options.SetMouseSpeed(-1);
    if (changed[kGraphicPage])
    {
        // The window mode has no gamma of its own.
        const bool gammaForced = m_graphicWorking.m_iScreenMode == kWindowScreenMode;
        // The gamma is forced before the copy is applied, and the page is redrawn afterwards so
        // that its slider shows 50 instead of the player's discarded value.
        if (gammaForced) m_graphicWorking.m_iGamma = kWindowGamma;
        // This is where graphic edits leave the working copy. It has to happen before the page is
        // saved and before CopyStoredOptions, which would overwrite the edits with the old stored
        // values.
        options.ApplyChangedGraphicOptions(m_graphicWorking);
        if (gammaForced) InitPage(kGraphicPage);
    }
    // Depends on the current value and not on a change, so every commit with the setting at 0
    // declines whatever requests have gathered since.
    if (game.m_byFriendRequestRecv == 0) CCommunityManager::GetInstance().DeclineAllPendingRequests();
    if (panel) panel->SetUIScale();
    std::string saved;
    for (int32_t page = kControlPage; page <= kPageCount; ++page)
    {
        // Unchanged pages are not written. With pages 2 and 5 changed, two saves are made and the
        // log shows "2,5".
        if (!changed[page]) continue;
        options.SaveOption(page);
        saved += (saved.empty() ? "" : ",") + std::to_string(page);
    }
    if (!saved.empty())
        CDebugLog::GetInstance()->ShowLog(0, "OptionDialog_cl::ApplyChanges>> saved(%s)", saved.c_str());
    if (changed[kKeyPage])
        if (const QuickMenuDialog_cl* menu = panel ? panel->Find<QuickMenuDialog_cl>() : nullptr)
            menu->SetQuickMenuKey();
    // Only the control and game pages lead to this update, and it is sent once even when both
    // changed.
    if (changed[kControlPage] || changed[kGamePage]) options.SendOptionUpdate();
    if (changed[kKeyPage])
        if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->ResetInputMaps();
    // Comes last because the comparisons above need the old baselines. From here on, Cancel
    // returns to the state just committed.
    CopyStoredOptions();
}

void OptionDialog_cl::CloseThroughPanel()
{
    // Toggle works both ways, so the open test keeps a dialog that is already closed from being
    // opened again.
    if (InGamePanel_cl* panel = GetInGamePanel(); panel && IsOpen()) panel->Toggle(kDialogType, nullptr);
}

void OptionDialog_cl::SendStaticTexts() const
{
    InvokeRoot("SetTitle", VScaleformValueArg{Text(61), OptionFiles::FeatureSwitch(kGamePadFeatureSwitch)});
    InvokeRoot("SetTabButton", Texts({22100, 22200, 22300, 22400, 22500, 22600}));
    InvokeRoot("SetButton", Texts({2241, 1, 2, 3}));
    InvokeRoot("SetPageResetButton", Texts({22235, 22321, 22573, 22658}));
    InvokeRoot("SetModeSettingTitle", Texts({22101, 22001, 22000, 22108, 22109, 22112}));
    // The leading number selects the button group: group 0 gets the texts 22102 to 22104, group 1
    // the texts 22105 to 22107.
    InvokeRoot("SetModeSettingButton", VScaleformValueArg{0, Text(22102), Text(22103), Text(22104)});
    InvokeRoot("SetModeSettingButton", VScaleformValueArg{1, Text(22105), Text(22106), Text(22107)});
    InvokeRoot("SetGameSettingTitle", Texts({22201, 22212, 22216, 22224, 141}));
    InvokeRoot("SetGraphicSettingTitle", Texts({22301, 22304}));
    InvokeRoot("SetGraphicOptionDescText", Texts({22670}));
    InvokeRoot("SetSoundSettingTitle", Texts({22401}));
    InvokeRoot("SetKeySettingTitle", Texts({22501, 22515, 22529, 22212, 22542, 22555, 141, 49622, 22110}));
    InvokeRoot("SetKeySettingDis", Texts({22020}));
    InvokeRoot("SetChattingSettingTitle", Texts({22601, 22613, 22625, 22637, 22652, 141}));
    InvokeRoot("SetChattingSettingDefaultMacro", Texts({22021}));
    constexpr uint16_t kFontSizeText = 22032;
    // One format text serves all three steps, with 8, 10 and 12 put in as the font sizes.
    InvokeRoot("SetChattingSettingStepSlider",
               VScaleformValueArg{Text(22654), FormatUIString(kFontSizeText, {u"8"}),
                                  FormatUIString(kFontSizeText, {u"10"}), FormatUIString(kFontSizeText, {u"12"})});
}

// Only remembers the page, so that the next opening starts on it; the movie has made the visible
// switch itself.
void OptionDialog_cl::_OnOptionSettingTab(const VOnExternalInterfaceCall& call)
{
    if (IsOpen()) m_selectedTab = NumberArg(call, 0);
}

void OptionDialog_cl::_OnApplyClick(const VOnExternalInterfaceCall&)
{
    if (IsOpen()) ApplyChanges(false);
}

// The commit must come before the close, because Close reverts whatever still differs from the
// baselines.
void OptionDialog_cl::_OnConfirmClick(const VOnExternalInterfaceCall&)
{
    if (!IsOpen()) return;
    ApplyChanges(false);
    CloseThroughPanel();
}

void OptionDialog_cl::_OnCancelClick(const VOnExternalInterfaceCall&)
{
    if (!IsOpen()) return;
    ApplyChanges(true);
    CloseThroughPanel();
}

// Changes the live option but saves nothing. The baseline keeps the earlier values, so Apply makes
// the defaults lasting and Cancel takes them back; the key and chat resets work the same way.
void OptionDialog_cl::_OnGameSettingResetClick(const VOnExternalInterfaceCall&)
{
    if (!IsOpen()) return;
    COptionManager& options = COptionManager::GetInstance();
    options.GetGameOption().LoadDefault(&options.GetKeyOption());
    InitPage(kGamePage);
}

void OptionDialog_cl::_OnGraphicSettingResetClick(const VOnExternalInterfaceCall&)
{
    if (!IsOpen()) return;
    ResetGraphicToDetectedPreset();
    InitPage(kGraphicPage);
}

// Changes the working copy only, so the defaults reach the game when applied. The resolution is
// written after SetPreset, so a value from the preset cannot replace it: preset 0 ends at 1024 x
// 768, any other preset leaves here unchanged.
void OptionDialog_cl::ResetGraphicToDetectedPreset()
{
    const int32_t preset = COptionManager::GetInstance().GetGraphicPreset();
    m_graphicWorking.SetPreset(preset);
    SelectGraphicPreset(preset);
    if (preset != 0) return;
    m_graphicWorking.m_iScreenWidth = kLowPresetWidth;
    m_graphicWorking.m_iScreenHeight = kLowPresetHeight;
}

void OptionDialog_cl::_OnKeySettingResetClick(const VOnExternalInterfaceCall&)
{
    if (!IsOpen()) return;
    COptionManager::GetInstance().GetKeyOption().LoadDefault();
    InitPage(kKeyPage);
}

void OptionDialog_cl::_OnChattingSettingResetClick(const VOnExternalInterfaceCall&)
{
    if (!IsOpen()) return;
    CChattingOption& chat = COptionManager::GetInstance().GetChatOption();
    chat.LoadDefault();
    // The level is worked out from the font size, so it has to follow LoadDefault; before it, the
    // level would belong to the old size.
    chat.SetFontSizeLevelBySize(chat.GetFontSize());
    InitPage(kChatPage);
}

// Resets all six pages at once, whichever tab is shown, and redraws them together at the end.
// Nothing is saved until the player applies.
void OptionDialog_cl::_OnReSetClick(const VOnExternalInterfaceCall&)
{
    if (!IsOpen()) return;
    COptionManager& options = COptionManager::GetInstance();
    options.GetControlOption().LoadDefault();
    options.GetGameOption().LoadDefault();
    m_graphicWorking.LoadDefault();
    // Follows the general graphic defaults so that the preset detected for this machine has the
    // last word.
    ResetGraphicToDetectedPreset();
    options.GetSoundOption().LoadDefault();
    options.GetKeyOption().LoadDefault();
    CChattingOption& chat = options.GetChatOption();
    chat.LoadDefault();
    chat.SetFontSizeLevelBySize(chat.GetFontSize());
    // The pad is chosen only if the feature is on and a pad is connected, giving 0; if either is
    // missing the value is 1, keyboard and mouse.
    const bool padInUse = OptionFiles::FeatureSwitch(kGamePadFeatureSwitch) && options.IsPadConnected();
    options.SetUseGamePad(padInUse ? 0 : kKeyboardMouse);
    for (int32_t page = kControlPage; page <= kPageCount; ++page)
        InitPage(page);
}
