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
    int32_t GetMatchingState() const { return m_iMatchingState; }
    void SetMatchingState(int32_t state) { m_iMatchingState = state; }

private:
    int32_t m_iMatchingState = 0;
};
