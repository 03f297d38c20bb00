#pragma once
// What the local player last told the server of its movement, and when it tells it next. In a maze the
// real-time sender reports each change of the move target, of the keys or of the facing, paced by the timer;
// in a district the batched sender reports a start, a stop and a jump each 0.7 s after they happened; an attack
// event without hits reports a facing the server does not know yet. The player decides what to report and sends
// it; this keeps what was reported and the waits.
#include <cstdint>

#include "Platform/Engine/hkvVec3.h"

class CMyPlayer;

class LocalPlayerMoveReport
{
public:
    explicit LocalPlayerMoveReport(CMyPlayer& owner) : m_owner(owner) {}

    // The speed codes a start report goes with.
    static constexpr uint8_t kSpeedWalk = 0;
    static constexpr uint8_t kSpeedRun = 1;
    static constexpr uint8_t kSpeedDash = 100;
    static constexpr float kBatchDelay = 0.7f;
    static constexpr float kStandingHeartbeat = 1.0f;

    // ---- whether and how often ----
    // Movement reports go out only while allowed (a warp, a room's furniture and the server hold them back).
    bool IsAllowed() const { return m_allowed; }
    void SetAllowed(bool allowed) { m_allowed = allowed; }
    // An allowance that waits for the player to stand in a loaded zone of the play scene; no part of the program
    // raises it, so the think never gives it.
    bool IsAllowancePending() const { return m_allowancePending && !m_allowed; }
    void TakePendingAllowance();
    // How often the real-time sender reports when others watch: 1, 2 or 3 as the map chooses.
    int32_t GetMode() const { return m_mode; }
    void SetMoveReportMode(int32_t mode) { m_mode = mode; }

    // ---- what was reported ----
    // The seconds since the last report; the frame adds its time.
    float GetTimer() const { return m_timer; }
    void SetTimer(float seconds) { m_timer = seconds; }
    float AddTime(float dt) { return m_timer += dt; }
    // Open while the server has heard of a move and not yet of the stop.
    bool IsOpen() const { return m_open != 0; }
    void Open() { m_open = 1; }
    uint8_t GetKeyFlags() const { return m_keyFlags; }
    bool IsReportedTarget(float x, float y) const { return x == m_targetX && y == m_targetY; }
    const hkvVec3& GetPosition() const { return m_position; }
    int16_t GetYaw() const { return m_yaw; }
    int16_t GetPitch() const { return m_pitch; }
    // A move went out: open, the timer from 0, with its target, the position and the keys it went with.
    void SentMove(float targetX, float targetY, const hkvVec3& position, uint8_t keyFlags);
    // A stop went out (or nothing is reported yet): closed, no keys, the timer from 0, the facing it went with.
    void SentStop(int16_t yaw, int16_t pitch);
    // The facing of an attack event without hits: true when the server knows it neither from the last attack
    // turn nor from the last movement report, and then it is the last attack turn.
    bool TakeAttackYaw(int16_t yaw);

    // ---- the batched sender's waits ----
    // A jump waits for its report; one already waiting keeps its time and flag.
    void RaiseJump(uint8_t fly);
    // The waiting jump's time runs by dt; true when its report is due now (it waits no longer).
    bool RunJump(float dt);
    uint8_t GetJumpFly() const { return m_jumpFly; }
    // The stop waits its 0.7 s from now (a stop already waiting keeps its time); the stand is confirmed.
    void RaiseStop();
    bool IsStopPending() const { return m_stopPending != 0; }
    // The waiting stop's time runs by dt; when due the report closes and the start's wait ends: true.
    bool RunStop(float dt);
    // While the player moves no stop waits out its time.
    void HoldStop() { m_stopTimer = 0.0f; }
    // A start waits with the place and speed it began with; one already waiting keeps them.
    void RaiseStart(const hkvVec3& position, uint8_t speedCode);
    bool IsStartPending() const { return m_startPending != 0; }
    // A dash during the start's wait reports the dash speed.
    void ChangePendingStartSpeed(uint8_t speedCode);
    // The waiting start's time runs by dt; when due the report opens and a stand is to be confirmed: true.
    bool RunStart(float dt);
    // While something holds the reports back, the waiting stop's and start's times run by dt but neither is due.
    void RunHeld(float dt);
    const hkvVec3& GetStartPosition() const { return m_startPosition; }
    uint8_t GetStartSpeedCode() const { return m_speedCode; }
    // The player heard of as moving but standing for over a second: the report opens once for the stop.
    void ConfirmStanding();
    // The move target and keys the batched sender goes on with while the player moves.
    void FollowMove(float targetX, float targetY, uint8_t keyFlags);
    void ResetMoveReport();

private:
    // The player that owns this part by value, so the reference holds exactly as long as the part.
    CMyPlayer& m_owner;
    bool m_allowed = false;
    bool m_allowancePending = false;
    int32_t m_mode = 2;
    float m_timer = 0.0f;
    int32_t m_open = 0;
    int32_t m_standConfirm = 1;
    uint8_t m_keyFlags = 0;
    float m_targetX = 0.0f;
    float m_targetY = 0.0f;
    hkvVec3 m_position;
    int16_t m_yaw = 0;
    int16_t m_pitch = 0;
    // None reported yet.
    int32_t m_attackYaw = 0x7fffffff;
    uint8_t m_startPending = 0;
    float m_startTimer = 0.0f;
    hkvVec3 m_startPosition;
    uint8_t m_speedCode = 0;
    uint8_t m_stopPending = 0;
    float m_stopTimer = 0.0f;
    uint8_t m_jumpPending = 0;
    float m_jumpTimer = 0.0f;
    uint8_t m_jumpFly = 0;
};
