#pragma once
// Dialog type 55 of the in-game panel (movie "leaguewindow"): the league window with its extensions. The window
// itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/League/LeagueInfoDialog_cl.h"

class LeagueInfoDialogEx_cl : public UIObjectOf<LeagueInfoDialogEx_cl, LeagueInfoDialog_cl>
{
public:
    static constexpr const char* kClassName = "LeagueInfoDialogEx_cl";
    static constexpr int32_t kDialogType = 55;
};
