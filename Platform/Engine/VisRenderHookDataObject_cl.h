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

    VisRenderHookDataObject_cl(VisCallback_cl* sender, uint32_t entry)
        : IVisCallbackDataObject_cl(sender), m_iEntryConst(entry)
    {
    }

    uint32_t m_iEntryConst;
};
