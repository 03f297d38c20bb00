#pragma once
// What the local player's keys are allowed and leave behind, as its parts: the input lock, the key
// handlers, the movement keys, the attack and skill keys, the evade keys and the running action's input
// window. The player owns one.
#include "GameClient/GameObject/Player/LocalPlayerAttackInput.h"
#include "GameClient/GameObject/Player/LocalPlayerEvadeInput.h"
#include "GameClient/GameObject/Player/LocalPlayerInputLock.h"
#include "GameClient/GameObject/Player/LocalPlayerInputWindow.h"
#include "GameClient/GameObject/Player/LocalPlayerKeyInput.h"
#include "GameClient/GameObject/Player/LocalPlayerMoveInput.h"

class LocalPlayerInput
{
public:
    LocalPlayerInputLock& InputLock() { return m_inputLock; }
    const LocalPlayerInputLock& InputLock() const { return m_inputLock; }
    LocalPlayerKeyInput& KeyInput() { return m_keyInput; }
    const LocalPlayerKeyInput& KeyInput() const { return m_keyInput; }
    LocalPlayerMoveInput& MoveInput() { return m_moveInput; }
    const LocalPlayerMoveInput& MoveInput() const { return m_moveInput; }
    LocalPlayerAttackInput& AttackInput() { return m_attackInput; }
    const LocalPlayerAttackInput& AttackInput() const { return m_attackInput; }
    LocalPlayerEvadeInput& EvadeInput() { return m_evadeInput; }
    const LocalPlayerEvadeInput& EvadeInput() const { return m_evadeInput; }
    LocalPlayerInputWindow& InputWindow() { return m_inputWindow; }
    const LocalPlayerInputWindow& InputWindow() const { return m_inputWindow; }

private:
    LocalPlayerInputLock m_inputLock;
    LocalPlayerKeyInput m_keyInput;
    LocalPlayerMoveInput m_moveInput;
    LocalPlayerAttackInput m_attackInput;
    LocalPlayerEvadeInput m_evadeInput;
    LocalPlayerInputWindow m_inputWindow;
};
