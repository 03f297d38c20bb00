#include "GameClient/UI/Party/ForceAutoMatchingDialog_cl.h"

#include "GameClient/Network/Records/PartyRecords.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// The rematch notes are numbered 1 to 3.
constexpr int32_t kLastRematchNote = 3;
} // namespace

void ForceAutoMatchingDialog_cl::SetMatchingInfo(const STForceMatchingInfo& info)
{
    for (size_t i = 0; i < kPlayerSlots; ++i)
    {
        m_players[i] = PlayerSlot{info.members[i].charId, info.members[i].name};
        InvokeRoot("SetPlayer", VScaleformValueArg{static_cast<int32_t>(i), m_players[i].charId,
                                                   VScaleformValue(m_players[i].name)});
    }
    SetRemainTime(info.value2);
}

void ForceAutoMatchingDialog_cl::SetPlayerEmpty(uint32_t charId)
{
    for (size_t i = 0; i < kPlayerSlots; ++i)
    {
        if (m_players[i].charId != charId) continue;
        m_players[i] = PlayerSlot{};
        InvokeRoot("SetPlayerEmpty", VScaleformValueArg{static_cast<int32_t>(i)});
    }
}

void ForceAutoMatchingDialog_cl::SetRemainTime(int32_t seconds)
{
    m_remainTime = seconds;
    InvokeRoot("SetRemainTime", VScaleformValueArg{seconds});
}

void ForceAutoMatchingDialog_cl::SetWaitValue(int32_t value)
{
    m_waitValue = value;
    InvokeRoot("SetWaitValue", VScaleformValueArg{value});
}

void ForceAutoMatchingDialog_cl::SetMode(int32_t mode)
{
    m_mode = mode;
    CDebugLog::GetInstance()->ShowLog(2, "ForceAutoMatchingDialog>> mode(%d) remaining(%d) wait(%d)", mode,
                                      m_remainTime, m_waitValue);
    InvokeRoot("SetMode", VScaleformValueArg{mode});
}

void ForceAutoMatchingDialog_cl::SetRematchInfo(int32_t value)
{
    m_rematch = value;
    const bool numbered = value >= 1 && value <= kLastRematchNote;
    InvokeRoot("SetRematchInfo",
               VScaleformValueArg{VScaleformValue(numbered ? std::u16string(1, static_cast<char16_t>(u'0' + value))
                                                           : std::u16string())});
}

void ForceAutoMatchingDialog_cl::SetCancelEnabled(bool enabled)
{
    m_cancelEnabled = enabled;
    InvokeRoot("SetCancelEnabled", VScaleformValueArg{enabled});
}
