#pragma once
// The game plug-in's character class under every character: an engine entity with the plug-in's identity
// part, its shader switches and its animation table. Only what the program reads and sets is kept: the
// capsule and its character controller, the ground probes, the state queries, the buff slots, the attack
// targets, the death timers and the plug-in's slow time.
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/GamePlugin/ActionBufferQueue.h"
#include "Platform/GamePlugin/CGameObject.h"
#include "Platform/GamePlugin/HeadLook.h"
#include "Platform/GamePlugin/VPublicTransport_cl.h"
#include "Platform/GamePlugin/CShaderFlags.h"
#include "Platform/GamePlugin/VAnimationEntity_cl.h"
#include "Platform/GamePlugin/tagBUFF_STATE.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ActionTrigger;
class CEquipItem;
class hkvMat3;
class vHavokCharacterController;
struct tagATTACK_AREA;

class CMover : public VisBaseEntity_cl, public CGameObject, public CShaderFlags, public VAnimationEntity_cl
{
    V_DECLARE_DYNCREATE(CMover)

public:
    static constexpr int32_t kBuffSlotCount = 30;
    static constexpr size_t kMaxAttackTargets = 100;

    CMover();
    ~CMover() override;

    // First set-up of a created mover: its id, table id and name; a kind with a set-up of its own adds it.
    virtual void InitialObjectInfo(uint32_t objectId, int32_t tableId, const char* name);
    int32_t GetTableID() const { return m_tableId; }

    uint8_t GetLevel() const { return m_level; }
    void SetLevel(uint8_t level) { m_level = level; }
    // The share by which the character's soul costs are lowered (0.1: a tenth).
    float GetSoulCostDownRate() const { return m_soulCostDownRate; }
    void SetSoulCostDownRate(float rate) { m_soulCostDownRate = rate; }
    uint8_t GetNation() const { return m_nation; }
    void SetNation(uint8_t nation) { m_nation = nation; }

    float GetOrientationYaw() const { return GetOrientation().x; }
    void SetOrientationYaw(float yaw);

    // What the movement and battle requests report of a mover: its pitch, its speeds, its target, and for a
    // character on foot whether it stands on the ground and the ground's height there.
    float GetPitch() const { return GetOrientation().y; }
    float GetMoveSpeed() const { return m_moveSpeed; }
    void SetMoveSpeed(float speed) { m_moveSpeed = speed; }
    float GetJumpSpeed() const { return m_jumpSpeed; }
    void SetJumpSpeed(float speed) { m_jumpSpeed = speed; }
    uint32_t GetTargetID() const { return m_targetId; }
    // The local player also shows its target and hands it to what it rides.
    virtual void SetTargetID(uint32_t id) { m_targetId = id; }
    bool IsOnGround() const { return m_onGround; }
    float GetGroundHeight() const { return m_groundHeight; }
    void SetGroundState(bool onGround, float height);
    // The plug-in's word each frame on the ground under a character with a controller (1 standing, 0 in the
    // air); its own stores it with the character's height.
    virtual void OnChangeGroundState(int32_t groundState);
    // A value the plug-in holds a character with; 0 at rest.
    uint32_t GetHoldWord() const { return m_holdWord; }
    void SetHoldWord(uint32_t word) { m_holdWord = word; }
    // The class of the motion that plays: 1 while standing; the animation system sets another one while a
    // motion plays (3 while the character is busy with an action).
    int32_t GetMotionClass() const { return m_motionClass; }
    void SetMotionClass(int32_t motionClass) { m_motionClass = motionClass; }

    // How the local player has picked the mover: 2 as its target, 0 not at all.
    int32_t GetPickType() const { return m_pickType; }
    void SetPickType(int32_t type) { m_pickType = type; }

    // The mover's reaction to a mouse pick with the button's key code (100 left, 102 right, 101 middle);
    // each kind of mover has its own.
    virtual void OnPicked(int32_t) {}

    // What the skill code reads of the mover's skill state: the current skill-modifier buff record (kind 1
    // cool-down, 2 cost, 0 none), the current skill-option record (kind 1 reach, 6 super-armour value; operation 0
    // multiplies, 1 adds) with its count, the cool-down rate in percent and the random spread of the
    // projectile being fired.
    struct SkillModifier
    {
        uint8_t kind = 0;
        float value = 0.0f;
    };
    struct SkillOption
    {
        uint8_t kind = 0;
        uint8_t operation = 0;
        float value = 0.0f;
        int32_t count = 0;
    };
    SkillModifier m_skillModifier;
    SkillOption m_skillOption;
    const SkillModifier* GetSkillModifier() const { return m_skillModifier.kind ? &m_skillModifier : nullptr; }
    const SkillOption* GetSkillOption() const { return m_skillOption.kind ? &m_skillOption : nullptr; }
    float GetSkillCoolDownRate() const { return m_fSkillCoolDownRate; }
    void SetSkillCoolDownRate(float percent) { m_fSkillCoolDownRate = percent; }
    float GetCurRandomShootProjectileDirX() const { return m_fRandomShootDirX; }
    float GetCurRandomShootProjectileDirY() const { return m_fRandomShootDirY; }
    void SetCurRandomShootProjectileDirX(float spread) { m_fRandomShootDirX = spread; }
    void SetCurRandomShootProjectileDirY(float spread) { m_fRandomShootDirY = spread; }

    // A projectile judgment parked on the mover until its delay has run: the judgment it belongs to (kept as an
    // opaque key), the skill, when it is due and the aim it was made with.
    struct SDelayedProjectile
    {
        const void* trigger = nullptr;
        int32_t skillId = 0;
        float dueTime = 0.0f;
        float delay = 0.0f;
        hkvVec3 origin{0.0f, 0.0f, 0.0f};
        hkvVec3 direction{0.0f, 0.0f, 0.0f};
        hkvVec3 orientation{0.0f, 0.0f, 0.0f};
        float yaw = 0.0f;
        float pitch = 0.0f;
        uint8_t flag = 0;
    };
    void SetDelayedProjectile(const SDelayedProjectile& record) { m_delayedProjectiles.push_back(record); }
    // The parked record of that judgment whose time has come, or null.
    const SDelayedProjectile* GetUsedDelayedProjectile(const void* trigger) const;
    void DeleteDelayedProjectile(const SDelayedProjectile* record);
    size_t GetDelayedProjectileCount() const { return m_delayedProjectiles.size(); }

