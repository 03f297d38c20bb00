#pragma once
// The local player's stamina as a progress circle floating above it: a world-space movie panel keyed by the
// owner's object id, sized to the owner's bounding box and drawn flat with its own effect.
#include "GameClient/UI/Widgets/VUserInterfaceScaleformPanel.h"

class StaminaDisplay_cl : public VUserInterfaceScaleformPanel
{
public:
    StaminaDisplay_cl();

    // Keys the panel, follows the owner at the offset and builds the quad; false when the quad cannot be built
    // (the panel then shows nothing).
    virtual bool Attach(int32_t key, VisBaseEntity_cl* owner, const hkvVec3& offset);
    // "SetProgressCircle" on the movie's root; nothing without a movie root.
    void SetProgressCircle(float value, float maximum);
};
