#pragma once
// An object that a UI object keeps from one frame to the next for a later call (the data of a reserved toggle):
// a game object by its object id, looked up again through the object manager, so that one destroyed meanwhile
// is gone; another engine object by a reference of its own. A typed object that has neither an owner to look
// it up nor a reference count cannot be kept: the handle then holds nothing and says so in the log.
#include <cstdint>

#include "GameClient/GameObject/ObjectIdentity.h"
#include "Platform/Engine/VRefCounter.h"

class VTypedObject;
class VisTypedEngineObject_cl;

class KeptObjectHandle
{
public:
    KeptObjectHandle();
    ~KeptObjectHandle();
    KeptObjectHandle(const KeptObjectHandle&) = delete;
    KeptObjectHandle& operator=(const KeptObjectHandle&) = delete;

    // Null keeps nothing.
    void Keep(VTypedObject* object);
    void Clear();
    // The kept object, or null when none was kept or it is gone.
    VTypedObject* Get() const;

private:
    uint32_t m_gameObjectId = kNoObjectID;
    VSmartPtr<VisTypedEngineObject_cl> m_engineObject;
};
