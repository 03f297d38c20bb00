#pragma once
// HUD widget 24 of the in-game panel (movie "battlekillalarm"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"

class BattleArenaKillAlarm_cl : public QuillmarshUIBase_cl
{
public:
    const char* GetClassName() const override { return "BattleArenaKillAlarm_cl"; }
};
