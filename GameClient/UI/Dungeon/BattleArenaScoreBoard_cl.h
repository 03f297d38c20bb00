#pragma once
// HUD widget 23 of the in-game panel (movie "battlescoreboard"): the rows of a running arena match. The panel
// creates it and gives it its movie; calls before the movie is there are dropped.
#include <string>

#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class BattleArenaScoreBoard_cl : public UIObjectOf<BattleArenaScoreBoard_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr const char* kClassName = "BattleArenaScoreBoard_cl";
    static constexpr int32_t kWidgetIndex = 23;
    static constexpr DialogSlot kSlot{{u"battlescoreboard"}, {}, 0, DialogSlot::kOnDemand};

    // Loads the widget ahead of the match it shows, once.
    void PrepareLoad();
    // The board's layout (mode and number of rows) and one row of it.
    void SetExtendMode(int32_t mode, int32_t rows);
    void SetBattleScore(int32_t row, int32_t value, int32_t characterClass, int32_t state, const std::u16string& name,
                        int32_t count, int32_t flag);
};
