#pragma once
// HUD widget 4 of the in-game panel (movie "skillgage"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"

class SkillGageUI_cl : public QuillmarshUIBase_cl
{
public:
    const char* GetClassName() const override { return "SkillGageUI_cl"; }
};
