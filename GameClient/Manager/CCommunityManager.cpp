/*
 * Keeps the friend list free of repeated character ids and refuses the requests waiting in it. An
 * entry comes in through AddFriend, which also marks its id and name as a friend's;
 * DeclineAllPendingRequests walks the same list and sends one refusal for each waiting entry.
 */
#include "GameClient/Manager/CCommunityManager.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CommunityRecords.h"

#include <algorithm>

namespace
{
constexpr uint8_t kDeclineAnswer = 0;
} // namespace

void CCommunityManager::Update()
{
}

void CCommunityManager::Clear()
{
    m_friends.clear();
    m_blocked.clear();
    m_friendNames.clear();
    m_friendList.clear();
    m_blockedNames.clear();
}

bool CCommunityManager::AddFriend(const CommunityFriendInfo& entry)
{
    // The id is checked before anything is stored, so a repeated character changes neither the
    // list nor the marks.
    if (FindFriendEntry(entry.characterId)) return false;
    m_friendList.push_back(entry);
    SetFriend(entry.characterId, true);
    SetFriendName(entry.name, true);
    return true;
}

const CommunityFriendInfo* CCommunityManager::FindFriendEntry(uint32_t characterId) const
{
    const auto found = std::ranges::find(m_friendList, characterId, &CommunityFriendInfo::characterId);
    // The pointer leads into the vector, so it must not be kept across an added entry or a clear.
    return found == m_friendList.end() ? nullptr : &*found;
}

void CCommunityManager::DeclineAllPendingRequests() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    // Each answer carries the local player's id, so without a player none can be sent.
    if (!objects || !objects->GetMyPlayer()) return;
    for (const CommunityFriendInfo& entry : m_friendList)
    {
        if (entry.relationState != CommunityFriendInfo::kPendingRequest) continue;
        STInviteAcceptRequest answer;
        answer.valueA = static_cast<int32_t>(objects->GetMyPlayerID());
        answer.valueB = static_cast<int32_t>(entry.characterId);
        answer.name = entry.name;
        answer.answer = kDeclineAnswer;
        CPacketParser::ClientSocket().send_eSUB_CMD_FRIEND_INVITE_ACCEPT(answer);
    }
}
