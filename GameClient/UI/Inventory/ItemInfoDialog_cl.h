#pragma once
// Dialog type 39 of the in-game panel (movie "informationitem"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class ItemInfoDialog_cl : public UIObjectOf<ItemInfoDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kRootClip = "ItemInfoDialog";
    static constexpr const char* kLoadCallback = "onLoadInformationItem";

    static constexpr const char* kClassName = "ItemInfoDialog_cl";
    static constexpr int32_t kDialogType = 39;
    static constexpr DialogSlot kSlot{{u"informationitem"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
};
