#pragma once
// Dialog type 65 of the in-game panel (movie "sealing"). What is built of it yet is the end of an unseal that the
// server's answer brings; the window itself grows with its feature. The panel creates it and gives it its movie.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class ItemSealingDialog_cl : public UIObjectOf<ItemSealingDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "ItemSealingDialog_cl";
    static constexpr int32_t kDialogType = 65;
    static constexpr DialogSlot kSlot{{u"sealing"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};

    // The item the dialog unseals, by its server id; 0 when none.
    void SetTargetServerId(int64_t serverId) { m_targetServerId = serverId; }
    int64_t GetTargetServerId() const { return m_targetServerId; }
    // The unseal ended: the dialog starts over, and the inventory item of the server id loses its seal marks and
    // keeps the new seal value.
    void OnUnsealResult(int64_t serverId, uint8_t sealValue);

private:
    int64_t m_targetServerId = 0;
};
