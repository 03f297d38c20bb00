#pragma once
// The client's picture of the personal room. It keeps the throttle of room-entry requests (after a request
// the next one waits a minute for its answer, and once a room has been entered only a few seconds), whose room
// the player visits and the records of its flowerpots. Its menus and the rest of its state grow with the
// my-room subsystem.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class CMyRoomMgr
{
public:
    static constexpr float kEnterAnswerWaitSeconds = 60.0f;
    static constexpr float kEnterAgainSeconds = 3.0f;

    virtual ~CMyRoomMgr() = default;

    static CMyRoomMgr& GetInstance();

    void Reset();

    // True while the engine time is before the enter deadline.
    bool IsEnterRequestBlocked() const;
    // The deadline is now + 60 s after a request was sent, now + 3 s otherwise (a room was entered, or the
    // request failed).
    void SetEnterRequestDelay(bool afterSend);

    // One flowerpot: what grows in it, how far (0 to 300) and the visitors who helped it.
    struct PollenRecord
    {
        uint32_t pollenId = 0;
        int32_t growth = 0;
        std::vector<uint32_t> helpers;
    };
    // Where a flowerpot of the room stands (up to three, from index 0), planted or not.
    static constexpr int32_t kPollenPotCount = 3;
    struct PotPlace
    {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
    };
    void SetPollenPot(int32_t index, const PotPlace& place);
    // Null outside the room or for a pot the room does not have.
    const PotPlace* FindPollenPot(int32_t index) const;

    // The player entered the room of the owner (an object id); leaving forgets the room and its flowerpots.
    void EnterRoom(int32_t ownerId);
    void LeaveRoom();
    bool IsInRoom() const { return m_inRoom; }
    bool IsRoomOwner(int32_t playerId) const { return m_inRoom && playerId == m_ownerId; }
    int32_t GetOwnerId() const { return m_ownerId; }
    // Whether the room being visited is among the player's favourites.
    bool IsFavorite() const { return m_favorite; }
    void SetFavorite(bool favorite) { m_favorite = favorite; }
    // The furniture placement mode of the room.
    bool IsEditMode() const { return m_editMode; }
    void SetEditMode(bool on) { m_editMode = on; }
    // Flowerpots are numbered from 1; null for one without a record.
    void SetPollen(int32_t number, PollenRecord record) { m_pollens[number] = std::move(record); }
    const PollenRecord* FindPollen(int32_t number) const;
    // A door of the room ("FrontDoor_" objects, up to ten): open (1) or closed (0), the seconds its movement
    // still runs, and where it stands.
    static constexpr int32_t kDoorCount = 10;
    struct DoorRecord
    {
        uint8_t state = 0;
        float remainingMove = 0.0f;
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
    };
    void SetDoor(int32_t index, const DoorRecord& door);
    // Null outside the room or for a door without a record.
    const DoorRecord* FindDoor(int32_t index) const;
    // The door (within 80) or flowerpot index (within 100, counted from 0) nearest to a point; -1 outside the
    // room, while it is edited or when none is that near.
    static constexpr float kDoorReach = 80.0f;
    static constexpr float kPollenReach = 100.0f;
    int32_t FindDoorAt(float x, float y, float z) const;
    int32_t FindPollenAt(float x, float y, float z) const;
    // The room menu's setting window (its visibility goes to the panel movie) and the placing of an object from
    // the cube inventory (the inventory makes way for it and comes back after).
    bool IsSettingVisible() const { return m_settingVisible; }
    void SetSettingVisible(bool on);
    bool IsPlacing() const { return m_placing; }
    void SetPlacing(bool on);
    // The in-room keys: Escape hides the setting window, else ends a placing; Enter confirms a shown setting
    // window. True when the key was consumed.
    virtual bool HandleEscape();
    virtual bool HandleConfirm();
    // While the owner arranges the room its furniture and flowerpots are not used.
    void SetEditing(bool editing) { m_editing = editing; }
    bool IsEditing() const { return m_inRoom && m_editing; }

private:
    bool m_inRoom = false;
    bool m_editing = false;
    int32_t m_ownerId = 0;
    bool m_favorite = false;
    bool m_editMode = false;
    bool m_settingVisible = false;
    bool m_placing = false;
    std::map<int32_t, PollenRecord> m_pollens;
    std::map<int32_t, DoorRecord> m_doors;
    std::map<int32_t, PotPlace> m_pollenPots;
    float m_enterDeadline = 0.0f; // engine seconds; 0: none
};