    // The trigger-condition masks kept for a skill (low and high word); both are 0, which lets every trigger
    // pass, until they are set.
    struct FilterData
    {
        uint32_t low = 0;
        int32_t high = 0;
    };
    FilterData GetFilterData(int32_t skillId) const
    {
        const auto found = m_filterData.find(skillId);
        return found == m_filterData.end() ? FilterData{} : found->second;
    }
    void SetFilterData(int32_t skillId, const FilterData& data) { m_filterData[skillId] = data; }

    // The index the server uses to pick a skill's random traps: the runtime's rand sequence (OS::SeedRand).
    int32_t CreateRandomTrapIndex() const;
    // The index another mover's skill use picked its random traps with, kept for its traps.
    void SetRandomTrapIndex(int32_t index) { m_iRandomTrapIndex = index; }
    int32_t GetRandomTrapIndex() const { return m_iRandomTrapIndex; }

    // The mover's queue of delayed actions. An append copies the entry (the caller resets its own); it is refused
    // when the ring is full.
    bool AddActionBuffer(const tagACTION_BUFFER& entry) { return m_actionBuffer.Append(entry); }
    void ClearActionBuffer() { m_actionBuffer.Clear(); }
    ActionBufferQueue& GetActionBuffer() { return m_actionBuffer; }
    // The skill whose action the mover plays (0 for none) and the plug-in's processing of one action of it, which
    // the character classes give their meaning.
    virtual void ActionProcess(int16_t) {}
    // A damage frame of a skill in the local simulation: the hits in the attack-target arrays shown on their
    // targets (skill id, attack-event number, target count, hit position, yaw, combo count, and 1 on the frame the
    // server marks as the skill's final hit). The characters that fight override it.
    virtual void ApplySkillDamageFrame(int32_t, int32_t, int32_t, const hkvVec3&, float, int32_t, uint8_t) {}
    // The frames the client judges itself are never the server's final hit.
    static constexpr uint8_t kNoFinalHit = 0;
    // The weapon's trails: whether they are shown, and one of them (the second when the flag is not 0) drawing
    // or not while an action swings the weapon. Players have them.
    virtual void SetVisibleWeaponTrajectory(bool) {}
    virtual void ActivateWeaponTrajectory(int32_t, int32_t) {}
    // A bone's place in the world: false for a bone the model does not have. The stand-in's bones are offsets
    // from the mover's position, turned with its yaw, with the mover's rotation as theirs.
    bool GetBoneWorldSpaceTransformation2(const char* bone, hkvVec3& position, hkvMat3& rotation) const;
    void SetBoneOffset(const std::string& bone, const hkvVec3& offset) { m_boneOffsets[bone] = offset; }
    // The bone whose world position lies nearest the point (the first in name order of equals); empty without
    // bones.
    std::string FindNearBone(const hkvVec3& point) const;

    // An effect that plays while its sequence condition holds, and the effect of a death: the stand-in keeps the
    // requests in order.
    struct VSequenceConditionParticle_t
    {
        std::string effect;
        std::string bone;
        std::array<std::string, 4> parameters;
        std::string furtherName;
        hkvVec3 offset;
        hkvVec3 rotation;
        uint8_t flag = 0;
        float value = 0.0f;
    };
    void CreateConditionEffect(const VSequenceConditionParticle_t& effect) { m_conditionEffects.push_back(effect); }
    const std::vector<VSequenceConditionParticle_t>& GetConditionEffects() const { return m_conditionEffects; }
    void AttachDeadEffect(const char* name, float duration);
    const std::string& GetDeadEffect() const { return m_deadEffect; }

    // The public-transport route the character rides; null while it rides none.
    VPublicTransport_cl* GetPublicTransportPath() const { return m_spPublicTransport.GetPtr(); }
    void SetPublicTransportPath(VPublicTransport_cl* path) { m_spPublicTransport = path; }

    // ---- body and ground ----
    // Builds the capsule (radius, height) and its character controller at the mover's position; the third
    // value is the plug-in's own.
    void SetupPhysicsAndBound(float radius, float height, float third);
    vHavokCharacterController* GetPhysicsControl() const { return m_controller.get(); }
    float GetHavokCapsuleRadius() const;
    float GetHavokCapsuleHeight() const;
    // The capsule's size for the character's collision tests (kept by its controller; nothing without one).
    void SetHavokCapsule(float radius, float height);
    // Puts the capsule into the physics as the character's collider on the collision bits given (a ray cast
    // meets it wherever the character stands); it keeps the capsule's size when that changes and goes with the
    // mover.
    void RegisterPhysicsCollider(uint32_t collisionBits);
    void SetCollisionEnable(int32_t enable) { m_collisionEnabled = enable != 0; }
    bool IsCollisionEnabled() const { return m_collisionEnabled; }
    // Whether the controller stands on the ground (the mover has a controller that is not flying).
    bool IsPhysicsControlStanding() const;
    // The ground between `range` above and `range` below the position: true, and the position's height the
    // ground's, when there is some.
    bool CheckLandZPos(hkvVec3& position, float range, float second) const;
    // The ground on the line from `length` above the position down to it: true, and the position's height
    // the ground's, when there is some. Asks nothing of a mover, so what is no mover (a drop) asks it too.
    static bool GetHeight(hkvVec3& position, float length, const VisBaseEntity_cl* ignore, int32_t flags);
    // The overlap depth of the two capsules (side by side, with their heights overlapping); 0 when they do
    // not touch or either has no capsule.
    float IsCollision(const CMover& other) const;

    // ---- state queries ----
    bool IsFlying() const { return m_flying; }
    void SetFlying(bool flying) { m_flying = flying; }
    bool IsMoving() const { return m_moving; }
    void SetMoving(bool moving) { m_moving = moving; }
    bool IsHitDown() const { return m_hitDown; }
    void SetHitDown(bool down) { m_hitDown = down; }
    bool IsRiding() const { return m_riding; }
    void SetRiding(bool riding) { m_riding = riding; }
    // The character's clock: the factor on the frame time for the timers bound to the animation. Two factors
    // make it, kept apart so that neither undoes the other: the speed factor the server gives the character
    // and the rate of a running slow time.
    float GetTimeScale() const { return m_speedFactor * GetSlowRate(); }
    float GetSpeedFactor() const { return m_speedFactor; }
    void SetSpeedFactor(float factor) { m_speedFactor = factor; }

