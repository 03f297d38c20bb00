#pragma once
// An item on the ground: the effects of its drop symbol, one following the item while it drops and when it
// is picked up, a loop and a ground effect while it lies there.
#include "GameClient/GameObject/World/IVDropUnit.h"

class VDropUnit_Normal : public IVDropUnit
{
public:
    // The effect that follows the item; the one before ends.
    void SetFollowEffect(VisParticleEffect_cl* effect);

    bool Drop(const hkvVec3& point) override;
    bool Land(const hkvVec3& point) override;
    bool Pickup(const hkvVec3& point) override;
    void SetPosition(const hkvVec3& point) override;
    bool Update(float dt) override;
};
