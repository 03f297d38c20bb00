#pragma once
// Dialog type 28 of the in-game panel (movie "mail"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class MailMainDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "MailMainDialog_cl"; }
};
