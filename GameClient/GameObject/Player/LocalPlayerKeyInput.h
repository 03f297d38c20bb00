#pragma once
// The local player's keys: the gate that refuses input, what each press, release and double press of a binding
// starts, the direction-key questions the actions share, and the pre-input that keeps an attack or skill key
// pressed while an action runs until the action lets a follow-up start. Beside the tutorial's lock it keeps no
// state: the keys are the keyboard buffer's, the actions the player's.
#include <cstdint>

class CMyPlayer;
class VAnimationInfo;

class LocalPlayerKeyInput
{
public:
    static bool IsKeyHeld(int32_t keyCode);
    int32_t InputProcess(CMyPlayer& player, int32_t keyCode, int32_t state);
    static bool IsMoveKeyHeld();
    static int32_t GetHeldAttackKey();
    static int32_t GetHeldSkillKey();
    void UpdateMoveDirType(CMyPlayer& player, uint8_t force);
    void TurnToMoveKeys(CMyPlayer& player);
    static void LeaveInterfacePointerMode();
    int32_t OnKeyPress(CMyPlayer& player, int32_t keyCode);
    int32_t OnKeyRelease(CMyPlayer& player, int32_t keyCode);
    int32_t OnAttackKeyPress(CMyPlayer& player, int32_t keyCode);
    int32_t OnSkillKeyPress(CMyPlayer& player, int32_t keyCode, int32_t slot, bool breakSkill);
    bool IsAttackChainOpen(const CMyPlayer& player) const;
    static int32_t GetSkillSlotOfKey(int32_t keyCode);
    static bool IsBreakSkillKeyNow(int32_t keyCode);

    // The attack keys while a skill runs, the linked attacks and the hold attack.
    int32_t OnChargingSkillAttackKey(CMyPlayer& player, int32_t keyCode);
    int32_t OnChargingSkillAttackRelease(CMyPlayer& player, int32_t keyCode);
    int32_t OnLinkedAttackKey(CMyPlayer& player, int32_t keyCode);
    void ArmLinkedAttackKey(CMyPlayer& player, int32_t keyCode);
    void CheckLinkedAttackInput(CMyPlayer& player);
    void UpdateHoldAttack(CMyPlayer& player);

    // Pre-input.
    void StorePreInput(CMyPlayer& player, int32_t keyCode);
    bool CanPreInput(CMyPlayer& player, int32_t keyCode);
    void CheckPreAttackKey(CMyPlayer& player);
    const VAnimationInfo* GetCurrentActionDesc(CMyPlayer& player);
    bool IsCurrentExtraInputOpen(CMyPlayer& player);
    bool IsCurrentExtraInputExecutable(CMyPlayer& player);
    uint32_t GetPreInputSkillId(CMyPlayer& player, int32_t keyCode);
    void RunPreInputKey(CMyPlayer& player, int32_t keyCode, uint8_t chain);

    void SetTutorialLock(uint8_t locked) { m_tutorialLock = locked; }
    bool IsTutorialLocked() const { return m_tutorialLock != 0; }

private:
    uint8_t m_tutorialLock = 0;
};
