#pragma once
// What the server last told of the local player, as its parts: the wallet, the FP values, the seconds of
// player combat left and the world-state bytes. The player owns one.
#include "GameClient/GameObject/Player/LocalPlayerCombatTimer.h"
#include "GameClient/GameObject/Player/LocalPlayerFpValues.h"
#include "GameClient/GameObject/Player/LocalPlayerWallet.h"
#include "GameClient/GameObject/Player/LocalPlayerWorldState.h"

class LocalPlayerStatus
{
public:
    // The cash, soul points, ether, shop currency and friend points as the server last told them.
    LocalPlayerWallet& Wallet() { return m_wallet; }
    const LocalPlayerWallet& Wallet() const { return m_wallet; }
    // The FP values the server last told and whether the gauge still has to show them.
    LocalPlayerFpValues& Fp() { return m_fp; }
    const LocalPlayerFpValues& Fp() const { return m_fp; }
    LocalPlayerCombatTimer& CombatTimer() { return m_combatTimer; }
    const LocalPlayerCombatTimer& CombatTimer() const { return m_combatTimer; }
    LocalPlayerWorldState& WorldState() { return m_worldState; }
    const LocalPlayerWorldState& WorldState() const { return m_worldState; }

private:
    LocalPlayerWallet m_wallet;
    LocalPlayerFpValues m_fp;
    LocalPlayerCombatTimer m_combatTimer;
    LocalPlayerWorldState m_worldState;
};
