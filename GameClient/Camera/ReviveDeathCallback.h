#pragma once
// How character code announces a death or the local player's revival: it fires the program's own callback
// ReviveDeathCallback, and the game director reacts in its handler before the call returns.
#include <cstdint>

#include "Platform/Engine/VisCallback.h"

class VTypedObject;

extern VisCallback_cl ReviveDeathCallback;

class VReviveDeathDataObject_cl : public IVisCallbackDataObject_cl
{
public:
    static constexpr int32_t kRevive = 1;
    static constexpr int32_t kDeath = 2;

    VReviveDeathDataObject_cl(VTypedObject* object, int32_t kind)
        : IVisCallbackDataObject_cl(&ReviveDeathCallback), m_pObject(object), m_iKind(kind)
    {
    }

    VTypedObject* m_pObject;
    int32_t m_iKind;
};

// A monster's death motion started or the local player died: the character itself.
void TriggerDeathDirecting(VTypedObject* character);
// The local player revived: its character.
void TriggerReviveDirecting(VTypedObject* player);
