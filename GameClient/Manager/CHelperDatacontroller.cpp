#include "GameClient/Manager/CHelperDatacontroller.h"

#include <algorithm>
#include <utility>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/SPartyInfo.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr int32_t kZoneKindDistrict = 0;

uint32_t LocalPlayerObjectId()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetMyPlayerID() : 0xFFFFFFFFu;
}
} // namespace

CHelperDatacontroller& CHelperDatacontroller::GetInstance()
{
    static CHelperDatacontroller controller;
    return controller;
}

void CHelperDatacontroller::LoadHelpers(const STHelperListInfo& list)
{
    m_helpers.clear();
    for (const STHelperInfo& info : list.helpers) AddHelper(info);
    SortHelpers();
    m_autoSummon = list.tail != 0;
}

void CHelperDatacontroller::AddHelper(const STHelperInfo& info)
{
    OwnHelper helper;
    helper.info = info;
    m_helpers.push_back(helper);
}

void CHelperDatacontroller::SortHelpers()
{
    std::stable_sort(m_helpers.begin(), m_helpers.end(),
                     [](const OwnHelper& a, const OwnHelper& b) { return a.info.value6 < b.info.value6; });
}

bool CHelperDatacontroller::ChangeOrder(const STHelperOrderInfo& order)
{
    const auto own = [this](int32_t helperId)
    {
        return std::find_if(m_helpers.begin(), m_helpers.end(),
                            [helperId](const OwnHelper& helper) { return helper.info.helperId == helperId; });
    };
    const auto first = own(order.value1);
    const auto second = own(order.value2);
    if (first == m_helpers.end() || second == m_helpers.end()) return false;
    first->info.value6 = order.order1;
    second->info.value6 = order.order2;
    SortHelpers();
    return true;
}

const CHelperDatacontroller::OwnHelper* CHelperDatacontroller::FindHelper(int32_t helperId) const
{
    const auto found = std::find_if(m_helpers.begin(), m_helpers.end(),
                                    [helperId](const OwnHelper& helper) { return helper.info.helperId == helperId; });
    return found == m_helpers.end() ? nullptr : &*found;
}

bool CHelperDatacontroller::IsPlaySceneCurrent() const
{
    if (m_isPlaySceneCurrent) return m_isPlaySceneCurrent();
    static bool logged = false;
    if (!std::exchange(logged, true))
        CDebugLog::GetInstance()->ShowLog(0, "CHelperDatacontroller::GetSummonState>> no scene query");
    return false;
}

CHelperDatacontroller::SummonState CHelperDatacontroller::GetSummonState(int32_t helperId) const
{
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    if (!IsPlaySceneCurrent() || world.m_zoneKind == kZoneKindDistrict)
        return SummonState::kNotInPlay;
    const OwnHelper* helper = FindHelper(helperId);
    if (helper && IsSummoned(*helper)) return SummonState::kAlreadySummoned;
    int32_t helpers = 0;
    int32_t limit = 0;
    GetSummonCapacity(helpers, limit);
    if (helpers >= limit) return SummonState::kPartyFull;
    if (!helper) return SummonState::kUnknownHelper;
    return helper->cooldownMs > 0 ? SummonState::kCoolingDown : SummonState::kMaySummon;
}

const CHelperDatacontroller::OwnHelper* CHelperDatacontroller::FindNextSummonable() const
{
    const auto next = std::find_if(m_helpers.begin(), m_helpers.end(),
                                   [](const OwnHelper& helper) { return !IsSummoned(helper); });
    if (next == m_helpers.end()) return nullptr;
    switch (GetSummonState(next->info.helperId))
    {
    case SummonState::kZoneForbids:
    case SummonState::kNotInPlay:
    case SummonState::kPartyFull:
        return nullptr;
    default:
        return &*next;
    }
}

void CHelperDatacontroller::GetSummonCapacity(int32_t& helpers, int32_t& limit) const
{
    constexpr int32_t kPartyPlaces = 3;
    const CParty& party = CParty::GetInstance();
    int32_t players = 0;
    helpers = 0;
    for (size_t index = 0; index < party.GetMemberCount(); ++index)
    {
        const SPartyInfo* member = party.GetMember(index);
        if (!member) continue;
        if (member->entry == SPartyInfo::kHelperEntry) ++helpers;
        if (member->entry == SPartyInfo::kMessageEntry) ++players;
    }
    limit = kPartyPlaces - players;
}

CHelperDatacontroller::OwnHelper* CHelperDatacontroller::FindOwnHelper(int32_t helperId)
{
    return const_cast<OwnHelper*>(std::as_const(*this).FindHelper(helperId));
}

void CHelperDatacontroller::UpdateHelper(const STHelperInfo& info)
{
    if (OwnHelper* helper = FindOwnHelper(info.helperId)) helper->info = info;
}

void CHelperDatacontroller::ApplyUserStats(const STHelperStatUpdate& update)
{
    for (const auto& [helperId, list] : update.helpers)
    {
        OwnHelper* helper = FindOwnHelper(helperId);
        if (!helper) continue;
        helper->extraStats.fill(0);
        for (const STHelperStatInfo& stat : list.stats)
            if (stat.kind < kExtraStatCount) helper->extraStats[stat.kind] = static_cast<int32_t>(stat.value);
    }
}

const CHelperDatacontroller::FriendHelper* CHelperDatacontroller::ApplySummon(const STHelperSummonInfo& summon)
{
    const auto summonerId = static_cast<uint32_t>(summon.value1);
    const auto helperId = static_cast<uint32_t>(summon.value2);
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMyPlayer* me = objects ? objects->GetMyPlayer() : nullptr;
    const bool mine = me && summonerId == LocalPlayerObjectId();
    if (mine)
    {
        for (OwnHelper& helper : m_helpers) helper.cooldownMs = kSummonCooldownMs;
        if (OwnHelper* own = FindOwnHelper(summon.helper.helperId)) own->info = summon.helper;
    }
    if (summon.summon == 0)
    {
        m_friendHelpers.erase(helperId);
        return nullptr;
    }
    FriendHelper helper;
    helper.objectId = helperId;
    helper.ownerId = summonerId;
    helper.helperId = static_cast<uint32_t>(summon.helper.helperId);
    if (mine)
    {
        helper.level = me->GetLevel();
        helper.name = me->GetNameW();
    }
    else if (const SPartyInfo* member = CParty::GetInstance().FindPartyMember(summonerId))
    {
        helper.level = member->level;
        helper.name = member->name;
    }
    return &(m_friendHelpers[helperId] = helper);
}

std::u16string CHelperDatacontroller::SummonedName(const std::u16string& helperName, const std::u16string& summonerName)
{
    std::u16string name = helperName + u"(" + summonerName + u")";
    if (name.size() > kHelperNameLength) name.resize(kHelperNameLength);
    return name;
}

void CHelperDatacontroller::UpdateCooldowns(float elapsedMs)
{
    const auto elapsed = static_cast<int32_t>(elapsedMs);
    for (OwnHelper& helper : m_helpers) helper.cooldownMs = std::max(0, helper.cooldownMs - elapsed);
}

const CHelperDatacontroller::FriendHelper* CHelperDatacontroller::FindFriendHelper(uint32_t objectId) const
{
    const auto found = m_friendHelpers.find(objectId);
    return found == m_friendHelpers.end() ? nullptr : &found->second;
}
