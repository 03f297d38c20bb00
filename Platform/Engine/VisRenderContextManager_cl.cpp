/*
 * Keeps a reference-counted list of contexts and runs their render loops once per frame. The list
 * holds raw pointers, so AddContext and RemoveContext pair AddRef and Release by hand, and
 * RemoveAllContexts goes through RemoveContext to keep that pairing. RenderFrame works on a sorted
 * copy, which lets a render loop add or remove contexts while the frame runs.
 */
#include "Platform/Engine/VisRenderContextManager_cl.h"

#include "Platform/Engine/IVisRenderLoop_cl.h"
#include "Platform/Engine/VisRenderContext.h"

#include <algorithm>

namespace Vision
{
VisRenderContextManager_cl Contexts;
}

void VisRenderContextManager_cl::AddContext(VisRenderContext_cl* context)
{
    if (!context || IsRegistered(context)) return;
    context->AddRef();
    m_contexts.push_back(context);
}

bool VisRenderContextManager_cl::RemoveContext(VisRenderContext_cl* context)
{
    const auto found = std::find(m_contexts.begin(), m_contexts.end(), context);
    if (found == m_contexts.end()) return false;
    m_contexts.erase(found);
    // Released after the erase, because this may be the last reference and the list must not point
    // at a destroyed context.
    context->Release();
    return true;
}

void VisRenderContextManager_cl::RemoveAllContexts()
{
    while (!m_contexts.empty())
        RemoveContext(m_contexts.back());
}

bool VisRenderContextManager_cl::IsRegistered(const VisRenderContext_cl* context) const
{
    return std::find(m_contexts.begin(), m_contexts.end(), context) != m_contexts.end();
}

void VisRenderContextManager_cl::RenderFrame()
{
    std::vector<VisRenderContext_cl*> order = m_contexts;
    // A stable sort keeps list order among equals: priorities A 10, B 0, C 10 run as B, A, C.
    std::stable_sort(order.begin(), order.end(),
                     [](const VisRenderContext_cl* a, const VisRenderContext_cl* b)
                     { return a->GetPriority() < b->GetPriority(); });
    // The extra references keep the copied pointers valid when a loop unregisters a context that
    // has yet to run.
    for (VisRenderContext_cl* context : order)
        context->AddRef();
    for (VisRenderContext_cl* context : order)
    {
        // Checked at each context's turn, so one that an earlier loop removed or switched off is
        // skipped in this same frame.
        if (!IsRegistered(context) || !context->IsRenderingEnabled() || !context->GetRenderLoop()) continue;
        context->Activate();
        // Holds the loop for the length of the call, even if the callback gives the context
        // another one.
        VSmartPtr<IVisRenderLoop_cl> loop(context->GetRenderLoop());
        loop->OnDoRenderLoop(context->GetUserData());
    }
    VisRenderContext_cl::GetMainRenderContext()->Activate();
    for (VisRenderContext_cl* context : order)
        context->Release();
}
