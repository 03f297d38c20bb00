#pragma once
// Dialog type 27 of the in-game panel (movie "socket"). The window itself grows with its feature; the panel
// creates it and gives it its movie. What is built of it yet is its target item, which the socket messages set
// and read, the target's refresh and the slot effect.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class VUserInterfaceItem;

class SocketDialog_cl : public UIObjectOf<SocketDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "SocketDialog_cl";
    static constexpr int32_t kDialogType = 27;
    static constexpr DialogSlot kSlot{{u"socket"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};

    // The 64-bit server id of the item whose sockets the dialog shows; 0 when none.
    int64_t GetTargetItem() const { return m_targetItem; }
    void SetTargetItem(int64_t serverId) { m_targetItem = serverId; }
    // Shows the target item and its sockets again (nothing without a target).
    void RefreshTargetItem();
    // The effect of a socket (numbered from 1) switched on or off ("SetSlotEffect").
    void SetSlotEffect(int32_t socketNumber, bool on);
    // A soul stone double-clicked in the inventory goes into the target item's socket (0: the first that fits);
    // recorded until the socket feature builds the placing.
    void PlaceStone(const VUserInterfaceItem& stone, int32_t socket);

private:
    int64_t m_targetItem = 0;
};
