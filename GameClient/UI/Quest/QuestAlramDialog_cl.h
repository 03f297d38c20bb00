#pragma once
// Dialog type 19 of the in-game panel (movie "questalarm", a child of the game container, whose clip registers as
// "QuestAlram" through "onLoadQuestAlarm"): the quest tracker. It shows up to seven episodes the server tracks,
// one temporary entry for an untracked episode that has just made progress, the tracked daily missions and the
// hidden quest of a maze; each quest entry shows its condition, its progress and its navigation, which a pass of
// the engine's per-frame callback (at most every 0.2 s) keeps up to date. The tracker sends requests only; it
// changes when the replies and quest messages arrive.
#include <cstdint>
#include <memory>
#include <vector>

#include "GameClient/Manager/PerFrameCallbackHandler.h"
#include "GameClient/Manager/QuestNavigator.h"
#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Quest/QuestAlram.h"

struct DailyMissionInfo;
struct EpisodeInfo;
struct HiddenQuestInfo;
class VEventBox;

class QuestAlramDialog_cl : public UIObjectOf<QuestAlramDialog_cl, QuillmarshDialogBase_cl>, public PerFrameCallbackHandler
{
public:
    static constexpr const char* kClassName = "QuestAlramDialog_cl";
    static constexpr const char* kRootClip = "QuestAlram";
    static constexpr const char* kLoadCallback = "onLoadQuestAlarm";
    static constexpr int32_t kDialogType = 19;
    static constexpr DialogSlot kSlot{
        {u"questalarm"}, {}, DialogSlot::kDialogOnScreenFlags, DialogSlot::kWithContainer};
    static const MovieCallbackRows<QuestAlramDialog_cl> kCallbacks;
    static constexpr size_t kMaxTrackedEpisodes = 7;
    static constexpr float kUpdateSeconds = 0.2f;
    // Why an episode leaves the tracker.
    static constexpr int32_t kRemovedByPlayer = 0;
    static constexpr int32_t kRemovedCompleted = 1;
    static constexpr int32_t kRemovedFailed = 2;

    void Open(VTypedObject* data) override;
    void UnregisterCallbacks() override;
    // The per-frame pass.
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    // ---- the quest entries ----
    // An episode joins the tracker (at most seven, each once) after being shown as the temporary entry when it is
    // not tracked; it shows its first condition that is not complete, or its completion text.
    void AddQuestAlram(const EpisodeInfo& episode);
    void ShowTempAlram(const EpisodeInfo& episode);
    void RemoveQuestAlram(uint32_t episodeId, int32_t reason);
    // The entries of the condition's episode show the condition's new state.
    void UpdateQuestAlram(uint32_t conditionId, bool episodeCompleted);
    // Every tracked episode of the quest manager again, once the zone is ready.
    void RefreshQuestAlram();
    void ClearAllAlram();
    void ArrangeAlramBtn() const;
    bool IsShown(uint32_t episodeId) const { return FindTracked(episodeId) != m_tracked.end(); }
    // The zone changes: the contents wait until it is ready.
    void SetReady(bool ready) { m_ready = ready; }
    bool IsReady() const { return m_ready; }

    // ---- the hidden quest of a maze ----
    void ShowHiddenQuestAlram(const HiddenQuestInfo& quest) const;
    void UpdateHideHiddenQuestAlram(const HiddenQuestInfo& quest) const;
    void HideHiddenQuestAlram(bool hide) const;
    void ShowAlram(bool shown) const;

    // ---- navigation ----
    // The player went through the portal (or event box) of that id: every entry whose current step leads
    // through it moves on.
    void OnWarp(int32_t portalId);
    void OnMazePortalWarp(int32_t portalId);
    void OnEventBoxWarp(int32_t boxId);
    void RebuildAllNavigation();
    void ClearAllNavigation();
    // The compass's portal towards the episode's goal from the player's place: the event box of the route's
    // first warp, or the goal's own box when the player is already in its place; null without the episode, a
    // goal, a route or the box.
    VEventBox* QuestNavi(uint32_t episodeId, const NaviLocation& playerPlace);

    QuestAlram& AddTrackedEntry(uint32_t episodeId, int32_t conditionId);
    QuestAlram& AddTrackedEntry(std::unique_ptr<QuestAlram> entry);
    void SetTemporaryEntry(std::unique_ptr<QuestAlram> entry) { m_temporary = std::move(entry); }
    const std::vector<std::unique_ptr<QuestAlram>>& GetTrackedEntries() const { return m_tracked; }
    QuestAlram* GetTemporaryEntry() const { return m_temporary.get(); }

    // ---- the daily missions ----
    void RefreshMissionAlram();
    void ClearAllMissionAlram();
    void AddMissionAlram(const DailyMissionInfo& mission);
    // Its progress bar and, for a timed mission, its timer.
    void SetMissionProgress(const DailyMissionInfo& mission) const;
    void RemoveMissionAlram(int32_t missionId, int32_t state);
    int32_t GetMissionAlramCount() const { return m_missionAlramCount; }

private:
    static constexpr uint32_t kRuntimeFirstOpenDone = 0x02;
    static constexpr uint32_t kRuntimeIconOver = 0x01;

    template <class Operation> void ForEachEntry(Operation operation);
    std::vector<std::unique_ptr<QuestAlram>>::const_iterator FindTracked(uint32_t episodeId) const;
    std::unique_ptr<QuestAlram> NewEntry(const EpisodeInfo& episode);
    bool InvokeAddQuestAlarm(const EpisodeInfo& episode) const;
    void SetString() const;
    void UpdateNavigation();
    QuestNavigator& Navigator();

    void OnClickQuestCloseAlarmBtn(const VOnExternalInterfaceCall& call);
    void OnClickQuestAddAlramBtn(const VOnExternalInterfaceCall& call);
    void OnReleaseTempAlram(const VOnExternalInterfaceCall&) { m_temporary.reset(); }
    void OnClickQuestAlram(const VOnExternalInterfaceCall& call);
    void OnClickMissionCloseAlarmBtn(const VOnExternalInterfaceCall& call);
    void OnMouseOverQuestAlramItemIcon(const VOnExternalInterfaceCall& call);
    void OnMouseOutQuestAlramItemIcon(const VOnExternalInterfaceCall& call);

    std::vector<std::unique_ptr<QuestAlram>> m_tracked;
    std::unique_ptr<QuestAlram> m_temporary;
    int32_t m_missionAlramCount = 0;
    bool m_ready = true;
    float m_lastUpdateTime = 0.0f;
    // The warp graph of the tracker's routes, built from the warp table on first use.
    QuestNavigator m_navigator;
    bool m_navigatorBuilt = false;
};
