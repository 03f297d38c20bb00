/*
 * Fills the quick menu bar and keeps it in step with the server switches, the cursor mode and the
 * world event. OnValueRegistered does the first fill once the root clip is there and marks it with
 * kRuntimeFilled; from then on Update refreshes the mode label and either watches the portal's
 * browser window or polls the counts. SetEnableContents turns a server switch into the state of
 * its button. Expansion and the panel's UI mode are tied both ways: ExpandQuickMenu switches the
 * mode, and OnUIModeChanged folds the bar when the mode has ended.
 */
#include "GameClient/UI/System/QuickMenuDialog_cl.h"

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/OptionFiles.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Manager/CWorldEventManager.h"
#include "GameClient/Manager/WorldEventPeriod.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/Dungeon/RankingListDialog_cl.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <functional>
#include <iterator>
#include <string>
#include <utility>

namespace
{
// The key action each button's label names, by button; the world-event and cash-shop buttons (14 and 15) have
// no key.
constexpr int32_t kNoKeyAction = -1;
// The position is the button's number: button 6 takes action 53, buttons 16 and 17 take 57 and 58.
// The two places without a key must stay, or the last two labels would move onto buttons 14 and
// 15.
constexpr int32_t kButtonKeyActions[] = {42, 44, 43, 45, 46, 48, 53, 47, 49, 50, 51, 56, 52, 54,
                                         kNoKeyAction, kNoKeyAction, 57, 58};
// The texts of the seventeen buttons, by button.
constexpr uint16_t kButtonTexts[] = {49400, 49401, 49402, 49403, 49404, 49408, 49409, 49405, 49406,
                                     29000, 3117,  49407, 31071, 16806, 60104, 47000, 49625};
// The bar's fixed texts: the key names stand as they are, the rest come from the UI strings.
struct FixedText
{
    // A literal wins over the number; textId is read only where literal is null, so the 0 beside a
    // literal is never looked up.
    const char16_t* literal;
    uint16_t textId;
};
// The movie receives these by position, so the order here is part of the call.
constexpr FixedText kFixedTexts[] = {{u"Alt", 0},      {nullptr, 49499}, {u"V", 0},
                                     {nullptr, 45000}, {nullptr, 49411}, {nullptr, 37546},
                                     {nullptr, 2201},  {nullptr, 10014}, {nullptr, 60600}};
// The label of the movement mode and of the cursor mode.
constexpr uint16_t kMoveModeText = 49497;
constexpr uint16_t kCursorModeText = 49498;

// The server switches whose contents the menu offers, and the buttons of the raid ranking and the market.
constexpr int32_t kListenedOptions[] = {
    CServerOptionManager::kAttendanceOption, CServerOptionManager::kRaidOption,
    CServerOptionManager::kCashShopOption, CServerOptionManager::kExchangeOption,
    CServerOptionManager::kBattleOperationOption};
// The switches that the first fill applies when they are off.
constexpr int32_t kSwitchedOffAtFill[] = {CServerOptionManager::kAttendanceOption, CServerOptionManager::kRaidOption,
                                          CServerOptionManager::kCashShopOption};
constexpr int32_t kRaidButton = 14;
constexpr int32_t kMarketButton = 13;
// Buttons the configuration's feature switches show or hide.
struct SwitchedButton
{
    int32_t button;
    int32_t featureSwitch;
};
// Button 10 follows feature switch 0, button 9 switch 1 and button 15 switch 2. They are read
// during the first fill only.
constexpr SwitchedButton kSwitchedButtons[] = {{10, 0}, {9, 1}, {15, 2}};

// Expanding waits while the party auto-search is open; the key guide opens from its own button.
constexpr int32_t kPartyAutoSearchType = 47;
constexpr int32_t kKeyInfoDialogType = 69;
constexpr const char* kMenuSound = "Window_Normal";
constexpr int32_t kSoundOpen = 2;
constexpr int32_t kSoundClose = 3;
// The bar's tooltips are the tooltip table's rows from this number on.
constexpr int64_t kTooltipBase = 20000;
// The configuration switch of the world event's button.
constexpr int32_t kWorldEventButtonSwitch = 6;

// A local static, so the clock exists at its first use whatever the order in which static objects
// are set up. It is empty until SetServerClock fills it.
std::function<int64_t()>& WorldEventServerClock()
{
    static std::function<int64_t()> clock;
    return clock;
}
} // namespace

