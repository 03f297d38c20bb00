#pragma once
// The program's base of every character and of every world object that moves or animates. It extends the
// plug-in's character with the game's own state: stats, action state, the timers of many short effects,
// summons, grabs, fades and the bookkeeping of the per-frame functions; the hit-effect throttle and the
// location snapshot are bases of its own. The object manager creates and owns the instances; other game
// objects are named here by object id, never by pointer, and looked up again when used.
#include "GameClient/Action/Fwd.h"
#include "GameClient/GameObject/Character/CharacterAbilities.h"
#include "GameClient/GameObject/Character/CharacterAction.h"
#include "GameClient/GameObject/Character/CharacterActionArea.h"
#include "GameClient/GameObject/Character/CharacterActionData.h"
#include "GameClient/GameObject/Character/CharacterActionDataSet.h"
#include "GameClient/GameObject/Character/CharacterActionTriggers.h"
#include "GameClient/GameObject/Character/CharacterAura.h"
#include "GameClient/GameObject/Character/CharacterBreakableParts.h"
#include "GameClient/GameObject/Character/CharacterBuffs.h"
#include "GameClient/GameObject/Character/CharacterCast.h"
#include "GameClient/GameObject/Character/CharacterCharge.h"
#include "GameClient/GameObject/Character/CharacterCollision.h"
#include "GameClient/GameObject/Character/CharacterCounterStance.h"
#include "GameClient/GameObject/Character/CharacterDeath.h"
#include "GameClient/GameObject/Character/CharacterDisplay.h"
#include "GameClient/GameObject/Character/CharacterDivergence.h"
#include "GameClient/GameObject/Character/CharacterEquipmentModels.h"
#include "GameClient/GameObject/Character/CharacterEventBoxes.h"
#include "GameClient/GameObject/Character/CharacterExtraInput.h"
#include "GameClient/GameObject/Character/CharacterFade.h"
#include "GameClient/GameObject/Character/CharacterFallCheck.h"
#include "GameClient/GameObject/Character/CharacterForcedMove.h"
#include "GameClient/GameObject/Character/CharacterGrab.h"
#include "GameClient/GameObject/Character/CharacterGroundTarget.h"
#include "GameClient/GameObject/Character/CharacterHitState.h"
#include "GameClient/GameObject/Character/CharacterIdentity.h"
#include "GameClient/GameObject/Character/CharacterIdle.h"
#include "GameClient/GameObject/Character/CharacterInteraction.h"
#include "GameClient/GameObject/Character/CharacterInvincibility.h"
#include "GameClient/GameObject/Character/CharacterJump.h"
#include "GameClient/GameObject/Character/CharacterLinks.h"
#include "GameClient/GameObject/Character/CharacterMotionStop.h"
#include "GameClient/GameObject/Character/CharacterMovement.h"
#include "GameClient/GameObject/Character/CharacterMoveMotion.h"
#include "GameClient/GameObject/Character/CharacterPhase.h"
#include "GameClient/GameObject/Character/CharacterReactionSkills.h"
#include "GameClient/GameObject/Character/CharacterRunningParts.h"
#include "GameClient/GameObject/Character/CharacterSlowTime.h"
#include "GameClient/GameObject/Character/CharacterStance.h"
#include "GameClient/GameObject/Character/CharacterStats.h"
#include "GameClient/GameObject/Character/CharacterSummons.h"
#include "GameClient/GameObject/Character/CharacterSuperArmorBreak.h"
#include "GameClient/GameObject/Character/CharacterTargetMarks.h"
#include "GameClient/GameObject/Character/CharacterTrace.h"
#include "GameClient/GameObject/Character/CharacterTurn.h"
#include "GameClient/GameObject/Character/CHitFXMinimizer.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/GameObject/Character/VLocationSnapshot_cl.h"
#include "GameClient/Table/Fwd.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/hkvVec3.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/Fwd.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CMoverEffectHandler_cl;
class HeadUpDisplay_cl;
struct HitResult;

class CMoverEx : public CMover, public CHitFXMinimizer, public VLocationSnapshot_cl
{
    V_DECLARE_DYNCREATE(CMoverEx)

public:
    static constexpr int32_t kNoEffect = -1;

    CMoverEx();
    ~CMoverEx() override;

