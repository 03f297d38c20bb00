#pragma once
// What the personal room's messages keep on the local player: the room just entered (room value A of the
// entry reply; 0: none) with the furniture and open doors its messages brought before the placement layer
// existed, which the layer's set-up takes once; the uses of furniture heard of before the character using them
// existed; and the room's leave reason (the player's own use is pending on its furniture state).
#include <cstdint>
#include <vector>

class LocalPlayerMyRoom
{
public:
    // One piece of furniture of the room as its load message tells it: its key, item, placement byte and value.
    struct RoomItem
    {
        int64_t key = 0;
        uint32_t itemId = 0;
        uint8_t placeFlag = 0;
        int32_t placeValue = 0;
    };
    // A use of furniture heard of before the character using it existed; its creation takes the first one of
    // its id.
    struct MyRoomFurnitureUser
    {
        uint32_t characterId = 0;
        uint64_t objectKey = 0;
        uint8_t seat = 0;
        int32_t variant = 0;
    };

    void SetLayoutCount(int32_t count) { m_layoutCount = count; }
    int32_t GetLayoutCount() const { return m_layoutCount; }
    void AddItem(const RoomItem& item) { m_items.push_back(item); }
    const std::vector<RoomItem>& Items() const { return m_items; }
    void AddDoors(const std::vector<uint8_t>& doors);
    const std::vector<uint8_t>& Doors() const { return m_doors; }
    // The layer's set-up took the room, its furniture and its doors.
    void ClearLayout();

    void WaitForUse(const MyRoomFurnitureUser& use) { m_waitingUses.push_back(use); }
    const std::vector<MyRoomFurnitureUser>& WaitingUses() const { return m_waitingUses; }
    // The first waiting use of the character; null when none waits.
    const MyRoomFurnitureUser* FindWaitingUse(uint32_t characterId) const;
    // Takes the first waiting use of the character out; the others stay.
    void RemoveWaitingUse(uint32_t characterId);
    void ClearWaitingUses() { m_waitingUses.clear(); }

    void SetLeaveReason(int32_t reason) { m_leaveReason = reason; }
    int32_t GetLeaveReason() const { return m_leaveReason; }

private:
    int32_t m_layoutCount = 0;
    std::vector<RoomItem> m_items;
    std::vector<uint8_t> m_doors;
    std::vector<MyRoomFurnitureUser> m_waitingUses;
    int32_t m_leaveReason = 0;
};
