// The controller's life, its per-frame step, what happens around every change of state, and the registrations
// its AI script makes.
#include "GameClient/GameObject/Monster/CAi.h"

#include "GameClient/GameObject/Monster/CAiFsm.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/RandomRange.h"
#include "GameClient/System/GameScriptManager.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/OS/Random.h"
#include "Platform/OS/WinFormat.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// Skills are numbered from 1 in scripts and stored from 0, so skill 1 is at index 0; groups count
// from 0 in both. The lists own their conditions.
struct CAi::ConditionLists
{
    std::array<CAiTransition, AiLimits::kSkillCount> skill;
    std::array<std::array<CAiTransition, AiLimits::kSkillCount>, AiLimits::kSkillGroupCount> groupSkill;
    std::array<std::array<CAiTransition, AiLimits::kSkillCount>, AiLimits::kSkillGroupCount> afterSkill;
    CAiTransition cancel;
    // Shared by every transition that combines them; a slot the script never set is none, and a transition
    // combining it leaves it out.
    std::array<std::unique_ptr<CAiCondition>, AiLimits::kReservedConditionCount> reserved;
};

namespace
{
// The variables whose second value is the parameter of their reader, never a random bound.
constexpr int32_t kParameterised[] = {FSMVAR_TARGET_BUFF_INDEX, FSMVAR_GUARD_FRIEND_COUNT, FSMVAR_GUARD_ENEMY_COUNT,
                                      FSMVAR_GROUP_COOLTIME,    FSMVAR_SKILL_COOLTIME,     FSMVAR_STATE_END_TIME,
                                      FSMVAR_STATE_FAIL_COUNT,  FSMVAR_FRIEND_COUNT,       FSMVAR_ENEMY_COUNT,
                                      FSMVAR_USER_COUNT};

// The states Initialize gives their built-in actions, in this order.
constexpr int32_t kBuiltInStates[] = {FSMSTATES_WAIT,        FSMSTATES_PATROL,     FSMSTATES_SELECT_ACTION,
                                      FSMSTATES_BATTLE_WAIT, FSMSTATES_MOVE,       FSMSTATES_BATTLE_MOVE,
                                      FSMSTATES_GAZE,        FSMSTATES_ATTACK_SKILL1, FSMSTATES_RETURN,
                                      FSMSTATES_RUNAWAY};

// The default next states after a life time.
struct DefaultNext
{
    int32_t state;
    int32_t next;
};
// Each entry is registered with weight 0. Alone it is still taken, because ChooseNextState returns
// a single entry without drawing. Once a script adds a weighted next state, the default is no
// longer drawn unless the script gives it a weight too.
constexpr DefaultNext kDefaultNextStates[] = {
    {FSMSTATES_PATROL, FSMSTATES_WAIT},
    {FSMSTATES_BATTLE_WAIT, FSMSTATES_SELECT_ACTION},
    {FSMSTATES_BATTLE_MOVE, FSMSTATES_SELECT_ACTION},
    {FSMSTATES_GAZE, FSMSTATES_SELECT_ACTION},
    {FSMSTATES_ATTACK_SKILL1, FSMSTATES_SELECT_ACTION},
    {FSMSTATES_ATTACK_SKILL1 + 1, FSMSTATES_SELECT_ACTION},
    {FSMSTATES_ATTACK_SKILL1 + 2, FSMSTATES_SELECT_ACTION},
    {FSMSTATES_ATTACK_SKILL1 + 3, FSMSTATES_SELECT_ACTION},
    {FSMSTATES_ATTACK_SKILL1 + 4, FSMSTATES_SELECT_ACTION},
    {FSMSTATES_ATTACK_SKILL1 + 5, FSMSTATES_SELECT_ACTION},
    {FSMSTATES_ATTACK_SKILL1 + 6, FSMSTATES_SELECT_ACTION},
    {FSMSTATES_ATTACK_SKILL1 + 7, FSMSTATES_SELECT_ACTION},
    {FSMSTATES_ATTACK_SKILL1 + 8, FSMSTATES_SELECT_ACTION},
    {FSMSTATES_ATTACK_SKILL10, FSMSTATES_SELECT_ACTION},
    {FSMSTATES_REQUESTHELP, FSMSTATES_SELECT_ACTION},
    {FSMSTATES_REQUEST_SUPPORT, FSMSTATES_SELECT_ACTION},
    {FSMSTATES_RUNAWAY, FSMSTATES_SELECT_ACTION},
    {FSMSTATES_RETURN, FSMSTATES_WAIT},
};

// The state of each battle action kind, in kind order.
constexpr int32_t kActionKindStates[CAi::kActionKindCount] = {
    FSMSTATES_ATTACK, FSMSTATES_BATTLE_MOVE, FSMSTATES_RUNAWAY, FSMSTATES_REQUESTHELP, FSMSTATES_GAZE,
    FSMSTATES_BATTLE_WAIT};

// A text's position plus one is its operator code, so the order must stay in step with the
// CONDITION_ values: "=" is 1 and "&=" is 8.
constexpr const char* kOperatorTexts[] = {"=", "!=", ">", "<", "&", "<>", "!<>", "&="};

bool IsParameterised(int32_t variable)
{
    for (int32_t v : kParameterised)
        if (v == variable) return true;
    return false;
}

// A script's value as an integer threshold: the nearest whole number, halves upward.
int32_t RoundToInt(float value)
{
    return static_cast<int32_t>(std::floor(value + 0.5f));
}

// A script's decimal text as an integer (0 for none).
int32_t ScriptInteger(const char* text)
{
    return text ? static_cast<int32_t>(std::strtol(text, nullptr, 10)) : 0;
}

// The whole text must be consumed: "12" passes, while "12.5" stops at the point and fails. A text
// without digits leaves the end at its start and fails as well.
bool IsDecimal(const char* text)
{
    if (!text || !*text) return false;
    char* end = nullptr;
    std::strtol(text, &end, 10);
    return end && *end == '\0';
}
} // namespace

