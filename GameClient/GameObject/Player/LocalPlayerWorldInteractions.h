#pragma once
// What only the controlling client does of the world interactions, acting on its player: the
// loop motions it reports, getting up from furniture with a movement key, the end of the social item in use, the
// movement report mode of the map, the nearby event boxes, the camera's fade of the player, the NPC talk a world
// change closes and the planting confirmation of a flowerpot. Nothing but the player is kept here.
#include <cstdint>
#include <string>

class CMyPlayer;

class LocalPlayerWorldInteractions
{
public:
    explicit LocalPlayerWorldInteractions(CMyPlayer& owner) : m_owner(owner) {}

    void StartReportedLoopMotion(const std::string& start, const std::string& loop, const std::string& end,
                                 const std::string& specialIdle);
    void CheckFurnitureRelease();
    void EndSocialItemUse(uint32_t itemId, int32_t mark);
    // The map's movement-report class; the maze of the running battle operation reports in real time.
    void SetMoveReportModeByMap(uint16_t mapId, int32_t operationMapId);
    void CollectNearbyEventBoxes();
    void SetCameraFadeAlpha(float alpha);
    static void CloseNpcTalk();
    static void AnswerPollenAdd(uint32_t pollenId, int32_t answer);

private:
    // The player that owns this part by value, so the reference holds exactly as long as the part.
    CMyPlayer& m_owner;
};
