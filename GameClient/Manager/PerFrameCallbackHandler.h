#pragma once
// The base of the process-wide managers that the engine's per-frame callback runs: each registers on the
// callback as it is built, before the engine has started, and deregisters as it is destroyed, so that the engine
// never calls a manager that is gone.
#include "Platform/Engine/VisCallbackManager.h"

class PerFrameCallbackHandler : public IVisCallbackHandler_cl
{
public:
    PerFrameCallbackHandler() { Vision::Callbacks.OnUpdateSceneBegin.RegisterCallback(this); }
    ~PerFrameCallbackHandler() override { Vision::Callbacks.OnUpdateSceneBegin.DeregisterCallback(this); }
    PerFrameCallbackHandler(const PerFrameCallbackHandler&) = delete;
    PerFrameCallbackHandler& operator=(const PerFrameCallbackHandler&) = delete;

    // The manager's work of one engine frame; none until its feature brings some.
    void OnHandleCallback(IVisCallbackDataObject_cl*) override {}
};
