// The script class CAi: the configuration surface of a monster's AI controller, which the monster's AI script
// reaches through GetAi while its "Initial_Normal" runs. A controller that a monster holds reaches scripts by
// its monster's id and is looked up again at every use, so that a script that kept it after the monster went
// (or changed phase) never touches a controller that is gone; one that a script made itself is the script's.
#include "GameClient/Script/ScriptTypes.h"

#include "GameClient/GameObject/Monster/CAi.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"

using VScript::For;

namespace
{
// Gives the key under which scripts hold a controller: the object id of its owner. A controller
// without an owner yields kNoObjectID. The argument must really point to a CAi, since the
// static_cast from void checks nothing.
uint32_t IdOfAi(const void* object)
{
    const CMonster* owner = static_cast<const CAi*>(object)->GetOwner();
    return owner ? owner->GetID() : kNoObjectID;
}

// The way back from IdOfAi: id to monster, monster to the controller it holds now. That may be
// another controller than the one the id was taken from; if a monster has changed from one to a
// second, an old script reference reaches the second. A missing object manager or monster gives
// null.
void* FindAi(uint32_t id)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMonster* monster = objects ? objects->GetMonster(id) : nullptr;
    return monster ? monster->GetAi() : nullptr;
}

// ---- the wrappers whose arguments need more than a conversion ----
// A controller is bound to a monster only; nil is refused.
void Initialize(CAi* ai, CMonster* monster)
{
    // For nil the call simply does nothing: no script error is raised and the controller keeps the
    // state it had.
    if (monster) ai->Initialize(monster);
}
float GetConditionFloatData(CAi* ai, uint16_t index, float param)
{
    // The cast drops the fraction towards zero, so 2.9 becomes 2 and -2.9 becomes -2. The value
    // has to fit an int32_t, or the conversion is undefined.
    return ai->GetConditionFloatData(index, static_cast<int32_t>(param));
}
// The digit in these wrapper names counts the parameters with the controller included: here ai and
// seven values. The prototype text in the method table leaves the controller out and so lists
// seven types.
void RegisterConditions8(CAi* ai, int32_t state, int32_t next, int32_t variable, const char* op, float a, float b,
                         int32_t group)
{
    ai->RegisterConditions(state, next, variable, op, a, b, group);
}
void RegisterConditions7(CAi* ai, int32_t state, int32_t next, int32_t variable, const char* op, float a, float b)
{
    // The shorter form files its condition under group 1. Each argument count needs a function of
    // its own, because a default argument is not part of a function's type and would be lost when
    // the function is bound by address.
    ai->RegisterConditions(state, next, variable, op, a, b, 1);
}
void RegisterConditions6(CAi* ai, int32_t state, int32_t next, int32_t variable, const char* op, float a)
{
    // With one operand the second becomes 0 and the group 1, so operands ending in 5.0 arrive as
    // 5.0, 0.0, 1.
    ai->RegisterConditions(state, next, variable, op, a, 0.0f, 1);
}
void RegisterConditionsEx8(CAi* ai, int32_t state, int32_t next, int32_t variable, const char* op, const char* a,
                           const char* b, int32_t group)
{
    // The Ex form takes its two operands as text where RegisterConditions takes numbers; the other
    // arguments match.
    ai->RegisterConditionsEx(state, next, variable, op, a, b, group);
}
void RegisterConditionsEx7(CAi* ai, int32_t state, int32_t next, int32_t variable, const char* op, const char* a,
                           const char* b)
{
    // The left-out group is 1, the same as in the numeric form, so the two forms agree on it.
    ai->RegisterConditionsEx(state, next, variable, op, a, b, 1);
}
void Combine8(CAi* ai, int32_t state, int32_t next, int32_t r1, int32_t r2, int32_t r3, int32_t r4, int32_t r5)
{
    // The controller always receives a list of five, in argument order. This longest form fills
    // every place from the script; the shorter ones below pad the end.
    ai->CombineReservedConditions(state, next, {r1, r2, r3, r4, r5});
}
void Combine7(CAi* ai, int32_t state, int32_t next, int32_t r1, int32_t r2, int32_t r3, int32_t r4)
{
    // -1 marks a place that the script left out. It must not be replaced by 0, which a script can
    // pass as a value of its own.
    ai->CombineReservedConditions(state, next, {r1, r2, r3, r4, -1});
}
void Combine6(CAi* ai, int32_t state, int32_t next, int32_t r1, int32_t r2, int32_t r3)
{
    ai->CombineReservedConditions(state, next, {r1, r2, r3, -1, -1});
}
void Combine5(CAi* ai, int32_t state, int32_t next, int32_t r1, int32_t r2)
{
    // For r1 = 2 and r2 = 4 the list is 2, 4, -1, -1, -1.
    ai->CombineReservedConditions(state, next, {r1, r2, -1, -1, -1});
}
void Combine4(CAi* ai, int32_t state, int32_t next, int32_t r1)
{
    // The shortest form: one entry is required, since no row in the method table takes only state
    // and next.
    ai->CombineReservedConditions(state, next, {r1, -1, -1, -1, -1});
}
void SkillConditions7(CAi* ai, int32_t skill, int32_t variable, const char* op, float a, float b, int32_t group)
{
    // Skill conditions are keyed by the skill alone; there is no state and no next state as in
    // RegisterConditions.
    ai->RegisterSkillConditions(skill, variable, op, a, b, group);
}
void SkillConditions6(CAi* ai, int32_t skill, int32_t variable, const char* op, float a, float b)
{
    // The left-out group is -1 here, not 1 as in RegisterConditions. The two defaults must not be
    // merged into one shared constant.
    ai->RegisterSkillConditions(skill, variable, op, a, b, -1);
}
void SkillConditions5(CAi* ai, int32_t skill, int32_t variable, const char* op, float a)
{
    // Both defaults apply: the second operand is 0 and the group -1.
    ai->RegisterSkillConditions(skill, variable, op, a, 0.0f, -1);
}
void AfterSkill8(CAi* ai, int32_t skill, int32_t next, int32_t variable, const char* op, float a, float b,
                 int32_t group)
{
    // Takes a skill and a next value before the condition, so it has one argument more than the
    // skill conditions with the same tail.
    ai->RegisterActionAfterSkill(skill, next, variable, op, a, b, group);
}
void AfterSkill7(CAi* ai, int32_t skill, int32_t next, int32_t variable, const char* op, float a, float b)
{
    // The group defaults to -1, as for the skill conditions.
    ai->RegisterActionAfterSkill(skill, next, variable, op, a, b, -1);
}
void AfterSkill6(CAi* ai, int32_t skill, int32_t next, int32_t variable, const char* op, float a)
{
    ai->RegisterActionAfterSkill(skill, next, variable, op, a, 0.0f, -1);
}
void CancelSkill5(CAi* ai, int32_t variable, const char* op, float a, float b)
{
    // This family has neither a skill nor a group, so its two forms differ only in the second
    // operand.
    ai->RegisterCancelSkillConditions(variable, op, a, b);
}
void CancelSkill4(CAi* ai, int32_t variable, const char* op, float a)
{
    ai->RegisterCancelSkillConditions(variable, op, a, 0.0f);
}
void Fuzzy7(CAi* ai, int32_t kind, int32_t variable, float weight, float low, float high, int32_t param)
{
    ai->RegisterFuzzyConditions(kind, variable, weight, low, high, param);
}
void Fuzzy6(CAi* ai, int32_t kind, int32_t variable, float weight, float low, float high)
{
    // The left-out last parameter is passed as 0. The weight and the low and high values have no
    // default and must come from the script.
    ai->RegisterFuzzyConditions(kind, variable, weight, low, high, 0);
}
void Reserved6(CAi* ai, int32_t slot, int32_t variable, const char* op, float a, float b)
{
    ai->SetReservedCondition(slot, variable, op, a, b);
}
void Reserved5(CAi* ai, int32_t slot, int32_t variable, const char* op, float a)
{
    // As in the other one-operand forms, the missing second operand becomes 0.
    ai->SetReservedCondition(slot, variable, op, a, 0.0f);
}
void SetSkillGroupRate(CAi* ai, int32_t r0, int32_t r1, int32_t r2, int32_t r3, int32_t r4, int32_t r5, int32_t r6,
                       int32_t r7, int32_t r8, int32_t r9)
{
    // Ten separate script arguments become one list, with r0 first. The method table has a single
    // row for this name, so a script has to give all ten.
    ai->SetSkillGroupRate({r0, r1, r2, r3, r4, r5, r6, r7, r8, r9});
}
void SetEscapeInfo(CAi* ai, float hits, int32_t chance, float a, float b, float calm, uint8_t kind, const char* value)
{
    ai->SetEscapeInfo(hits, chance, a, b, calm, kind, value);
}
void SetCommonAction(CAi* ai, int32_t index, const char* name)
{
    ai->SetCommonAction(index, name);
}
void SetFuzzyScript(CAi* ai, const char* name)
{
    ai->SetFuzzyScript(name);
}
void SetDeathAction(CAi* ai, const char* name)
{
    ai->SetDeathAction(name);
}
// Accepted as scripts call it; its values reach nothing.
void SetReuestHelpInfo(CAi*, int32_t, float) {}

