#pragma once
// HUD widget 3 of the in-game panel (movie "skillnavi"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"

class SkillNaviUI_cl : public QuillmarshUIBase_cl
{
public:
    const char* GetClassName() const override { return "SkillNaviUI_cl"; }
};
