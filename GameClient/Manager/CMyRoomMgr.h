#pragma once
// The client's picture of the personal room: whether the player is inside a room and whose it is, the room's
// index and setting, the room menu of the in-game panel (its buttons, texts, board counters, setting window and
// key guide), the furnishing mode and the placing of an object from the cube inventory, the flowerpot records
// of the room visited and of the player's own room, the interior item that waits for the removal of the one it
// replaces, and the throttle of room-entry requests (after a request the next one waits a minute for its answer,
// and once a room has been entered or the request failed only a few seconds). It sends no request itself: the
// room messages feed it and the placement layer reads it.
#include "GameClient/Network/Records/WorldRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CBatchLayer;
class CPlayer;
class VScaleformValue;

class CMyRoomMgr
{
public:
    static constexpr float kEnterAnswerWaitSeconds = 60.0f;
    static constexpr float kEnterAgainSeconds = 3.0f;
    static constexpr size_t kSettingNameCapacity = 511;
    static constexpr uint16_t kAskEndEditPopup = 22013;
    // The room menu's buttons: 0 setting, 1 arrange (its text tells the mode), 2 cube inventory, 3 leave.
    static constexpr int32_t kMenuButtonCount = 4;
    static constexpr int32_t kArrangeButton = 1;
    static constexpr uint16_t kArrangeText = 29006;
    static constexpr uint16_t kEndArrangeText = 29009;
    // The setting window's gamepad panel.
    static constexpr const char* kSetupPadPanel = "MyRoomSetup";

    // What the room menu asks of the layers above the managers; start-up installs the program's answers.
    struct Services
    {
        // The play scene's placement layer; null outside the play scene or before the layer exists.
        std::function<CBatchLayer*()> placementLayer;
        // A pop-up whose box id is its own; the callback hears the button pressed.
        std::function<void(uint16_t popupId, std::function<void(int32_t button)> onButton)> openPopup;
        // The server clock in seconds; 0 while it is not known.
        std::function<int64_t()> serverNow;
        // The named gamepad panel, shown centred on the screen, takes the pad focus and the cursor.
        std::function<void(const char* panelName)> focusGamePadPanel;
        // A general message alarm of the type carrying the value.
        std::function<void(int32_t type, int32_t value)> raiseAlarm;
    };

    virtual ~CMyRoomMgr();

    static CMyRoomMgr& GetInstance();
    void SetServices(Services services) { m_services = std::move(services); }
    // The play scene's placement layer, as start-up lets the manager find it; null when there is none.
    CBatchLayer* GetPlacementLayer() const { return m_services.placementLayer ? m_services.placementLayer() : nullptr; }
    // The server clock in seconds as start-up lets the manager read it; 0 while it is not known.
    int64_t GetServerNow() const { return ServerNow(); }

    // The login scene's reset of the client's game state.
    void Reset();

    // ---- room-entry throttle ----
    // True while the engine time is before the enter deadline.
    bool IsEnterRequestBlocked() const;
    // The deadline is now + 60 s after a request was sent, now + 3 s otherwise (a room was entered, or the
    // request failed).
    void SetEnterRequestDelay(bool afterSend);

    // ---- the room entered ----
    // The player entered the room of the owner (a character id); leaving forgets the room and its flowerpots.
    void EnterRoom(int32_t ownerId);
    // The room record of the entry reply: the owner, the menu with its buttons (on only in the player's own room),
    // its name and board counters, and the room HUD. Nothing without a player or the panel's movie.
    void EnterRoom(const CPlayer* player, const STMyRoomInfo& room);
    void LeaveRoom();
    // Leaving the room or starting a scene elsewhere: trade windows close, the menu hides, furnishing ends and
    // furniture in use is let go.
    void RefreshMyRoomMenu();
    bool IsInRoom() const { return m_inRoom; }
    bool IsRoomMine() const { return m_roomIsMine; }
    // Whether the character of the object (a player in the scene) owns the room entered.
    bool IsRoomOwner(int32_t objectId) const;
    // Whether the local character owns the room entered; false without a local player.
    bool IsMyRoom() const;
    int32_t GetOwnerId() const { return m_ownerId; }

    // ---- the character's own room ----
    void SetRoomIndex(int16_t low, int16_t high);
    bool HasRoom() const { return m_hasRoom; }
    int16_t GetRoomIndexLow() const { return m_roomIndexLow; }
    int16_t GetRoomIndexHigh() const { return m_roomIndexHigh; }
    void SetSetting(uint8_t selected, const std::u16string& name);
    uint16_t GetSettingSelected() const { return m_settingSelected; }
    const std::u16string& GetSettingName() const { return m_settingName; }