// ---- the setters whose values are only kept ----
void SetSkillRetryTime(CAi* ai, float seconds)
{
    // This setter and those after it write into the controller's Stored record and call nothing
    // else on it. A later call replaces the earlier value.
    ai->Stored().skillRetryTime = seconds;
}
void SetMoveInfoToTarget(CAi* ai, float a, float b)
{
    ai->Stored().moveInfoToTarget = {a, b};
}
void SetGaze(CAi* ai, float a, float b, float c)
{
    // The last two gaze values are also the last two of gazeInfo, so both records are written.
    // SetGaze(1, 2, 3) leaves gaze as 1, 2, 3 and puts 2 and 3 into gazeInfo[2] and [3];
    // gazeInfo[0] and [1] keep what they had.
    ai->Stored().gaze = {a, b, c};
    ai->Stored().gazeInfo[2] = b;
    ai->Stored().gazeInfo[3] = c;
}
void SetGazeInfo(CAi* ai, float a, float b, float c, float d)
{
    // The mirror of SetGaze: SetGazeInfo(1, 2, 3, 4) fills gazeInfo and copies 3 and 4 to gaze[1]
    // and [2], while gaze[0] stays. Whichever of the two setters runs last decides the shared
    // pair. Without the copies the records would disagree.
    ai->Stored().gazeInfo = {a, b, c, d};
    ai->Stored().gaze[1] = c;
    ai->Stored().gaze[2] = d;
}
void SetGazeAngle(CAi* ai, int32_t a, int32_t b)
{
    // Whole numbers in a field of their own; neither gaze setter above touches them.
    ai->Stored().gazeAngle = {a, b};
}
void GazeForceMove(CAi* ai, int32_t flag)
{
    ai->Stored().gazeForceMove = flag;
}
void SetPatrolInfo(CAi* ai, float a, float b, float c, float d)
{
    // Replaces all four values, including the two that SetPatrolDistance writes, so the order of
    // the calls matters. SetPatrolDistance(5, 9) after SetPatrolInfo(1, 2, 3, 4) leaves 1, 2, 5,
    // 9; in the opposite order 1, 2, 3, 4 remains.
    ai->Stored().patrolInfo = {a, b, c, d};
}
void SetPatrolDistance(CAi* ai, float a, float b)
{
    // Only the last two places change; the first two keep the values of an earlier SetPatrolInfo.
    ai->Stored().patrolInfo[2] = a;
    ai->Stored().patrolInfo[3] = b;
}
void SetPatrolAngle(CAi* ai, float angle)
{
    // Kept apart from patrolInfo, so SetPatrolInfo does not reset it.
    ai->Stored().patrolAngle = angle;
}
void SetRunDistance(CAi* ai, float distance)
{
    ai->Stored().runDistance = distance;
}
void SetChaseInfo(CAi* ai, float a, float b)
{
    ai->Stored().chaseInfo = {a, b};
}
void SetMoveBackInfo(CAi* ai, float a, float b)
{
    ai->Stored().moveBackInfo = {a, b};
}
void SetProtectInfo(CAi* ai, float a, float b)
{
    ai->Stored().protectInfo = {a, b};
}

