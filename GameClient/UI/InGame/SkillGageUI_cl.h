#pragma once
// HUD widget 4 of the in-game panel (movie "skillgage", clip "SkillGage"): the timed gauge of a charged skill
// and the SP bar. It keeps nothing of its own; the local player and the play scene drive it.
#include <cstdint>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class SkillGageUI_cl : public UIObjectOf<SkillGageUI_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr int32_t kWidgetIndex = 4;
    static constexpr DialogSlot kSlot{{u"skillgage"}, {}, 0, DialogSlot::kWithContainer};
    static constexpr const char* kClipName = "SkillGage";

    SkillGageUI_cl();
    static constexpr const char* kClassName = "SkillGageUI_cl";
    static const MovieCallbackRows<SkillGageUI_cl> kCallbacks;

    // The multi-byte text is shown converted; a null text counts as empty.
    void SetSkillGage(int32_t kind, float value, const char* text);
    // A gauge that runs for the given seconds.
    void ShowSkillGage(float seconds) { SetSkillGage(1, seconds, ""); }
    void SetSkillGageDelete();
    void SetSp(int32_t a, int32_t b, int32_t c, bool d);
    // The bar at the value of the maximum, of which `extra` is beyond the ordinary part.
    void UpdateSp(int32_t value, int32_t maximum, int32_t extra) { SetSp(value, maximum, value - extra, false); }
};