CAi::CAi() = default;

// Defined here, where ConditionLists and CAiFsm are complete types, as the unique pointers need
// when they delete them.
CAi::~CAi() = default;

// Returns 0 and changes nothing without a monster, otherwise 1. The state machine and the lists
// are made before anything is registered, because the registration methods return early without
// them.
int32_t CAi::Initialize(CMonster* monster)
{
    if (!monster) return 0;
    m_pOwner = monster;
    m_fHealthAtEntry = monster->Stats().GetHP();
    m_pFsm = std::make_unique<CAiFsm>(*this);
    m_pLists = std::make_unique<ConditionLists>();
    for (int32_t state : kBuiltInStates) RegisterStateFunctions(state);
    // The defaults go in before the script's own registrations, so a later value for the same
    // state replaces the default pair.
    for (const DefaultNext& entry : kDefaultNextStates) RegisterStateVars(entry.state, STATEVAR_NEXT_STATE, entry.next, 0);
    return 1;
}

void CAi::Destroy()
{
    // The state machine goes first, since its transitions share the reserved conditions that the
    // lists own. Afterwards the null pointers turn Update, ChangeAiState and most registrations
    // into no-ops.
    m_pFsm.reset();
    m_pLists.reset();
    m_pOwner = nullptr;
}

int32_t CAi::GetCurrentState() const
{
    return m_pFsm ? m_pFsm->GetCurrentState() : 0;
}

// Unlike ChangeAiState, this does not itself run OnStateChanged, so the state clock, life time and
// ranges are not set up here.
void CAi::StartState(int32_t state)
{
    if (m_pFsm) m_pFsm->StartState(state);
}

