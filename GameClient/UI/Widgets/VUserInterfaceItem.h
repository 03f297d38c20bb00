#pragma once
// The item slot: the client's copy of one item with its table rows, the cell's whole display state pushed to
// the movie in one record, the cell's cool-down, and whether the player (or the action in progress) can use
// the item.
#include <cstdint>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Widgets/VUserInterfaceSlot.h"

struct tb_Item;
struct tb_Item_Classify;
struct tb_item_script;

class VUserInterfaceItem : public VUserInterfaceSlot
{
public:
    static constexpr uint32_t kItemDimmed = 4;
    static constexpr uint32_t kItemDragged = 8;
    static constexpr uint32_t kItemShown = 16;
    // Chosen for a sell or decomposition cursor action; it shows dimmed.
    static constexpr uint32_t kItemSelected = kItemDimmed;
    // Marked as a material of the record-card synthesis, apart from the shop's selection and from a drag; it shows
    // dimmed as a selection does.
    static constexpr uint32_t kItemMaterial = 32;
    static constexpr int32_t kNoContainer = 19;

    VUserInterfaceItem() = default;
    VUserInterfaceItem(const VUserInterfaceItem&) = default;
    VUserInterfaceItem& operator=(const VUserInterfaceItem&) = default;

    // Binds an item to the cell; false (with a log line) when its item or classify row is missing, in which
    // case the slot keeps the copied record without rows.
    bool Init(int32_t slotGroup, int32_t slotIndex, int32_t extraPosition, const STItemInfo& item,
              int32_t containerKind, bool checkLimits);
    void UpdateSlotInfo(bool show, int32_t variant) override;
    // The movie's cell was reset by other means: the slot no longer counts as drawn.
    void MarkHidden()
    {
        m_itemFlags &= ~kItemShown;
        m_slotFlags &= ~kSlotShown;
    }
    void SetLimitType(int32_t limit) override;
    bool SlotCoolStart(float lengthMs, float elapsedMs, bool skipMovie);
    void SlotCoolReset();
    float GetRemainingCoolTime() const;
    void SetCompareMark(int32_t mark);
    // Copies the item and its display state; the cell's position, limits and marks stay.
    void CopyFrom(const VUserInterfaceItem& other);
    void MarkEmpty() { m_slotFlags |= kSlotEmpty; }
    // Works out the usage limit for the action in progress (or the dialog's filter) and shows it.
    void BuildSlotData(int32_t filterKind, uint32_t filterId);
    // The icon file name of the script row; null without one. The text lives until the next call.
    const char* GetIconUrl(int32_t variant) const;

    const tb_Item* GetItemRow() const { return m_itemRow; }
    const tb_Item_Classify* GetClassifyRow() const { return m_classifyRow; }
    const tb_item_script* GetScriptRow() const { return m_scriptRow; }
    const STItemInfo& GetItem() const { return m_item; }
    // The durability byte of the kept record, as a repair or a durability update changes it.
    void SetEndurance(uint8_t endurance) { m_item.durability = endurance; }
    // What the item operations change in the kept record: the five options, the value (a record card's fill), an
    // upgrade's level, count, state and count limit, a restore (whole again, with its restore count) and an
    // unseal (whole and unsealed, with its unseal count).
    void SetOptions(const std::array<STItemOption, 5>& options) { m_item.options = options; }
    void SetItemValue(int32_t value) { m_item.exp = value; }
    void SetUpgrade(uint8_t level, uint8_t upgradeCount, uint8_t condition, uint8_t upgradeCountMax)
    {
        m_item.upgradeLevel = level;
        m_item.upgradeCount = upgradeCount;
        m_item.condition = condition;
        m_item.upgradeCountMax = upgradeCountMax;
    }
    void Restore(uint8_t restoreCount)
    {
        m_item.condition = 0;
        m_item.restoreCount = restoreCount;
    }
    void Unseal(uint8_t unsealCount)
    {
        m_item.condition = 0;
        m_item.sealed = 0;
        m_item.unsealCount = unsealCount;
    }
    int32_t GetContainerKind() const { return m_containerKind; }
    // The slot of the item in its container, as the server numbers it; the slot index is the cell's place in the
    // movie (for a paged container, its place on the page) and names no item to the server.
    int32_t GetContainerSlot() const { return m_extraPosition; }
    // Where the server keeps the item (its container kind and its slot there): what every request built from a
    // cell names the item by.
    STItemSlotRef GetSlotRef() const
    {
        return {static_cast<uint8_t>(m_containerKind), static_cast<int16_t>(m_extraPosition)};
    }
    // The same place with the item's id, as the move requests carry it.
    ItemSlotPos GetSlotPos() const
    {
        return {static_cast<uint8_t>(m_containerKind), m_item.itemId, static_cast<int16_t>(m_extraPosition)};
    }
    // Set by Init; cleared for a slot that only mirrors an item placed in another slot.
    bool IsMainSlot() const { return m_mainSlot; }
    void SetMainSlot(bool main) { m_mainSlot = main; }
    uint32_t GetItemFlags() const { return m_itemFlags; }
    void SetItemFlags(uint32_t flags) { m_itemFlags = flags; }
    uint8_t GetInUseMark() const { return m_inUse; }
    void SetInUseMark(uint8_t mark) { m_inUse = mark; }
    uint8_t GetAvailableMark() const { return m_available; }
    void SetAvailableMark(uint8_t mark) { m_available = mark; }
    uint8_t GetDialogMark() const { return m_dialogMark; }
    void SetDialogMark(uint8_t mark) { m_dialogMark = mark; }
    int32_t GetCompareMark() const { return m_compareMark; }
    float GetCoolEnd() const { return m_coolEnd; }
    float GetCoolLength() const { return m_coolLength; }

private:
    int32_t LevelAndClassLimit() const;
    int32_t ApplyActionRules(int32_t limit, int32_t filterKind, uint32_t filterId) const;
    bool CursorRuleBlocks(int32_t cursorType, int32_t filterKind) const;
    bool FilterRuleBlocks(int32_t filterKind, uint32_t filterId) const;

    uint32_t m_itemFlags = 1;
    const tb_Item* m_itemRow = nullptr;
    const tb_Item_Classify* m_classifyRow = nullptr;
    const tb_item_script* m_scriptRow = nullptr;
    STItemInfo m_item;
    int32_t m_containerKind = kNoContainer;
    float m_coolEnd = 0.0f;
    float m_coolLength = 0.0f;
    uint8_t m_inUse = 0;
    uint8_t m_available = 1;
    uint8_t m_dialogMark = 0;
    int32_t m_compareMark = 0;
    bool m_mainSlot = false;
};
