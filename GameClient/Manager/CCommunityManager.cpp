#include "GameClient/Manager/CCommunityManager.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "Platform/OS/Clock.h"

#include <algorithm>
#include <cwctype>

namespace
{
constexpr uint8_t kRequestDeclineAnswer = 0;
constexpr uint16_t kOfflineText = 531;
// Mazes of these kinds name their portal by its second name.
constexpr uint8_t kPortalAltNameKinds[] = {6, 7};

template <class Entry> const Entry* FindById(const std::vector<Entry>& list, uint32_t characterId)
{
    const auto found = std::ranges::find(list, characterId, &Entry::characterId);
    return found == list.end() ? nullptr : &*found;
}

bool IsPendingRequest(const CommunityFriendInfo& entry)
{
    return entry.relationState == CommunityFriendInfo::kPendingRequest;
}

// As comparing lower-cased copies code unit by code unit, without making the copies.
bool NameLessIgnoringCase(const std::u16string& a, const std::u16string& b)
{
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](char16_t x, char16_t y)
        { return std::towlower(static_cast<wint_t>(x)) < std::towlower(static_cast<wint_t>(y)); });
}

void SendRequestDecline(const CObjectMng& objects, const CommunityFriendInfo& entry)
{
    STInviteAcceptRequest answer;
    answer.valueA = static_cast<int32_t>(objects.GetMyPlayerID());
    answer.valueB = static_cast<int32_t>(entry.characterId);
    answer.name = entry.name;
    answer.answer = kRequestDeclineAnswer;
    CPacketParser::ClientSocket().send_eSUB_CMD_FRIEND_INVITE_ACCEPT(answer);
}

const CObjectMng* CommunityObjectsWithMyPlayer()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects && objects->GetMyPlayer() ? objects : nullptr;
}

uint32_t CommunityMyPlayerId()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetMyPlayerID() : 0;
}

// The entry of a recommendation, recruit or search record: what the record lacks keeps its new-entry value.
CommunityFriendInfo EntryOf(const STRecommendInfo& record)
{
    return {.characterId = static_cast<uint32_t>(record.characterId),
            .name = record.name,
            .level = record.level,
            .mapId = static_cast<uint16_t>(record.mapId),
            .channel = record.channel,
            .online = record.online,
            .classId = record.classId,
            .appearance = record.appearance};
}

CommunityFriendInfo EntryOf(const STRecruitInfo& record)
{
    return {.characterId = static_cast<uint32_t>(record.characterId),
            .name = record.name,
            .level = record.level,
            .mapId = static_cast<uint16_t>(record.mapId),
            .channel = record.channel,
            .online = record.online,
            .iconNumber = record.iconNumber,
            .classId = record.classId,
            .appearance = record.appearance,
            .memo = record.memo,
            .firstValue64 = record.firstValue64,
            .requestDeadline = record.requestDeadline};
}

CommunityFriendInfo EntryOf(const STFriendFindEntry& record)
{
    return {.characterId = static_cast<uint32_t>(record.characterId),
            .name = record.name,
            .level = record.level,
            .mapId = static_cast<uint16_t>(record.mapId),
            .channel = record.channel,
            .online = record.online};
}
} // namespace

void CCommunityManager::Update()
{
    const int64_t now = m_services.serverTime ? m_services.serverTime() : 0;
    const CObjectMng* objects = CommunityObjectsWithMyPlayer();
    if (now <= 0 || !objects) return;
    for (CommunityFriendInfo& entry : m_friendList)
    {
        if (!IsPendingRequest(entry) || entry.requestDeadline <= 0 || entry.requestDeadline > now) continue;
        entry.requestDeadline = 0;
        SendRequestDecline(*objects, entry);
    }
}

void CCommunityManager::Clear()
{
    m_friendListLoaded = m_blockListLoaded = m_recommendPurged = m_recommendChanged = 0;
    m_lastRecommendTick = 0;
    m_friendList.clear();
    m_blockList.clear();
    m_recommendList.clear();
    for (std::vector<CommunityFriendInfo>& list : m_recruitLists)
        list.clear();
    m_findResults.clear();
}