// Belongs after the AI script's registrations: it reads the fuzzy script's name, the fuzzy
// conditions and the next states of action selection that were registered up to then.
void CAi::FinishSetup()
{
    if (!m_strFuzzyScript.empty() && m_pOwner)
    {
        const std::string path = OS::Format(CMonster::kAiScriptPath, m_strFuzzyScript.c_str());
        VSmartPtr<VScriptInstance> fuzzy = GameScriptManager::GetInstance().CreateScriptInstance(path.c_str());
        if (fuzzy)
        {
            // The id is set before the script function runs, so it is in place during the call.
            fuzzy->SetUniqueID(m_pOwner->GetID());
            fuzzy->ExecuteFunctionArg("Initial_Normal", "*o", {static_cast<VTypedObject*>(m_pOwner)});
        }
    }
    // This follows the fuzzy script so that conditions registered by it are counted too. Weights
    // become shares of their kind's sum: 2 and 6 turn into 0.25 and 0.75. A kind whose sum is not
    // positive keeps its weights, which also avoids a division by zero.
    for (FuzzyKind& kind : m_arrFuzzy)
    {
        float sum = 0.0f;
        for (const CAiFuzzyCondition& condition : kind.conditions) sum += condition.weight;
        if (sum > 0.0f)
            for (CAiFuzzyCondition& condition : kind.conditions) condition.weight /= sum;
    }
    // The action weights are rebuilt from nothing, so kinds that are no longer next states of
    // action selection do not linger.
    m_iActionKindCount = 0;
    m_arrActionWeighted.fill(false);
    m_arrActionWeight.fill(0);
    const CAiStateVars* select = FindStateVars(FSMSTATES_SELECT_ACTION);
    if (!select) return;
    for (const auto& [next, weight] : select->nextStates)
        for (int32_t kind = 0; kind < kActionKindCount; ++kind)
            if (kActionKindStates[kind] == next)
            {
                // A next state of FSMSTATES_GAZE with weight 30 puts 30 at kind 4, its place in
                // kActionKindStates. The separate flag lets a kind registered with weight 0 still
                // count as present. Next states outside that table are passed over.
                m_arrActionWeight[static_cast<size_t>(kind)] = weight;
                m_arrActionWeighted[static_cast<size_t>(kind)] = true;
                ++m_iActionKindCount;
            }
}

// Carries over clocks, settings and damage and movement figures, but not the owner, the state
// machine, the condition lists or the state variables. Initialize sets the entry health itself, so
// a copy that should keep the previous value must come after it.
void CAi::CopySettings(const CAi& previous)
{
    m_fDecisionClock = previous.m_fDecisionClock;
    m_fStateClock = previous.m_fStateClock;
    m_fActivateClock = previous.m_fActivateClock;
    m_fFirstAttackClock = previous.m_fFirstAttackClock;
    m_settings = previous.m_settings;
    m_fHealthAtEntry = previous.m_fHealthAtEntry;
    m_iPreSkillDamageCount = previous.m_iPreSkillDamageCount;
    m_fBestDistance = previous.m_fBestDistance;
    m_fMovedDistance = previous.m_fMovedDistance;
    m_fLastSkillClock = previous.m_fLastSkillClock;
    m_fLastDamageClock = previous.m_fLastDamageClock;
    m_fEscapeCounter = previous.m_fEscapeCounter;
    m_fEscapeCalmClock = previous.m_fEscapeCalmClock;
}

