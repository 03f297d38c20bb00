// The option dialog's mode and camera page (1), game page (2), key page (5) and chat page (6): what each shows,
// and what a change writes into the option model's objects at once.
#include "GameClient/UI/Option/OptionDialog_cl.h"

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/OptionFiles.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Option/OptionDialogMovie.h"
#include "Platform/OS/Dialog.h"
#include "Platform/OS/Display.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <iterator>
#include <string>

using namespace OptionDialogMovie;

namespace
{
using CameraDropDown = DropDownRow<CControlOption>;
// A row's position is its control number: InitControlPage sends it to the movie, and the change
// handler uses the number that comes back as the index. A choice of item 0 in control 1 therefore
// stores 1 in m_byEvadeAfterDash, because switch rows map item 0 to on, while the same choice in
// control 0 stores 0 in m_iUseGamePad.
const CameraDropDown kCameraDropDowns[] = {
    ItemDropDown<CControlOption>(22110, kListH, &CControlOption::m_iUseGamePad),
    SwitchDropDown<CControlOption>(22111, kListH, &CControlOption::m_byEvadeAfterDash),
    SwitchDropDown<CControlOption>(22104, kListH, &CControlOption::m_byEvadeFromMoveKey),
    SwitchDropDown<CControlOption>(22107, kListH, &CControlOption::m_byCameraLookAtToAttack),
    ItemDropDown<CControlOption>(22113, kListH, &CControlOption::m_iUseCameraInversion),
};
// These three are positions in kCameraDropDowns and must be changed along with it when rows are
// moved or inserted.
constexpr int32_t kUseGamePadControl = 0;
constexpr int32_t kEvadeAfterDashControl = 1;
constexpr int32_t kEvadeFromMoveKeyControl = 2;

// Used with a switch row, so the first text stands for on and the second for off.
constexpr ItemList kFriendRequestList{0, {22016, 22018}};
using GameDropDown = DropDownRow<CGameOption>;
// As with the camera rows, the position is the control number exchanged with the movie. The 26
// rows take the numbers 0 to 25, and the order here must agree with kAkashicControl and
// kLanguageControl.
const GameDropDown kGameDropDowns[] = {
    ItemDropDown<CGameOption>(22202, kListA, &CGameOption::m_iCharacterNameShow),
    ItemDropDown<CGameOption>(22203, kListB, &CGameOption::m_iLeagueNameShow),
    ItemDropDown<CGameOption>(22204, kListA, &CGameOption::m_iCharacterTitleShow),
    ItemDropDown<CGameOption>(22205, kListC, &CGameOption::m_iMonsterNameShow),
    ItemDropDown<CGameOption>(22206, kListC, &CGameOption::m_iMonsterHPShow),
    SwitchDropDown<CGameOption>(22207, kListS, &CGameOption::m_byNPCNameShow),
    ItemDropDown<CGameOption>(22208, kListA, &CGameOption::m_iChattingBubbleShow),
    SwitchDropDown<CGameOption>(22209, kListS, &CGameOption::m_byMyDamageInfoShow),
    SwitchDropDown<CGameOption>(22236, kListS, &CGameOption::m_byMyAttackInfoShow),
    SwitchDropDown<CGameOption>(22210, kListS, &CGameOption::m_byAllyDamageInfoShow),
    SwitchDropDown<CGameOption>(22237, kListS, &CGameOption::m_byAllyAttackInfoShow),
    SwitchDropDown<CGameOption>(22213, kListT, &CGameOption::m_bySkillDitrctionCamera),
    SwitchDropDown<CGameOption>(22214, kListT, &CGameOption::m_byCameraShake),
    ItemDropDown<CGameOption>(22219, kListD, &CGameOption::m_iAkashicModeChange),
    ItemDropDown<CGameOption>(22220, kListE, &CGameOption::m_iSkillNavigation),
    SwitchDropDown<CGameOption>(22221, kListT, &CGameOption::m_byCharacterStateDirection),
    ItemDropDown<CGameOption>(22222, kListG, &CGameOption::m_iMiniMapRotation),
    ItemDropDown<CGameOption>(35003, kListF, &CGameOption::m_iWhisperMsgRecv),
    ItemDropDown<CGameOption>(22226, kListF, &CGameOption::m_iPersonalTradeRecv),
    ItemDropDown<CGameOption>(645, kListF, &CGameOption::m_iPartyInviteRecv),
    ItemDropDown<CGameOption>(646, kListF, &CGameOption::m_iLeagueInviteRecv),
    SwitchDropDown<CGameOption>(641, kFriendRequestList, &CGameOption::m_byFriendRequestRecv),
    ItemDropDown<CGameOption>(640, kListF, &CGameOption::m_iMyInfoPublic),
    SwitchDropDown<CGameOption>(22677, kListS, &CGameOption::m_byShowFPS),
    SwitchDropDown<CGameOption>(22678, kListT, &CGameOption::m_byAutoPickUp),
    ItemDropDown<CGameOption>(22238, kListA, &CGameOption::m_iEchelonMarkShow),
};
// Position of the m_iAkashicModeChange row, the one row of the table that InitGamePage may
// disable.
constexpr int32_t kAkashicControl = 13;
// The first number after the table's last row, 25. The language has no row because its items come
// from OptionFiles and its choice needs a confirmation. A row appended to the table would take 26
// too, so this number has to move with the table's size.
constexpr int32_t kLanguageControl = 26;
constexpr uint16_t kLanguageTitle = 22688;
constexpr uint16_t kLanguagePopup = 49346;
constexpr int32_t kConfirmButton = 0;
constexpr int32_t kAkashicWithPad = 1;
// Compared both with the stored gamepad option and with the chosen item. That works because the
// gamepad row is an item drop-down, which stores the item number unchanged.
constexpr int32_t kPadDrivesGame = 0;

// Ties a slider to the option field it edits. The member pointer lets InitGamePage read and the
// change handler write through the same row.
struct SliderRow
{
    uint16_t title;
    int32_t CGameOption::*value;
};
// The position is the slider number that the movie sends back, so slider 1 edits m_iUIScalePer.
constexpr SliderRow kGameSliders[] = {
    {22215, &CGameOption::m_iCameraSensitivity},
    {22217, &CGameOption::m_iUIScalePer},
    {22223, &CGameOption::m_iMouseSensitivity},
};

constexpr uint16_t kScreenshotInputTitle = 22234;
constexpr uint16_t kScreenshotPathTitle = 22232;
constexpr uint16_t kScreenshotPathButton = 22019;
// Pad capture for the screenshot goes through a regular action, unlike its keyboard capture.
constexpr int32_t kScreenshotAction = CKeyOption::kPrintScreen;
// The screenshot key is captured for the game page without an action of its own.
constexpr int32_t kNoAction = -1;

// Actions shown on the key page that the player cannot change.
bool IsKeyRowEditable(int32_t action)
{
    // Fixed are 10, 29 and the run from 69 to 74 with both ends included, so 68 and 75 can still
    // be changed.
    return action != 10 && action != 29 && (action < 69 || action > 74);
}

// The lists and the titles below share one index, which is also the control number given to
// GetAutoWordFlag and SetAutoWordFlag. The two arrays must keep the same length and order.
constexpr ItemList kChatDropDownLists[] = {kListH, kListI};
constexpr uint16_t kChatDropDownTitles[] = {22602, 22603};
constexpr uint16_t kChatSliderTitles[] = {22655, 22656};
// The movie numbers auto words and macros as one run of entries: auto words come first, from 0,
// and macros follow from kAutoWordCount. Code that turns an entry into a stored text has to make
// this split.
constexpr int32_t kMacroEntryCount = CChattingOption::kAutoWordCount + CChattingOption::kMacroCount;
constexpr int32_t kReadOnlyEntry = 8;
constexpr uint16_t kFirstAutoWordLabel = 22604;
constexpr uint16_t kMacroLabel = 22614;
constexpr size_t kMacroTextLimit = 254;
// The position is the colour's entry number in the chat option, not an order of text ids, which is
// why 542, 35005 and 487 stand in the middle.
constexpr uint16_t kColorLabels[CChattingOption::kColorCount] = {22626, 22628, 22629, 542,   35005, 487,
                                                                 22634, 22638, 22639, 22640, 22641, 22645};
constexpr uint16_t kBannedTitle = 49600;
constexpr uint16_t kBannedText = 49620;
constexpr int32_t kNoBoxId = -1;

// Auto words have consecutive label ids, so entry 3 uses 22607. Macros share one label with a
// number filled in, counted from the read-only entry: a macro at entry 10 is labelled with 2.
std::u16string MacroLabel(int32_t entry)
{
    if (entry < CChattingOption::kAutoWordCount) return GetUIString(static_cast<uint16_t>(kFirstAutoWordLabel + entry));
    return FormatUIString(kMacroLabel, {OS::Utf8ToUtf16(std::to_string(entry - kReadOnlyEntry))});
}

// Macros are stored from index 0, so the auto word count is taken off the entry first. The entry
// must already be in range, as nothing is checked here.
std::u16string StoredMacroText(const CChattingOption& chat, int32_t entry)
{
    if (entry < CChattingOption::kAutoWordCount) return chat.GetAutoWord(entry);
    return chat.GetMacroMessage(entry - CChattingOption::kAutoWordCount);
}

// The option model formats the key name as UTF-8 while the movie calls here take UTF-16, hence the
// conversion.
std::u16string KeyboardText(int32_t keyCode, int32_t modifierCode)
{
    std::string text;
    COptionManager::GetInstance().FormatKeyText(keyCode, modifierCode, text);
    return OS::Utf8ToUtf16(text);
}

// The binding is held in a local variable because FormatPadBinding takes its address. The text
// starts out empty, so an action for which nothing is written shows an empty field.
std::u16string PadText(int32_t action)
{
    const COptionManager& options = COptionManager::GetInstance();
    const PadKeyBinding binding = options.GetKeyOption().GetPadBinding(action);
    std::u16string text;
    options.FormatPadBinding(&binding, &text, false);
    return text;
}

// The screenshot key is a single key code, so kNoKey fills the place of the modifier.
std::u16string ScreenshotKeyText()
{
    return KeyboardText(COptionManager::GetInstance().GetScreenShotKeyCode(), CKeyOption::kNoKey);
}

// Negative indexes are rejected before the cast, which would turn -1 into a very large unsigned
// number. Handlers call this before they use a number from the movie as a table index.
bool IsInRange(int32_t index, size_t count)
{
    return index >= 0 && static_cast<size_t>(index) < count;
}
} // namespace

