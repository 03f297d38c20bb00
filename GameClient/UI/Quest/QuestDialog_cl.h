#pragma once
// Dialog type 8 of the in-game panel (movie "quest", a child of the game container, whose root registers under
// "QuestDialog_cl" through "onLoadQuest"): the quest journal. Tab 1 lists the episodes in progress in the journal's
// order and shows the selected one's page (titles, text, rewards, the conditions done and the one to do next with
// its place); tab 2 is the tree of completed main episodes with its own page; tab 3 holds the daily missions of the
// mission manager by category. From it the player gives an episode up, chooses what the quest tracker follows and
// accepts daily missions; the journal changes nothing itself and redraws when the replies' handlers ask it to, at
// most once per burst of quest messages.
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

struct DailyMissionInfo;
struct EpisodeInfo;
struct tb_Quest_Episode;

class QuestDialog_cl : public UIObjectOf<QuestDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "QuestDialog_cl";
    static constexpr UpdatesOnlyWhileOpen<QuestDialog_cl> kUpdatesOnlyWhileOpen{};
    static constexpr const char* kRootClip = "QuestDialog_cl";
    static constexpr const char* kLoadCallback = "onLoadQuest";
    static constexpr int32_t kDialogType = 8;
    static constexpr DialogSlot kSlot{{u"quest"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kWithContainer};
    static const MovieCallbackRows<QuestDialog_cl> kCallbacks;
    // A burst of quest messages is drawn once, this long after its last message.
    static constexpr float kRefreshDelaySeconds = 0.6f;
    static constexpr int32_t kProgressTab = 1;
    static constexpr int32_t kMissionTab = 3;

    // Whether episode a is listed before episode b: main, hidden, sub, then repeatable episodes, the higher
    // required level first within a type.
    static bool QuestListOrder(const EpisodeInfo& a, const EpisodeInfo& b);
    // Season, chapter and episode titles of an episode row; a missing row of the chain leaves its title and the
    // ones above it empty.
    struct EpisodeTitles
    {
        std::u16string season;
        std::u16string chapter;
        std::u16string episode;
    };
    static EpisodeTitles TitlesOf(const tb_Quest_Episode& row, bool logMissingRows);

    // ---- the frame ----
    void Open(VTypedObject* data) override;
    void Close() override;
    void Update(float timeDelta) override;
    // A tab asked for while the movie was loading is selected once it has loaded.
    void ProcessToggleReservation() override;

    // ---- the lists ----
    // With now false only arms the deferred refresh; with true rebuilds both lists and both pages at once.
    void ResetQuestContents(bool now);
    void SelectQuestList(uint32_t episodeId);
    void SelectTab(int32_t tab) const;
    uint32_t GetSelectedEpisode() const { return m_selectedEpisodeId; }
    void SetSelectedEpisode(uint32_t episodeId) { m_selectedEpisodeId = episodeId; }
    uint32_t GetSelectedCompleteId() const { return m_selectedCompleteId; }
    float GetRefreshDelay() const { return m_refreshDelay; }
    int32_t GetCurrentTab() const { return m_currentTab; }

    // ---- the pages ----
    void _SetProcessQuestInfo(uint32_t episodeId) const;
    void _SetCompleteQuestInfo(uint32_t episodeId) const;
    void SetQuestText() const;

    // ---- the daily missions ----
    void ClearMissionList() const;
    // Every mission of the manager but the timed and event ones whose waiting time still runs.
    void RefreshMissionList() const;
    void AddMission(const DailyMissionInfo& mission) const;
    // The row of the mission shows its text, progress, time left, state and tracker box again.
    void SetMissionInfo(int32_t missionId) const;
    // Each category is enabled while the district of its last mission has its share point.
    void RefreshMissionCategory() const;

private:
    static constexpr uint32_t kRuntimeFirstOpenDone = 0x02;

    void OnQuestChangeTab(const VOnExternalInterfaceCall& call);
    void OnClickQuestChackbtn(const VOnExternalInterfaceCall& call);
    void OnClickQuestListSelected(const VOnExternalInterfaceCall& call);
    void OnQuestTreeListClick(const VOnExternalInterfaceCall& call);
    void OnClickQuestGiveupButton(const VOnExternalInterfaceCall& call);
    void OnRewardSelectSlotOver(const VOnExternalInterfaceCall& call);
    void OnRewardSlotOver(const VOnExternalInterfaceCall& call);
    void OnTooltipOut(const VOnExternalInterfaceCall&) { CloseToolTip(); }
    void OnClickMissionAcceptBtn(const VOnExternalInterfaceCall& call);
    void OnClickShowMissionAlrambtn(const VOnExternalInterfaceCall& call);
    void OnMissionRewardSlotOver(const VOnExternalInterfaceCall& call);

    // The in-progress list; the episode to select by default.
    uint32_t BuildProcessQuestList() const;
    void BuildCompleteQuestTree();
    void RegisterTracker(uint32_t episodeId, bool checked) const;
    bool ShowItemTooltip(uint32_t itemId);

    uint32_t m_selectedEpisodeId = 0;
    uint32_t m_selectedCompleteId = 0;
    bool m_refreshing = false;
    int32_t m_currentTab = 0;
    float m_refreshDelay = 0.0f;
};
