#pragma once
// Dialog type 94 of the in-game panel (movie "event"): the running world event. The world event manager holds the
// event's state; the event messages fill it and then have the open window redraw what they changed.
#include <algorithm>
#include <cstdint>

#include "GameClient/Manager/CWorldEventManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class WorldEventDialog_cl : public UIObjectOf<WorldEventDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "WorldEventDialog_cl";
    static constexpr const char* kRootClip = "WorldEventDialogThis";
    static constexpr const char* kLoadCallback = "onLoadEvent";
    static constexpr int32_t kDialogType = 94;

    // The world's progress in percent of the event's goal, at most 100; an event without a goal shows 0.
    static int32_t WorldPercent(uint32_t worldAmount, uint32_t worldGoal)
    {
        if (worldGoal == 0) return 0;
        return static_cast<int32_t>(std::min<uint32_t>(worldAmount * 100u / worldGoal, 100u));
    }

    // The world's progress and the character's own amount; nothing without the current event's row.
    void SetProgress() const
    {
        const CWorldEventManager& events = CWorldEventManager::GetInstance();
        const GameTableManager* tables = GameTableManager::GetInstance();
        const tb_world_event* event = tables ? tables->GetWorldEvent(static_cast<uint32_t>(events.GetEventId())) : nullptr;
        if (!event) return;
        InvokeRoot("SetWorldProgress",
                   VScaleformValueArg{WorldPercent(static_cast<uint32_t>(events.GetWorldAmount()), event->worldGoal)});
        InvokeRoot("SetMyAmountNum", VScaleformValueArg{events.GetMyAmount()});
    }
};
