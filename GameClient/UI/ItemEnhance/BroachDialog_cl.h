#pragma once
// Dialog type 66 of the in-game panel (movie "brooch"): the fifteen brooch sockets of one item the player owns,
// worn or in the inventory, in five rows of three. Brooches go into open sockets by drag and drop and a
// confirmation, a locked socket is unlocked with a material, and brooches come out again for money or one
// extraction item per row; every change is a request, and the brooch messages draw the item again. Three
// matching brooches in a row form a set, whose name, icon and effect the row shows.
#include <array>
#include <cstdint>
#include <string>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/ItemEnhance/HeldItemSlot.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

class BroachDialog_cl : public UIObjectOf<BroachDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "BroachDialog_cl";
    static constexpr int32_t kDialogType = 66;
    static constexpr DialogSlot kSlot{{u"brooch"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "BroachDialog";
    static constexpr const char* kLoadCallback = "onLoadBroochPopup";
    static const MovieCallbackRows<BroachDialog_cl> kCallbacks;
    static constexpr int32_t kSocketCount = 15;
    static constexpr int32_t kRows = 5;
    static constexpr int32_t kRowSockets = 3;
    // The extraction of every row at once, beside the row types 1 to 5.
    static constexpr int32_t kAllRows = 6;
    // The item one row's extraction costs instead of money.
    static constexpr int32_t kExtractionItem = 834000016;
    static constexpr uint32_t kRuntimeSetUp = 0x02;

    void Initialize() override;
    void Deinitialize() override;
    void ProcessToggleReservation() override;
    void Open(VTypedObject* arg) override;
    void Close() override;
    bool DropItem(VUserInterfaceItem* sourceSlot, int32_t uiSlot) override;
    bool ItemMouseOver(int32_t uiSlot);
    bool ItemMouseOut(int32_t uiSlot);
    bool ShowSlotToolTip(int32_t uiSlot) override { return ItemMouseOver(uiSlot); }
    bool HideSlotToolTip(int32_t uiSlot) override { return ItemMouseOut(uiSlot); }

    // Shows the sockets of the item with the server id (kept also when the item is not found yet).
    void SetBroochItem(int64_t serverId);
    // Shows the item again (nothing without one).
    void RefreshBroochItem();
    int64_t GetShownSerial() const { return m_shownSerial; }
    void SetExtractionPopupVisible(bool visible);
    // "SetCharacterShadowType" with the local player's class and promotion level.
    void RefreshCharacterShadowType();

    // The names the equip result box shows, noted as the brooch is dropped and the request sent: the shown
    // item's, the brooch replaced (empty for an empty socket) and the new brooch's, and whether one is replaced.
    struct PendingEquip
    {
        static constexpr size_t kTargetName = 0;
        static constexpr size_t kOldBroochName = 1;
        static constexpr size_t kNewBroochName = 2;
        std::array<std::u16string, 3> names;
        bool replace = false;
    };
    const PendingEquip& GetPendingEquip() const { return m_pendingEquip; }
    void SetPendingEquip(PendingEquip note) { m_pendingEquip = std::move(note); }
    void ResetPendingEquip() { m_pendingEquip = {}; }

    // The sockets as the record and its brooch text give them (type 1 to 5 names a row).
    static int32_t GetBroochSlotCount(int32_t type, const STItemInfo* record);
    // Whether one of the five rows has a socket, open or locked: the item menus offer the window only then.
    static bool HasBroochSockets(const STItemInfo& record);
    static int32_t GetBroochSlotState(int32_t type, int32_t position, const STItemInfo* record);
    static int32_t GetBroochTypeOffset(int32_t type);
    // The server socket of a UI slot, and back: rows 2 and 3 show the server groups 3 and 2.
    static int32_t ToServerSlot(int32_t uiSlot);
    // The set three brooches of a row form: series × 10000 + set digit × 1000 + the three grades; 0 for none.
    static int32_t GetBroochSetId(int32_t type, int32_t id0, int32_t id1, int32_t id2);
    // The row type of a movie row (0 → 3, 1 → 1, 2 → 4, 3 → 2, 4 → 5); 0 outside the rows.
    static int32_t TypeOfRow(int32_t row);

    int32_t GetSocketState(int32_t uiSlot) const { return m_socketStates[static_cast<size_t>(uiSlot)]; }
    const VUserInterfaceItem& GetSocket(int32_t uiSlot) const { return m_sockets[static_cast<size_t>(uiSlot)]; }
    const STBroochRemoveRequest& GetRemoveRequest() const { return m_removeRequest; }

private:
    void OnClickLockBroochSlot(const VOnExternalInterfaceCall& call);
    void OnClickBroochExtraction(const VOnExternalInterfaceCall& call);
    void OnClickPartExtraction(const VOnExternalInterfaceCall& call);
    void OnOverExtractionItem(const VOnExternalInterfaceCall& call);
    void OnOutExtractionItem(const VOnExternalInterfaceCall& call);
    void OnClickExtractionCash(const VOnExternalInterfaceCall& call);
    void OnClickExtractionZeny(const VOnExternalInterfaceCall& call);

    VUserInterfaceItem* FindShownItem() const;
    void ClearDisplay();
    void ShowRow(int32_t type, const STItemInfo& record, const STBroochInfo* brooches, bool& anyBrooch,
                 bool& rowBrooch, bool& anySet);
    void OpenExtractionPopup(int32_t type);
    void ConfirmEquip(int32_t uiSlot, int32_t button);
    void ConfirmUnlock(int32_t uiSlot, int32_t button);

    HeldItemSlot m_shownSlot;
    std::array<VUserInterfaceItem, kSocketCount> m_sockets{};
    std::array<HeldItemSlot, kSocketCount> m_socketSources{};
    std::array<int32_t, kSocketCount> m_socketStates{};
    int64_t m_shownSerial = 0;
    PendingEquip m_pendingEquip;
    STBroochRemoveRequest m_removeRequest{};
};
