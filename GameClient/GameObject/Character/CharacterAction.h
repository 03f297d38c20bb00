#pragma once
// The action a character plays: the skill row it carries from the start of a skill action until the action is
// dropped, the stage playing (start, hold, release, end) and the layout of stages the row's animation names give,
// the engine time the action ends at, whether it keeps the character turned to its target, the damage taken
// meanwhile, the upper-body animations laid over it, the lock on playing a skill's triggers offline, what another
// mover's skill use brought beside the skill, the lock on attacks that one of the action's commands sets and the
// effect held for the action. The character owns one and plays the animations.
#include "GameClient/GameObject/Character/MotionType.h"
#include "Platform/Engine/VRefCounter.h"

#include <cstdint>
#include <string>

class AttackJudgmentTrigger;
class CMoverEx;
struct tb_Skill;

class CharacterAction
{
public:
    explicit CharacterAction(CMoverEx& owner) : m_owner(owner) {}

    // The stages, in the order of the skill row's animation names; the current action holds the one playing.
    static constexpr uint8_t kStageStart = 0;
    static constexpr uint8_t kStageHold = 1;
    static constexpr uint8_t kStageRelease = 2;
    static constexpr uint8_t kStageEnd = 3;
    // The action kind of the skills whose hold does not run out with the charge time.
    static constexpr uint8_t kActionKindEndlessHold = 8;
    // The action type of the skills that are aimed.
    static constexpr uint8_t kActionTypeAimed = 4;
    // Actions of types 2, 5 and 8 are cast in stages.
    static bool IsCastActionType(uint8_t type) { return type == 2 || type == 5 || type == 8; }
    // The server lays one upper-body animation over a skill.
    static constexpr uint8_t kUpperBodyActionsPerSkill = 1;

    // ---- the row ----
    const tb_Skill* GetCurAction() const { return m_row; }
    void SetCurAction(const tb_Skill* row) { m_row = row; }
    // A skill action begins with its row: no damage taken and no upper-body animation laid over it yet.
    void Start(const tb_Skill& row);
    // A layered skill begins with its row: nothing laid over it yet.
    void StartLayered(const tb_Skill& row);
    // The skill id the attack requests of the action carry; a divergence's replacement equal to it is not taken.
    uint32_t GetSkillID() const { return m_skillId; }

    // ---- the stages ----
    uint8_t GetStage() const { return m_stage; }
    void SetStage(uint8_t stage) { m_stage = stage; }
    bool IsInStage(uint8_t stage) const { return m_stage == stage; }
    // The hold and the release count their time down.
    bool IsHoldOrRelease() const { return m_stage == kStageHold || m_stage == kStageRelease; }
    // Which of the stages the row has (1 only an end, 2 no hold, 3 no release, 4 all), and the first stage.
    uint8_t GetStageLayout() const { return m_stageLayout; }
    void SetStageLayout(uint8_t layout) { m_stageLayout = layout; }
    void BeginStages(uint8_t layout, uint8_t firstStage);
    // The stages begin as the row's stage animation names lay them out.
    void BeginStages(const tb_Skill& row);
    static void InitChargeStage(const tb_Skill& row, uint8_t& layout, uint8_t& firstStage);
    // The row's animation name of the stage; a stage past the end names the end's.
    static std::string StageName(const tb_Skill& row, uint8_t stage);
    // The stage of a staged action after the one that ended, with the side effects on its timers; `answered`
    // tells that the answer is final (the motion is not the next stage's).
    MotionType NextStageMotion(bool& answered);

    // ---- the end time (engine time; 0 for none) ----
    float GetEndTime() const { return m_endTime; }
    void SetEndTime(float time) { m_endTime = time; }
    void ClearEndTime() { m_endTime = 0.0f; }
    bool HasEndTime() const { return m_endTime > 0.0f; }
    // A set end time that the time has reached.
    bool IsEndDue(float now) const { return HasEndTime() && now >= m_endTime; }
    // A restart at a resume point ends that much earlier.
    void AdvanceEndTime(float by) { m_endTime -= by; }

    // ---- the target ----
    // Bit 0 of the action's flags: the action does not keep the character turned to its target; set while no
    // action runs.
    void SetNoTracking(int32_t noTracking) { m_noTracking = noTracking; }
    int32_t GetNoTracking() const { return m_noTracking; }
    bool IsActionTracking() const { return m_row && !m_noTracking; }

    // ---- the damage taken during the action ----
    int32_t GetDamageSum() const { return m_damageSum; }
    // Adds the damage; the new sum.
    int32_t AddDamage(int32_t damage);
    void ResetDamageSum() { m_damageSum = 0; }

    // ---- the upper-body animations laid over the action ----
    uint8_t GetUpperBodyActionCount() const { return m_upperBodyActions; }
    // Counts one more; false (and nothing counted) once the skill has its share.
    bool LayUpperBodyAction();
    void PlayUpperBodyMotion(int32_t key);
    bool IsAttackJudgmentEnabled(const AttackJudgmentTrigger& trigger) const;

    // ---- the offline playing of a skill's triggers ----
    // Refused while the animation last played runs; the think counts the lock down.
    bool IsTriggerPlayLocked() const { return m_triggerPlayLock > 0.0f; }
    float GetTriggerPlayLock() const { return m_triggerPlayLock; }
    void LockTriggerPlay(float time);
    void RunTriggerPlayLock(float dt);

    // ---- another mover's skill use ----
    // The action byte of the use, and the engine time it came.
    void NoteSkillUse(uint8_t action, float time);
    uint8_t GetSkillUseAction() const { return m_skillUseAction; }
    float GetLastSkillTime() const { return m_lastSkillTime; }

    // ---- the lock on attacks ----
    // A user command of the action locks the character's attacks until its next motion change.
    int32_t IsAttackLocked() const { return m_attackLocked; }
    void LockAttacks() { m_attackLocked = 1; }
    void UnlockAttacks() { m_attackLocked = 0; }

    // ---- the effect of the action ----
    // Held while the action runs; the action's end and the character's removal let it go.
    VRefCounter* GetEffect() const { return m_effect.GetPtr(); }
    void HoldEffect(VRefCounter* effect) { m_effect = effect; }
    void ReleaseEffect() { m_effect = nullptr; }

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    const tb_Skill* m_row = nullptr;
    uint32_t m_skillId = 0;
    uint8_t m_stage = kStageStart;
    uint8_t m_stageLayout = 1;
    float m_endTime = 0.0f;
    int32_t m_noTracking = 1;
    int32_t m_damageSum = 0;
    uint8_t m_upperBodyActions = 0;
    float m_triggerPlayLock = 0.0f;
    uint8_t m_skillUseAction = 0;
    float m_lastSkillTime = 0.0f;
    int32_t m_attackLocked = 0;
    VSmartPtr<VRefCounter> m_effect;
};
