#pragma once
// Dialog type 30 of the in-game panel (movie "mailRead"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class MailReadDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "MailReadDialog_cl"; }
};