    // ---- slow time: with a time above 0 the clock runs at the rate until the time has run down ----
    // A time of 0 or less ends it; the caller then hands back the normal animation speed, which a slow time
    // leaves as it is.
    void SetSlowTime(float time, float rate);
    float GetSlowTime() const { return m_slowTime; }
    float GetSlowRate() const { return m_slowRate; }
    // The rate at which hit reactions play.
    void SetReactionRate(float rate) { m_reactionRate = rate; }
    float GetReactionRate() const { return m_reactionRate; }

    // ---- buffs and attack targets ----
    // The slots to read. A slot can be filled only through EditBuffSlot, which marks the slot it hands out as
    // possibly used, so that the frame's count-down visits the marked slots alone and a character without buffs
    // does not walk all thirty of them every frame.
    const std::array<tagBUFF_STATE, kBuffSlotCount>& GetBuffSlots() const { return m_buffSlots; }
    // Every used slot gets its periodic tick (ProcessBuffTick) and then its time counted down; a slot whose
    // time runs out is emptied through ClearBuffStatus, asking for its end skill. A slot with no time left
    // from the start lasts until it is cleared.
    void ProcessBuffStatus(float dt);
    // The character's removal of one buff; the plug-in's own empties the slot and counts it off.
    virtual void ClearBuffStatus(uint16_t buffId, uint8_t castEndSkill);
    // The periodic effect of one slot; the plug-in's own does nothing.
    virtual void ProcessBuffTick(int16_t, float) {}
    // Look-ups of a used slot; -1 when none matches.
    int32_t FindBuffStatus(uint16_t buffId) const;
    int32_t FindBuffByGroupID(uint16_t groupId) const;
    int32_t FindBuffByEffectType(uint8_t effectType) const;
    // The stat a buff's resistance type is resisted by: the stat of that index, -1 for type 0 (none).
    static int32_t GetResistStatIndexByBuff(uint8_t resistType) { return resistType == 0 ? -1 : resistType; }
    // The caster's end skill of a buff that ended, aimed at the position; characters that cast one override it.
    virtual void ClearBuffProcess(uint32_t, const ActionTrigger*, const hkvVec3&) {}
    // The first free slot; -1 when all 30 are used.
    int32_t GetEmptyBuffSlot() const;
    tagBUFF_STATE* EditBuffSlot(int32_t slot);
    const tagBUFF_STATE* GetBuffSlot(int32_t slot) const;
    // The number of buffs held and the count per buff kind.
    int32_t GetBuffCount() const { return m_buffCount; }
    int32_t GetBuffKindCount(uint8_t kind) const { return m_buffKindCounts[kind]; }
    void UpdateBuffCount(uint8_t kind, int32_t delta);
    // The category of an effect type: 2 binds the body (types 121 to 124, 131, 132), 1 hurts over time
    // (types 26, 111 to 114, 133), 0 any other.
    static uint8_t GetBuffCategory(uint16_t effectType);
    // Buffs the character lets pass unapplied; none unless set.
    bool CheckPassDebuff(uint16_t buffId) const;
    void SetPassDebuff(uint16_t buffId, bool pass);
    void SetBuffTime(int16_t slot, float remainTime, uint8_t stackCount);
    void SetBuffEffectShow(int16_t slot, uint8_t show);
    // Every used slot is cleared through ClearBuffStatus (without end skills).
    void AllBuffClear(int32_t flag);
    // Whether a buff of effect type 6 (defence disabled) is held.
    void UpdateDefenseDisableBuff() { m_bDefenseDisabled = FindBuffByEffectType(6) != -1; }
    bool IsDefenseDisabled() const { return m_bDefenseDisabled; }
    // The values the plug-in's own calculations read, entries 1 to 16; entries 4, 6, 8, 10 and 13 are
    // integers (entry 6 starts at -1), the others floats.
    std::array<float, 17> m_BuffEffectValues{};
    std::array<int32_t, 17> m_BuffEffectInts{0, 0, 0, 0, 0, 0, -1};
    // At most 100 targets; false, and nothing added, past them.
    bool AddAttackTarget(uint32_t objectId);
    const std::vector<uint32_t>& GetAttackTargets() const { return m_attackTargets; }
    void ClearAttackTargets() { m_attackTargets.clear(); }

    // ---- motion, sequence and movement (the plug-in's character values) ----
    // A ground-plane point of a move: (0, 0) is no point.
    struct MovePoint
    {
        float x = 0.0f;
        float y = 0.0f;
        bool IsSet() const { return x != 0.0f || y != 0.0f; }
        bool operator==(const MovePoint&) const = default;
    };

    // The plug-in's scene update of a character: its sequence advances by the frame time times the time scale
    // (a sequence that ends is reported once by CheckAnimationEnd), and the motion delta of the frame moves the
    // body, on foot onto the ground under it.
    void PreThinkFunction() override;
    void ThinkFunction() override;

    // The sequence of the animation key starts (reset) or goes on from where it is; the blend is the plug-in's.
    void ChangeSequence(int32_t oldKey, int32_t newKey, int32_t reset, int32_t blend);
    int32_t GetCurrentAnimKey() const { return m_iAnimKey; }
    void SetCurrentAnimKey(int32_t key) { m_iAnimKey = key; }
    // Position 0 to 1 of the playing sequence; its time in seconds; its length.
    float GetCurrentSequencePosition() const { return m_fAnimProgress; }
    void SetCurrentSequencePosition(float position);
    void SetCurrentSequenceTime(float time);
    float GetCurrentSequenceLength() const { return m_fAnimLength; }
    // Runs OnAnimationEnd once when the playing sequence has reached its end since the last check.
    void CheckAnimationEnd();
    // Whether the playing looping sequence went round since the last ask; a new sequence starts without.
    bool TakeSequenceLooped();
    // The upper-body layer: its key plays for its length (or the given time) over the legs.
    void BlendInUpperBodyAnimation(float time, int32_t key, int32_t mode, float speed, float offset);
    void BlendOutUpperBodyAnimation();
    bool IsUpperBodyAnimationPlaying() const { return m_fUpperBodyTime > 0.0f; }
    // Whether the animation's motion delta alone moves the body (attacks and evades).
    void SetFixedMotionDelta(int32_t fixed) { m_fixedMotionDelta = fixed != 0; }
    bool IsFixedMotionDelta() const { return m_fixedMotionDelta; }

