#pragma once
// Data of a render-hook callback: which point of the frame the hook is for (engine entry constants, for
// example 0x400000 where the Flash plug-in draws a movie texture's movie).
#include "Platform/Engine/VisCallback.h"

#include <cstdint>

class VisRenderHookDataObject_cl : public IVisCallbackDataObject_cl
{
public:
    // The stage of the main context where the GUI overlay draws; the engine raises it every rendered frame.
    static constexpr uint32_t kOverlayEntry = 0x20000;
    // The stages after the scene's translucent geometry and after everything else, where screen-space quads
    // such as videos draw.
    static constexpr uint32_t kAfterTranslucentEntry = 0x200000;
    static constexpr uint32_t kAfterRenderingEntry = 0x10000000;
    // The stages the engine raises every rendered frame, in order.
    static constexpr uint32_t kFrameEntries[] = {kOverlayEntry, kAfterTranslucentEntry, kAfterRenderingEntry};

    VisRenderHookDataObject_cl(VisCallback_cl* sender, uint32_t entry)
        : IVisCallbackDataObject_cl(sender), m_iEntryConst(entry)
    {
    }

    uint32_t m_iEntryConst;
};