// ---- page 1: mode and camera ----

void OptionDialog_cl::InitControlPage() const
{
    const CControlOption& control = COptionManager::GetInstance().GetControlOption();
    InvokeRoot("SelectedModeSettingButton", VScaleformValueArg{control.m_iCameraMode});
    InvokeRoot("SelectedModeSettingOpitonButton",
               VScaleformValueArg{control.m_byEvadeFromMoveKey != 0, control.m_byCameraLookAtToAttack != 0});
    // Each row's items are sent before its selection, since the selection is a position in those
    // items.
    for (int32_t index = 0; index < static_cast<int32_t>(std::size(kCameraDropDowns)); ++index)
    {
        const CameraDropDown& row = kCameraDropDowns[index];
        InvokeRoot("SetCameraSettingDropdownMenu",
                   VScaleformValueArg{GetUIString(row.title), index, TextArray(ItemTexts(row.items)), true});
        InvokeRoot("SelectedCameraSettingDropdownMenu", VScaleformValueArg{index, row.Shown(control), true});
    }
    // Must follow the loop: the loop sends each row as enabled, and this call sends the
    // evade-after-dash row again with its real state. In the opposite order the loop would enable
    // a row that has to stay locked.
    ApplyEvadeCoupling();
}

// Evading from the move key requires evading after a dash. While the first is on, the second is
// set to 1 in the option model and its drop-down is disabled. Turning the first off enables the
// drop-down again but leaves the value at 1, as the earlier choice is not remembered. Although
// const, this writes to the option model, so merely showing the page can change the option.
void OptionDialog_cl::ApplyEvadeCoupling() const
{
    CControlOption& control = COptionManager::GetInstance().GetControlOption();
    const CameraDropDown& row = kCameraDropDowns[kEvadeAfterDashControl];
    const bool forced = control.m_byEvadeFromMoveKey != 0;
    if (forced) control.m_byEvadeAfterDash = 1;
    InvokeRoot("SetCameraSettingDropdownMenu", VScaleformValueArg{GetUIString(row.title), kEvadeAfterDashControl,
                                                                  TextArray(ItemTexts(row.items)), !forced});
    // Item 0 is the on position of a switch row, which matches the value 1 stored above.
    if (forced) InvokeRoot("SelectedCameraSettingDropdownMenu", VScaleformValueArg{kEvadeAfterDashControl, 0, false});
}

