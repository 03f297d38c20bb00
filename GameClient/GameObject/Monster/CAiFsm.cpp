/*
 * Walks the transitions of the current state in list order and lets the first whose conditions all
 * pass move the machine; when none does, the state's update action runs. A change sets the current
 * number, records it in the history, informs the owner and enters the new state, which draws
 * random thresholds and calls the enter action. Updating and reordering look at the front of the
 * history, while the clocks follow the current number, so both must be kept in step. Enter, update
 * and exit actions run on the owner and may change the state again before they return.
 */
#include "GameClient/GameObject/Monster/CAiFsm.h"

#include "GameClient/GameObject/Monster/AiConstants.h"
#include "GameClient/GameObject/Monster/CAi.h"

#include <algorithm>

namespace
{
// These three clocks live in the transition itself, so they are compared as floats whatever the
// data type of the condition, and the owner is not asked for them.
bool IsTransitionClock(int32_t variable)
{
    return variable == FSMVAR_TIMER || variable == FSMVAR_CAN_MOVE_TIME || variable == FSMVAR_CAN_ATTACK_TIME;
}

// Falls back to the general timer, so call it only with a variable that IsTransitionClock accepts.
float& ClockOf(CAiTransition& transition, int32_t variable)
{
    if (variable == FSMVAR_CAN_MOVE_TIME) return transition.m_fMoveTimer;
    if (variable == FSMVAR_CAN_ATTACK_TIME) return transition.m_fAttackTimer;
    return transition.m_fTimer;
}
} // namespace

CAiFsm::CAiFsm(CAi& owner) : m_owner(owner) {}

CAiFsm::~CAiFsm() = default;

CAiFsmState* CAiFsm::Find(int32_t state)
{
    const auto found = m_states.find(state);
    return found == m_states.end() ? nullptr : found->second.get();
}

const CAiFsmState* CAiFsm::FindState(int32_t state) const
{
    const auto found = m_states.find(state);
    return found == m_states.end() ? nullptr : found->second.get();
}

// The record enters the map before the owner registers the state's functions, so that a
// SetStateActions call for this state fills this record. The returned reference survives later
// insertions because the map holds pointers to the records.
CAiFsmState& CAiFsm::StateRecord(int32_t state)
{
    if (CAiFsmState* record = Find(state)) return *record;
    auto record = std::make_unique<CAiFsmState>();
    record->state = state;
    CAiFsmState& added = *record;
    m_states.emplace(state, std::move(record));
    m_owner.RegisterStateFunctions(state);
    return added;
}

// Creates the record itself instead of through StateRecord, which would ask the owner to register
// the functions again.
void CAiFsm::SetStateActions(int32_t state, AiAction enter, AiUpdateAction update, AiAction exit)
{
    auto& record = m_states[state];
    if (!record)
    {
        record = std::make_unique<CAiFsmState>();
        record->state = state;
    }
    record->enter = enter;
    record->update = update;
    record->exit = exit;
}

void CAiFsm::AddCondition(int32_t state, int32_t next, int32_t dataType, int32_t variable, int32_t op, int32_t int1,
                          int32_t int2, float float1, float float2, int32_t group)
{
    std::unique_ptr<CAiCondition> condition;
    if (op != CONDITION_NONE)
    {
        condition = std::make_unique<CAiCondition>();
        condition->m_iVariable = variable;
        condition->m_iDataType = dataType;
        condition->m_iOperator = op;
        condition->SetValues(int1, int2, float1, float2);
    }
    CAiFsmState& record = StateRecord(state);
    // Counts only the transitions to the same target. With two of them, group 1 joins the second,
    // while group 2 or higher appends a third.
    int32_t count = 0;
    for (auto& transition : record.transitions)
    {
        if (transition->m_iNextState != next) continue;
        if (count++ == group)
        {
            transition->Append(std::move(condition));
            return;
        }
    }
    auto transition = std::make_unique<CAiTransition>();
    transition->m_iNextState = next;
    transition->Append(std::move(condition));
    record.transitions.push_back(std::move(transition));
}

void CAiFsm::AddReservedTransition(int32_t state, int32_t next, CAiCondition* const (&conditions)[5])
{
    CAiFsmState& record = StateRecord(state);
    auto transition = std::make_unique<CAiTransition>();
    transition->m_iNextState = next;
    for (CAiCondition* condition : conditions) transition->AppendShared(condition);
    record.transitions.push_back(std::move(transition));
}

// The conditions are joined by "and" and tested in order. A clock restarts as soon as its own test
// passes, before the later ones are tested, so the order of the conditions matters.
bool CAiFsm::Passes(CAiTransition& transition)
{
    for (CAiCondition* condition : transition.GetConditions())
    {
        const int32_t variable = condition->m_iVariable;
        if (IsTransitionClock(variable))
        {
            float& clock = ClockOf(transition, variable);
            if (!condition->TestFloat(clock)) return false;
            clock = 0.0f;
        }
        else if (condition->m_iDataType == FSMDTYPE_INT || condition->m_iDataType == FSMDTYPE_RANDOMINT)
        {
            // The second value also goes to the owner as a parameter of the variable.
            if (!condition->TestInt(m_owner.GetConditionIntData(static_cast<uint16_t>(variable), condition->m_iValue2)))
                return false;
        }
        else if (!condition->TestFloat(m_owner.GetConditionFloatData(static_cast<uint16_t>(variable),
                                                                      static_cast<int32_t>(condition->m_fValue2))))
            return false;
    }
    return true;
}