// Rows whose handler reads Arg(0) ask for one argument; the handlers of the kAnyArgs rows ignore
// what the movie passes.
const MovieCallbackRows<QuickMenuDialog_cl> QuickMenuDialog_cl::kCallbacks = {
    {"onClickQuickMenu", 1, &QuickMenuDialog_cl::_OnClickQuickMenu},
    {"ToggleUIQuickMenu", MovieCallback<QuickMenuDialog_cl>::kAnyArgs, &QuickMenuDialog_cl::_ToggleUIQuickMenu},
    {"onClickKeyInfoBtn", MovieCallback<QuickMenuDialog_cl>::kAnyArgs, &QuickMenuDialog_cl::_OnClickKeyInfoBtn},
    {"onOutQuickMenu", MovieCallback<QuickMenuDialog_cl>::kAnyArgs, &QuickMenuDialog_cl::_OnOutQuickMenu},
    {"onOverQuickMenu", 1, &QuickMenuDialog_cl::_OnOverQuickMenu},
    {"onClickEventBtn", MovieCallback<QuickMenuDialog_cl>::kAnyArgs, &QuickMenuDialog_cl::_OnClickEventBtn},
    {"onEndBattleArenaAlarm", MovieCallback<QuickMenuDialog_cl>::kAnyArgs,
     &QuickMenuDialog_cl::_OnEndBattleArenaAlarm},
    {"onClickWabBtn", 1, &QuickMenuDialog_cl::_OnClickWabBtn},
    {"onClickQuickMenuCashshop", MovieCallback<QuickMenuDialog_cl>::kAnyArgs,
     &QuickMenuDialog_cl::_OnClickQuickMenuCashshop},
};

// With the polled counts back at 0, the next PollNotifyCounts sees any achievement or soul-metry
// count above 0 as a change and draws it again.
void QuickMenuDialog_cl::Initialize()
{
    UIObjectOf::Initialize();
    m_battleArenaAlarm.clear();
    ResetCounts(false);
}

void QuickMenuDialog_cl::Deinitialize()
{
    UIObjectOf::Deinitialize();
    m_battleArenaAlarm.clear();
    ResetCounts(false);
}

void QuickMenuDialog_cl::OnValueRegistered(const char* name)
{
    UIObjectOf::OnValueRegistered(name);
    if (!name || GetRootClipName() != name) return;
    InGamePanel_cl* panel = GetInGamePanel();
    // Looked up at each registration of the root clip, before the filled check. Without a panel
    // the tooltip is null, and hovering a button then shows nothing.
    SetToolTip(panel ? panel->Find<ToolTip_cl>() : nullptr);
    if (GetRuntimeFlags() & kRuntimeFilled) return;
    SetQuickMenuText();
    const CServerOptionManager& switches = CServerOptionManager::GetInstance();
    // Only a switch that is off is applied; for one that is on, nothing is sent and the button
    // keeps the state the movie gave it. The market below is sent either way.
    for (const int32_t option : kSwitchedOffAtFill)
        if (switches.GetServerOption(option) == 0) SetEnableContents(option, false);
    ShowMenuButton(kMarketButton, switches.GetServerOption(CServerOptionManager::kExchangeOption) != 0);
    for (const SwitchedButton& button : kSwitchedButtons)
        ShowMenuButton(button.button, OptionFiles::FeatureSwitch(button.featureSwitch));
    SetMouseType();
    // Set last on purpose: while the flag is missing, SetMouseType skips its comparison with
    // m_cursorModeShown, so a new fill gets its mode label even if the mode has not changed.
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeFilled);
}

