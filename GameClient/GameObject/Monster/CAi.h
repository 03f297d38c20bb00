#pragma once
// The controller that makes a monster act on its own where this client runs its AI: a state machine whose
// states, transitions, conditions and tuning values its Lua AI script registers. The monster creates one with
// its AI script, runs the script's "Initial_Normal" between Initialize and FinishSetup, and updates it every
// frame; the controller decides once per decision interval and otherwise only advances its clocks. It reads
// and moves its monster through the owner link and finds every other object again by id at each use.
#include "GameClient/GameObject/Monster/AiConstants.h"
#include "GameClient/GameObject/Monster/CAiCondition.h"
#include "GameClient/GameObject/Monster/CAiStateVars.h"
#include "GameClient/GameObject/Monster/CAiTransition.h"
#include "Platform/Engine/hkvVec3.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CAiFsm;
class CMonster;
class CMover;
class CMoverEx;
struct tb_Skill;

// One entry of a fuzzy kind: a ramp from low to high over a variable, weighted.
struct CAiFuzzyCondition
{
    int32_t variable = 0;
    float weight = 0.0f;
    float low = 0.0f;
    float high = 0.0f;
    int32_t param = 0;
};

class CAi
{
public:
    // The six kinds of battle action the fuzzy choice picks among, in their order.
    static constexpr int32_t kActionKindCount = 6;
    static constexpr float kNoClock = -1.0f;
    // The monster kinds that guard their master (a summon or a guard) and the kind that guards the local player.
    static constexpr uint8_t kKindSummon = 8;
    static constexpr uint8_t kKindLocalAi = 9;
    static constexpr uint8_t kKindGuard = 10;

    CAi();
    ~CAi();
    CAi(const CAi&) = delete;
    CAi& operator=(const CAi&) = delete;

    // ---- life ----
    // Binds the monster and builds the state machine with the built-in states; 0 without a monster.
    int32_t Initialize(CMonster* monster);
    // Releases the state machine and every condition list and forgets the monster; Initialize binds again.
    void Destroy();
    // After the script's "Initial_Normal": the fuzzy script, the fuzzy weights and the battle action weights.
    void FinishSetup();
    // Carries the running values of the controller this one replaces over (a new phase's script).
    void CopySettings(const CAi& previous);
    void Update(float seconds);
    void ChangeAiState(int32_t state);
    // Starts the machine in the state (the monster, once the script has configured the controller).
    void StartState(int32_t state);
    CMonster* GetOwner() const { return m_pOwner; }
    CAiFsm* GetFsm() const { return m_pFsm.get(); }
    int32_t GetCurrentState() const;

    // ---- what the state machine asks ----
    int32_t GetConditionIntData(uint16_t index, int32_t param);
    float GetConditionFloatData(uint16_t index, int32_t param);
    bool HasIntVariable(int32_t index) const;
    bool HasFloatVariable(int32_t index) const;
    void OnStateChanged();
    // Gives the state its built-in actions; a state without any gets no record.
    void RegisterStateFunctions(int32_t state);

    // ---- registration (the script interface) ----
    void RegisterConditions(int32_t state, int32_t next, int32_t variable, const char* op, float value1,
                            float value2, int32_t group);
    void RegisterConditionsEx(int32_t state, int32_t next, int32_t variable, const char* op, const char* value1,
                              const char* value2, int32_t group);
    void CombineReservedConditions(int32_t state, int32_t next, const int32_t (&slots)[5]);
    void RegisterSkillConditions(int32_t skill, int32_t variable, const char* op, float value1, float value2,
                                 int32_t group);
    void RegisterActionAfterSkill(int32_t skill, int32_t next, int32_t variable, const char* op, float value1,
                                  float value2, int32_t group);
    void RegisterCancelSkillConditions(int32_t variable, const char* op, float value1, float value2);
    void SetReservedCondition(int32_t slot, int32_t variable, const char* op, float value1, float value2);
    void RegisterFuzzyConditions(int32_t kind, int32_t variable, float weight, float low, float high,
                                 int32_t param);
    void RegisterStateVars(int32_t state, int32_t stateVar, int32_t first, int32_t second);
    const CAiStateVars* FindStateVars(int32_t state) const;
    // The condition the registrations build from the script's values; null for an unknown operator.
    std::unique_ptr<CAiCondition> MakeCondition(int32_t variable, const char* op, float value1, float value2) const;
    static int32_t OperatorCode(const char* op);

