// The reported movement and the waits of the batched sender: each wait runs only while raised and ends once
// its 0.7 s have passed.
#include "GameClient/GameObject/Player/LocalPlayerMoveReport.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"

// Holds what was last reported of the player's movement and times three delayed reports: jump,
// stop and start. A Raise call arms a wait, the matching Run call adds the frame time and returns
// true once when the delay is reached, and that is the moment to send. Stop and start also rewrite
// the shared open flag and report timer as they fall due.
void LocalPlayerMoveReport::TakePendingAllowance()
{
    m_allowed = true;
    m_allowancePending = false;
}

void LocalPlayerMoveReport::SentMove(float targetX, float targetY, const hkvVec3& position, uint8_t keyFlags)
{
    m_open = 1;
    m_timer = 0.0f;
    m_targetX = targetX;
    m_targetY = targetY;
    m_position = position;
    m_keyFlags = keyFlags;
}

void LocalPlayerMoveReport::SentStop(int16_t yaw, int16_t pitch)
{
    m_open = 0;
    m_keyFlags = 0;
    m_timer = 0.0f;
    m_yaw = yaw;
    m_pitch = pitch;
}

bool LocalPlayerMoveReport::TakeAttackYaw(int16_t yaw)
{
    // With 90 reported at the last stop and 45 at the last attack, both are refused and 60 is
    // taken.
    if (yaw == m_attackYaw || yaw == m_yaw) return false;
    m_attackYaw = yaw;
    return true;
}

void LocalPlayerMoveReport::RaiseJump(uint8_t fly)
{
    // A repeated raise neither restarts the wait nor replaces the first fly value.
    if (m_jumpPending) return;
    m_jumpPending = 1;
    m_jumpTimer = 0.0f;
    m_jumpFly = fly;
}

bool LocalPlayerMoveReport::RunJump(float dt)
{
    if (!m_jumpPending) return false;
    m_jumpTimer += dt;
    if (m_jumpTimer < kBatchDelay) return false;
    m_jumpPending = 0;
    m_jumpTimer = 0.0f;
    return true;
}

void LocalPlayerMoveReport::RaiseStop()
{
    if (m_stopPending) return;
    m_stopPending = 1;
    m_stopTimer = 0.0f;
    m_standConfirm = 1;
}

bool LocalPlayerMoveReport::RunStop(float dt)
{
    if (!m_stopPending) return false;
    m_stopTimer += dt;
    if (m_stopTimer < kBatchDelay) return false;
    m_stopPending = 0;
    // A start still pending waits its full delay again from here, so it cannot fall due right
    // behind the stop.
    m_startTimer = 0.0f;
    m_stopTimer = 0.0f;
    m_open = 0;
    m_keyFlags = 0;
    m_timer = 0.0f;
    return true;
}

void LocalPlayerMoveReport::RaiseStart(const hkvVec3& position, uint8_t speedCode)
{
    if (m_startPending) return;
    m_startPending = 1;
    m_startTimer = 0.0f;
    m_startPosition = position;
    m_speedCode = speedCode;
}

void LocalPlayerMoveReport::ChangePendingStartSpeed(uint8_t speedCode)
{
    // RaiseStart ignores calls while one is pending, so a speed change during the wait has to come
    // through here.
    if (m_startPending) m_speedCode = speedCode;
}

bool LocalPlayerMoveReport::RunStart(float dt)
{
    if (!m_startPending) return false;
    m_startTimer += dt;
    if (m_startTimer < kBatchDelay) return false;
    m_standConfirm = 0;
    m_open = 1;
    m_timer = 0.0f;
    m_startPending = 0;
    m_startTimer = 0.0f;
    return true;
}

void LocalPlayerMoveReport::RunHeld(float dt)
{
    // Time adds up but nothing falls due; a wait that passes its delay here ends at its next
    // RunStop or RunStart.
    if (m_stopPending) m_stopTimer += dt;
    if (m_startPending) m_startTimer += dt;
}

void LocalPlayerMoveReport::ConfirmStanding()
{
    // One confirmation per stand: RaiseStop or a confirmation sets the flag, and RunStart clears
    // it.
    if (m_timer <= kStandingHeartbeat || m_standConfirm != 0) return;
    m_open = 1;
    m_standConfirm = 1;
}

void LocalPlayerMoveReport::FollowMove(float targetX, float targetY, uint8_t keyFlags)
{
    m_targetX = targetX;
    m_targetY = targetY;
    m_keyFlags = keyFlags;
}

// Entering a world: nothing reported yet, the current yaw and pitch as the reported ones.
void LocalPlayerMoveReport::ResetMoveReport()
{
    SentStop(static_cast<int16_t>(m_owner.GetOrientationYaw()), static_cast<int16_t>(m_owner.GetPitch()));
}
