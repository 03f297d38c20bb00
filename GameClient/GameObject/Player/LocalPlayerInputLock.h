#pragma once
// The local player's input lock: a lock word with one bit for each of its owners and the flag the keys test.
// The owners are the modal dialog, the game logic (SetEnableInputProcess) and the cut-scene manager's user
// lock; input returns only when the last of them lets go, and other bits are kept and ignored.
#include <cstdint>

class LocalPlayerInputLock
{
public:
    static constexpr uint32_t kInputLockModal = 0x1;
    static constexpr uint32_t kInputLockLogic = 0x2;
    static constexpr uint32_t kInputLockCutScene = 0x4;
    static constexpr uint32_t kInputLockOwners = kInputLockModal | kInputLockLogic | kInputLockCutScene;

    void AddInputLock(uint32_t bits);
    void RemoveInputLock(uint32_t bits);
    void SetEnableInputProcess(int32_t enable);
    bool IsInputEnabled() const { return m_inputEnabled; }
    uint32_t GetInputLockBits() const { return m_inputLockBits; }

private:
    uint32_t m_inputLockBits = 0;
    bool m_inputEnabled = true;
};
