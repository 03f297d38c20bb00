#pragma once
// A monster of the world: a character made from its tb_Monster row. It answers its kind and grade from the
// row, keeps what its creation and the object manager set on it (summon kind and summoner, waypoint, the
// motion to start, the timer display value, the target display time) and loads its AI script. The kinds of
// monster (the defensive weapons among them) are engine classes of their own.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Physics/VisGroundProbeMemo.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CAi;
struct tb_Monster;
struct tb_Monster_Broken_Parts;
class VScriptInstance;

class CMonster : public CMoverEx
{
    V_DECLARE_DYNCREATE(CMonster)

public:
    static constexpr uint8_t kObjectTypeMonster = 2;
    static constexpr uint8_t kGradeBoss = 4;
    // The overhead display mode of a monster a current quest hunts.
    static constexpr int32_t kQuestMarkDisplay = 2;
    static constexpr uint8_t kKindBreakable = 1;
    static constexpr uint8_t kKindDefensiveWeapon = 5;
    static constexpr uint8_t kKindEscort = 6;
    static constexpr uint8_t kKindAltHpBar = 14;
    // A monster that no summon trigger made.
    static constexpr int32_t kNoSummonKind = -1;
    // Monsters of movement types 4 and 5 do their own turning: facing requests and the look-at leave them alone,
    // and their animations take the suffix of their side.
    static constexpr uint8_t kMovementOwnTurn1 = 4;
    static constexpr uint8_t kMovementOwnTurn2 = 5;

    CMonster();
    ~CMonster() override;

    // The monster reads its row (the fields it answers from are taken once); null forgets it.
    void InitFromTable(const tb_Monster* row);
    // The collision layer and group by the row (undying monsters on their own layer), whether the physics
    // controller moves the monster, and the event boxes of its table id.
    void SetupCollision();
    // In the local simulation a monster with a row takes fixed test stats (300 hit points).
    void ApplyTestStats();
    const tb_Monster* GetRow() const { return m_pRow; }
    // A count of the rows set on any monster, so that a reader of GetRow can tell that every answer stands.
    static uint32_t GetRowChanges() { return s_rowChanges; }
    // 0 without a row.
    uint8_t GetMonsterKind() const;
    // Lock-on and the aim take only a monster whose row marks it targetable; without a row, none.
    bool HasTargetableRow() const;
    // The summoner's object id; none for a monster nobody summoned.
    uint32_t GetOwnerID() const override { return Summons().GetOwnerID(); }
    // A row that does not mark the monster targetable keeps it out of the battle targets.
    bool IsUntargetable() const override;
    // -1 without a row.
    int32_t GetGrade() const;
    uint8_t GetDisplayFlags() const;
    uint8_t GetMapRegistration() const;
    bool IsBossMonster() const override { return IsBoss(); }
    bool IsBoss() const { return GetGrade() == kGradeBoss; }
    bool IsNotBoss() const { return !IsBoss(); }

    // ---- what the kind of the row makes of the monster (false without a row) ----
    bool IsBreakableObject() const { return IsOfKind(kKindBreakable); }
    bool IsKind2() const { return IsOfKind(2); }
    bool IsDefensiveWeapon() const { return IsOfKind(5); }
    bool IsKind6() const { return IsOfKind(6); }
    bool IsKind7() const { return IsOfKind(7); }
    bool IsKind8() const { return IsOfKind(8); }
    // Its AI always runs on this client.
    bool IsClientDriven() const { return IsOfKind(9); }
    bool IsSupportCompanion() const { return IsOfKind(10); }
    bool IsKind12() const { return IsOfKind(12); }
    bool IsFollowingOwner() const { return IsOfKind(13); }
    bool IsKind14() const { return IsOfKind(14); }
    // A countdown on its plate, which goes 10 s after the local player's last hit.
    bool IsTimedTarget() const { return IsOfKind(kKindTimedTarget); }
    // Kinds 1, 2 and 7 break apart when they die.
    bool HasBreakApart() const { return IsBreakableObject() || IsKind2() || IsKind7(); }
    bool IsUndying() const { return IsKind8() || IsSupportCompanion(); }
    // True when the movement type is below 2 and `grade` is at least the monster's.
    bool IsWeakerThanGrade(int32_t grade) const { return Movement().GetType() < 2 && grade >= GetGrade(); }