    // ---- the character's parts, each owned by value ----
    CharacterStats& Stats() { return m_stats; }
    const CharacterStats& Stats() const { return m_stats; }
    CharacterAction& CurrentAction() { return m_action; }
    const CharacterAction& CurrentAction() const { return m_action; }
    CharacterBuffs& Buffs() { return m_buffs; }
    const CharacterBuffs& Buffs() const { return m_buffs; }
    // The models of what the character wears.
    CharacterEquipmentModels& EquipmentModels() { return m_equipmentModels; }
    const CharacterEquipmentModels& EquipmentModels() const { return m_equipmentModels; }

    // How the character is shown: the display state, the alpha fades and invisibility, the aura and the marks
    // over it.
    CharacterDisplay& Display() { return m_display; }
    const CharacterDisplay& Display() const { return m_display; }
    CharacterFade& Fade() { return m_fade; }
    const CharacterFade& Fade() const { return m_fade; }
    CharacterAura& Aura() { return m_aura; }
    const CharacterAura& Aura() const { return m_aura; }
    CharacterTargetMarks& TargetMarks() { return m_targetMarks; }
    const CharacterTargetMarks& TargetMarks() const { return m_targetMarks; }

    // What hits do to the character and how it stands up to them: what the hits leave on it, its death, the timed
    // invincibility, the super armour's break, the counter stance, the breakable parts and the weight of hits (freezes
    // and slow-downs).
    CharacterHitState& HitState() { return m_hitState; }
    const CharacterHitState& HitState() const { return m_hitState; }
    // The die type, the air death, and the death carried out and told once.
    CharacterDeath& Death() { return m_death; }
    const CharacterDeath& Death() const { return m_death; }
    // A part marks that it has work running where it starts its work; only the character's frame brings a part to
    // rest, so that no part stops while its work still runs.
    void MarkRunning(CharacterRunningParts::Part part) { m_runningParts.Start(part); }
    CharacterInvincibility& Invincibility() { return m_invincibility; }
    const CharacterInvincibility& Invincibility() const { return m_invincibility; }
    CharacterSuperArmorBreak& SuperArmorBreak() { return m_superArmorBreak; }
    const CharacterSuperArmorBreak& SuperArmorBreak() const { return m_superArmorBreak; }
    CharacterCounterStance& CounterStance() { return m_counterStance; }
    const CharacterCounterStance& CounterStance() const { return m_counterStance; }
    CharacterBreakableParts& BreakableParts() { return m_breakableParts; }
    const CharacterBreakableParts& BreakableParts() const { return m_breakableParts; }
    CharacterSlowTime& SlowTime() { return m_slowTime; }
    const CharacterSlowTime& SlowTime() const { return m_slowTime; }

    // How the character moves about: the turning, the movement and the motion it plays, the vertical move, the forced
    // moves, the fall watch, the server's motion stop, the idle fidget and the collision shape.
    CharacterTurn& Turn() { return m_turn; }
    const CharacterTurn& Turn() const { return m_turn; }
    CharacterMovement& Movement() { return m_movement; }
    const CharacterMovement& Movement() const { return m_movement; }
    CharacterMoveMotion& MoveMotion() { return m_moveMotion; }
    const CharacterMoveMotion& MoveMotion() const { return m_moveMotion; }
    CharacterJump& Jump() { return m_jump; }
    const CharacterJump& Jump() const { return m_jump; }
    CharacterForcedMove& ForcedMove() { return m_forcedMove; }
    const CharacterForcedMove& ForcedMove() const { return m_forcedMove; }
    CharacterFallCheck& FallCheck() { return m_fallCheck; }
    const CharacterFallCheck& FallCheck() const { return m_fallCheck; }
    CharacterMotionStop& MotionStop() { return m_motionStop; }
    const CharacterMotionStop& MotionStop() const { return m_motionStop; }
    CharacterIdle& Idle() { return m_idle; }
    const CharacterIdle& Idle() const { return m_idle; }
    CharacterCollision& Collision() { return m_collision; }
    const CharacterCollision& Collision() const { return m_collision; }

    // What the character is and how it holds itself: its identity beyond the object type, the phase a monster is in,
    // its stance and the special option values the server gives it.
    CharacterIdentity& Identity() { return m_identity; }
    const CharacterIdentity& Identity() const { return m_identity; }
    CharacterPhase& Phase() { return m_phase; }
    const CharacterPhase& Phase() const { return m_phase; }
    CharacterStance& Stance() { return m_stance; }
    const CharacterStance& Stance() const { return m_stance; }
    CharacterAbilities& Abilities() { return m_abilities; }
    const CharacterAbilities& Abilities() const { return m_abilities; }

