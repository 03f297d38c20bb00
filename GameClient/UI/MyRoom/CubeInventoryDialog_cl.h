#pragma once
// Dialog type 52 of the in-game panel (movie "myroominven"), the my-room's cube inventory. The window itself grows
// with its feature; the panel creates it and gives it its movie, which hands over its root clip when it loads.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class CubeInventoryDialog_cl : public UIObjectOf<CubeInventoryDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 52;

    static constexpr const char* kRootClip = "CubeInventory";
    static constexpr const char* kLoadCallback = "onLoadMyroomInven";

    static constexpr const char* kClassName = "CubeInventoryDialog_cl";

    void SetVisibleCloseBtn(bool show);
};
