#pragma once
// The local player's lists of players out of view: the out list (ids the server declared out of view; an id
// may stand in it more than once) and the zombie list (ids found still alive on this client, each once, to be
// destroyed by the player's frame), and the one tracked mover, kept by id. In the mazes whose players never
// leave the view the out list takes no id.
#include <cstdint>
#include <vector>

#include "GameClient/GameObject/ObjectIdentity.h"

class LocalPlayerOutOfView
{
public:
    bool IsInOutList(uint32_t objectId) const;
    void AddOut(uint32_t objectId) { m_outList.push_back(objectId); }
    void AddToOutList(uint32_t objectId);
    // Mazes whose players never leave the view.
    static bool IsAllPlayersWorld();
    // Every entry of the id goes.
    void RemoveFromOutList(uint32_t objectId);
    // The out list empties and the tracked mover is forgotten.
    void ClearOutList();
    const std::vector<uint32_t>& OutList() const { return m_outList; }

    bool IsInZombieList(uint32_t objectId) const;
    // False for an id already listed.
    bool AddZombie(uint32_t objectId);
    void AddToZombieList(uint32_t objectId);
    void ClearZombies() { m_zombieList.clear(); }
    // The listed ids, leaving the list empty.
    std::vector<uint32_t> TakeZombies();
    const std::vector<uint32_t>& ZombieList() const { return m_zombieList; }

    uint32_t GetTrackedMoverId() const { return m_trackedMoverId; }
    // Forgets the tracked mover when it is the one of the id.
    void ReleaseTrackedMover(uint32_t objectId);

private:
    std::vector<uint32_t> m_outList;
    std::vector<uint32_t> m_zombieList;
    uint32_t m_trackedMoverId = kNoObjectID;
};
