#pragma once
// What the attack and skill keys leave for the next attack: whether the attack key is taken at all, the action
// data's combo branching (the junction's mode, the next attack, one pending for a double press or the special
// attack, one queued by a hold attack's window, and how often the default attack was let go), the key of a held
// skill, a follow-up skill the next think starts, the marks that keep jumps and attacks away for a while, and
// the combo's step, last attack and chain deadline.
// The player reads the keys and starts the attacks.
#include <cstdint>

#include "GameClient/GameObject/Player/HoldAttackWindow.h"

class AttackJunctionTrigger;

class CMyPlayer;
struct tb_Skill;

class LocalPlayerAttackInput
{
public:
    explicit LocalPlayerAttackInput(CMyPlayer& owner) : m_owner(owner) {}

    // Attack kinds of the skill list's grades.
    static constexpr uint8_t kAttackKindDefault = 1;
    static constexpr uint8_t kAttackKindSpecial = 2;
    static constexpr uint8_t kAttackKindSubWeapon = 3;
    static constexpr uint8_t kActionKindEvade = 4;
    static constexpr uint8_t kActionKindCounterEvade = 5;
    static constexpr uint8_t kAttackKindGround = 7;
    static constexpr uint8_t kActionKindRecovery = 8;
    static constexpr uint8_t kActionKindDash = 10;
    // A dash turns the default attack key's attack and the other attack keys' into these.
    static constexpr uint8_t kAttackKindDashDefault = 11;
    static constexpr uint8_t kAttackKindDashOther = 12;
    // No jump until half a second after the jump mark.
    static constexpr float kJumpBlockSeconds = 0.5f;
    // The junction modes whose pending attack a double press of the default attack, respectively the special
    // attack, takes.
    static constexpr int32_t kModeDoublePress = 2;
    static constexpr int32_t kModeSpecialAttack = 4;

    // While false the attack key is refused.
    bool IsEnabled() const { return m_enabled != 0; }
    void SetEnabled(bool enabled) { m_enabled = enabled ? 1 : 0; }

    // The combo's branching of a junction entry by its mode: the next attack's row (0), a hold attack's timed
    // window from now (1, 5; only with a clock), a pending attack (2, 4), or a branch by how often the default
    // attack was let go (3).
    void ApplyJunction(const AttackJunctionTrigger& junction, bool hasClock, float now);
    int32_t GetMode() const { return m_mode; }
    // With the junction in the mode, the pending attack becomes the next one; true when it did.
    bool TakePendingAttack(int32_t mode);
    int32_t GetNextAttackId() const { return m_nextAttackId; }
    void SetNextAttackId(int32_t attackId) { m_nextAttackId = attackId; }
    // The attack a hold chose: the next attack key plays it.
    void QueueAttack(int32_t attackId) { m_queuedAttackId = attackId; }
    bool HasQueuedAttack() const { return m_queuedAttackId != 0; }
    // A queued attack becomes the next one and is taken; true when one was queued.
    bool TakeQueuedAttack();
    // An attack that starts ends the pending branch and the junction's mode.
    void OnAttackStarted();
    void CountDefaultAttackRelease() { ++m_defaultAttackReleases; }
    HoldAttackWindow& HoldAttack() { return m_holdAttack; }
    const HoldAttackWindow& HoldAttack() const { return m_holdAttack; }

    // The key of the skill that charges while held; 0 for none.
    int32_t GetHeldSkillKey() const { return m_heldSkillKey; }
    void SetHeldSkillKey(int32_t keyCode) { m_heldSkillKey = keyCode; }

    // A follow-up skill the next think starts: taking it answers its id (0 for none) and forgets it.
    void QueueSkill(int32_t skillId, int32_t value);
    int32_t TakeQueuedSkill();
    int32_t GetQueuedSkillId() const { return m_queuedSkillId; }
    int32_t GetQueuedSkillValue() const { return m_queuedSkillValue; }

    // The combo: the step the last attack reached, that attack's kind and air variant (1 in the air), when it
    // started (game time) and until when (the game timer) a following press chains on.
    uint8_t GetComboStep() const { return m_comboStep; }
    void SetComboStep(uint8_t step) { m_comboStep = step; }
    void SetLastAttack(uint8_t kind, bool air);
    uint8_t GetLastAttackKind() const { return m_lastAttackKind; }
    uint8_t GetLastAirVariant() const { return m_lastAirVariant; }
    void SetLastAttackTime(float gameTime) { m_lastAttackTime = gameTime; }
    float GetChainDeadline() const { return m_attackChainDeadline; }
    void SetChainDeadline(float gameTime) { m_attackChainDeadline = gameTime; }

    // Above 0 the block keeps jumps and attacks away.
    bool IsJumpAttackBlocked() const { return m_jumpAttackBlockTime > 0.0f; }
    // The game time of the last jump mark (-1: none).
    void SetJumpBlockMark(float gameTime) { m_jumpBlockMark = gameTime; }
    bool BlocksJumpAt(float gameTime) const { return gameTime < m_jumpBlockMark + kJumpBlockSeconds; }

    // The attack keys: the attack each key starts, its skill row and motion, and the facing the attack takes.
    void ActionAttack(int32_t keyCode, uint8_t chain, uint8_t forced);
    uint8_t GetAttackKind(int32_t keyCode) const;
    bool IsAirAttackVariant(uint8_t kind) const;
    uint32_t GetNextAttackSkillId(int32_t keyCode, uint8_t& step, uint8_t& kind, bool air);
    uint32_t GetClassActionSkillId(uint8_t kind, bool variant, uint8_t step) const;
    static const tb_Skill* FindSkillRow(uint32_t skillId);
    // The motion of the skill's attack animation; kNoSkillMotion without a row or an animation.
    static constexpr uint16_t kNoSkillMotion = 0xFFFF;
    uint16_t GetSkillMotionType(uint32_t skillId);
    void UpdateFacing(uint8_t turnNow, const tb_Skill* action, uint8_t force);
    float AimPitchOfCurrentAnimation();
    void ApplySkillFacing(const tb_Skill* skill, uint8_t force);
    static bool IsSkillRequestPending();
    void SendOrStartSkillAction(uint32_t skillId, uint8_t replaced, uint8_t slotByte, uint8_t forced, bool startLocally,
                                int32_t startValue);
    uint32_t UseAlternateSkill(uint32_t skillId, uint8_t& replaced) const;
    void AfterAlternateSkill(uint8_t replaced);

private:
    // The player that owns this part by value, so the reference holds exactly as long as the part.
    CMyPlayer& m_owner;
    int32_t m_enabled = 1;
    int32_t m_mode = 0;
    int32_t m_nextAttackId = 0;
    int32_t m_pendingAttackId = 0;
    int32_t m_queuedAttackId = 0;
    int32_t m_defaultAttackReleases = 0;
    HoldAttackWindow m_holdAttack;
    int32_t m_heldSkillKey = 0;
    int32_t m_queuedSkillId = 0;
    int32_t m_queuedSkillValue = 0;
    float m_jumpAttackBlockTime = 0.0f;
    float m_jumpBlockMark = -1.0f;
    uint8_t m_comboStep = 0;
    uint8_t m_lastAttackKind = 0;
    uint8_t m_lastAirVariant = 0;
    float m_lastAttackTime = 0.0f;
    float m_attackChainDeadline = 0.0f;
};
