#pragma once
// The render loop of a movie texture's render context: clears the texture, lays an opaque black quad under the
// movie and lets the Flash plug-in draw the movie at its render hook. It also keeps the movies a loop that
// draws only chosen movies renders (added and removed by their owner; not owned).
#include "Platform/Engine/IVisRenderLoop_cl.h"

#include <cstdint>
#include <vector>

class VScaleformMovieInstance;

namespace VUserInterface_Utils
{
class VScaleformMovieExclusiveRenderLoop : public IVisRenderLoop_cl
{
public:
    static constexpr uint32_t kMovieRenderHook = 0x400000u;

    void OnDoRenderLoop(void* userData) override;

    // A movie is listed once.
    void AddInstance(VScaleformMovieInstance* movie);
    void RemoveInstance(VScaleformMovieInstance* movie);
    const std::vector<VScaleformMovieInstance*>& GetInstances() const { return m_instances; }

private:
    std::vector<VScaleformMovieInstance*> m_instances;
};
} // namespace VUserInterface_Utils
