#pragma once
// What the shared widgets need of the subsystems above them (the object manager, the in-game panel, the control
// options, the item tables). Those subsystems fill the hooks when they start; a hook that is not set reads as
// "absent" in the way its comment says, so the widgets run (and are tested) on their own.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class CMoverEx;
class GameVideo;
class VTextureObject;
class CPlayer;

struct WidgetEnvironment
{
    // Control option input mode: 0 is the gamepad; unset reads as 1 (keyboard and mouse).
    std::function<int32_t()> controlInputMode;
    // In-game panel: whether it exists (unset: absent) and its menu-open flag (unset: nothing happens).
    std::function<bool()> hasInGamePanel;
    std::function<void(bool open)> setInGameMenuOpen;
    // Object manager: the player with an object id, or null (unset: none).
    std::function<CPlayer*(int32_t objectId)> findPlayer;
    // The local player's level and class; false (or unset) while there is no local player.
    std::function<bool(int32_t& level, int32_t& classId)> localPlayerLevelAndClass;

    // Customer grades: the NPC's credit grade (unset or none: no record), the bought count of a limited shop
    // item with its extra flag (which doubles the limit), and the count of the second kind of limit.
    struct ShopItemCount
    {
        int32_t count = 0;
        bool extraFlag = false;
    };
    std::function<std::optional<int32_t>(int32_t npcId)> npcCreditGrade;
    std::function<std::optional<ShopItemCount>(uint32_t itemId)> shopItemCount;
    std::function<std::optional<int32_t>(uint32_t itemId)> shopItemCountEx;

    // The player's content age (unset: 15, the full icons) and the card item id equipped in card slot 1 to 5
    // (unset: none).
    std::function<int32_t()> contentAge;
    std::function<uint32_t(int32_t cardSlot)> equippedCardItemId;

    // In-game widgets that cut-scenes write to; unset means the widget does not exist.
    std::function<void(int32_t line, const std::u16string& text)> prologueShowString;
    std::function<void(int32_t monsterId)> bossBannerShow;
    std::function<void(int32_t kind, const std::u16string& text, float seconds)> setSubtitle;

    // Mover previews: whether the character is a player whose equipment change is still loading (such a player
    // is not drawn); unset: never.
    std::function<bool(const CMoverEx& mover)> isEquipmentChangePending;

    // The video system: a video of the file played into a texture (null when it cannot be played), that
    // video's texture, and its removal. Unset: no video plays.
    std::function<GameVideo*(const char* file, bool loop)> createTextureVideo;
    std::function<VTextureObject*(GameVideo* video)> videoTexture;
    std::function<void(GameVideo* video)> removeVideo;

    int32_t InputMode() const { return controlInputMode ? controlInputMode() : 1; }
    bool InGamePanelExists() const { return hasInGamePanel && hasInGamePanel(); }
};

WidgetEnvironment& GetWidgetEnvironment();
