#pragma once
// Dialog type 50 of the in-game panel (movie "akashicrecordmake"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class AkashicRecordDialog_cl : public UIObjectOf<AkashicRecordDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "AkashicRecordDialog_cl";
    static constexpr int32_t kDialogType = 50;
};
