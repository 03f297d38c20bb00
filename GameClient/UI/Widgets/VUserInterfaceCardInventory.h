#pragma once
// The owned record cards by place: each card sits at the place number the server gives it and is owned here, so
// a card replaced or taken out with deletion goes with it.
#include <cstdint>
#include <memory>
#include <vector>

#include "GameClient/UI/Widgets/VUserInterfaceCard.h"

class VUserInterfaceCardInventory
{
public:
    virtual ~VUserInterfaceCardInventory() = default;

    // Empty places, count of them.
    void Reset(int32_t count)
    {
        m_places.clear();
        m_places.resize(static_cast<size_t>(count < 0 ? 0 : count));
    }
    int32_t GetSize() const { return static_cast<int32_t>(m_places.size()); }
    bool IsPlace(int32_t place) const { return place >= 0 && place < GetSize(); }
    VUserInterfaceCard* Get(int32_t place) const { return IsPlace(place) ? m_places[static_cast<size_t>(place)].get() : nullptr; }
    // The card takes the place; the card that stood there is returned to the caller.
    std::unique_ptr<VUserInterfaceCard> Put(int32_t place, std::unique_ptr<VUserInterfaceCard> card)
    {
        if (!IsPlace(place)) return card;
        std::swap(m_places[static_cast<size_t>(place)], card);
        return card;
    }
    std::unique_ptr<VUserInterfaceCard> Take(int32_t place) { return Put(place, nullptr); }

private:
    std::vector<std::unique_ptr<VUserInterfaceCard>> m_places;
};