    // The move destination; SetMovePosition records the direction of the move from the body.
    virtual void SetMovePosition(float x, float y);
    const MovePoint& GetMovePosition() const { return m_vMoveDest; }
    // Turns the body towards the point in the ground plane at once.
    virtual void SetDirectionTo(const hkvVec3& point);
    // The destination and the move flag are dropped; the character classes add their own steps.
    virtual void StopMoving();
    // Every move value is dropped: destination, directions, prediction and further path points.
    void MoveingValueClear();
    // Whether a move is under way (a destination, a running move or further path points).
    bool CheckMoveTick(int32_t) const;
    std::deque<MovePoint>& GetPathList() { return m_pathList; }
    void SetMoveDirType(uint8_t type) { m_byMoveDirType = type; }
    // The yaw (degrees) whose facing direction, (0, -1, 0) turned by it, points along the vector.
    static float GetYawFromVector(const hkvVec3& v);
    bool IsKnockDown() const { return m_sMotion >= 18 && m_sMotion <= 21; }
    bool IsDashing() const { return m_dashing; }
    void SetDashing(bool dashing) { m_dashing = dashing; }
    // Places the body and its controller.
    void SetPosition_ForLua(const hkvVec3& position);

    // A move of the plug-in's own towards a point at a speed (skill moves, pushes, pulls).
    void SetExtraMoving(float x, float y, float speed, int32_t mode);
    void ClearExtraMoving() { m_bExtraMoving = false; }
    bool IsExtraMoving() const { return m_bExtraMoving; }
    // A hit's push under way: the plug-in ends it when the extra move that carries it arrives.
    void SetDamageMove(uint8_t on) { m_byDamageMove = on; }
    uint8_t GetDamageMove() const { return m_byDamageMove; }
    const MovePoint& GetExtraMoveDest() const { return m_vExtraDest; }
    float GetExtraMoveSpeed() const { return m_fExtraSpeed; }
    void ProcessExtraMoving(float dt);

