#pragma once
// How a character moves about, as its parts: the turning, the movement and the motion it plays, the
// vertical move, the forced moves, the fall watch, the server's motion stop, the idle fidget and the
// collision shape. The character owns one; each part keeps its own state.
#include "GameClient/GameObject/Character/CharacterCollision.h"
#include "GameClient/GameObject/Character/CharacterFallCheck.h"
#include "GameClient/GameObject/Character/CharacterForcedMove.h"
#include "GameClient/GameObject/Character/CharacterIdle.h"
#include "GameClient/GameObject/Character/CharacterJump.h"
#include "GameClient/GameObject/Character/CharacterMotionStop.h"
#include "GameClient/GameObject/Character/CharacterMoveMotion.h"
#include "GameClient/GameObject/Character/CharacterMovement.h"
#include "GameClient/GameObject/Character/CharacterTurn.h"

class CharacterLocomotion
{
public:
    CharacterTurn& Turn() { return m_turn; }
    const CharacterTurn& Turn() const { return m_turn; }
    CharacterMovement& Movement() { return m_movement; }
    const CharacterMovement& Movement() const { return m_movement; }
    CharacterMoveMotion& MoveMotion() { return m_moveMotion; }
    const CharacterMoveMotion& MoveMotion() const { return m_moveMotion; }
    CharacterJump& Jump() { return m_jump; }
    const CharacterJump& Jump() const { return m_jump; }
    CharacterForcedMove& ForcedMove() { return m_forcedMove; }
    const CharacterForcedMove& ForcedMove() const { return m_forcedMove; }
    CharacterFallCheck& FallCheck() { return m_fallCheck; }
    const CharacterFallCheck& FallCheck() const { return m_fallCheck; }
    CharacterMotionStop& MotionStop() { return m_motionStop; }
    const CharacterMotionStop& MotionStop() const { return m_motionStop; }
    CharacterIdle& Idle() { return m_idle; }
    const CharacterIdle& Idle() const { return m_idle; }
    CharacterCollision& Collision() { return m_collision; }
    const CharacterCollision& Collision() const { return m_collision; }

private:
    CharacterTurn m_turn;
    CharacterMovement m_movement;
    CharacterMoveMotion m_moveMotion;
    CharacterJump m_jump;
    CharacterForcedMove m_forcedMove;
    CharacterFallCheck m_fallCheck;
    CharacterMotionStop m_motionStop;
    CharacterIdle m_idle;
    CharacterCollision m_collision;
};
