// The head-up display's marker plates over the thing the pick-up key would use, the end of the interaction
// circle, the player's own alive and super-armour state and the names of gained buffs.
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"

#include "GameClient/System/ProcessObjects.h"
#include "GameClient/UI/Framework/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"

#include <string>

namespace
{
// The caption of each plate kind; other kinds have none.
struct PlateCaption
{
    int32_t kind;
    uint16_t textId;
};
constexpr PlateCaption kPlateCaptions[] = {{0, 700}, {1, 581}, {2, 29061}, {3, 29061}, {4, 34009}, {5, 34037}};

std::u16string CaptionOf(int32_t kind)
{
    for (const PlateCaption& caption : kPlateCaptions)
        if (caption.kind == kind) return GetUIString(caption.textId);
    return {};
}

// The movie knows a plate by its key as decimal text.
std::string KeyText(int64_t key)
{
    return std::to_string(key);
}
} // namespace

void HeadUpDisplay_cl::EndInteractionGauge(bool visible, bool)
{
    InvokeMovie(kCrossHairClip, "SetProgressCircleVisible", VScaleformValueArg{VScaleformValue(visible)});
}

void HeadUpDisplay_cl::SetDropTarget(int32_t kind, float screenX, float screenY, int64_t key) const
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    const StagePoint at = InGamePanel_cl::ScreenToStage(screenX, screenY);
    const std::u16string caption = CaptionOf(kind);
    const std::string keyText = KeyText(key);
    // The key's own name comes with the key options' texts; until then the movie shows its default.
    panel->InvokeRoot("SetDropTarget",
                      VScaleformValueArg{VScaleformValue(u""), VScaleformValue(caption.c_str()), VScaleformValue(at.x),
                                         VScaleformValue(at.y), VScaleformValue(keyText.c_str())});
}

void HeadUpDisplay_cl::SetDropTargetPosition(int64_t key, float screenX, float screenY) const
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    const StagePoint at = InGamePanel_cl::ScreenToStage(screenX, screenY);
    const std::string keyText = KeyText(key);
    panel->InvokeRoot("SetDropTargetPosition", VScaleformValueArg{VScaleformValue(keyText.c_str()),
                                                                  VScaleformValue(at.x), VScaleformValue(at.y)});
}

void HeadUpDisplay_cl::SetDropItemInfo(const std::u16string& icon, const std::u16string& text, float screenX,
                                       float screenY, int32_t showTime, int32_t grade, int32_t kind) const
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    const StagePoint at = InGamePanel_cl::ScreenToStage(screenX, screenY);
    panel->InvokeRoot("SetDropItemInfo", VScaleformValueArg{VScaleformValue(icon.c_str()), VScaleformValue(text.c_str()),
                                                            VScaleformValue(at.x), VScaleformValue(at.y),
                                                            VScaleformValue(showTime), VScaleformValue(grade),
                                                            VScaleformValue(kind)});
}

void HeadUpDisplay_cl::RemoveDropTarget(int64_t key) const
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    const std::string keyText = KeyText(key);
    panel->InvokeRoot("RemoveDropTarget", VScaleformValueArg{VScaleformValue(keyText.c_str())});
}

void HeadUpDisplay_cl::RemoveAllDropTarget() const
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->InvokeRoot("RemoveAllDropTarget");
}

void HeadUpDisplay_cl::SetCharacterIsLife(bool alive)
{
    InvokeMovie(kHpStateClip, "SetCharacterIsLife", VScaleformValueArg{VScaleformValue(alive ? 1 : 0)});
}

void HeadUpDisplay_cl::SetSuperArmorGaugeState(int32_t state)
{
    InvokeMovie(kHpStateClip, "SetSuperArmorGaugeState", VScaleformValueArg{VScaleformValue(state)});
}

void HeadUpDisplay_cl::SetSuperArmorGaugeAmount(float amount)
{
    InvokeMovie(kHpStateClip, "SetSuperArmorGaugeAmount", VScaleformValueArg{VScaleformValue(amount)});
}

void HeadUpDisplay_cl::SetSuperArmorGaugeBreak()
{
    InvokeMovie(kHpStateClip, "SetSuperArmorGaugeBreak", VScaleformValueArg());
}

void HeadUpDisplay_cl::SetSuperArmorGaugeOn()
{
    InvokeMovie(kHpStateClip, "SetSuperArmorGaugeOn", VScaleformValueArg());
}

void HeadUpDisplay_cl::SetBuffGetInfo(const std::u16string& text, float screenX, float screenY, uint32_t colour) const
{
    if (g_Process.IsCutScenePlaying()) return;
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    const StagePoint at = InGamePanel_cl::ScreenToStage(screenX, screenY);
    panel->InvokeRoot("SetBuffGetInfo", VScaleformValueArg{VScaleformValue(text.c_str()), VScaleformValue(at.x),
                                                           VScaleformValue(at.y),
                                                           VScaleformValue(static_cast<double>(colour))});
}
