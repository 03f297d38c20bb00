#pragma once
// HUD widget 24 of the in-game panel (movie "battlekillalarm"): the kill feed of a running arena match. The panel
// creates it and gives it its movie.
#include <string>

#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class BattleArenaKillAlarm_cl : public UIObjectOf<BattleArenaKillAlarm_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr const char* kClassName = "BattleArenaKillAlarm_cl";
    static constexpr int32_t kWidgetIndex = 24;
    static constexpr DialogSlot kSlot{{u"battlekillalarm"}, {}, 0, DialogSlot::kOnDemand};

    // Loads the widget ahead of the match it shows, once.
    void PrepareLoad();
    // A kill line, killer first; before the movie is there the line is dropped and the movie loads.
    void AddKillAlarm(const std::u16string& killerName, int32_t killerClass, const std::u16string& victimName,
                      int32_t victimClass);
};