// Clocks advance on each call, but decisions wait until the decision clock exceeds its interval.
// With an interval of 0.5 and steps of 0.25, the second step only reaches 0.5 and the third
// decides with 0.75 seconds elapsed.
void CAi::Update(float seconds)
{
    if (!m_pFsm || !m_pOwner) return;
    m_fDecisionClock += seconds;
    m_fStateClock += seconds;
    m_fActivateClock += seconds;
    // Attack and move timers stand still while the monster cannot attack or move, so time spent
    // disabled does not count towards them.
    if (m_pOwner->IsCanAttack()) m_pFsm->AdvanceAttackTimers(seconds);
    if (m_pOwner->IsCanMove()) m_pFsm->AdvanceMoveTimers(seconds);
    // A negative value means the clock is not running; adding time to it would eventually make it
    // look started.
    if (m_fLastSkillClock >= 0.0f) m_fLastSkillClock += seconds;
    if (m_fLastDamageClock >= 0.0f) m_fLastDamageClock += seconds;
    m_fFuzzyClock += seconds;
    UpdateEscapeCalm(seconds);
    if (m_fDecisionClock <= m_fDecisionInterval) return;
    // The transitions get the full time since the last decision. The clock then restarts at zero,
    // so the excess over the interval is not carried on.
    const float elapsed = m_fDecisionClock;
    const int32_t changed = m_pFsm->Evaluate(elapsed);
    m_fDecisionClock = 0.0f;
    // A transition takes precedence over the end of the life time, which is looked at only in a
    // decision that changed nothing. A state can therefore outlast its life time by up to about
    // one interval.
    if (changed != 0)
        OnStateChanged();
    else
        CheckLifeTime();
}

// The change comes first because OnStateChanged reads the variables of the state that is current
// by then.
void CAi::ChangeAiState(int32_t state)
{
    if (!m_pFsm) return;
    m_pFsm->ChangeState(state);
    OnStateChanged();
}

// Everything is reset before the variables are looked up, so a state without any starts with no
// life time and zero ranges instead of inheriting those of the state before it.
void CAi::OnStateChanged()
{
    m_fStateClock = 0.0f;
    m_fLifeTime = kNoClock;
    m_fProgressClock = 0.0f;
    m_fBestDistance = 0.0f;
    m_fMovedDistance = 0.0f;
    m_fMoveDistMin = m_fMoveDistMax = m_fTargetDistMin = m_fTargetDistMax = m_fAngleMin = m_fAngleMax = 0.0f;
    if (m_pOwner)
    {
        // Position and health are recorded at entry as the starting point for what happens during
        // the state.
        m_vLastPos = m_pOwner->GetPosition();
        m_fHealthAtEntry = m_pOwner->Stats().GetHP();
    }
    const CAiStateVars* vars = FindStateVars(GetCurrentState());
    if (!vars) return;
    const auto& life = vars->Get(STATEVAR_LIFE_TIME);
    // Script values are milliseconds: 1500 and 3000 give a random time between 1.5 and 3 seconds,
    // 1500 and 0 give exactly 1.5. A negative first value leaves the state without a life time.
    if (life.first >= 0)
        m_fLifeTime = static_cast<float>(life.second > 0 ? RandomIntRange(life.first, life.second) : life.first) * 0.001f;
    m_fMoveDistMin = static_cast<float>(vars->Get(STATEVAR_MOVE_DIST).first);
    m_fMoveDistMax = static_cast<float>(vars->Get(STATEVAR_MOVE_DIST).second);
    m_fTargetDistMin = static_cast<float>(vars->Get(STATEVAR_TARGET_DIST).first);
    m_fTargetDistMax = static_cast<float>(vars->Get(STATEVAR_TARGET_DIST).second);
    m_fAngleMin = static_cast<float>(vars->Get(STATEVAR_ANGLE).first);
    m_fAngleMax = static_cast<float>(vars->Get(STATEVAR_ANGLE).second);
}

// A weighted draw. With weights 30 and 70 the sum is 100; a remainder of 45 is not below 30, drops
// to 15, and picks the second entry. An entry of weight 0 can never exceed the remainder, so it is
// not drawn.
int32_t CAi::ChooseNextState(const CAiStateVars& vars) const
{
    // The pair holds the next state registered last, which serves as the answer when no draw is
    // possible.
    const int32_t last = vars.Get(STATEVAR_NEXT_STATE).first;
    if (vars.nextStates.size() == 1) return last;
    int32_t sum = 0;
    for (const auto& entry : vars.nextStates) sum += entry.second;
    // Guards the modulo below against zero, as when all entries have weight 0.
    if (sum <= 0) return last;
    int32_t remainder = OS::Rand() % sum;
    for (const auto& [next, weight] : vars.nextStates)
    {
        if (weight > remainder) return next;
        remainder -= weight;
    }
    return last;
}

