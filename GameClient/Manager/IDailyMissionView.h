#pragma once
// What the daily mission manager shows, handed in by start-up: the mission tab of the quest journal, the quest
// tracker's mission entries, the main quest alarm line of the in-game panel and the minimap's daily-mission
// alarm, and whether the play scene runs. Each window call does nothing while its window is absent.
#include <cstdint>
#include <string>

struct DailyMissionInfo;

class IDailyMissionView
{
public:
    virtual ~IDailyMissionView() = default;

    // The current scene is the play scene and it is active.
    virtual bool IsPlaySceneRunning() const = 0;
    // The UI text with "{0}" replaced by the argument; empty when the text or the argument is missing.
    virtual std::u16string FormatUIText(uint16_t textId, const std::u16string& argument) const = 0;

    // The countdowns run only while the in-game panel, the journal and the tracker all exist.
    virtual bool HasMissionWindows() const = 0;
    virtual bool HasJournal() const = 0;
    virtual bool IsJournalOpen() const = 0;
    virtual bool HasTracker() const = 0;
    virtual bool HasMiniMap() const = 0;

    virtual void ClearMissionList() = 0;
    virtual void FillMissionList() = 0;
    virtual void AddMissionInfo(const DailyMissionInfo& mission) = 0;
    virtual void SetMissionInfo(int32_t missionId) = 0;

    virtual void ClearAllMissionAlram() = 0;
    virtual void AddMissionAlram(const DailyMissionInfo& mission) = 0;
    virtual void UpdateMissionAlram(const DailyMissionInfo& mission) = 0;
    virtual void RemoveMissionAlram(int32_t missionId, int32_t state) = 0;

    virtual void SetQuestMainAlram(const std::u16string& text) = 0;

    virtual void SetDailyMissionAlarmVisible(bool visible) = 0;
    virtual void SetDailyMissionTalkBoxVisible(bool visible) = 0;
    virtual void SetDailyMissionAlarmText(const std::u16string& text) = 0;
    virtual void SetDailyMissionEventVisible(bool visible) = 0;
};
