#pragma once
// Dialog type 8 of the in-game panel (movie "quest"). The window itself grows with its feature; the panel creates it and gives it its movie.
// Its mission tab lists the daily missions of the mission manager, which it reads directly.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

struct DailyMissionInfo;

class QuestDialog_cl : public UIObjectOf<QuestDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "QuestDialog_cl";
    static constexpr int32_t kDialogType = 8;
    static constexpr DialogSlot kSlot{{u"quest"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kWithContainer};

    // Every opening clears the quick menu's count of accepted episodes.
    void Open(VTypedObject* data) override;

    // Empties the journal's contents; the journal fills them again from the quest model when it is drawn.
    void ResetQuestContents(int32_t value);
    uint32_t GetSelectedEpisode() const { return m_selectedEpisode; }
    void SetSelectedEpisode(uint32_t episodeId) { m_selectedEpisode = episodeId; }


    void ClearMissionList() const;
    // Every mission of the manager but the timed and event ones whose waiting time still runs.
    void FillMissionList() const;
    void AddMissionInfo(const DailyMissionInfo& mission) const;
    // The row of the mission shows its state, progress and time left again.
    void SetMissionInfo(int32_t missionId) const;
    void RefreshDailyMissions() const;

private:
    uint32_t m_selectedEpisode = 0;
};
