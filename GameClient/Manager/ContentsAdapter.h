#pragma once
// The one place where the client asks the server for a drop: the drop tick's automatic pick-up, the local
// player's interact action and a click on a drop plate lead here. It refuses money that would pass the
// wallet's cap and an item without room in its inventory tab, drives the first-time help pop-ups, and after
// sending marks the drop as asked for (3 s) and holds the drop tick (1 s). In the offline mode the pick-up is
// granted at once and nothing is sent.
#include <cstdint>
#include <string>

class CDropObject;

class ContentsAdapter
{
public:
    // Seconds the drop tick stands still after a request.
    static constexpr float kSendLock = 1.0f;

    static ContentsAdapter& GetInstance();

    // Asks for the drop at the engine time `now`; false when nothing was asked (asked for already, refused).
    bool RequestPickup(CDropObject& drop, float now);
    // A click on a drop plate ("onClickDropItem"): the ground drop whose serial reads as the text goes to the
    // local player's interact action. A plate is labelled with its drop's item id, so a text that names the
    // shown plate gives the drop under it. False when there is none.
    bool PickupDropById(const std::string& idText);
};
