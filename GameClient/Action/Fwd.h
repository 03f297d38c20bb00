#pragma once
// Forward declarations of the action data and its triggers, for headers that only pass them around.
class ActionTrigger;
class AttackJudgmentTrigger;
class ExtraInputTrigger;
class MovingInputTrigger;
class ShaderEffectTrigger;
class SubordinationComboTrigger;
class SummonMonsterTrigger;
class VActionResourceLump;
struct AttackRecord;
struct JumpDataCurve;
struct VAnimationInfo;
