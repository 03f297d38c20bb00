#pragma once
// HUD widget 19 of the in-game panel (movie "prologuestring"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"

class PrologueStringUI_cl : public QuillmarshUIBase_cl
{
public:
    const char* GetClassName() const override { return "PrologueStringUI_cl"; }
};
