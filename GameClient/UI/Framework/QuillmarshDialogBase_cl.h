#pragma once
// The base of the dialogs: the open state, the dialog flags that the in-game panel's open rules read, the
// tooltip link, and the hooks through which the in-game panel hands slot, drag and key events to a dialog.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"

class VUserInterfaceItem;
class VUserInterfaceSlot;
struct BroachRecord;
struct ItemSocketMap;
struct tb_Item;

class QuillmarshDialogBase_cl : public QuillmarshUIBase_cl
{
public:
    // Dialog flags.
    static constexpr uint32_t kDialogKeepsUIMode = 0x01;
    static constexpr uint32_t kDialogBlockedWhileDead = 0x04;
    // Runtime flags.
    static constexpr uint32_t kRuntimeToggled = 0x01;
    static constexpr uint32_t kRuntimeTooltipOpen = 0x04;
    // The item dialogs' mark of the pointer over one of their slots: the bit a toggle clears.
    static constexpr uint32_t kRuntimePointerOver = kRuntimeToggled;
    // The local player's status bit under which blocked dialogs do not toggle.
    static constexpr uint32_t kPlayerStatusDead = 0x04;

    const char* GetClassName() const override { return "QuillmarshDialogBase_cl"; }
    void Update(float timeDelta) override;
    void ProcessToggleReservation() override;
    void SetVisible(bool show) override;
    bool GetVisible() const override { return m_open; }
    void ClearAll() override {}

    virtual void RefreshSlotOver() { ShowSlotToolTip(m_lastHoveredSlot); }
    virtual bool ResetSlot(int32_t index, int32_t flag) { return false; }
    virtual bool RemoveSlot(int32_t index) { return false; }
    // The slot and drag hooks of the in-game panel's icon gestures; the base does nothing.
    // Discards the item at the position (a page position, or an absolute slot when absolute is set); false when
    // refused.
    virtual bool DeleteItem(int32_t index, bool absolute) { return false; }
    virtual void OnDragStart(int32_t slotIndex) {}
    virtual void OnDropCubeItem(VUserInterfaceSlot* cubeItem, int32_t targetSlot) {}
    virtual void OnDropSocialSkill(VUserInterfaceSlot* socialSkill, int32_t targetSlot) {}
    virtual void OnDropRecordCard(VUserInterfaceSlot* recordCard, int32_t targetSlot) {}
    virtual void OnDropSkill(VUserInterfaceSlot* skill, int32_t targetSlot) {}
    // An item dropped on the dialog at a page position (-1 beside the slots); true when the dialog took the drop.
    virtual bool DropItem(VUserInterfaceItem* sourceSlot, int32_t targetIndex) { return false; }
    // A split amount of an item dropped on the dialog; true when a request went out.
    virtual bool DropDivideItem(VUserInterfaceItem* sourceSlot, int32_t targetIndex, int32_t count) { return false; }
    virtual void OnRightClickSlot(int32_t slotIndex) {}
    virtual void OnDoubleClickSlot(int32_t slotIndex) {}
    virtual bool ShowSlotToolTip(int32_t slotIndex) { return false; }
    virtual bool HideSlotToolTip(int32_t slotIndex) { return false; }
    virtual void OnRightMenuSelect(int32_t slotIndex, int32_t entry) {}
    virtual bool OnDivideBoxOK(int64_t count) { return false; }
    virtual VUserInterfaceItem* SearchItem(int32_t containerKind, int32_t slot) { return nullptr; }
    virtual VUserInterfaceItem* FindSlotByServerId(int64_t serverId) { return nullptr; }
    // The index as the movie shows it; the dialog adds its current page.
    virtual VUserInterfaceItem* SearchItemFromScaleformIndex(int32_t index) { return nullptr; }
    virtual VUserInterfaceItem* SearchItemFromSlotIndex(int32_t slotIndex) { return nullptr; }
    virtual VUserInterfaceSlot* GetSkillSlot(int32_t index) { return nullptr; }
    virtual VUserInterfaceSlot* GetRecordCardSlot(int32_t index) { return nullptr; }
    virtual VUserInterfaceSlot* GetSocialSkillSlot(int32_t index) { return nullptr; }
    // Dialogs that lay out their own gamepad buttons (lists filled at run time) describe them again.
    virtual void RefreshGamePadButtons() {}
    virtual void Open(VTypedObject* arg) { SetOpen(true); }
    virtual void Close() { SetOpen(false); }

    // Opens a closed dialog, closes an open one, and tells the rest of the program.
    void DialogToggle(VTypedObject* arg);
    // The tooltip of an item known by its table row (a reward, a material, a list entry), beside the worn item
    // it compares with; nothing without a tooltip.
    void OpenToolTip(const tb_Item& row, const ItemSocketMap* sockets, const BroachRecord* broach,
                     const VUserInterfaceItem* compared, const ItemSocketMap* comparedSockets, int32_t mode);
    void CloseToolTip();
    // Stops a window drag of the dialog's movie.
    void StopGripDrag();

    bool IsOpen() const { return m_open; }
    // A count of the dialogs' openings and closings, so that a panel passing over closed dialogs can tell that
    // the open ones are those it last saw.
    static uint32_t GetOpenChanges() { return s_openChanges; }
    uint32_t GetDialogFlags() const { return m_dialogFlags; }
    void SetDialogFlags(uint32_t flags) { m_dialogFlags = flags; }
    uint32_t GetRuntimeFlags() const { return m_runtimeFlags; }
    void SetRuntimeFlags(uint32_t flags) { m_runtimeFlags = flags; }
    int32_t GetLastHoveredSlot() const { return m_lastHoveredSlot; }
    void SetLastHoveredSlot(int32_t index) { m_lastHoveredSlot = index; }
    ToolTip_cl* GetToolTip() const { return m_toolTip; }
    void SetToolTip(ToolTip_cl* toolTip) { m_toolTip = toolTip; }

    // The modal dialog takes the player's input away while it is up; null gives it back.
    static void SetModal(QuillmarshDialogBase_cl* dialog);
    static QuillmarshDialogBase_cl* GetModalDialog();

private:
    void SetOpen(bool open)
    {
        if (open != m_open) ++s_openChanges;
        m_open = open;
    }

    static inline uint32_t s_openChanges = 0;
    uint32_t m_dialogFlags = 0;
    uint32_t m_runtimeFlags = 0;
    int32_t m_lastHoveredSlot = -1;
    bool m_open = false;
    ToolTip_cl* m_toolTip = nullptr;
};

// False for no dialog.
inline bool IsOpenDialog(const QuillmarshDialogBase_cl* dialog)
{
    return dialog && dialog->IsOpen();
}
