#pragma once
// HUD widget 23 of the in-game panel (movie "battlescoreboard"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class BattleArenaScoreBoard_cl : public UIObjectOf<BattleArenaScoreBoard_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr const char* kClassName = "BattleArenaScoreBoard_cl";
    static constexpr int32_t kWidgetIndex = 23;
};
