// The summoning state changes as the character's summon and record-card functions ask; the summons it names follow,
// turn with, fade out with and go with their owner from here, and the character shows them and fades them in.
#include "GameClient/GameObject/Character/CharacterSummons.h"

#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Monster/CMonster.h"

namespace
{
constexpr float kSummonFadeOutFrom = 0.1f;
constexpr float kSummonFadeOutTime = 0.1f;
} // namespace

uint32_t CharacterSummons::FindSummon(uint32_t key) const
{
    const auto found = m_summons.find(key);
    return found != m_summons.end() ? found->second : kNoObjectID;
}

void CharacterSummons::UpdateSummonFollow(const hkvVec3& ownerPosition, float ownerYaw) const
{
    // Asked every frame by every character, nearly all of which have none.
    if (m_summons.empty()) return;
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    for (const auto& [key, id] : m_summons)
    {
        CMonster* summon = objects->GetMonster(id);
        if (!summon || !summon->m_summon.follow) continue;
        const hkvVec3& offset = summon->m_summon.followOffset;
        const bool atOwner = offset.x == 0.0f && offset.y == 0.0f && offset.z == 0.0f;
        summon->SetPosition_ForLua(atOwner ? ownerPosition : ownerPosition + RotatedAboutUp(offset, ownerYaw));
    }
}

void CharacterSummons::TurnSummonsWithOwner(float ownerYaw) const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    for (const auto& [key, id] : m_summons)
        if (CMonster* summon = objects->GetMonster(id); summon && summon->Summons().IsTurningWithOwner())
            summon->SetYaw(ownerYaw);
}

// While the owner's queue still holds a summon, its summons are shown or hidden with it.
void CharacterSummons::SetSummonsVisibleWhileSummoning(CMover& owner, bool visible) const
{
    uint8_t position = 0;
    if (!HasSummons() || !owner.GetActionBuffer().FindKind(ACT_SUMMON_MONSTER, position)) return;
    if (const CObjectMng* objects = CObjectMng::GetInstance())
        for (const auto& [key, id] : m_summons)
            if (CMonster* summon = objects->GetMonster(id)) summon->SetVisiblePlayer(visible ? 1 : 0);
}

void CharacterSummons::DestroySummons()
{
    if (CObjectMng* objects = CObjectMng::GetInstance())
        for (const auto& [key, id] : m_summons)
            objects->DestroyMonster(id);
    ClearSummons();
}

void CharacterSummons::HoldRecordCard(const tb_Akashic_Records* card, float seconds)
{
    m_recordCard = card;
    m_recordCardTime = seconds;
    m_owner.MarkRunning(CharacterRunningParts::kRecordCard);
}

bool CharacterSummons::RunDownRecordCard(float dt)
{
    if (m_recordCardTime <= 0.0f) return false;
    m_recordCardTime -= dt;
    if (m_recordCardTime > 0.0f) return false;
    ClearAkashicData();
    return true;
}

void CharacterSummons::ClearAkashicData()
{
    m_recordCard = nullptr;
    m_recordCardTime = 0.0f;
}

void CharacterSummons::ClearAkashicLink()
{
    SetRecordCardObjectID(kNoObjectID);
    ClearAkashicData();
}

// The summons forget their owner; those that fade with it (all of them when asked) fade out and go, and the
// summons still queued are dropped.
void CharacterSummons::FadeOutSummons(bool all)
{
    if (const CObjectMng* objects = CObjectMng::GetInstance())
        for (const auto& [key, id] : m_summons)
        {
            CMonster* summon = objects->GetMonster(id);
            if (!summon) continue;
            summon->Summons().SetOwnerID(kNoObjectID);
            if (!summon->IsFadeWithOwner() && !all) continue;
            summon->m_summon.fadeAway = 1;
            summon->Fade().SetAlphaFade(kSummonFadeOutFrom, 0.0f, kSummonFadeOutTime, kSummonFadeKind);
        }
    m_owner.GetActionBuffer().RemoveKind(ACT_SUMMON_MONSTER);
}