    // The defence types in force (GetDefenseType).
    static constexpr uint8_t kDefenceTypeGuard = 1;
    static constexpr uint8_t kDefenceTypeSuperArmour = 2;
    static constexpr uint8_t kDefenceTypeInvincible = 3;
    static constexpr uint8_t kDefenceTypeEndure = 5;
    // An action description's defence type 4 brings back the type saved before the action (m_bySavedDefenseType).
    static constexpr uint8_t kDefenceTypeSaved = 4;
    // m_byDefenseTypeState while the super armour stands; a break sets the state to 0 until the defence type is
    // recomputed.
    static constexpr uint8_t kDefenceStateUnbroken = 4;
    // The defence type in force: 0 none, 1 guard, 2 super armour, 3 invincible, 5 endure.
    uint8_t GetDefenseType() const { return m_byDefenseType; }
    void SetDefenseType(uint8_t type) { m_byDefenseType = type; }
    // The type for a time (0: until changed).
    void SetDefenseType(uint8_t type, float time) { m_byDefenseType = type, m_fDefenseTime = time; }
    // The type the server fixed without a time limit (0: none fixed).
    void SetFixedDefenseType(uint8_t type) { m_byFixedDefenseType = type; }
    uint8_t GetFixedDefenseType() const { return m_byFixedDefenseType; }
    // A super-armour break: the state leaves 4 until the defence type is recomputed.
    void SetRestoreDefenseType() { m_byDefenseTypeState = 0; }
    float GetDefenseTime() const { return m_fDefenseTime; }
    float m_fDefenseTime = 0.0f;
    // Seconds before the next super-armour hit sound of another player's hit may play.
    float m_fHitSoundDelay = 0.0f;
    uint8_t m_byDefenseTypeState = 4;
    int32_t m_iForcedImmunity = 0;
    uint8_t m_byOverrideDefenseType = 0;
    uint8_t m_bySavedDefenseType = 0;
    // Bit 0 exempts type 1, bit 1 type 2, bit 4 type 5.
    uint8_t m_byDefenseExemptMask = 0;
    // Whether an action-data load reads every animation list of the character, not only those of its set: the
    // world in force sets it (mazes of type 12 need them all).
    static inline bool m_bLoadAllAnimXML = false;
    // The defence type of the playing action's description; none while no description plays.
    bool m_bHasActionDesc = false;
    int32_t m_iActionDescDefenseType = 0;
    // Immunity and hit-effect status words.
    void SetImmunityStatus(uint32_t bits) { m_immunityStatus |= bits; }
    void ClearImmunityStatus(uint32_t bits) { m_immunityStatus &= ~bits; }
    bool IsImmunityStatus(uint32_t bits) const { return (m_immunityStatus & bits) != 0; }
    uint32_t GetImmunityStatus() const { return m_immunityStatus; }
    void SetHitEffectStatus(int32_t, int32_t value) { m_hitEffectStatus = value; }
    bool IsHitEffectStatus(int32_t bits) const { return (m_hitEffectStatus & bits) != 0; }
    // Whether the hit's grade moves the body (any grade but 0; 0 only flinches the upper body).
    static bool IsDamageMotionDisplay(uint8_t hitGrade) { return hitGrade != 0; }
    // In a hit reaction: the damage, knock-down, stun and super-armour-break motions (15 to 26).
    bool IsHit() const { return m_sMotion >= 15 && m_sMotion <= 26; }
    // Traced characters write every hit they take to the chat.
    bool IsTraceUser() const { return m_bTraceUser; }
    // The scope visualiser's drawing of the character's hit collision.
    void ShowHitCollision(bool show) { m_bShowHitCollision = show; }
    bool IsHitCollisionShown() const { return m_bShowHitCollision; }
    void SetTraceUser(bool trace) { m_bTraceUser = trace; }
    // The animation stops advancing while paused.
    void AnimPause() { m_bAnimPaused = true; }
    void AnimPlay(int32_t) { m_bAnimPaused = false; }
    bool IsAnimPaused() const { return m_bAnimPaused; }
    // The short shake of the bones of a hit: how often it was asked for and its yaw.
    void SetBaseBoneMove(float, int32_t, float, float yaw, int32_t) { ++m_iBoneShakeCount, m_fBoneShakeYaw = yaw; }
    int32_t m_iBoneShakeCount = 0;
    float m_fBoneShakeYaw = 0.0f;
    // The flinch of the upper body: laid over the motion for its time, apart from the upper-body action, so its
    // end changes nothing of the motion. The character's think counts the time down and clears it.
    void UpperDamageAnimation(float time, int32_t key)
    {
        m_iUpperDamageAnim = key;
        m_fUpperDamageTime = time > 0.0f ? time : GetAnimLength(key);
    }
    void UpperDamageAnimationClear()
    {
        m_iUpperDamageAnim = -1;
        m_fUpperDamageTime = 0.0f;
    }
    float GetUpperDamageTime() const { return m_fUpperDamageTime; }
    void SetUpperDamageTime(float time) { m_fUpperDamageTime = time; }
    void SetMoveingInFly(int32_t moving) { m_bMovingInFly = moving != 0; }
    bool IsCounterAttackHit() const { return m_bCounterAttackHit != 0; }
    bool IsMovingInFly() const { return m_bMovingInFly; }
    void SetDieFadeTime(float time) { m_fDieFadeTime = time; }
    // Where the plug-in last drew the character's chat bubble and name on the screen. Drawing is an effect the
    // headless stand-in never makes, so both stay at the screen's origin.
    int32_t GetChatPosX() const { return 0; }
    int32_t GetChatPosY() const { return 0; }
    int32_t GetNamePosX() const { return 0; }
    int32_t GetNamePosY() const { return 0; }
    float GetCurrentAnimationLength() const { return m_fAnimLength; }
    void SetInvincibleActor(int32_t on) { m_bInvincibleActor = on != 0; }
    bool IsInvincibleActor() const { return m_bInvincibleActor; }
    // The attacker of the last hit.
    void SetHitID(uint32_t id) { m_hitId = id; }
    uint32_t GetHitID() const { return m_hitId; }
    // How the last hit motion the server set came about (the hit motions 15 to 21 carry it).
    void SetHitStatus(int16_t status) { m_hitStatus = status; }
    int16_t GetHitStatus() const { return m_hitStatus; }
    // The model's bones by lower-case name, with their offsets from the character's position.
    void AddBone(const std::string& lowerName, const hkvVec3& offset) { m_bones[lowerName] = offset; }
    bool HasBone(const std::string& lowerName) const { return m_bones.count(lowerName) != 0; }
    // The bone's world position (its offset from the position); false without such a bone.
    bool GetBoneWorldPosition(const std::string& lowerName, hkvVec3& position) const;
    // The local player stands in a boss's darkness: the scene shows the boss death directing.
    bool GetBackgroundDark() const;
    uint8_t GetWeightRank() const { return m_byWeightRank; }
    void SetWeightRank(uint8_t rank) { m_byWeightRank = rank; }
    // 0 when the mover's capsule reaches into the area (the plug-in's "hit"), 1 when it lies outside; a hit
    // writes the part hit into the area (0, the body: the stand-in knows no parts).
    int32_t IsAttackDecision(const tagATTACK_AREA& area) const;
    // The same for the height band alone, at a position.
    int32_t IsAttackHeight(const tagATTACK_AREA& area, const hkvVec3& position) const;
    // Whether the other mover is one of the judgment target kind: 1 the character itself, 3 another nation,
    // 4 any other mover, 5 every mover, 6 another of the same nation; any other kind another nation.
    int32_t CheckReactionTarget(int32_t kind, const CMover* other, bool) const;
    // The radius of the collision mesh's bounds; the capsule radius while none is set.
    float GetBodyRadius() const { return m_fBodyRadius > 0.0f ? m_fBodyRadius : GetHavokCapsuleRadius(); }
    void SetBodyRadius(float radius) { m_fBodyRadius = radius; }

