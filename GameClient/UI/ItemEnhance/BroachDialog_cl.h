#pragma once
// Dialog type 66 of the in-game panel (movie "brooch"). The window itself grows with its feature; the panel
// creates it and gives it its movie. What is built of it yet is its target item, which the brooch messages read
// and refresh, the note of an equip request waiting for its answer, and the extraction pop-up's visibility.
#include <array>
#include <cstdint>
#include <string>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class BroachDialog_cl : public UIObjectOf<BroachDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "BroachDialog_cl";
    static constexpr int32_t kDialogType = 66;
    static constexpr DialogSlot kSlot{{u"brooch"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};

    // What an equip request named when it was sent: three names and whether a brooch is replaced.
    struct PendingEquip
    {
        std::array<std::u16string, 3> names;
        bool replace = false;
    };

    // The 64-bit server id of the item whose brooches the dialog shows; 0 when none.
    int64_t GetTargetItem() const { return m_targetItem; }
    void SetTargetItem(int64_t serverId) { m_targetItem = serverId; }
    // The sockets of brooch row 1 to 5 that the item has (opened or locked: every one that is not '0'); 0 for no
    // record or another row.
    static int32_t GetBroochSlotCount(int32_t row, const STItemInfo* record);
    // Shows the target item and its brooches again (nothing without a target).
    void RefreshTarget();

    const PendingEquip& GetPendingEquip() const { return m_pendingEquip; }
    void SetPendingEquip(PendingEquip note) { m_pendingEquip = std::move(note); }
    void ClearPendingEquip() { m_pendingEquip = {}; }

    // "SetExtractionPopupVisible".
    void SetExtractionPopupVisible(bool visible);

private:
    int64_t m_targetItem = 0;
    PendingEquip m_pendingEquip;
};
