#pragma once
// Dialog type 51 of the in-game panel (movie "WebNotify"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class WebNoticeDialog_cl : public UIObjectOf<WebNoticeDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "WebNoticeDialog_cl";
    static constexpr int32_t kDialogType = 51;
    static constexpr DialogSlot kSlot{{u"WebNotify"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
};