void CAi::CheckLifeTime()
{
    // A life time of zero or less means no limit, which covers both kinds of state left without
    // one: no variables and a zero value.
    if (m_fLifeTime <= 0.0f || m_fStateClock < m_fLifeTime) return;
    const int32_t state = GetCurrentState();
    // Action selection goes through SelectAction and not through the next-state draw used for the
    // other states.
    if (state == FSMSTATES_SELECT_ACTION)
    {
        SelectAction();
        return;
    }
    const CAiStateVars* vars = FindStateVars(state);
    // Without a registered next state the expired state hands over to FSMSTATES_BEFORESTATE, so it
    // still ends.
    if (!vars || vars->nextStates.empty())
    {
        ChangeAiState(FSMSTATES_BEFORESTATE);
        return;
    }
    ChangeAiState(ChooseNextState(*vars));
}

// ---- registration ----

int32_t CAi::OperatorCode(const char* op)
{
    // The text must match exactly, without spaces around it. ">" is third in the table and gives
    // 3; null and unknown texts give CONDITION_NONE, which the skill registrations use to reject a
    // call.
    if (!op) return CONDITION_NONE;
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(kOperatorTexts)); ++i)
        if (std::strcmp(op, kOperatorTexts[i]) == 0) return i + 1;
    return CONDITION_NONE;
}

std::unique_ptr<CAiCondition> CAi::MakeCondition(int32_t variable, const char* op, float value1,
                                                 float value2) const
{
    auto condition = std::make_unique<CAiCondition>();
    condition->m_iVariable = variable;
    condition->m_iOperator = OperatorCode(op);
    const bool integer = HasIntVariable(variable);
    // A second value is a random bound only for an operator coded below CONDITION_RANGE_TRUE, when
    // it is not zero and the variable does not use it as a parameter. So ">" with 10 and 20 draws
    // its threshold, whereas FSMVAR_USER_COUNT with 3 and 20 keeps 20 for its reader.
    const bool random = condition->m_iOperator < CONDITION_RANGE_TRUE && value2 != 0.0f && !IsParameterised(variable);
    // Only the pair of values matching the variable's type is filled, the other stays zero.
    // Integer variables get rounded thresholds, so 2.5 becomes 3.
    if (integer)
    {
        condition->m_iDataType = random ? FSMDTYPE_RANDOMINT : FSMDTYPE_INT;
        condition->SetValues(RoundToInt(value1), RoundToInt(value2), 0.0f, 0.0f);
    }
    else
    {
        // A variable with neither an integer nor a float reader is marked FSMDTYPE_NONE, though
        // its values are still stored as floats.
        condition->m_iDataType = !HasFloatVariable(variable) ? FSMDTYPE_NONE
                                 : random                    ? FSMDTYPE_RANDOMFLOAT
                                                             : FSMDTYPE_FLOAT;
        condition->SetValues(0, 0, value1, value2);
    }
    return condition;
}

void CAi::RegisterConditions(int32_t state, int32_t next, int32_t variable, const char* op, float value1,
                             float value2, int32_t group)
{
    if (!m_pFsm) return;
    // The temporary condition serves only to work out the data type, operator code and rounded
    // values; its fields are passed on and it is freed on return.
    const std::unique_ptr<CAiCondition> made = MakeCondition(variable, op, value1, value2);
    // The group is passed on one lower than given: 1 becomes 0, and 0 becomes -1. The skill
    // registrations below take their group unchanged.
    m_pFsm->AddCondition(state, next, made->m_iDataType, variable, made->m_iOperator, made->m_iValue1,
                         made->m_iValue2, made->m_fValue1, made->m_fValue2, group - 1);
}

