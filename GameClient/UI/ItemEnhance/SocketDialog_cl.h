#pragma once
// Dialog type 27 of the in-game panel (movie "socket"): one target item, worn or carried, with its four sockets.
// The player puts soul stones from the inventory on open empty sockets and confirms each one, takes an equipped
// stone out or opens a locked socket, paying a material; every change is a request, and the socket replies draw
// the window again from the socket manager. A weapon takes every soul stone; any other target only restricted
// stones, which also obey the limits of three per item, two per type and no type beside its partner.
#include <array>
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/ItemEnhance/HeldItemSlot.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

class EquipmentDialog_cl;
class InGamePanel_cl;
struct ItemSocketMap;
struct tb_Item;
struct tb_Socket;

class SocketDialog_cl : public UIObjectOf<SocketDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "SocketDialog_cl";
    static constexpr int32_t kDialogType = 27;
    static constexpr DialogSlot kSlot{{u"socket"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "SocketDialog_cl";
    static constexpr const char* kLoadCallback = "onLoadSocket";
    static const MovieCallbackRows<SocketDialog_cl> kCallbacks;
    // Slot 0 is the target, slots 1 to 4 the sockets.
    static constexpr int32_t kSlotCount = 5;
    static constexpr int32_t kSocketCount = 4;
    // The panel's slot mode while open: only soul stones for a weapon, only restricted stones otherwise.
    static constexpr int32_t kWeaponSlotMode = 11;
    static constexpr int32_t kRestrictedSlotMode = 12;
    // The buttons a socket shows.
    static constexpr int32_t kNoButton = 0;
    static constexpr int32_t kEquipButton = 1;
    static constexpr int32_t kDetachButton = 2;
    static constexpr int32_t kActivateButton = 3;
    // The runtime flags: the pointer is over a slot (the base's), the panel and tooltip are taken, a tooltip of
    // this window shows (the base's).
    static constexpr uint32_t kRuntimeSetUp = 0x02;
    // The restricted stone types 2 to 7, in pairs that exclude each other.
    static constexpr int32_t kFirstStoneType = 2;
    static constexpr int32_t kStoneTypes = 6;

    void Initialize() override;
    void Deinitialize() override;
    void Open(VTypedObject* arg) override;
    void Close() override;
    bool DropItem(VUserInterfaceItem* sourceSlot, int32_t slotIndex) override;
    bool ItemMouseOver(int32_t slotIndex);
    bool ItemMouseOut(int32_t slotIndex);
    bool ShowSlotToolTip(int32_t slotIndex) override { return ItemMouseOver(slotIndex); }
    bool HideSlotToolTip(int32_t slotIndex) override { return ItemMouseOut(slotIndex); }

    // The server id of the item whose sockets the window shows; 0 when none. The menus set it before they open or
    // redraw the window.
    int64_t GetTargetItemId() const { return m_targetId; }
    void SetTargetItemId(int64_t serverId) { m_targetId = serverId; }
    // Draws the target and its sockets again (nothing without a target).
    void RefreshTargetItem();
    // The movie's effect on a slot (0 the target, 1 to 4 the sockets).
    void SetSlotEffect(int32_t slotNumber, int32_t value);
    // Puts the inventory item on a socket (0: the first empty open socket) to wait for its confirmation; false
    // when it is refused.
    bool PlaceStone(VUserInterfaceItem* sourceSlot, int32_t socketNumber);

    // What a socket shows: its button, the stone waiting on it (-1 none), the counts of the restricted stones.
    int32_t GetButtonState(int32_t socketNumber) const;
    int64_t GetPendingStone(int32_t socketNumber) const;
    int32_t GetRestrictedCount() const { return m_restrictedCount; }
    const VUserInterfaceItem& GetSlot(int32_t index) const { return m_slots[static_cast<size_t>(index)]; }

private:
    void OnClickSocketEvent(const VOnExternalInterfaceCall& call);
    void OnClickSocketBtn(const VOnExternalInterfaceCall& call);

    void SetTargetItem(int64_t serverId);
    void ClearAllSlots();
    void RefreshItemWindows() const;
    void ResetFields();
    void ReleasePendingStones();
    void ShowSocket(int32_t socket, const tb_Socket* row, bool weaponStats, const ItemSocketMap* sockets,
                    bool& marked);
    void CountRestrictedStones();
    bool CheckStoneFits(int32_t itemId) const;
    int32_t FindFirstEmptySocket() const;
    std::u16string GetEmptySocketText() const;
    std::u16string FormatStoneStats(const STItemInfo* record, const tb_Item* row, bool weaponStats) const;
    const tb_Socket* TargetSocketRow() const;
    const VUserInterfaceItem* TargetSource() const { return m_sources[0].Find(); }
    void ConfirmEquipStone(int32_t socket);
    void ConfirmActivateSocket(const tb_Socket* row, int32_t socket);
    void ConfirmDetachStone(const tb_Socket* row, int32_t socket);
    void ClearMaterialBox() { SetMaterialBoxText(u"", false); }
    bool IsSocketNumber(int32_t socket) const { return socket >= 1 && socket <= kSocketCount; }

    void SetText(const std::u16string& a, const std::u16string& b, const std::u16string& c) const;
    void SetMaterialBoxText(const std::u16string& text, bool short_) const;
    void SetSocketInfo(int32_t socket, const std::u16string& name, int32_t grade, const std::u16string& stats) const;
    void SetSocketBtnState(int32_t socket, bool shown, const std::u16string& text) const;
    void SetUpText(bool shown, const std::u16string& name, int32_t level, int32_t grade) const;
    void SetSocketType(int32_t openSockets, int32_t socketCount) const;

    std::array<VUserInterfaceItem, kSlotCount> m_slots{};
    // Entry 0: the slot of the target; entry i: the inventory slot of the stone waiting on socket i.
    std::array<HeldItemSlot, kSlotCount> m_sources{};
    std::array<int32_t, kSlotCount> m_buttonStates{};
    std::array<int64_t, kSlotCount> m_pendingStones{-1, -1, -1, -1, -1};
    std::array<int32_t, kStoneTypes> m_typeCounts{};
    std::array<bool, kStoneTypes> m_typeAllowed{true, true, true, true, true, true};
    int32_t m_restrictedCount = 0;
    int64_t m_targetId = 0;
    bool m_weaponTarget = false;
};

// The equipment window the in-game panel holds under the class name; null without the panel or that window.
EquipmentDialog_cl* FindEquipmentDialog(const char* className);