    // ---- parameters ----
    void SetAiCheckTime(float seconds) { m_fDecisionInterval = seconds; }
    void SetFirstAttacker(int32_t flag, float interval);
    void SetFindEnemyInfo(int32_t flag, float interval, float distance);
    void SetTakeTargetInfo(float distance) { m_settings.takeTargetDistance = distance; }
    void SetTargetLostInfo(float distance) { m_settings.targetLostDistance = distance; }
    void SetReturnDistance(float distance) { m_settings.returnDistance = distance; }
    void SetRequestHelpInfo(int32_t requests, float range, int32_t tableId, int32_t supporters);
    void SetRunawayCount(int32_t count) { m_settings.runawayCount = count; }
    void SetRunawayHP(int32_t percent) { m_settings.runawayHP = percent; }
    void SetRunawayInfo(int32_t percent, int32_t count, float a, float b);
    void SetDmgAggressive(int32_t chance, float value);
    void SetDmgAggroReset(float time, float distance);
    float GetAggroResetTime() const { return m_settings.aggroResetTime; }
    float GetAggroResetDistance() const { return m_settings.aggroResetDistance; }
    void SetIdleMotionInfo(int32_t kind, float value);
    void SetCommonAction(int32_t index, const char* name);
    void SetDeathAction(const char* name) { m_strDeathAction = name ? name : ""; }
    void SetFuzzyScript(const char* name) { m_strFuzzyScript = name ? name : ""; }
    void SetEscapeInfo(float hits, int32_t chance, float a, float b, float calmTime, uint8_t kind,
                       const char* value);
    void SetSkillGroupRate(const int32_t (&rates)[AiLimits::kSkillGroupCount]);
    void SetSkillGroupInfo(int32_t group, int32_t order, int32_t skill1, int32_t skill2, int32_t skill3);
    // The setters whose values nothing reads keep them for the controller that follows.
    struct StoredOnly
    {
        float skillRetryTime = 2.0f;
        std::array<float, 2> moveInfoToTarget{};
        std::array<float, 3> gaze{0.0f, 100.0f, 200.0f};
        std::array<float, 4> gazeInfo{1.0f, 5.0f, 100.0f, 200.0f};
        std::array<int32_t, 2> gazeAngle{5, 20};
        int32_t gazeForceMove = 0;
        std::array<float, 4> patrolInfo{1.0f, 10.0f, 100.0f, 300.0f};
        float patrolAngle = 0.0f;
        float runDistance = 700.0f;
        std::array<float, 2> chaseInfo{1.0f, 0.0f};
        std::array<float, 2> moveBackInfo{1.0f, 0.0f};
        std::array<float, 2> protectInfo{};
        float dmgAggressiveValue = 0.0f;
        std::array<float, 2> runawayValues{};
        std::array<float, 2> escapeValues{};
    };
    StoredOnly& Stored() { return m_settings.stored; }

    // ---- behaviour shared by the states ----
    void ClearTarget();
    void FindEnemy();
    void CheckFirstAttack(float seconds);
    // The target the monster holds, looked up again; null without one.
    CMoverEx* GetTarget() const;

    // ---- movement planners: 0 cannot move, 1 no path, 2 a move started ----
    int32_t MoveInDistanceBand(const CMover& target, float minDistance, float maxDistance, float minStep,
                               float maxStep, int32_t side);
    int32_t MoveAroundTarget(const CMover& target, float minDistance, float maxDistance, int32_t minAngle,
                             int32_t maxAngle, bool relative, int32_t randomSign);
    int32_t MoveAlongArc(const CMover& target, float minDistance, float maxDistance, int32_t minAngle,
                         int32_t maxAngle, bool relative, int32_t randomSign);
    int32_t MoveToPosition(const hkvVec3& from, const hkvVec3& to, bool run);
    void ApproachTargetSide(CMover& target, float minDistance, float maxDistance, float minAngle, float maxAngle);
    bool CheckReturnDistance();
    float UpdateMovedDistance();