    int16_t m_sMotion = 1;
    int16_t m_sKnockDownPhase = 0;
    int16_t m_sKnockDownKind = 0;
    int16_t m_sTurnVariant = 0;
    uint8_t m_byMoveDirType = 0;
    uint8_t m_bUpperBodyBlend = 0;
    uint8_t m_bUpperBodyBlend2 = 0;
    uint8_t m_bJumpDirVariant = 0;
    // The next upper-body animation key; -1 for none.
    int32_t m_iUpperBodyAnim = -1;
    float m_fUpperBodyTime = 0.0f;
    float m_fAnimProgress = 0.0f;
    float m_fAnimTime = 0.0f;
    float m_fAnimLength = 0.0f;
    uint8_t m_bMotionLocked = 0;
    uint8_t m_bCollisionOff = 0;
    // Set while the body, far above its last safe floor, has its collision off; standing near that floor again
    // switches it back on.
    uint8_t m_bSafeHeightCollisionOff = 0;
    float m_fLandTimer = 0.0f;
    // The active animation control; -1 for none.
    int32_t m_iActionControl = -1;
    int32_t m_iAirAttack = 0;
    // The mark the knock-down state handling sets and tests.
    int32_t m_iKnockDownMark = 0;
    uint8_t m_byReactionImmunity = 0;
    // The last hit was a counter attack.
    uint8_t m_bCounterAttackHit = 0;
    float m_fDownTime = 0.0f;
    float m_fAirLoopTime = 0.0f;
    uint8_t m_bNoVerticalMove = 0;
    int32_t m_bGrounded = 1;
    float m_fGroundCheckRange = 100.0f;
    float m_fFlySpeed = 0.0f;
    MovePoint m_vMoveDest;
    MovePoint m_vMoveDirSign;
    hkvVec3 m_vMoveDir;
    hkvVec3 m_vPredictPos;
    hkvVec3 m_vLastCheckPos;
    float m_fMsgMoveSpeed = 0.0f;
    float m_fLastMoveMsgTime = 0.0f;
    float m_fLastStopMsgTime = 0.0f;
    // The plug-in's values of a vertical move, a dash and a stop: the rise factor (1 for a jump, 5 for a fall
    // that lands with dust) and the two rise values, the dash's base speed and its timer, the offline mode's
    // move countdown, and the pose lock under which a battle-pose change waits.
    float m_fRiseFactor = 1.0f;
    std::array<float, 2> m_riseValues{};
    float m_fDashBaseSpeed = 0.0f;
    float m_fDashTimer = 0.0f;
    float m_fMoveCountdown = 0.0f;
    uint8_t m_bPoseLock = 0;
    // The movement observer: where the server last put the character on a move and the ground direction to its
    // destination (zero after a stop).
    void SetMoveOpserverPos(const hkvVec3& position) { m_vMoveObserverPos = position; }
    void SetMoveOpserverDir(const hkvVec3& direction) { m_vMoveObserverDir = direction; }
    const hkvVec3& GetMoveOpserverPos() const { return m_vMoveObserverPos; }
    const hkvVec3& GetMoveOpserverDir() const { return m_vMoveObserverDir; }
    // The start of the trace that the plug-in's trace follower runs for a trace user, with its four values.
    struct TraceInfo
    {
        hkvVec3 start{0.0f, 0.0f, 0.0f};
        float valueA = 0.0f;
        float valueB = 0.0f;
        uint32_t valueC = 0;
        uint8_t valueD = 0;
    };
    void SetTraceInfo(const TraceInfo& info) { m_traceInfo = info; }
    const TraceInfo& GetTraceInfo() const { return m_traceInfo; }
    // ---- end motion, sequence and movement ----
    // ---- what creation sets up and the object manager's passes change; kept as set ----
    int32_t GetSectorID() const { return m_sectorId; }
    void SetSectorID(int32_t sectorId) { m_sectorId = sectorId; }
    float GetCurSuperArmorGage() const { return m_curSuperArmor; }
    // The local player also shows the gauge on its own frame.
    virtual void SetCurSuperArmorGage(float gauge) { m_curSuperArmor = gauge; }
    float GetMaxSuperArmorGage() const { return m_maxSuperArmor; }
    void SetMaxSuperArmorGage(float gauge) { m_maxSuperArmor = gauge; }
    float GetAnimSpeed() const { return m_animSpeed; }
    void SetAnimSpeed(float speed) { m_animSpeed = speed; }
    // The animation's frame skipping by distance (0 animates every frame).
    float GetFrameSkip() const { return m_frameSkip; }
    void SetFrameSkip(float seconds) { m_frameSkip = seconds; }
    bool IsParticleVisible() const { return m_particleVisible; }
    void SetParticleVisible(bool visible) { m_particleVisible = visible; }
    bool IsComponentParticleForcedVisible() const { return m_componentParticlesVisible; }
    void ForcedComponentParticleVisible(bool visible) { m_componentParticlesVisible = visible; }
    int32_t GetCollisionLayer() const { return m_collisionLayer; }
    int32_t GetCollisionGroup() const { return m_collisionGroup; }
    void SetCollisionLayer(int32_t layer, int32_t group) { m_collisionLayer = layer, m_collisionGroup = group; }
    uint8_t GetDmgMotionFlag() const { return m_dmgMotionFlag; }
    void SetDmgMotionFlag(uint8_t flag) { m_dmgMotionFlag = flag; }
    int32_t GetResourceIndex() const { return m_resourceIndex; }
    void SetResourceIndex(int32_t index) { m_resourceIndex = index; }
    // 0 until forced: the engine's own far clip distance applies.
    float GetForcedMoverFarClipDist() const { return m_forcedFarClip; }
    void SetForcedMoverFarClipDist(float distance) { m_forcedFarClip = distance; }
    // The category word of the mover's mesh (2 the local player, 4 other players, 8 NPCs, 16 monsters).
    int32_t m_iMeshCategory = 0;
    const hkvVec3& GetCreatePos() const { return m_createPos; }
    void SetCreatePos(const hkvVec3& position) { m_createPos = position; }
    // The hit shapes of the hit-collision file: a cylinder and spheres at bones.
    struct HitSphere
    {
        std::string bone;
        float radius = 0.0f;
        int32_t parts = 0;
        hkvVec3 offset;
    };
    void SetHitCylinder(float radius, float height) { m_hitCylinderRadius = radius, m_hitCylinderHeight = height; }
    float GetHitCylinderRadius() const { return m_hitCylinderRadius; }
    float GetHitCylinderHeight() const { return m_hitCylinderHeight; }
    void RegisterHitCollision(const char* bone, float radius, int32_t parts, const hkvVec3& offset);
    const std::vector<HitSphere>& GetHitSpheres() const { return m_hitSpheres; }

    // ---- places around the mover that its attackers reserve, and the spacing cell of a standing monster ----
    // Twelve slots: six on the right and six on the left of the mover's facing, at 15, 45, ... 165 degrees.
    static constexpr int32_t kTargetSlotCount = 12;
    static constexpr int32_t kNoTargetSlot = -1;
    // The slot this mover holds at its target when it holds none.
    static constexpr int32_t kNoHeldSlot = 255;
    // The first free slot whose angle lies in [minAngle, maxAngle] on the side asked (2 right, 3 left, any
    // other both, right first); -1 when none is free.
    int32_t FindTargetPos(float minAngle, float maxAngle, int32_t side) const;
    // The free slot nearest to the attacker's bearing from the mover; -1 when every slot is taken.
    int32_t FindTargetPos(const CMover& attacker) const;
    void SetTargetPosFlag(int32_t slot);
    void ClearTargetPosFlag(int32_t slot);
    bool IsTargetPosFlag(int32_t slot) const;
    // The slot's angle from the facing, without its side; 0 for no slot.
    float GetTargetAngle(int32_t slot) const;
    // The offset from the mover to the slot's place at the distance; zero for no slot.
    hkvVec3 GetTargetPos(int32_t slot, float distance) const;
    // The number of reserved slots.
    int32_t GetAttackerCount() const;
    int32_t GetTargetDestPos() const { return m_targetDestPos; }
    void SetTargetDestPos(int32_t slot) { m_targetDestPos = slot; }
    int32_t GetCellID() const { return m_cellId; }
    void SetCellID(int32_t cellId) { m_cellId = cellId; }
    uint32_t GetCurSkillTableIdx() const { return m_curSkillTableIdx; }
    void SetCurSkillTableIdx(uint32_t skillId) { m_curSkillTableIdx = skillId; }
    // ---- equipment: none until the character's class puts it on ----
    CEquipItem* GetEquip() const { return m_equip.get(); }
    CEquipItem& CreateEquip();