    // ---- values of the row (the neutral value without a row) ----
    float GetLinkEffectScale() const override;
    float GetLinkEffectOffsetZ() const override;
    uint16_t GetHitVFXID() const override;
    uint8_t GetTableValue28() const;
    // The row's target-frame type (1 or 3: the boss frame; 2: the elite frame unless the grade chose the boss
    // frame).
    uint16_t GetTableValue112() const;
    // The row's value taken at creation, which the target frame shows with the HP.
    uint16_t GetTargetPlateValue() const { return m_targetPlateValue; }
    // Own position raised by the row's head height (160 without a row).
    hkvVec3 GetHeadPosition() const override;
    // The marker plate over the monster (2 a quest target, 4 a monster of kind 6), made on the first call at the
    // head height + 50, and shown; nothing without a row or a head-up display.
    void UpdateHeadUpDisplay(int32_t markerType);
    // The plates the monster leaves behind when it goes: list kinds 3 and 5.
    static constexpr int32_t kOverheadLists[] = {3, 5};

    // ---- the AI that runs on this client (the offline mode, and monsters of kind 9) ----
    // Where the AI scripts lie, by name: every phase's and the fuzzy scripts.
    static constexpr const char* kAiScriptPath = "Scripts/AI/%s.lua";
    // Loads the script file as the monster's own script instance and makes a new controller for it, which the
    // script's "Initial_Normal" configures; false when the file does not load or "Initial_Normal" does not
    // answer 1, and then the controller and script the monster had stay.
    bool LoadAiScript(const char* fileName);
    // A new controller bound to the monster; the one it had goes.
    void CreateAi();
    void DestroyAi();
    CAi* GetAi() const { return m_pAi.get(); }
    bool HasAi() const { return static_cast<bool>(m_pAi); }
    // The controller's state, 0 without one.
    int32_t GetAiState() const;
    void ChangeAiState(int32_t state);
    // Whether the AI may decide this frame: it runs here, the monster is alive, free to act and not locked.
    bool IsCanAI() const;
    // Goes on to the phase after `phase`: its script, its names and stance, its body and the transition out.
    void ChangePhase(uint8_t phase) override;
    // The body of the parts row, with its effect description and action data when their files exist.
    void LoadActionData(uint32_t partsId);
    // The character particles' "always" effects switch from those of the old phase to those of the new one;
    // nothing without particles.
    void UpdatePhaseParticles(uint8_t oldPhase, uint8_t newPhase);
    // The first waypoint of the monster's walk (spawn code and the object manager give it).
    void SetWaypointID(int32_t waypointId);
    // A walk that ends on the follower's waypoint begins the wait there at once.
    void OnMoveEnded() override { Movement().Waypoint().OnOwnerArrived(GetPosition()); }

    // The frame's timed steps, after the AI: the kind-17 plate, a summon's lifetime and the countdown.
    void UpdateTimedSteps(float dt);
    void UpdateLifetime(float dt);
    void UpdateTimedTargetPlate();
    // A summon carries no target plate of its own.
    void RemoveTargetPlate();
    void UpdateCountdown();
    // Once a second: a standing monster of kind 0, 3 or 4 that the server has taken out of the local player's
    // sight goes on the local player's zombie list, whose entries the local player destroys. Then (for these kinds
    // only, while there is a local player) a monster standing above its ground is put down onto it.
    void UpdateZombieCheck(float dt);
    float m_fZombieCheckTime = 1.0f;
    // The ground last found below the monster: one that did not move asks the world again only when its ground
    // changed.
    VisGroundProbeMemo m_groundProbe;

    // The trigger's monster made by the client at the place, as this monster's summon playing the animation.
    void SummonAtPosition(const hkvVec3& position, int32_t spawnValue, int32_t monsterId, int32_t value1,
                          int32_t value2, const char* animation, uint8_t byte) override;