    // ---- skills, fuzzy choice and damage ----
    float GetCoolTime(uint32_t group) const;
    void StartCoolTime(const tb_Skill* skill);
    void OrderSkillGroups();
    int32_t SelectSkillInGroup(int32_t group);
    bool CheckSkillUse(int32_t index, int32_t group);
    int32_t CheckActionAfterSkill(int32_t index, int32_t group);
    bool CheckCancelSkill();
    bool TryStartSkill();
    void SelectAction();
    float GetFuzzyScore(int32_t kind);
    void OnDamage();
    void CountEscapeHit(float hits);
    void UpdateEscapeCalm(float seconds);
    void GetDebugText(std::string& text1, std::string& text2) const;
    const std::array<int32_t, kActionKindCount>& GetLastFinals() const { return m_arrLastFinals; }
    float GetEscapeCounter() const { return m_fEscapeCounter; }
    // The monster's skill row of skill number index + 1; null when it has none.
    const tb_Skill* MonsterSkill(int32_t index) const;

    // ---- state actions ----
    void EnterWait();
    void UpdateWait(float seconds);
    void EnterSelectAction();
    void UpdateSelectAction(float seconds);
    void IdleStance(float seconds);
    void DoNothing() {}
    void UpdateNothing(float) {}
    void EnterCommonAction(int32_t index);
    template <int32_t Index> void EnterCommonActionOf() { EnterCommonAction(Index); }
    template <int32_t Group> void EnterSkillGroup() { UseSkillGroup(Group); }
    void UpdateCommonAction(float seconds);
    void EnterSuicide();
    void EnterRequestHelp();
    void EnterReturn();
    void UpdateReturn(float seconds);
    void ExitReturn();
    void EnterPatrol();
    void UpdatePatrol(float seconds);
    void StopMovingIfMoving();
    void EnterBattleMove();
    void UpdateBattleMove(float seconds);
    void EnterGaze();
    void UpdateGaze(float seconds);
    void ExitGaze();
    void EnterMove();
    void UpdateMove(float seconds);
    void EnterRunaway();
    void UpdateRunaway(float seconds);
    void EnterRequestSupport();
    void UpdateRequestSupport(float seconds);
    void UseSkillGroup(int32_t group);
    void UpdateSkillAttack(float seconds);
    void EndSkillAttack();

    // ---- values the tests and the debug display read ----
    float GetDecisionInterval() const { return m_fDecisionInterval; }
    float GetStateClock() const { return m_fStateClock; }
    float GetLifeTime() const { return m_fLifeTime; }
    float GetHealthAtEntry() const { return m_fHealthAtEntry; }
    const hkvVec3& GetApproachDest() const { return m_vApproachDest; }
    // Where around its target the monster's chosen skill is to be used from.
    const hkvVec3& GetReservedOffset() const { return m_vReservedOffset; }
    int32_t GetRequestHelpCount() const { return m_settings.requestHelpCount; }
    const CAiTransition* GetSkillList(int32_t skill) const;
    const CAiTransition* GetGroupSkillList(int32_t group, int32_t skill) const;
    const CAiTransition* GetAfterSkillList(int32_t group, int32_t skill) const;
    const CAiTransition* GetCancelSkillList() const;
    // Null for a slot outside 0 … 19 or one the script never set.
    const CAiCondition* GetReservedCondition(int32_t slot) const;
    const std::vector<CAiFuzzyCondition>* GetFuzzyConditions(int32_t kind) const;
    const std::string& GetCommonAction(int32_t index) const;
    int32_t GetActionWeight(int32_t kind) const { return m_arrActionWeight[static_cast<size_t>(kind)]; }
    int32_t GetActionKindCount() const { return m_iActionKindCount; }
    int32_t GetCurrentSkillIndex() const { return m_iCurSkillIndex; }

