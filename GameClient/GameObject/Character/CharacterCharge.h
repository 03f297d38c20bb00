#pragma once
// The charge input of a character's action: whether the charging input is held (the local player's key, the
// server's word for other characters), whether the charge was released, and the time left of the hold or release
// stage playing. The character owns one; its current action keeps the stage the input moves on.
#include <cstdint>

class CMoverEx;

class CharacterCharge
{
public:
    explicit CharacterCharge(CMoverEx& owner) : m_owner(owner) {}

    // ---- the charging input ----
    // The value as set (the server sends a byte), 0 when not held.
    int32_t GetHeld() const { return m_held; }
    bool IsHeld() const { return m_held != 0; }
    void SetHeld(int32_t held) { m_held = held; }
    // The input changes to the value; false when it already had it.
    bool ChangeHeld(int32_t held);
    // Whether a change of the input moves the action on from its stage: a press in the start or release stage, a
    // let-go in the hold or release stage.
    static bool MovesStageOn(int32_t held, uint8_t stage);
    void SetCharging(int32_t on);

    // ---- the release ----
    bool IsReleased() const { return m_released != 0; }
    void ForgetRelease() { m_released = 0; }

    // ---- the time of the hold or release stage ----
    float GetTime() const { return m_time; }
    void SetTime(float time) { m_time = time; }
    void EndTime() { m_time = 0.0f; }
    bool HasTime() const { return m_time > 0.0f; }
    // Counts the time down by dt; true when it has now run out. It stays at or below 0 until ended.
    bool RunDown(float dt);

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    int32_t m_held = 0;
    int32_t m_released = 0;
    float m_time = 0.0f;
};
