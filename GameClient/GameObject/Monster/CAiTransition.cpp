/*
 * Gathers the conditions of a transition in the order added. Append takes ownership, while
 * AppendShared keeps a bare pointer whose condition must outlive its use here; both ignore null.
 */
#include "GameClient/GameObject/Monster/CAiTransition.h"

#include <algorithm>

void CAiTransition::Append(std::unique_ptr<CAiCondition> condition)
{
    if (!condition) return;
    // Taken before the move below, which leaves the unique_ptr empty.
    m_conditions.push_back(condition.get());
    m_owned.push_back(std::move(condition));
}

void CAiTransition::AppendShared(CAiCondition* condition)
{
    if (condition) m_conditions.push_back(condition);
}

bool CAiTransition::HasVariable(int32_t variable) const
{
    return std::any_of(m_conditions.begin(), m_conditions.end(),
                       [variable](const CAiCondition* c) { return c->m_iVariable == variable; });
}
