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
    // Kinds without an overlay name, most of them carrying an action-data trigger.
    ACT_JUMP_ATTACK = 19,
    ACT_CREATE_EFFECT = 20,
    ACT_HIT_SOUND = 21,
    ACT_SHADER_CHANGE = 22,
    ACT_DEATH = 23,
    ACT_INVISIBLE = 24,
    ACT_WARP_TO_POINT = 25,
    ACT_SUMMON_MONSTER = 26,
    ACT_LUA_FUNCTION_CALL = 27,
    ACT_AKASHIC = 28,
    ACT_MESH_ATTACHMENT = 29,
    ACT_CAMERA_ZOOM = 30,
    ACT_SUBORDINATION_COMBO = 31,
    ACT_ATTACH_TO_ATTACKER = 32,
    ACT_ANIM_SPEED = 33,
    ACT_COUNTER_ATTACK = 34,
    ACT_SLOW_MOTION = 35,
    ACT_DEFENSE_TYPE = 36,
    ACT_ATTACK_JUNCTION = 37,
    ACT_INPUT_FLAG = 38,
    ACT_DEATH_SHADER = 39,
    ACT_CHARACTER_CAMERA_LOCK = 40,
    ACT_DETACH = 41,
    ACT_SHADER_EFFECT = 42,
    ACT_CAMERA_ANIM = 43,
    ACT_COLLISION_CHANGE = 44,
    ACT_CAMERA_FOV = 45,
    ACT_AUTO_ROTATION = 46,
    ACT_RANDOM_SUMMON = 47,
    ACT_LINK_SKILL = 48,
    ACT_CHECK_ATTACK_SKILL = 49,
    ACT_DEL_SUMMON_MONSTER = 50,
};

// The overlay name of a kind, or null for a kind without one.
const char* GetActionBufferKindName(uint8_t kind);
