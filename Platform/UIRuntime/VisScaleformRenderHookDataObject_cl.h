#pragma once
// Data of the render hook at which the Flash plug-in draws the listed movies into the current render context:
// the hook's entry, the movies and whether the target was cleared before. Drawing is an effect; a test that
// wants to see what was drawn listens to the hook.
#include "Platform/Engine/VisRenderHookDataObject_cl.h"

#include <vector>

class VScaleformMovieInstance;

class VisScaleformRenderHookDataObject_cl : public VisRenderHookDataObject_cl
{
public:
    VisScaleformRenderHookDataObject_cl(VisCallback_cl* sender, uint32_t entry,
                                        const std::vector<VScaleformMovieInstance*>& instances, bool cleared)
        : VisRenderHookDataObject_cl(sender, entry), m_instances(instances), m_bCleared(cleared)
    {
    }

    const std::vector<VScaleformMovieInstance*>& m_instances;
    bool m_bCleared;
};
