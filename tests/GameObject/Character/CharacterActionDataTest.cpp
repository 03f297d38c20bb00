// A character's action data on its own: an action the character plays differently is found first, by its name in
// any case; the sequences of the action data number from 100 on; the n-th trigger of a kind is counted in list
// order past the empty places; the extra-input windows and the resume trigger need the trigger component, whose
// filter they respect, and the window walk stops at the first empty entry; a skill's offline play takes the sound,
// attack judgment, moving input, effect and defence type triggers.
#include "GameClient/GameObject/Character/CharacterActionData.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/Action/VAnimationInfo.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/CMover.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
constexpr const char* kAction = "Attack01";

// Makes an extra-input trigger whose window runs from start to end. inputFrom is the point from
// which the resume window is open; 0 leaves the trigger without a resume.
VSmartPtr<ActionTrigger> ExtraInput(float start, float end, float inputFrom, uint32_t filter = 0)
{
    auto* trigger = new ExtraInputTrigger;
    trigger->m_eKind = eTRIGGER_EXTRA_INPUT;
    trigger->m_fStart = start;
    trigger->m_fEnd = end;
    trigger->m_fInputFrom = inputFrom;
    trigger->m_nFilterLow = filter;
    return VSmartPtr<ActionTrigger>(trigger);
}

// Two triggers made here have the same content, so the tests tell them apart by address.
VSmartPtr<ActionTrigger> Attack()
{
    auto* trigger = new AttackJudgmentTrigger;
    trigger->m_eKind = eTRIGGER_ATTACK_JUDGMENT;
    return VSmartPtr<ActionTrigger>(trigger);
}

// The list is moved in with its empty places. The action shares its triggers with any smart
// pointers the test keeps, so their addresses stay good for comparing.
std::unique_ptr<VAnimationInfo> Action(std::vector<VSmartPtr<ActionTrigger>> triggers)
{
    auto action = std::make_unique<VAnimationInfo>();
    std::strcpy(action->m_szName, kAction);
    action->m_aTriggers = std::move(triggers);
    return action;
}
} // namespace

TEST(CharacterActionDataTest, ACharacterWithoutATriggerComponentHasOnlyTheActionsItPlaysItself)
{
    CMover mover;
    CMoverEx owner;
    CharacterActionData data(owner);
    EXPECT_EQ(data.LoadActionLump(mover), nullptr);
    EXPECT_EQ(data.GetActionDesc(mover, kAction), nullptr);
    auto own = Action({Attack()});
    // The address is taken before ownership moves into the action data, so the lookup can be
    // checked to return this very object and not a copy.
    const VAnimationInfo* kept = own.get();
    data.SetOwnAction(kAction, std::move(own));
    EXPECT_EQ(data.GetActionDesc(mover, "ATTACK01"), kept) << "the name in any case";
    EXPECT_EQ(data.GetActionDesc(mover, ""), nullptr);
    EXPECT_EQ(data.GetActionDesc(mover, "Attack02"), nullptr);
    // The own action does hold an attack trigger, but this call names no action and without the
    // component there is no playing sequence to look in.
    EXPECT_EQ(data.GetAttackEvent(mover, 0), nullptr) << "the playing sequence is the trigger component's";
    EXPECT_EQ(data.FindResumeTrigger(mover, kAction), nullptr);
    EXPECT_FALSE(data.IsInExtraInputWindow(mover, kAction, 0.3f));
}

TEST(CharacterActionDataTest, TheSequencesOfTheActionDataNumberOnFromOneHundred)
{
    CMoverEx owner;
    CharacterActionData data(owner);
    // Each call uses a number up, so the order of these calls is part of the check.
    EXPECT_EQ(data.TakeSequenceMotion(), 100);
    EXPECT_EQ(data.TakeSequenceMotion(), 101);
    EXPECT_EQ(data.TakeSequenceMotion(), 102);
}

TEST(CharacterActionDataTest, TheNthTriggerOfAKindIsCountedInListOrderPastTheEmptyPlaces)
{
    CMover mover;
    auto* detector = new AnimationTriggerDetectorComponent("Missing");
    mover.AddComponent(detector);
    CMoverEx owner;
    CharacterActionData data(owner);
    const VSmartPtr<ActionTrigger> first = Attack();
    const VSmartPtr<ActionTrigger> second = Attack();
    const VSmartPtr<ActionTrigger> input = ExtraInput(0.2f, 0.6f, 0.0f);
    // The attacks stand at places 0 and 3 of the list. Neither the empty place nor the extra input
    // counts, so the attack with index 1 is the one at place 3.
    data.SetOwnAction(kAction, Action({first, VSmartPtr<ActionTrigger>(), input, second}));
    EXPECT_EQ(data.GetAttackEventByName(mover, kAction, 0), first.GetPtr());
    EXPECT_EQ(data.GetAttackEventByName(mover, kAction, 1), second.GetPtr());
    EXPECT_EQ(data.GetAttackEventByName(mover, kAction, 2), nullptr);
    // An index past the last match and a negative one both give null.
    EXPECT_EQ(data.GetAttackEventByName(mover, kAction, -1), nullptr);
    EXPECT_EQ(data.GetActionEventByName(mover, eTRIGGER_EXTRA_INPUT, kAction, 0), input.GetPtr());
    // This makes the action the one the component plays; GetAttackEvent takes no name and depends
    // on it.
    detector->RefreshEvents(kAction);
    EXPECT_EQ(data.GetAttackEvent(mover, 1), second.GetPtr()) << "of the sequence the component plays";
}

