#pragma once
// Dialog type 13 of the in-game panel (movie "NPC_conv"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class NPCTalkDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "NPCTalkDialog_cl"; }
};
