#pragma once
// One action of an action-data file: the animation sequence it belongs to (its name), its parameters for the
// game plug-in's action runner and its timed triggers, of which it holds one reference each.
#include "GameClient/Action/ActionTrigger.h"

#include <array>
#include <cstdint>
#include <vector>

struct VAnimationInfo
{
    char m_szName[128] = {};
    // 1 marks an upper-body action, which the characters blend in over the lower body for m_fDuration.
    int32_t m_nActionKind = 0;
    int16_t m_nActionId = -1;
    float m_fParam = 0.0f;
    int32_t m_nParamC = 0;
    int32_t m_nParamE = 0;
    // 1 marks an attack animation: while it plays the character attacks (its skill action lives on).
    int32_t m_nParamA = 0;
    int32_t m_nParamB = 0;
    int32_t m_nParamF = 1;
    int16_t m_nParamFCopy = 0;
    // In file order; an entry stays null where the file held a kind that could not be made.
    std::vector<VSmartPtr<ActionTrigger>> m_aTriggers;
    std::array<uint8_t, eTRIGGER_KIND_COUNT> m_aKindCount{};
    float m_fDuration = 0.0f;
    std::vector<std::array<uint32_t, 4>> m_aExtraA;
    std::vector<std::vector<std::array<uint32_t, 3>>> m_aExtraB;
    std::vector<std::vector<uint32_t>> m_aExtraC;
};
