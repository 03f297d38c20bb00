/*
 * Draws a movie's frame in three ordered steps, clear, backing quad and render hook, and keeps a
 * list of movie pointers without duplicates. The drawing does not read the list, which is there
 * for callers of GetInstances.
 */
#include "GameClient/UI/Widgets/VScaleformMovieExclusiveRenderLoop.h"

#include "Platform/Engine/VColorRef.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisRenderHookDataObject_cl.h"
#include "Platform/Engine/VisRenderLoopHelper_cl.h"

#include <algorithm>

namespace VUserInterface_Utils
{
namespace
{
// The opaque black quad under the movie, drawn with the overlay's solid transparency.
constexpr uint32_t kSolidOverlayFlags = 9u << 8 | 1u;
} // namespace

void VScaleformMovieExclusiveRenderLoop::OnDoRenderLoop(void*)
{
    Vision::RenderLoopHelper.ClearScreen(VisRenderLoopHelper_cl::kClearAll, VColorRef(0, 0, 0, 0), 1.0f, 0);
    // Comes after the clear, which would wipe it, and before the hook, whose drawing has to land
    // on top of it.
    Vision::RenderLoopHelper.RenderScreenQuad(VisRenderContext_cl::GetCurrentContext(), kSolidOverlayFlags);
    VisRenderHookDataObject_cl hook(&Vision::Callbacks.OnRenderHook, kMovieRenderHook);
    Vision::Callbacks.OnRenderHook.TriggerCallbacks(&hook);
}

void VScaleformMovieExclusiveRenderLoop::AddInstance(VScaleformMovieInstance* movie)
{
    // Null and movies already listed are ignored, so one RemoveInstance undoes any number of adds.
    if (movie && std::find(m_instances.begin(), m_instances.end(), movie) == m_instances.end())
        m_instances.push_back(movie);
}

void VScaleformMovieExclusiveRenderLoop::RemoveInstance(VScaleformMovieInstance* movie)
{
    m_instances.erase(std::remove(m_instances.begin(), m_instances.end(), movie), m_instances.end());
}
} // namespace VUserInterface_Utils
