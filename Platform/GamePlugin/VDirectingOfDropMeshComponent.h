#pragma once
// The plug-in's directing of a drop's mesh: the drop and pick-up animations of the mesh. The stand-in keeps
// the states the drop reads back: after DoDrop its status is 1 and it tells its owner (message 1), after
// DoDropped the mesh has landed (message 2, status 2), after DoPickup its status is 4 (message 4). There is no
// animation here, so none ever plays.
#include "Platform/Engine/IVObjectComponent.h"

#include <string>

class VDirectingOfDropMeshComponent : public IVObjectComponent
{
    V_DECLARE_DYNAMIC(VDirectingOfDropMeshComponent)

public:
    static constexpr int32_t kMessageCreated = 0;
    static constexpr int32_t kMessageDropStarted = 1;
    static constexpr int32_t kMessageLanded = 2;
    static constexpr int32_t kMessagePickupStarted = 4;

    explicit VDirectingOfDropMeshComponent(std::string animationFile = {}) : m_animationFile(std::move(animationFile)) {}

    const std::string& GetAnimationFile() const { return m_animationFile; }
    int32_t GetStatus() const { return m_status; }
    void DoDrop(bool first);
    void DoDropped();
    void DoPickup(bool first);
    bool WasFirst() const { return m_first; }
    float GetDropTime() const { return m_dropTime; }
    void SetDropTime(float seconds) { m_dropTime = seconds; }
    float GetPickupTime() const { return m_pickupTime; }
    void SetPickupTime(float seconds) { m_pickupTime = seconds; }
    bool IsPlayingAnim() const { return false; }

private:
    void Tell(int32_t message);

    std::string m_animationFile;
    int32_t m_status = 0;
    bool m_first = false;
    float m_dropTime = 0.5f;
    float m_pickupTime = 0.5f;
};
