/*
 * Keeps the client's records of helper companions and decides from them whether one may be
 * summoned. Messages fill and amend the lists, the per-frame callback wears down the cool-downs,
 * and the summon checks combine the own list with the current zone and the party. Own helpers are
 * looked up by helper id and must stay sorted by their order byte, because the choice of the next
 * helper takes the first match. Helpers in the world are looked up by object id instead. The
 * finders return pointers into vectors, so a pointer holds only until that list next changes.
 */
#include "GameClient/Manager/CHelperDatacontroller.h"

#include <algorithm>
#include <utility>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/SPartyInfo.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Clock.h"

namespace
{
constexpr int32_t kZoneKindDistrict = 0;

// A zone without a maze row (a district, an unknown id) lets companions come.
bool ZoneForbidsHelpers(const WorldResourceHandler& world)
{
    const tb_Maze_Info* maze = world.GetCurrentMazeRow();
    return maze && maze->ForbidsHelpers();
}

uint32_t LocalPlayerObjectId()
{
    // Without an object manager the id is all ones, which differs from the owner id 0 of an
    // unfilled record.
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetMyPlayerID() : 0xFFFFFFFFu;
}
} // namespace

CHelperDatacontroller& CHelperDatacontroller::GetInstance()
{
    return CCommunityManager::GetInstance().GetHelperData();
}

void CHelperDatacontroller::Clear()
{
    m_helpers.clear();
    m_friendHelpers.clear();
    m_supportOrbs.clear();
    m_supportInfo = HelperSupportInfo{};
    // The next Tick then takes the whole tick count as elapsed; helpers loaded in between start at
    // cool-down 0 and lose nothing. The play-scene query is not reset, so summon checks still work
    // after a Clear.
    m_lastTick = 0;
    m_autoSummon = false;
}

void CHelperDatacontroller::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    // The sender's address tells the callbacks apart; the cool-downs move only at the start of a
    // scene update.
    if (data && data->m_pSender == &Vision::Callbacks.OnUpdateSceneBegin) Tick(OS::GetTickCount());
}

void CHelperDatacontroller::Tick(uint32_t nowMs)
{
    // Unsigned: a tick count that wrapped since the last frame still gives the frame's length.
    const uint32_t elapsed = nowMs - m_lastTick;
    for (OwnHelper& helper : m_helpers)
    {
        // The subtraction is done in 64 bits because elapsed can exceed the int32_t range. A
        // cool-down of 10000 with 16 ms elapsed leaves 9984; with 12000 elapsed it gives -2000,
        // which the clamp turns into 0.
        const int64_t left = static_cast<int64_t>(helper.cooldownMs) - static_cast<int64_t>(elapsed);
        helper.cooldownMs = static_cast<int32_t>(std::max<int64_t>(0, left));
    }
    m_lastTick = nowMs;
}

void CHelperDatacontroller::LoadHelperList(const STHelperListInfo& list)
{
    // The entries are built anew, so cool-downs still running in the old list are dropped and each
    // helper starts at 0.
    m_helpers.clear();
    for (const STHelperInfo& info : list.helpers) AddHelper(info);
    SortByOrder();
    m_autoSummon = list.tail != 0;
}

// Appends without sorting or looking for the same id, so a caller adding helpers must call
// SortByOrder afterwards, as LoadHelperList does once for the whole list.
void CHelperDatacontroller::AddHelper(const STHelperInfo& info)
{
    OwnHelper helper;
    helper.info = info;
    FillStats(helper, info);
    m_helpers.push_back(std::move(helper));
}

void CHelperDatacontroller::SortByOrder()
{
    std::stable_sort(m_helpers.begin(), m_helpers.end(),
                     [](const OwnHelper& a, const OwnHelper& b) { return OrderOf(a) < OrderOf(b); });
}

void CHelperDatacontroller::ApplyStats(std::array<float, kStatCount>& stats, const std::vector<STHelperStatInfo>& list)
{
    for (const STHelperStatInfo& stat : list)
    {
        // Kinds 0 to 76 have a place in the array. A bad kind costs only its own entry; the rest
        // of the list is still read.
        if (stat.kind >= kStatCount)
        {
            CDebugLog::GetInstance()->ShowLog(0, "CHelperDatacontroller::ApplyStats>> stat index(%d) out of range",
                                              stat.kind);
            continue;
        }
        // Values are set, not summed, so the last entry wins when a kind is listed twice.
        stats[stat.kind] = stat.value;
    }
}

void CHelperDatacontroller::FillStats(OwnHelper& helper, const STHelperInfo& info)
{
    // The lists need not name every stat, so both arrays are zeroed first; otherwise a stat
    // missing from the new record would keep its old value.
    helper.baseStats.fill(0.0f);
    helper.bonusStats.fill(0.0f);
    ApplyStats(helper.baseStats, info.stats);
    ApplyStats(helper.bonusStats, info.bonusStats);
}

