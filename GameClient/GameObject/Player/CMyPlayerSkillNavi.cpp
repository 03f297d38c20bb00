// The skill navigation from the local player's side: after a quick-slot skill the slot's chain is offered for
// as long as the skill's action takes plus a grace time, and the player's skill key moves it on.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr uint8_t kBaseStage = 0;
// The skill row's animation names that make up its action: opening, middle (unless an extra duration stands
// for it) and closing.
constexpr size_t kOpeningAnimation = 0;
constexpr size_t kMiddleAnimation = 1;
constexpr size_t kClosingAnimation = 3;
constexpr float kSecondsPerMs = 0.001f;
} // namespace

// The length in seconds of the skill's action animation; 0 without a row or an animation.
float CMyPlayer::GetSkillAnimLength(int32_t skillId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Skill* row = skillId > 0 && tables ? tables->FindSkill(static_cast<uint32_t>(skillId)) : nullptr;
    if (!row) return 0.0f;
    const int32_t key = GetAnimIndex(Cast().GetAttackAnimName(*this, *row, kBaseStage));
    return key < 0 ? 0.0f : GetAnimLength(key);
}

// The seconds a skill's action takes: its opening and closing animations and its extra duration (or, without
// one, its middle animation); 0 without a row. The skill navigation waits this long.
float CMyPlayer::GetSkillActionDuration(int32_t skillId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Skill* row = skillId > 0 && tables ? tables->FindSkill(static_cast<uint32_t>(skillId)) : nullptr;
    if (!row) return 0.0f;
    const auto length = [&](size_t index)
    {
        const int32_t key = GetAnimIndex(OS::Utf16ToUtf8(std::u16string(row->animationNames[index])));
        return key < 0 ? 0.0f : GetAnimLength(key);
    };
    const float middle =
        row->extraDurationMs != 0 ? static_cast<float>(row->extraDurationMs) * kSecondsPerMs : length(kMiddleAnimation);
    return length(kOpeningAnimation) + length(kClosingAnimation) + middle;
}

// The skill navigation after a quick-slot skill: the slot's chain moves on when it is navigated, else it
// starts; while it offers a next skill the navigation time runs.
void CMyPlayer::NavigateSkill(int32_t slot, int32_t usedSkillId)
{
    CMySkillList& skills = CMySkillList::GetInstance();
    const float window = GetSkillActionDuration(usedSkillId) + CMySkillList::kNaviGraceSeconds;
    const bool moved = skills.IsNaviRow(slot) ? skills.NextNaviStep() : skills.StartSkillNavi(slot, usedSkillId);
    if (moved && skills.GetNaviRow() >= 0) m_skillNaviTime = window;
}

// The navigation time runs down; at 0 the navigation ends.
void CMyPlayer::UpdateSkillNaviTime(float dt)
{
    if (RunDown(m_skillNaviTime, dt)) CMySkillList::GetInstance().CancelSkillNavi();
}
