#pragma once
// What the world's event and portal boxes keep on the local player: the scene's boxes of the types the player
// tests (each once, until a world change), the portal box the player is held at and the last kind-4 script box
// that answered true (-1 for none), and the flags of the safe area, of box type 17 and of the maze entrance the
// player asked to enter. The world manager tests the boxes and sets the flags. While the notice flag is set the
// safe-area notices stay hidden.
#include <cstdint>
#include <vector>

#include "Platform/Engine/hkvVec3.h"

class CMyPlayer;
class VEventBox;

class LocalPlayerEventBoxes
{
public:
    explicit LocalPlayerEventBoxes(CMyPlayer& owner) : m_owner(owner) {}

    static constexpr int32_t kNoBox = -1;

    // A box already listed is not listed again.
    void AddNearby(const VEventBox* box);
    void ClearNearby() { m_nearby.clear(); }
    const std::vector<const VEventBox*>& Nearby() const { return m_nearby; }
    bool IsInEventBox20(const hkvVec3& position) const;
    bool IsInSafeArea(bool rescan) const;

    int32_t GetPortalBoxId() const { return m_portalBoxId; }
    void SetPortalBoxId(int32_t id) { m_portalBoxId = id; }
    int32_t GetLastLuaFunctionBoxId() const { return m_lastLuaFunctionBoxId; }
    void SetLastLuaFunctionBoxId(int32_t id) { m_lastLuaFunctionBoxId = id; }
    int32_t GetBox17Flag() const { return m_box17Flag; }
    void SetBox17Flag(int32_t flag) { m_box17Flag = flag; }
    uint8_t GetSafeAreaFlag() const { return m_safeAreaFlag; }
    void SetSafeAreaFlag(uint8_t flag) { m_safeAreaFlag = flag; }
    // Nonzero while the player stands inside a personal-shop area.
    int32_t GetShopAreaFlag() const { return m_shopAreaFlag; }
    void SetShopAreaFlag(int32_t flag) { m_shopAreaFlag = flag; }
    uint8_t GetMazeEntranceFlag() const { return m_mazeEntranceFlag; }
    void SetMazeEntranceFlag(uint8_t flag) { m_mazeEntranceFlag = flag; }
    bool IsNoticeSuppressed() const { return m_noticeSuppressed != 0; }
    void SetNoticeSuppressed(uint8_t suppressed) { m_noticeSuppressed = suppressed; }

private:
    // The player that owns this part by value, so the reference holds exactly as long as the part.
    CMyPlayer& m_owner;
    std::vector<const VEventBox*> m_nearby;
    int32_t m_portalBoxId = kNoBox;
    int32_t m_lastLuaFunctionBoxId = kNoBox;
    int32_t m_box17Flag = 0;
    int32_t m_shopAreaFlag = 0;
    uint8_t m_safeAreaFlag = 0;
    uint8_t m_mazeEntranceFlag = 0;
    uint8_t m_noticeSuppressed = 0;
};