    struct SkillGroup
    {
        int32_t rate = 0;
        int32_t order = eSKILL_SORT_TYPE_SEQUENCE;
        std::array<int32_t, AiLimits::kSkillsPerGroup> skills{};
        int32_t cursor = 0;
    };
    const SkillGroup& GetSkillGroup(int32_t group) const { return m_arrSkillGroups[static_cast<size_t>(group)]; }

private:
    // The mover's escape damage for that long after an escape.
    void ApplyEscape(float seconds);
    struct ConditionLists;
    struct CoolTime
    {
        uint32_t milliseconds = 0;
        float start = 0.0f;
        float end = 0.0f;
    };
    // The values a new phase's controller takes over from the one it replaces.
    struct Settings
    {
        float takeTargetDistance = 0.0f;
        float targetLostDistance = 0.0f;
        float returnDistance = 20000.0f;
        bool firstAttacker = false;
        float firstAttackInterval = 1.0f;
        int32_t requestHelpCount = 0;
        float helpRange = 1500.0f;
        int32_t supporterTableId = 0;
        int32_t maxSupporters = 1;
        int32_t runawayCount = 0;
        int32_t runawayHP = 0;
        int32_t dmgAggressive = 0;
        float aggroResetTime = 0.0f;
        float aggroResetDistance = 0.0f;
        float escapeHits = 0.0f;
        int32_t escapeChance = 0;
        float escapeCalmTime = 0.0f;
        uint8_t escapeKind = 0;
        int32_t escapeValue = 0;
        StoredOnly stored;
    };

    int32_t (CAi::*IntVariable(int32_t index) const)(int32_t);
    float (CAi::*FloatVariable(int32_t index) const)(int32_t);
    void CheckLifeTime();
    int32_t ChooseNextState(const CAiStateVars& vars) const;
    int32_t HealthPercent(const CMoverEx& mover) const;
    float DistanceTo(const CMover& mover) const;
    int32_t CountNear(const hkvVec3& centre, int32_t radius, bool friends, bool enemies, bool players) const;
    bool TestConditions(const CAiTransition& list);
    void StartMove(const std::vector<hkvVec3>& path, bool run, bool turn);
    struct ArcRequest
    {
        float minDistance;
        float maxDistance;
        int32_t minAngle;
        int32_t maxAngle;
        bool relative;
        int32_t randomSign;
    };
    struct ArcPlan
    {
        std::vector<hkvVec3> path;
        float rest = 0.0f;
        float radius = 0.0f;
        hkvVec3 direction;
    };
    // The first of up to seven attempts that finds a path to a point on the circle around the target, turned
    // at most 45 degrees per 1x the radius the monster stands away (two at most); the rest of the angle is left.
    bool PlanAroundTarget(const CMover& target, const ArcRequest& request, ArcPlan& plan) const;
    int32_t RequestPath(const hkvVec3& from, const hkvVec3& to, std::vector<hkvVec3>& points) const;
    void TakeTargetSlot(CMover& target, int32_t slot);
    void ReleaseTargetSlot(CMover* target);

    // ---- variable functions ----
    int32_t VarIsTarget(int32_t);
    float VarTargetDistance(int32_t);
    float VarTargetDistanceCapsule(int32_t);
    int32_t VarTargetNumber(int32_t);
    float VarTargetDirection(int32_t);
    float VarCreationPosDistance(int32_t);
    float VarStateTime(int32_t);
    int32_t VarIsAttack(int32_t);
    int32_t VarHealth(int32_t);
    int32_t VarIsChangeHP(int32_t);
    int32_t VarRandom(int32_t);
    int32_t VarRandomPrevalue(int32_t);
    int32_t VarIsMoving(int32_t);
    int32_t VarTargetHealth(int32_t);
    int32_t VarRequestHelpNum(int32_t);
    int32_t VarRunawayNum(int32_t);
    int32_t VarMonsterCount(int32_t);
    int32_t VarSpawnMonsterCount(int32_t);
    int32_t VarPreSkillDamageCount(int32_t);
    int32_t VarTargetSkill(int32_t);
    int32_t VarTargetState(int32_t);
    int32_t VarTargetDamageState(int32_t);
    int32_t VarTargetMoveState(int32_t);
    int32_t VarTargetBuffIndex(int32_t);
    int32_t VarTargetAttacker(int32_t);
    int32_t VarTargetCombo(int32_t);
    float VarTargetLook(int32_t);
    int32_t VarPatrolState(int32_t);
    float VarLastSkillTime(int32_t);
    float VarLastDamageTime(int32_t);
    float VarSpawnTime(int32_t);
    float VarActivateTime(int32_t);
    float VarGuardDistance(int32_t);
    float VarGuardDistanceCapsule(int32_t);
    int32_t VarGuardHealth(int32_t);
    int32_t VarGuardFriendCount(int32_t);
    int32_t VarGuardEnemyCount(int32_t);
    float VarGlobalCoolTime(int32_t);
    float VarGroupCoolTime(int32_t);
    float VarSkillCoolTime(int32_t);
    float VarFuzzy(int32_t);
    float VarStateEndTime(int32_t);
    int32_t VarStateFailCount(int32_t);
    int32_t VarFriendCount(int32_t);
    int32_t VarEnemyCount(int32_t);
    int32_t VarAggroCount(int32_t);
    int32_t VarHitCount(int32_t);
    float VarMoveDistAfterSkill(int32_t);
    int32_t VarUserCount(int32_t);
    CMoverEx* GuardedMover() const;

