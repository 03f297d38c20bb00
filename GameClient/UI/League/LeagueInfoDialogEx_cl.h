#pragma once
// Dialog type 55 of the in-game panel (movie "leaguewindow"): the league window with its extensions. The window
// itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/League/LeagueInfoDialog_cl.h"

class LeagueInfoDialogEx_cl : public LeagueInfoDialog_cl
{
public:
    const char* GetClassName() const override { return "LeagueInfoDialogEx_cl"; }
};
