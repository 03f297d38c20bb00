#pragma once
// Dialog type 96 of the in-game panel (movie "transport", clip "TeleportDialog"): the destinations a teleport
// item reaches, one entry per district transport (kind 2) the local player's level and episodes allow. A click
// asks the server for the district transport with the item, once until the server answers.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

struct tb_Transport_Info;

class TeleportDialog_cl : public UIObjectOf<TeleportDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "TeleportDialog_cl";
    static constexpr const char* kRootClip = "TeleportDialog";
    static constexpr const char* kLoadCallback = "onLoadTransport";
    static constexpr int32_t kDialogType = 96;
    static constexpr DialogSlot kSlot{{u"transport"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr uint8_t kTeleportKind = 2;
    static const MovieCallbackRows<TeleportDialog_cl> kCallbacks;

    void ProcessToggleReservation() override;
    bool OnEscapeEvent() override;
    void Open(VTypedObject* arg) override;
    void Close() override;

    // The teleport item in use and its inventory slot, set by the inventory's item use before it opens the list.
    void SetTravelItem(int32_t itemId, int32_t slot);
    int32_t GetItemId() const { return m_itemId; }
    int32_t GetItemSlot() const { return m_itemSlot; }

    void SetText(const std::u16string& a, const std::u16string& b, const std::u16string& c,
                 const std::u16string& d) const;
    void SetTransportList() const;
    // A destination chosen by its transport id; nothing without an item, while a request waits, or for id 0.
    void RequestTransport(uint16_t transportId);
    // Whether the local player of that level may take the row from a teleport item.
    static bool IsListed(const tb_Transport_Info& row, uint8_t playerLevel);

    // A district transport request was sent and is not answered yet; further clicks wait for it.
    bool IsRequestPending() const { return m_requestPending; }
    void SetRequestPending(bool pending) { m_requestPending = pending; }
    // Whether the list is open and its request, not answered yet, started the trip the server now answers.
    bool IsUsedForThisTrip() const { return IsOpen() && m_requestPending; }
    // The inventory draws the slot of the item the list was opened with again: the slot the list kept, in the
    // tab of the item's kind.
    void RefreshItemSlot() const;

private:
    void _OnClickTransport(const VOnExternalInterfaceCall& call);
    // The inventory's in-use mark of the item the list was opened with.
    void MarkItemInUse(bool on) const;

    int32_t m_itemId = 0;
    int32_t m_itemSlot = -1;
    bool m_requestPending = false;
};
