#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"

#include "Platform/UIRuntime/VScaleformValueArg.h"

void CubeInventoryDialog_cl::SetVisibleCloseBtn(bool show)
{
    InvokeMovie(kRootClip, "SetVisibleCloseBtn", VScaleformValueArg{show});
}