    // The other game objects the character is bound to, by object id: the monsters it summoned and its summoner, the
    // partner of a grab, the objects it is linked to (its carrier, its stall, the entity it follows), the target a
    // trace follower heads for, and the characters its action area sweeps along.
    CharacterSummons& Summons() { return m_summons; }
    const CharacterSummons& Summons() const { return m_summons; }
    CharacterGrab& Grab() { return m_grab; }
    const CharacterGrab& Grab() const { return m_grab; }
    CharacterLinks& Links() { return m_links; }
    const CharacterLinks& Links() const { return m_links; }
    CharacterTrace& Trace() { return m_trace; }
    const CharacterTrace& Trace() const { return m_trace; }
    // The action area, the follow of the characters it sweeps along and the body contact.
    CharacterActionArea& ActionArea() { return m_actionArea; }
    const CharacterActionArea& ActionArea() const { return m_actionArea; }

    // The state of the character's skill actions beside the action itself: the action data the actions are described
    // by, what their triggers keep, the cast in stages, the charge input, the divergence, the extra input and the
    // reaction-skill windows.
    CharacterActionData& ActionData() { return m_actionData; }
    const CharacterActionData& ActionData() const { return m_actionData; }
    CharacterActionTriggers& ActionTriggers() { return m_actionTriggers; }
    const CharacterActionTriggers& ActionTriggers() const { return m_actionTriggers; }
    CharacterCast& Cast() { return m_cast; }
    const CharacterCast& Cast() const { return m_cast; }
    CharacterCharge& Charge() { return m_charge; }
    const CharacterCharge& Charge() const { return m_charge; }
    CharacterDivergence& Divergence() { return m_divergence; }
    const CharacterDivergence& Divergence() const { return m_divergence; }
    CharacterExtraInput& ExtraInput() { return m_extraInput; }
    const CharacterExtraInput& ExtraInput() const { return m_extraInput; }
    CharacterReactionSkills& ReactionSkills() { return m_reactionSkills; }
    const CharacterReactionSkills& ReactionSkills() const { return m_reactionSkills; }

    // What the character has to do with the places of its scene: the event boxes it raises and can be moved to, where
    // its skills aim at the ground, and its interaction with world objects.
    CharacterEventBoxes& EventBoxes() { return m_eventBoxes; }
    const CharacterEventBoxes& EventBoxes() const { return m_eventBoxes; }
    CharacterGroundTarget& GroundTarget() { return m_groundTarget; }
    const CharacterGroundTarget& GroundTarget() const { return m_groundTarget; }
    CharacterInteraction& Interaction() { return m_interaction; }
    const CharacterInteraction& Interaction() const { return m_interaction; }

    // ---- what the parts do, answered by the character itself ----
    float GetDestYaw() const { return m_turn.GetDestYaw(); }
    float GetHP() const { return m_stats.GetHP(); }
    float GetMaxHP() const { return m_stats.GetMaxHP(); }
    void SetDestPitch(float pitch) { m_turn.SetDestPitch(pitch); }
    void SetAlphaFade(float from, float to, float duration, int32_t kind)
    {
        m_fade.SetAlphaFade(from, to, duration, kind);
    }
    void SyncEquipAnimation() { m_equipmentModels.SyncEquipAnimation(); }
    void SetInvisible(int32_t on, int32_t flags, int32_t endMode, int32_t param)
    {
        m_fade.SetInvisible(on, flags, endMode, param);
    }
    uint8_t GetActionType(const tb_Skill* action) const { return m_divergence.GetActionType(action); }
    bool IsAttackJudgmentEnabled(const AttackJudgmentTrigger& trigger) const
    {
        return m_action.IsAttackJudgmentEnabled(trigger);
    }
    void RefreshMoveSpeed() { m_stats.RefreshMoveSpeed(); }
    void StartVerticalMove(float height, int32_t flag, bool flying) { m_jump.StartVerticalMove(height, flag, flying); }
    void ReleaseAttachToAttacker() { m_grab.ReleaseAttachToAttacker(); }
    void UpdateWeaponVisibility() { m_equipmentModels.UpdateWeaponVisibility(); }
    void SetCharging(int32_t on) { m_charge.SetCharging(on); }
    bool DropToFloor() { return m_actionArea.DropToFloor(); }
    void OnChargeTargets() { m_targetMarks.OnChargeTargets(); }
    void FadeOutSummons(bool all) { m_summons.FadeOutSummons(all); }
    void ClearAkashicLink() { m_summons.ClearAkashicLink(); }
    void UpdateSlowMotion() { m_slowTime.UpdateSlowMotion(); }
    void ResetSlowMotion() { m_slowTime.ResetSlowMotion(); }
    void AddHitSlow(float rate, float time, float delay) { m_slowTime.AddHitSlow(rate, time, delay); }
    MotionType SelectMoveMotion() { return m_moveMotion.SelectMoveMotion(); }
    void LoadItem(CItem* item, int32_t setIndex) { m_equipmentModels.LoadItem(item, setIndex); }
    void PlayUpperBodyMotion(int32_t key) { m_action.PlayUpperBodyMotion(key); }
    bool IsBuffIconShown(uint16_t buffId) const { return m_buffs.IsBuffIconShown(buffId); }
    bool CanReplaceBuff(int32_t slot, const tb_Buff& row) const { return m_buffs.CanReplaceBuff(slot, row); }
    bool SetAura(uint16_t auraId) { return m_aura.SetAura(auraId); }
    void ChangeActionMode(int32_t mode, bool force) { m_actionData.ChangeActionMode(mode, force); }