void OptionDialog_cl::_OnCameraSettingDropdownMenuChange(const VOnExternalInterfaceCall& call)
{
    const int32_t control = NumberArg(call, 0);
    const int32_t item = call.Arg(1).GetInt();
    // The range check has to come before the table is indexed, as the control number comes from
    // the movie.
    if (!IsOpen() || !IsInRange(control, std::size(kCameraDropDowns))) return;
    COptionManager& options = COptionManager::GetInstance();
    kCameraDropDowns[control].Store(options.GetControlOption(), item);
    // Runs after Store because the coupling reads the new value back from the option model.
    if (control == kEvadeFromMoveKeyControl) ApplyEvadeCoupling();
    if (control != kUseGamePadControl) return;
    // Choosing item 0 for the gamepad also sets the akashic mode to 1. This is done before the
    // pages are filled again, so that the game page picks up the new value.
    if (item == kPadDrivesGame) options.GetGameOption().m_iAkashicModeChange = kAkashicWithPad;
    // The game page depends on this option through its akashic row, which is enabled or disabled
    // by GetUseGamePad. Both pages are sent again so that they do not keep showing the state from
    // before the change.
    InitPage(kGamePage);
    InitPage(kKeyPage);
}

// ---- page 2: game ----

void OptionDialog_cl::InitGamePage() const
{
    COptionManager& options = COptionManager::GetInstance();
    const CGameOption& game = options.GetGameOption();
    for (int32_t index = 0; index < static_cast<int32_t>(std::size(kGameDropDowns)); ++index)
    {
        const GameDropDown& row = kGameDropDowns[index];
        // The akashic row is locked while the gamepad option is 0, because choosing that option
        // fixes its value. The other rows are enabled whatever the option is.
        const bool enabled = index != kAkashicControl || options.GetUseGamePad() != kPadDrivesGame;
        InvokeRoot("SetGameSettingDropdownMenu",
                   VScaleformValueArg{GetUIString(row.title), index, TextArray(ItemTexts(row.items)), enabled});
        InvokeRoot("SelectedGameSettingDropdownMenu", VScaleformValueArg{index, row.Shown(game)});
    }
    // The language names are not a choice set or UI texts of an ItemList, so this row is built by
    // hand after the table's rows.
    std::vector<std::u16string> languages;
    OptionFiles::LanguageNames(languages);
    InvokeRoot("SetGameSettingDropdownMenu",
               VScaleformValueArg{GetUIString(kLanguageTitle), kLanguageControl, TextArray(languages), true});
    // The option holds what OptionFiles::LanguageAt returned and not the item itself, so the item
    // to select has to be looked up.
    InvokeRoot("SelectedGameSettingDropdownMenu",
               VScaleformValueArg{kLanguageControl, game.GetSelectIndex(kLanguageControl)});
    // The slider call takes its number before the title, the reverse of the drop-down calls above.
    for (int32_t index = 0; index < static_cast<int32_t>(std::size(kGameSliders)); ++index)
        InvokeRoot("SetGameSettingSlider", VScaleformValueArg{index, GetUIString(kGameSliders[index].title),
                                                              game.*kGameSliders[index].value, 1});
    SendGameInput();
    SendGameFilePath();
    InvokeRoot("SetGameSettingRadioBtnSetting", VScaleformValueArg{game.m_iScreenshotExt});
    InvokeRoot("SetGameSettingRadioBtnMenu",
               VScaleformValueArg{GetUIString(22663), GetUIString(22664), GetUIString(22665)});
}

