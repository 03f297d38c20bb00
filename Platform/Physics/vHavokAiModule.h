#pragma once
// The navigation and physics modules of the application: the navigation mesh last asked for (its format is
// the middleware's; the stand-in only records which file was asked for and whether it exists) and the pause
// byte of the physics simulation.
#include <cstdint>
#include <string>
#include <vector>

class vHavokAiModule
{
public:
    static vHavokAiModule& GetInstance();
    // True when the file exists in the data directories.
    static bool LoadNavMeshDeprecated(const char* path, void* settings);
    const std::vector<std::string>& GetRequestedNavMeshes() const { return m_requested; }

    void SetSimulationPaused(bool paused) { m_paused = paused ? 1 : 0; }
    bool IsSimulationPaused() const { return m_paused != 0; }

    void Reset();

private:
    std::vector<std::string> m_requested;
    uint8_t m_paused = 0;
};