int32_t CAiFsm::Evaluate(float seconds)
{
    const int32_t state = m_iCurrentState;
    CAiFsmState* record = Find(state);
    if (!record) return 0;
    // Nothing could ever lead out of a state with neither transitions nor an update action, so it
    // returns to the previous state by itself.
    if (record->transitions.empty() && !record->update)
    {
        RevertState(state);
        return m_iCurrentState;
    }
    for (auto& entry : record->transitions)
    {
        CAiTransition& transition = *entry;
        // Only the general timer advances here; the move and attack clocks have their own methods.
        // Transitions behind the one that fires get no time in this step.
        transition.m_fTimer += seconds;
        if (transition.IsEmpty() || !Passes(transition)) continue;
        // A transition to its own state fires without exit or enter, yet still skips this step's
        // update.
        if (transition.m_iNextState == FSMSTATES_BEFORESTATE)
            RevertState(state);
        else if (transition.m_iNextState != state)
            ChangeState(transition.m_iNextState);
        return m_iCurrentState;
    }
    if (m_iCurrentState == state) UpdateCurrentState(seconds);
    return 0;
}

void CAiFsm::PushHistory(int32_t state)
{
    // The current state is one of the five entries, so at most four earlier states can be returned
    // to.
    m_history.push_front(state);
    while (m_history.size() > kHistoryCapacity) m_history.pop_back();
}

int32_t CAiFsm::PopHistory()
{
    if (m_history.empty()) return -1;
    const int32_t state = m_history.front();
    m_history.pop_front();
    return state;
}

void CAiFsm::EnterState(int32_t state)
{
    CAiFsmState* record = Find(state);
    if (!record) return;
    for (auto& transition : record->transitions)
    {
        // Drawing and resetting come before the enter action, because that action may already
        // change the state.
        for (CAiCondition* condition : transition->GetConditions()) condition->DrawThreshold();
        // The move and attack clocks are not reset on entry and keep what they had.
        if (transition->HasVariable(FSMVAR_TIMER)) transition->m_fTimer = 0.0f;
    }
    if (record->enter) (m_owner.*record->enter)();
}

void CAiFsm::ChangeState(int32_t state)
{
    // An unregistered target is ignored and the current state goes on. Changing to the current
    // state is allowed: it exits, enters and adds another history entry.
    if (!IsRegistered(state)) return;
    if (m_iCurrentState != 0)
        if (CAiFsmState* current = Find(m_iCurrentState); current && current->exit) (m_owner.*current->exit)();
    m_iCurrentState = state;
    m_owner.OnStateChanged();
    PushHistory(state);
    EnterState(state);
}

void CAiFsm::StartState(int32_t state)
{
    m_iCurrentState = state;
    PushHistory(state);
    m_owner.OnStateChanged();
    EnterState(state);
}

void CAiFsm::RevertState(int32_t leaving)
{
    // Drops the entry of the state being left, so the new front is the one before it. An emptied
    // history gets wait, which keeps the front valid for UpdateCurrentState.
    PopHistory();
    int32_t back = FSMSTATES_WAIT;
    if (m_history.empty())
        m_history.push_front(back);
    else
        back = m_history.front();
    m_iCurrentState = back;
    // Unlike in ChangeState, the exit action here already sees the new state as current.
    if (CAiFsmState* left = Find(leaving); left && left->exit) (m_owner.*left->exit)();
    m_owner.OnStateChanged();
    EnterState(back);
}

void CAiFsm::UpdateCurrentState(float seconds)
{
    if (m_history.empty() || m_history.front() == 0) return;
    CAiFsmState* record = Find(m_history.front());
    if (record && record->update) (m_owner.*record->update)(seconds);
}

void CAiFsm::AdvanceAttackTimers(float seconds)
{
    if (m_iCurrentState == 0) return;
    if (CAiFsmState* record = Find(m_iCurrentState))
        for (auto& transition : record->transitions) transition->m_fAttackTimer += seconds;
}

void CAiFsm::AdvanceMoveTimers(float seconds)
{
    if (m_iCurrentState == 0) return;
    if (CAiFsmState* record = Find(m_iCurrentState))
        for (auto& transition : record->transitions) transition->m_fMoveTimer += seconds;
}

void CAiFsm::PrioritiseTransitions(const int32_t (&order)[5])
{
    if (m_history.empty()) return;
    CAiFsmState* record = Find(m_history.front());
    if (!record) return;
    auto& list = record->transitions;
    // Runs backwards because each hit goes to the very front. With order {3, 1, 0, 0, 0} and
    // targets 1, 2, 3, first 1 and then 3 is moved, giving 3, 1, 2. The rotation keeps the
    // relative order of the rest.
    for (int32_t k = 4; k >= 0; --k)
    {
        if (order[k] == 0) continue;
        const auto found = std::find_if(list.begin(), list.end(),
                                        [target = order[k]](const auto& t) { return t->m_iNextState == target; });
        if (found == list.end()) continue;
        std::rotate(list.begin(), found, found + 1);
    }
}
