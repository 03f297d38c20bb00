/*
 * Passes game-side calls on to the movie's root clip under the movie's own function names; the
 * arguments go through unchanged except the gauge text, which is converted to wide characters
 * first.
 */
#include "GameClient/UI/InGame/SkillGageUI_cl.h"

#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"

const MovieCallbackRows<SkillGageUI_cl> SkillGageUI_cl::kCallbacks = {
    MovieCallback<SkillGageUI_cl>::Load("onLoadSkillGage"),
};

SkillGageUI_cl::SkillGageUI_cl()
{
    SetRootClipName(kClipName);
}

void SkillGageUI_cl::SetSkillGage(int32_t kind, float value, const char* text)
{
    // The string placed in the argument copies this buffer.
    char16_t wide[kUITextConversionCapacity];
    MultiByteToWide(wide, text ? text : "");
    InvokeRoot("SetSkillGage", VScaleformValueArg{kind, value, std::u16string(wide)});
}

void SkillGageUI_cl::SetSkillGageDelete()
{
    InvokeRoot("SetSkillGageDelete");
}

void SkillGageUI_cl::SetSp(int32_t a, int32_t b, int32_t c, bool d)
{
    InvokeRoot("SetSp", VScaleformValueArg{a, b, c, d});
}