int32_t CHelperDatacontroller::BorrowedOrbKindOf(const OwnHelper& helper)
{
    // The friend id decides first, and value2 counts only when an orb is borrowed. With value1 at
    // 0 the result is 0 whatever value2 holds; with value1 at 57, a value2 of 0 gives 1 and any
    // other gives 2.
    if (BorrowedFriendOf(helper) == 0) return 0;
    return helper.info.value2 != 0 ? 2 : 1;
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
    // Both helpers are looked up before either is written, so a failed reorder leaves no half-made
    // change.
    if (first == m_helpers.end() || second == m_helpers.end()) return false;
    // Both places are written before sorting, since the sort moves elements and the iterators
    // would then refer to other helpers.
    first->info.value6 = order.order1;
    second->info.value6 = order.order2;
    SortByOrder();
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
    // The exchange sets the flag and returns its old value, so the missing query is logged once
    // per run and not at each check. Until a query is set, GetSummonState answers kNotInPlay.
    if (!std::exchange(logged, true))
        CDebugLog::GetInstance()->ShowLog(0, "CHelperDatacontroller::GetSummonState>> no scene query");
    return false;
}

CHelperDatacontroller::SummonState CHelperDatacontroller::GetSummonState(int32_t helperId) const
{
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    if (!IsPlaySceneCurrent() || world.m_zoneKind == kZoneKindDistrict)
        return SummonState::kNotInPlay;
    if (ZoneForbidsHelpers(world)) return SummonState::kZoneForbids;
    // The lookup may find nothing here; that is reported only after the party check, so an unknown
    // id in a full party yields kPartyFull.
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
    // These three refusals do not depend on which helper is asked about, so trying a later one
    // would not help. A helper that is cooling down takes the default branch and is still
    // returned.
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
    // With one player entry and one helper entry the limit is 2 and helpers is 1, so one more
    // fits. The limit is not clamped: more than three player entries make it negative, and the
    // caller's helpers >= limit test still refuses.
    limit = kPartyPlaces - players;
}

CHelperDatacontroller::OwnHelper* CHelperDatacontroller::FindOwnHelper(int32_t helperId)
{
    // The search is shared with the const version. Casting const away is valid because this method
    // is not const and the element belongs to the non-const m_helpers.
    return const_cast<OwnHelper*>(std::as_const(*this).FindHelper(helperId));
}

void CHelperDatacontroller::UpdateHelper(const STHelperInfo& info)
{
    OwnHelper* helper = FindOwnHelper(info.helperId);
    if (!helper) return;
    // The list's place is the order messages' to change; an update that moved it would leave the list unsorted.
    const uint8_t order = helper->info.value6;
    helper->info = info;
    helper->info.value6 = order;
    // The stat arrays are rebuilt to match the new record. The cool-down lies outside info, so the
    // one ReceiveSummon sets just before calling this survives.
    FillStats(*helper, info);
}

void CHelperDatacontroller::UpdateUserStats(const STHelperStatUpdate& update)
{
    for (const auto& [helperId, list] : update.helpers)
    {
        for (OwnHelper& helper : m_helpers)
        {
            if (helper.info.helperId != helperId) continue;
            // Only the base array is renewed. The bonus array and the stat list inside info stay
            // as they were, so after this message the array is newer than the record.
            helper.baseStats.fill(0.0f);
            ApplyStats(helper.baseStats, list.stats);
        }
    }
}

void CHelperDatacontroller::UpdateSupportEquip(const STHelperSupportEquipInfo& reply)
{
    for (OwnHelper& helper : m_helpers)
    {
        // The helper is matched by the reply's value2. Only the orb block and stats are copied
        // below, so the summoned byte, the order byte and the cool-down keep their present values.
        if (helper.info.helperId != reply.value2) continue;
        helper.info.value1 = reply.helper.value1;
        helper.info.value2 = reply.helper.value2;
        helper.info.value3 = reply.helper.value3;
        helper.info.value4 = reply.helper.value4;
        helper.info.stats = reply.helper.stats;
        helper.info.bonusStats = reply.helper.bonusStats;
        FillStats(helper, reply.helper);
    }
}

void CHelperDatacontroller::SetSupportList(const std::vector<STHelperSupportEntry>& entries)
{
    m_supportOrbs.clear();
    for (const STHelperSupportEntry& entry : entries)
    {
        SupportOrbEntry orb;
        orb.friendId = entry.charId;
        orb.level = entry.level;
        orb.displaySlot = entry.slot;
        orb.displayGroup = entry.group;
        orb.name = entry.name;
        // The message counts kinds from 0 while the list keeps 0 for no known kind: 0 becomes 1, 1
        // becomes 2, and any other value becomes 0.
        orb.kind = entry.kind == 0 ? 1 : entry.kind == 1 ? 2 : 0;
        orb.secondaryValue = entry.secondaryValue;
        orb.primaryValue = entry.primaryValue;
        m_supportOrbs.push_back(std::move(orb));
    }
}

