// The AI's state machine and its conditions, driven through a real controller on a monster: the bounded random
// draws, the comparisons, how registrations join conditions into transitions, the decision step with its
// timers and its fallback, going back, and the life time of a state.
#include "GameClient/GameObject/Monster/CAi.h"
#include "GameClient/GameObject/Monster/CAiFsm.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/RandomRange.h"
#include "Platform/OS/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace
{
// Each test gets its own monster and controller, both built afresh by the fixture, so registered
// transitions, clocks and history do not carry over. Registrations a test makes come on top of the
// two free states from SetUp.
class AiStateMachineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The seed is fixed so that the thresholds and life times drawn during a test repeat from
        // run to run; tests that need their own sequence do not use this fixture and seed for
        // themselves.
        OS::SeedRand(7);
        monster->Stats().SetMaxHP(100.0f);
        monster->SetHP(100.0f);
        // A fatal assertion in SetUp keeps the test body from running, so no test drives a
        // controller that failed to initialise.
        ASSERT_EQ(ai.Initialize(monster.get()), 1);
        // The two free states, as a script registers them.
        ai.RegisterStateFunctions(FSMSTATES_SWITCH_STATE1);
        ai.RegisterStateFunctions(FSMSTATES_SWITCH_STATE2);
    }
    CAiFsm& Fsm() { return *ai.GetFsm(); }
    // The health variable is a percentage of the maximum. With the maximum of 100 from SetUp, the
    // points given here equal the percentage that conditions compare, so Health(50.0f) reads as
    // 50.
    void Health(float hp) { monster->SetHP(hp); }
    // Runs decision steps of one second each.
    void Decide(int steps = 1)
    {
        // A decision step needs more than one second gathered, hence 1.01 and not 1.0: each call
        // to Update then runs one decision. The surplus adds up in timers, so four steps give 4.04
        // s and five give 5.05 s, just past a threshold of 5.
        for (int i = 0; i < steps; ++i) ai.Update(1.01f);
    }

    // Declared before the controller because members are destroyed in reverse order: the
    // controller holds a raw pointer to the monster from Initialize, and this way the monster
    // outlives it.
    std::unique_ptr<CMonster> monster = std::make_unique<CMonster>();
    CAi ai;
};

TEST(AiRandomTest, IntegerDrawsStayBelowTheirUpperBoundAndEmptyRangesGiveTheLowerBound)
{
    OS::SeedRand(3);
    // Equal and reversed bounds both leave an empty range, and the lower bound, meaning the first
    // argument, comes back. The upper bound 4 in the second call is never returned.
    EXPECT_EQ(RandomIntRange(5, 5), 5);
    EXPECT_EQ(RandomIntRange(5, 4), 5);
    std::set<int32_t> seen;
    // With ten possible values, 500 draws miss one of them with a negligible chance, so the size
    // check below can demand all ten.
    for (int i = 0; i < 500; ++i)
    {
        const int32_t v = RandomIntRange(10, 20);
        ASSERT_GE(v, 10);
        ASSERT_LT(v, 20);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 10u) << "every value of [10, 20) comes up";
}

TEST(AiRandomTest, FloatDrawsStepByTheSizeOfTheirBounds)
{
    OS::SeedRand(5);
    // The bounds as passed, the half-open interval the result must lie in, and the grid it must
    // fall on. Low and high are separate from a and b because the last case passes its bounds the
    // wrong way round and still expects values in [0, 5).
    struct Case
    {
        float a;
        float b;
        float low;
        float high;
        float step;
    };
    const Case cases[] = {{0.0f, 5.0f, 0.0f, 5.0f, 0.001f},
                          {-3.0f, 3.0f, -3.0f, 3.0f, 0.001f},
                          {0.0f, 500.0f, 0.0f, 500.0f, 0.1f},
                          {5.0f, 0.0f, 0.0f, 5.0f, 0.001f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.a << ".." << c.b);
        for (int i = 0; i < 200; ++i)
        {
            const float v = RandomFloatRange(c.a, c.b);
            ASSERT_GE(v, c.low);
            ASSERT_LT(v, c.high);
            // Dividing by the step turns the grid into whole numbers: 2.345 with step 0.001 gives
            // 2345. A draw on a finer grid, such as 0.25 with step 0.1, would give 2.5 and fail.
            // The tolerance only absorbs float error.
            const float steps = v / c.step;
            ASSERT_NEAR(steps, std::round(steps), 0.01f) << v;
        }
    }
    EXPECT_EQ(RandomFloatRange(2.0f, 2.0f), 2.0f);
}

