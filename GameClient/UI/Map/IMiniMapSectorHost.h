#pragma once
// What the minimap asks of the current maze's sectors, which the sector handler (above the UI) follows: the
// sector the local player stands in, whether a place lies in it, the portal that leads on from it, and the
// callback on which sector changes are announced. Start-up installs the sector handler; until then the player
// stands outside every sector and no change is announced.
#include <cstdint>

class hkvVec3;
class IVisCallbackDataObject_cl;
class VEventBox;
class VisCallback_cl;

class IMiniMapSectorHost
{
public:
    virtual ~IMiniMapSectorHost() = default;
    // -1 outside every sector.
    virtual int32_t GetCurrentSectorID() const = 0;
    virtual bool IsInCurrentSector(const hkvVec3& position) const = 0;
    // -1 outside every sector or for a sector that names no portal.
    virtual int32_t GetCurrentSectorPortalID() const = 0;
    virtual VisCallback_cl& GetSectorEventCallback() = 0;
    // The box of the sector that an event of that callback says the player has left; null for any other event.
    virtual VEventBox* GetLeftSectorBox(const IVisCallbackDataObject_cl& data) const = 0;
    // A count of the changes to the sectors read and to the one the player stands in, so that a reader of the
    // answers above can tell that they stand.
    virtual uint32_t GetSectorChanges() const = 0;

    static void Install(IMiniMapSectorHost* host);
    static IMiniMapSectorHost* Get();
};
