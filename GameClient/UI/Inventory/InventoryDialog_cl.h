#pragma once
// Dialog type 0 of the in-game panel (movie "inventory"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/AnnouncedMovieObject.h"

class InventoryDialog_cl : public AnnouncedMovieObject<InventoryDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kRootClip = "invenThis";
    static constexpr const char* kLoadCallback = "onLoadInven";

    const char* GetClassName() const override { return "InventoryDialog_cl"; }
};
