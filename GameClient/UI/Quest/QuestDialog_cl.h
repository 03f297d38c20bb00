#pragma once
// Dialog type 8 of the in-game panel (movie "quest"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class QuestDialog_cl : public UIObjectOf<QuestDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "QuestDialog_cl";
    static constexpr int32_t kDialogType = 8;

    // Empties the journal's contents; the journal fills them again from the quest model when it is drawn.
    void ResetQuestContents(int32_t value);
    uint32_t GetSelectedEpisode() const { return m_selectedEpisode; }
    void SetSelectedEpisode(uint32_t episodeId) { m_selectedEpisode = episodeId; }

private:
    uint32_t m_selectedEpisode = 0;
};
