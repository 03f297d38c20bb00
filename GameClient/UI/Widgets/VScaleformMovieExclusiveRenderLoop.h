#pragma once
// The render loop of a movie texture's render context: clears the texture, lays an opaque black quad under the
// movie and lets the Flash plug-in draw the movie at its render hook.
#include "Platform/Engine/IVisRenderLoop_cl.h"

#include <cstdint>

namespace VUserInterface_Utils
{
class VScaleformMovieExclusiveRenderLoop : public IVisRenderLoop_cl
{
public:
    static constexpr uint32_t kMovieRenderHook = 0x400000u;

    void OnDoRenderLoop(void* userData) override;
};
} // namespace VUserInterface_Utils
