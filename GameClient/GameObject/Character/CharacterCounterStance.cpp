// The counter stance opens with an action's values and closes by time, by the counter or by another motion.
#include "GameClient/GameObject/Character/CharacterCounterStance.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "Platform/GamePlugin/tagATTACK_AREA.h"
#include "Platform/OS/Random.h"

#include <array>

namespace
{
constexpr float kCounterReach = 200.0f;
} // namespace

void CharacterCounterStance::SetCounterStance(float value1, float value2, float value3, const char* animation,
                                              int32_t chance, float time)
{
    m_open = 1;
    m_value1 = value1;
    m_value2 = value2;
    m_value3 = value3;
    // A null pointer becomes an empty name, since a std::string must not be built from null;
    // longer names are cut to 127 characters.
    m_animation = std::string(animation ? animation : "").substr(0, kMaxAnimationLength);
    m_chance = chance;
    m_time = time;
    m_owner.MarkRunning(CharacterRunningParts::kCounterStance);
}

void CharacterCounterStance::SetWindow(uint8_t open, float time)
{
    // Opening this way reuses the area, chance and animation of the last SetCounterStance, which
    // Close leaves in place.
    m_open = open;
    m_time = time;
    m_owner.MarkRunning(CharacterRunningParts::kCounterStance);
}

void CharacterCounterStance::Close()
{
    m_time = 0.0f;
    m_open = 0;
}

void CharacterCounterStance::RunDown(float dt)
{
    if (!m_open) return;
    // With 0.05 left and a dt of 0.1 the time falls to -0.05, and Close sets it back to 0. A
    // stance opened with time 0 ends on its first run-down.
    m_time -= dt;
    if (m_time > 0.0f) return;
    Close();
}

bool CharacterCounterStance::TryCounterAttack() const
{
    if (!IsOpen()) return false;
    // The roll comes before the attacker is looked up, so it is spent even when nobody is found. A
    // failed try leaves the stance open for the next hit.
    if (!Admits(OS::Rand() % kChanceScale)) return false;
    const CMoverEx* attacker = CObjectMng::FindMover(m_owner.GetHitID());
    if (!attacker) return false;
    // The counter reaches an attacker within 200 units around the character, 200 high.
    const std::array<int32_t, 6> area{0, 0, static_cast<int32_t>(kCounterReach), static_cast<int32_t>(kCounterReach),
                                      static_cast<int32_t>(GetAreaHeight()), static_cast<int32_t>(GetValue3())};
    // A result of 0 is the one that lets the counter go ahead.
    return attacker->IsAttackDecision(
               CMySkillList::CalcAttackOffset(m_owner, m_owner.GetPosition(), m_owner.GetYaw(), 0, area)) == 0;
}

void CharacterCounterStance::PlayCounterAttack()
{
    // Closing clears only the flag and the time, so the animation name can still be read below.
    Close();
    if (GetAnimation().empty()) return;
    m_owner.ChangeMotion(m_owner.AnimKeyToMotion(m_owner.GetAnimIndex(GetAnimation())), 1, 1);
    m_owner.ExtraInput().Cancel();
}