    // ---- timed summons ----
    // -1 an ordinary monster; 0 a summon that fades out when its time ends; 1 one that dies (local simulation).
    static constexpr int32_t kLifetimeNone = -1;
    static constexpr int32_t kLifetimeFade = 0;
    static constexpr int32_t kLifetimeDie = 1;
    void SetLifetime(int32_t mode, float seconds, float fadeOutTime);
    int32_t GetLifetimeMode() const { return m_iLifetimeMode; }
    // A summon that fades out when its time ends (mode 0) can no longer be hit, nor stand in anyone's way.
    int32_t GetHitEnable() const override { return m_iLifetimeMode; }
    float GetLifetimeRemaining() const { return m_fLifetimeRemaining; }
    bool IsInvisibleFadeStarted() const { return m_bInvisibleFadeStarted != 0; }
    // A summon whose fade to invisible has begun stays hidden.
    void SetVisiblePlayer(int32_t show) override;

    // ---- the local player's hits and the kind-17 target plate ----
    float GetLastLocalHitTime() const { return m_fLastLocalHitTime; }
    void SetCountdown(float seconds);
    float GetCountdown() const { return m_fCountdown; }

    // ---- aggro: damage per attacker and when it last hit ----
    struct AggroEntry
    {
        float damage = 0.0f;
        float lastHitTime = 0.0f;
    };
    using AggroTable = std::map<uint32_t, AggroEntry>;
    void AddAggro(uint32_t attackerId, int32_t damage);
    // The attacker of the most damage becomes the target (ties: the lower id); stale and far entries go.
    void PickTargetFromAggro();
    // Forgets the target's entry when its last hit is older than `time` or it stands farther than `distance`,
    // then chooses again.
    void ResetAggroIfStale(float distance, float time);
    const AggroTable& GetAggroTable() const { return m_aggro; }
    // Each hit then calls the scene script's "OnObjectStatus" with the monster.
    void SetNotifyToLua(bool notify);
    bool IsNotifyToLua() const;

    // ---- death ----
    // The death by the row's die type and the killing hit.
    // A knock-away death turns the fatal hit into a knock-down.
    void DecideDieType(HitResult& hit) override;
    // The push of a breaking monster; true when it breaks (or already broke).
    bool StartBreakApart(const HitResult& hit);
    bool IsBreakApartStarted() const { return m_bBreakApartStarted != 0; }
    void MessageFunction(int32_t id, intptr_t paramA, intptr_t paramB) override;
    // An undying monster dies only when `force` is set.
    void Die(MotionType motion, int32_t force) override;
    int32_t RealDie(MotionType motion) override;
    bool IsAnyOtherBossAlive() const;
    void OnSummonDied(uint32_t summonId);
    // Whether the object manager must still keep the dead monster for its fade.
    bool IsKeptForFade() const;
    // The name of a numbered death motion "B_Death_%02d" drawn from half the registered death motions; "" when
    // there is none to draw from.
    std::string DrawDeathMotionName() const;
    // The registered death motions: those of the death-stand type by index.
    int32_t GetDeathMotionCount() const;

    // ---- animations ----
    int32_t RegisterAnimations() override;
    // For monsters of fixed orientation the side of the coming skill ("_C", "_R", "_L"), used once.
    void AppendAnimSuffix(std::string& name) override;
    void SetSide(uint8_t side) { m_bySide = side; }
    uint8_t GetSide() const { return m_bySide; }
    bool HasTurnLeft() const { return m_bTurnLeft; }
    bool HasBigTurnLeft() const { return m_bBigTurnLeft; }

