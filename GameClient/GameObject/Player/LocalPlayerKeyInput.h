#pragma once
// The local player's keys: the gate that refuses input, what each press, release and double press of a binding
// starts, the direction-key questions the actions share, and the pre-input that keeps an attack or skill key
// pressed while an action runs until the action lets a follow-up start. Beside the tutorial's lock it keeps no
// state: the keys are the keyboard buffer's, the actions the player's.
#include <cstdint>

class CMyPlayer;
struct VAnimationInfo;

class LocalPlayerKeyInput
{
public:
    explicit LocalPlayerKeyInput(CMyPlayer& owner) : m_owner(owner) {}

    static bool IsKeyHeld(int32_t keyCode);
    int32_t InputProcess(int32_t keyCode, int32_t state);
    static bool IsMoveKeyHeld();
    static int32_t GetHeldAttackKey();
    static int32_t GetHeldSkillKey();
    void UpdateMoveDirType(uint8_t force);
    void TurnToMoveKeys();
    static void LeaveInterfacePointerMode();
    int32_t OnKeyPress(int32_t keyCode);
    int32_t OnKeyRelease(int32_t keyCode);
    int32_t OnAttackKeyPress(int32_t keyCode);
    int32_t OnSkillKeyPress(int32_t keyCode, int32_t slot, bool breakSkill);
    bool IsAttackChainOpen() const;
    static int32_t GetSkillSlotOfKey(int32_t keyCode);
    static bool IsBreakSkillKeyNow(int32_t keyCode);

    // The attack keys while a skill runs, the linked attacks and the hold attack.
    int32_t OnChargingSkillAttackKey(int32_t keyCode);
    int32_t OnChargingSkillAttackRelease(int32_t keyCode);
    int32_t OnLinkedAttackKey(int32_t keyCode);
    void ArmLinkedAttackKey(int32_t keyCode);
    void CheckLinkedAttackInput();
    void UpdateHoldAttack();

    // Pre-input.
    void StorePreInput(int32_t keyCode);
    bool CanPreInput(int32_t keyCode);
    void CheckPreAttackKey();
    const VAnimationInfo* GetCurrentActionDesc();
    bool IsCurrentExtraInputOpen();
    bool IsCurrentExtraInputExecutable();
    uint32_t GetPreInputSkillId(int32_t keyCode);
    void RunPreInputKey(int32_t keyCode, uint8_t chain);

    void SetTutorialLock(uint8_t locked) { m_tutorialLock = locked; }
    bool IsTutorialLocked() const { return m_tutorialLock != 0; }

private:
    // The player that owns this part by value, so the reference holds exactly as long as the part.
    CMyPlayer& m_owner;
    uint8_t m_tutorialLock = 0;
};
