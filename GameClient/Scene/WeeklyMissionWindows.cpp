/*
 * Carries weekly mission state to the screen and program state back to the mission logic. The
 * queries read a singleton or look a window up and return plain values. Calls to the dialog and
 * the minimap go through one helper, which finds the target window and runs the operation on it at
 * once. A call whose window is missing is dropped, not queued, so a window that appears later
 * knows nothing of it until the caller sends it again.
 */
#include "GameClient/Scene/WeeklyMissionWindows.h"

#include "GameClient/Manager/CWeeklyMissionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/Quest/WeeklyMissionDialog_cl.h"

namespace
{
// Window is named at the call, Operation is deduced from the lambda. The operation runs before
// this function returns, which is why the lambdas below may capture their arguments by reference;
// keeping one for later would leave those references dangling.
template <class Window, class Operation> void WithWeeklyMissionWindow(Operation operation)
{
    if (Window* window = FindDialog<Window>()) operation(*window);
}
} // namespace

WeeklyMissionWindows& WeeklyMissionWindows::GetInstance()
{
    // Built on the first call and shared by every later one; the language makes this
    // initialisation happen once even with several threads.
    static WeeklyMissionWindows instance;
    return instance;
}

bool WeeklyMissionWindows::IsServerTimeKnown() const
{
    // Asked separately because GetServerTime returns a bare number that carries no sign of whether
    // the clock is known.
    return CGameServerTimeManager::GetInstance().IsTimeKnown();
}

int64_t WeeklyMissionWindows::GetServerTime() const
{
    return CGameServerTimeManager::GetInstance().GetServerTime();
}

bool WeeklyMissionWindows::IsPlaySceneReady() const
{
    // The scene is picked by its name as text, so the compiler cannot notice if the name here and
    // the scene's own drift apart.
    return SceneManager::GetInstance().IsCurrentSceneActive("PlayScene");
}

bool WeeklyMissionWindows::HasInGamePanel() const
{
    return GetInGamePanel() != nullptr;
}

int32_t WeeklyMissionWindows::GetMazeKind() const
{
    const tb_Maze_Info* maze = WorldResourceHandler::GetInstance().GetCurrentMazeRow();
    // Without a current maze row the answer is kOutsideMazes, so a caller has to allow for that
    // value before treating the result as a maze's kind.
    return maze ? maze->kind : CWeeklyMissionManager::kOutsideMazes;
}

bool WeeklyMissionWindows::HasDialog() const
{
    return FindDialog<WeeklyMissionDialog_cl>() != nullptr;
}

bool WeeklyMissionWindows::IsDialogShown() const
{
    // Existence is not enough here: a dialog that HasDialog finds may still be closed.
    return IsOpenDialog(FindDialog<WeeklyMissionDialog_cl>());
}

void WeeklyMissionWindows::ToggleDialog()
{
    // The toggle goes through the panel by dialog type, so it does not depend on FindDialog
    // finding the dialog first.
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(WeeklyMissionDialog_cl::kDialogType, nullptr);
}

void WeeklyMissionWindows::ResetDialogLists()
{
    WithWeeklyMissionWindow<WeeklyMissionDialog_cl>([](WeeklyMissionDialog_cl& dialog) { dialog.SetClearList(); });
}

void WeeklyMissionWindows::SetGroupHeader(int32_t groupId, int32_t dayCount, int32_t openDays,
                                          int32_t weekRewardState, int64_t endTime)
{
    WithWeeklyMissionWindow<WeeklyMissionDialog_cl>([&](WeeklyMissionDialog_cl& dialog)
                                       { dialog.SetWeekInfo(groupId, dayCount, openDays, weekRewardState, endTime); });
}

void WeeklyMissionWindows::SetMissionList(int32_t index, const tb_Week_Day& day)
{
    WithWeeklyMissionWindow<WeeklyMissionDialog_cl>([&](WeeklyMissionDialog_cl& dialog) { dialog.SetMissionList(index, day); });
}

void WeeklyMissionWindows::SetDayProgress(int32_t position, int32_t percentage)
{
    // The percentage is passed on as it comes; nothing here limits it to 0 to 100.
    WithWeeklyMissionWindow<WeeklyMissionDialog_cl>([&](WeeklyMissionDialog_cl& dialog)
                                       { dialog.CheckProgress(position, percentage); });
}

void WeeklyMissionWindows::SetDayMark(int32_t position, bool claimable)
{
    WithWeeklyMissionWindow<WeeklyMissionDialog_cl>([&](WeeklyMissionDialog_cl& dialog) { dialog.SetVisibleNewMark(position, claimable); });
}

void WeeklyMissionWindows::SetMissionRewarded(int32_t missionId)
{
    // Missions are named by id here, while the day calls above use a position.
    WithWeeklyMissionWindow<WeeklyMissionDialog_cl>([&](WeeklyMissionDialog_cl& dialog) { dialog.SetCompleteMission(missionId); });
}

void WeeklyMissionWindows::SetWeekRewardState(int32_t state)
{
    WithWeeklyMissionWindow<WeeklyMissionDialog_cl>([&](WeeklyMissionDialog_cl& dialog) { dialog.SetRewardState(state); });
}

bool WeeklyMissionWindows::HasMiniMap() const
{
    return FindDialog<MiniMapControl_cl>() != nullptr;
}

void WeeklyMissionWindows::SetVisibleWeeklyMissionAlarm(bool visible, int32_t groupId, const std::u16string& groupName)
{
    WithWeeklyMissionWindow<MiniMapControl_cl>([&](const MiniMapControl_cl& minimap)
                                               { minimap.SetVisibleWeeklyMissionAlarm(visible, groupId, groupName); });
}

void WeeklyMissionWindows::SetVisibleWeeklyMissionAlarmText(int32_t groupId, bool visible)
{
    // Group first and flag second, the reverse of SetVisibleWeeklyMissionAlarm. bool and int32_t
    // convert to each other silently, so a swapped pair would still compile.
    WithWeeklyMissionWindow<MiniMapControl_cl>([&](const MiniMapControl_cl& minimap)
                                               { minimap.SetVisibleWeeklyMissionAlarmText(groupId, visible); });
}

void WeeklyMissionWindows::SetWeeklyMissionAlarmText(int32_t groupId, const std::u16string& text)
{
    WithWeeklyMissionWindow<MiniMapControl_cl>([&](const MiniMapControl_cl& minimap)
                                               { minimap.SetWeeklyMissionAlarmText(groupId, text); });
}

void WeeklyMissionWindows::SetWeeklyMissionAlarmBtnText(int32_t groupId, const std::u16string& text)
{
    WithWeeklyMissionWindow<MiniMapControl_cl>([&](const MiniMapControl_cl& minimap)
                                               { minimap.SetWeeklyMissionAlarmBtnText(groupId, text); });
}

void WeeklyMissionWindows::SetWeeklyMissionAlarmCount(int32_t groupId, int32_t count)
{
    WithWeeklyMissionWindow<MiniMapControl_cl>([&](const MiniMapControl_cl& minimap)
                                               { minimap.SetWeeklyMissionAlarmCount(groupId, count); });
}
