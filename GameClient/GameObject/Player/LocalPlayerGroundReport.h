#pragma once
// The ground state the server hears of from the local player: the state last reported, the height a settle is
// measured from and the calls the height has held, and whether the player has been put on the floor yet (until
// then only a long fall is reported). Going airborne is confirmed by the second call; a landing only once the
// height stayed within 10 units over five further calls; a long fall is reported as it goes. The player
// measures its height, lets the character take a new state and sends the report.
#include <cstdint>

class LocalPlayerGroundReport
{
public:
    static constexpr float kSettleHeight = 10.0f;
    static constexpr int32_t kSettleCalls = 5;

    // What one call with the engine's ground state asks for: nothing, a report of the height reached, or the new
    // state, which the character takes before the report.
    enum class Answer : uint8_t
    {
        kNothing,
        kReport,
        kChange
    };
    Answer Settle(int32_t groundState, float height);
    void PutOnFloor() { m_onFloor = 1; }
    bool IsOnFloor() const { return m_onFloor != 0; }
    int32_t GetGroundState() const { return m_groundState; }

private:
    int32_t m_onFloor = 0;
    int32_t m_groundState = 0;
    float m_groundReference = 0.0f;
    int32_t m_groundCounter = 0;
};
