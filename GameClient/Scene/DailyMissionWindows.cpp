/*
 * Carries daily mission changes to three separate windows: the journal, the tracker and the mini
 * map, plus a notice drawn through the in-game panel. Most calls run through one template helper
 * that finds the window by type and skips the operation when it is missing. The windows are
 * independent, so a mission change that must appear in both journal and tracker takes a call for
 * each. The query methods let the caller learn beforehand whether a window is there.
 */
#include "GameClient/Scene/DailyMissionWindows.h"

#include "GameClient/System/SceneManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/Quest/QuestAlramDialog_cl.h"
#include "GameClient/UI/Quest/QuestDialog_cl.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"

namespace
{
// The operation runs at most once and before this returns, which is why the lambdas below may
// capture their caller's parameters by reference.
template <class Window, class Operation> void WithDailyMissionWindow(Operation operation)
{
    if (Window* window = FindDialog<Window>()) operation(*window);
}
} // namespace

DailyMissionWindows& DailyMissionWindows::GetInstance()
{
    static DailyMissionWindows instance;
    return instance;
}

bool DailyMissionWindows::IsPlaySceneRunning() const
{
    // The scene is matched by its name, so this literal has to stay equal to the name the scene is
    // registered under.
    return SceneManager::GetInstance().IsCurrentSceneActive("PlayScene");
}

std::u16string DailyMissionWindows::FormatUIText(uint16_t textId, const std::u16string& argument) const
{
    // An empty argument yields an empty string instead of a sentence with a gap in it, so callers
    // can treat empty as nothing to show.
    if (argument.empty()) return {};
    return FormatUIString(textId, {argument});
}

bool DailyMissionWindows::HasMissionWindows() const
{
    // The mini map is not part of this test; HasMiniMap answers for it separately.
    return GetInGamePanel() && HasJournal() && HasTracker();
}

bool DailyMissionWindows::HasJournal() const
{
    return FindDialog<QuestDialog_cl>() != nullptr;
}

// Stricter than HasJournal, which is also true for a journal that exists but is closed.
bool DailyMissionWindows::IsJournalOpen() const
{
    return IsOpenDialog(FindDialog<QuestDialog_cl>());
}

bool DailyMissionWindows::HasTracker() const
{
    return FindDialog<QuestAlramDialog_cl>() != nullptr;
}

bool DailyMissionWindows::HasMiniMap() const
{
    return FindDialog<MiniMapControl_cl>() != nullptr;
}

void DailyMissionWindows::ClearMissionList()
{
    WithDailyMissionWindow<QuestDialog_cl>([](QuestDialog_cl& journal) { journal.ClearMissionList(); });
}

void DailyMissionWindows::FillMissionList()
{
    WithDailyMissionWindow<QuestDialog_cl>([](QuestDialog_cl& journal) { journal.RefreshMissionList(); });
}

void DailyMissionWindows::AddMissionInfo(const DailyMissionInfo& mission)
{
    WithDailyMissionWindow<QuestDialog_cl>([&](QuestDialog_cl& journal) { journal.AddMission(mission); });
}

void DailyMissionWindows::SetMissionInfo(int32_t missionId)
{
    WithDailyMissionWindow<QuestDialog_cl>([&](QuestDialog_cl& journal) { journal.SetMissionInfo(missionId); });
}

void DailyMissionWindows::ClearAllMissionAlram()
{
    WithDailyMissionWindow<QuestAlramDialog_cl>([](QuestAlramDialog_cl& tracker) { tracker.ClearAllMissionAlram(); });
}

void DailyMissionWindows::AddMissionAlram(const DailyMissionInfo& mission)
{
    WithDailyMissionWindow<QuestAlramDialog_cl>([&](QuestAlramDialog_cl& tracker) { tracker.AddMissionAlram(mission); });
}

void DailyMissionWindows::UpdateMissionAlram(const DailyMissionInfo& mission)
{
    WithDailyMissionWindow<QuestAlramDialog_cl>([&](QuestAlramDialog_cl& tracker) { tracker.SetMissionProgress(mission); });
}

// The state is handed to the tracker unchanged; nothing here checks it or the id.
void DailyMissionWindows::RemoveMissionAlram(int32_t missionId, int32_t state)
{
    WithDailyMissionWindow<QuestAlramDialog_cl>([&](QuestAlramDialog_cl& tracker) { tracker.RemoveMissionAlram(missionId, state); });
}

void DailyMissionWindows::SetQuestMainAlram(const std::u16string& text)
{
    // The notice needs the panel itself rather than a dialog, so this bypasses the helper and
    // tests the panel directly.
    if (const InGamePanel_cl* panel = GetInGamePanel()) InGameNotices::SetQuestMainAlram(*panel, text);
}

// Alarm, talk box and event mark are switched separately: hiding one here sends nothing to the
// other two, and setting the alarm text does not request its display.
void DailyMissionWindows::SetDailyMissionAlarmVisible(bool visible)
{
    WithDailyMissionWindow<MiniMapControl_cl>([&](MiniMapControl_cl& minimap) { minimap.SetDailyMissionAlarmVisible(visible); });
}

void DailyMissionWindows::SetDailyMissionTalkBoxVisible(bool visible)
{
    WithDailyMissionWindow<MiniMapControl_cl>([&](MiniMapControl_cl& minimap) { minimap.SetDailyMissionTalkBoxVisible(visible); });
}

void DailyMissionWindows::SetDailyMissionAlarmText(const std::u16string& text)
{
    WithDailyMissionWindow<MiniMapControl_cl>([&](MiniMapControl_cl& minimap) { minimap.SetDailyMissionAlarmText(text); });
}

void DailyMissionWindows::SetDailyMissionEventVisible(bool visible)
{
    WithDailyMissionWindow<MiniMapControl_cl>([&](MiniMapControl_cl& minimap) { minimap.SetDailyMissionEventVisible(visible); });
}