    // The promotion of the character's class, and its row of promotion sub-weapons (-1 for none).
    uint8_t GetPromotionLevel() const { return m_promotionLevel; }
    void SetPromotionLevel(uint8_t level) { m_promotionLevel = level; }
    int32_t GetPromotionSubWeaponIndex() const { return m_promotionSubWeaponIndex; }
    void SetPromotionSubWeaponIndex(int32_t index) { m_promotionSubWeaponIndex = index; }
    // The body's model and its animation file; the animation is used unless the flag is 0.
    void SetMeshData(const std::string& modelPath, const std::string& animPath, int32_t useAnimation);
    // The body's animations set up again from the files as they are now: the model is read anew with its
    // animation file, used unless the flag is false.
    void SetupAnimation(const std::string& meshFile, const std::string& animationFile, bool useAnimation);
    const std::string& GetMeshAnimPath() const { return m_meshAnimPath; }
    int32_t GetMeshUsesAnimation() const { return m_meshUsesAnimation; }
    // The flags of the sequence that plays (looping and the like).
    uint32_t GetCurrentSequenceFlags() const { return m_sequenceFlags; }
    void SetCurrentSequenceFlags(uint32_t flags) { m_sequenceFlags = flags; }

    // ---- shader effects of a character: the damage flash, the mouse-over outline, escape damage ----
    // A flash starts rising from its current alpha (state 1); the character's think ramps it up and down
    // (state 2) and clears it, which puts it back to state 0 with no alpha.
    virtual void SetDamageEffect(int32_t kind)
    {
        m_damageEffectKind = kind;
        m_byDamageEffectState = kDamageEffectRising;
    }
    virtual void ClearDamageEffect()
    {
        m_damageEffectKind = -1;
        m_byDamageEffectState = kDamageEffectOff;
        m_fDamageEffectAlpha = 0.0f;
    }
    int32_t GetDamageEffectKind() const { return m_damageEffectKind; }
    bool IsDamageEffectShow() const { return m_byDamageEffectState != kDamageEffectOff; }
    static constexpr uint8_t kDamageEffectOff = 0;
    static constexpr uint8_t kDamageEffectRising = 1;
    static constexpr uint8_t kDamageEffectFalling = 2;
    uint8_t m_byDamageEffectState = kDamageEffectOff;
    float m_fDamageEffectAlpha = 0.0f;
    virtual void SetMouseOverEffect() { m_mouseOverEffect = true; }
    virtual void ClearMouseOverEffect() { m_mouseOverEffect = false; }
    bool HasMouseOverEffect() const { return m_mouseOverEffect; }
    virtual void SetEscapeDamage(float time) { m_escapeDamageTime = time; }
    virtual void ClearEscapeDamage() { m_escapeDamageTime = 0.0f; }
    float GetEscapeDamageTime() const { return m_escapeDamageTime; }
    // While this byte is set the character's turn animations are not looked at again.
    uint8_t m_bTurnAnimHold = 0;
    // The boss death directing: on, and the seconds it still runs.
    uint8_t m_bBossDirecting = 0;
    float m_fBossDirectingTime = 0.0f;
    // Set by the scene manager when it gives the character a custom rim light.
    uint8_t m_bCustomRimLight = 0;

    // ---- transparency and shadows ----
    // A character with this byte set stays shown at alpha 0 (the fades then leave it alone).
    uint8_t m_bKeepWhileFading = 0;
    // A mesh the plug-in marks invisible ignores every fade.
    bool IsInvisibleMesh() const { return m_invisibleMesh; }
    void SetInvisibleMesh(bool invisible) { m_invisibleMesh = invisible; }
    void CreateBlobShadowComponent() { m_hasBlobShadow = true; }
    bool HasBlobShadowComponent() const { return m_hasBlobShadow; }
    void EnableShadow(int32_t on) { m_shadowEnabled = on != 0; }
    bool IsShadowEnabled() const { return m_shadowEnabled; }
    void EnableBlobShadow(int32_t on) { m_blobShadowEnabled = on != 0; }
    bool IsBlobShadowEnabled() const { return m_blobShadowEnabled; }

    // ---- skeleton ----
    // The bone's world transform (the model's bone turned and moved with the character); false, and the
    // outputs untouched, when the model has no such bone.
    virtual bool GetBoneWorldSpaceTransformation2(const char* bone, hkvVec3& position, hkvQuat& rotation,
                                                  bool) const;
    bool HasSkeleton() const { return GetMesh() && GetMesh()->HasSkeleton(); }

    // ---- death timers (the death and its fade-out) ----
    float m_fDieFadeTime = 0.0f;
    float m_fDeathDelay = 0.0f;
    float m_fDeathDelayLimit = 0.0f;
    float m_fDeathFadeLimit = 0.0f;
    float m_fDeathFade = 0.0f;
    int32_t m_bDieFadeFlag = 0;
    uint8_t m_bDeathDirection = 0;
    uint8_t m_bNeverRemove = 0;

    // ---- life ----
    // The plug-in's part of a destruction; the program's character classes extend it.
    virtual void Destroy();
    // A world change.
    virtual void SceneChanged();
    // Runs Destroy the first time only; every later call does nothing.
    void DestroyOnce();
    bool IsDestroyed() const { return m_destroyed; }

    // Forces the outline pass on every character (the previews switch it on while they live).
    static bool m_bOutlineForcedRendering;
    // The next id of a monster the client creates on its own (ambient spawns).
    static int32_t m_sCreateMonsterID;
    // The next id of a chain effect.
    static int32_t m_sCreateChainID;
    // Where the gate or portal stands that the local player is guided to (a cleared sector's exit, an opened
    // portal), which the compass points at without a target; zero for none.
    static hkvVec3 m_vGateOrPortalPos;

