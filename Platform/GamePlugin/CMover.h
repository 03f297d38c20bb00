#pragma once
// The game plug-in's character class under every character: an engine entity with the plug-in's identity
// part, its shader switches and its animation table. Only what the program reads and sets is kept: the
// capsule and its character controller, the ground probes, the state queries, the buff slots, the attack
// targets, the death timers and the plug-in's slow time.
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/GamePlugin/ActionBufferQueue.h"
#include "Platform/GamePlugin/CGameObject.h"
#include "Platform/GamePlugin/VPublicTransport_cl.h"
#include "Platform/GamePlugin/CShaderFlags.h"
#include "Platform/GamePlugin/VAnimationEntity_cl.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class hkvMat3;
class vHavokCharacterController;
struct tagATTACK_AREA;

// One buff slot of a character.
struct tagBUFF_STATE
{
    uint16_t buffId = 0;
    uint32_t casterId = 0xFFFFFFFFu;
    float remainTime = 0.0f;
    uint8_t stackCount = 0;
    uint8_t effectShown = 0;
    bool operator==(const tagBUFF_STATE&) const = default;
};

class CMover : public VisBaseEntity_cl, public CGameObject, public CShaderFlags, public VAnimationEntity_cl
{
    V_DECLARE_DYNCREATE(CMover)

public:
    static constexpr int32_t kBuffSlotCount = 30;
    static constexpr size_t kMaxAttackTargets = 100;

    CMover();
    ~CMover() override;

    // First set-up of a created mover: its id, table id and name.
    void InitialObjectInfo(uint32_t objectId, int32_t tableId, const char* name);
    int32_t GetTableID() const { return m_tableId; }

    uint8_t GetLevel() const { return m_level; }
    void SetLevel(uint8_t level) { m_level = level; }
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
    void SetTargetID(uint32_t id) { m_targetId = id; }
    bool IsOnGround() const { return m_onGround; }
    float GetGroundHeight() const { return m_groundHeight; }
    void SetGroundState(bool onGround, float height);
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

    // The index the server uses to pick a skill's random traps: the runtime's rand sequence (OS::SeedRand).
    int32_t CreateRandomTrapIndex() const;