using A = For<CAi>;
// The row has no argument text: a script makes a controller without naming a monster, and binds it
// afterwards with Initialize.
const VScript::Row kAiConstructor = A::Constructor("CAi");
// Overloads stand in the order of their prototypes in the messages; the runtime tries them by argument count.
const VScript::Row kAiMethods[] = {
    A::Method<&CAi::Destroy>("Destroy"),
    A::Method<&Initialize>("Initialize", "CMonster *"),
    A::Method<&CAi::Update>("Update", "float"),
    A::Method<&CAi::GetConditionIntData>("GetConditionIntData", "WORD,int"),
    A::Method<&GetConditionFloatData>("GetConditionFloatData", "WORD,float"),
    A::Method<&CAi::ChangeAiState>("ChangeAiState", "int"),
    A::Method<&CAi::RegisterStateFunctions>("RegisterStateFunctions", "int"),
    A::Method<&RegisterConditions8>("RegisterConditions", "int,int,int,char *,float,float,int"),
    A::Method<&RegisterConditions7>("RegisterConditions", "int,int,int,char *,float,float"),
    A::Method<&RegisterConditions6>("RegisterConditions", "int,int,int,char *,float"),
    A::Method<&RegisterConditionsEx8>("RegisterConditionsEx", "int,int,int,char *,char *,char *,int"),
    A::Method<&RegisterConditionsEx7>("RegisterConditionsEx", "int,int,int,char *,char *,char *"),
    A::Method<&Combine8>("CombineReservedConditions", "int,int,int,int,int,int,int"),
    A::Method<&Combine7>("CombineReservedConditions", "int,int,int,int,int,int"),
    A::Method<&Combine6>("CombineReservedConditions", "int,int,int,int,int"),
    A::Method<&Combine5>("CombineReservedConditions", "int,int,int,int"),
    A::Method<&Combine4>("CombineReservedConditions", "int,int,int"),
    A::Method<&SkillConditions7>("RegisterSkillConditions", "int,int,char *,float,float,int"),
    A::Method<&SkillConditions6>("RegisterSkillConditions", "int,int,char *,float,float"),
    A::Method<&SkillConditions5>("RegisterSkillConditions", "int,int,char *,float"),
    A::Method<&AfterSkill8>("RegisterActionAfterSkill", "int,int,int,char *,float,float,int"),
    A::Method<&AfterSkill7>("RegisterActionAfterSkill", "int,int,int,char *,float,float"),
    A::Method<&AfterSkill6>("RegisterActionAfterSkill", "int,int,int,char *,float"),
    A::Method<&CancelSkill5>("RegisterCancelSkillConditions", "int,char *,float,float"),
    A::Method<&CancelSkill4>("RegisterCancelSkillConditions", "int,char *,float"),
    A::Method<&SetFuzzyScript>("SetFuzzyScript", "char *"),
    A::Method<&Fuzzy7>("RegisterFuzzyConditions", "int,int,float,float,float,int"),
    A::Method<&Fuzzy6>("RegisterFuzzyConditions", "int,int,float,float,float"),
    A::Method<&CAi::RegisterStateVars>("RegisterStateVars", "int,int,int,int"),
    A::Method<&CAi::SetAiCheckTime>("SetAiCheckTime", "float"),
    A::Method<&CAi::SetFirstAttacker>("SetFirstAttacker", "int,float"),
    A::Method<&CAi::SetRunawayHP>("SetRunawayHP", "int"),
    A::Method<&CAi::SetReturnDistance>("SetReturnDistance", "float"),
    A::Method<&CAi::SetTakeTargetInfo>("SetTakeTargetInfo", "float"),
    A::Method<&SetMoveInfoToTarget>("SetMoveInfoToTarget", "float,float"),
    A::Method<&SetGazeAngle>("SetGazeAngle", "int,int"),
    A::Method<&SetGaze>("SetGaze", "float,float,float"),
    A::Method<&GazeForceMove>("GazeForceMove", "int"),
    A::Method<&SetPatrolDistance>("SetPatrolDistance", "float,float"),
    A::Method<&SetPatrolAngle>("SetPatrolAngle", "float"),
    A::Method<&SetRunDistance>("SetRunDistance", "float"),
    A::Method<&SetReuestHelpInfo>("SetReuestHelpInfo", "int,float"),
    A::Method<&CAi::SetRequestHelpInfo>("SetRequestHelpInfo", "int,float,int,int"),
    A::Method<&CAi::SetRunawayCount>("SetRunawayCount", "int"),
    A::Method<&CAi::SetRunawayInfo>("SetRunawayInfo", "int,int,float,float"),
    A::Method<&CAi::SetDmgAggressive>("SetDmgAggressive", "int,float"),
    A::Method<&CAi::SetDmgAggroReset>("SetDmgAggroReset", "float,float"),
    A::Method<&CAi::SetIdleMotionInfo>("SetIdleMotionInfo", "int,float"),
    A::Method<&SetCommonAction>("SetCommonAction", "int,char *"),
    A::Method<&SetSkillRetryTime>("SetSkillRetryTime", "float"),
    A::Method<&SetChaseInfo>("SetChaseInfo", "float,float"),
    A::Method<&SetMoveBackInfo>("SetMoveBackInfo", "float,float"),
    A::Method<&SetEscapeInfo>("SetEscapeInfo", "float,int,float,float,float,BYTE,char const *"),
    A::Method<&SetSkillGroupRate>("SetSkillGroupRate", "int,int,int,int,int,int,int,int,int,int"),
    A::Method<&CAi::SetSkillGroupInfo>("SetSkillGroupInfo", "int,int,int,int,int"),
    A::Method<&Reserved6>("SetReservedCondition", "int,int,char *,float,float"),
    A::Method<&Reserved5>("SetReservedCondition", "int,int,char *,float"),
    A::Method<&SetDeathAction>("SetDeathAction", "char *"),
    A::Method<&CAi::SetFindEnemyInfo>("SetFindEnemyInfo", "int,float,float"),
    A::Method<&SetPatrolInfo>("SetPatrolInfo", "float,float,float,float"),
    A::Method<&SetGazeInfo>("SetGazeInfo", "float,float,float,float"),
    A::Method<&CAi::SetTargetLostInfo>("SetTargetLostInfo", "float"),
    A::Method<&SetProtectInfo>("SetProtectInfo", "float,float"),
};
} // namespace

namespace VScript
{
// This specialisation gives CAi its two lookup functions, which is what makes scripts hold a
// monster's controller by id. IdOfAi and FindAi have to stay a matching pair: an id from the first
// must lead the second back to the same monster. The static makes one type object for the whole
// program, so its address can stand for the type.
template <> Type& TypeOf<CAi>()
{
    static Type type{"_p_CAi", "CAi *", &IdOfAi, &FindAi};
    return type;
}
} // namespace VScript

namespace ScriptClasses
{
// The module's class table refers to this object from another source file. A const object at
// namespace scope is local to its file unless an earlier declaration makes it extern, so the
// header with that declaration must stay included. The constructor and method rows are local to
// this file and are reached through the pointers here.
const VScript::Class kAi{.name = "CAi",
                         .type = &VScript::TypeOf<CAi>,
                         .constructor = &kAiConstructor,
                         .destructor = A::Destructor,
                         .methods = kAiMethods};
} // namespace ScriptClasses
