#pragma once
// Dialog type 68 of the in-game panel (movie "broochcompose"). The window itself grows with its feature; the
// panel creates it and gives it its movie. What is built of it yet is the answer to a composition: its result and
// the busy mark the request set.
#include <cstdint>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class BroachComposeDialog_cl : public UIObjectOf<BroachComposeDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "BroachComposeDialog_cl";
    static constexpr int32_t kDialogType = 68;
    static constexpr DialogSlot kSlot{{u"broochcompose"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};

    // Set while a composition request waits for its answer.
    bool IsBusy() const { return m_busy; }
    void SetBusy(bool busy) { m_busy = busy; }
    // The composed brooch of the item with the server id; an id of 0 or less composed nothing.
    void OnComposeResult(int64_t serverId);

    // A brooch double-clicked in the inventory joins the materials; recorded until the composition's feature.
    void AddMaterial(int64_t serverId);
    // The composition tool the window opens with: the inventory position of the tool the player double-clicked.
    void SetToolSlot(const STItemSlotRef& tool) { m_toolSlot = tool; }
    const STItemSlotRef& GetToolSlot() const { return m_toolSlot; }

private:
    bool m_busy = false;
    STItemSlotRef m_toolSlot{};
};