const CHelperDatacontroller::SupportOrbEntry* CHelperDatacontroller::FindSupportOrb(int32_t friendId) const
{
    const auto found = std::find_if(m_supportOrbs.begin(), m_supportOrbs.end(),
                                    [friendId](const SupportOrbEntry& orb) { return orb.friendId == friendId; });
    return found == m_supportOrbs.end() ? nullptr : &*found;
}

void CHelperDatacontroller::SetSupportInfo(const STHelperSupportInfo* info)
{
    m_supportInfo = HelperSupportInfo{};
    if (!info) return;
    // A helper id of 0 leaves the state at 0. Otherwise value1 is shifted up by one, 0 to 1 and 1
    // to 2, and other values also give 0.
    if (info->helperId != 0) m_supportInfo.state = info->value1 == 0 ? 1 : info->value1 == 1 ? 2 : 0;
    m_supportInfo.value = info->value2;
    // The reward depends on the state set above, so this must follow it; value and endTime are
    // copied even when the state is 0.
    m_supportInfo.rewardReady = m_supportInfo.state != 0 && info->value4 == 1;
    m_supportInfo.endTime = info->value3;
}

void CHelperDatacontroller::SetAllCooldowns(int32_t ms)
{
    for (OwnHelper& helper : m_helpers) helper.cooldownMs = ms;
}

void CHelperDatacontroller::ResetSummons()
{
    for (OwnHelper& helper : m_helpers)
    {
        // Clearing the summoned byte makes the helper eligible again in FindNextSummonable. The
        // order byte and the auto-summon switch are untouched.
        helper.info.value5 = 0;
        helper.cooldownMs = 0;
    }
    m_friendHelpers.clear();
}

bool CHelperDatacontroller::HasOwnSummonedHelper() const
{
    const uint32_t me = LocalPlayerObjectId();
    return std::any_of(m_friendHelpers.begin(), m_friendHelpers.end(),
                       [me](const FriendHelper& helper) { return helper.ownerId == me; });
}

const CHelperDatacontroller::FriendHelper* CHelperDatacontroller::ReceiveSummon(const STHelperSummonInfo& summon)
{
    const auto summonerId = static_cast<uint32_t>(summon.value1);
    const auto helperId = static_cast<uint32_t>(summon.value2);
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMyPlayer* me = objects ? objects->GetMyPlayer() : nullptr;
    // True only when the player object exists, which is what lets the code below use me without
    // another null check.
    const bool mine = me && summonerId == LocalPlayerObjectId();
    if (mine)
    {
        // This runs before summon and dismissal part ways, so both start the wait, and for all own
        // helpers, not just the one named.
        SetAllCooldowns(kSummonCooldownMs);
        UpdateHelper(summon.helper);
    }
    if (summon.summon == 0)
    {
        const auto leaving = std::find_if(m_friendHelpers.begin(), m_friendHelpers.end(),
                                          [helperId](const FriendHelper& helper) { return helper.objectId == helperId; });
        if (leaving != m_friendHelpers.end()) m_friendHelpers.erase(leaving);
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
        // A summoner who is neither the local player nor in the party leaves level 0 and an empty
        // name; the helper is still listed.
        helper.level = member->level;
        helper.name = member->name;
    }
    // The pointer refers to the new last element and becomes invalid when the vector grows or an
    // entry is erased.
    return &m_friendHelpers.emplace_back(std::move(helper));
}

void CHelperDatacontroller::SetFriendHelper(const FriendHelper& helper)
{
    // A known helper is overwritten where it stands, so the arrival order of the list is kept.
    const auto found = std::find_if(m_friendHelpers.begin(), m_friendHelpers.end(),
                                    [&helper](const FriendHelper& kept) { return kept.objectId == helper.objectId; });
    if (found == m_friendHelpers.end())
        m_friendHelpers.push_back(helper);
    else
        *found = helper;
}

std::u16string CHelperDatacontroller::SummonedName(const std::u16string& helperName, const std::u16string& summonerName)
{
    std::u16string name = helperName + u"(" + summonerName + u")";
    // Names of 100 and 40 characters make 142 with the brackets; the cut to 127 takes the end of
    // the summoner's name and the closing bracket.
    if (name.size() > kHelperNameLength) name.resize(kHelperNameLength);
    return name;
}

const CHelperDatacontroller::FriendHelper* CHelperDatacontroller::FindSummonedHelper(uint32_t objectId) const
{
    const auto found = std::find_if(m_friendHelpers.begin(), m_friendHelpers.end(),
                                    [objectId](const FriendHelper& helper) { return helper.objectId == objectId; });
    return found == m_friendHelpers.end() ? nullptr : &*found;
}
