#pragma once
// Dialog type 47 of the in-game panel (movie "partyautomatching"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class PartyAutoSearchDialog_cl : public UIObjectOf<PartyAutoSearchDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 47;

    static constexpr const char* kClassName = "PartyAutoSearchDialog_cl";
};