// One movie call carries both the keyboard text and the pad text. Whoever updates one of them has
// to send the other again, as ShowKeyboardBinding and ShowPadBinding do.
void OptionDialog_cl::SendGameInput() const
{
    InvokeRoot("SetGameSettingInput",
               VScaleformValueArg{GetUIString(kScreenshotInputTitle), ScreenshotKeyText(),
                                  COptionManager::GetInstance().GetPrintScreenPadText()});
}

void OptionDialog_cl::SendGameFilePath() const
{
    // The path is stored as UTF-8 and is converted only for display.
    const std::string& path = COptionManager::GetInstance().GetGameOption().m_strScreenShotPath;
    InvokeRoot("SetGameSettingFilePath", VScaleformValueArg{GetUIString(kScreenshotPathTitle), OS::Utf8ToUtf16(path),
                                                            GetUIString(kScreenshotPathButton)});
}

void OptionDialog_cl::_OnGameSettingDropdownMenuChange(const VOnExternalInterfaceCall& call)
{
    const int32_t control = NumberArg(call, 0);
    const int32_t item = call.Arg(1).GetInt();
    if (!IsOpen()) return;
    // Tested before the range check, since 26 lies outside the table and would otherwise be
    // ignored like an unknown control.
    if (control == kLanguageControl)
    {
        ConfirmLanguage(item);
        return;
    }
    if (IsInRange(control, std::size(kGameDropDowns)))
        kGameDropDowns[control].Store(COptionManager::GetInstance().GetGameOption(), item);
}