    float GetYaw() const { return GetOrientationYaw(); }
    void SetYaw(float yaw);
    virtual void SetDestYawMode(float yaw, uint8_t mode);

    virtual float GetOverheadHeight() const;
    // The position raised by 160; monsters raise it by their row's head height.
    virtual hkvVec3 GetHeadPosition() const;
    // Where overhead plates go: the head position.
    hkvVec3 GetOverheadPosition() const { return GetHeadPosition(); }

    // Entities attached to the character (weapons, effects), walked in key order.
    const std::map<int32_t, VisBaseEntity_cl*>& GetAttachedEntities() const { return m_attachedEntities; }
    void AttachEntity(int32_t key, VisBaseEntity_cl* entity) { m_attachedEntities[key] = entity; }

    // ---- engine functions ----
    void InitFunction() override;
    void DeInitFunction() override;
    void PreThinkFunction() override;
    void ThinkFunction() override;
    void MessageFunction(int32_t id, intptr_t paramA, intptr_t paramB) override;
    // A carrier let the character go (its object in the message's first parameter).
    virtual void OnCarrierRelease(intptr_t) {}

    void Destroy() override;
    void SceneChanged() override;
    virtual void SetVisiblePlayer(int32_t show);
    virtual void SetVisibleSimple(int32_t show);
    virtual void CheckEventBoxes();
    virtual int32_t ActionBufferProcess(tagACTION_BUFFER& entry);

    // ---- the character's answers ----
    // A player also refreshes its plate's gauges in player-fight areas.
    virtual void SetHP(float hp) { m_stats.SetHP(hp); }
    float GetSecondGauge() const { return m_stats.Get(CharacterStats::kSecondGauge); }
    float GetSecondGaugeMax() const { return m_stats.Get(CharacterStats::kSecondGaugeMax); }
    float GetThirdGauge() const { return m_stats.Get(CharacterStats::kThirdGauge); }
    float GetThirdGaugeMax() const { return m_stats.Get(CharacterStats::kThirdGaugeMax); }
    virtual uint8_t GetComboIndex() const { return m_cast.GetComboIndex(); }
    virtual void ChangeBattlePose(uint8_t pose) { m_stance.SetBattlePose(pose); }
    // Goes on to the phase after the given one; only monsters have phases.
    virtual void ChangePhase(uint8_t) {}
    virtual bool IsMyPlayer() const;
    virtual int32_t GetCharacterKind() const { return 0; }
    virtual bool IsBossMonster() const { return false; }
    virtual uint16_t GetHitVFXID() const { return CharacterHitState::kDefaultHitVFX; }
    // The body material (1 to 7, the armour kind) that hit particles and hit sounds follow.
    virtual int32_t GetBattleMaterialType() const { return 0; }
    virtual float GetRecordCardValue() const { return 0.0f; }

    // The mouse-over outline. NPCs, stalls and defensive weapons also set the HUD's cross-hair with it.
    virtual void SetHighlightStatus(bool highlight) { m_display.SetHighlight(highlight); }