CommunityFriendInfo CCommunityManager::MakeEntry(const STFriendInfo& record) const
{
    CommunityFriendInfo entry{.characterId = static_cast<uint32_t>(record.characterId),
                              .name = record.name,
                              .level = record.level,
                              .mapId = static_cast<uint16_t>(record.mapId),
                              .channel = record.channel,
                              .online = record.online,
                              .iconNumber = record.iconNumber,
                              .classId = record.classId,
                              .appearance = record.appearance,
                              .memo = record.memo,
                              .relationState = record.relationState,
                              .firstValue64 = record.firstValue64,
                              .requestDeadline = record.requestDeadline,
                              .secondValue64 = record.secondValue64};
    SetLocationText(entry);
    return entry;
}

bool CCommunityManager::ReceiveFriendList(const std::vector<STFriendInfo>& records)
{
    m_friendList.clear();
    const uint32_t myId = CommunityMyPlayerId();
    for (const STFriendInfo& record : records)
        if (static_cast<uint32_t>(record.characterId) != myId) m_friendList.push_back(MakeEntry(record));
    if (const int32_t pending = CountPendingRequests(); pending > 0)
    {
        if (AcceptsFriendRequests())
            RaiseRequestAlarm(pending);
        else
            DeclineAllPendingRequests();
    }
    SortFriends();
    m_friendListLoaded = 1;
    return true;
}

void CCommunityManager::UpdateFriendInfo(const STFriendInfo& record)
{
    const int32_t before = CountPendingRequests();
    const auto found =
        std::ranges::find(m_friendList, static_cast<uint32_t>(record.characterId), &CommunityFriendInfo::characterId);
    if (found == m_friendList.end()) return;
    *found = MakeEntry(record);
    if (const int32_t after = CountPendingRequests(); after != before) RaiseRequestAlarm(after);
}

bool CCommunityManager::AddFriend(const STFriendInfo& record)
{
    return AddFriend(MakeEntry(record));
}

bool CCommunityManager::AddFriend(const CommunityFriendInfo& entry)
{
    if (FindFriend(entry.characterId)) return false;
    m_friendList.push_back(entry);
    if (const int32_t pending = CountPendingRequests();
        pending > 0 && IsPendingRequest(entry) && AcceptsFriendRequests())
        RaiseRequestAlarm(pending);
    SortFriends();
    return true;
}

bool CCommunityManager::DeleteFriend(uint32_t characterId)
{
    const auto found = std::ranges::find(m_friendList, characterId, &CommunityFriendInfo::characterId);
    if (found == m_friendList.end()) return false;
    const bool wasPending = IsPendingRequest(*found);
    m_friendList.erase(found);
    if (wasPending && AcceptsFriendRequests()) RaiseRequestAlarm(CountPendingRequests());
    return true;
}

bool CCommunityManager::ReceiveBlockList(const std::vector<STBlockInfo>& records)
{
    m_blockList.clear();
    for (const STBlockInfo& record : records)
        m_blockList.push_back({static_cast<uint32_t>(record.characterId), record.name, record.blockFlag});
    SortBlocks();
    m_blockListLoaded = 1;
    return true;
}

bool CCommunityManager::AddBlock(const STBlockInfo& record)
{
    const auto characterId = static_cast<uint32_t>(record.characterId);
    DeleteFriend(characterId);
    if (FindBlock(characterId)) return false;
    m_blockList.push_back({characterId, record.name, record.blockFlag});
    SortBlocks();
    return true;
}

bool CCommunityManager::DeleteBlock(const std::u16string& name)
{
    const auto found = std::ranges::find(m_blockList, name, &CommunityBlockInfo::name);
    if (found == m_blockList.end()) return false;
    m_blockList.erase(found);
    return true;
}