void QuickMenuDialog_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    SetMouseType();
    // Counts are not polled during the watch. A change in that time is not lost, since the first
    // poll afterwards compares with the last stored count.
    if (m_browserWatch)
        WatchPortalBrowser();
    else
        PollNotifyCounts();
}

// Without a panel the answer is false, so a caller that needs the panel has to test for it
// separately.
bool QuickMenuDialog_cl::IsItemProcessLocked() const
{
    const InGamePanel_cl* panel = GetInGamePanel();
    return panel && panel->IsItemProcessLocked();
}

void QuickMenuDialog_cl::SetQuickMenuText() const
{
    if (IsItemProcessLocked()) return;
    VScaleformValueArg texts(static_cast<uint32_t>(std::size(kButtonTexts)));
    uint32_t index = 0;
    for (const uint16_t text : kButtonTexts) texts.Set(index++, VScaleformValue(GetUIString(text)));
    InvokeRoot("SetQuickMenuText", texts);
    SetQuickMenuKey();
    SetWabBtnText();
    VScaleformValueArg fixed(static_cast<uint32_t>(std::size(kFixedTexts)));
    index = 0;
    for (const FixedText& text : kFixedTexts)
        fixed.Set(index++, VScaleformValue(text.literal ? std::u16string(text.literal) : GetUIString(text.textId)));
    InvokeRoot("SetText", fixed);
}

// Does nothing without the root clip or the panel, so m_expanded never runs ahead of the movie.
// The party auto-search holds back expanding only; folding goes through while it is open.
void QuickMenuDialog_cl::ExpandQuickMenu(bool expand)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!HasMovieValue(kRootClip) || !panel) return;
    if (expand && IsOpenDialog(panel->DialogOfType(kPartyAutoSearchType))) return;
    // Only a real change is drawn and heard. The mode check further down runs on repeated calls
    // too, and so brings the panel's mode back in line with the bar.
    if (expand != m_expanded)
    {
        // Stored before the mode is toggled: should the toggle lead back here through
        // OnUIModeChanged, the nested call finds the bar already folded and neither redraws nor
        // plays the sound twice.
        m_expanded = expand;
        InvokeRoot("ExpandQuickMenu", VScaleformValueArg{expand});
        if (IUISoundPlayer* sounds = IUISoundPlayer::Get())
            sounds->PlayButtonSound(kMenuSound, expand ? kSoundOpen : kSoundClose);
    }
    // ToggleUIMode is called only when the mode is not the wanted one. An expanded bar needs the
    // UI mode on; a folded one ends it, unless a dialog that uses the cursor is still open.
    if (m_expanded && !panel->IsUIMode())
        panel->ToggleUIMode(false);
    else if (!m_expanded && !panel->IsCursorDialogOpen() && panel->IsUIMode())
        panel->ToggleUIMode(false);
}

// Works in one direction: leaving the UI mode folds the bar, entering it does not expand the bar.
void QuickMenuDialog_cl::OnUIModeChanged()
{
    const InGamePanel_cl* panel = GetInGamePanel();
    if (panel && !panel->IsUIMode()) ExpandQuickMenu(false);
}

void QuickMenuDialog_cl::ResetQuickMenu()
{
    ExpandQuickMenu(false);
    // The arena button follows its server switch at once, while the world event's button stays
    // hidden until RefreshWorldEventButton has checked the period.
    SetOutMenuVisible(kArenaSideButton,
                      CServerOptionManager::GetInstance().GetServerOption(CServerOptionManager::kBattleOperationOption) != 0);
    SetOutMenuVisible(kWorldEventSideButton, false);
}