// Takes values as text and keeps their leading whole number: "2.7" gives 2, and null gives 0. The
// rest is left to RegisterConditions.
void CAi::RegisterConditionsEx(int32_t state, int32_t next, int32_t variable, const char* op, const char* value1,
                               const char* value2, int32_t group)
{
    RegisterConditions(state, next, variable, op, static_cast<float>(ScriptInteger(value1)),
                       static_cast<float>(ScriptInteger(value2)), group);
}

// Slots outside the range are ignored, as is a call before Initialize or after Destroy.
void CAi::SetReservedCondition(int32_t slot, int32_t variable, const char* op, float value1, float value2)
{
    if (!m_pLists || slot < 0 || slot >= AiLimits::kReservedConditionCount) return;
    std::unique_ptr<CAiCondition>& reserved = m_pLists->reserved[static_cast<size_t>(slot)];
    // A slot set again changes in place, so the transitions that already share it follow.
    if (reserved)
        *reserved = *MakeCondition(variable, op, value1, value2);
    else
        reserved = MakeCondition(variable, op, value1, value2);
}

// The pointers are taken now, so a slot must be set before it is combined; one first filled later
// does not reach this transition. Unset and out-of-range slots stay null. The lists keep
// ownership.
void CAi::CombineReservedConditions(int32_t state, int32_t next, const int32_t (&slots)[5])
{
    if (!m_pFsm || !m_pLists) return;
    CAiCondition* conditions[5] = {};
    for (size_t i = 0; i < 5; ++i)
        if (slots[i] >= 0 && slots[i] < AiLimits::kReservedConditionCount)
            conditions[i] = m_pLists->reserved[static_cast<size_t>(slots[i])].get();
    m_pFsm->AddReservedTransition(state, next, conditions);
}

void CAi::RegisterSkillConditions(int32_t skill, int32_t variable, const char* op, float value1, float value2,
                                  int32_t group)
{
    if (!m_pLists || skill < 1 || skill > AiLimits::kSkillCount || OperatorCode(op) == CONDITION_NONE) return;
    const size_t index = static_cast<size_t>(skill - 1);
    // Group -1 means the skill's list that belongs to no group; 0 and above select the list of
    // that group. Other groups register nothing.
    if (group == -1)
        m_pLists->skill[index].Append(MakeCondition(variable, op, value1, value2));
    else if (group >= 0 && group < AiLimits::kSkillGroupCount)
        m_pLists->groupSkill[static_cast<size_t>(group)][index].Append(MakeCondition(variable, op, value1, value2));
}

// Needs a real group, without the -1 that RegisterSkillConditions accepts. Skill 1 in group 0
// lands in afterSkill[0][0].
void CAi::RegisterActionAfterSkill(int32_t skill, int32_t next, int32_t variable, const char* op, float value1,
                                   float value2, int32_t group)
{
    if (!m_pLists || skill < 1 || skill > AiLimits::kSkillCount || OperatorCode(op) == CONDITION_NONE) return;
    if (group < 0 || group >= AiLimits::kSkillGroupCount) return;
    std::unique_ptr<CAiCondition> condition = MakeCondition(variable, op, value1, value2);
    // Group and index are written before the list takes ownership of the condition, after which
    // the local pointer is empty.
    condition->m_iSkillGroup = group;
    condition->m_iSkillIndex = skill - 1;
    CAiTransition& list = m_pLists->afterSkill[static_cast<size_t>(group)][static_cast<size_t>(skill - 1)];
    list.Append(std::move(condition));
    // The list has a single next state, so repeated calls for the same group and skill add
    // conditions while the last call decides where they lead.
    list.m_iNextState = next;
}

// There is one cancel list for the whole controller, not one per skill; calls with an unknown
// operator add nothing.
void CAi::RegisterCancelSkillConditions(int32_t variable, const char* op, float value1, float value2)
{
    if (!m_pLists || OperatorCode(op) == CONDITION_NONE) return;
    m_pLists->cancel.Append(MakeCondition(variable, op, value1, value2));
}

