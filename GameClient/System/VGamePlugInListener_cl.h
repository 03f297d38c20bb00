#pragma once
// Carries out what the game plug-in asks through its numbered callbacks: sounds, background music, camera
// placement, hiding or showing the whole game, alpha-faded objects and weapon visibility. A scene registers it
// while it is active.
#include "Platform/Engine/VisCallback.h"

#include <cstdint>

class IGamePlugInListenerHost;

class VGamePlugInListener_cl : public IVisCallbackHandler_cl
{
public:
    VGamePlugInListener_cl() = default;
    ~VGamePlugInListener_cl() override;
    VGamePlugInListener_cl(const VGamePlugInListener_cl&) = delete;
    VGamePlugInListener_cl& operator=(const VGamePlugInListener_cl&) = delete;

    void SetHost(IGamePlugInListenerHost* host) { m_pHost = host; }
    IGamePlugInListenerHost* GetHost() const { return m_pHost; }
    void RegisterCallbacks();
    void UnregisterCallbacks();
    bool IsRegistered() const { return m_bRegistered; }

    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    // The handlers, one per callback row.
    void OnPlaySound(IVisCallbackDataObject_cl* data);
    void OnStopSound(IVisCallbackDataObject_cl* data);
    void OnChangeBgm(IVisCallbackDataObject_cl* data);
    void OnPlaceCamera(IVisCallbackDataObject_cl* data);
    void OnSetGameVisible(IVisCallbackDataObject_cl* data);
    void OnAddAlphaObject(IVisCallbackDataObject_cl* data);
    void OnRemoveAlphaObject(IVisCallbackDataObject_cl* data);
    void OnUpdateWeaponVisibility(IVisCallbackDataObject_cl* data);

private:
    void SetGameVisible(bool visible);
    // Without a host every request is dropped; the log says so once, as an unbound hook does.
    void LogNoHostOnce();

    bool m_bRegistered = false;
    bool m_bNoHostLogged = false;
    IGamePlugInListenerHost* m_pHost = nullptr;
};
