/*
 * Describes the battle messages as plain structs whose QM_RECORD line names the fields in the
 * order they travel, which may differ from the order they are declared in. A handler fills a
 * record with ReadRecord and uses it only when that succeeds. Small records such as STSkillPosInfo
 * and STSkillSlotInfo are nested in larger ones, so a change to one changes the layout of each
 * message that holds it. The list macro at the end names the records once more, for the source
 * file that instantiates their code.
 */
#pragma once
// Skill use, attack results with their hits, projectiles, chains, the skill window and the gesture slots.
// A broadcast repeats its request's fields behind the id of the acting mover.
#include "GameClient/Network/Records/CommonRecords.h"

// Where and how a skill action is made, nested in the action, attack result, akashic and position
// records below. Adding, removing or reordering a field here shifts everything that follows it in
// those messages.
struct STSkillPosInfo
{
    std::array<float, 3> position{};
    float direction = 0;
    int16_t actionIndex = 0;
    // Kept before actionFlag but sent after it: flag bytes 1, 0 behind actionIndex give actionFlag
    // 1 and attackFlag 0. Sorting the record line to match the declarations would swap the two
    // without any read failing, as both are single bytes.
    uint8_t attackFlag = 0;
    uint8_t actionFlag = 0;
    // The two flags travel in the other order than they are kept.
    QM_RECORD(STSkillPosInfo, r.position, r.direction, r.actionIndex, r.actionFlag, r.attackFlag);
};

// The request form: the skill id leads and the mover id comes second. The broadcast below inherits
// the fields but not this order.
struct STSkillActionInfo
{
    uint32_t moverId = 0;
    int32_t skillId = 0;
    STSkillPosInfo pos;
    int32_t divergenceId = 0;
    int32_t secondSkillId = 0;
    uint8_t option = 0;
    int32_t trapIndex = 0;
    uint8_t tailFlag = 0;
    QM_RECORD(STSkillActionInfo, r.skillId, r.moverId, r.pos, r.divergenceId, r.secondSkillId, r.option, r.trapIndex,
              r.tailFlag);
};

// The broadcast moves the mover id to the front.
struct STSkillActionBroadcast : STSkillActionInfo
{
    // Spelled out in full because the mover id sits inside the base's own sequence, so putting it
    // in front of the whole base would send it twice. A field added to the base's record line has
    // to be added here too.
    QM_RECORD(STSkillActionBroadcast, r.moverId, r.skillId, r.pos, r.divergenceId, r.secondSkillId, r.option,
              r.trapIndex, r.tailFlag);
};

// One target's share of an attack, read as an element of the hit list in STAttackResultInfo. It
// has no list or text of its own, so each hit carries the same fields.
struct STAttackHitInfo
{
    uint32_t targetId = 0;
    uint8_t reactionType = 0;
    uint8_t damageFlag = 0;
    int32_t damage = 0;
    int32_t attrDamage = 0;
    int32_t targetHp = 0;
    std::array<float, 3> extraMove{};
    float flySpeed = 0;
    uint8_t defenceType = 0;
    float superArmorGauge = 0;
    uint8_t hitPart = 0;
    QM_RECORD(STAttackHitInfo, r.targetId, r.reactionType, r.damageFlag, r.damage, r.attrDamage, r.targetHp,
              r.extraMove, r.flySpeed, r.defenceType, r.superArmorGauge, r.hitPart);
};

// The game plug-in's attack-target tables hold 100 hits: the hits after the 100th are read past and dropped.
struct STAttackResultInfo
{
    // Limits what is kept, not what is read: of 120 hits sent, the first 100 land in the vector
    // and the other 20 are still consumed. It has to stay in step with the size of the plug-in's
    // tables.
    static constexpr std::size_t kMaxHits = 100;

    uint32_t attackerId = 0;
    STSkillPosInfo pos;
    int32_t skillId = 0;
    int16_t triggerIndex = 0;
    int16_t resultValue = 0;
    uint8_t resultFlag = 0;
    uint8_t damageFrameFlag = 0;
    std::vector<STAttackHitInfo> hits;
    // The hits come last, behind the fields that hold for the attack as a whole. The list is given
    // int8_t, whose top value is 127, so a message can carry more hits than kMaxHits and the limit
    // does take effect.
    QM_RECORD(STAttackResultInfo, r.attackerId, r.pos, r.skillId, r.triggerIndex, r.resultValue, r.resultFlag,
              r.damageFrameFlag, Rec::List<int8_t, kMaxHits>(r.hits));
};

// The request form, without a mover id. STProjectileBroadcast reuses this sequence whole, so a
// field added here reaches both messages.
struct STProjectileInfo
{
    int32_t skillId = 0;
    int16_t triggerIndex = 0;
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    std::array<float, 5> projectileFloats{};
    int16_t projectileA = 0;
    int16_t projectileB = 0;
    int32_t projectileId = 0;
    int32_t projectileTarget = 0;
    QM_RECORD(STProjectileInfo, r.skillId, r.triggerIndex, r.position, r.direction, r.projectileFloats,
              r.projectileA, r.projectileB, r.projectileId, r.projectileTarget);
};

