/*
 * Keeps an ordered list of handlers and calls them in turn, while letting a handler change the
 * list during the call. The trigger depth tells whether a walk is in progress, nested ones
 * included. Removal then only blanks a place, and the outermost trigger closes the gaps.
 */
#include "Platform/Engine/VisCallback.h"

#include <algorithm>

void VisCallback_cl::RegisterCallback(IVisCallbackHandler_cl* handler)
{
    if (handler && !IsRegistered(handler))
        m_handlers.push_back(handler);
}

void VisCallback_cl::DeregisterCallback(IVisCallbackHandler_cl* handler)
{
    if (!handler)
        return;
    if (m_triggerDepth == 0)
    {
        std::erase(m_handlers, handler);
        return;
    }
    // Erasing here would shift later handlers down under the running index, and one would be
    // skipped.
    const auto found = std::find(m_handlers.begin(), m_handlers.end(), handler);
    if (found == m_handlers.end())
        return;
    *found = nullptr;
    m_hasEmptyPlaces = true;
}

bool VisCallback_cl::IsRegistered(const IVisCallbackHandler_cl* handler) const
{
    return handler && std::find(m_handlers.begin(), m_handlers.end(), handler) != m_handlers.end();
}

int VisCallback_cl::GetCallbackCount() const
{
    return static_cast<int>(m_handlers.size() - std::count(m_handlers.begin(), m_handlers.end(), nullptr));
}

void VisCallback_cl::TriggerCallbacks(IVisCallbackDataObject_cl* data)
{
    IVisCallbackDataObject_cl ownData(this);
    if (!data)
        data = &ownData;
    // Handlers added during the call stand beyond the count taken here.
    const size_t count = m_handlers.size();
    ++m_triggerDepth;
    for (size_t i = 0; i < count; ++i)
    {
        // The list is indexed afresh each time, since a handler that registers another may make
        // the vector reallocate.
        if (IVisCallbackHandler_cl* handler = m_handlers[i])
            handler->OnHandleCallback(data);
    }
    if (--m_triggerDepth == 0 && m_hasEmptyPlaces)
    {
        std::erase(m_handlers, nullptr);
        m_hasEmptyPlaces = false;
    }
}