TEST(AiConditionTest, ComparisonsByOperator)
{
    // One operator applied to one value, with separate results for the two kinds, because the bit
    // test has a meaning for integers only: 6 & 4 is 4, so it holds, while the float version is
    // false whatever the value.
    struct Case
    {
        int32_t op;
        int32_t x;
        bool intResult;
        bool floatResult;
    };
    // Threshold (and lower bound) 4, upper bound 8.
    const Case cases[] = {
        {CONDITION_EQUAL, 4, true, true},          {CONDITION_BIT_ASSIGN_EQUAL, 4, true, true},
        {CONDITION_BIT_ASSIGN_EQUAL, 5, false, false}, {CONDITION_NOT_EQUAL, 5, true, true},
        {CONDITION_GREATER_THAN, 4, false, false}, {CONDITION_GREATER_THAN, 5, true, true},
        {CONDITION_LESS_THAN, 3, true, true},      {CONDITION_BIT_EQUAL, 6, true, false},
        {CONDITION_BIT_EQUAL, 3, false, false},    {CONDITION_RANGE_TRUE, 4, true, true},
        {CONDITION_RANGE_TRUE, 8, false, false},   {CONDITION_RANGE_FALSE, 8, true, true},
        {CONDITION_RANGE_FALSE, 7, false, false},  {CONDITION_NONE, 4, false, false},
        {99, 4, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "operator " << c.op << " x " << c.x);
        CAiCondition condition;
        condition.m_iOperator = c.op;
        condition.SetValues(4, 8, 4.0f, 8.0f);
        EXPECT_EQ(condition.TestInt(c.x), c.intResult);
        EXPECT_EQ(condition.TestFloat(static_cast<float>(c.x)), c.floatResult);
    }
}

TEST(AiConditionTest, OperatorTextsAreExact)
{
    struct Case
    {
        const char* text;
        int32_t code;
    };
    // Texts are matched whole, without trimming: a leading space or a doubled sign yields 0, the
    // code for no operator, and so do the empty text and a null pointer.
    const Case cases[] = {{"=", 1}, {"!=", 2}, {">", 3}, {"<", 4}, {"&", 5}, {"<>", 6}, {"!<>", 7}, {"&=", 8},
                          {"==", 0}, {" =", 0}, {"", 0}, {nullptr, 0}};
    for (const Case& c : cases) EXPECT_EQ(CAi::OperatorCode(c.text), c.code) << (c.text ? c.text : "null");
}