    // ---- the room menu ----
    // Fills the menu's fixed texts on the game container's clip as it starts.
    void SetMyRoomTexts(const VScaleformValue& container) const;
    void SetMenuVisible(bool mine, bool hide);
    void SetArrangeVisible(bool on);
    bool IsArrangeVisible() const { return m_arrangeVisible; }
    // The arrange mode, in which the player places furniture: the chat input neither opens nor sends meanwhile.
    void SetArrangeMode(bool on) { m_arrangeMode = on; }
    bool IsArrangeMode() const { return m_arrangeMode; }
    bool IsSettingVisible() const { return m_settingVisible; }
    void SetSettingVisible(bool on);
    void SetKeyGuideVisible(bool on);
    bool IsKeyGuideVisible() const { return m_keyGuideVisible; }
    void SetMenuName(const std::u16string& name) const;
    void SetMenuButtonEnabled(int32_t index, bool on) const;
    void SetMenuButtonText(int32_t index, const std::u16string& text) const;
    // Button 1 follows whether the player stands where furnishing may start; only a change reaches the movie.
    void SetArrangeButtonEnabled(bool on);
    bool GetArrangeButtonState() const { return m_arrangeButtonState; }
    // The board counters (never below 0) and, for a visitor (showFlags), the two personal flags.
    void SetBoardInfo(bool showFlags, int32_t recommends, int32_t favourites, bool recommended, bool favourite);
    void UpdateBoardInfo(int32_t recommends, int32_t favourites, bool recommended, bool favourite);
    int32_t GetRecommendCount() const { return m_recommendCount; }
    int32_t GetFavoriteCount() const { return m_favoriteCount; }
    bool IsRecommendedByMe() const { return m_recommendedByMe; }
    // Whether the room being visited is among the player's favourites.
    bool IsFavorite() const { return m_favoriteOfMine; }

    // ---- furnishing ----
    // 1: furnishing mode (the key guide and the cube inventory show), 0: not.
    void SetEditMode(uint8_t mode);
    uint8_t GetEditMode() const { return m_editMode; }
    bool IsEditMode() const { return m_editMode == 1; }
    // While the owner arranges the room its furniture and flowerpots are not used.
    bool IsEditing() const { return m_inRoom && m_editMode == 1; }
    // An object is placed from the cube inventory, which makes way for it and comes back after.
    void SetPlacing(bool on);
    bool IsPlacing() const { return m_placing; }
    // The in-room keys: Escape hides the setting window, else ends a placing, else asks to end furnishing; Enter
    // confirms a shown setting window. True when the key was consumed.
    virtual bool HandleEscape();
    virtual bool HandleConfirm();
    // Pop-up 22013: once the player confirms, the placement layer reports the moved pieces and furnishing ends.
    void AskToEndEdit();
    // The add request of an interior item that replaces the pieces of its category, kept until the server has
    // removed them; all zero: none.
    void SetPendingFurniture(const STMyRoomItemInfo& item) { m_pendingFurniture = item; }
    const STMyRoomItemInfo& GetPendingFurniture() const { return m_pendingFurniture; }
    void ClearPendingFurniture() { m_pendingFurniture = STMyRoomItemInfo{}; }

    // ---- flowerpots ----
    // The room visited; look-ups are by flowerpot index, the first match. The record found may be rewritten in
    // place (the cultivation dialog keeps its state byte there).
    STPollenInfo* FindPollen(int32_t index);
    const STPollenInfo* FindPollen(int32_t index) const;
    const STPollenInfo* GetPollenAt(size_t n) const;
    size_t GetPollenCount() const { return m_roomPollens.size(); }
    // A record of a known index is overwritten (its helpers replaced); another is appended.
    void UpdatePollen(const STPollenInfo& record);
    void ClearPollens() { m_roomPollens.clear(); }
    // The player's own room.
    const STPollenInfo* FindMyPollen(int32_t index) const;
    void UpdateMyPollen(const STPollenInfo& record);
    void ClearMyPollens() { m_myPollens.clear(); }
    size_t GetMyPollenCount() const { return m_myPollens.size(); }
    // The cultivation reply: the item and the four stage times of a known flowerpot.
    void SetPollenTimes(int32_t index, int32_t item, const std::array<int64_t, 4>& stageTimes);
    // A harvested or cancelled flowerpot is empty again; its index stays.
    void ResetPollen(int32_t index);
    // 0 to 400: a hundred for each stage passed and the part of the stage running at the server time; 0 for an
    // unknown index.
    float GetPollenGrowth(int32_t index) const;
    bool HasPollenHelp(int32_t index, int32_t characterId) const;
    // Own flowerpots past their first stage at the server time, and the count last reported to the alarm.
    int32_t CountReadyMyPollens() const;
    int32_t GetReadyCountReported() const { return m_readyCountReported; }
    // Each frame of the local player: a ready count other than the one reported raises the cultivation alarm
    // (type 12) with the count, and the count is reported.
    static constexpr int32_t kReadyPollenAlarm = 12;
    void ReportReadyMyPollens();
    void SetReadyCountReported(int32_t count) { m_readyCountReported = count; }

private:
    int64_t ServerNow() const { return m_services.serverNow ? m_services.serverNow() : 0; }
    void ShowCubeInventoryForEdit(uint8_t mode);

    Services m_services;
    bool m_inRoom = false;
    bool m_roomIsMine = false;
    bool m_arrangeVisible = false;
    bool m_arrangeMode = false;
    bool m_settingVisible = false;
    bool m_keyGuideVisible = false;
    bool m_hasRoom = false;
    uint8_t m_editMode = 0;
    bool m_placing = false;
    int16_t m_roomIndexLow = 0;
    int16_t m_roomIndexHigh = 0;
    std::u16string m_settingName;
    uint16_t m_settingSelected = 0;
    int32_t m_ownerId = 0;
    bool m_arrangeButtonState = true;
    float m_enterDeadline = 0.0f; // engine seconds; 0: none
    bool m_recommendedByMe = false;
    bool m_favoriteOfMine = false;
    int32_t m_recommendCount = 0;
    int32_t m_favoriteCount = 0;
    STMyRoomItemInfo m_pendingFurniture;
    std::vector<STPollenInfo> m_roomPollens;
    std::vector<STPollenInfo> m_myPollens;
    int32_t m_readyCountReported = 0;
};
