#pragma once
// Dialog type 30 of the in-game panel (movie "mailRead"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class MailReadDialog_cl : public UIObjectOf<MailReadDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "MailReadDialog_cl";
    static constexpr int32_t kDialogType = 30;
};
