#pragma once
// The animated display the gacha result screen shows in its preview: a mover whose model plays the display
// animations of the result's grade. The object manager creates it for the result dialog.
#include "GameClient/GameObject/CMoverEx.h"

class CGachaEffectObject : public CMoverEx
{
    V_DECLARE_DYNCREATE(CGachaEffectObject)

public:
    // The mover's model with its animation file; nothing unless both are given. The object manager sets up the
    // gacha display and personal shop stalls with it.
    static void SetMoverMeshData(CMover& mover, const char* model, const char* animation);
};
