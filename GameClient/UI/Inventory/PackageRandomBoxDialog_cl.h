#pragma once
// Dialog type 44 of the in-game panel (movie "packagebox"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class PackageRandomBoxDialog_cl : public UIObjectOf<PackageRandomBoxDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "PackageRandomBoxDialog_cl";
    static constexpr int32_t kDialogType = 44;
    static constexpr DialogSlot kSlot{{u"packagebox"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
};
