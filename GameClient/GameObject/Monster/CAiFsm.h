#pragma once
// The state machine inside a monster's AI controller. It holds the states the AI script registered, each with
// the transitions that leave it, runs one decision step when the controller asks, and changes state on the
// controller's request. It asks its controller for the values of the variables, for a new state's built-in
// actions and runs the controller's state-change handling after every change. Beside the state numbers it
// knows only its fallback (wait) and the "previous state" target.
#include "GameClient/GameObject/Monster/CAiFsmState.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

class CAi;

class CAiFsm
{
public:
    static constexpr size_t kHistoryCapacity = 5;

    explicit CAiFsm(CAi& owner);
    ~CAiFsm();
    CAiFsm(const CAiFsm&) = delete;
    CAiFsm& operator=(const CAiFsm&) = delete;

    // Creates the state's record when it is absent (without built-in actions), then sets the three actions.
    void SetStateActions(int32_t state, AiAction enter, AiUpdateAction update, AiAction exit);
    // Joins the condition (none for operator 0) to the group-th transition (from 0) from the state to `next`,
    // appending a new transition when there is none; a new state gets its built-in actions first.
    void AddCondition(int32_t state, int32_t next, int32_t dataType, int32_t variable, int32_t op, int32_t int1,
                      int32_t int2, float float1, float float2, int32_t group);
    // Appends a transition to `next` that refers to the given conditions (nulls skipped) without owning them.
    void AddReservedTransition(int32_t state, int32_t next, CAiCondition* const (&conditions)[5]);
    // The decision step: the current state after a transition fired (or after an automatic return), else 0.
    int32_t Evaluate(float seconds);
    void ChangeState(int32_t state);
    // Makes the state current without leaving the old one.
    void StartState(int32_t state);
    // Goes back to the state before `leaving`; wait when there is none.
    void RevertState(int32_t leaving);
    void UpdateCurrentState(float seconds);
    void AdvanceAttackTimers(float seconds);
    void AdvanceMoveTimers(float seconds);
    // The transitions of the current state to these states (0: none) move to the front in this order.
    void PrioritiseTransitions(const int32_t (&order)[5]);

    int32_t GetCurrentState() const { return m_iCurrentState; }
    bool IsRegistered(int32_t state) const { return m_states.count(state) != 0; }
    const CAiFsmState* FindState(int32_t state) const;
    const std::deque<int32_t>& GetHistory() const { return m_history; }

private:
    CAiFsmState& StateRecord(int32_t state);
    CAiFsmState* Find(int32_t state);
    void PushHistory(int32_t state);
    int32_t PopHistory();
    void EnterState(int32_t state);
    bool Passes(CAiTransition& transition);

    CAi& m_owner;
    std::map<int32_t, std::unique_ptr<CAiFsmState>> m_states;
    // Newest first.
    std::deque<int32_t> m_history;
    int32_t m_iCurrentState = 0;
};