    // Where the character's head and upper body look; the pitch blend weighs the upper-body layer's pitch.
    const HeadLook& GetHeadLook() const { return m_headLook; }
    HeadLook& GetHeadLook() { return m_headLook; }
    void UpdatePitchBlendWeight(float weight) { m_headLook.UpdatePitchBlendWeight(weight); }
    // Turns a look-at arm of the model back to its rest rotation; a character without one has nothing to turn.
    virtual void RestoreLookatArmRotation(float) {}

private:
    int32_t m_tableId = 0;
    uint8_t m_level = 1;
    float m_soulCostDownRate = 0.0f;
    uint8_t m_nation = 0;
    float m_moveSpeed = 0.0f;
    float m_jumpSpeed = 0.0f;
    uint32_t m_targetId = 0xFFFFFFFFu;
    bool m_onGround = true;
    int32_t m_motionClass = 1;
    int32_t m_pickType = 0;
    float m_groundHeight = 0.0f;
    ActionBufferQueue m_actionBuffer;
    VSmartPtr<VPublicTransport_cl> m_spPublicTransport;
    std::unique_ptr<vHavokCharacterController> m_controller;
    // The collision bits of the capsule's collider in the physics; 0 while it has none.
    uint32_t m_colliderBits = 0;
    void RefreshPhysicsCollider();
    uint32_t m_holdWord = 0;
    bool m_collisionEnabled = true;
    bool m_flying = false;
    bool m_moving = false;
    bool m_hitDown = false;
    bool m_riding = false;
    float m_speedFactor = 1.0f;
    float m_slowTime = 0.0f;
    float m_slowRate = 1.0f;
    float m_reactionRate = 1.0f;
    bool m_invisibleMesh = false;
    uint8_t m_promotionLevel = 0;
    int32_t m_promotionSubWeaponIndex = -1;
    std::string m_meshAnimPath;
    int32_t m_meshUsesAnimation = 1;
    uint32_t m_sequenceFlags = 0;
    int32_t m_damageEffectKind = -1;
    bool m_mouseOverEffect = false;
    float m_escapeDamageTime = 0.0f;
    int32_t m_iUpperDamageAnim = -1;
    float m_fUpperDamageTime = 0.0f;
    std::unique_ptr<CEquipItem> m_equip;
    bool m_hasBlobShadow = false;
    bool m_shadowEnabled = true;
    bool m_blobShadowEnabled = false;
    std::array<tagBUFF_STATE, kBuffSlotCount> m_buffSlots{};
    // One bit a slot: set when the slot is handed out for writing, cleared when the count-down finds it empty.
    uint32_t m_markedBuffSlots = 0;
    int32_t m_buffCount = 0;
    std::array<int32_t, 256> m_buffKindCounts{};
    std::vector<uint16_t> m_passDebuffs;
    bool m_bDefenseDisabled = false;
    uint32_t m_immunityStatus = 0;
    int32_t m_hitEffectStatus = 0;
    bool m_bTraceUser = false;
    bool m_bShowHitCollision = false;
    bool m_bAnimPaused = false;
    bool m_bMovingInFly = false;
    bool m_bInvincibleActor = false;
    uint32_t m_hitId = 0xFFFFFFFFu;
    int16_t m_hitStatus = 0;
    std::map<std::string, hkvVec3> m_bones;
    std::vector<uint32_t> m_attackTargets;
    bool m_destroyed = false;

protected:
    // A sequence that does not loop has reached its end (CheckAnimationEnd).
    virtual void OnAnimationEnd() {}
    HeadLook m_headLook;

private:
    void AdvanceSequence(float dt);
    void ApplyMotionDelta();

    std::vector<VSequenceConditionParticle_t> m_conditionEffects;
    std::string m_deadEffect;
    float m_deadEffectTime = 0.0f;
    bool m_fixedMotionDelta = false;
    std::map<std::string, hkvVec3> m_boneOffsets;
    int32_t m_iAnimKey = -1;
    bool m_animLooping = false;
    bool m_animEnded = false;
    bool m_animLooped = false;
    std::deque<MovePoint> m_pathList;
    bool m_dashing = false;
    bool m_bExtraMoving = false;
    uint8_t m_byDamageMove = 0;
    MovePoint m_vExtraDest;
    float m_fExtraSpeed = 0.0f;
    uint8_t m_byWeightRank = 0;
    float m_fSkillCoolDownRate = 0.0f;
    std::vector<SDelayedProjectile> m_delayedProjectiles;
    std::map<int32_t, FilterData> m_filterData;
    float m_fRandomShootDirX = 0.0f;
    float m_fRandomShootDirY = 0.0f;
    uint8_t m_byDefenseType = 0;
    uint8_t m_byFixedDefenseType = 0;
    int32_t m_iRandomTrapIndex = 0;
    float m_fBodyRadius = 0.0f;
    int32_t m_sectorId = 0;
    float m_curSuperArmor = 0.0f;
    float m_maxSuperArmor = 0.0f;
    float m_animSpeed = 1.0f;
    float m_frameSkip = 0.0f;
    bool m_particleVisible = true;
    bool m_componentParticlesVisible = true;
    int32_t m_collisionLayer = 0;
    int32_t m_collisionGroup = 0;
    uint8_t m_dmgMotionFlag = 0;
    int32_t m_resourceIndex = 0;
    float m_forcedFarClip = 0.0f;
    hkvVec3 m_createPos;
    float m_hitCylinderRadius = 0.0f;
    float m_hitCylinderHeight = 0.0f;
    std::vector<HitSphere> m_hitSpheres;
    std::array<bool, kTargetSlotCount> m_targetSlots{};
    int32_t m_targetDestPos = kNoHeldSlot;
    int32_t m_cellId = -1;
    uint32_t m_curSkillTableIdx = 0;
    hkvVec3 m_vMoveObserverPos{0.0f, 0.0f, 0.0f};
    hkvVec3 m_vMoveObserverDir{0.0f, 0.0f, 0.0f};
    TraceInfo m_traceInfo;
};
