#pragma once
// Dialog type 69 of the in-game panel (movie "operatingguide"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class KeyInfoDialog_cl : public UIObjectOf<KeyInfoDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "KeyInfoDialog_cl";
    static constexpr int32_t kDialogType = 69;
    static constexpr DialogSlot kSlot{{u"operatingguide"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
};