TEST_F(AiStateMachineTest, RegistrationsChooseTheValueKindAndRoundIntegerThresholds)
{
    // What a script passes (variable, operator text, two numbers) and what the condition must
    // store. The second number decides between a fixed and a random threshold, unless the operator
    // or the variable already uses it for something else.
    struct Case
    {
        const char* name;
        int32_t variable;
        const char* op;
        float a;
        float b;
        int32_t type;
        int32_t int1;
        int32_t int2;
        float float1;
    };
    // With a nonzero second number, a plain comparison becomes a random threshold between the two.
    // A range operator needs it as its upper bound, and the buff and friend variables take it as a
    // parameter, so those stay fixed integers. The timer has no data type of its own but keeps its
    // limit as a float. The row with -3 guards the rounding: adding a half and truncating would
    // turn it into -2.
    const Case cases[] = {
        {"float", FSMVAR_TARGETDISTANCE, "<", 300.0f, 0.0f, FSMDTYPE_FLOAT, 0, 0, 300.0f},
        {"random float", FSMVAR_TARGETDISTANCE, "<", 300.0f, 500.0f, FSMDTYPE_RANDOMFLOAT, 0, 0, 300.0f},
        {"30.4 rounds down", FSMVAR_HEALTH, "<", 30.4f, 0.0f, FSMDTYPE_INT, 30, 0, 0.0f},
        {"30.5 rounds up", FSMVAR_HEALTH, "<", 30.5f, 0.0f, FSMDTYPE_INT, 31, 0, 0.0f},
        {"random int", FSMVAR_HEALTH, ">", 10.0f, 20.0f, FSMDTYPE_RANDOMINT, 10, 20, 0.0f},
        {"range stays int", FSMVAR_HEALTH, "<>", 10.0f, 20.0f, FSMDTYPE_INT, 10, 20, 0.0f},
        {"buff parameter", FSMVAR_TARGET_BUFF_INDEX, ">", 10.0f, 20.0f, FSMDTYPE_INT, 10, 20, 0.0f},
        {"friend radius", FSMVAR_FRIEND_COUNT, ">", 2.0f, 800.0f, FSMDTYPE_INT, 2, 800, 0.0f},
        {"negative whole", FSMVAR_HEALTH, ">", -3.0f, 0.0f, FSMDTYPE_INT, -3, 0, 0.0f},
        {"timer", FSMVAR_TIMER, ">", 5.0f, 0.0f, FSMDTYPE_NONE, 0, 0, 5.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto condition = ai.MakeCondition(c.variable, c.op, c.a, c.b);
        EXPECT_EQ(condition->m_iDataType, c.type);
        EXPECT_EQ(condition->m_iValue1, c.int1);
        EXPECT_EQ(condition->m_iValue2, c.int2);
        EXPECT_EQ(condition->m_fValue1, c.float1);
    }
}

TEST_F(AiStateMachineTest, ConditionsOfOneStateNextAndOrdinalFormOneTransition)
{
    // Ordinals count from 1. The first call finds no transition and appends one; the second finds
    // it under the same next state and ordinal and adds its condition there, giving the two
    // conditions expected below.
    ai.RegisterConditions(FSMSTATES_SWITCH_STATE1, FSMSTATES_WAIT, FSMVAR_HEALTH, "<", 60.0f, 0.0f, 1);
    ai.RegisterConditions(FSMSTATES_SWITCH_STATE1, FSMSTATES_WAIT, FSMVAR_HEALTH, ">", 40.0f, 0.0f, 1);
    ai.RegisterConditions(FSMSTATES_SWITCH_STATE1, FSMSTATES_WAIT, FSMVAR_HEALTH, "=", 10.0f, 0.0f, 2);
    // An ordinal past the end does not leave gaps. With two transitions present, 5 appends the
    // third, and from then on it is reached by its position, so the next call with ordinal 3 joins
    // it.
    ai.RegisterConditions(FSMSTATES_SWITCH_STATE1, FSMSTATES_WAIT, FSMVAR_HEALTH, "=", 5.0f, 0.0f, 5);
    ai.RegisterConditions(FSMSTATES_SWITCH_STATE1, FSMSTATES_WAIT, FSMVAR_HEALTH, "=", 6.0f, 0.0f, 3);
    // The doubled sign is no known operator, so no condition is added, yet the transition itself
    // has already been appended.
    ai.RegisterConditions(FSMSTATES_SWITCH_STATE1, FSMSTATES_WAIT, FSMVAR_HEALTH, "==", 7.0f, 0.0f, 0);
    const CAiFsmState* state = Fsm().FindState(FSMSTATES_SWITCH_STATE1);
    ASSERT_NE(state, nullptr);
    ASSERT_EQ(state->transitions.size(), 4u) << "ordinal 5 with two transitions appends a third, ordinal 0 a fourth";
    EXPECT_EQ(state->transitions[0]->GetConditions().size(), 2u);
    EXPECT_EQ(state->transitions[1]->GetConditions().size(), 1u);
    EXPECT_EQ(state->transitions[2]->GetConditions().size(), 2u) << "the appended one counts as ordinal 3";
    EXPECT_TRUE(state->transitions[3]->IsEmpty()) << "an unknown operator leaves an empty transition";
    EXPECT_EQ(state->enter, &CAi::DoNothing) << "a new state gets its built-in actions";

    // This state was not registered in SetUp, so registering a condition has to create its record
    // as well, including the built-in actions.
    ai.RegisterConditions(FSMSTATES_REQUESTHELP, FSMSTATES_BEFORESTATE, FSMVAR_HEALTH, "<", 10.0f, 0.0f, 1);
    ai.RegisterConditions(50, FSMSTATES_WAIT, FSMVAR_HEALTH, "<", 10.0f, 0.0f, 1);
    EXPECT_EQ(Fsm().FindState(FSMSTATES_REQUESTHELP)->enter, &CAi::EnterRequestHelp);
    EXPECT_FALSE(Fsm().IsRegistered(FSMSTATES_BEFORESTATE)) << "the previous-state target is no state";
    ASSERT_TRUE(Fsm().IsRegistered(50));
    EXPECT_EQ(Fsm().FindState(50)->enter, nullptr) << "a state without built-in actions gets none";
}

TEST_F(AiStateMachineTest, ATransitionFiresOnlyWhenAllItsConditionsHold)
{
    ai.RegisterConditions(FSMSTATES_SWITCH_STATE1, FSMSTATES_SWITCH_STATE2, FSMVAR_HEALTH, "<", 60.0f, 0.0f, 1);
    ai.RegisterConditions(FSMSTATES_SWITCH_STATE1, FSMSTATES_SWITCH_STATE2, FSMVAR_HEALTH, ">", 40.0f, 0.0f, 1);
    ai.StartState(FSMSTATES_SWITCH_STATE1);
    // The two conditions form the open window from 40 to 60. 70 fails the first, 30 fails the
    // second, and only 50 satisfies both, so each condition is shown to block the transition by
    // itself.
    Health(70.0f);
    Decide();
    EXPECT_EQ(ai.GetCurrentState(), FSMSTATES_SWITCH_STATE1);
    Health(30.0f);
    Decide();
    EXPECT_EQ(ai.GetCurrentState(), FSMSTATES_SWITCH_STATE1);
    Health(50.0f);
    Decide();
    EXPECT_EQ(ai.GetCurrentState(), FSMSTATES_SWITCH_STATE2);
    EXPECT_EQ(Fsm().GetHistory().front(), FSMSTATES_SWITCH_STATE2);
}

TEST_F(AiStateMachineTest, TheDecisionRunsOnceTheIntervalIsExceededWithTheTimeGathered)
{
    // The first transition draws a random number at every decision step (and never fires); the second fires
    // once its timer has more than 1.1 s, which one step of the three frames' 1.2 s gives at once.
    ai.RegisterConditions(FSMSTATES_SWITCH_STATE1, FSMSTATES_WAIT, FSMVAR_RANDOM, "<", 0.0f, 0.0f, 1);
    ai.RegisterConditions(FSMSTATES_SWITCH_STATE1, FSMSTATES_SWITCH_STATE2, FSMVAR_TIMER, ">", 1.1f, 0.0f, 1);
    ai.StartState(FSMSTATES_SWITCH_STATE1);
    // Two frames gather 0.8 s, which is below the interval, so no condition is tested and the
    // random draw keeps its initial previous value. That value is the witness that the first
    // transition was not evaluated.
    ai.Update(0.4f);
    ai.Update(0.4f);
    EXPECT_EQ(ai.GetConditionIntData(FSMVAR_RANDOM_PREVALUE, 0), 1) << "no decision step has run";
    EXPECT_EQ(ai.GetCurrentState(), FSMSTATES_SWITCH_STATE1);
    // The third frame brings the sum to 1.2 s. The timer must receive this whole sum: given only
    // the last frame's 0.4 s, it would stay below 1.1 and the state would not change.
    ai.Update(0.4f);
    EXPECT_EQ(ai.GetCurrentState(), FSMSTATES_SWITCH_STATE2);
}

TEST_F(AiStateMachineTest, ATimerConditionRestartsItsOwnTimerWhenItPasses)
{
    ai.RegisterConditions(FSMSTATES_SWITCH_STATE1, FSMSTATES_SWITCH_STATE2, FSMVAR_TIMER, ">", 5.0f, 0.0f, 1);
    ai.RegisterConditions(FSMSTATES_SWITCH_STATE1, FSMSTATES_SWITCH_STATE2, FSMVAR_HEALTH, "<", 50.0f, 0.0f, 1);
    ai.StartState(FSMSTATES_SWITCH_STATE1);
    // Four steps bring the timer to 4.04 s, the fifth to 5.05 s. Health is still 100 at that
    // point, so the timer condition passes alone.
    Decide(4);
    const CAiTransition& transition = *Fsm().FindState(FSMSTATES_SWITCH_STATE1)->transitions[0];
    EXPECT_GT(transition.m_fTimer, 4.0f);
    Decide();
    EXPECT_EQ(transition.m_fTimer, 0.0f) << "the timer passed and restarted although the health failed";
    EXPECT_EQ(ai.GetCurrentState(), FSMSTATES_SWITCH_STATE1);
    Health(40.0f);
    Decide(4);
    EXPECT_EQ(ai.GetCurrentState(), FSMSTATES_SWITCH_STATE1) << "5 s have not passed again";
    // The first of these two steps takes the restarted timer to 5.05 s with the health condition
    // now true, and the state changes. The second runs in the new state, which has no transitions
    // and stays.
    Decide(2);
    EXPECT_EQ(ai.GetCurrentState(), FSMSTATES_SWITCH_STATE2);
}

TEST_F(AiStateMachineTest, ARandomThresholdIsDrawnOnEveryEntryBetweenTheBoundsItWasGiven)
{
    ai.RegisterConditions(FSMSTATES_SWITCH_STATE1, FSMSTATES_SWITCH_STATE2, FSMVAR_HEALTH, ">", 10.0f, 20.0f, 1);
    const CAiCondition& condition =
        *Fsm().FindState(FSMSTATES_SWITCH_STATE1)->transitions[0]->GetConditions().front();
    std::set<int32_t> thresholds;
    for (int i = 0; i < 200; ++i)
    {
        // Changing explicitly to the current state enters it again and draws a new threshold,
        // unlike a registered transition to the current state, which only restarts the clocks.
        ai.ChangeAiState(FSMSTATES_SWITCH_STATE1);
        ASSERT_GE(condition.GetIntThreshold(), 10);
        ASSERT_LT(condition.GetIntThreshold(), 20);
        thresholds.insert(condition.GetIntThreshold());
    }
    // The draw must be kept apart from the bounds. If it were written over the lower one, a draw
    // of 14 would narrow the next range to [14, 20), and repeated entries would creep towards 20.
    EXPECT_EQ(condition.m_iValue1, 10) << "the bounds stay as the script gave them";
    EXPECT_EQ(condition.m_iValue2, 20);
    EXPECT_GT(thresholds.size(), 5u) << "repeated entries keep drawing over the whole range";
    EXPECT_TRUE(thresholds.count(10) || thresholds.count(11)) << "the threshold does not drift upward";
}

TEST_F(AiStateMachineTest, GoingBackWithAnEmptyHistoryLandsInWait)
{
    // A state with neither transitions nor an update returns at the next decision step.
    Fsm().SetStateActions(50, nullptr, nullptr, nullptr);
    // State 50 is the first state started, so there is nothing before it to return to. Waiting is
    // the fallback, and the history then holds that state alone, without a trace of 50.
    ai.StartState(50);
    Decide();
    EXPECT_EQ(ai.GetCurrentState(), FSMSTATES_WAIT);
    EXPECT_EQ(Fsm().GetHistory().size(), 1u);
    EXPECT_EQ(Fsm().GetHistory().front(), FSMSTATES_WAIT);
}

TEST_F(AiStateMachineTest, ThePreviousStateTargetReturnsToTheStateBefore)
{
    ai.RegisterConditions(FSMSTATES_SWITCH_STATE2, FSMSTATES_BEFORESTATE, FSMVAR_HEALTH, "<", 50.0f, 0.0f, 1);
    ai.StartState(FSMSTATES_SWITCH_STATE1);
    // This change puts the second state in front of the first in the history, which gives the
    // previous-state target something to go back to.
    ai.ChangeAiState(FSMSTATES_SWITCH_STATE2);
    Health(40.0f);
    Decide();
    EXPECT_EQ(ai.GetCurrentState(), FSMSTATES_SWITCH_STATE1);
}

TEST_F(AiStateMachineTest, ATransitionToTheCurrentStateRestartsItsClocksWithoutLeavingIt)
{
    ai.RegisterConditions(FSMSTATES_WAIT, FSMSTATES_WAIT, FSMVAR_STATE_TIME, ">", 2.5f, 0.0f, 1);
    ai.StartState(FSMSTATES_WAIT);
    // Set after the start on purpose: entering the waiting state clears the target, so a target
    // that survives proves the state was not entered a second time.
    monster->SetTargetID(77);
    // Two steps give 2.02 s, still under the limit of 2.5; the next reaches 3.03 s and fires.
    Decide(2);
    EXPECT_GT(ai.GetStateClock(), 2.0f);
    Decide();
    EXPECT_EQ(ai.GetCurrentState(), FSMSTATES_WAIT);
    EXPECT_EQ(ai.GetStateClock(), 0.0f) << "the state's clock restarted";
    EXPECT_EQ(monster->GetTargetID(), 77u) << "waiting was not entered again (it clears the target)";
}

TEST_F(AiStateMachineTest, AChangeToAStateWithoutRecordKeepsTheStateAndRestartsItsClock)
{
    ai.StartState(FSMSTATES_SWITCH_STATE1);
    Decide(2);
    // No record exists for state 60. The request is dropped as far as the state goes, but the
    // clock, at 2.02 s by now, still goes back to zero.
    ai.ChangeAiState(60);
    EXPECT_EQ(ai.GetCurrentState(), FSMSTATES_SWITCH_STATE1);
    EXPECT_EQ(ai.GetStateClock(), 0.0f);
}

TEST_F(AiStateMachineTest, TheHistoryKeepsTheFiveNewestStates)
{
    ai.StartState(FSMSTATES_SWITCH_STATE1);
    // The start and six changes make seven entries, two more than are kept. The newest sits at the
    // front: the last index, 5, is odd and therefore selects the first free state.
    for (int i = 0; i < 6; ++i) ai.ChangeAiState(i % 2 ? FSMSTATES_SWITCH_STATE1 : FSMSTATES_SWITCH_STATE2);
    EXPECT_EQ(Fsm().GetHistory().size(), CAiFsm::kHistoryCapacity);
    EXPECT_EQ(Fsm().GetHistory().front(), FSMSTATES_SWITCH_STATE1);
}

TEST_F(AiStateMachineTest, PrioritisingPutsTheTransitionsToTheGivenStatesFirstInThatOrder)
{
    for (int32_t next : {9, 10, 11, 12})
        ai.RegisterConditions(FSMSTATES_ATTACK, next, FSMVAR_HEALTH, ">", 0.0f, 0.0f, 1);
    // The state has to be current before the next call, which takes no state and reorders the
    // transitions of the one that is running.
    ai.StartState(FSMSTATES_ATTACK);
    // Zeros are unused places in the list. 11 and 9 move to the front in the order given, and the
    // transitions not named, 10 and 12, follow in their old order.
    Fsm().PrioritiseTransitions({11, 9, 0, 0, 0});
    const auto& transitions = Fsm().FindState(FSMSTATES_ATTACK)->transitions;
    std::vector<int32_t> order;
    for (const auto& transition : transitions) order.push_back(transition->m_iNextState);
    EXPECT_EQ(order, (std::vector<int32_t>{11, 9, 10, 12}));
}

TEST_F(AiStateMachineTest, WhenTheLifeTimeEndsTheStateChangesToItsNextState)
{
    // The bounds are in milliseconds while the controller's life time is in seconds, so 3000 and
    // 5000 give a draw in [3.0, 5.0).
    ai.RegisterStateVars(FSMSTATES_SWITCH_STATE1, STATEVAR_LIFE_TIME, 3000, 5000);
    ai.RegisterStateVars(FSMSTATES_SWITCH_STATE1, STATEVAR_NEXT_STATE, FSMSTATES_WAIT, 0);
    ai.StartState(FSMSTATES_SWITCH_STATE1);
    ai.ChangeAiState(FSMSTATES_SWITCH_STATE1);
    EXPECT_GE(ai.GetLifeTime(), 3.0f);
    EXPECT_LT(ai.GetLifeTime(), 5.0f);
    // 2.02 s is below the shortest possible life time. The three further steps reach 5.05 s,
    // beyond the longest one, so the checks hold for whichever value was drawn.
    Decide(2);
    EXPECT_EQ(ai.GetCurrentState(), FSMSTATES_SWITCH_STATE1);
    Decide(3);
    EXPECT_EQ(ai.GetCurrentState(), FSMSTATES_WAIT);
}

TEST_F(AiStateMachineTest, NextStatesKeepTheirLatestWeightAndTheLastOneRegistered)
{
    ai.RegisterStateVars(FSMSTATES_PATROL, STATEVAR_NEXT_STATE, FSMSTATES_GAZE, 3);
    const CAiStateVars* vars = ai.FindStateVars(FSMSTATES_PATROL);
    ASSERT_NE(vars, nullptr);
    // The waiting state is in the map with weight 0 although nobody registered it; a registered
    // next state is added beside it and does not replace it.
    EXPECT_EQ(vars->nextStates, (std::map<int32_t, int32_t>{{FSMSTATES_WAIT, 0}, {FSMSTATES_GAZE, 3}}));
    EXPECT_EQ(vars->Get(STATEVAR_NEXT_STATE), std::make_pair(int32_t{FSMSTATES_GAZE}, int32_t{3}));
    ai.RegisterStateVars(FSMSTATES_PATROL, STATEVAR_MAX, 1, 1);
    EXPECT_EQ(vars->nextStates.size(), 2u) << "a state variable beyond the five is ignored";
}

TEST_F(AiStateMachineTest, ReservedConditionsAreSharedAndOutOfRangeSlotsIgnored)
{
    ai.SetReservedCondition(3, FSMVAR_HEALTH, "<", 50.0f, 0.0f);
    ai.SetReservedCondition(20, FSMVAR_HEALTH, "<", 50.0f, 0.0f);
    // Valid slots run from 0 to 19. Entries outside that range are skipped one by one, so the
    // valid slot 3 still takes effect with bad entries after it.
    ai.CombineReservedConditions(FSMSTATES_SWITCH_STATE1, FSMSTATES_SWITCH_STATE2, {3, -1, 25, -1, -1});
    ai.CombineReservedConditions(FSMSTATES_SWITCH_STATE2, FSMSTATES_SWITCH_STATE1, {3, -1, -1, -1, -1});
    const auto& first = Fsm().FindState(FSMSTATES_SWITCH_STATE1)->transitions;
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->GetConditions().size(), 1u) << "-1 and a slot above 19 add nothing";
    // Pointers are compared, not values: both transitions hold the very object in the slot.
    // Redefining the slot therefore has to alter that object in place, since a replacement would
    // leave the transitions with the old one.
    EXPECT_EQ(first[0]->GetConditions().front(), ai.GetReservedCondition(3));
    EXPECT_EQ(Fsm().FindState(FSMSTATES_SWITCH_STATE2)->transitions[0]->GetConditions().front(),
              ai.GetReservedCondition(3));
    // A later definition of the slot changes every transition that uses it.
    ai.SetReservedCondition(3, FSMVAR_HEALTH, ">", 90.0f, 0.0f);
    ai.StartState(FSMSTATES_SWITCH_STATE1);
    // 40 would satisfy the old definition, below 50, but not the new one, above 90, so staying put
    // shows that the redefinition reached the transition.
    Health(40.0f);
    Decide();
    EXPECT_EQ(ai.GetCurrentState(), FSMSTATES_SWITCH_STATE1);
    Health(95.0f);
    // Exactly one step, because the second state uses the same condition to go back: at 95 another
    // decision would return to the first state.
    Decide();
    EXPECT_EQ(ai.GetCurrentState(), FSMSTATES_SWITCH_STATE2);
}

