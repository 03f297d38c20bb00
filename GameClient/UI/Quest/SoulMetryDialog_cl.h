#pragma once
// Dialog type 34 of the in-game panel (movie "soulmetry"). The window itself grows with its feature; the panel creates it and gives it its movie.
// Its list shows the collections of the collection manager, which it reads directly.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class SoulMetryDialog_cl : public UIObjectOf<SoulMetryDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "SoulMetryDialog_cl";
    static constexpr int32_t kDialogType = 34;
    static constexpr DialogSlot kSlot{{u"soulmetry"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};

    void ClearDialog() const { InvokeRoot("ClearDialog"); }
    // The list anew: every collection in the manager's order, the completed ones marked, the first selected.
    void RefreshList() const;
};
