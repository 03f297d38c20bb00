#pragma once
// Seconds of player-versus-player combat left: a hit between the local player and another player starts it at
// 7, and the frame runs it down, never below 0.
class LocalPlayerCombatTimer
{
public:
    static constexpr float kCombatSeconds = 7.0f;

    void Start() { m_seconds = kCombatSeconds; }
    void Set(float seconds) { m_seconds = seconds; }
    void Run(float dt);
    float Get() const { return m_seconds; }

private:
    float m_seconds = 0.0f;
};