TEST_F(AiStateMachineTest, AReservedSlotNeverSetIsLeftOutOfTheTransitionsThatCombineIt)
{
    ai.SetReservedCondition(3, FSMVAR_HEALTH, "<", 50.0f, 0.0f);
    // An unset slot holds null and is passed over when the transition is built, so the list has no
    // null entry and the remaining condition is not blocked by it.
    ai.CombineReservedConditions(FSMSTATES_SWITCH_STATE1, FSMSTATES_SWITCH_STATE2, {3, 7, -1, -1, -1});
    EXPECT_EQ(ai.GetReservedCondition(7), nullptr);
    const auto& transitions = Fsm().FindState(FSMSTATES_SWITCH_STATE1)->transitions;
    ASSERT_EQ(transitions.size(), 1u);
    EXPECT_EQ(transitions[0]->GetConditions().size(), 1u) << "slot 7 was never set";
    ai.StartState(FSMSTATES_SWITCH_STATE1);
    Health(40.0f);
    Decide();
    EXPECT_EQ(ai.GetCurrentState(), FSMSTATES_SWITCH_STATE2) << "the set slot alone decides";
}

TEST_F(AiStateMachineTest, ReadersAnswerZeroOutsideTheirTables)
{
    Health(37.0f);
    monster->Stats().SetMaxHP(120.0f);
    // 37 of 120 is 30.83 percent, and the reader cuts the fraction off; rounding would give 31.
    // This differs from thresholds, which are rounded when registered.
    EXPECT_EQ(ai.GetConditionIntData(FSMVAR_HEALTH, 0), 30);
    EXPECT_EQ(ai.GetConditionIntData(FSMVAR_MAX, 0), 0);
    EXPECT_EQ(ai.GetConditionIntData(FSMVAR_TARGETDISTANCE, 0), 0) << "a float variable has no integer reader";
    EXPECT_EQ(ai.GetConditionFloatData(FSMVAR_HEALTH, 0), 0.0f);
    EXPECT_EQ(ai.GetConditionFloatData(FSMVAR_TIMER, 0), 0.0f);
    // Without a target the distance is -1 and not 0, which keeps it apart from both the answer for
    // an unreadable variable and a target at the same spot.
    EXPECT_EQ(ai.GetConditionFloatData(FSMVAR_TARGETDISTANCE, 0), -1.0f) << "no target";
}
} // namespace