    // ---- what the AI moves and asks of the monster ----
    // Gives up its place around its target, then the character's destruction, then the controller goes.
    void Destroy() override;
    // ---- motions ----
    // While the monster lives, a held motion lock, a super-armour break under way (for anything but its own
    // motions) and a light hit straight after the break's end refuse the change.
    void ChangeMotion(MotionType motion, int32_t reset, int32_t mode) override;
    // After a part-break motion the local simulation queues the monster's change into its broken body; after
    // the phase transition the pending body is loaded between the two plays of the next motion.
    void ClearMotion() override;
    void StopMoving() override;
    // The target's position plus the offset the AI reserved for its skill; zero without AI or target.
    hkvVec3 GetSkillDestPos() const;
    // Puts on the row's body and extra parts; a monster of kind 11 also arms its breakable-part slots from the
    // broken-parts rows of its parts.
    void LoadDefaultItems();
    // The equipment slot of the monster's body.
    static constexpr uint8_t kBodyPartSlot = 3;
    // Puts on the monster parts row in the equipment slot as an item of the type: the body becomes the monster's
    // own mesh, another part an entity of its own. False without a row.
    bool LoadPart(uint32_t partsId, uint8_t slot, uint8_t itemType);
    // Seconds a gaze move keeps its look after the monster stopped.
    float GetGazeHoldTime() const { return m_fGazeHoldTime; }
    // The picked parts leave the interaction manager with the monster.
    void DeInitFunction() override;
    void PreThinkFunction() override;
    void ThinkFunction() override;
    // The plug-in's word on the ground under the monster: the height recorded is the ground's below it.
    void OnChangeGroundState(int32_t groundState) override;
    // Shows (false) or hides the monster's effects, and shows the monster.
    void SetHide(bool hide);
    // The hits of a skill's damage frame (the attack-target arrays) shown on their targets, in the monster's
    // name or, for a row whose damage counts as the owner's, in its owner's (CMonsterDamageFrame.cpp).
    void ApplySkillDamageFrame(int32_t skillId, int32_t eventIndex, int32_t count, const hkvVec3& position,
                               float yaw, int32_t combo, uint8_t finalHit) override;
    // 0 none, 1 super armour (red), 2 invincible (yellow); 0 for a row that never outlines.
    uint8_t GetOutlineLevel() const;
    uint8_t GetAppliedOutlineLevel() const { return m_byOutlineLevel; }
    const hkvVec3& GetOutlineColour() const { return m_vOutlineColour; }
    float GetOutlineThickness() const { return m_fOutlineThickness; }
    // Positions the server found wrong, reported back one a frame; false when none waits.
    void PushWrongPosInfo(const hkvVec3& position) { m_wrongPositions.push_back(position); }
    bool PopWrongPosInfo(hkvVec3& position);
    // Whether the monster's effects show: near enough to the local player, and a faded summon shows none.
    bool AreParticlesShown() const;
    // The frame's own steps of a loaded world, before and after the engine moves the monster.
    // A monster of kind 13 stands where its owner stands.
    void FollowOwner();
    // Sends the server a position it reported wrong.
    void ReportWrongPosition();
    void UpdateOutline();
    void UpdateForegroundReset();
    void UpdateParticleVisibility();
    // The controller steps only while the monster moves or is moved.
    void UpdatePhysicsStepping();
    // The hit points' damage, after which the AI counts the hit: its aggression and its escape.
    int32_t DamageProcessHP(uint32_t attackerId, int32_t damage, uint8_t flags, uint8_t hitPart) override;
    bool IsCanMove() override;
    // The movement motion while the monster walks to its move position; a monster whose AI runs here and that may
    // not move stops instead.
    bool UpdateMoveMotion() override;
    bool IsCanAttack() override;
    bool IsCanTurn() const;
    // The turn, then the head and upper body by the row's look-at mode: 1 pitches the upper body by how far the
    // monster still has to turn, 2 and 3 turn the head toward the target while it stands ready, 4 and above turn
    // the head by the bones of head-turn index mode - 4. Monsters that turn on their own (4, 5) do none of it.
    void UpdateTurn(float dt) override;
    // A general hit: the light hits and the knock-back (motions 15 to 17).
    static bool IsGeneralHitMotion(MotionType motion) { return motion >= eMotion_DamageL && motion <= eMotion_KnockBack; }
    // The motion of the animation that carries the monster into its next phase.
    bool IsPhaseTransitionMotion(MotionType motion) const;
    // Sets the pose; with the motion flag a standing monster plays the pose change.
    void ChangeBattlePose(uint8_t pose, int32_t playMotion);
    void ChangeBattlePose(uint8_t pose) override { ChangeBattlePose(pose, 0); }
    // Mode 0 turns at once, 1 too unless the monster turns on its own, 3 only sets the destination yaw; the other
    // modes wait while a super-armour break starts.
    void SetDirection(float yaw, int32_t mode);
    // A monster that never turns (movement type 2), or one whose action holds its facing (action kind 8).
    bool IsTurnForbidden() const;
    // A monster that never turns (movement type 2) or turns on its own (4 and 5) is not turned to a point.
    void SetDirectionTo(const hkvVec3& point) override;
    // Gives up the place the monster held around its old target and takes the new one (kNoObjectID: none).
    void ChangeTarget(uint32_t targetId);
    // ---- attacks (CMonsterAttack.cpp) ----
    // Only while the AI runs here: starts the skill whose id the mover holds as its current skill, may roll its
    // follow-up skill and tells the server; false otherwise or without its row.
    bool ActionAttack();
    // A monster's abilities are the server's (or the test stats); only the think's one-second timer restarts.
    void CalcAbility() { m_fZombieCheckTime = 1.0f; }
    // The damage frame's step of the current skill: the attack judgment of its event.
    void ActionProcess(int16_t eventIndex) override { ProcessAttackEvent(eventIndex); }
    bool ProcessAttackEvent(int16_t eventIndex);
    // Offline the attack that ends a buff is judged and applied here.
    void ClearBuffProcess(uint32_t skillId, const ActionTrigger* trigger, const hkvVec3& position) override;
    // The break counter of the current action first, then the character's reaction and the AI's.
    void DamageReaction(HitResult& hit) override;
    // Damage taken during an action that breaks under damage; true when the action broke.
    bool CountActionBreak(HitResult& hit);
    // After the action timers: a rolled follow-up skill starts at its action's execution point.
    void UpdateActionTime(float dt) override;
    uint32_t GetNextActionID() const { return m_uNextActionID; }
    uint32_t GetNextSkillID() const { return m_uNextSkillID; }
    void SetNextSkill(uint32_t actionId, uint32_t skillId) { m_uNextActionID = actionId, m_uNextSkillID = skillId; }
    // Kind 11 changes the monster into another one, kind 16 moves it by its skill (local simulation only); the
    // rest is the character's (whose answer it gives).
    int32_t ActionBufferProcess(tagACTION_BUFFER& entry) override;
    uint8_t GetMovementType() const { return Movement().GetType(); }
    uint8_t GetReactionClass() const;
    uint8_t GetBuffImmunity() const override;
    int32_t GetMonsterType() const override;
    // Gives up the place held around the current target and takes the caster as the target.
    void ForceTarget(uint32_t casterId) { ChangeTarget(casterId); }
    // The monster's skill id of skill number index + 1 (index 0 to 9); 0 without a row.
    uint32_t GetSkillId(int32_t index) const;
    // Bit 1: a front gaze animation exists; bit 2: a side one.
    uint8_t GetGazeFlags() const;
    float GetTimeSinceSpawn() const;
    int32_t m_iHitCount = 0;

