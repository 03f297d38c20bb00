#pragma once
// One entry of the friend list as the community manager keeps it: the character, and where the friendship
// stands (1 a friend, 2 a request that waits for the player's answer; a new entry has none yet).
#include <cstdint>
#include <string>

struct CommunityFriendInfo
{
    static constexpr uint8_t kNoRelation = 255;
    static constexpr uint8_t kFriend = 1;
    static constexpr uint8_t kPendingRequest = 2;

    uint32_t characterId = 0;
    std::u16string name;
    uint8_t relationState = kNoRelation;
    // Server time in seconds by which a pending request must be answered; 0 for none.
    int64_t requestDeadline = 0;
    bool operator==(const CommunityFriendInfo&) const = default;
};