// The weight is stored raw and becomes a share in FinishSetup, so conditions added after that
// would not be in proportion to the others.
void CAi::RegisterFuzzyConditions(int32_t kind, int32_t variable, float weight, float low, float high,
                                  int32_t param)
{
    if (kind < 0 || kind >= eFUZZY_MAX) return;
    m_arrFuzzy[static_cast<size_t>(kind)].conditions.push_back({variable, weight, low, high, param});
}

// The range check comes before the map access, so an invalid variable does not create an entry for
// the state.
void CAi::RegisterStateVars(int32_t state, int32_t stateVar, int32_t first, int32_t second)
{
    if (stateVar < STATEVAR_LIFE_TIME || stateVar >= STATEVAR_MAX) return;
    CAiStateVars& vars = m_mapStateVars[state];
    vars.pairs[static_cast<size_t>(stateVar)] = {first, second};
    // The pair is overwritten by each call, but next states accumulate. Registering WAIT with 30
    // and then GAZE with 70 leaves GAZE in the pair and both in the draw; registering WAIT again
    // only changes its weight.
    if (stateVar == STATEVAR_NEXT_STATE) vars.nextStates[first] = second;
}

// Null means nothing was ever registered for the state, which callers treat differently from an
// entry with no next states.
const CAiStateVars* CAi::FindStateVars(int32_t state) const
{
    const auto found = m_mapStateVars.find(state);
    return found == m_mapStateVars.end() ? nullptr : &found->second;
}

// ---- parameters ----

void CAi::SetFirstAttacker(int32_t flag, float interval)
{
    m_settings.firstAttacker = flag != 0;
    m_settings.firstAttackInterval = interval;
}

// Also sets the first-attacker flag and interval, so it replaces what an earlier SetFirstAttacker
// stored.
void CAi::SetFindEnemyInfo(int32_t flag, float interval, float distance)
{
    SetFirstAttacker(flag, interval);
    m_settings.takeTargetDistance = distance;
}

void CAi::SetRequestHelpInfo(int32_t requests, float range, int32_t tableId, int32_t supporters)
{
    m_settings.requestHelpCount = requests;
    m_settings.helpRange = range;
    m_settings.supporterTableId = tableId;
    m_settings.maxSupporters = supporters;
}

void CAi::SetRunawayInfo(int32_t percent, int32_t count, float a, float b)
{
    m_settings.runawayHP = percent;
    m_settings.runawayCount = count;
    m_settings.stored.runawayValues = {a, b};
}

void CAi::SetDmgAggressive(int32_t chance, float value)
{
    m_settings.dmgAggressive = chance;
    m_settings.stored.dmgAggressiveValue = value;
}

void CAi::SetDmgAggroReset(float time, float distance)
{
    m_settings.aggroResetTime = time;
    m_settings.aggroResetDistance = distance;
}

// The value goes to the monster's idle object, not into m_settings, so CopySettings does not carry
// it over. Without an owner the call has no effect, so Initialize must come first.
void CAi::SetIdleMotionInfo(int32_t kind, float value)
{
    if (!m_pOwner) return;
    m_pOwner->Idle().SetMotionInfo(kind, value);
}

// A null name clears the entry, and an index outside the range is ignored.
void CAi::SetCommonAction(int32_t index, const char* name)
{
    if (index < 0 || index >= AiLimits::kCommonActionCount) return;
    m_strCommonActions[static_cast<size_t>(index)] = name ? name : "";
}

const std::string& CAi::GetCommonAction(int32_t index) const
{
    // A static empty string gives a bad index something to refer to, so the returned reference
    // stays valid after the call.
    static const std::string kNone;
    return index >= 0 && index < AiLimits::kCommonActionCount ? m_strCommonActions[static_cast<size_t>(index)] : kNone;
}

