#pragma once
// One timed event of an action (Action-data files hold them per action): its kind, its time window in the
// action's animation and the condition filter that decides whether it applies. Each of the 41 kinds is a class
// of its own that lists its fields once (ActionTriggerKinds.h); triggers are shared by reference count.
#include "GameClient/Action/TriggerFieldVisitor.h"
#include "Platform/Engine/VRefCounter.h"

#include <cstdint>

class VChunkFile;

enum eActionTriggerKind : uint8_t
{
    eTRIGGER_CAMERA_SHAKING = 0,
    eTRIGGER_SOUND_PLAY = 1,
    eTRIGGER_EXTRA_INPUT = 2,
    eTRIGGER_ATTACK_JUDGMENT = 3,
    eTRIGGER_CHARGING_INPUT = 4,
    eTRIGGER_USER_DATA = 5,
    eTRIGGER_TRAJECTORY = 6,
    eTRIGGER_SCREEN_BLUR = 7,
    eTRIGGER_MOVING_INPUT = 8,
    eTRIGGER_ALPHA_BLENDING = 9,
    eTRIGGER_JUMP_ATTACK = 10,
    eTRIGGER_CREATE_EFFECT = 11,
    eTRIGGER_SHADER_CHANGE = 12,
    eTRIGGER_DEATH = 13,
    eTRIGGER_INVISIBLE = 14,
    eTRIGGER_WARP_TO_POINT = 15,
    eTRIGGER_SUMMON_MONSTER = 16,
    eTRIGGER_LUA_FUNCTION_CALL = 17,
    eTRIGGER_AKASHIC = 18,
    eTRIGGER_MESH_ATTACHMENT = 19,
    eTRIGGER_CAMERA_ZOOM = 20,
    eTRIGGER_SUBORDINATION_COMBO = 21,
    eTRIGGER_ATTACH_TO_ATTACKER = 22,
    eTRIGGER_ANIM_SPEED = 23,
    eTRIGGER_COUNTER_ATTACK = 24,
    eTRIGGER_DEFENSE_TYPE = 25,
    eTRIGGER_ATTACK_JUNCTION = 26,
    eTRIGGER_INPUT_FLAG = 27,
    eTRIGGER_DEATH_SHADER = 28,
    eTRIGGER_CHARACTER_CAMERA_LOCK = 29,
    eTRIGGER_DETACH = 30,
    eTRIGGER_SHADER_EFFECT = 31,
    eTRIGGER_CAMERA_ANIM = 32,
    eTRIGGER_COLLISION_CHANGE = 33,
    eTRIGGER_CAMERA_FOV = 34,
    eTRIGGER_AUTO_ROTATION = 35,
    eTRIGGER_RANDOM_SUMMON = 36,
    eTRIGGER_LINK_SKILL = 37,
    eTRIGGER_CHECK_ATTACK_SKILL = 38,
    eTRIGGER_DEL_SUMMON_MONSTER = 39,
    eTRIGGER_APPLY_PASSIVE_SKILL = 40,
    eTRIGGER_KIND_COUNT = 41,
};

class ActionTrigger : public VRefCounter
{
public:
    ~ActionTrigger() override = default;

    // Reads the header (after the kind, which the factory has read) and then the kind's fields, each only from
    // the file versions that hold it. A failed read leaves the rest at their defaults; the chunk's owner skips
    // what is left. Returns true.
    bool ReadFromChunk(VChunkFile& file, int16_t version);
    // Walks the header fields and then the kind's own.
    void VisitFields(TriggerFieldVisitor& io);

    uint8_t m_eKind = eTRIGGER_KIND_COUNT;
    int16_t m_nIndex = 0;
    char m_szName[128] = {};
    float m_fStart = 0.0f;
    float m_fEnd = 0.0f;
    uint32_t m_nFilterLow = 0;
    uint32_t m_nFilterHigh = 0;

protected:
    virtual void VisitKindFields(TriggerFieldVisitor& io) = 0;
};

// The base of every kind: its number and the walk over its own field list (Derived::Fields).
template <class Derived, uint8_t Kind>
class ActionTriggerKind : public ActionTrigger
{
public:
    static constexpr uint8_t kKind = Kind;

protected:
    void VisitKindFields(TriggerFieldVisitor& io) override { Derived::Fields(static_cast<Derived&>(*this), io); }
};
