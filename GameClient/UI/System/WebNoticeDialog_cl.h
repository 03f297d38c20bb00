#pragma once
// Dialog type 51 of the in-game panel (movie "WebNotify"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class WebNoticeDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "WebNoticeDialog_cl"; }
};
