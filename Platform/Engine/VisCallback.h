#pragma once
// The engine's callback bus. A callback list calls its handlers synchronously, on the calling thread, in the
// order they registered; the data object names the list that called, so one handler can serve several lists.
#include <vector>

class VisCallback_cl;

class IVisCallbackDataObject_cl
{
public:
    explicit IVisCallbackDataObject_cl(VisCallback_cl* sender) : m_pSender(sender) {}
    virtual ~IVisCallbackDataObject_cl() = default;

    VisCallback_cl* m_pSender;
};

class IVisCallbackHandler_cl
{
public:
    virtual ~IVisCallbackHandler_cl() = default;
    virtual void OnHandleCallback(IVisCallbackDataObject_cl* data) = 0;
};

class VisCallback_cl
{
public:
    // A handler is registered at most once; registering again keeps its first place.
    void RegisterCallback(IVisCallbackHandler_cl* handler);
    void DeregisterCallback(IVisCallbackHandler_cl* handler);
    VisCallback_cl& operator+=(IVisCallbackHandler_cl* handler)
    {
        RegisterCallback(handler);
        return *this;
    }
    VisCallback_cl& operator-=(IVisCallbackHandler_cl* handler)
    {
        DeregisterCallback(handler);
        return *this;
    }

    // Calls every handler with `data`, or with a data object naming this list when none is given. A handler
    // removed by an earlier one during the call is not called; one added during the call waits for the next.
    void TriggerCallbacks(IVisCallbackDataObject_cl* data = nullptr);

    bool IsRegistered(const IVisCallbackHandler_cl* handler) const;
    int GetCallbackCount() const;

private:
    // Lists are triggered every frame, so a call walks the handlers in place: a handler removed meanwhile leaves
    // an empty place, and the places are closed up when the outermost call ends.
    std::vector<IVisCallbackHandler_cl*> m_handlers;
    int m_triggerDepth = 0;
    bool m_hasEmptyPlaces = false;
};