// A new language takes effect only once the player has confirmed it.
void OptionDialog_cl::ConfirmLanguage(int32_t item)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    // Without a message box the player cannot confirm, so the language stays as it was.
    if (!box) return;
    // The callback captures only the item number, by value, so it can run after this method has
    // returned and does not depend on the dialog still existing. A button other than
    // kConfirmButton leaves the option untouched.
    box->OpenPopup(kLanguagePopup, kLanguagePopup,
                   [item](int32_t button)
                   {
                       if (button == kConfirmButton)
                           COptionManager::GetInstance().GetGameOption().m_iLanguageIndex =
                               OptionFiles::LanguageAt(item);
                       return true;
                   });
}

void OptionDialog_cl::_OnGameSettingSliderChange(const VOnExternalInterfaceCall& call)
{
    const int32_t control = call.Arg(0).GetInt();
    const int32_t value = call.Arg(1).GetInt();
    // An unknown slider number is dropped here, before it can index kGameSliders.
    if (!IsOpen() || !IsInRange(control, std::size(kGameSliders))) return;
    // The camera reads its sensitivity from the option model, so the change is felt at once.
    COptionManager::GetInstance().GetGameOption().*kGameSliders[control].value = value;
}

void OptionDialog_cl::_OnGameSettingRadioBtnSettingChange(const VOnExternalInterfaceCall& call)
{
    const int32_t format = NumberArg(call, 0);
    // The option is kept to two values: 0 stays 0, and a number such as 2 is stored as 1.
    if (IsOpen()) COptionManager::GetInstance().GetGameOption().m_iScreenshotExt = format != 0 ? 1 : 0;
}

void OptionDialog_cl::_OnGameSettingFilepathBtnClick(const VOnExternalInterfaceCall&)
{
    if (!IsOpen()) return;
    const std::string folder = OS::BrowseForFolder(FormatUIStringMultiByte(kScreenshotInputTitle, {}));
    // A reference into the option model, so the assignment below changes the option itself.
    std::string& stored = COptionManager::GetInstance().GetGameOption().m_strScreenShotPath;
    // An empty result means there is no folder to store, and an unchanged folder needs no update
    // of the movie.
    if (folder.empty() || folder == stored) return;
    stored = folder;
    // Reads the path back from the option model, so it has to follow the assignment.
    SendGameFilePath();
}

