#pragma once
// The icon gestures of the game container's icon manager: pressing, dragging, dropping, dividing and deleting
// icons, and the clicks on slots. What is being dragged is kept by dialog type and slot, looked up again when used;
// the concrete work is the dialogs'. A press with an item-action cursor goes to the cursor actions instead. One
// lives in the in-game panel, which finds it for the dialogs (InGamePanel_cl::Icons).
#include <cstdint>

#include "GameClient/Network/Records/ItemRecords.h"

class InGamePanel_cl;
class VUserInterfaceItem;
class VUserInterfaceSlot;
class QuillmarshDialogBase_cl;

class IconDrag
{
public:
    explicit IconDrag(InGamePanel_cl& panel) : m_panel(panel) {}
    IconDrag(const IconDrag&) = delete;
    IconDrag& operator=(const IconDrag&) = delete;

    // The gestures (the panel's movie callbacks convert their numbers and call these). A press drags an icon or,
    // with an item-action cursor, selects or confirms instead.
    void DragIcon(int32_t type, int32_t index);
    void MoveIcon(int32_t sourceType, int32_t sourceIndex, int32_t targetType, int32_t targetIndex);
    void DivideIcon(int32_t sourceType, int32_t sourceIndex, int32_t targetType, int32_t targetIndex, int32_t count);
    void DeleteIcon(int32_t type, int32_t index);
    void RightClickIcon(int32_t type, int32_t index);
    void DoubleClickIcon(int32_t type, int32_t index);
    void OverSlot(int32_t type, int32_t index);
    void OutSlot(int32_t type, int32_t index);
    void RightMenuClick(int32_t entry, int32_t menuKind);
    // Links the item of an inventory (0), equipment (1) or bank (2) slot into the chat input, or, while the
    // server radio pop-up is open, into its text (the chat window still remembers the item).
    void SlotShiftClick(int32_t type, int32_t index);

    // An item drag in progress; with `includePending` also a held skill, record card or social skill.
    bool IsDraggingIcon(bool includePending = false) const;
    // The item a targeting cursor applies to the next slot clicked: mode 1 (category 58) or mode 3 (category 57).
    void RememberTargetingItem(int32_t mode, const STItemSlotRef& position);
    // The item slot an item drag started from; null while no item is dragged.
    const VUserInterfaceItem* GetDraggedItem() const;
    // Ends a drag; `all` also drops a held skill, record card or social skill.
    void SetClearIcon(bool all);
    int32_t GetRightClickDialog() const { return m_rightClick.dialogType; }
    int32_t GetRightClickIndex() const { return m_rightClick.index; }
    // In the divide box's drag mode, the slot kept for the divide that follows.
    int32_t GetDivideSlot() const { return m_pendingDivideSlot; }
    void SetDivideSlot(int32_t slot) { m_pendingDivideSlot = slot; }

private:
    // A slot of a dialog that a gesture picked up, by the dialog type and the index the movie gave.
    struct PickedSlot
    {
        int32_t dialogType = -1;
        int32_t index = -1;
        bool IsHeld() const { return dialogType >= 0; }
        bool Is(int32_t type, int32_t slotIndex) const { return dialogType == type && index == slotIndex; }
    };

    // Each picks up what the slot holds and answers the drag kind for the movie and the sound kind of the icon.
    bool PickUpSkillDialogSlot(int32_t index, int32_t& dragKind, int32_t& soundKind);
    bool PickUpQuickSlot(int32_t index, int32_t& dragKind, int32_t& soundKind);
    bool PickUpCubeEquip(int32_t index, int32_t& dragKind, int32_t& soundKind);
    bool PickUpItem(int32_t type, int32_t index, int32_t& dragKind, int32_t& soundKind);
    // The sound of an icon of a sound kind picked up (phase 1) or put down (phase 2); only skills sound so far.
    static void PlayIconSound(int32_t soundKind, int32_t phase);
    using SlotGetter = VUserInterfaceSlot* (QuillmarshDialogBase_cl::*)(int32_t);
    VUserInterfaceSlot* GetPickedSlot(const PickedSlot& picked, SlotGetter get) const;
    bool DropPending(int32_t sourceType, int32_t sourceIndex, int32_t targetType, int32_t targetIndex);
    void ForgetPendingSlots();
    // The skill window's card places go dark again when a card drag ends in a maze (but one of kind 6).
    void DisableCardPlacesInMazes();

    InGamePanel_cl& m_panel;
    PickedSlot m_dragSource;
    PickedSlot m_pendingSkill;
    PickedSlot m_pendingRecordCard;
    PickedSlot m_pendingSocialSkill;
    PickedSlot m_pendingCubeItem;
    PickedSlot m_rightClick{0, -1};
    int32_t m_pendingDivideSlot = -1;
    STItemSlotRef m_doubleClicked[2];
};