    friend struct CAiVariableRows;
    friend struct CAiStateRows;

    CMonster* m_pOwner = nullptr;
    std::unique_ptr<CAiFsm> m_pFsm;
    std::unique_ptr<ConditionLists> m_pLists;
    std::map<int32_t, CAiStateVars> m_mapStateVars;
    Settings m_settings;

    // ---- clocks ----
    float m_fDecisionClock = 0.0f;
    float m_fDecisionInterval = 1.0f;
    float m_fStateClock = 0.0f;
    float m_fActivateClock = 0.0f;
    float m_fFirstAttackClock = 0.0f;
    float m_fLastSkillClock = kNoClock;
    float m_fLastDamageClock = kNoClock;
    float m_fFuzzyClock = 1.0f;
    float m_fFuzzyInterval = 1.0f;
    float m_fFacingClock = 0.0f;
    float m_fLifeTime = kNoClock;
    std::array<float, FSMSTATES_MAX> m_arrStateEndTime{};
    std::array<int32_t, FSMSTATES_MAX> m_arrStateFailCount{};

    // ---- copied from the current state's variables ----
    float m_fMoveDistMin = 0.0f;
    float m_fMoveDistMax = 0.0f;
    float m_fTargetDistMin = 0.0f;
    float m_fTargetDistMax = 0.0f;
    float m_fAngleMin = 0.0f;
    float m_fAngleMax = 0.0f;

    // ---- movement ----
    float m_fMovedDistance = 0.0f;
    float m_fBestDistance = 0.0f;
    hkvVec3 m_vLastPos;
    hkvVec3 m_vApproachDest;
    hkvVec3 m_vAimPoint;
    hkvVec3 m_vReservedOffset;
    float m_fProgressClock = 0.0f;
    float m_fReplanClock = 0.0f;
    float m_fApproachClock = 0.0f;
    bool m_bPatrolClamped = false;
    int32_t m_iRememberedAnimation = -1;

    // ---- battle ----
    float m_fHealthAtEntry = 0.0f;
    int32_t m_iPrevRandom = 1;
    int32_t m_iPreSkillDamageCount = 0;
    const tb_Skill* m_pCurSkill = nullptr;
    int32_t m_iCurSkillGroup = -1;
    int32_t m_iCurSkillIndex = -1;
    bool m_bSkillStarted = false;
    float m_fGlobalCoolEnd = 0.0f;
    std::map<uint32_t, CoolTime> m_mapCoolTime;
    bool m_bSkillGroupsConfigured = false;
    std::array<SkillGroup, AiLimits::kSkillGroupCount> m_arrSkillGroups{};
    float m_fEscapeCounter = 0.0f;
    float m_fEscapeCalmClock = 0.0f;

    // ---- names and fuzzy data ----
    std::array<std::string, AiLimits::kCommonActionCount> m_strCommonActions{};
    std::string m_strDeathAction;
    std::string m_strFuzzyScript;
    struct FuzzyKind
    {
        float score = 0.0f;
        std::vector<CAiFuzzyCondition> conditions;
    };
    std::array<FuzzyKind, eFUZZY_MAX> m_arrFuzzy{};
    std::array<int32_t, kActionKindCount> m_arrActionWeight{};
    std::array<bool, kActionKindCount> m_arrActionWeighted{};
    int32_t m_iActionKindCount = 0;
    std::array<int32_t, kActionKindCount> m_arrLastFinals{};
};
