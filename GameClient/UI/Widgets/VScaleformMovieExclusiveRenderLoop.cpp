#include "GameClient/UI/Widgets/VScaleformMovieExclusiveRenderLoop.h"

#include "Platform/Engine/VColorRef.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisRenderHookDataObject_cl.h"
#include "Platform/Engine/VisRenderLoopHelper_cl.h"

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
    Vision::RenderLoopHelper.RenderScreenQuad(VisRenderContext_cl::GetCurrentContext(), kSolidOverlayFlags);
    VisRenderHookDataObject_cl hook(&Vision::Callbacks.OnRenderHook, kMovieRenderHook);
    Vision::Callbacks.OnRenderHook.TriggerCallbacks(&hook);
}
} // namespace VUserInterface_Utils
