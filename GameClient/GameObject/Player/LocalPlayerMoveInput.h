#pragma once
// What the movement keys and the facing code leave for the frame: the held direction keys, auto-run, a turn asked of
// the facing code this frame, the facing lock an attack ends, the step back from a gate, the move-direction type the
// last jump took off with, and the input-state bits (the air action). The player reads the keys and moves.
#include <cstdint>

class CMyPlayer;

class LocalPlayerMoveInput
{
public:
    explicit LocalPlayerMoveInput(CMyPlayer& owner) : m_owner(owner) {}

    // Direction keys acted on: 1 "Up", 2 "Down", 4 "Left", 8 "Right".
    static constexpr uint8_t kKeyUp = 0x1;
    static constexpr uint8_t kKeyDown = 0x2;
    static constexpr uint8_t kKeyLeft = 0x4;
    static constexpr uint8_t kKeyRight = 0x8;
    // The input-state bit that allows the flying jump.
    static constexpr uint32_t kInputStateAirAction = 0x80;

    // The direction keys the frame acts on.
    uint8_t GetKeyFlags() const { return m_keyFlags; }
    void SetKeyFlags(uint8_t flags) { m_keyFlags = flags; }
    // Auto-run runs forward until a forward or backward key takes over; its key switches it.
    void ToggleAutoRun();
    void SetAutoRun(bool on) { m_autoRun = on ? 1 : 0; }
    bool IsAutoRunning() const { return m_autoRun != 0; }
    // The facing code turns the player this frame; each think starts without a request.
    void RequestTurn() { m_turnRequest = 1; }
    void ClearTurnRequest() { m_turnRequest = 0; }
    bool IsTurnRequested() const { return m_turnRequest != 0; }
    // While set an attack keeps the player's yaw.
    void SetFacingLock(bool locked) { m_facingLock = locked ? 1 : 0; }
    bool IsFacingLocked() const { return m_facingLock != 0; }
    // Set while the player steps back from a gate; a stop ends it.
    void SetSteppingBack(bool stepping) { m_steppingBack = stepping ? 1 : 0; }
    bool IsSteppingBack() const { return m_steppingBack != 0; }
    void SetLandingDirType(uint8_t dirType) { m_landingDirType = dirType; }
    uint8_t GetLandingDirType() const { return m_landingDirType; }
    void SetInputStateBits(uint32_t bits) { m_inputStateBits = bits; }
    bool HasInputState(uint32_t bit) const { return (m_inputStateBits & bit) != 0; }

    // The movement keys: the held direction keys and the camera's view direction give the player's move target.
    void MoveKeyCheck();
    // A talk that closed at the end of its chain keeps the player from jumping until the next movement input.
    void SetJumpBlocked() { m_jumpBlocked = 1; }
    bool IsJumpBlocked() const { return m_jumpBlocked != 0; }
    uint8_t GetMoveKeyMask() const;
    void StepBackFromGate();
    // The upper body's pitch as shown, moving toward the aim pitch.
    void BlendAimPitch(float dt);
    float GetDisplayedPitch() const { return m_displayedPitch; }

private:
    // The player that owns this part by value, so the reference holds exactly as long as the part.
    CMyPlayer& m_owner;
    uint8_t m_keyFlags = 0;
    int32_t m_autoRun = 0;
    uint8_t m_turnRequest = 0;
    uint8_t m_facingLock = 0;
    uint8_t m_steppingBack = 0;
    uint8_t m_landingDirType = 0;
    uint32_t m_inputStateBits = 0;
    float m_displayedPitch = 0.0f;
    uint8_t m_jumpBlocked = 0;
};
