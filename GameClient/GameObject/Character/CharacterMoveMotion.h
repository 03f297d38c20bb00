#pragma once
// What the movement step keeps of the motion it plays: the plug-in's move-direction type at the last moving motion
// (a move in another direction changes the move motion even when the motion type stays), and a clear of the
// motion that the next movement step makes instead of moving, which every clear of the motion ends. The character
// owns one; it picks and changes the motions.
#include "GameClient/GameObject/Character/MotionType.h"

#include <cstdint>

class CMoverEx;

class CharacterMoveMotion
{
public:
    explicit CharacterMoveMotion(CMoverEx& owner) : m_owner(owner) {}

    // The move motion the character picks: with the gaze mode the gaze (its move direction set from where it goes
    // against where its target is) or the run without a target or gaze animations; the motion in force during an
    // action; else the run, or the walk when it walks and has a walk animation.
    MotionType SelectMoveMotion();

    void NoteMoveDirection(uint8_t directionType) { m_lastDirectionType = directionType; }
    uint8_t GetLastMoveDirection() const { return m_lastDirectionType; }
    // Whether a move in the direction type asks for the move motion again.
    bool IsNewMoveDirection(uint8_t directionType) const;

    bool IsClearPending() const { return m_clearPending != 0; }
    void EndClearPending() { m_clearPending = 0; }

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    uint8_t m_lastDirectionType = 0;
    uint8_t m_clearPending = 0;
};
