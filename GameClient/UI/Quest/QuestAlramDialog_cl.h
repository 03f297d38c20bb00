#pragma once
// Dialog type 19 of the in-game panel (movie "questalarm"): the quest tracker. It keeps the tracked quest entries
// and the temporary (hidden-quest) entry, and moves their routes on when the player warps.
#include <cstdint>
#include <memory>
#include <vector>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/Quest/QuestAlram.h"

struct DailyMissionInfo;

class QuestAlramDialog_cl : public UIObjectOf<QuestAlramDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "QuestAlramDialog_cl";
    static constexpr int32_t kDialogType = 19;

    // The player went through the portal of that id: every entry whose current step leads through it moves on.
    void OnWarp(int32_t portalId);
    void ClearAllNavigation();

    QuestAlram& AddTrackedEntry(uint32_t episodeId, int32_t conditionId);
    void SetTemporaryEntry(std::unique_ptr<QuestAlram> entry) { m_temporary = std::move(entry); }
    const std::vector<std::unique_ptr<QuestAlram>>& GetTrackedEntries() const { return m_tracked; }
    QuestAlram* GetTemporaryEntry() const { return m_temporary.get(); }

    // The tracked daily missions, by mission id in the order they were added.
    void ClearAllMissionAlram();
    void AddMissionAlram(const DailyMissionInfo& mission);
    // Its progress bar and its timer.
    void UpdateMissionAlram(const DailyMissionInfo& mission) const;
    void RemoveMissionAlram(int32_t missionId, int32_t state);
    const std::vector<int32_t>& GetMissionEntries() const { return m_missionEntries; }

private:
    template <class Operation> void ForEachEntry(Operation operation);

    std::vector<std::unique_ptr<QuestAlram>> m_tracked;
    std::unique_ptr<QuestAlram> m_temporary;
    std::vector<int32_t> m_missionEntries;
};
