#pragma once
// A test scene that no flow of the client enters; a developer switches to it by name. It loads district 2
// without a server, creates a stand-alone local player when there is none, points the camera at it and
// follows the computer's clock with the renderer's time of day.
#include <cstdint>

#include "GameClient/Scene/GameCommonScene.h"

class VTimeOfDay;

class SimpleScene : public GameCommonScene
{
public:
    static constexpr const char* kName = "SimpleScene";
    static constexpr int32_t kTestDistrict = 2;
    static constexpr const char* kTestPlayerName = "Test1";

    SimpleScene() : GameCommonScene(kName, 0) {}

    int32_t ActivateScene() override;
    int32_t DeactivateScene() override;
    void DoUpdateScene(float dt) override;
    bool OnPacket(IRemoteSnapshot& snapshot, uint8_t main, const RemoteSnapshotCommand& command) override;

    // Hours: the time last handed to the renderer.
    float GetTimeOfDay() const { return m_timeOfDay; }
    // The time of day as a fraction of the day: hour + minute / 59, over 24.
    static float DayFraction(int32_t hour, int32_t minute);

private:
    void FollowLocalPlayer();

    // The renderer's, read again every frame; never kept beyond it.
    VTimeOfDay* m_timeOfDayHandler = nullptr;
    float m_timeOfDay = 0.0f;
    float m_dayLength = 0.0f;
};