    // ---- motions, turning, movement, air, skill moves and permissions ----
    // Motions and animations.
    virtual int32_t GetMotionAnimKey(MotionType motion);
    virtual int32_t RegisterAnimations();
    virtual void ChangeMotion(MotionType motion, int32_t reset, int32_t mode);
    virtual bool PlaySequence(int32_t key, int32_t reset);
    virtual void PlaySequenceByName(const std::string& name, int32_t reset);
    void SetMotionAndSub(MotionType motion, int16_t sub);
    virtual void ChangeActionDataSet(int32_t worldKind);
    virtual void RefreshForWorldKind(int32_t worldKind, int32_t force);
    // Before and after the equipment of a world-kind refresh; the player classes act on them.
    virtual void OnWorldKindRefreshing() {}
    virtual void OnWorldKindRefreshed() {}

    // Motion sequencing: leaving the current motion for the one that follows it.
    virtual void ClearMotion();
    virtual MotionType GetNextMotion();
    virtual void CheckIdleTime();
    virtual void EndUpperBodyAction();
    virtual void CancelAttackMotion();
    // The bits of the blob-shadow mask; a blob shadow shows only while every bit is set.
    virtual int32_t GetBlobShadowMask() const { return -1; }
    virtual bool IsInAction() const;
    virtual void PopChargeTarget();
    virtual bool KeepMotionOnClear() { return false; }
    // A motion played on request (a fitting model's gesture) holds until the motion is next cleared.
    void HoldMotion() { m_motionHeld = true; }
    bool IsMotionHeld() const { return m_motionHeld; }
    // Evade and dash end when another motion starts; the player classes act on it.
    virtual void OnEvadeEnd(MotionType) {}
    virtual void OnDashEnd(MotionType) {}
    void SendMoverMessage(int32_t fly, float gravity);

    // Facing and turning.
    virtual void TurnToYaw(float yaw, int32_t mode);
    virtual void UpdateTurn(float dt);
    virtual bool TurnToTarget(float dt);
    virtual void FaceTarget(int32_t) {}
    virtual void ResetLook(int32_t);
    void SetDirectionTo(const hkvVec3& point) override;
    virtual void CheckTurnAnimations();

    // The movement step.
    virtual bool MoveTick();
    // A move came to its end: the last point of its path is reached.
    virtual void OnMoveEnded() {}
    virtual bool UpdateMoveMotion();
    virtual float CalcMoveSpeed();
    virtual bool CanMoveDuringAction() { return false; }

    // Air motion, landing and knock-down phases, vertical moves and the placements of skill moves.
    virtual void UpdateAirMotion();
    void SnapToGround();
    virtual bool GetNavMeshHeight(hkvVec3& position, float range) const;
    virtual void OnLanded() {}
    // A jump touches down and is about to play its landing motion (11, or 36 after a dash jump).
    virtual void OnJumpLand(MotionType) {}
    float GetJumpCurveHeight(float, float t) const { return m_jump.HeightAt(t); }
    virtual void SetPositionKeepAir(const hkvVec3& position);
    virtual void MarkTrapAtTarget(int32_t);
    // The movement report of the local player; other characters report nothing.
    virtual void CheckSendMovePacket(int32_t) {}

    // Action permissions and relations.
    virtual bool IsCanMove();
    virtual bool IsCanAttack();
    virtual bool IsCanUseSkill();
    virtual bool IsCanHit(int32_t reachKind, int32_t);
    virtual bool IsSkillRetargeting(uint8_t skillKind);
    virtual bool IsTargetInActionRange(const CMover& other) const;
    virtual bool IsEnemy(const CMover* other) const;
    virtual bool IsAlly(const CMover* other) const;
    virtual bool IsEnemyTarget(const CMover* other) const;
    virtual bool IsAllyTarget(const CMover* other) const;
    virtual bool IsPartyRelated(const CMover* other) const;
    virtual bool IsSameBattleMonsters(const CMover* other) const;
    // Whether a buff on the character grants the skill.
    virtual bool IsSkillInList(uint32_t skillId) const { return m_buffs.IsSkillGranted(skillId); }
    // The monster's summoner and its table's monster kind and untargetable byte; players answer none.
    virtual uint32_t GetOwnerID() const { return kNoObjectID; }
    virtual bool IsUntargetable() const { return false; }
    virtual bool IsPassable() const { return false; }
    virtual int32_t GetHitEnable() const { return 1; }
    // How hard a monster is to pull or gather (its table row's value); other characters resist nothing.
    virtual uint8_t GetMoveResistance() const { return 0; }

    // The animation's own motion and the collision body.
    virtual void SetAnimMotionDelta(bool on) { m_movement.SetAnimMotionDelta(on); }
    virtual void SetupCollisionMesh();
    virtual void CreateCollisionBody(float radius, float height);

