#pragma once
// The gesture a player plays: its tb_Gesture row, the motion of a one-animation gesture, and the pose that holds
// the local player's movement keys while a gesture (or a special pose) plays. The player plays the animations;
// a looping gesture runs as the player's loop motion.
#include "GameClient/GameObject/Character/MotionType.h"

#include <cstdint>

class PlayerGesture
{
public:
    // A gesture of three animations: only its row; the loop motion plays it.
    void StartLoop(uint16_t gestureId) { m_id = gestureId; }
    // A gesture of one animation: its row and motion, and the pose that holds the movement keys.
    void StartSingle(uint16_t gestureId, MotionType motion);
    // The loop motion's end forgets the gesture and its motion; the pose waits for the keys.
    void Forget();
    uint16_t GetId() const { return m_id; }
    // eMotion_None for none.
    MotionType GetMotion() const { return m_motion; }
    // Whether the motion is this gesture's own (a one-animation gesture playing).
    bool IsOwnMotion(MotionType motion) const { return m_motion != eMotion_None && motion == m_motion; }

    // Set while a gesture (or a special pose) plays: the movement keys wait for its motion, and a direction key's
    // press ends the wait.
    void HoldPose() { m_pose = 1; }
    void ReleasePose() { m_pose = 0; }
    uint8_t GetPose() const { return m_pose; }
    // The gesture's own motion plays under the gesture-pose flag (the player's, set by a gesture asked of the
    // server or played): the movement keys and the district's start and stop reports wait for it.
    bool IsHeldByGesturePose(MotionType motion) const { return m_pose && IsOwnMotion(motion); }

private:
    uint16_t m_id = 0;
    MotionType m_motion = eMotion_None;
    uint8_t m_pose = 0;
};
