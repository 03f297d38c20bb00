#pragma once
// One entry of the friend list (also of the recommendations, the recruit lists and the search results) as the
// community manager keeps it: the character, where it is, and where the friendship stands (1 a friend, 2 a request
// that waits for the player's answer; 10 and 11 occur too; a new entry has none yet). The character id and the
// name come first, as in a block entry; an entry is a plain value that owns its texts.
#include <cstdint>
#include <string>

struct CommunityFriendInfo
{
    static constexpr uint8_t kNoRelation = 255;
    static constexpr uint8_t kFriend = 1;
    static constexpr uint8_t kPendingRequest = 2;

    uint32_t characterId = 0;
    std::u16string name;
    uint8_t level = 0;
    // A district (10000 to 19999) or a maze (20000 to 29999).
    uint16_t mapId = 0;
    std::u16string locationText;
    // The maze's name while the character is in a maze, else empty.
    std::u16string locationDetailText;
    uint8_t channel = 1;
    uint8_t online = 0;
    uint8_t iconNumber = 0;
    uint8_t classId = 0;
    // The portrait number is classId + 6 x appearance.
    uint8_t appearance = 0;
    std::u16string memo;
    uint8_t relationState = kNoRelation;
    int64_t firstValue64 = 0;
    // Server time in seconds by which a pending request must be answered; 0 for none.
    int64_t requestDeadline = 0;
    int64_t secondValue64 = 0;
    bool operator==(const CommunityFriendInfo&) const = default;
};

// Whether blocking a friend entry in this relation state asks the player first (pop-up 2130): every state but a
// friendship (1) and states 10 and 11.
constexpr bool CommunityStateAsksConfirm(uint8_t relationState)
{
    return relationState != CommunityFriendInfo::kFriend && relationState != 10 && relationState != 11;
}
