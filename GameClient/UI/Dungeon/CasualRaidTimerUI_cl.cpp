/*
 * Drives the countdown, plus time and score timer of a HUD movie that is loaded on demand. The
 * timer setters store their value first, ask the in-game panel for the movie and call it once its
 * root is there; ProcessToggleReservation sends the stored countdown and plus time again. Update
 * counts the remaining seconds down and hides the widget at zero. m_shownTimers records which
 * timers the movie was given, so that hiding removes just those.
 */
#include "GameClient/UI/Dungeon/CasualRaidTimerUI_cl.h"

#include "GameClient/Network/ReceivedNumbers.h"

#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"

namespace
{
constexpr float kSecondsPerMillisecond = 0.001f;
constexpr float kMillisecondsPerSecond = 1000.0f;
} // namespace

void CasualRaidTimerUI_cl::EnsureLoaded()
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->LoadHUDOnce(*this, kWidgetIndex);
}

void CasualRaidTimerUI_cl::SetTimer(int32_t milliseconds)
{
    // Kept in seconds because Update subtracts the frame time from it, while the movie gets
    // milliseconds: 90000 is stored as 90.0 and sent as 90000.
    m_remainingTime = static_cast<float>(milliseconds) * kSecondsPerMillisecond;
    EnsureLoaded();
    if (!HasFlashRoot()) return;
    InvokeRoot("SetTimer", VScaleformValueArg{VScaleformValue(static_cast<double>(milliseconds))});
    m_shownTimers |= kCountdownShown;
}

void CasualRaidTimerUI_cl::SetPlusTime(int32_t value)
{
    m_plusTime = value;
    EnsureLoaded();
    if (!HasFlashRoot()) return;
    InvokeRoot("SetPlusTime", VScaleformValueArg{VScaleformValue(static_cast<double>(value))});
    m_shownTimers |= kCountdownShown;
}

// Before the movie is there the countdown is kept, so that the movie shows it once it has loaded.
void CasualRaidTimerUI_cl::RemoveTimer()
{
    if (!HasFlashRoot()) return;
    InvokeRoot("RemoveTimer");
    m_remainingTime = 0.0f;
    m_shownTimers &= ~kCountdownShown;
}

// Showing loads the movie; a movie that is not there has nothing to hide, so hiding loads nothing (the world's
// teardown hides the widget at every world change).
void CasualRaidTimerUI_cl::SetVisible(bool show)
{
    if (!show && !HasFlashRoot()) return;
    EnsureLoaded();
    if (!HasFlashRoot()) return;
    UIObjectOf::SetVisible(show);
    InvokeRoot("SetVisible", VScaleformValueArg{VScaleformValue(show)});
    if (show) return;
    // RemoveTimer also zeroes m_remainingTime, so hiding a shown countdown ends it and Update
    // stops counting.
    if (m_shownTimers & kCountdownShown) RemoveTimer();
    if (m_shownTimers & kScoreTimerShown) RemoveScoreTimer();
}

void CasualRaidTimerUI_cl::SetScoreTimer(int32_t seconds)
{
    // The product is taken in float and saturated when sent, since int32_t milliseconds would
    // overflow past 2147483 seconds.
    m_scoreTime = static_cast<float>(seconds) * kMillisecondsPerSecond;
    EnsureLoaded();
    if (!HasFlashRoot()) return;
    InvokeRoot("SetScoreTimer", VScaleformValueArg{VScaleformValue(static_cast<double>(SaturatedInt32(m_scoreTime)))});
    m_shownTimers |= kScoreTimerShown;
}

void CasualRaidTimerUI_cl::UpdateScoreTimer(int32_t seconds)
{
    // An update neither loads the movie nor marks the timer as shown; SetScoreTimer does both.
    m_scoreTime = static_cast<float>(seconds) * kMillisecondsPerSecond;
    if (!HasFlashRoot()) return;
    InvokeRoot("SetUpdateTimer", VScaleformValueArg{VScaleformValue(static_cast<double>(SaturatedInt32(m_scoreTime)))});
}

void CasualRaidTimerUI_cl::SetScore(int32_t scoreA, int32_t scoreB)
{
    EnsureLoaded();
    if (!HasFlashRoot()) return;
    InvokeRoot("SetScore", VScaleformValueArg{VScaleformValue(DecimalText(scoreA) + u"/" + DecimalText(scoreB))});
}

void CasualRaidTimerUI_cl::RemoveScoreTimer()
{
    if (!HasFlashRoot()) return;
    InvokeRoot("RemoveScoreTimer");
    m_shownTimers &= ~kScoreTimerShown;
}

void CasualRaidTimerUI_cl::ProcessToggleReservation()
{
    // SetTimer takes milliseconds, so 42.5 seconds left are passed as 42500 and stored as 42.5
    // again.
    if (m_remainingTime > 0.0f) SetTimer(SaturatedInt32(m_remainingTime * kMillisecondsPerSecond));
    if (m_plusTime > 0) SetPlusTime(m_plusTime);
}

void CasualRaidTimerUI_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    if (m_remainingTime <= 0.0f) return;
    m_remainingTime -= timeDelta;
    if (m_remainingTime > 0.0f) return;
    m_remainingTime = 0.0f;
    // Without this, ProcessToggleReservation would send the old plus time after the countdown has
    // ended.
    m_plusTime = 0;
    SetVisible(false);
}
