#pragma once
// The battle-arena matching state: non-zero while the player waits in arena matching. Its schedule grows with
// the arena features; the server clock already ticks it.
#include <cstdint>

class BattleArenaMatchState
{
public:
    virtual ~BattleArenaMatchState() = default;

    static BattleArenaMatchState& GetInstance();

    // Once per advance of the server clock.
    void TickSchedule();
    void Release();
    // The arena match is over: no matching state, phase or values.
    void Reset();
    int32_t GetMatchingState() const { return m_iMatchingState; }
    void SetMatchingState(int32_t state) { m_iMatchingState = state; }

    // The arena match the player was put into: its phase (1 matched, 2 started), step and match values.
    static constexpr int32_t kPhaseMatched = 1;
    static constexpr int32_t kPhaseStarted = 2;
    int32_t GetPhase() const { return m_phase; }
    void SetPhase(int32_t phase) { m_phase = phase; }
    int32_t GetStepValue() const { return m_stepValue; }
    void SetStepValue(int32_t value) { m_stepValue = value; }
    int32_t GetMatchValue() const { return m_matchValue; }
    void SetMatchValue(int32_t value) { m_matchValue = value; }

private:
    int32_t m_iMatchingState = 0;
    int32_t m_phase = 0;
    int32_t m_stepValue = 0;
    int32_t m_matchValue = 0;
};
