#include "Platform/Engine/VisCallback.h"

#include <algorithm>

void VisCallback_cl::RegisterCallback(IVisCallbackHandler_cl* handler)
{
    if (handler && !IsRegistered(handler))
        m_handlers.push_back(handler);
}

void VisCallback_cl::DeregisterCallback(IVisCallbackHandler_cl* handler)
{
    std::erase(m_handlers, handler);
}

bool VisCallback_cl::IsRegistered(const IVisCallbackHandler_cl* handler) const
{
    return std::find(m_handlers.begin(), m_handlers.end(), handler) != m_handlers.end();
}

void VisCallback_cl::TriggerCallbacks(IVisCallbackDataObject_cl* data)
{
    IVisCallbackDataObject_cl ownData(this);
    if (!data)
        data = &ownData;
    const std::vector<IVisCallbackHandler_cl*> snapshot = m_handlers;
    for (IVisCallbackHandler_cl* handler : snapshot)
    {
        if (IsRegistered(handler))
            handler->OnHandleCallback(data);
    }
}