struct STProjectileBroadcast : STProjectileInfo
{
    uint32_t moverId = 0;
    // The mover id is a member of the derived struct, yet it is read before the inherited part:
    // mover 7 firing skill 300 arrives as 7, 300, then the trigger index and the rest of the base.
    QM_RECORD(STProjectileBroadcast, r.moverId, Rec::AsBase<STProjectileInfo>(r));
};

struct STSkillTriggerInfo
{
    int32_t skillId = 0;
    int16_t triggerIndex = 0;
    std::array<float, 3> position{};
    QM_RECORD(STSkillTriggerInfo, r.skillId, r.triggerIndex, r.position);
};

// Same scheme as the projectile broadcast: the id in front, then the request's fields through the
// base's record, so the two layouts cannot drift apart.
struct STSkillTriggerBroadcast : STSkillTriggerInfo
{
    uint32_t moverId = 0;
    QM_RECORD(STSkillTriggerBroadcast, r.moverId, Rec::AsBase<STSkillTriggerInfo>(r));
};

// Carries both a direction and a target id, and both are read whatever their values; nothing in
// the record makes one depend on the other.
struct STChainInfo
{
    int32_t skillId = 0;
    int16_t triggerIndex = 0;
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    int32_t chainValue = 0;
    uint32_t targetId = 0;
    QM_RECORD(STChainInfo, r.skillId, r.triggerIndex, r.position, r.direction, r.chainValue, r.targetId);
};

struct STChainBroadcast : STChainInfo
{
    uint32_t moverId = 0;
    QM_RECORD(STChainBroadcast, r.moverId, Rec::AsBase<STChainInfo>(r));
};

// Has no mover id, unlike STSkillPosMoverInfo, which holds the same position block behind an id.
// The flag byte comes first, so the two are not interchangeable on the wire.
struct STSkillPosRequest
{
    uint8_t flag = 0;
    STSkillPosInfo pos;
    QM_RECORD(STSkillPosRequest, r.flag, r.pos);
};

// Here the akashic id leads and the mover id follows, as in STSkillActionInfo and not as in the
// broadcasts that begin with the mover.
struct STAkashicUseInfo
{
    int32_t akashicId = 0;
    uint32_t moverId = 0;
    STSkillPosInfo pos;
    QM_RECORD(STAkashicUseInfo, r.akashicId, r.moverId, r.pos);
};

struct STSkillPosMoverInfo
{
    uint32_t moverId = 0;
    STSkillPosInfo pos;
    QM_RECORD(STSkillPosMoverInfo, r.moverId, r.pos);
};

struct STSkillLearnResultInfo
{
    int32_t skillId = 0;
    int32_t slotValue = 0;
    uint8_t value = 0;
    uint8_t success = 0;
    QM_RECORD(STSkillLearnResultInfo, r.skillId, r.slotValue, r.value, r.success);
};

struct STShortPairInfo
{
    int16_t value = 0;
    int16_t total = 0;
    QM_RECORD(STShortPairInfo, r.value, r.total);
};

struct STFourShortInfo
{
    std::array<int16_t, 4> values{};
    QM_RECORD(STFourShortInfo, r.values);
};

// A fixed array of six ids with no count in front, so changing its size changes the length of the
// message.
struct STGestureSlotInfo
{
    std::array<int32_t, 6> gestureIds{};
    QM_RECORD(STGestureSlotInfo, r.gestureIds);
};

struct STBattlePosEntry
{
    uint32_t moverId = 0;
    std::array<float, 3> position{};
    std::array<float, 2> floats{};
    QM_RECORD(STBattlePosEntry, r.moverId, r.position, r.floats);
};

// An empty list is a valid message and leaves movers empty, so users of the record must not count
// on a first entry.
struct STBattlePosListInfo
{
    std::vector<STBattlePosEntry> movers;
    QM_RECORD(STBattlePosListInfo, Rec::List<int8_t>(r.movers));
};

// One slot with its four values, shared by the slot list, the skill dialog and the deck update.
// The index travels with the entry, so a slot is known by slotIndex and not by its place in the
// vector.
struct STSkillSlotInfo
{
    int16_t slotIndex = 0;
    std::array<int32_t, 4> values{};
    QM_RECORD(STSkillSlotInfo, r.slotIndex, r.values);
};

struct STSkillSlotList
{
    std::vector<STSkillSlotInfo> slots;
    QM_RECORD(STSkillSlotList, Rec::List<int8_t>(r.slots));
};

// Two lists of different element types stand between fixed fields, so where slots and tail begin
// depends on the counts before them. Reading the lists in another order would misplace everything
// after them.
struct STSkillDialogInfo
{
    int32_t dialogValue = 0;
    std::array<int16_t, 3> windowValues{};
    std::vector<STTwoIntInfo> learnedSkills; // skill id, slot value
    std::vector<STSkillSlotInfo> slots;
    std::array<int16_t, 4> tail{};
    QM_RECORD(STSkillDialogInfo, r.dialogValue, r.windowValues, Rec::List<int8_t>(r.learnedSkills),
              Rec::List<int8_t>(r.slots), r.tail);
};

