#pragma once
// HUD widget 24 of the in-game panel (movie "battlekillalarm"): the kill feed of a running arena match, one line
// per kill with the killer's and the victim's names and classes. The lines live in the movie; a kill before the
// movie is there starts its load and is dropped.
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
    static constexpr const char* kRootClip = "BattleArenaKillAlarmThis";
    static constexpr const char* kLoadCallback = "onLoadBattleArenaKillAlarm";

    void ProcessToggleReservation() override;
    // The movie shows and hides the feed itself.
    void SetVisible(bool show) override;
    bool GetVisible() const override;

    // Loads the movie ahead of the match, once.
    void EnsureLoaded();
    // A kill line, killer first; the names are the players' own, shown as plain text.
    void AddKillAlarm(const std::u16string& killerName, int32_t killerClass, const std::u16string& victimName,
                      int32_t victimClass);

private:
    bool m_shown = false;
};