    // ---- hits, damage, death, buffs and their effects ----
    // Buff status: the slots are the plug-in's; these fill, stack, refresh and empty them.
    virtual void SetBuffStatus(uint16_t buffId, uint32_t casterId, uint8_t effectShown);
    void ClearBuffStatus(uint16_t buffId, uint8_t castEndSkill) override;
    virtual void SetBuffTime(int16_t slot, float remainTime, uint8_t stackCount);
    virtual void SetBuffEffectShow(int16_t slot, uint8_t show);
    virtual bool IsClearBuff(uint16_t buffId, uint8_t mask) const;
    bool IsBroochBuffEffectShown(uint16_t buffId) const;
    bool StackBuff(int32_t slot, const tb_Buff& row, uint32_t casterId, bool oldEffectRemoved,
                   bool* removedHere = nullptr);
    // A monster's buff immunity and type byte; other characters answer 0 and -1.
    virtual uint8_t GetBuffImmunity() const { return 0; }
    virtual int32_t GetMonsterType() const { return -1; }

    // Buff effects on the character.
    virtual void ApplyBuffEffect(int32_t slot, int32_t apply);
    virtual void AddStatBuff(int32_t kind, float value);
    virtual void RemoveStatBuff(int32_t kind, float value);
    virtual void AddStatValue(int32_t index, float value);
    virtual void RemoveStatValue(int32_t index, float value);
    virtual void ApplyCasterAuraBuffs(uint32_t casterId);
    virtual void RemoveCasterAuraBuffs(uint32_t casterId);
    void ProcessBuffTick(int16_t slot, float dt) override;
    virtual void SetFrozen(int32_t frozen);

    // Link effects, buff visuals and auras; handles are -1 for none.
    virtual int32_t CreateLinkEffect(const char* effectName, const char* boneName, int32_t attach, int32_t updateRotation,
                                     float timeA, float timeB, const hkvVec3& offset);
    virtual void RemoveLinkEffect(int32_t handle);
    virtual int32_t CreateBuffEffect(uint16_t effectId, int32_t skipLooping, int32_t detached);
    virtual int32_t CreateBuffEffectAt(uint16_t effectId, const hkvVec3& target, float, int32_t skipLooping,
                                       int32_t detached);
    virtual void PlayMoverSound(const std::u16string& eventName);
    CMoverEffectHandler_cl* GetEffectHandler() const { return m_pEffectHandler.get(); }
    // A tb_ResVFX effect on the character (100 is a monster's battle start); the handle of a looping one, or -1.
    int32_t AttachResVFX(uint16_t effectId) { return CreateBuffEffect(effectId, 0, 0); }
    void RefreshBuffEffects(int32_t slot);
    void ReattachBuffEffects();
    void ClearAllParticles();
    virtual float GetLinkEffectOffsetZ() const { return 0.0f; }
    virtual float GetLinkEffectScale() const { return 1.0f; }

    // Damage, hit points and death.
    virtual int32_t DamageProcessHP(uint32_t attackerId, int32_t damage, uint8_t flags, uint8_t hitPart);
    virtual void Die(MotionType motion, int32_t);
    virtual int32_t GetDamageCalc(int32_t attack, uint8_t kind, float factor);
    virtual int32_t RollAttackPower(uint8_t kind);
    virtual void CalcTargetDamage(CMoverEx& target, int32_t position, const AttackRecord& attack, float factor,
                                  float scale);
    virtual float CalcSkillDamageValue(CMoverEx& target, float flat, const AttackRecord& attack, float factor,
                                       float scale);
    virtual void CalcHitDamage(CMoverEx& target, int32_t position, const tb_Skill& row, float damageRate,
                               float multiplier);
    virtual float CalcSuperArmorDamage(const CMoverEx& target, float value, const tb_Skill& row, float damageRate,
                                       float scale) const;

    // Death completion: the death carried out once, the scene script told once, then the after-death hook.
    virtual int32_t RealDie(MotionType motion);
    virtual void OnRealDie();
    virtual void OnDeath() {}
    virtual int32_t OnAfterRealDie() { return 0; }
    void RemoveOverheadMarkers();

    // Hit reaction.
    virtual void DamageReaction(HitResult& hit);
    virtual MotionType ChooseHitReaction(uint8_t type, float yaw, uint8_t grade, uint8_t power);
    virtual bool IgnoresReactionImmunity(uint8_t) const { return false; }
    virtual void DecideDieType(HitResult&) { m_death.ResetDieType(); }
    virtual void OnFatalHit(const HitResult&) {}

