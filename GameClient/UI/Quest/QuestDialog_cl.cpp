#include "GameClient/UI/Quest/QuestDialog_cl.h"

#include "GameClient/Manager/CDailyMissionMgr.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "Platform/UIRuntime/VScaleformValue.h"

namespace
{
constexpr uint32_t kJournalMsPerSecond = 1000;

std::u16string JournalMissionTitle(const DailyMissionInfo& mission)
{
    return mission.questText ? std::u16string(mission.questText->title) : std::u16string();
}
} // namespace

void QuestDialog_cl::Open(VTypedObject* data)
{
    UIObjectOf::Open(data);
    if (auto* menu = FindDialog<QuickMenuDialog_cl>()) menu->ClearNotifyCount(kDialogType);
}

void QuestDialog_cl::ClearMissionList() const
{
    InvokeRoot("ClearMissionList");
}

void QuestDialog_cl::FillMissionList() const
{
    for (const DailyMissionInfo& mission : CDailyMissionMgr::GetInstance().GetMissions())
    {
        const bool countedDown = mission.GetKind() == tb_Daily_Mission::kTimed ||
                                 mission.GetKind() == tb_Daily_Mission::kEvent;
        if (!countedDown || mission.waitingTime == 0) AddMissionInfo(mission);
    }
}

void QuestDialog_cl::AddMissionInfo(const DailyMissionInfo& mission) const
{
    InvokeRoot("AddMissionInfo",
               VScaleformValueArg{VScaleformValue(mission.GetId()), VScaleformValue(mission.categoryText),
                                  VScaleformValue(JournalMissionTitle(mission)), VScaleformValue(mission.state),
                                  VScaleformValue(mission.progress)});
}

void QuestDialog_cl::SetMissionInfo(int32_t missionId) const
{
    const DailyMissionInfo* mission = CDailyMissionMgr::GetInstance().FindMission(missionId);
    if (!mission) return;
    InvokeRoot("SetMissionInfo",
               VScaleformValueArg{VScaleformValue(missionId), VScaleformValue(mission->state),
                                  VScaleformValue(mission->progress),
                                  VScaleformValue(static_cast<int32_t>(mission->timeLimit / kJournalMsPerSecond))});
}

void QuestDialog_cl::RefreshDailyMissions() const
{
    ClearMissionList();
    FillMissionList();
}

void QuestDialog_cl::ResetQuestContents(int32_t value)
{
    InvokeRoot("QuestContentsReset", VScaleformValueArg{VScaleformValue(value)});
}
