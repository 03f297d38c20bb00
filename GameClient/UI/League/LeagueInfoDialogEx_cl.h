#pragma once
// Dialog type 55 of the in-game panel (movie "leaguewindow"): the league window with its extensions. The window
// itself grows with its feature; the panel creates it and gives it its movie. What is built of it yet is the
// announcement of a new league level.
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/League/LeagueInfoDialog_cl.h"

class LeagueInfoDialogEx_cl : public UIObjectOf<LeagueInfoDialogEx_cl, LeagueInfoDialog_cl>
{
public:
    static constexpr const char* kClassName = "LeagueInfoDialogEx_cl";
    static constexpr int32_t kDialogType = 55;
    static constexpr DialogSlot kSlot{
        {u"leaguewindow"}, {"LeagueMasterPopup"}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr uint32_t kRefreshLevel = 0x04;

    // The league reached a new level: the chat tells of it, the league inventory takes the level's slots and the
    // level-dependent parts of the window are redrawn.
    void OnLeagueLevelUp();
};
