/*
 * Binds keyboard and mouse controls to the trigger numbers of an input map, and supplies the small
 * pieces of movement maths that go with them. MapControls has to fill a map before Speed is asked
 * about it, because Speed reads the fast and slow triggers bound there. LevelForward and
 * RotationZXY work on their arguments alone and touch no map.
 */
#include "GameClient/Camera/FreeCameraControls.h"

#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisInputMap.h"

namespace FreeCameraControls
{
namespace
{
constexpr float kKeyThreshold = 0.2f;

struct KeyRow
{
    int32_t trigger;
    uint32_t code;
    int32_t alternative;
};
// W S E Q A D, Ctrl (second alternative), Left Shift, Space (second alternative).
constexpr KeyRow kKeys[] = {{kForward, 214, 0}, {kBackward, 210, 0}, {kUp, 196, 0},  {kDown, 208, 0},
                            {kLeft, 192, 0},    {kRight, 195, 0},    {kFast, 131, 1}, {kSlow, 129, 0}};
constexpr KeyRow kBackToStartKey{kBackToStart, 159, 1};
} // namespace

void MapControls(VInputMap& map, bool withBackToStart)
{
    VKeyboardPC& keyboard = VInputManagerPC::GetKeyboard();
    VMousePC& mouse = VInputManagerPC::GetMouse();
    for (const KeyRow& row : kKeys)
        map.MapInputDeviceControlValue(row.trigger, row.alternative, keyboard, row.code, kKeyThreshold);
    if (withBackToStart)
        map.MapInputDeviceControlValue(kBackToStartKey.trigger, kBackToStartKey.alternative, keyboard,
                                       kBackToStartKey.code, kKeyThreshold);
    map.MapInputDeviceControlAxis(kTurnX, -1, mouse, VMouseControl::kMoveLeft, VMouseControl::kMoveRight, 0.0f);
    map.MapInputDeviceControlAxis(kTurnY, -1, mouse, VMouseControl::kMoveUp, VMouseControl::kMoveDown, 0.0f);
    map.MapInputDeviceControlValue(kTurnButton, -1, mouse, VMouseControl::kRightButton, kKeyThreshold);
    map.MapInputDeviceControl(kWheelForward, mouse, VMouseControl::kWheelUp);
    map.MapInputDeviceControl(kWheelBackward, mouse, VMouseControl::kWheelDown);
}

float Speed(const VInputMap& map, float fast, float slow, float normal)
{
    // Fast is tested first, so it wins while both keys are held.
    if (map.GetTrigger(kFast) > 0.0f) return fast;
    if (map.GetTrigger(kSlow) > 0.0f) return slow;
    return normal;
}

hkvVec3 LevelForward(const hkvVec3& view)
{
    // A view of (0.6, 0, -0.8) becomes (1, 0, 0), so looking down does not shorten the step. A
    // view straight up or down stays the zero vector.
    hkvVec3 level(view.x, view.y, 0.0f);
    level.normalizeIfNotZero();
    return level;
}

hkvMat3 RotationZXY(float yaw, float pitch, float roll)
{
    hkvMat3 z;
    hkvMat3 x;
    hkvMat3 y;
    z.setRotationMatrixZ(yaw);
    x.setRotationMatrixX(pitch);
    y.setRotationMatrixY(roll);
    // Matrix products do not commute, so swapping these factors would change the orientation as
    // soon as two angles are non-zero.
    return z * x * y;
}
} // namespace FreeCameraControls