void OptionDialog_cl::_OnGameSettingInputClick(const VOnExternalInterfaceCall& call)
{
    if (!IsOpen()) return;
    COptionManager& options = COptionManager::GetInstance();
    // True starts a capture for this page and false ends the one that is running. The -1 stands in
    // place of an action, and ShowKeyboardBinding does not look at the action for the game page.
    if (call.Arg(0).GetBool())
        options.BeginKeyCapture(kGamePage, -1);
    else
        options.ResetCapture();
}

void OptionDialog_cl::_OnGameSettingInputPadClick(const VOnExternalInterfaceCall& call)
{
    if (!IsOpen()) return;
    COptionManager& options = COptionManager::GetInstance();
    // Same switch as for the keyboard, but the capture is given the print screen action.
    if (call.Arg(0).GetBool())
        options.BeginPadCapture(kGamePage, kScreenshotAction);
    else
        options.ResetCapture();
}

// ---- page 5: keys ----

void OptionDialog_cl::InitKeyPage() const
{
    const COptionManager& options = COptionManager::GetInstance();
    // With no texts this gives an empty array of the movie, ready for row objects. It is undefined
    // when the movie is not there, and then there is nothing to fill or to call.
    VScaleformValue rows = TextArray({});
    if (rows.IsUndefined()) return;
    for (int32_t tab = 0; tab < COptionManager::kOptionItemGroupCount; ++tab)
    {
        const auto& group = options.GetOptionItemGroup(tab);
        for (size_t position = 0; position < group.size(); ++position)
        {
            // Disabled entries are left out but still count in the position. If entry 1 of a group
            // is disabled, the rows sent have SubIndex 0, 2, 3 and so on.
            if (!group[position].enabled) continue;
            const int32_t action = group[position].id;
            // Each row needs an object of its own, as the array collects them all before the
            // single call at the end.
            VScaleformValue row = NewObject();
            std::u16string name;
            options.GetKeyOption().GetActionName(action, name);
            // The action id identifies the row from here on: SendKeyRow addresses a row by it, and
            // the key page's click handlers use the number they receive as the action.
            row.SetMember("Index", VScaleformValue(action));
            row.SetMember("TabIndex", VScaleformValue(tab));
            row.SetMember("SubIndex", VScaleformValue(static_cast<int32_t>(position)));
            row.SetMember("KeyName", VScaleformValue(name));
            row.SetMember("KeyValue", VScaleformValue(options.GetKeyText(action)));
            row.SetMember("PadValue", VScaleformValue(PadText(action)));
            row.SetMember("bEnable", VScaleformValue(IsKeyRowEditable(action)));
            rows.PushBack(row);
        }
    }
    InvokeRoot("InitKeySettingInput", VScaleformValueArg{rows});
}

// Updates a single row without building the whole list again. Both texts are parameters because
// one is the newly captured text and the other is read from the option model by the caller.
void OptionDialog_cl::SendKeyRow(int32_t action, const std::u16string& keyText, const std::u16string& padText) const
{
    std::u16string name;
    COptionManager::GetInstance().GetKeyOption().GetActionName(action, name);
    InvokeRoot("SetKeySettingInput", VScaleformValueArg{action, name, keyText, padText, IsKeyRowEditable(action)});
}

// Shows a keyboard text on the page the capture belongs to and fills in the pad text from the
// option model, so that the pad column keeps its content. Pages other than the game and key pages
// are ignored.
void OptionDialog_cl::ShowKeyboardBinding(int32_t page, int32_t action, const char16_t* text)
{
    // A null pointer must be turned away first, because a string cannot be built from it.
    if (!text) return;
    if (page == kGamePage)
        InvokeRoot("SetGameSettingInput", VScaleformValueArg{GetUIString(kScreenshotInputTitle), std::u16string(text),
                                                             COptionManager::GetInstance().GetPrintScreenPadText()});
    else if (page == kKeyPage)
        SendKeyRow(action, text, PadText(action));
}

