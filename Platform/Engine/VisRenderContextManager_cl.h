#pragma once
// The engine's list of render contexts (Vision::Contexts) and the renderer setting they are made with. A
// rendered frame (RenderFrame, run by VisionApp_cl::Run after the render hook) runs the render loop of every
// registered, switched-on context in priority order, lowest first (contexts of equal priority in the order
// they were added), with that context current and its user data handed to the loop.
#include <cstdint>
#include <vector>

#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VTimeOfDay.h"

class VisRenderContext_cl;

class VisRenderContextManager_cl
{
public:
    // Holds a reference; a context is listed once.
    void AddContext(VisRenderContext_cl* context);
    // Drops the reference; false when not listed.
    bool RemoveContext(VisRenderContext_cl* context);
    void RemoveAllContexts();
    bool IsRegistered(const VisRenderContext_cl* context) const;
    int GetContextCount() const { return static_cast<int>(m_contexts.size()); }

    void RenderFrame();

    // The multisampling mode of the first initialised forward renderer node (0 none, 1 two samples, 2 four,
    // 3 eight, 4 sixteen).
    int32_t GetRendererNodeMultisampling() const { return m_multisampling; }
    void SetRendererNodeMultisampling(int32_t mode) { m_multisampling = mode; }
    // Samples per pixel of that mode; 0 without multisampling.
    int32_t GetRendererNodeSampleCount() const
    {
        return m_multisampling >= 1 && m_multisampling <= 4 ? 1 << m_multisampling : 0;
    }

    // The renderer's criterion for the order in which it draws the entities (a number the engine knows; the scenes
    // choose it, 0 until one does).
    int32_t GetEntitySortingCriterion() const { return m_entitySorting; }
    void SetEntitySortingCriterion(int32_t criterion) { m_entitySorting = criterion; }

    // The renderer node's time-of-day handler; null while the loaded scene has none. Holds a reference.
    VTimeOfDay* GetTimeOfDayHandler() const { return m_timeOfDay.GetPtr(); }
    void SetTimeOfDayHandler(VTimeOfDay* handler) { m_timeOfDay = handler; }

private:
    std::vector<VisRenderContext_cl*> m_contexts;
    int32_t m_multisampling = 0;
    int32_t m_entitySorting = 0;
    VSmartPtr<VTimeOfDay> m_timeOfDay;
};

namespace Vision
{
extern VisRenderContextManager_cl Contexts;
}
