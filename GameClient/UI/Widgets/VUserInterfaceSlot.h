#pragma once
// The common base of every icon cell a dialog shows in the in-game movie: where the cell is ("s_aSlotList"
// [slot group][slot index]), whether it is shown or empty, and which usage limit it shows.
#include <cstdint>
#include <string>

class TableText;

class VUserInterfaceSlot
{
public:
    static constexpr uint32_t kSlotShown = 1;
    static constexpr uint32_t kSlotEmpty = 2;

    // Usage limits shown on a cell.
    enum LimitType : int32_t
    {
        kLimitNone = 0,
        kLimitLevel = 1,
        kLimitClass = 2,
        kLimitLevelAndClass = 3,
        kLimitDragged = 4,
        kLimitUnavailable = 5,
        kLimitNotTarget = 6,
        kLimitInUse = 7,
    };

    virtual ~VUserInterfaceSlot() = default;

    virtual void SetLimitType(int32_t limit) { m_limitType = limit; }
    virtual void UpdateSlotInfo(bool show, int32_t variant) = 0;
    virtual int32_t GetSlotExtra() const { return -1; }

    uint32_t GetSlotFlags() const { return m_slotFlags; }
    bool IsEmpty() const { return (m_slotFlags & kSlotEmpty) != 0; }
    int32_t GetSlotGroup() const { return m_slotGroup; }
    int32_t GetSlotIndex() const { return m_slotIndex; }
    // A list that reorders its elements gives each its shown index again.
    void SetSlotIndex(int32_t index) { m_slotIndex = index; }
    int32_t GetExtraPosition() const { return m_extraPosition; }
    int32_t GetLimitType() const { return m_limitType; }
    // A disabled or locked slot cannot be dragged.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsLocked() const { return m_locked; }
    void SetLocked(bool locked) { m_locked = locked; }
    // The 64-bit id of what the element stands for; a record card carries its card item id here (high half 0),
    // and the hot-key bar and the skill window find cards by it.
    uint64_t GetUniqueID() const { return m_uniqueId; }
    void SetUniqueID(uint64_t id) { m_uniqueId = id; }

protected:
    // Quick-slot and cube cells draw with the icon functions of the "IconManager" clip: shown, the icon (a
    // wide name, sent in the multibyte form without extension) is inserted; hidden, it is deleted. The shown
    // bit follows even without the clip.
    void ShowIconCell(bool show, const TableText* iconName);

    uint32_t m_slotFlags = kSlotEmpty;
    int32_t m_slotGroup = -1;
    int32_t m_slotIndex = -1;
    bool m_enabled = true;
    bool m_locked = false;
    int32_t m_extraPosition = -1;
    int32_t m_limitType = kLimitNone;
    uint64_t m_uniqueId = 0;
};
