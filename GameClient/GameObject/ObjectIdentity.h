#pragma once
// The vocabulary of game objects: the id that means "no object", the object types and the bits of the status
// word. The plug-in's CGameObject keeps them; every change goes through its status operations.
#include <cstdint>

constexpr uint32_t kNoObjectID = 0xFFFFFFFFu;
// The 3-bit prefix of a monster id sits above bit 29.
constexpr uint32_t kMonsterIdPrefixShift = 29;

enum GameObjectType : uint8_t
{
    TYPE_OBJ_PLAYER = 1,
    TYPE_OBJ_MONSTER = 2,
    TYPE_OBJ_NPC = 3,
    TYPE_OBJ_MAPOBJECT = 4,
    TYPE_OBJ_ITEM = 5,
    TYPE_OBJ_EFFECT = 6,
    TYPE_OBJ_SOUND = 7,
    TYPE_OBJ_ACTION = 8,
    TYPE_OBJ_LANDITEM = 9,
    TYPE_OBJ_FIELDMOVE = 10,
    TYPE_OBJ_MAPTRAP = 11,
    TYPE_OBJ_INTERACTIVE = 12,
    // The record-card summon; scripts have no constant for it.
    TYPE_OBJ_AKASHIC = 13,
};
// Scripts name "no object" -1.
constexpr int32_t TYPE_OBJ_NONE = -1;

enum ObjectStatus : uint32_t
{
    OBJ_STATUS_ATTACK = 0x1,
    OBJ_STATUS_DEATH = 0x2,
    OBJ_STATUS_DIE = 0x4,
    OBJ_STATUS_SKILL_HOLD = 0x20,
    OBJ_STATUS_RUN = 0x100,
    OBJ_STATUS_MOVE_LOCK = 0x200,
    OBJ_STATUS_EVADE = 0x400,
    OBJ_STATUS_DASH = 0x800,
    OBJ_STATUS_OUT_OF_SIGHT = 0x1000,
    OBJ_STATUS_INVISIBLE = 0x2000,
    OBJ_STATUS_SKILL = 0x8000,
    OBJ_STATUS_NO_ACTION = 0x10000,
    OBJ_STATUS_FAST_MOVE = 0x20000,
    OBJ_STATUS_VIEW_LIMIT = 0x40000,
    OBJ_STATUS_BUFF_2 = 0x100000,
    OBJ_STATUS_BUFF_3 = 0x200000,
    OBJ_STATUS_BUFF_121 = 0x1000000,
    OBJ_STATUS_BUFF_122 = 0x2000000,
    OBJ_STATUS_BUFF_123 = 0x4000000,
    OBJ_STATUS_FREEZE = 0x8000000,
    OBJ_STATUS_REACT_1 = 0x10000000,
    OBJ_STATUS_REACT_2 = 0x20000000,
    OBJ_STATUS_BUFF_131 = 0x40000000,
    OBJ_STATUS_BUFF_132 = 0x80000000,
    // The three binding buff kinds and the freeze: a character with any of them may not move, jump or act.
    OBJ_STATUS_BIND_MASK = 0xF000000,
};
