#pragma once
// Dialog type 38 of the in-game panel (movie "gameProgressWindow"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class AchievementDialog_cl : public UIObjectOf<AchievementDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "AchievementDialog_cl";
    static constexpr int32_t kDialogType = 38;
};
