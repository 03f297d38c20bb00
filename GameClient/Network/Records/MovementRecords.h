#pragma once
// Movement requests and broadcasts, and the monsters, NPCs and objects that come into and go out of sight.
#include "GameClient/Network/Records/CommonRecords.h"

using Vec3Wire = std::array<float, 3>;

struct STMoveInfo
{
    uint32_t moverId = 0;
    int64_t worldKey = 0;
    Vec3Wire position{};
    float destYaw = 0;
    std::array<float, 2> target{};
    uint8_t moveState = 0;
    float pitch = 0;
    float moveSpeed = 0;
    uint8_t moveFlag = 0;
    uint8_t snapToPosition = 0;
    QM_RECORD(STMoveInfo, r.moverId, r.worldKey, r.position, r.destYaw, r.target, r.moveState, r.pitch, r.moveSpeed,
              r.moveFlag, r.snapToPosition);

    // Receivers refuse a turn outside one full circle either way.
    bool HasValidYaw() const { return destYaw >= -360.0f && destYaw <= 360.0f; }
};

struct STMovePositionInfo
{
    uint32_t moverId = 0;
    int64_t worldKey = 0;
    Vec3Wire position{};
    float destYaw = 0;
    float pitch = 0;
    QM_RECORD(STMovePositionInfo, r.moverId, r.worldKey, r.position, r.destYaw, r.pitch);
};

struct STMoveDeltaInfo
{
    uint32_t moverId = 0;
    Vec3Wire position{};
    float yaw = 0;
    float pitch = 0;
    int32_t value = 0;
    QM_RECORD(STMoveDeltaInfo, r.moverId, r.position, r.yaw, r.pitch, r.value);
};

struct STMoveRotationInfo
{
    uint32_t moverId = 0;
    float yaw = 0;
    QM_RECORD(STMoveRotationInfo, r.moverId, r.yaw);
};

// A turn and the upper-body aim of a mover; keepTurning lets a monster or NPC turn its body at once.
struct STMoveDirInfo
{
    uint32_t moverId = 0;
    float yaw = 0;
    float pitch = 0;
    uint8_t keepTurning = 0;
    QM_RECORD(STMoveDirInfo, r.moverId, r.yaw, r.pitch, r.keepTurning);

    bool HasValidYaw() const { return yaw >= -360.0f && yaw <= 360.0f; }
};

// A hit slows a mover down: for this long, to this share of its speed.
struct STHitSlowInfo
{
    uint32_t moverId = 0;
    int32_t duration = 0;
    float rate = 0;
    QM_RECORD(STHitSlowInfo, r.moverId, r.duration, r.rate);
};

struct STMoveJumpInfo
{
    uint32_t moverId = 0;
    int64_t worldKey = 0;
    Vec3Wire position{};
    float destYaw = 0;
    std::array<float, 2> landing{};
    int32_t jumpMoves = 0;
    int32_t jumpKind = 0;
    QM_RECORD(STMoveJumpInfo, r.moverId, r.worldKey, r.position, r.destYaw, r.landing, r.jumpMoves, r.jumpKind);
};

struct STBattlePoseInfo
{
    uint32_t moverId = 0;
    Vec3Wire position{};
    float destYaw = 0;
    int32_t battlePose = 0;
    int32_t poseFlag = 0;
    QM_RECORD(STBattlePoseInfo, r.moverId, r.position, r.destYaw, r.battlePose, r.poseFlag);
};

struct STMoveActionInfo
{
    uint32_t moverId = 0;
    int16_t motionClass = 0;
    int16_t motionIndex = 0;
    QM_RECORD(STMoveActionInfo, r.moverId, r.motionClass, r.motionIndex);
};

struct STTransportInfo
{
    uint32_t moverId = 0;
    int16_t transportInfoId = 0;
    int32_t transportValue = 0;
    float transportFloat = 0;
    QM_RECORD(STTransportInfo, r.moverId, r.transportInfoId, r.transportValue, r.transportFloat);
};

// The server takes loop-motion yaws in 0..360: a negative yaw goes out with a full turn added.
struct STLoopMotionInfo
{
    uint32_t moverId = 0;
    Vec3Wire position{};
    float destYaw = 0;
    std::array<int32_t, 4> motion{};
    QM_RECORD(STLoopMotionInfo, r.moverId, r.position,
              Rec::WrittenAs(r.destYaw, [](float yaw) { return yaw < 0.0f ? yaw + 360.0f : yaw; }), r.motion);
};

struct STMoverPositionInfo
{
    uint32_t moverId = 0;
    Vec3Wire position{};
    QM_RECORD(STMoverPositionInfo, r.moverId, r.position);
};

struct STGroundStateInfo
{
    uint32_t moverId = 0;
    int32_t onGround = 0;
    float groundZ = 0;
    QM_RECORD(STGroundStateInfo, r.moverId, r.onGround, r.groundZ);
};

