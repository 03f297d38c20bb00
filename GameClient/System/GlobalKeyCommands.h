#pragma once
// Decides, before the local player sees a key, whether it is a global command: opening and closing in-game
// dialogs, screenshots, chat macros, the personal room, the cash shop. Commands fire on release in the play
// scene; presses and double presses go to the player. The keyboard buffer's host hands every key event here.
#include <cstdint>

class IGlobalKeyHost;

class GlobalKeyCommands
{
public:
    static constexpr int32_t kNoKey = 127;

    // The UI-hide cycle cell is the configuration's, since the camera reads it too; a new set of commands goes on
    // counting from it.
    GlobalKeyCommands(IGlobalKeyHost& host, uint8_t& uiHideCycle) : m_host(host), m_uiHideCycle(uiHideCycle) {}

    void OnKeyInput(int32_t keyCode, int32_t state);

    uint8_t GetUIHideCycle() const { return m_uiHideCycle; }

    // The effects of the action table's rows.
    void ToggleEquipment();
    void ToggleQuickMenu();
    void ToggleSkills();
    void ToggleStatus();
    void ToggleLeague();
    void ToggleQuests();
    void ToggleWorldMap();
    void ToggleCommunity();
    void ToggleAchievements();
    void ToggleHelperInfo();
    void TogglePartySearch();
    void ToggleSoulMetry();
    void ToggleExchange();
    void EnterPersonalRoom();
    void ToggleKeyHelp();
    void OpenCashShop();

private:
    void OnPress(int32_t keyCode);
    void OnReleaseInPlayScene(int32_t keyCode, int32_t state);
    enum class ReleaseFlow : uint8_t
    {
        Stop,
        ToPlayer,
        ActionTable
    };
    // The steps before the action table: whether the key ends there, goes straight to the player or on.
    ReleaseFlow RunReleaseSteps(int32_t keyCode, int32_t state);
    bool RunActionTable(int32_t keyCode);
    void ChangeUIMode();
    void CycleUIHide();
    void CancelInteractionUnlessPickup(int32_t keyCode);
    void Screenshot();
    bool ZoneTestPasses() const;
    void PassToPlayer(int32_t keyCode, int32_t state);

    IGlobalKeyHost& m_host;
    uint8_t& m_uiHideCycle;
};
