#pragma once
// Dialog type 62 of the in-game panel (movie "cashnamechangepopup"). The window itself grows with its feature; the panel creates it and gives it its movie.
// What is built of it yet is the item that pays for the change, which the window opens with.
#include <cstdint>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class NameChangeDialog_cl : public UIObjectOf<NameChangeDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "NameChangeDialog_cl";
    static constexpr int32_t kDialogType = 62;
    static constexpr DialogSlot kSlot{
        {u"cashnamechangepopup"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};

    // The inventory place and server id of the item the change is paid with.
    void SetSourceItem(const STItemSlotRef& slot, int64_t serverId)
    {
        m_sourceSlot = slot;
        m_sourceServerId = serverId;
    }
    const STItemSlotRef& GetSourceSlot() const { return m_sourceSlot; }
    int64_t GetSourceServerId() const { return m_sourceServerId; }

private:
    STItemSlotRef m_sourceSlot;
    int64_t m_sourceServerId = 0;
};
