#pragma once
// Dialog type 81 of the in-game panel (movie "myroomboard"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class MyRoomNoticeDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "MyRoomNoticeDialog_cl"; }
};
