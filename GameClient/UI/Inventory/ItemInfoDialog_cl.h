#pragma once
// Dialog type 39 of the in-game panel (movie "informationitem"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/AnnouncedMovieObject.h"

class ItemInfoDialog_cl : public AnnouncedMovieObject<ItemInfoDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kRootClip = "ItemInfoDialog";
    static constexpr const char* kLoadCallback = "onLoadInformationItem";

    const char* GetClassName() const override { return "ItemInfoDialog_cl"; }
};
