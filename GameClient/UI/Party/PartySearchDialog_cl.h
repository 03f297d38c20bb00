#pragma once
// Dialog type 45 of the in-game panel (movie "partysearch"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class PartySearchDialog_cl : public UIObjectOf<PartySearchDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "PartySearchDialog_cl";
    static constexpr int32_t kDialogType = 45;
};
