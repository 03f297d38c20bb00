#pragma once
// Dialog type 75 of the in-game panel (movie "cultivation"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class CultivationDialog_cl : public UIObjectOf<CultivationDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "CultivationDialog_cl";
    static constexpr int32_t kDialogType = 75;
    static constexpr DialogSlot kSlot{{u"cultivation"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
};