TEST(CharacterActionDataTest, TheExtraInputWindowsTakeTheTriggersTheFilterLetsThroughUpToTheFirstEmptyEntry)
{
    CMover mover;
    auto* detector = new AnimationTriggerDetectorComponent("Missing");
    mover.AddComponent(detector);
    // Only the lowest bit is set, so a trigger with filter 0x1 passes and one with 0x2 does not.
    detector->SetFilterMasks(0x1u, 0);
    CMoverEx owner;
    CharacterActionData data(owner);
    // This window covers every time tried below. If the filter were ignored, each case would
    // report an open window.
    const VSmartPtr<ActionTrigger> filtered = ExtraInput(0.0f, 1.0f, 0.0f, 0x2u);
    const VSmartPtr<ActionTrigger> resume = ExtraInput(0.2f, 0.6f, 0.4f, 0x1u);
    // The last trigger lies behind the empty entry and is never reached, which is why 0.8 is in no
    // window although it falls between 0.7 and 0.9. Counting the n-th trigger skips empty places
    // instead, so the two walks must not be merged carelessly.
    data.SetOwnAction(kAction, Action({filtered, resume, VSmartPtr<ActionTrigger>(), ExtraInput(0.7f, 0.9f, 0.0f)}));
    const VAnimationInfo* action = data.GetActionDesc(mover, kAction);
    EXPECT_EQ(data.FindResumeTrigger(mover, kAction), resume.GetPtr()) << "the first one the filter lets through";
    struct Case
    {
        float t;
        bool window;
        bool resumeWindow;
    };
    // The window opens at 0.2 and closes at 0.6, its resume part begins at 0.4. So 0.1 is too
    // early, 0.3 is in the window only, and 0.5 is in both.
    const Case kCases[] = {{0.1f, false, false}, {0.3f, true, false}, {0.5f, true, true}, {0.8f, false, false}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(data.IsInExtraInputWindow(mover, action, c.t), c.window);
        EXPECT_EQ(data.IsInExtraInputWindow(mover, kAction, c.t), c.window);
        EXPECT_EQ(data.IsInExtraInputResumeWindow(mover, action, c.t), c.resumeWindow);
        EXPECT_EQ(data.IsInExtraInputResumeWindow(mover, kAction, c.t), c.resumeWindow);
    }
    // The typed null picks the overload that takes an action; a bare nullptr would not say which
    // one is meant.
    const VAnimationInfo* none = nullptr;
    EXPECT_FALSE(data.IsInExtraInputWindow(mover, none, 0.3f));
}

TEST(CharacterActionDataTest, AnActionHasAResumeTriggerWhenOneOfItsExtraInputsResumesAfterItsStart)
{
    CMover mover;
    CMoverEx owner;
    CharacterActionData data(owner);
    const auto plain = Action({ExtraInput(0.2f, 0.6f, 0.0f), Attack()});
    // The first extra input has its resume point at 0, before its start at 0.2, and does not
    // count. The last one resumes at 0.8, after 0.7, so the search has to go on past the first and
    // past the attack.
    const auto resuming = Action({ExtraInput(0.2f, 0.6f, 0.0f), Attack(), ExtraInput(0.7f, 0.9f, 0.8f)});
    EXPECT_FALSE(data.HasResumeTrigger(plain.get()));
    EXPECT_TRUE(data.HasResumeTrigger(resuming.get()));
    EXPECT_FALSE(data.HasResumeTrigger(nullptr));
    data.SetOwnAction(kAction, Action({ExtraInput(0.7f, 0.9f, 0.8f)}));
    // This mover has no trigger component: asking whether a resume trigger exists works without
    // one, while FindResumeTrigger gives null there.
    EXPECT_TRUE(data.HasResumeTrigger(mover, kAction));
    EXPECT_FALSE(data.HasResumeTrigger(mover, "Attack02"));
}

TEST(CharacterActionDataTest, ASkillsOfflinePlayTakesTheSoundJudgmentMovingInputEffectAndDefenceTypeTriggers)
{
    for (int32_t type = 0; type < eTRIGGER_KIND_COUNT; ++type)
    {
        SCOPED_TRACE(type);
        // The kinds are written as plain numbers, so a change in the numbering of the enumeration
        // shows up here. Every kind that is not listed must be refused.
        const bool played = type == 1 || type == 3 || type == 8 || type == 11 || type == 25;
        EXPECT_EQ(CharacterActionData::IsPlayableTriggerType(static_cast<uint8_t>(type)), played);
    }
}