// The counterpart for the pad: the pad text comes from the parameter and the keyboard text from
// the option model.
void OptionDialog_cl::ShowPadBinding(int32_t page, int32_t action, const char16_t* text)
{
    if (!text) return;
    if (page == kGamePage)
        InvokeRoot("SetGameSettingInput",
                   VScaleformValueArg{GetUIString(kScreenshotInputTitle), ScreenshotKeyText(), std::u16string(text)});
    else if (page == kKeyPage)
        SendKeyRow(action, COptionManager::GetInstance().GetKeyText(action), text);
}

void OptionDialog_cl::_OnKeySettingInputClick(const VOnExternalInterfaceCall& call)
{
    if (!IsOpen()) return;
    COptionManager& options = COptionManager::GetInstance();
    // Here the action comes first and the start flag second, while the game page's handlers get
    // the flag as their first argument.
    if (call.Arg(1).GetBool())
        options.BeginKeyCapture(kKeyPage, NumberArg(call, 0));
    else
        options.ResetCapture();
}

void OptionDialog_cl::_OnKeySettingInputPadClick(const VOnExternalInterfaceCall& call)
{
    const int32_t action = NumberArg(call, 0);
    if (IsOpen() && call.Arg(1).GetBool()) COptionManager::GetInstance().BeginPadCapture(kKeyPage, action);
}

// ---- page 6: chat ----

void OptionDialog_cl::InitChatPage() const
{
    const CChattingOption& chat = COptionManager::GetInstance().GetChatOption();
    for (int32_t index = 0; index < static_cast<int32_t>(std::size(kChatDropDownLists)); ++index)
    {
        InvokeRoot("SetChattingSettingDropdownMenu",
                   VScaleformValueArg{GetUIString(kChatDropDownTitles[index]), index,
                                      TextArray(ItemTexts(kChatDropDownLists[index])), true});
        InvokeRoot("SelectedChattingSettingDropdownMenu", VScaleformValueArg{index, chat.GetAutoWordFlag(index)});
    }
    // Runs over the combined numbering, so auto words and macros are sent by the same method.
    for (int32_t entry = 0; entry < kMacroEntryCount; ++entry)
        SendMacroEntry(entry);
    InvokeRoot("SelectedChattingSettingStepSlider", VScaleformValueArg{chat.GetFontSizeLevel()});
    for (int32_t index = 0; index < static_cast<int32_t>(std::size(kChatSliderTitles)); ++index)
        InvokeRoot("SetChattingSettingSlider",
                   VScaleformValueArg{index, GetUIString(kChatSliderTitles[index]), chat.GetAlpha(index)});
    // Only the low 24 bits go to the movie: a stored 0xFF336699 is sent as 0x336699.
    for (int32_t entry = 0; entry < CChattingOption::kColorCount; ++entry)
        InvokeRoot("onChattingSettingColorPick",
                   VScaleformValueArg{GetUIString(kColorLabels[entry]), entry, chat.GetColor(entry) & 0xFFFFFFu});
}

// Sends one entry from what is stored, which also makes it the way to undo a text typed into the
// field. The last argument is false for entry 8 alone, the entry that cannot be edited. Callers
// make sure the entry is in range.
void OptionDialog_cl::SendMacroEntry(int32_t entry) const
{
    const CChattingOption& chat = COptionManager::GetInstance().GetChatOption();
    InvokeRoot("SetChattingSettingMacroInput",
               VScaleformValueArg{entry, MacroLabel(entry), StoredMacroText(chat, entry), entry != kReadOnlyEntry});
}

void OptionDialog_cl::_OnChattingSettingDropdownMenuChange(const VOnExternalInterfaceCall& call)
{
    const int32_t control = NumberArg(call, 0);
    const int32_t item = call.Arg(1).GetInt();
    if (IsOpen()) COptionManager::GetInstance().GetChatOption().SetAutoWordFlag(control, item);
}