void CAi::SetEscapeInfo(float hits, int32_t chance, float a, float b, float calmTime, uint8_t kind,
                        const char* value)
{
    // The value must be a decimal number; a call with anything else would arm an escape of no value.
    if (!IsDecimal(value)) return;
    m_settings.escapeHits = hits;
    m_settings.escapeChance = chance;
    m_settings.stored.escapeValues = {a, b};
    m_settings.escapeCalmTime = calmTime;
    m_settings.escapeKind = kind;
    m_settings.escapeValue = ScriptInteger(value);
    // The counter starts at a random point up to half the hits, so 10 hits start it between 0 and
    // 5 and monsters with equal settings need not start alike.
    m_fEscapeCounter = RandomFloatRange(0.0f, hits / 2.0f);
    m_fEscapeCalmClock = 0.0f;
}

// Sets only the rates, while SetSkillGroupInfo sets only order and skills, so the two can be
// called in either order. Both mark the groups as configured.
void CAi::SetSkillGroupRate(const int32_t (&rates)[AiLimits::kSkillGroupCount])
{
    for (size_t i = 0; i < m_arrSkillGroups.size(); ++i) m_arrSkillGroups[i].rate = rates[i];
    m_bSkillGroupsConfigured = true;
}

// Replaces the group's order and all three of its skills together; an invalid group leaves the
// configured flag untouched.
void CAi::SetSkillGroupInfo(int32_t group, int32_t order, int32_t skill1, int32_t skill2, int32_t skill3)
{
    if (group < 0 || group >= AiLimits::kSkillGroupCount) return;
    SkillGroup& entry = m_arrSkillGroups[static_cast<size_t>(group)];
    entry.order = order;
    entry.skills = {skill1, skill2, skill3};
    m_bSkillGroupsConfigured = true;
}

// ---- lists for tests and the debug display ----

const CAiTransition* CAi::GetSkillList(int32_t skill) const
{
    // The skill counts from 1, as in the registrations. The list belongs to the controller, so the
    // pointer ends with Destroy or another Initialize.
    if (!m_pLists || skill < 1 || skill > AiLimits::kSkillCount) return nullptr;
    return &m_pLists->skill[static_cast<size_t>(skill - 1)];
}

const CAiTransition* CAi::GetGroupSkillList(int32_t group, int32_t skill) const
{
    // Groups start at 0 but skills at 1, hence the different bounds; only the skill is shifted for
    // the index.
    if (!m_pLists || group < 0 || group >= AiLimits::kSkillGroupCount || skill < 1 || skill > AiLimits::kSkillCount)
        return nullptr;
    return &m_pLists->groupSkill[static_cast<size_t>(group)][static_cast<size_t>(skill - 1)];
}

const CAiTransition* CAi::GetAfterSkillList(int32_t group, int32_t skill) const
{
    // An empty list is returned as a valid pointer; null stands for a bad number or missing lists.
    if (!m_pLists || group < 0 || group >= AiLimits::kSkillGroupCount || skill < 1 || skill > AiLimits::kSkillCount)
        return nullptr;
    return &m_pLists->afterSkill[static_cast<size_t>(group)][static_cast<size_t>(skill - 1)];
}

const CAiTransition* CAi::GetCancelSkillList() const
{
    return m_pLists ? &m_pLists->cancel : nullptr;
}

// Null covers a slot never set as well as one outside the range.
const CAiCondition* CAi::GetReservedCondition(int32_t slot) const
{
    if (!m_pLists || slot < 0 || slot >= AiLimits::kReservedConditionCount) return nullptr;
    return m_pLists->reserved[static_cast<size_t>(slot)].get();
}

// A valid kind without conditions gives an empty vector, not null. The weights read here are raw
// before FinishSetup and shares of the kind's sum after it.
const std::vector<CAiFuzzyCondition>* CAi::GetFuzzyConditions(int32_t kind) const
{
    return kind >= 0 && kind < eFUZZY_MAX ? &m_arrFuzzy[static_cast<size_t>(kind)].conditions : nullptr;
}
