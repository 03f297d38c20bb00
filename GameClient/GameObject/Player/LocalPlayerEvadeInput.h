#pragma once
// What the evade keys leave: the direction key of an evade from the move keys (a double press), whether the
// evade's end arms a dash for the next think while that key is still held, the key of the last dash, where the
// last evade started, and the evade mark that keeps a new evade away for a second. The player reads the keys
// and starts the evades and dashes.
#include <cstdint>

#include "Platform/Engine/hkvVec3.h"

class LocalPlayerEvadeInput
{
public:
    // No evade until a second after the evade mark.
    static constexpr float kBlockSeconds = 1.0f;

    // The direction key that evaded; 0 for none.
    void RememberKey(int32_t keyCode) { m_key = keyCode; }
    int32_t GetKey() const { return m_key; }
    // Letting go of the remembered key forgets it.
    void ReleaseKey(int32_t keyCode);
    // With a key remembered the next think dashes (while the key is held).
    void ArmDash();
    bool IsDashArmed() const { return m_dashArmed != 0; }
    // Neither a key nor a dash waits any more.
    void Forget();

    // The game time of the last evade mark (0: none).
    void SetMark(float gameTime) { m_mark = gameTime; }
    float GetMark() const { return m_mark; }
    bool BlocksAt(float gameTime) const { return m_mark > 0.0f && gameTime < m_mark + kBlockSeconds; }

    void SetStartPosition(const hkvVec3& position) { m_startPosition = position; }
    const hkvVec3& GetStartPosition() const { return m_startPosition; }
    void SetDashKey(int32_t keyCode) { m_dashKey = keyCode; }
    int32_t GetDashKey() const { return m_dashKey; }

private:
    int32_t m_key = 0;
    uint8_t m_dashArmed = 0;
    int32_t m_dashKey = 0;
    float m_mark = 0.0f;
    hkvVec3 m_startPosition;
};
