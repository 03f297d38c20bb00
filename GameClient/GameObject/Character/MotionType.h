#pragma once
// The motion of a character: what its body is doing, which decides the animation that plays, the movement
// rules and the reactions allowed. -1 is no motion.
#include <cstdint>

using MotionType = int16_t;

enum eMotion : MotionType
{
    eMotion_None = -1,
    eMotion_Spawn = 0,
    eMotion_Stand = 1,
    eMotion_Idle = 2,
    eMotion_Walk = 3,
    eMotion_Gaze = 4,
    eMotion_Run = 5,
    eMotion_RunEnd = 6,
    eMotion_TurnL = 7,
    eMotion_TurnR = 8,
    eMotion_JumpStart = 9,
    eMotion_JumpLoop = 10,
    eMotion_JumpLand = 11,
    eMotion_DeathStand = 12,
    eMotion_DeathDown = 13,
    eMotion_DeathDownWait = 14,
    eMotion_DamageL = 15,
    eMotion_DamageR = 16,
    eMotion_KnockBack = 17,
    eMotion_KnockDownStr = 18,
    eMotion_KnockDownUpp = 19,
    eMotion_KnockDownHamF = 20,
    eMotion_KnockDownHamB = 21,
    eMotion_Stun = 22,
    eMotion_JumpAirHit = 23,
    eMotion_SABreakStart = 24,
    eMotion_SABreakLoop = 25,
    eMotion_SABreakEnd = 26,
    eMotion_BattleToNormal = 27,
    eMotion_NormalToBattle = 28,
    eMotion_Evade = 29,
    eMotion_WalkLower = 30,
    eMotion_DashStart = 31,
    eMotion_DashLoop = 32,
    eMotion_DashEnd = 33,
    eMotion_DashJumpStart = 34,
    eMotion_DashJumpLoop = 35,
    eMotion_DashJumpEnd = 36,
    eMotion_Roll = 37,
    eMotion_Looting = 38,
    eMotion_InteractionStart = 39,
    eMotion_InteractionLoop = 40,
    eMotion_InteractionEnd = 41,
    eMotion_LoginClass = 42,
    eMotion_Win = 43,
    eMotion_Win02 = 44,
    eMotion_SpecialEvade = 45,
    eMotion_JumpMove = 46,
};

// Phases of a knock-back or knock-down (the variant of motions 17 to 21); 7 marks a finished knock-back.
enum eKnockDownPhase : int16_t
{
    eKnockDown_Start = 0,
    eKnockDown_End = 1,
    eKnockDown_Down = 2,
    eKnockDown_DownHit = 3,
    eKnockDown_AirHit = 4,
    eKnockDown_Raise = 5,
    eKnockDown_Loop = 6,
    eKnockBack_Finished = 7,
};

constexpr bool IsBasicMotionType(MotionType m) { return m >= 1 && m <= 6; }
constexpr bool IsMoveMotionType(MotionType m) { return m >= 3 && m <= 5; }
// At the start of these motions the move direction and the move speed are recorded.
constexpr bool IsMovingMotionType(MotionType m)
{
    return (m >= 3 && m <= 6) || m == 9 || m == 29 || m == 37 || m == 45 || m == 46;
}
constexpr bool IsJumpMotionType(MotionType m) { return (m >= 9 && m <= 11) || (m >= 34 && m <= 36); }
constexpr bool IsDashJumpMotionType(MotionType m) { return m >= 34 && m <= 36; }
constexpr bool IsAirMotionType(MotionType m) { return m == 9 || m == 10 || m == 34 || m == 35; }
constexpr bool IsLandMotionType(MotionType m) { return m == 11 || m == 36; }
constexpr bool IsSABreakMotionType(MotionType m) { return m >= 24 && m <= 26; }
constexpr bool IsFormVariantMotionType(MotionType m) { return (m >= 1 && m <= 8) || m == 12 || m == 13 || IsSABreakMotionType(m); }
constexpr bool IsDashMotionType(MotionType m) { return m >= 31 && m <= 33; }
constexpr bool IsKnockDownMotionType(MotionType m) { return m >= 18 && m <= 21; }
// Motions whose animation has a variant per move direction.
constexpr bool IsDirectionalMotionType(MotionType m)
{
    return (m >= 3 && m <= 6) || m == 29 || m == 30 || m == 37 || m == 45 || m == 46;
}
