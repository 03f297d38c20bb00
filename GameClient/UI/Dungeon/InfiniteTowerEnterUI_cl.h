#pragma once
// HUD widget 21 of the in-game panel (movie "steelgraveenterance"). Whether it is open is its own flag. The window
// itself grows with its feature; the panel creates it and gives it its movie.
#include <cstdint>

#include "GameClient/UI/Dungeon/OwnOpenFlag.h"
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class InfiniteTowerEnterUI_cl : public UIObjectOf<InfiniteTowerEnterUI_cl, OwnOpenFlag<QuillmarshUIBase_cl>>
{
public:
    static constexpr const char* kClassName = "InfiniteTowerEnterUI_cl";
    static constexpr int32_t kWidgetIndex = 21;
    static constexpr DialogSlot kSlot{{u"steelgraveenterance"}, {}, 0, DialogSlot::kOnDemand};

    // Opening starts the tower panel's stage count again: a new climb begins at the chapter's first stage.
    void SetOpenUI(bool open);

    // The chapter chosen in the entrance's list, which the tower panel shows while the player climbs it.
    int16_t GetSelectedChapterId() const { return m_selectedChapterId; }
    void SetSelectedChapterId(int16_t chapterId) { m_selectedChapterId = chapterId; }

private:
    int16_t m_selectedChapterId = 1;
};
