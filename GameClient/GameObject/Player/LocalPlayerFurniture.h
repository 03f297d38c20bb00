#pragma once
// The local player's own furniture of the personal room: the nearest piece the pick-up key acts on (its serial;
// kNoFurniture for none) and its one pending use: pending from the pick-up key's request (and again from the
// server's answer) until the player sits down at the end of the fade, gets up, or the server refuses the use, so
// that no second request goes out meanwhile. The search for the piece, its plate and the request act here, on its
// player.
#include <cstdint>

#include "Platform/Engine/hkvVec3.h"

class CBatchLayer;
class CBatchObject;
class CMyPlayer;
class HeadUpDisplay_cl;

class LocalPlayerFurniture
{
public:
    explicit LocalPlayerFurniture(CMyPlayer& owner) : m_owner(owner) {}

    static constexpr int64_t kNoFurniture = -1;

    int64_t GetNearbyKey() const { return m_nearbyKey; }
    bool HasNearby() const { return m_nearbyKey != kNoFurniture; }
    void SetNearby(int64_t key) { m_nearbyKey = key; }
    void ClearNearby() { m_nearbyKey = kNoFurniture; }

    // The pick-up key's use request went out.
    void MarkUseSent();
    // The server's answer to the player's own use: the use runs until its fade ends.
    void MarkUsePending() { m_usePending = 1; }
    void ClearUsePending() { m_usePending = 0; }
    bool IsUsePending() const { return m_usePending != 0; }
    bool WasUsed() const { return m_used != 0; }

    bool UseNearbyFurniture();
    static CBatchLayer* GetRoomBatchLayer();
    const CBatchObject* FindNearestFurniture(float reach) const;
    static bool FurnitureMarkerPoint(int64_t key, hkvVec3& point);
    bool SetFurnitureMarker(HeadUpDisplay_cl& hud, bool roomPlaceOrChanged);
    void ClearFurnitureMarker(HeadUpDisplay_cl& hud);
    void RequestReleaseUsedFurniture();

private:
    // The player that owns this part by value, so the reference holds exactly as long as the part.
    CMyPlayer& m_owner;
    int64_t m_nearbyKey = kNoFurniture;
    uint8_t m_usePending = 0;
    uint8_t m_used = 0;
};
