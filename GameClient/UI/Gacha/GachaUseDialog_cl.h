#pragma once
#include <cstdint>
// Dialog type 71 of the in-game panel (movie "gachapopup"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class GachaUseDialog_cl : public UIObjectOf<GachaUseDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "GachaUseDialog_cl";
    static constexpr int32_t kDialogType = 71;
    static constexpr DialogSlot kSlot{{u"gachapopup"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    // The box item the window opens with, by its server id.
    void SetItem(int64_t serverId) { m_serverId = serverId; }
    int64_t GetItem() const { return m_serverId; }

private:
    int64_t m_serverId = 0;
};
