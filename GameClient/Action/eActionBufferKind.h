#pragma once
// The kinds of a character's delayed actions. The kinds 0 to 18 have the names the developer overlay shows; the
// later kinds are numbered only.
#include <cstdint>

enum eActionBufferKind : uint8_t
{
    ACT_DAMAGE = 0,
    ACT_DAMAGE_FRAME = 1,
    ACT_CAMERA_VIBRATE = 2,
    ACT_DELAY_EFFECT = 3,
    ACT_BUFF = 4,
    ACT_BUFF_CANCEL = 5,
    ACT_BUFF_SPECIAL = 6,
    ACT_PLAY_SOUND = 7,
    ACT_DELAY_DAMAGE = 8,
    ACT_DELAY_FRAME_SKIP = 9,
    ACT_RETURN_TOWN = 10,
    ACT_MONSTER_CHANGE = 11,
    ACT_TRAJECTORY_ON = 12,
    ACT_TRAJECTORY_OFF = 13,
    ACT_UI_INIT = 14,
    ACT_SCREEN_BLUR = 15,
    ACT_MOVING_INPUT = 16,
    ACT_ALPHA_BLENDING = 17,
    ACT_USER_DATA = 18,
    // Kinds without an overlay name that the program queues itself.
    ACT_CREATE_EFFECT = 20,
    ACT_DAMAGE_DISPLAY = 21,
    ACT_MESH_ATTACHMENT = 29,
    ACT_DEFENSE_TYPE = 36,
};

// The overlay name of a kind, or null for a kind without one.
const char* GetActionBufferKindName(uint8_t kind);