    // Hit reception, action cancel, a throw's follow-up and breakable parts.
    virtual void ReceiveHit(const HitResult& hit, bool react);
    virtual void CancelPendingActions();
    virtual void FlushActionKind(uint8_t kind);
    virtual void FlushMeshAttachmentEvents();
    virtual void FlushAlphaBlendingEvents();
    virtual void RunFollowUpAction(const CharacterGrab::ThrowInfo& info);
    void ReleaseTargetPosSlot();
    bool CheckPartBreak();

    // Hit effects, damage display and hit feedback.
    virtual bool PlayHitVFX(uint8_t flags, uint8_t grade, float newGauge, CMoverEx* attacker, float angle, float height);
    virtual void PlayBattleMaterialEffect(uint8_t materialId, bool raise);
    bool IsDamageShownFor(uint32_t attackerId) const;
    virtual void ShowDamageNumber(int32_t amount, uint8_t hitKind, int32_t showWord);
    void SpawnHitEffect(uint8_t key, float yaw, float height, int32_t extra, float rotationX, float rotationY,
                        int32_t forceLow);
    void PlaySpawnMotion();
    HeadUpDisplay_cl* GetHeadUpDisplay() const;
    // How the character shows its weapon; 3 shows it apart from the hand (players answer by their equipment).
    virtual int32_t GetWeaponDisplayKind() const { return 0; }

    // Object interactions, the defence type and the developer display of the move path.
    virtual void StartInteraction(float time, VEventObject* object, int32_t playMotion);
    virtual void CancelInteraction();
    virtual void FinishInteraction();
    virtual void StopInteraction(bool sendRequest);
    virtual void UpdateDefenseType();
    virtual void DebugDrawMovePath();

    // ---- damage-effect and outline flags, the gear's option totals, item effects and weapon visibility ----
    void SetDamageEffect(int32_t kind) override;
    void ClearDamageEffect() override;
    void SetMouseOverEffect() override;
    void ClearMouseOverEffect() override;
    void SetEscapeDamage(float time) override;
    void ClearEscapeDamage() override;
    static constexpr size_t kOptionTypeCount = 255;
    using OptionTotals = std::array<float, kOptionTypeCount>;
    // The values of each special option type, in the order they were added.
    using OptionValueMap = std::map<uint16_t, std::vector<float>>;
    virtual void CalcEquipOptionTotals(OptionTotals& totals, OptionValueMap& special);
    virtual int32_t CreateItemEffect(uint16_t effectId, CItem* item, bool wholeBody);
    // After the weapon's visibility was updated (1 shown, 0 hidden).
    virtual void OnWeaponVisibilityUpdated(int32_t) {}
    // Before and after the weapon's and the sub-weapon's visibility change.
    virtual void OnWeaponVisibilityChanging(bool) {}
    virtual void OnWeaponVisibilityChanged(bool) {}
    virtual void OnSubWeaponVisibilityChanged(bool) {}

    // ---- delayed actions ----
    virtual void ProcessUserCommand(int32_t command, int32_t a, int32_t b);
    // Hooks of the user-data commands for the player classes.
    virtual void OnUserCommandValue(int32_t) {}
    virtual void OnUserCommandHookA() {}
    virtual void OnUserCommandHookB() {}
    virtual void OnUserCommandTimed(int32_t, float) {}
    virtual void OnUserCommandPair(int32_t, float) {}

    // ---- skill actions: start, timing, charge input, divergence, special option values and end ----
    virtual int32_t GetDivergenceCode() const;
    virtual float GetAbilityValue(int32_t code) const;
    virtual const tb_Skill* StartSkillAction(int32_t skillId, int32_t);
    virtual void EndSkillAction();
    virtual bool CanStartSkill(int32_t skillId);
    virtual void PlaySkillTriggers(int32_t skillId, float yaw);
    virtual void StartMovingSkillAction(int32_t skillId, float yaw);
    virtual void UpdateActionTime(float dt);
    // The two per-frame hooks of the pre-think after the action timers: the first and the second window.
    virtual void UpdateReactionSkillTimer(float dt);
    virtual void UpdateSecondReactionSkillTimer(float dt);
    virtual void StartReactionSkill(uint32_t skillId);
    // Whether a window's skill waits for its arming; every window does unless a kind of character says otherwise.
    virtual bool IsReactionArmingNeeded(size_t) const { return true; }
    virtual void RefreshActionState(const VAnimationInfo* description);
    virtual bool UseAlternativeSkill() const { return false; }
    virtual void OnAttackAnimName(const std::string&) {}
    virtual int32_t GetWeaponSetIndex() const { return m_stance.GetWeaponSetIndex(); }

