#pragma once
// Dialog type 1 of the in-game panel (movie "equip"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class EquipmentDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "EquipmentDialog_cl"; }
};
