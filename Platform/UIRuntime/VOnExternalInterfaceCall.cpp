/*
 * Gives handlers checked access to the arguments of a call and gives the caller the outcome.
 */
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

const VScaleformValueConst& VOnExternalInterfaceCall::Arg(uint32_t index) const
{
    static const VScaleformValueConst kUndefined;
    return (m_pArgs && index < m_iArgCount) ? m_pArgs[index] : kUndefined;
}

std::string VOnExternalInterfaceCall::GetRefusal() const
{
    // An answer wins over a refusal, whichever was set first.
    if (m_bAnswered) return {};
    return m_sRefusal.empty() ? "the program has no handler for '" + m_sMethodName + "'" : m_sRefusal;
}