bool CCommunityManager::ReceiveRecommendList(const std::vector<STRecommendInfo>& records)
{
    m_recommendList.clear();
    for (const STRecommendInfo& record : records)
    {
        const auto characterId = static_cast<uint32_t>(record.characterId);
        if (IsFriend(characterId) || IsBlocked(characterId)) continue;
        CommunityFriendInfo entry = EntryOf(record);
        SetLocationText(entry);
        m_recommendList.push_back(std::move(entry));
        m_recommendChanged = 1;
    }
    m_lastRecommendTick = OS::GetTickCount();
    return true;
}

void CCommunityManager::RemoveRecommended()
{
    const size_t removed = std::erase_if(m_recommendList, [this](const CommunityFriendInfo& entry)
                                         { return IsFriend(entry.characterId) || IsBlocked(entry.characterId); });
    if (removed > 0) m_recommendChanged = 1;
    m_recommendPurged = 1;
}

bool CCommunityManager::ReceiveRecruitList(const std::vector<STRecruitInfo>& records)
{
    for (std::vector<CommunityFriendInfo>& list : m_recruitLists)
        list.clear();
    const uint32_t myId = CommunityMyPlayerId();
    for (const STRecruitInfo& record : records)
    {
        if (static_cast<uint32_t>(record.characterId) == myId) continue;
        if (record.classId < 1 || record.classId > kRecruitClassCount) continue;
        CommunityFriendInfo entry = EntryOf(record);
        SetLocationText(entry);
        m_recruitLists[record.classId - 1].push_back(std::move(entry));
    }
    return true;
}

bool CCommunityManager::ReceiveFindResult(const std::vector<STFriendFindEntry>& records)
{
    m_findResults.clear();
    const uint32_t myId = CommunityMyPlayerId();
    for (const STFriendFindEntry& record : records)
    {
        if (static_cast<uint32_t>(record.characterId) == myId) continue;
        CommunityFriendInfo entry = EntryOf(record);
        SetLocationText(entry);
        m_findResults.push_back(std::move(entry));
    }
    std::ranges::sort(m_findResults, {}, [](const CommunityFriendInfo& entry) { return entry.name.size(); });
    return true;
}

bool CCommunityManager::DeclineRequest(const CommunityFriendInfo& entry) const
{
    const CObjectMng* objects = CommunityObjectsWithMyPlayer();
    if (!objects) return false;
    SendRequestDecline(*objects, entry);
    return true;
}

void CCommunityManager::DeclineAllPendingRequests() const
{
    const CObjectMng* objects = CommunityObjectsWithMyPlayer();
    if (!objects) return;
    for (const CommunityFriendInfo& entry : m_friendList)
        if (IsPendingRequest(entry)) SendRequestDecline(*objects, entry);
}

bool CCommunityManager::AcceptsFriendRequests()
{
    return COptionManager::GetInstance().GetGameOption().m_byFriendRequestRecv != 0;
}

const CommunityFriendInfo* CCommunityManager::FindFriend(uint32_t characterId) const
{
    return FindById(m_friendList, characterId);
}

const CommunityFriendInfo* CCommunityManager::FindFriendByName(const std::u16string& name) const
{
    const auto found = std::ranges::find(m_friendList, name, &CommunityFriendInfo::name);
    return found == m_friendList.end() ? nullptr : &*found;
}

const CommunityBlockInfo* CCommunityManager::FindBlock(uint32_t characterId) const
{
    return FindById(m_blockList, characterId);
}

const CommunityBlockInfo* CCommunityManager::FindBlockByName(const std::u16string& name) const
{
    const auto found = std::ranges::find(m_blockList, name, &CommunityBlockInfo::name);
    return found == m_blockList.end() ? nullptr : &*found;
}

const CommunityFriendInfo* CCommunityManager::FindRecommended(uint32_t characterId) const
{
    return FindById(m_recommendList, characterId);
}

const CommunityFriendInfo* CCommunityManager::FindRecruit(uint32_t characterId) const
{
    for (const std::vector<CommunityFriendInfo>& list : m_recruitLists)
        if (const CommunityFriendInfo* entry = FindById(list, characterId)) return entry;
    return nullptr;
}

int32_t CCommunityManager::CountPendingRequests() const
{
    return static_cast<int32_t>(std::ranges::count_if(m_friendList, IsPendingRequest));
}