    // Whether the monster is still fading out: the break-apart's fade for kind 1, else the body fade.
    bool IsFading() const;
    // Kind 1 (a breakable object) has no target plate on the screen.
    bool IsTargetPlateExcluded() const { return GetMonsterKind() == kKindBreakable; }
    // Target plates: an escort (kind 6) always shows its name and HP bar, kind 14 has the other HP bar and a
    // timed target (kind 17) none.
    bool IsEscort() const { return IsOfKind(kKindEscort); }
    bool UsesAltHpBar() const { return IsOfKind(kKindAltHpBar); }
    bool HidesHpBar() const { return IsOfKind(kKindTimedTarget); }
    // Whether the camera may make the monster see-through while it blocks the view: a row that allows it.
    bool IsCameraFadeAllowed() const;
    // True draws the monster in the foreground at once; false leaves it there until its alpha is back at 1.
    void SetAlwaysInForeground(bool value);
    bool IsAlwaysInForeground() const { return m_bAlwaysInForeground != 0; }
    bool IsForegroundResetPending() const { return m_bForegroundResetPending != 0; }

    int32_t m_iSummonKind = kNoSummonKind;
    // Seconds the target display stays; above 0 while it shows.
    float m_fTargetDisplayTime = 0.0f;
    int32_t m_iWaypointID = 0;
    float m_fTimerValue = 0.0f;
    int32_t m_iStat1 = 0;

