/*
 * Walks the monsters of the object manager and logs a line for each one that has an AI on this
 * client. Target and body are looked up on the way, and each has a fallback value so that a
 * monster without them still gets its full line.
 */
#include "GameClient/Console/MonsterAiStateAction.h"

#include "GameClient/GameObject/Monster/AiStateLabels.h"
#include "GameClient/GameObject/Monster/CAi.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CEquipItem.h"

bool MonsterAiStateAction::Do(const VArgList&)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    CDebugLog* log = CDebugLog::GetInstance();
    int32_t shown = 0;
    if (objects)
        for (const auto& [id, monster] : objects->GetMonsters())
        {
            const CAi* ai = monster->GetAi();
            // Monsters without an AI here are skipped and not counted in shown.
            if (!ai) continue;
            const int32_t state = ai->GetCurrentState();
            const CMover* target = objects->GetMoverObject(monster->GetTargetID());
            const hkvVec3& position = monster->GetPosition();
            // A real distance is never negative, so -1 marks a target id that leads to no object.
            // A target 3 and 4 units away along two axes gives 5.00.
            const float distance = target ? (target->GetPosition() - position).getLength() : -1.0f;
            const CEquipItem* equip = monster->GetEquip();
            const CItem* body = equip ? equip->GetEquipItem(CMonster::kBodyPartSlot) : nullptr;
            log->ShowLog(0,
                         "MonsterAiState>> id(%u) state(%d %s) target(%d) pos(%.2f, %.2f, %.2f) distance(%.2f) "
                         "body(%s) pending(%d) motion(%d) flying(%d) hang(%.2f)",
                         id, state, GetAiStateString(state), static_cast<int32_t>(monster->GetTargetID()), position.x,
                         position.y, position.z, distance, body ? body->GetModelPath().c_str() : "",
                         static_cast<int32_t>(monster->GetActionBuffer().GetCount()),
                         static_cast<int32_t>(monster->m_sMotion), monster->IsFlying() ? 1 : 0,
                         monster->Jump().GetHangTime());
            ++shown;
        }
    // Covers three cases alike: no object manager, no monsters, and monsters of which none has an
    // AI.
    if (shown == 0) log->ShowLog(0, "MonsterAiState>> none");
    return true;
}