void OptionDialog_cl::_OnChattingSettingSliderChange(const VOnExternalInterfaceCall& call)
{
    const int32_t control = call.Arg(0).GetInt();
    const int32_t value = call.Arg(1).GetInt();
    if (IsOpen()) COptionManager::GetInstance().GetChatOption().SetAlpha(control, value);
}

void OptionDialog_cl::_OnChattingSettingStepSliderChange(const VOnExternalInterfaceCall& call)
{
    const int32_t level = NumberArg(call, 0);
    if (IsOpen()) COptionManager::GetInstance().GetChatOption().SetFontSizeLevel(level);
}

void OptionDialog_cl::_OnChattingSettingMacroInput(const VOnExternalInterfaceCall& call)
{
    const int32_t entry = call.Arg(0).GetInt();
    // The limit applies after the conversion and counts UTF-16 units, so a character that needs a
    // surrogate pair uses two of the 254.
    std::u16string text = OS::Utf8ToUtf16(call.Arg(1).GetString()).substr(0, kMacroTextLimit);
    if (!IsOpen()) return;
    // The filter gets a copy because it may alter its argument. What is compared and stored
    // further down is the player's own text.
    std::u16string filtered = text;
    // The filter belongs to the chat dialog, so the test runs only when that dialog is found. A
    // true result rejects the whole text instead of storing the filtered form.
    if (const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>(); chat && chat->FilterSlang(filtered))
    {
        MessageBoxDialog_cl* box = GetMessageBox();
        if (!box) return;
        MessageBoxRequest request;
        request.title = GetUIString(kBannedTitle);
        request.text = GetUIString(kBannedText);
        request.boxId = kNoBoxId;
        request.button1 = GetUIString(kOkUIText);
        // Gives the button a label even if the UI text yields nothing.
        if (request.button1.empty()) request.button1 = u"OK";
        // The field shows the stored text again once the player has read why.
        request.callback = [entry](int32_t)
        {
            // The dialog is looked up again when the box is answered, since it may be gone by
            // then. The range is tested here because a rejected text returns before the check
            // further down is reached.
            const OptionDialog_cl* dialog = FindDialog<OptionDialog_cl>();
            if (dialog && IsInRange(entry, kMacroEntryCount)) dialog->SendMacroEntry(entry);
            return true;
        };
        box->OpenMessageBox(std::move(request));
        return;
    }
    CChattingOption& chat = COptionManager::GetInstance().GetChatOption();
    // The range test must stand first: it keeps StoredMacroText from being called with a bad
    // entry. A text equal to the stored one is not written again.
    if (!IsInRange(entry, kMacroEntryCount) || text == StoredMacroText(chat, entry)) return;
    // The same split as in StoredMacroText, so a text is written to the place it is later read
    // from.
    if (entry < CChattingOption::kAutoWordCount)
        chat.SetAutoWord(entry, text);
    else
        chat.SetMacroMessage(entry - CChattingOption::kAutoWordCount, text);
}

void OptionDialog_cl::_OnColorPickerConfirmClick(const VOnExternalInterfaceCall& call)
{
    const int32_t entry = NumberArg(call, 0);
    // Read as unsigned, because a colour with its top byte set, such as 0xFF336699, does not fit a
    // signed 32-bit number.
    const uint32_t color = call.Arg(1).GetUInt();
    if (!IsOpen() || !IsInRange(entry, CChattingOption::kColorCount)) return;
    COptionManager::GetInstance().GetChatOption().SetColor(entry, color);
    // Reports the accepted colour back to the movie once it is stored. A call dropped by the check
    // above changes nothing on screen.
    InvokeRoot("onChattingSettingColorUpdate", VScaleformValueArg{entry, color});
}

void OptionDialog_cl::_OnColorPickerClick(const VOnExternalInterfaceCall&)
{
    if (!IsOpen()) return;
    // Fills the top byte of the picked colour, so a pixel read as 0x336699 reaches the picker as
    // 0xFF336699.
    constexpr uint32_t kOpaque = 0xFF000000u;
    InvokeRoot("SetColorPickerColor", VScaleformValueArg{kOpaque | OS::ReadPixelUnderCursor()});
}
