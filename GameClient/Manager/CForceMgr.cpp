#include "GameClient/Manager/CForceMgr.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Party/ForceAutoMatchingDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// The notice that force play blocks the action.
constexpr uint16_t kActionBlockedPopup = 60292;
} // namespace

void CForceMgr::Clear()
{
    m_forceId = 0;
    m_masterId = 0;
    m_members.clear();
    m_memberBuffs.clear();
}

void CForceMgr::SetForce(uint32_t forceId, const std::set<uint32_t>& members)
{
    m_forceId = forceId;
    m_members = members;
    std::erase_if(m_memberBuffs, [&](const auto& entry) { return members.count(entry.first) == 0; });
}

void CForceMgr::AddBuff(uint32_t objectId, uint16_t buffId, float remaining, int32_t stackCount)
{
    if (!FindMember(objectId)) return;
    m_memberBuffs[objectId][buffId] = MemberBuff{remaining, stackCount};
}

void CForceMgr::DeleteBuff(uint32_t objectId, uint16_t buffId)
{
    CDebugLog::GetInstance()->ShowLog(2, "CForceMgr::DeleteBuff > ID:%d Buff:%d", static_cast<int32_t>(objectId),
                                      static_cast<int32_t>(buffId));
    if (const auto member = m_memberBuffs.find(objectId); member != m_memberBuffs.end()) member->second.erase(buffId);
}

const CForceMgr::MemberBuff* CForceMgr::FindMemberBuff(uint32_t objectId, uint16_t buffId) const
{
    const auto member = m_memberBuffs.find(objectId);
    if (member == m_memberBuffs.end()) return nullptr;
    const auto buff = member->second.find(buffId);
    return buff == member->second.end() ? nullptr : &buff->second;
}

bool CForceMgr::CurrentDistrictAllowsForce()
{
    if (GameWorldManager::s_currentWorldKind != GameWorldManager::kDistrict) return false;
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_district* district =
        tables ? tables->GetDistrict(static_cast<int16_t>(GameWorldManager::s_currentWorldId)) : nullptr;
    return district && district->forceDisabled == 0;
}

bool CForceMgr::IsAutoMatchingOpen()
{
    const InGamePanel_cl* panel = GetInGamePanel();
    const auto* window =
        panel ? panel->DialogOfType(ForceAutoMatchingDialog_cl::kDialogType) : nullptr;
    return window && window->IsOpen();
}

bool CForceMgr::CheckActionBlocked(bool showNotice) const
{
    if (!CurrentDistrictAllowsForce() || !GetInGamePanel()) return false;
    if (m_forceId == 0 && !IsAutoMatchingOpen()) return false;
    if (MessageBoxDialog_cl* box = showNotice ? GetMessageBox() : nullptr)
        box->OpenPopup(kActionBlockedPopup, kActionBlockedPopup, nullptr);
    return true;
}

bool CForceMgr::IsLeader() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects && objects->GetMyPlayer() && m_masterId == objects->GetMyPlayerID();
}

bool CForceMgr::CanInviteToForce(uint32_t charId) const
{
    if (CParty::GetInstance().IsParty() || !CurrentDistrictAllowsForce()) return false;
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (m_forceId != 0 && objects && m_masterId != objects->GetMyPlayerID()) return false;
    if (charId != 0 && FindMember(charId)) return false;
    return !IsAutoMatchingOpen();
}
