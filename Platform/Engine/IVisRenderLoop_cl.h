#pragma once
// A render context's render loop: what the engine runs for the context once per rendered frame
// (Vision::Contexts.RenderFrame). VisionRenderLoop_cl is the engine's standard loop, which a program loop
// may derive from.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisCallback.h"

class IVisRenderLoop_cl : public VRefCounter
{
public:
    virtual void OnDoRenderLoop(void* userData) = 0;
};

class VisionRenderLoop_cl : public IVisRenderLoop_cl, public IVisCallbackHandler_cl
{
public:
    void OnDoRenderLoop(void*) override {}
    void OnHandleCallback(IVisCallbackDataObject_cl*) override {}
};
