#pragma once
// HUD widget 23 of the in-game panel (movie "battlescoreboard"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"

class BattleArenaScoreBoard_cl : public QuillmarshUIBase_cl
{
public:
    const char* GetClassName() const override { return "BattleArenaScoreBoard_cl"; }
};