// An NPC coming into sight: after the id and the place (x, y, z, yaw) come stat 1, the waypoint number and the
// sector id, the level, then the table row.
struct STNpcInOutInfo
{
    uint32_t objectId = 0;
    std::array<float, 4> place{};
    std::array<int32_t, 3> values{};
    uint8_t byteValue = 0;
    int32_t value = 0;
    QM_RECORD(STNpcInOutInfo, r.objectId, r.place, r.values, r.byteValue, r.value);
};

// IN_INFO_NPC counts its NPCs with an unsigned byte, OTHER_INFOS_NPC with 16 bits.
struct STNpcInInfoList
{
    std::vector<STNpcInOutInfo> npcs;
    QM_RECORD(STNpcInInfoList, Rec::List<uint8_t>(r.npcs));
};

struct STNpcOtherInfoList
{
    std::vector<STNpcInOutInfo> npcs;
    QM_RECORD(STNpcOtherInfoList, Rec::List<int16_t>(r.npcs));
};

// A monster coming into sight: the NPC part, then the owner id (-1 none), the spawn box and the start motion;
// floats[1] is its super-armour maximum.
struct STMonsterInOutInfo
{
    STNpcInOutInfo npc;
    std::array<int32_t, 3> values{};
    uint8_t byteValue = 0;
    std::array<float, 2> floats{};
    std::vector<STHelperStatInfo> stats;
    float lastValue = 0;
    QM_RECORD(STMonsterInOutInfo, r.npc, r.values, r.byteValue, r.floats, Rec::List<uint8_t>(r.stats), r.lastValue);
};

struct STMonsterInOutList
{
    std::vector<STMonsterInOutInfo> monsters;
    QM_RECORD(STMonsterInOutList, Rec::List<int8_t>(r.monsters));
};

// OTHER_INFOS_MONSTER counts its monsters with 16 bits.
struct STMonsterOtherInfoList
{
    std::vector<STMonsterInOutInfo> monsters;
    QM_RECORD(STMonsterOtherInfoList, Rec::List<int16_t>(r.monsters));
};

struct STObjectOutList
{
    std::vector<uint32_t> objectIds;
    QM_RECORD(STObjectOutList, Rec::List<int8_t>(r.objectIds));
};

// OUT_OTHER_INFOS_PC counts its ids with 16 bits.
struct STObjectOtherOutList
{
    std::vector<uint32_t> objectIds;
    QM_RECORD(STObjectOtherOutList, Rec::List<int16_t>(r.objectIds));
};

// The server stops a mover in a motion: where, facing where, the animation it holds and for how long (seconds; a
// negative time is a fall to the ground, -2 one that leaves it invincible while down).
struct STMotionStopInfo
{
    uint32_t moverId = 0;
    Vec3Wire position{};
    float yaw = 0;
    int32_t animKey = 0;
    uint8_t animSet = 0;
    float holdTime = 0;
    QM_RECORD(STMotionStopInfo, r.moverId, r.position, r.yaw, r.animKey, r.animSet, r.holdTime);
};

// One mover of a stop list: the motion stop without its animation set.
struct STMotionStopEntry
{
    uint32_t moverId = 0;
    Vec3Wire position{};
    float yaw = 0;
    int32_t animKey = 0;
    float holdTime = 0;
    QM_RECORD(STMotionStopEntry, r.moverId, r.position, r.yaw, r.animKey, r.holdTime);
};

// A count of 0 or less carries no entries.
struct STMotionStopList
{
    std::vector<STMotionStopEntry> entries;
    QM_RECORD(STMotionStopList, Rec::List<int8_t>(r.entries));
};

// A mover's gaze: while set it keeps facing its target; the position is the server's and not used.
struct STMoveGazeInfo
{
    uint32_t moverId = 0;
    Vec3Wire position{};
    float yaw = 0;
    int32_t gaze = 0;
    QM_RECORD(STMoveGazeInfo, r.moverId, r.position, r.yaw, r.gaze);
};

// A state the server switches on a mover: kind 0 invincible, 1 the local player's cool-downs off, 2 invisible.
struct STMoverStateInfo
{
    uint32_t moverId = 0;
    int32_t kind = 0;
    int32_t value = 0;
    QM_RECORD(STMoverStateInfo, r.moverId, r.kind, r.value);
};

struct STTracePoint
{
    float x = 0;
    float y = 0;
    float z = 0;
    QM_RECORD(STTracePoint, r.x, r.y, r.z);
};

struct STTracePair
{
    uint32_t key = 0;
    float amount = 0;
    QM_RECORD(STTracePair, r.key, r.amount);
};

// The trace a trace user's follower runs: its start and four values, its points, its mode, eleven values, the
// target's ground point, a 16-bit value and a list of pairs. The client keeps them for the follower.
struct STTraceInfo
{
    uint32_t moverId = 0;
    Vec3Wire start{};
    float valueA = 0;
    float valueB = 0;
    uint32_t valueC = 0;
    uint8_t valueD = 0;
    std::vector<STTracePoint> points;
    uint8_t mode = 0;
    std::array<int32_t, 4> firstValues{};
    std::array<int32_t, 7> secondValues{};
    float targetX = 0;
    float targetY = 0;
    uint16_t value = 0;
    std::vector<STTracePair> pairs;
    QM_RECORD(STTraceInfo, r.moverId, r.start, r.valueA, r.valueB, r.valueC, r.valueD, Rec::List<uint8_t>(r.points),
              r.mode, r.firstValues, r.secondValues, r.targetX, r.targetY, r.value, Rec::List<uint8_t>(r.pairs));
};