void QuickMenuDialog_cl::SetMouseType()
{
    const InGamePanel_cl* panel = GetInGamePanel();
    const bool uiMode = panel && panel->IsUIMode();
    // The root clip is looked up by name, so only for a mode the movie has not been shown.
    if ((GetRuntimeFlags() & kRuntimeFilled) && uiMode == m_cursorModeShown) return;
    // Leaves before m_cursorModeShown is stored, so a mode the movie could not be told is tried
    // again in a later frame.
    if (!HasMovieValue(kRootClip)) return;
    m_cursorModeShown = uiMode;
    // The first value is the reverse of the UI mode: true with text 49497 while moving, false with
    // text 49498 while the cursor is shown.
    InvokeRoot("SetMouseType", VScaleformValueArg{VScaleformValue(!uiMode),
                                                  VScaleformValue(GetUIString(uiMode ? kCursorModeText : kMoveModeText))});
}

void QuickMenuDialog_cl::SetQuickMenuToggleUI(bool shown)
{
    if (shown == m_toggleUI) return;
    m_toggleUI = shown;
    InvokeRoot("SetQuickMenuToggleUI", VScaleformValueArg{shown});
    // Adds or removes the bits of kToggleFlags together and leaves the other dialog flags as they
    // are.
    SetDialogFlags(shown ? GetDialogFlags() | kToggleFlags : GetDialogFlags() & ~kToggleFlags);
}

// Null only forgets the text and sends the movie nothing, which suits _OnEndBattleArenaAlarm,
// where the movie itself reports that the alarm is over.
void QuickMenuDialog_cl::SetBattleArenaAlarm(const std::u16string* text)
{
    m_battleArenaAlarm.clear();
    if (!text) return;
    m_battleArenaAlarm = *text;
    InvokeRoot("SetBattleArenaAlarm", VScaleformValueArg{VScaleformValue(text->c_str())});
}

void QuickMenuDialog_cl::_ToggleUIQuickMenu(const VOnExternalInterfaceCall&)
{
    if (!IsItemProcessLocked()) ToggleQuickMenu();
}

void QuickMenuDialog_cl::_OnClickKeyInfoBtn(const VOnExternalInterfaceCall&)
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(kKeyInfoDialogType, nullptr);
}

void QuickMenuDialog_cl::_OnOutQuickMenu(const VOnExternalInterfaceCall&)
{
    CloseToolTip();
}

// The tooltip texts of the buttons follow the tooltip table's numbers from 20000 on.
void QuickMenuDialog_cl::_OnOverQuickMenu(const VOnExternalInterfaceCall& call)
{
    ToolTip_cl* tooltip = GetToolTip();
    GameTableManager* tables = GameTableManager::GetInstance();
    if (!tooltip || !tables) return;
    // Button 3 reads row 20003. The sum is made in 64 bits so that a large index cannot overflow,
    // and an index of -20001 gives -1, which is turned away before the cast to unsigned.
    const int64_t id = static_cast<int64_t>(call.Arg(0).GetInt()) + kTooltipBase;
    if (id < 0 || id > UINT32_MAX) return;
    const tb_Tooltip_String* text = tables->GetTooltipString(static_cast<uint32_t>(id));
    if (!text) return;
    tooltip->ShowStringTooltip({std::u16string(text->texts[0]), std::u16string(text->texts[1])});
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
}

void QuickMenuDialog_cl::_OnClickEventBtn(const VOnExternalInterfaceCall&) {}

void QuickMenuDialog_cl::_OnEndBattleArenaAlarm(const VOnExternalInterfaceCall&)
{
    SetBattleArenaAlarm(nullptr);
}

void QuickMenuDialog_cl::OnMovieReady()
{
    QuillmarshDialogBase_cl::OnMovieReady();
    // The listener is registered by dialog type, not by pointer.
    for (const int32_t option : kListenedOptions) CServerOptionManager::GetInstance().AddListener(option, kDialogType);
}

