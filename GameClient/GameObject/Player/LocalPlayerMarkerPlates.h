#pragma once
// The marker plates of the nearby candidates and the search that finds them: each plate's object key, kind and,
// once the HUD shows it, the screen point it was last given; and when and from where the last search ran (the
// search runs at most every 0.1 s and only after the player moved or turned). The search here finds the
// candidates near its player, projects their points and tells the HUD.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Platform/Engine/hkvVec3.h"

class CInteractiveObject;
class CMyPlayer;
class CNpc;
class CSocialItemObject;
class HeadUpDisplay_cl;
class VisContextCamera_cl;
class VisRenderContext_cl;

class LocalPlayerMarkerPlates
{
public:
    explicit LocalPlayerMarkerPlates(CMyPlayer& owner) : m_owner(owner) {}

    static constexpr float kSearchPeriod = 0.1f;

    // What a plate's screen point is projected from: the point and the main view (its context, camera, the
    // camera's place and the count of camera turns, the field of view and the screen's size). The same view of the
    // same point projects to the same screen point.
    struct PlateView
    {
        const VisRenderContext_cl* context = nullptr;
        const VisContextCamera_cl* camera = nullptr;
        uint32_t turns = 0;
        hkvVec3 eye;
        float fovX = 0.0f;
        float fovY = 0.0f;
        int32_t width = 0;
        int32_t height = 0;
        int32_t xRes = 0;
        int32_t yRes = 0;
        hkvVec3 point;
        bool operator==(const PlateView&) const = default;
    };

    // A plate of a candidate: its kind and, once the HUD shows it, the screen point it was last given and the view
    // that point was last projected from, so that a plate seen the same way is not projected again.
    struct Plate
    {
        int64_t key = 0;
        int32_t kind = 0;
        bool shown = false;
        float x = 0.0f;
        float y = 0.0f;
        PlateView projectedFrom;

        // Shown at the point already: the HUD needs to hear nothing.
        bool IsShownAt(float atX, float atY) const { return shown && x == atX && y == atY; }
        void ShowAt(float atX, float atY);
    };

    // The plate of the key, new or again from the start (not shown yet).
    Plate& Put(int64_t key, int32_t kind);
    // Null when no plate has the key.
    Plate* Find(int64_t key);
    // The plate of the key goes; true when the HUD showed it.
    bool Remove(int64_t key);
    void Clear() { m_plates.clear(); }
    size_t GetCount() const { return m_plates.size(); }

    // One frame of the search's timer; true when a search is due: the player moved (always before the first
    // search) or turned since the last one, the period has run out and the player is not held in place. A due
    // search starts the period again from where the player stands; `moved` says whether it moved.
    bool StepSearch(float dt, const hkvVec3& position, float yaw, bool held, bool& moved);

    void UpdateNearbyTargetMarkers();
    void UpdateNearbyMarkerPositions();
    bool StepNearbyTargetMarkers(float dt);
    void RefreshInteractionAheadMarker();
    void PutMarkerPlate(HeadUpDisplay_cl& hud, int32_t kind, const hkvVec3& point, int64_t key);
    void RemoveMarkerPlate(HeadUpDisplay_cl& hud, int64_t key);

private:
    // The player that owns this part by value, so the reference holds exactly as long as the part.
    CMyPlayer& m_owner;
    void MoveMarkerPlate(HeadUpDisplay_cl& hud, const hkvVec3& point, int64_t key);
    void FollowNpcMarkerPlate(HeadUpDisplay_cl& hud, const CNpc& npc, const hkvVec3& point);
    bool SetInteractionAheadMarker(HeadUpDisplay_cl& hud, const CInteractiveObject* ahead);
    bool SetRoomDoorMarker(HeadUpDisplay_cl& hud, int32_t door, bool changed);
    bool SetRoomPollenMarker(HeadUpDisplay_cl& hud, int32_t pollen, bool changed);
    void ClearRoomMarkers(HeadUpDisplay_cl& hud);
    void SetSocialItemMarker(HeadUpDisplay_cl& hud, const CSocialItemObject* here);

    std::vector<Plate> m_plates;
    float m_timer = 0.0f;
    hkvVec3 m_searchPosition;
    float m_searchYaw = 0.0f;
    bool m_searchDone = false; // the first step always searches
};