// A held mover let go, put at the position and turned to the yaw when place is set.
struct STReleaseAttachInfo
{
    uint32_t moverId = 0;
    Vec3Wire position{};
    float yaw = 0;
    uint8_t place = 0;
    QM_RECORD(STReleaseAttachInfo, r.moverId, r.position, r.yaw, r.place);
};

// The server holds a mover (the follower) in front of another (the leader) at an offset and a distance.
struct STAttachedMoveInfo
{
    uint32_t leaderId = 0;
    uint32_t followerId = 0;
    Vec3Wire offset{};
    float distance = 0;
    QM_RECORD(STAttachedMoveInfo, r.leaderId, r.followerId, r.offset, r.distance);
};

// One mover: the follower let go, the player let off a transport.
struct STMoverIdInfo
{
    uint32_t moverId = 0;
    QM_RECORD(STMoverIdInfo, r.moverId);
};

// A monster the server kills with its death motion; with the skip flag it only counts as gone.
struct STMonsterDieInfo
{
    uint32_t monsterId = 0;
    uint16_t motion = 0;
    uint8_t skip = 0;
    QM_RECORD(STMonsterDieInfo, r.monsterId, r.motion, r.skip);
};

// A character's invisibility switched on or off: its value, its kind and its time in milliseconds.
struct STInvisibleInfo
{
    uint32_t moverId = 0;
    uint8_t invisible = 0;
    int32_t value = 0;
    int32_t kind = 0;
    int32_t timeMs = 0;
    QM_RECORD(STInvisibleInfo, r.moverId, r.invisible, r.value, r.kind, r.timeMs);
};

// A player and the defensive weapon it rides or leaves.
struct STWeaponRideInfo
{
    uint32_t playerId = 0;
    uint32_t weaponId = 0;
    QM_RECORD(STWeaponRideInfo, r.playerId, r.weaponId);
};

// A character's defence type and its value; a value of 0 or less keeps the type it has.
struct STDefenseTypeInfo
{
    uint32_t moverId = 0;
    uint8_t defenseType = 0;
    float value = 0;
    QM_RECORD(STDefenseTypeInfo, r.moverId, r.defenseType, r.value);
};

// A character's super-armour gauge and its maximum.
struct STSuperArmorInfo
{
    uint32_t moverId = 0;
    float current = 0;
    float maximum = 0;
    QM_RECORD(STSuperArmorInfo, r.moverId, r.current, r.maximum);
};

// A monster's two breakable parts: current and maximum of part 0, then of part 1.
struct STPartGaugeInfo
{
    uint32_t monsterId = 0;
    std::array<int32_t, 4> gauges{};
    QM_RECORD(STPartGaugeInfo, r.monsterId, r.gauges);
};

#define QM_MOVEMENT_RECORDS(X)                                                                                  \
    X(STMoveInfo)                                                                                               \
    X(STMovePositionInfo)                                                                                       \
    X(STMoveDeltaInfo)                                                                                          \
    X(STMoveRotationInfo)                                                                                       \
    X(STMoveDirInfo)                                                                                            \
    X(STHitSlowInfo)                                                                                            \
    X(STMoveJumpInfo)                                                                                           \
    X(STBattlePoseInfo)                                                                                         \
    X(STMoveActionInfo)                                                                                         \
    X(STTransportInfo)                                                                                          \
    X(STLoopMotionInfo)                                                                                         \
    X(STMoverPositionInfo)                                                                                      \
    X(STGroundStateInfo)                                                                                        \
    X(STNpcInOutInfo)                                                                                           \
    X(STNpcInInfoList)                                                                                          \
    X(STNpcOtherInfoList)                                                                                       \
    X(STMonsterInOutInfo)                                                                                       \
    X(STMonsterInOutList)                                                                                       \
    X(STMonsterOtherInfoList)                                                                                   \
    X(STObjectOutList)                                                                                          \
    X(STObjectOtherOutList)                                                                                     \
    X(STMotionStopInfo)                                                                                         \
    X(STMotionStopEntry)                                                                                        \
    X(STMotionStopList)                                                                                         \
    X(STMoveGazeInfo)                                                                                           \
    X(STMoverStateInfo)                                                                                         \
    X(STReleaseAttachInfo)                                                                                      \
    X(STTracePoint)                                                                                             \
    X(STTracePair)                                                                                              \
    X(STTraceInfo)                                                                                              \
    X(STAttachedMoveInfo)                                                                                       \
    X(STMoverIdInfo)                                                                                            \
    X(STMonsterDieInfo)                                                                                         \
    X(STInvisibleInfo)                                                                                          \
    X(STWeaponRideInfo)                                                                                         \
    X(STDefenseTypeInfo)                                                                                        \
    X(STSuperArmorInfo)                                                                                         \
    X(STPartGaugeInfo)
