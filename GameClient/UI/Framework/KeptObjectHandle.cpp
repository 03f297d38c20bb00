/*
 * Remembers an object in one of two ways: Keep stores an id for a CMover or a counted reference
 * for another engine object, and Get turns whichever is set back into a pointer. Keep clears
 * first, so both are never set together.
 */
#include "GameClient/UI/Framework/KeptObjectHandle.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/Engine/VisTypedEngineObject_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

KeptObjectHandle::KeptObjectHandle() = default;
KeptObjectHandle::~KeptObjectHandle() = default;

void KeptObjectHandle::Keep(VTypedObject* object)
{
    // Runs before the null test, so a null or unsuitable object also drops the one kept earlier.
    Clear();
    if (!object) return;
    // Tested first, so an object that passes both casts is kept by id and not held alive by a
    // reference.
    if (auto* mover = dynamic_cast<CMover*>(object))
    {
        m_gameObjectId = mover->GetID();
        return;
    }
    if (auto* engineObject = dynamic_cast<VisTypedEngineObject_cl*>(object))
    {
        m_engineObject = engineObject;
        return;
    }
    CDebugLog::GetInstance()->ShowLog(0, "KeptObjectHandle::Keep>> a %s cannot be kept", object->GetClassTypeName());
}

void KeptObjectHandle::Clear()
{
    m_gameObjectId = kNoObjectID;
    m_engineObject = nullptr;
}

VTypedObject* KeptObjectHandle::Get() const
{
    if (m_engineObject) return m_engineObject.GetPtr();
    if (m_gameObjectId == kNoObjectID) return nullptr;
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return nullptr;
    CMover* mover = objects->GetMoverObject(m_gameObjectId);
    if (!mover) mover = objects->GetWorldObject(m_gameObjectId);
    return mover ? static_cast<VisBaseEntity_cl*>(mover) : nullptr;
}