    // ---- stage animations, cast steps and the upper-body split of an action ----
    // A suffix that the kind of character adds to the name of the skill animation it starts.
    virtual void AppendAnimSuffix(std::string&) {}
    virtual void StartCastStage();
    virtual void NextCastStep();
    virtual void EndCastStage(int32_t force);
    virtual void SetUpperBodyAction(const VAnimationInfo& description);

    // ---- summons and record cards ----
    void SummonByTrigger(const SummonMonsterTrigger& trigger, int32_t flags);
    // A summon trigger's monster made at a place (the local simulation); only monsters make one.
    virtual void SummonAtPosition(const hkvVec3& /*position*/, int32_t /*spawnValue*/, int32_t /*monsterId*/,
                                  int32_t /*value1*/, int32_t /*value2*/, const char* /*animation*/, uint8_t /*byte*/)
    {
    }
    void ReleaseSummonsOfDestroyed();
    virtual bool IsFadeWithOwner() const { return false; }
    virtual void SummonAkashicObject(float alpha, float fadeTime, hkvVec3& offset, float yaw, int32_t, int32_t id);

    // ---- blocking, ground-target actions and traps ----
    virtual float GetBlockingCollision() const;
    virtual bool IsGroundTargetAction() const;
    // A trap this character placed; the local player of the trap class keeps some of its traps.
    virtual void RegisterTrap(FlareHole_cl&) {}

protected:
    bool IsSnapshotOfLocalPlayer() const override { return IsMyPlayer(); }
    void StartWaitTimer() override;

    static bool RunDown(float& timer, float dt);
    static void EndParticleEffect(VSmartPtr<VisParticleEffect_cl>& effect);

private:
    // Motions: the end of the animation ends the motion.
    void OnAnimationEnd() override { ClearMotion(); }

    std::map<int32_t, VisBaseEntity_cl*> m_attachedEntities;
    std::unique_ptr<CMoverEffectHandler_cl> m_pEffectHandler;
    bool m_motionHeld = false;
    CharacterRunningParts m_runningParts;
    CharacterIdentity m_identity;
    CharacterPhase m_phase{*this};
    CharacterStance m_stance;
    CharacterAbilities m_abilities;
    CharacterAction m_action{*this};
    CharacterActionData m_actionData{*this};
    CharacterActionTriggers m_actionTriggers{*this};
    CharacterCast m_cast{*this};
    CharacterCharge m_charge{*this};
    CharacterDivergence m_divergence;
    CharacterExtraInput m_extraInput{*this};
    CharacterReactionSkills m_reactionSkills{*this};
    CharacterSummons m_summons{*this};
    CharacterGrab m_grab{*this};
    CharacterLinks m_links;
    CharacterTrace m_trace;
    CharacterActionArea m_actionArea{*this};
    CharacterHitState m_hitState{*this};
    CharacterDeath m_death{*this};
    CharacterInvincibility m_invincibility{*this};
    CharacterSuperArmorBreak m_superArmorBreak{m_runningParts};
    CharacterCounterStance m_counterStance{*this};
    CharacterBreakableParts m_breakableParts;
    CharacterSlowTime m_slowTime{*this};
    CharacterDisplay m_display{*this};
    CharacterFade m_fade{*this};
    CharacterAura m_aura{*this};
    CharacterTargetMarks m_targetMarks{*this};
    CharacterTurn m_turn{*this};
    CharacterMovement m_movement{*this};
    CharacterMoveMotion m_moveMotion{*this};
    CharacterJump m_jump{*this};
    CharacterForcedMove m_forcedMove{*this};
    CharacterFallCheck m_fallCheck;
    CharacterMotionStop m_motionStop;
    CharacterIdle m_idle;
    CharacterCollision m_collision;
    CharacterStats m_stats{*this};
    CharacterEventBoxes m_eventBoxes{*this};
    CharacterGroundTarget m_groundTarget;
    CharacterInteraction m_interaction{m_runningParts};
    CharacterBuffs m_buffs{*this};
    CharacterEquipmentModels m_equipmentModels{*this};
};
