#pragma once
// Ether: a loop effect while it flies and lies, and a gain effect where it lay when it is picked up.
#include "GameClient/GameObject/World/IVDropUnit.h"

class VDropUnit_Ether : public IVDropUnit
{
public:
    bool Drop(const hkvVec3& point) override;
    bool Land(const hkvVec3& point) override;
    bool Pickup(const hkvVec3& point) override;
    void SetPosition(const hkvVec3& point) override;
};
