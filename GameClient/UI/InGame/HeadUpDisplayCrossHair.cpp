// The cross-hair's place on the screen and what the local player's skills show on it: the charge gauge of a
// skill charged in steps and the pointer image.
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/UIRuntime/VScaleformValue.h"

void HeadUpDisplay_cl::SetMaxSkillCharge(int32_t steps)
{
    InvokeMovie(kCrossHairClip, "SetMaxSkillCharge", VScaleformValueArg{VScaleformValue(steps)});
}

void HeadUpDisplay_cl::SetSkillChargeTime(int32_t step, uint32_t timeMs)
{
    InvokeMovie(kCrossHairClip, "SetSkillChargeTime",
                VScaleformValueArg{VScaleformValue(step), VScaleformValue(timeMs)});
}

// The empty argument list makes this a call without values; it resets the charge as a whole, not a
// single step.
void HeadUpDisplay_cl::ResetSkillCharge()
{
    InvokeMovie(kCrossHairClip, "SetSkillChargeReset", VScaleformValueArg{});
}

void HeadUpDisplay_cl::SetCrossMouseImage(int32_t image)
{
    InvokeMovie(kCrossHairClip, "SetCrossMouseImage", VScaleformValueArg{VScaleformValue(image)});
}

// Places the cross-hair either at the fixed aiming point or under the mouse. Both branches work in
// screen pixels and share one conversion to stage units at the end.
void HeadUpDisplay_cl::UpdateCrossHairPosition(bool centred)
{
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    const VScaleformValue clip = GetMovieValue(kCrossHairClip);
    double clipX = 0.0;
    double clipY = 0.0;
    // The position read is used only as a test: when the clip cannot give one, or there is no
    // camera, the cross-hair stays where it is.
    if (!camera || !clip.GetDisplayPosition(clipX, clipY)) return;
    float x = 0.0f;
    float y = 0.0f;
    if (centred)
    {
        x = static_cast<float>(Vision::Video::GetXRes()) / 2.0f;
        // At 1920 by 1080 with an offset of 50, the point is x 960 and y 490, so a positive offset
        // lifts the cross-hair above the middle.
        y = static_cast<float>(Vision::Video::GetYRes()) / 2.0f - camera->m_fCrossHairOffset;
    }
    else
    {
        const VMousePC& mouse = VInputManagerPC::GetMouse();
        x = static_cast<float>(mouse.GetX());
        y = static_cast<float>(mouse.GetY());
    }
    // The clip is placed in the movie's stage units, which need not match the screen's pixels.
    const StagePoint stage = InGamePanel_cl::ScreenToStage(x, y);
    clip.SetDisplayPosition(stage.x, stage.y);
}