void CCommunityManager::ShowRecruitList(uint8_t classId, uint8_t minLevel, uint8_t maxLevel) const
{
    if (!m_services.hasDialog || !m_services.hasDialog() || maxLevel < minLevel) return;
    if (!m_services.beginRecruits || !m_services.addRecruits || !m_services.endRecruits) return;
    const bool everyLevel = minLevel == 0 && maxLevel == 0;
    const auto inRange = [&](const std::vector<CommunityFriendInfo>& list)
    {
        std::vector<CommunityFriendInfo> entries;
        std::ranges::copy_if(list, std::back_inserter(entries),
                             [&](const CommunityFriendInfo& entry)
                             { return entry.level >= minLevel && entry.level <= maxLevel; });
        return entries;
    };
    m_services.beginRecruits();
    if (classId == 0 && everyLevel)
    {
        for (const std::vector<CommunityFriendInfo>& list : m_recruitLists)
            m_services.addRecruits(list);
    }
    else if (classId == 0)
    {
        std::vector<CommunityFriendInfo> entries;
        for (const std::vector<CommunityFriendInfo>& list : m_recruitLists)
            std::ranges::move(inRange(list), std::back_inserter(entries));
        m_services.addRecruits(entries);
    }
    else if (classId <= kRecruitClassCount)
    {
        const std::vector<CommunityFriendInfo>& list = m_recruitLists[classId - 1];
        m_services.addRecruits(everyLevel ? list : inRange(list));
    }
    m_services.endRecruits();
}

void CCommunityManager::RefreshCommunityDialog() const
{
    if (m_services.refreshDialog) m_services.refreshDialog();
}

void CCommunityManager::RefreshRecruitPage(uint8_t registered) const
{
    if (m_services.setRecruitCondition) m_services.setRecruitCondition(registered);
}

void CCommunityManager::SetLocationText(CommunityFriendInfo& entry) const
{
    entry.locationText.clear();
    entry.locationDetailText.clear();
    const auto text = [this](uint16_t id) { return m_services.text ? m_services.text(id) : std::u16string(); };
    if (!entry.online)
    {
        entry.locationText = text(kOfflineText);
        return;
    }
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return;
    if (const tb_district* district = tables->GetDistrict(static_cast<int16_t>(entry.mapId)))
    {
        entry.locationText = text(district->nameTextId);
        return;
    }
    const tb_Maze_Info* maze = tables->GetMazeInfo(entry.mapId);
    const tb_Maze_Portal* portal = maze ? tables->GetMazePortal(maze->portalId) : nullptr;
    if (!portal) return;
    const bool altName = std::ranges::find(kPortalAltNameKinds, maze->kind) != std::end(kPortalAltNameKinds);
    entry.locationText = text(altName ? portal->nameTextIdAlt : portal->nameTextId);
    entry.locationDetailText = text(maze->nameTextId);
}

void CCommunityManager::SetFriend(uint32_t characterId, bool on)
{
    if (on)
        AddFriend(CommunityFriendInfo{.characterId = characterId, .relationState = CommunityFriendInfo::kFriend});
    else
        std::erase_if(m_friendList, [&](const CommunityFriendInfo& entry) { return entry.characterId == characterId; });
}

void CCommunityManager::SetBlocked(uint32_t characterId, bool on)
{
    if (on && !FindBlock(characterId))
        m_blockList.push_back({.characterId = characterId});
    else if (!on)
        std::erase_if(m_blockList, [&](const CommunityBlockInfo& entry) { return entry.characterId == characterId; });
}

void CCommunityManager::RaiseRequestAlarm(int32_t count) const
{
    if (m_services.raiseRequestAlarm) m_services.raiseRequestAlarm(count);
}

void CCommunityManager::SortFriends()
{
    std::ranges::sort(m_friendList, NameLessIgnoringCase, &CommunityFriendInfo::name);
}

void CCommunityManager::SortBlocks()
{
    std::ranges::sort(m_blockList, {}, &CommunityBlockInfo::name);
}