    // The mover's queue of delayed actions. An append copies the entry (the caller resets its own); it is refused
    // when the ring is full.
    bool AddActionBuffer(const tagACTION_BUFFER& entry) { return m_actionBuffer.Append(entry); }
    void ClearActionBuffer() { m_actionBuffer.Clear(); }
    ActionBufferQueue& GetActionBuffer() { return m_actionBuffer; }
    // The skill whose action the mover plays (0 for none) and the plug-in's processing of one action of it, which
    // the character classes give their meaning.
    int32_t GetCurSkillTableIdx() const { return m_curSkillTableIdx; }
    void SetCurSkillTableIdx(int32_t skillId) { m_curSkillTableIdx = skillId; }
    virtual void ActionProcess(int16_t) {}
    // The weapon trail of the numbered trail; players show one.
    virtual void SetVisibleWeaponTrajectory(int32_t, int32_t) {}
    uint8_t GetPromotionLevel() const { return m_promotionLevel; }
    void SetPromotionLevel(uint8_t level) { m_promotionLevel = level; }
    // The plug-in's hit-effect and immunity switches of the defence type (bit numbers and values as given).
    void SetImmunityStatus(int32_t status) { m_immunityStatus = status; }
    int32_t GetImmunityStatus() const { return m_immunityStatus; }
    void SetHitEffectStatus(int32_t status, int32_t value);
    bool IsHitEffectStatus(int32_t status) const;
    // A bone's place in the world: false for a bone the model does not have. The stand-in's bones are offsets
    // from the mover's position, turned with its yaw, with the mover's rotation as theirs.
    bool GetBoneWorldSpaceTransformation2(const char* bone, hkvVec3& position, hkvMat3& rotation) const;
    void SetBoneOffset(const std::string& bone, const hkvVec3& offset) { m_boneOffsets[bone] = offset; }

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
    void SetCollisionEnable(int32_t enable) { m_collisionEnabled = enable != 0; }
    bool IsCollisionEnabled() const { return m_collisionEnabled; }
    // Whether the controller stands on the ground (the mover has a controller that is not flying).
    bool IsPhysicsControlStanding() const;
    // The ground between `range` above and `range` below the position: true, and the position's height the
    // ground's, when there is some.
    bool CheckLandZPos(hkvVec3& position, float range, float second) const;
    // The ground on the line from `length` above the position down to it: true, and the position's height
    // the ground's, when there is some.
    bool GetHeight(hkvVec3& position, float length, const VisBaseEntity_cl* ignore, int32_t flags) const;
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
    // A factor on the frame time for the timers bound to the animation.
    float GetTimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale; }

    // ---- slow time: with a time above 0 the animation runs at the rate until the time has run down ----
    void SetSlowTime(float time, float rate);
    float GetSlowTime() const { return m_slowTime; }
    float GetSlowRate() const { return m_slowRate; }

    // ---- buffs and attack targets ----
    std::array<tagBUFF_STATE, kBuffSlotCount>& GetBuffSlots() { return m_buffSlots; }
    const std::array<tagBUFF_STATE, kBuffSlotCount>& GetBuffSlots() const { return m_buffSlots; }
    // Counts the remaining buff times down; a slot whose time runs out is emptied.
    void ProcessBuffStatus(float dt);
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
    // The destination and the move flag are dropped.
    void StopMoving();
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
    const MovePoint& GetExtraMoveDest() const { return m_vExtraDest; }
    float GetExtraMoveSpeed() const { return m_fExtraSpeed; }
    void ProcessExtraMoving(float dt);

    // The defence type in force: 0 none, 1 guard, 2 super armour, 3 invincible, 5 endure.
    uint8_t GetDefenseType() const { return m_byDefenseType; }
    void SetDefenseType(uint8_t type) { m_byDefenseType = type; }
    // The type for a time: the stand-in keeps the time as set.
    void SetDefenseType(uint8_t type, float duration) { m_byDefenseType = type, m_fDefenseTime = duration; }
    float GetDefenseTime() const { return m_fDefenseTime; }
    // The state of the defence type: 4 while the character's own type is in force (no timed type runs).
    uint8_t m_byDefenseTypeState = 4;
    uint8_t GetWeightRank() const { return m_byWeightRank; }
    void SetWeightRank(uint8_t rank) { m_byWeightRank = rank; }
    // 0 when the mover's capsule reaches into the area (the plug-in's "hit"), 1 when it lies outside.
    int32_t IsAttackDecision(const tagATTACK_AREA& area) const;
    // Whether the other mover is one the character reacts to as an enemy: another nation.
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
    float m_fLandTimer = 0.0f;
    // The active animation control; -1 for none.
    int32_t m_iActionControl = -1;
    int32_t m_iAirAttack = 0;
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
    // ---- end motion, sequence and movement ----
    // ---- what creation sets up and the object manager's passes change; kept as set ----
    int32_t GetSectorID() const { return m_sectorId; }
    void SetSectorID(int32_t sectorId) { m_sectorId = sectorId; }
    float GetCurSuperArmorGage() const { return m_curSuperArmor; }
    void SetCurSuperArmorGage(float gauge) { m_curSuperArmor = gauge; }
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

    // ---- death timers (the death and its fade-out) ----
    float m_fDieFadeTime = 0.0f;
    float m_fDeathDelay = 0.0f;
    float m_fDeathDelayLimit = 0.0f;
    float m_fDeathFadeLimit = 0.0f;
    float m_fDeathFade = 0.0f;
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

private:
    int32_t m_tableId = 0;
    uint8_t m_level = 1;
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
    bool m_collisionEnabled = true;
    bool m_flying = false;
    bool m_moving = false;
    bool m_hitDown = false;
    bool m_riding = false;
    float m_timeScale = 1.0f;
    float m_slowTime = 0.0f;
    float m_slowRate = 1.0f;
    std::array<tagBUFF_STATE, kBuffSlotCount> m_buffSlots{};
    std::vector<uint32_t> m_attackTargets;
    bool m_destroyed = false;

protected:
    // A sequence that does not loop has reached its end (CheckAnimationEnd).
    virtual void OnAnimationEnd() {}

private:
    void AdvanceSequence(float dt);
    void ApplyMotionDelta();

    int32_t m_curSkillTableIdx = 0;
    std::vector<VSequenceConditionParticle_t> m_conditionEffects;
    std::string m_deadEffect;
    float m_deadEffectTime = 0.0f;
    bool m_fixedMotionDelta = false;
    uint8_t m_promotionLevel = 0;
    int32_t m_immunityStatus = 0;
    std::map<int32_t, int32_t> m_hitEffectStatus;
    std::map<std::string, hkvVec3> m_boneOffsets;
    float m_fDefenseTime = 0.0f;
    int32_t m_iAnimKey = -1;
    bool m_animLooping = false;
    bool m_animEnded = false;
    std::deque<MovePoint> m_pathList;
    bool m_dashing = false;
    bool m_bExtraMoving = false;
    MovePoint m_vExtraDest;
    float m_fExtraSpeed = 0.0f;
    uint8_t m_byWeightRank = 0;
    uint8_t m_byDefenseType = 0;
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
};