    // What a summon takes over from the trigger that made it: whether and where it follows its owner (in the
    // owner's frame), whether it fades away, two values handed on and a setting byte.
    struct SummonValues
    {
        uint8_t follow = 0;
        hkvVec3 followOffset;
        uint8_t fadeAway = 0;
        float handedFloat = -1.0f;
        int32_t handedInt = 0;
        uint8_t setting = 0;
        // Seconds the summon has left; 0 for no end.
        float life = 0.0f;
    };
    SummonValues m_summon;
    void SetSummonSetting(uint8_t setting) { m_summon.setting = setting; }
    // A summon that fades out with its owner.
    bool IsFadeWithOwner() const override { return m_summon.fadeAway != 0; }

protected:
    // A reaction skill is the monster's attack.
    void StartReactionSkill(uint32_t skillId) override;

private:
    static constexpr uint8_t kKindTimedTarget = 17;
    bool IsOfKind(uint8_t kind) const;
    void RegisterStanceAnimations();
    bool IsBattleStartShown() const;
    // The break-apart death: the broken body and its motion; false when it has no death motion to play.
    bool PlayBreakApartDeath();
    void DropBodyForBrokenOne();
    // The entities of the second and third parts (equipment slots 4 and 5) leave the interaction manager.
    void ReleasePickedParts();
    void ArmBreakPart(const tb_Monster_Broken_Parts& row);
    // A dead monster's rim light, world-space panels and target plate go.
    void ReleaseDeathDisplays();
    // The local simulation's drop of a killed monster.
    void LeaveLocalDrop() const;
    int32_t RegisterRunWithFallback(int32_t index, const char* name, int32_t battle);
    void ApplyMovingInput(const ActionTrigger* trigger);
    void ApplyJudgedHits(const tb_Skill& row, const AttackJudgmentTrigger& event, int32_t eventIndex, uint8_t count,
                         const hkvVec3& origin);
    // A monster standing above the ground it stands on is put down onto it.
    void SnapToGround();

    const tb_Monster* m_pRow = nullptr;
    static inline uint32_t s_rowChanges = 0;
    uint16_t m_targetPlateValue = 0;
    // Engine time of the last damage frame: its hit sound plays once a time step.
    float m_fLastDamageFrameTime = -1.0f;
    VSmartPtr<VScriptInstance> m_spAiScript;
    std::unique_ptr<CAi> m_pAi;
    float m_fSpawnTime = 0.0f;
    uint8_t m_bForegroundResetPending = 0;
    uint8_t m_bAlwaysInForeground = 0;
    AggroTable m_aggro;
    float m_fLastLocalHitTime = 0.0f;
    int32_t m_iLifetimeMode = kLifetimeNone;
    float m_fLifetimeRemaining = -1.0f;
    float m_fFadeOutTime = 0.0f;
    uint8_t m_bInvisibleFadeStarted = 0;
    uint8_t m_bBreakApartStarted = 0;
    float m_fCountdown = 0.0f;
    float m_fCountdownTickTime = 0.0f;
    uint8_t m_bySide = 0;
    uint8_t m_byOutlineLevel = 0;
    hkvVec3 m_vOutlineColour;
    float m_fOutlineThickness = 0.012f;
    std::vector<hkvVec3> m_wrongPositions;
    uint8_t m_bParticlesHidden = 0;
    bool m_bTurnLeft = false;
    bool m_bBigTurnLeft = false;
    float m_fGazeHoldTime = 0.0f;
    uint32_t m_uNextActionID = 0;
    uint32_t m_uNextSkillID = 0;
};