// A buff the server starts or refreshes on a mover: its seconds left, stack count, value (the caster of a new
// buff) and whether its effect shows.
// The skill deck entries the server sends after an edit; only an entry list with the apply flag set is used.
struct STSkillDeckUpdateInfo
{
    // Does not decide whether the list is read: the slots are read even when this is 0, and it is
    // left to the user of the record to ignore them.
    uint8_t apply = 0;
    std::vector<STSkillSlotInfo> slots;
    QM_RECORD(STSkillDeckUpdateInfo, r.apply, Rec::List<int8_t>(r.slots));
};

// One skill line reset or changed by the paid reset: the two modes choose between a variant change, a learn
// and a forget; the free skill points follow.
struct STSkillResetOneInfo
{
    int32_t modeA = 0;
    int32_t modeB = 0;
    int32_t skillId = 0;
    int32_t slotValue = 0;
    uint16_t freePoints = 0;
    QM_RECORD(STSkillResetOneInfo, r.modeA, r.modeB, r.skillId, r.slotValue, r.freePoints);
};

// Starting and refreshing a buff share this record and no field here tells them apart, so value
// may be taken as the caster only once the buff is known to be new.
struct STBuffSetInfo
{
    uint32_t moverId = 0;
    uint16_t buffId = 0;
    float remaining = 0;
    uint8_t stack = 0;
    int32_t value = 0;
    uint8_t effectShown = 0;
    QM_RECORD(STBuffSetInfo, r.moverId, r.buffId, r.remaining, r.stack, r.value, r.effectShown);
};

struct STBuffClearInfo
{
    uint32_t moverId = 0;
    uint16_t buffId = 0;
    uint8_t clearKind = 0;
    QM_RECORD(STBuffClearInfo, r.moverId, r.buffId, r.clearKind);
};

// One buff of a mover replaced by another.
struct STBuffChangeInfo
{
    uint32_t moverId = 0;
    uint16_t oldBuffId = 0;
    uint16_t newBuffId = 0;
    float remaining = 0;
    uint8_t stack = 0;
    int32_t value = 0;
    QM_RECORD(STBuffChangeInfo, r.moverId, r.oldBuffId, r.newBuffId, r.remaining, r.stack, r.value);
};

// A mover's new hit points; a negative amount is healing. The relation value picks which damage-number options
// apply.
struct STHpUpdateInfo
{
    uint32_t moverId = 0;
    // Has to stay in the record although it is not used: it holds the two bytes between the mover
    // id and the amount, and without it amount, hp and relation would be read from the wrong
    // place.
    uint16_t unused = 0;
    int32_t amount = 0;
    // The resulting value, not a change: amount -50 with hp 300 means 50 were healed and the mover
    // now has 300. Applying amount on top of it would count the healing twice.
    int32_t hp = 0;
    int32_t relation = 0;
    QM_RECORD(STHpUpdateInfo, r.moverId, r.unused, r.amount, r.hp, r.relation);
};

struct STAuraInfo
{
    uint32_t moverId = 0;
    uint16_t auraId = 0;
    QM_RECORD(STAuraInfo, r.moverId, r.auraId);
};

// Each record of this header is named here, nested ones included, and a new one needs its own
// line. Each line but the last ends in a backslash, so an entry added at the end needs one put on
// the line before it.
#define QM_BATTLE_RECORDS(X)                                                                                    \
    X(STSkillPosInfo)                                                                                           \
    X(STSkillActionInfo)                                                                                        \
    X(STSkillActionBroadcast)                                                                                   \
    X(STAttackHitInfo)                                                                                          \
    X(STAttackResultInfo)                                                                                       \
    X(STProjectileInfo)                                                                                         \
    X(STProjectileBroadcast)                                                                                    \
    X(STSkillTriggerInfo)                                                                                       \
    X(STSkillTriggerBroadcast)                                                                                  \
    X(STChainInfo)                                                                                              \
    X(STChainBroadcast)                                                                                         \
    X(STSkillPosRequest)                                                                                        \
    X(STAkashicUseInfo)                                                                                         \
    X(STSkillPosMoverInfo)                                                                                      \
    X(STSkillLearnResultInfo)                                                                                   \
    X(STShortPairInfo)                                                                                          \
    X(STFourShortInfo)                                                                                          \
    X(STGestureSlotInfo)                                                                                        \
    X(STBattlePosEntry)                                                                                         \
    X(STBattlePosListInfo)                                                                                      \
    X(STSkillSlotInfo)                                                                                          \
    X(STSkillSlotList)                                                                                          \
    X(STSkillDialogInfo)                                                                                        \
    X(STSkillDeckUpdateInfo)                                                                                    \
    X(STSkillResetOneInfo)                                                                                      \
    X(STBuffSetInfo)                                                                                            \
    X(STBuffClearInfo)                                                                                          \
    X(STBuffChangeInfo)                                                                                         \
    X(STHpUpdateInfo)                                                                                           \
    X(STAuraInfo)
