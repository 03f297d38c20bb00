#pragma once
// Receives every external-interface call of every movie and dispatches it by function name to the handler
// registered for it. A call is accepted only from the movie the handler was registered for, and only with the
// argument count its row declares; a handler's result can store the call's first argument (a clip) in a UI
// object's value dictionary.
#include <string>
#include <string_view>

#include "GameClient/UI/Framework/UiListenerRegistry.h"
#include "Platform/Engine/VisCallback.h"

class ScaleformListener_cl : public IVisCallbackHandler_cl
{
public:
    ScaleformListener_cl();
    ~ScaleformListener_cl() override;
    ScaleformListener_cl(const ScaleformListener_cl&) = delete;
    ScaleformListener_cl& operator=(const ScaleformListener_cl&) = delete;

    bool Register(std::string name, UiListenerRegistry::Entry entry);
    bool Unregister(std::string_view name, const void* owner, std::string_view moviePath);
    // Every name an object registered, when it is torn down.
    size_t UnregisterOwner(const void* owner) { return m_registry.EraseOwner(owner); }
    UiListenerRegistry& GetRegistry() { return m_registry; }

    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

private:
    // Marks the call answered when a handler took it, or refused with why not.
    void Dispatch(VOnExternalInterfaceCall& call);

    UiListenerRegistry m_registry;
};

// The listener of the UI manager.
ScaleformListener_cl& GetScaleformListener();
// The listener while one exists; null before the UI manager is made and after it is gone, when objects destroyed
// late in the process have nothing left to unregister from.
ScaleformListener_cl* FindScaleformListener();
