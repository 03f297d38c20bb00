#pragma once
// The occluder fade: monsters between the camera and the local player turn half transparent while anything
// blocks the view, and come back once the view is clear. Nothing in the game switches it on by itself; it
// keeps the ids it faded (never pointers), so that a world change can forget them.
#include <cstdint>
#include <vector>

#include "GameClient/Camera/CameraModifierBase_cl.h"

class CMonster;

class ColliderFadeInOut : public CameraModifierBase_cl
{
public:
    static constexpr float kFadedAlpha = 0.5f;
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr int32_t kFadeKind = 2;
    // The line ends this far above the local player's feet.
    static constexpr float kPlayerHeight = 100.0f;

    explicit ColliderFadeInOut(CLogicCamera_cl* camera);

    void DeInit() override { m_vecFadedIds.clear(); }
    // The first update after creation only marks the start.
    void Update(float dt) override;

    std::vector<uint32_t> m_vecFadedIds;
    bool m_bStarted = false;

private:
    static bool MayFade(const CMonster& monster);
    void FadeHits();
    void RestoreFaded();
};
