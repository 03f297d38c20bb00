#pragma once
// A conjunction of conditions with the state it leads to, and the three clocks its timer conditions read. The
// same record is the controller's list of skill-use, after-skill and cancel conditions, where only the next
// state and the conditions count. A transition owns the conditions appended to it; shared ones (the
// controller's reserved conditions) it only refers to.
#include "GameClient/GameObject/Monster/CAiCondition.h"

#include <cstdint>
#include <memory>
#include <vector>

class CAiTransition
{
public:
    float m_fTimer = 0.0f;
    float m_fAttackTimer = 0.0f;
    float m_fMoveTimer = 0.0f;
    int32_t m_iNextState = 0;

    void Append(std::unique_ptr<CAiCondition> condition);
    void AppendShared(CAiCondition* condition);
    const std::vector<CAiCondition*>& GetConditions() const { return m_conditions; }
    bool IsEmpty() const { return m_conditions.empty(); }
    bool HasVariable(int32_t variable) const;

private:
    std::vector<CAiCondition*> m_conditions;
    std::vector<std::unique_ptr<CAiCondition>> m_owned;
};
