#include "GameClient/Action/eActionBufferKind.h"

#include <array>

namespace
{
// As the overlay has always shown them, the stray comma of the fourth included.
constexpr std::array<const char*, 19> kKindNames = {
    "ACT_DAMAGE",         "ACT_DAMAGE_FRAME", "ACT_CAMERA_VIBRATE", "ACT_DELAY_EFFECT,",    "ACT_BUFF",
    "ACT_BUFF_CANCEL",    "ACT_BUFF_SPECIAL", "ACT_PLAY_SOUND",     "ACT_DELAY_DAMAGE",     "ACT_DELAY_FRAME_SKIP",
    "ACT_RETURN_TOWN",    "ACT_MONSTER_CHANGE", "ACT_TRAJECTORY_ON", "ACT_TRAJECTORY_OFF", "ACT_UI_INIT",
    "ACT_SCREEN_BLUR",    "ACT_MOVING_INPUT", "ACT_ALPHA_BLENDING", "ACT_USER_DATA",
};
} // namespace

const char* GetActionBufferKindName(uint8_t kind)
{
    return kind < kKindNames.size() ? kKindNames[kind] : nullptr;
}