// The index is a server option, not a button number. Attendance and the cash shop keep their
// buttons on the bar and only change their enabled state; the raid ranking and the market are
// shown or hidden, and the battle operation moves the arena's side button.
void QuickMenuDialog_cl::SetEnableContents(int32_t index, bool enable)
{
    // Without the root clip the whole call is dropped, the ranking window's tabs included.
    if (!HasMovieValue(kRootClip)) return;
    switch (index)
    {
    case CServerOptionManager::kAttendanceOption:
        GetMovieValue(kRootClip).SetMember("checkBtn.enabled", VScaleformValue(enable));
        break;
    case CServerOptionManager::kRaidOption:
        ShowMenuButton(kRaidButton, enable);
        // The ranking window keeps its operation tab; the raid, tower and District 6 tabs follow the switch.
        if (RankingListDialog_cl* ranking = FindDialog<RankingListDialog_cl>())
        {
            ranking->SetTabVisible(RankingListDialog_cl::kOperationPage, true);
            for (const int32_t tab : {RankingListDialog_cl::kRaidPage, RankingListDialog_cl::kTowerPage,
                                      RankingListDialog_cl::kDistrict6Page})
                ranking->SetTabVisible(tab, enable);
        }
        break;
    case CServerOptionManager::kCashShopOption:
        GetMovieValue(kRootClip).SetMember("CashShopBtn.enabled", VScaleformValue(enable));
        break;
    case CServerOptionManager::kExchangeOption:
        ShowMenuButton(kMarketButton, enable);
        break;
    case CServerOptionManager::kBattleOperationOption:
        SetOutMenuVisible(kArenaSideButton, enable);
        break;
    default:
        CDebugLog::GetInstance()->ShowLog(2, "QuickMenuDialog_cl::SetEnableContents invalid index(%d)", index);
    }
}

// The calls are named for the hiding, so the sense is reversed: hiding the market sends
// PushHideBtnIndex with 13, showing it sends PopHideBtnIndex with 13.
void QuickMenuDialog_cl::ShowMenuButton(int32_t button, bool shown) const
{
    InvokeRoot(shown ? "PopHideBtnIndex" : "PushHideBtnIndex", VScaleformValueArg{VScaleformValue(button)});
}

void QuickMenuDialog_cl::SetQuickMenuKey() const
{
    const COptionManager& options = COptionManager::GetInstance();
    VScaleformValueArg labels(static_cast<uint32_t>(std::size(kButtonKeyActions)));
    uint32_t index = 0;
    // A button without a key still sends an empty label, which keeps the labels after it on their
    // own buttons.
    for (const int32_t action : kButtonKeyActions)
        labels.Set(index++, VScaleformValue(action == kNoKeyAction ? std::u16string() : options.GetKeyText(action)));
    InvokeRoot("SetQuickMenuKey", labels);
}

// Replaces the one clock that every world-event check reads. An empty function is allowed and
// makes the time read as 0.
void QuickMenuDialog_cl::SetServerClock(std::function<int64_t()> clock)
{
    WorldEventServerClock() = std::move(clock);
}

void QuickMenuDialog_cl::SetOutMenuVisible(int32_t dialogType, bool visible) const
{
    InvokeRoot("SetOutMenuVisible", VScaleformValueArg{dialogType, visible});
}

// Strictly inside the period, on the clock's whole seconds; a server time not received yet reads as 0.
bool QuickMenuDialog_cl::IsWorldEventRunning()
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_world_event* event =
        tables ? tables->GetWorldEvent(static_cast<uint32_t>(CWorldEventManager::GetInstance().GetEventId())) : nullptr;
    // No tables, or no row for the current event id, counts as not running.
    if (!event) return false;
    const int64_t now = WorldEventServerClock() ? WorldEventServerClock()() : 0;
    const int64_t start = ParseWorldEventTime(event->texts[0], kEventButtonClockLimits);
    const int64_t end = ParseWorldEventTime(event->texts[1], kEventButtonClockLimits);
    // Both ends are excluded: for a period from 1000 to 2000 the button shows from 1001 to 1999.
    // The feature switch must be on as well.
    return OptionFiles::FeatureSwitch(kWorldEventButtonSwitch) && start < now && now < end;
}

// Update does not call this, so the button changes when a caller asks, not at the moment the
// period begins or ends.
void QuickMenuDialog_cl::RefreshWorldEventButton() const
{
    SetOutMenuVisible(kWorldEventSideButton, IsWorldEventRunning());
}
