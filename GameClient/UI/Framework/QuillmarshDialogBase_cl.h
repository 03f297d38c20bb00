#pragma once
// The base of the dialogs: the open state, the dialog flags that the in-game panel's open rules read, the
// tooltip link, and the hooks through which the in-game panel hands slot, drag and key events to a dialog.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"

class VUserInterfaceItem;

class QuillmarshDialogBase_cl : public QuillmarshUIBase_cl
{
public:
    // Dialog flags.
    static constexpr uint32_t kDialogKeepsUIMode = 0x01;
    static constexpr uint32_t kDialogBlockedWhileDead = 0x04;
    // Runtime flags.
    static constexpr uint32_t kRuntimeToggled = 0x01;
    static constexpr uint32_t kRuntimeTooltipOpen = 0x04;
    // The local player's status bit under which blocked dialogs do not toggle.
    static constexpr uint32_t kPlayerStatusDead = 0x04;

    const char* GetClassName() const override { return "QuillmarshDialogBase_cl"; }
    void Update(float timeDelta) override;
    void ProcessToggleReservation() override;
    void SetVisible(bool show) override;
    bool GetVisible() const override { return m_open; }
    void ClearAll() override {}

    virtual void RefreshSlotOver() { OnOverSlot(m_lastHoveredSlot); }
    virtual bool ResetSlot(int32_t index, int32_t flag) { return false; }
    virtual bool RemoveSlot(int32_t index) { return false; }
    virtual bool DropCubeSlot(VUserInterfaceItem* slot, int32_t position) { return false; }
    virtual bool DropExtraSlot(VUserInterfaceItem* slot, int32_t position) { return false; }
    virtual bool DropRecordCardSlot(VUserInterfaceItem* slot, int32_t position) { return false; }
    virtual bool DropSkillSlot(VUserInterfaceItem* slot, int32_t position) { return false; }
    virtual bool DropItemSlot(VUserInterfaceItem* slot, int32_t position) { return false; }
    virtual bool DivideSlot(VUserInterfaceItem* slot, int32_t a, int32_t b) { return false; }
    virtual void OnRClickSlot(int32_t position) {}
    virtual void OnDoubleClickSlot(int32_t position) {}
    virtual void OnOverSlot(int32_t position) {}
    virtual void OnOutSlot(int32_t position) {}
    virtual void OnSlotMenuSelect(int32_t position, int32_t entry) {}
    virtual bool OnDivideBoxOK(int64_t amount) { return false; }
    virtual VUserInterfaceItem* GetSlot(int32_t kind, int32_t position) { return nullptr; }
    virtual VUserInterfaceItem* FindSlotByServerId(int64_t serverId) { return nullptr; }
    virtual VUserInterfaceItem* SearchItemFromScaleformIndex(int32_t index) { return nullptr; }
    virtual VUserInterfaceItem* GetTabSlot(int32_t index) { return nullptr; }
    virtual VUserInterfaceItem* GetSkillDragSlot(int32_t index) { return nullptr; }
    virtual VUserInterfaceItem* GetRecordCardDragSlot(int32_t index) { return nullptr; }
    // Dialogs that lay out their own gamepad buttons (lists filled at run time) describe them again.
    virtual void RefreshGamePadButtons() {}
    virtual void Open(VTypedObject* arg) { m_open = true; }
    virtual void Close() { m_open = false; }

    // Opens a closed dialog, closes an open one, and tells the rest of the program.
    void DialogToggle(VTypedObject* arg);
    void CloseToolTip();
    // Stops a window drag of the dialog's movie.
    void StopGripDrag();

    bool IsOpen() const { return m_open; }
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
    uint32_t m_dialogFlags = 0;
    uint32_t m_runtimeFlags = 0;
    int32_t m_lastHoveredSlot = -1;
    bool m_open = false;
    ToolTip_cl* m_toolTip = nullptr;
};
