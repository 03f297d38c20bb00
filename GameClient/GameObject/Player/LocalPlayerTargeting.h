#pragma once
// What the local player aims at, as its parts: the lock-on, the players out of view, a marking skill's
// marks, an aimed skill's ground point, the aim check and the character standing in the player. The
// player owns one.
#include "GameClient/GameObject/Player/LocalPlayerAimCheck.h"
#include "GameClient/GameObject/Player/LocalPlayerLockOn.h"
#include "GameClient/GameObject/Player/LocalPlayerMarking.h"
#include "GameClient/GameObject/Player/LocalPlayerOutOfView.h"
#include "GameClient/GameObject/Player/LocalPlayerOverlap.h"
#include "GameClient/GameObject/Player/LocalPlayerSkillTargetPoint.h"

class LocalPlayerTargeting
{
public:
    LocalPlayerLockOn& LockOn() { return m_lockOn; }
    const LocalPlayerLockOn& LockOn() const { return m_lockOn; }
    // The out list, the zombie list and the tracked mover.
    LocalPlayerOutOfView& OutOfView() { return m_outOfView; }
    const LocalPlayerOutOfView& OutOfView() const { return m_outOfView; }
    LocalPlayerMarking& Marking() { return m_marking; }
    const LocalPlayerMarking& Marking() const { return m_marking; }
    LocalPlayerSkillTargetPoint& SkillTargetPoint() { return m_skillTargetPoint; }
    const LocalPlayerSkillTargetPoint& SkillTargetPoint() const { return m_skillTargetPoint; }
    LocalPlayerAimCheck& AimCheck() { return m_aimCheck; }
    const LocalPlayerAimCheck& AimCheck() const { return m_aimCheck; }
    LocalPlayerOverlap& Overlap() { return m_overlap; }
    const LocalPlayerOverlap& Overlap() const { return m_overlap; }

private:
    LocalPlayerLockOn m_lockOn;
    LocalPlayerOutOfView m_outOfView;
    LocalPlayerMarking m_marking;
    LocalPlayerSkillTargetPoint m_skillTargetPoint;
    LocalPlayerAimCheck m_aimCheck;
    LocalPlayerOverlap m_overlap;
};
