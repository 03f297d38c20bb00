// Small services of a character that action triggers and the aiming code use: answers read from one field or
// another part (the hold of a character-camera lock is the action triggers' own).
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/GamePlugin/FlareHole_cl.h"

namespace
{
constexpr uint8_t kGroundTargetAction = 4;
} // namespace

float CMoverEx::GetBlockingCollision() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetBlockingCollision(*this) : 0.0f;
}

bool CMoverEx::IsGroundTargetAction() const
{
    return CurrentAction().GetCurAction() &&
           m_divergence.GetActionType(CurrentAction().GetCurAction()) == kGroundTargetAction;
}
