// The plates kept on their objects, and the timer and place of the last search for candidates.
#include "GameClient/GameObject/Player/LocalPlayerMarkerPlates.h"

#include <algorithm>

void LocalPlayerMarkerPlates::Plate::ShowAt(float atX, float atY)
{
    shown = true;
    x = atX;
    y = atY;
}

// The returned reference holds only until plates are next added or removed, since the vector may
// move its elements.
LocalPlayerMarkerPlates::Plate& LocalPlayerMarkerPlates::Put(int64_t key, int32_t kind)
{
    Plate* plate = Find(key);
    if (!plate) plate = &m_plates.emplace_back();
    *plate = {key, kind};
    return *plate;
}

LocalPlayerMarkerPlates::Plate* LocalPlayerMarkerPlates::Find(int64_t key)
{
    for (Plate& plate : m_plates)
        if (plate.key == key) return &plate;
    return nullptr;
}

bool LocalPlayerMarkerPlates::Remove(int64_t key)
{
    const auto plate = std::find_if(m_plates.begin(), m_plates.end(), [key](const Plate& p) { return p.key == key; });
    if (plate == m_plates.end()) return false;
    // Read before the erase, which invalidates the iterator.
    const bool shown = plate->shown;
    m_plates.erase(plate);
    return shown;
}

bool LocalPlayerMarkerPlates::StepSearch(float dt, const hkvVec3& position, float yaw, bool held, bool& moved)
{
    m_timer -= dt;
    moved = !m_searchDone || !(position == m_searchPosition);
    const bool turned = yaw != m_searchYaw;
    // The timer keeps falling while nothing is due, so the first move after a long stand searches
    // at once. A move made while held stays pending, because the stored position changes only on a
    // due search.
    const bool due = (moved || turned) && m_timer <= 0.0f && !held;
    if (!due) return false;
    // Overshoot is dropped: 0.02 left minus a 0.05 frame gives -0.03, and the next wait is still
    // 0.1, not 0.07.
    m_timer = kSearchPeriod;
    m_searchDone = true;
    m_searchPosition = position;
    m_searchYaw = yaw;
    return true;
}
