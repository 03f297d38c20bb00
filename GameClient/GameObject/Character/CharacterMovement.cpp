// The movement's waits, the step towards a point and the spin, and the open-world maze whose abilities are the
// field's.
#include "GameClient/GameObject/Character/CharacterMovement.h"

#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"

#include <cmath>

hkvVec3 CharacterMovement::StepTowards(const hkvVec3& position, float toX, float toY, float distance)
{
    const hkvVec3 remaining(toX - position.x, toY - position.y, 0.0f);
    hkvVec3 dir = remaining;
    dir.normalizeIfNotZero();
    hkvVec3 step = dir * distance;
    if (std::fabs(step.x) > std::fabs(remaining.x)) step.x = remaining.x;
    if (std::fabs(step.y) > std::fabs(remaining.y)) step.y = remaining.y;
    return step;
}

bool CharacterMovement::RunBlend(float dt)
{
    if (m_blendTime <= 0.0f) return false;
    m_blendTime -= dt;
    return true;
}

bool CharacterMovement::RunStuckCheck(float dt)
{
    m_stuckCheckTime += dt;
    if (m_stuckCheckTime < kStuckCheckSeconds) return false;
    RestartStuckCheck();
    return true;
}

void CharacterMovement::StartSpin(float time, float speed)
{
    m_spinTime = time;
    m_spinSpeed = speed;
}

float CharacterMovement::Spin(float yaw, float dt)
{
    m_spinTime -= dt;
    return WrapAngle180(yaw + dt * m_spinSpeed);
}

bool CharacterMovement::IsInOpenWorldMaze()
{
    const tb_Maze_Info* maze = GameWorldManager::GetInstance().GetMazeRow();
    return CPacketParser::GetInstance().IsInMaze() && maze && maze->kind == CPacketParser::kMazeKindOpenWorld;
}
