#pragma once
// HUD widget 8 of the in-game panel (movie "casualraidtimer"): the countdown of a timed maze with its plus time.
// It counts the countdown down itself and hides when it runs out. A setter before the movie is there keeps its
// value and loads the movie, which then gets the countdown and the plus time again.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class CasualRaidTimerUI_cl : public UIObjectOf<CasualRaidTimerUI_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr const char* kClassName = "CasualRaidTimerUI_cl";
    static constexpr const char* kRootClip = "CasualraidTimer";
    static constexpr const char* kLoadCallback = "onLoadCasualraidTimer";
    static constexpr int32_t kWidgetIndex = 8;
    static constexpr DialogSlot kSlot{{u"casualraidtimer"}, {}, 0, DialogSlot::kOnDemand};
    // The bits of the timers the movie shows.
    static constexpr uint32_t kCountdownShown = 0x02;
    static constexpr uint32_t kScoreTimerShown = 0x04;

    void Update(float timeDelta) override;
    void ProcessToggleReservation() override;
    // Hiding also takes the shown timers off the movie.
    void SetVisible(bool show) override;

    void SetTimer(int32_t milliseconds);
    void SetPlusTime(int32_t value);
    void RemoveTimer();
    // The score timer of an arena match: started once, then updated; the movie counts it. The score shows "a/b".
    void SetScoreTimer(int32_t seconds);
    void UpdateScoreTimer(int32_t seconds);
    void SetScore(int32_t scoreA, int32_t scoreB);
    void RemoveScoreTimer();

    float GetRemainingTime() const { return m_remainingTime; }
    int32_t GetPlusTime() const { return m_plusTime; }
    float GetScoreTime() const { return m_scoreTime; }
    uint32_t GetShownTimers() const { return m_shownTimers; }

private:
    void EnsureLoaded();

    uint32_t m_shownTimers = 0;
    float m_remainingTime = 0.0f;
    // The last score-timer value sent, in milliseconds.
    float m_scoreTime = 0.0f;
    int32_t m_plusTime = 0;
};
