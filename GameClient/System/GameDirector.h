#pragma once
// The director: the revive, death and boss-death directing sequences, stepped on the engine's scene update.
// Start-up creates the one instance and shutdown deletes it; the play scene registers it while it is active.
// Its sequences grow with the directing features.
#include "Platform/Engine/VisCallback.h"

#include <cstdint>

class GameDirector : public IVisCallbackHandler_cl
{
public:
    ~GameDirector() override;

    void RegisterCallbacks();
    void DeregisterCallbacks();
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

private:
    int32_t m_iState = 0;
    int32_t m_iStep = 0;
    int32_t m_iTargetId = 0;
    int32_t m_iTimer = 0;
    int32_t m_iFlags = 0;
};
