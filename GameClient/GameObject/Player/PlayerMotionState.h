#pragma once
// What a player keeps of its own motions between them: the special motion's sub-index (the lobby poses and their
// transitions) with the companion byte that picks its branches and the lobby pose asked for, the game time its
// run started, the dash speed a move message gave, the evade's direction, the battle pose the pose lock held
// back, and the animations played by name. The player plays the motions.
#include <cstdint>
#include <string>
#include <vector>

class PlayerMotionState
{
public:
    uint8_t GetSpecialMotionIndex() const { return m_specialMotionIndex; }
    void SetSpecialMotionIndex(uint8_t index) { m_specialMotionIndex = index; }
    void SetSpecialMotionCompanion(uint8_t companion) { m_specialMotionCompanion = companion; }
    // Moves the sub-index on to the one that follows it; false, leaving it, when the special motion ends there.
    bool AdvanceSpecialMotion();
    int32_t GetLobbyPose() const { return m_lobbyPose; }
    void SetLobbyPose(int32_t pose) { m_lobbyPose = pose; }

    // The run's start is taken at its first motion and forgotten outside a run.
    void UpdateRunStart(bool running, float now);
    float GetRunStartTime() const { return m_runStartTime; }
    // 0 for none.
    float GetDashSpeedOverride() const { return m_dashSpeedOverride; }
    void SetDashSpeedOverride(float speed) { m_dashSpeedOverride = speed; }

    int32_t GetEvadeDirection() const { return m_evadeDirection; }
    void SetEvadeDirection(int32_t direction) { m_evadeDirection = direction; }
    // 0 for none.
    uint8_t GetPendingBattlePose() const { return m_pendingBattlePose; }
    void SetPendingBattlePose(uint8_t pose) { m_pendingBattlePose = pose; }

    void AddPlayedAnimation(const std::string& name) { m_playedAnimations.push_back(name); }
    const std::vector<std::string>& GetPlayedAnimations() const { return m_playedAnimations; }

private:
    uint8_t m_specialMotionIndex = 0;
    uint8_t m_specialMotionCompanion = 0;
    int32_t m_lobbyPose = 0;
    float m_runStartTime = 0.0f;
    float m_dashSpeedOverride = 0.0f;
    int32_t m_evadeDirection = 0;
    uint8_t m_pendingBattlePose = 0;
    std::vector<std::string> m_playedAnimations;
};
