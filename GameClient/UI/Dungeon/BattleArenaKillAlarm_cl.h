#pragma once
// HUD widget 24 of the in-game panel (movie "battlekillalarm"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class BattleArenaKillAlarm_cl : public UIObjectOf<BattleArenaKillAlarm_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr const char* kClassName = "BattleArenaKillAlarm_cl";
    static constexpr int32_t kWidgetIndex = 24;
};
