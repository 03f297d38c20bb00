// A monster being hit: its damage report with the script notification, and the aggro table that remembers who
// hurt it how much and when, from which it chooses its target.
#include "GameClient/GameObject/Monster/CMonster.h"

#include "GameClient/GameObject/Monster/CAi.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/Engine/VisTimer.h"

#include <vector>

namespace
{
// The bit of the engine flag word that makes each of the monster's hits call "OnObjectStatus".
constexpr uint32_t kNotifyToLuaFlag = 0x40000;
constexpr int32_t kAiStateOnAttacked = 3;

void NotifyObjectStatus(CMonster& monster)
{
    IVScriptManager* scripts = Vision::GetScriptManager();
    VScriptInstance* scene = scripts ? scripts->GetSceneScript() : nullptr;
    // Called at once: a scene script without the function hears of it from the engine.
    if (scene) scene->ExecuteFunctionArg("OnObjectStatus", "o", {static_cast<VTypedObject*>(&monster)});
}
} // namespace

void CMonster::SetNotifyToLua(bool notify)
{
    if (notify)
        SetObjectFlag(kNotifyToLuaFlag);
    else
        RemoveObjectFlag(kNotifyToLuaFlag);
}

bool CMonster::IsNotifyToLua() const
{
    return (GetObjectFlags() & kNotifyToLuaFlag) != 0;
}

int32_t CMonster::DamageProcessHP(uint32_t attackerId, int32_t damage, uint8_t flags, uint8_t hitPart)
{
    if (GetDefenseType() == kDefenceTypeInvincible) return 0;
    const int32_t result = CMoverEx::DamageProcessHP(attackerId, damage, flags, hitPart);
    if (IsNotifyToLua()) NotifyObjectStatus(*this);
    if (GetTargetID() == kNoObjectID)
    {
        SetTargetID(attackerId);
        ChangeAiState(kAiStateOnAttacked);
    }
    if (damage < 0) return 1;
    if (m_pAi) m_pAi->CountEscapeHit(1.0f);
    if (Stats().GetHP() > 0.0f)
        AddAggro(attackerId, damage);
    else if (IsUndying())
    {
        // An undying monster stays at 1 hit point, invincible; it must not be left at 0 until another hit.
        SetStatus(OBJ_STATUS_DEATH);
        SetInvincibleActor(1);
        SetDefenseType(kDefenceTypeInvincible);
        SetHP(1.0f);
        return 0;
    }
    else if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>())
        hud->DeleteMonsterTarget(GetID());
    // In the local simulation a part worn down to nothing breaks off here; the server breaks them otherwise.
    if (IsLocalSimulation() && m_pRow && !CheckPartBreak()) return result;
    if (IsUndying() && Stats().GetHP() < 1.0f)
    {
        SetHP(1.0f);
        return 0;
    }
    ++m_iHitCount;
    return result != 0 ? 1 : 0;
}

// ---- aggro ----

void CMonster::AddAggro(uint32_t attackerId, int32_t damage)
{
    AggroEntry& entry = m_aggro[attackerId];
    entry.damage += static_cast<float>(damage);
    entry.lastHitTime = Vision::GetTimer()->GetTime();
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (objects && attackerId == objects->GetMyPlayerID())
    {
        // Breakable objects and kind 2 open no target plate.
        if (IsBreakableObject() || IsKind2()) return;
        if (!IsBoss())
        {
            m_fLastLocalHitTime = Vision::GetTimer()->GetTime();
            if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->CreateMonsterTarget(GetID(), 0, 0);
        }
    }
    m_fCountdown = 0.0f;
    m_fCountdownTickTime = 0.0f;
}

void CMonster::PickTargetFromAggro()
{
    const float range = m_pAi ? m_pAi->GetAggroResetDistance() : 0.0f;
    const float staleAfter = m_pAi ? m_pAi->GetAggroResetTime() : 0.0f;
    const CObjectMng* objects = CObjectMng::GetInstance();
    const float now = Vision::GetTimer()->GetTime();
    uint32_t best = kNoObjectID;
    float bestDamage = 0.0f;
    bool forget = false;
    for (auto& [attackerId, entry] : m_aggro)
    {
        if (staleAfter > 0.0f && now - entry.lastHitTime > staleAfter)
        {
            entry.damage = 0.0f;
            forget = true;
            continue;
        }
        if (entry.damage <= bestDamage) continue;
        if (range > 0.0f)
        {
            const CMover* attacker = objects ? objects->GetMoverObject(attackerId) : nullptr;
            if (!attacker || (attacker->GetPosition() - GetPosition()).getLengthSquared() > range * range)
            {
                entry.damage = 0.0f;
                forget = true;
                continue;
            }
        }
        best = attackerId;
        bestDamage = entry.damage;
    }
    if (forget) std::erase_if(m_aggro, [](const auto& item) { return item.second.damage == 0.0f; });
    if (best != GetTargetID()) ChangeTarget(best);
}

void CMonster::ResetAggroIfStale(float distance, float time)
{
    if (distance == 0.0f && time == 0.0f) return;
    const auto found = m_aggro.find(GetTargetID());
    if (found == m_aggro.end()) return;
    bool erase = false;
    if (time > 0.0f && found->second.lastHitTime + time < Vision::GetTimer()->GetTime())
        erase = true;
    else if (distance > 0.0f)
    {
        const CObjectMng* objects = CObjectMng::GetInstance();
        const CMover* target = objects ? objects->GetMoverObject(GetTargetID()) : nullptr;
        erase = target && (target->GetPosition() - GetPosition()).getLengthSquared() > distance * distance;
    }
    if (!erase) return;
    m_aggro.erase(found);
    PickTargetFromAggro();
}
