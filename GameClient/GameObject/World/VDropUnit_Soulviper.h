#pragma once
// Soul vapour: a loop effect, chosen by the amount, that flies with the drop to the local player.
#include "GameClient/GameObject/World/IVDropUnit.h"

class VDropUnit_Soulviper : public IVDropUnit
{
public:
    // The loop effect of an amount: up to 9, 10 to 30, 31 and more.
    static const char* LoopEffectFor(int32_t amount);
    void SetAmount(int32_t amount) { SetLoopEffectFile(LoopEffectFor(amount)); }

    bool Drop(const hkvVec3& point) override;
    bool Land(const hkvVec3& point) override;
    bool Pickup(const hkvVec3& point) override;
    void SetPosition(const hkvVec3& point) override;
};
