#pragma once
// Dialog type 29 of the in-game panel (movie "mailwrite"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class MailWriteDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "MailWriteDialog_cl"; }
};
