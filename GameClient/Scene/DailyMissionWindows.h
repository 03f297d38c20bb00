#pragma once
// The windows of the daily missions in the play scene: the quest journal, the quest tracker, the in-game
// panel's main quest alarm and the minimap, each found anew on every call.
#include "GameClient/Manager/IDailyMissionView.h"

class DailyMissionWindows final : public IDailyMissionView
{
public:
    static DailyMissionWindows& GetInstance();

    bool IsPlaySceneRunning() const override;
    std::u16string FormatUIText(uint16_t textId, const std::u16string& argument) const override;
    bool HasMissionWindows() const override;
    bool HasJournal() const override;
    bool IsJournalOpen() const override;
    bool HasTracker() const override;
    bool HasMiniMap() const override;
    void ClearMissionList() override;
    void FillMissionList() override;
    void AddMissionInfo(const DailyMissionInfo& mission) override;
    void SetMissionInfo(int32_t missionId) override;
    void ClearAllMissionAlram() override;
    void AddMissionAlram(const DailyMissionInfo& mission) override;
    void UpdateMissionAlram(const DailyMissionInfo& mission) override;
    void RemoveMissionAlram(int32_t missionId, int32_t state) override;
    void SetQuestMainAlram(const std::u16string& text) override;
    void SetDailyMissionAlarmVisible(bool visible) override;
    void SetDailyMissionTalkBoxVisible(bool visible) override;
    void SetDailyMissionAlarmText(const std::u16string& text) override;
    void SetDailyMissionEventVisible(bool visible) override;
};
