#pragma once
// One slot of the skill tree or of the special slots: a skill line with its learned level, its highest level
// and whether its next level can be learned now. Packed as the skill dialogs read it.
#include <cstdint>

#pragma pack(push, 1)
struct SkillTreeSlot
{
    enum eState : uint8_t
    {
        eSTATE_LEARNED = 1,
        eSTATE_NOT_LEARNABLE = 2,
        eSTATE_LEARNABLE = 3,
        eSTATE_MAX_LEVEL = 4,
    };
    // The spent-point requirement of a slot without a next level.
    static constexpr uint8_t kNoNextLevel = 99;

    uint8_t m_nLevel = 0;
    uint8_t m_nMaxLevel = 1;
    uint8_t m_nNextReqPoint = 1;
    uint8_t m_nState = eSTATE_NOT_LEARNABLE;
    uint8_t m_bCanLearnNext = 0;
    int32_t m_nSkillId = 0;
    int32_t m_nDivergenceId = 0;
    // Tree slots only: the skill whose prerequisite this slot's skill is.
    int32_t m_nFollowSkillId = 0;

    void Reset() { *this = SkillTreeSlot{}; }
};
#pragma pack(pop)

static_assert(sizeof(SkillTreeSlot) == 17);
