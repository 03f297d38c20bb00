#include "GameClient/UI/Party/ForceDialog_cl.h"

#include <algorithm>

#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

namespace
{
// The bits a frame draws, in the order it draws them, with the movie function that draws each.
struct FrameBit
{
    uint32_t bit;
    const char* function;
};
constexpr FrameBit kFrameBits[] = {
    {ForceMember::kNameBit, "SetMemberName"},       {ForceMember::kLevelBit, "SetMemberLevel"},
    {ForceMember::kStateValueBit, "SetMemberHp"},   {ForceMember::kLocationStateBit, "SetMemberLocation"},
    {ForceMember::kReadyBit, "SetMemberReady"},     {ForceMember::kPresenceBit, "SetMemberPresence"},
    {ForceMember::kLocationKeyBit, nullptr},        {ForceMember::kSecondValueBit, nullptr},
};

VScaleformValueArg FrameArgs(const ForceMember& member, uint32_t bit)
{
    const auto id = member.charId;
    switch (bit)
    {
    case ForceMember::kNameBit: return VScaleformValueArg{id, VScaleformValue(member.name)};
    case ForceMember::kLevelBit: return VScaleformValueArg{id, static_cast<int32_t>(member.level)};
    case ForceMember::kStateValueBit: return VScaleformValueArg{id, member.stateValue, member.maxStateValue};
    case ForceMember::kLocationStateBit: return VScaleformValueArg{id, member.locationState};
    case ForceMember::kReadyBit: return VScaleformValueArg{id, static_cast<int32_t>(member.ready)};
    default: return VScaleformValueArg{id, static_cast<int32_t>(member.presence)};
    }
}
} // namespace

void ForceDialog_cl::AddForceMember(uint32_t charId)
{
    if (std::find(m_shownMembers.begin(), m_shownMembers.end(), charId) != m_shownMembers.end()) return;
    const ForceMember* member = CForceMgr::GetInstance().FindMember(charId);
    if (!member) return;
    m_shownMembers.push_back(charId);
    CDebugLog::GetInstance()->ShowLog(2, "ForceDialog>> member(%u) %s", charId, OS::Utf16ToUtf8(member->name).c_str());
    InvokeRoot("AddForceMember", VScaleformValueArg{charId, VScaleformValue(member->name)});
    RefreshMember(charId);
}

void ForceDialog_cl::RefreshMember(uint32_t charId)
{
    CForceMgr& force = CForceMgr::GetInstance();
    const ForceMember* member = force.FindMember(charId);
    if (!member) return;
    if (member->changeBits & ForceMember::kLocationDirtyBit)
    {
        force.UpdateLocationState(charId);
        force.RemoveMemberFlags(charId, ForceMember::kLocationDirtyBit);
    }
    for (const FrameBit& row : kFrameBits)
    {
        if (!(member->changeBits & row.bit)) continue;
        if (row.function) InvokeRoot(row.function, FrameArgs(*member, row.bit));
        force.RemoveMemberFlags(charId, row.bit);
    }
}

void ForceDialog_cl::ClearAll()
{
    m_shownMembers.clear();
    InvokeRoot("ClearAll");
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->ShowPartyLeaveButton();
    CForceMgr::GetInstance().ResetMemberStates();
}

void ForceDialog_cl::AddForceMemberBuff(uint32_t charId, int32_t buffId)
{
    InvokeRoot("AddForceMemberBuff", VScaleformValueArg{charId, buffId});
}

void ForceDialog_cl::RemoveForceMemberBuff(uint32_t charId, int32_t buffId)
{
    InvokeRoot("RemoveForceMemberBuff", VScaleformValueArg{charId, buffId});
}

void ForceDialog_cl::ClearMemberBuff(uint32_t charId, int32_t row)
{
    InvokeRoot("ClearMemberBuff", VScaleformValueArg{charId, row});
}

void ForceDialog_cl::SetBuffCount(uint32_t charId, int32_t buffId, int32_t overlap, int32_t kind)
{
    InvokeRoot("SetBuffCount", VScaleformValueArg{charId, buffId, overlap, kind});
}

void ForceDialog_cl::BuffCoolStart(uint32_t charId, int32_t buffId, int32_t totalMs, int32_t remainingMs,
                                   int32_t kind)
{
    InvokeRoot("BuffCoolStart", VScaleformValueArg{charId, buffId, totalMs, remainingMs, kind});
}

void ForceDialog_cl::SetAddEff(uint32_t charId, int32_t buffId, int32_t kind)
{
    InvokeRoot("SetAddEff", VScaleformValueArg{charId, buffId, kind});
}
