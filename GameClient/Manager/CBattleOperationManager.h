#pragma once
// Battle operations and their score board.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>
#include <vector>

#include "GameClient/Manager/PerFrameCallbackHandler.h"

class CBattleOperationManager : public PerFrameCallbackHandler
{
public:
    ~CBattleOperationManager() override = default;

    static CBattleOperationManager& GetInstance();

    void Release();

    // The operations the player takes part in, by id; a world entry ends them all.
    void AddOperation(int32_t operationId) { m_operations.push_back(operationId); }
    bool HasOperations() const { return !m_operations.empty(); }
    void Reset();
    // A kill in an arena maze: a kill line (killer first) when both players are in the world.
    struct KillLine
    {
        uint32_t killerId = 0;
        uint32_t victimId = 0;
    };
    void OnPlayerKilled(uint32_t victimId, uint32_t killerId);
    const std::vector<KillLine>& GetKillLines() const { return m_killLines; }
    bool IsBattleHudShown() const { return m_battleHudShown; }
    void ShowBattleHud() { m_battleHudShown = true; }
    void HideBattleHud() { m_battleHudShown = false; }

private:
    std::vector<int32_t> m_operations;
    std::vector<KillLine> m_killLines;
    bool m_battleHudShown = false;
};
