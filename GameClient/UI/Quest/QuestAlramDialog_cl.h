#pragma once
// Dialog type 19 of the in-game panel (movie "questalarm"): the quest tracker. It keeps the tracked quest entries
// and the temporary (hidden-quest) entry, and moves their routes on when the player warps.
#include <cstdint>
#include <memory>
#include <vector>

#include "GameClient/Manager/QuestNavigator.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Quest/QuestAlram.h"

struct HiddenQuestInfo;
class VEventBox;

struct DailyMissionInfo;

class QuestAlramDialog_cl : public UIObjectOf<QuestAlramDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "QuestAlramDialog_cl";
    static constexpr int32_t kDialogType = 19;
    static constexpr DialogSlot kSlot{
        {u"questalarm"}, {}, DialogSlot::kDialogOnScreenFlags, DialogSlot::kWithContainer};
    static constexpr size_t kMaxTrackedEpisodes = 7;
    // Why an episode leaves the tracker.
    static constexpr int32_t kRemovedByPlayer = 0;
    static constexpr int32_t kRemovedCompleted = 1;
    static constexpr int32_t kRemovedFailed = 2;

    // An episode in progress joins the tracker (at most seven, each once); it shows its first quest that is not
    // complete, or none when it is ready to report. False when it was not added.
    bool AddAlram(uint32_t episodeId);
    void RemoveAlram(uint32_t episodeId, int32_t reason);
    // The entry of the quest's episode shows the quest's new state.
    void UpdateConditionAlram(uint32_t conditionId, bool episodeDone);
    void ArrangeAlramBtn() const;
    void ClearAllAlram();
    // The hidden quest of a maze: shown with its header and text, its progress, and its end.
    void ShowHiddenQuest(const HiddenQuestInfo& quest) const;
    void UpdateHiddenQuest(const HiddenQuestInfo& quest) const;
    void EndHiddenQuest(uint8_t result) const;
    bool IsShown(uint32_t episodeId) const { return FindTracked(episodeId) != m_tracked.end(); }

    // The player went through the portal of that id: every entry whose current step leads through it moves on.
    void OnWarp(int32_t portalId);
    void ClearAllNavigation();
    // The compass's portal towards the episode's goal from the player's place: the event box of the route's
    // first warp, or the goal's own box when the player is already in its place; null without the episode, a
    // goal that the quests name, a route or the box.
    VEventBox* QuestNavi(uint32_t episodeId, const NaviLocation& playerPlace);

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
    std::vector<std::unique_ptr<QuestAlram>>::const_iterator FindTracked(uint32_t episodeId) const;

    std::vector<std::unique_ptr<QuestAlram>> m_tracked;
    std::unique_ptr<QuestAlram> m_temporary;
    std::vector<int32_t> m_missionEntries;
    // The warp graph of the tracker's routes, built on first use.
    QuestNavigator m_navigator;
    bool m_navigatorBuilt = false;
};
