#pragma once
// The developer console commands that switch the object manager's debug lists on and off:
// "GameObjectList" (the counts of the objects of each kind) and "MonsterList" (one line per monster). A run
// only flips its switch, whatever its arguments, and succeeds; the object manager's frame update prints the
// lists while a switch is on.
#include <memory>

#include "GameClient/GameObject/ObjectListSwitches.h"
#include "Platform/Engine/VAction.h"

template <bool* Flag> class ObjectListAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<ObjectListAction>(); }
    bool Do(const VArgList&) override
    {
        *Flag = !*Flag;
        return true;
    }
};

using GameObjectAction = ObjectListAction<&g_bShowGameObjectList>;
using MonsterListAction = ObjectListAction<&g_bShowMonsterList>;
