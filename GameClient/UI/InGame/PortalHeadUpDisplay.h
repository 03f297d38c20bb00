#pragma once
// The name over a portal, which follows the portal's event box (its key is the box's id): shown within (not at)
// 4000 units of the camera.
#include <string>

#include "GameClient/UI/InGame/HeadUpDisplay3D_base.h"

class PortalHeadUpDisplay : public HeadUpDisplay3D_base
{
public:
    // A portal's name plate relation.
    static constexpr int32_t kPortalRelation = 5;

    using HeadUpDisplay3D_base::HeadUpDisplay3D_base;

    virtual bool Create();
    bool Update() override;

    bool SetPortalName(const std::u16string& name);
};
