/*
 * Both triggers build their data object on the stack, so a handler must not keep the pointer after
 * the call returns.
 */
#include "GameClient/Camera/ReviveDeathCallback.h"

VisCallback_cl ReviveDeathCallback;

void TriggerDeathDirecting(VTypedObject* character)
{
    VReviveDeathDataObject_cl data(character, VReviveDeathDataObject_cl::kDeath);
    ReviveDeathCallback.TriggerCallbacks(&data);
}

void TriggerReviveDirecting(VTypedObject* player)
{
    VReviveDeathDataObject_cl data(player, VReviveDeathDataObject_cl::kRevive);
    ReviveDeathCallback.TriggerCallbacks(&data);
}
