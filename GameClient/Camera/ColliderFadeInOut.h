#pragma once
// The occluder fade's slot: monsters between the camera and the local player are to turn half transparent
// while they block the view. Nothing in the game switches it on; it keeps the ids it faded (never pointers) so
// that a world change can forget them.
#include <cstdint>
#include <vector>

#include "GameClient/Camera/CameraModifierBase_cl.h"

class ColliderFadeInOut : public CameraModifierBase_cl
{
public:
    explicit ColliderFadeInOut(CLogicCamera_cl* camera);

    void DeInit() override { m_vecFadedIds.clear(); }
    // The first update after creation only marks the start.
    void Update(float dt) override;

    std::vector<uint32_t> m_vecFadedIds;
    bool m_bStarted = false;
};
