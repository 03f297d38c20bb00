#pragma once
// A player's use of a placed piece of my-room furniture: the room item it uses, the seat and the bone it hangs
// at, the equipment an undressing use took off, and the loop sound that waits for the use sound. The player
// attaches itself, changes its equipment and plays the sounds.
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>
#include <string>
#include <vector>

class PlayerFurnitureUse
{
public:
    // All ones when no room item is used.
    static constexpr uint64_t kNoRoomItem = ~0ull;
    static constexpr uint8_t kNoSeat = 255;
    // The loop sound starts this long after the use sound began, when that still plays.
    static constexpr float kLoopSoundDelay = 0.1f;
    struct UndressedItem
    {
        uint64_t serverId = 0;
        uint32_t itemId = 0;
        uint8_t upgrade = 0;
        uint8_t type = 0;
    };

    // "<prefix>_<suffix><seat, two digits>" for a seat above 0, "<prefix>_<suffix>" for seat 0; without a
    // prefix the root bone.
    static std::string BoneName(const std::string& prefix, const std::string& suffix, uint8_t seat);

    // The my-room item the player uses (sits on).
    uint64_t GetUsedRoomItemId() const { return m_roomItemId; }
    void SetUsedRoomItemId(uint64_t itemId) { m_roomItemId = itemId; }
    bool IsUsing() const { return m_roomItemId != kNoRoomItem; }
    // The player sits on (or lies on) the room item at the seat, hanging at the bone.
    void Sit(uint64_t roomItemId, uint8_t seat, const std::string& bone);
    // Up again: no room item, no seat, no bone, no loop sound waiting.
    void GetUp();
    uint8_t GetSeat() const { return m_seat; }
    const std::string& GetBone() const { return m_bone; }

    // What an undressing use took off, in slot order; forgotten once it is put on again.
    void RememberUndressed(const UndressedItem& item) { m_undressed.push_back(item); }
    void ForgetUndressed() { m_undressed.clear(); }
    const std::vector<UndressedItem>& GetUndressed() const { return m_undressed; }

    // The loop sound of the use at the position; with the wait it starts once the wait has run out.
    void SetLoopSound(const std::string& name, const hkvVec3& position, bool wait);
    void CancelLoopSoundWait() { m_loopSoundDelay = 0.0f; }
    // The wait runs down by dt; true when it has run out now and the loop sound is to start.
    bool RunLoopSoundWait(float dt);
    bool IsLoopSoundWaiting() const { return m_loopSoundDelay > 0.0f; }
    const std::string& GetLoopSoundName() const { return m_loopSoundName; }
    const hkvVec3& GetLoopSoundPosition() const { return m_loopSoundPosition; }

private:
    uint64_t m_roomItemId = kNoRoomItem;
    uint8_t m_seat = kNoSeat;
    std::string m_bone;
    std::vector<UndressedItem> m_undressed;
    float m_loopSoundDelay = 0.0f;
    std::string m_loopSoundName;
    hkvVec3 m_loopSoundPosition;
};
