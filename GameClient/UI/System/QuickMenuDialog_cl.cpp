#include "GameClient/UI/System/QuickMenuDialog_cl.h"

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CAttendanceCheckManager.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/OptionFiles.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Manager/CWorldEventManager.h"
#include "GameClient/Manager/WorldEventPeriod.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/Dungeon/RankingListDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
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
constexpr int32_t kButtonKeyActions[] = {42, 44, 43, 45, 46, 48, 53, 47, 49, 50, 51, 56, 52, 54,
                                         kNoKeyAction, kNoKeyAction, 57, 58};

// The server switches whose contents the menu offers, and the buttons of the raid ranking and the market.
constexpr int32_t kListenedOptions[] = {
    CServerOptionManager::kAttendanceOption, CServerOptionManager::kRaidOption,
    CServerOptionManager::kCashShopOption, CServerOptionManager::kExchangeOption,
    CServerOptionManager::kBattleOperationOption};
constexpr int32_t kRaidButton = 14;
constexpr int32_t kMarketButton = 13;

// The dialog types the menu's buttons report that open with a rule of their own.
constexpr int32_t kMenuQuestType = 8;
constexpr int32_t kMenuStatusType = 16;
constexpr int32_t kMenuRegionalMovementType = 49;
constexpr int32_t kMenuPartySearchType = 45;
constexpr int32_t kMenuLeagueType = 55;
constexpr int32_t kMenuAttendanceType = 59;
constexpr int32_t kMenuExchangeType = 64;
constexpr int32_t kMenuOwnRoomButton = 100;
// The journal's tab the quest and status buttons open it on.
constexpr int32_t kMenuJournalTab = 1;
// The party search waits while the player waits for an arena match.
constexpr uint16_t kMenuArenaMatchingPopup = 29119;
// The configuration switch of the world event's button.
constexpr int32_t kWorldEventButtonSwitch = 6;

std::function<int64_t()>& WorldEventServerClock()
{
    static std::function<int64_t()> clock;
    return clock;
}
} // namespace

const MovieCallbackRows<QuickMenuDialog_cl> QuickMenuDialog_cl::kCallbacks = {
    {"onClickQuickMenu", 1, &QuickMenuDialog_cl::_OnClickQuickMenu},
};

void QuickMenuDialog_cl::OnMovieReady()
{
    QuillmarshDialogBase_cl::OnMovieReady();
    for (const int32_t option : kListenedOptions) CServerOptionManager::GetInstance().AddListener(option, kDialogType);
}

void QuickMenuDialog_cl::SetEnableContents(int32_t index, bool enable)
{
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

void QuickMenuDialog_cl::ShowMenuButton(int32_t button, bool shown) const
{
    InvokeRoot(shown ? "PopHideBtnIndex" : "PushHideBtnIndex", VScaleformValueArg{VScaleformValue(button)});
}

void QuickMenuDialog_cl::SetQuickMenuKey() const
{
    const COptionManager& options = COptionManager::GetInstance();
    VScaleformValueArg labels(static_cast<uint32_t>(std::size(kButtonKeyActions)));
    uint32_t index = 0;
    for (const int32_t action : kButtonKeyActions)
        labels.Set(index++, VScaleformValue(action == kNoKeyAction ? std::u16string() : options.GetKeyText(action)));
    InvokeRoot("SetQuickMenuKey", labels);
}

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
    if (!event) return false;
    const int64_t now = WorldEventServerClock() ? WorldEventServerClock()() : 0;
    const int64_t start = ParseWorldEventTime(event->texts[0], kEventButtonClockLimits);
    const int64_t end = ParseWorldEventTime(event->texts[1], kEventButtonClockLimits);
    return OptionFiles::FeatureSwitch(kWorldEventButtonSwitch) && start < now && now < end;
}

void QuickMenuDialog_cl::RefreshWorldEventButton() const
{
    SetOutMenuVisible(kWorldEventSideButton, IsWorldEventRunning());
}

void QuickMenuDialog_cl::_OnClickQuickMenu(const VOnExternalInterfaceCall& call)
{
    OnClickQuickMenu(call.Arg(0).GetInt());
}

void QuickMenuDialog_cl::OnClickQuickMenu(int32_t dialogType)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel || panel->IsItemProcessLocked()) return;
    switch (dialogType)
    {
    case kMenuOwnRoomButton:
    case kMenuExchangeType:
        // The own room's entry and the market's place rules belong to their own windows, which take no click here.
        return;
    case kMenuQuestType:
    case kMenuStatusType:
        CQuestMgr::GetInstance().SetJournalTab(kMenuJournalTab);
        panel->Toggle(dialogType, LocalPlayerView::Entity());
        return;
    case kMenuPartySearchType:
        if (BattleArenaMatchState::GetInstance().GetMatchState() != 0)
        {
            if (MessageBoxDialog_cl* box = GetMessageBox())
                box->OpenPopup(kMenuArenaMatchingPopup, kMenuArenaMatchingPopup, nullptr);
            return;
        }
        break;
    case kMenuLeagueType:
        if (!CLeagueManager::GetInstance().IsInLeague()) return;
        break;
    case kMenuAttendanceType:
    {
        const CAttendanceCheckManager& attendance = CAttendanceCheckManager::GetInstance();
        if (!attendance.IsAttendanceEnabled() && !attendance.IsPlayTimeEnabled()) return;
        break;
    }
    case kArenaSideButton:
        if (IsOpenDialog(panel->DialogOfType(kMenuRegionalMovementType)))
            panel->Toggle(kMenuRegionalMovementType, nullptr);
        break;
    case kWorldEventSideButton:
        panel->Toggle(dialogType, nullptr);
        RefreshWorldEventButton();
        return;
    default:
        break;
    }
    panel->Toggle(dialogType, nullptr);
}
