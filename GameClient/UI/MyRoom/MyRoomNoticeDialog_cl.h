#pragma once
// Dialog type 81 of the in-game panel (movie "myroomboard"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class MyRoomNoticeDialog_cl : public UIObjectOf<MyRoomNoticeDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "MyRoomNoticeDialog_cl";
    static constexpr int32_t kDialogType = 81;
    static constexpr DialogSlot kSlot{{u"myroomboard"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
};
