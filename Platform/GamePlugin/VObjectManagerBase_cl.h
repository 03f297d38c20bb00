#pragma once
// The plug-in's base of the game's object manager: the one instance the plug-in reaches the game's objects
// through, the plug-in's collection of all its movers, and the removal of a mover from the engine. A removal
// runs the mover's Destroy, then the engine's DeInitFunction, then lets the engine release it, each exactly
// once whoever asks.
#include "Platform/Engine/VisCallback.h"

#include <cstdint>
#include <vector>

class CMover;

class VObjectManagerBase_cl : public IVisCallbackHandler_cl
{
public:
    ~VObjectManagerBase_cl() override;

    static VObjectManagerBase_cl* GetInstance();
    static void SetInstance(VObjectManagerBase_cl* instance);

    void OnHandleCallback(IVisCallbackDataObject_cl*) override {}

    // Destroy (once), then out of the plug-in's collection and out of the engine's game (its DeInitFunction
    // runs there). False when the mover is not in the game; Destroy has run all the same.
    bool RemoveEntity(CMover* mover);

    // The plug-in's collection of all movers, in the order they were added.
    const std::vector<CMover*>& EntityOfAll() const { return m_entityOfAll; }
    void AddToEntityOfAll(CMover* mover);
    void RemoveFromEntityOfAll(CMover* mover);

private:
    std::vector<CMover*> m_entityOfAll;
};
