#pragma once
// The in-game panel: the one panel that is current while the player is in the world. It holds every in-game
// dialog by its dialog type (0 to 96) and every HUD widget by its index (25 widgets), and the cursor UI mode
// that those dialogs switch. Dialogs and widgets are its children: the panel owns them. The dialogs and
// widgets themselves arrive with their own subsystems; until then a slot is empty and reads as missing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"

class HeadUpDisplay_cl;

class InGamePanel_cl : public QuillmarshPanelBase_cl
{
public:
    static constexpr const char* kName = "InGamePanel_cl";
    static constexpr int32_t kDialogTypeCount = 97;
    static constexpr int32_t kHudWidgetCount = 25;
    static constexpr int32_t kHudHeadUpDisplay = 0;
    static constexpr int32_t kHudTooltip = 2;

    explicit InGamePanel_cl(const std::string& movieFileName);
    ~InGamePanel_cl() override;

    const char* GetClassName() const override { return kName; }

    // Dialog of a type (0 to 96); null outside the range, for an empty slot and while the dialogs are unloaded
    // or the panel shows no HUD.
    QuillmarshUIBase_cl* GetDialog(int32_t type) const;
    template <class T> T* GetDialogAs(int32_t type) const { return dynamic_cast<T*>(GetDialog(type)); }
    // HUD widget by index (0 to 24); null outside the range, for an empty slot and in the no-HUD state.
    QuillmarshUIBase_cl* GetHudWidget(int32_t index) const;
    template <class T> T* GetHudWidgetAs(int32_t index) const { return dynamic_cast<T*>(GetHudWidget(index)); }
    // The UI object of an index over both lists: dialogs 0 to 96, then the HUD widgets from 97; null while the
    // dialogs are unloaded, and as GetDialog and GetHudWidget are.
    QuillmarshUIBase_cl* GetUIObject(int32_t index) const;
    // HUD widget 0; null in the no-HUD state.
    HeadUpDisplay_cl* GetHeadUpDisplay() const;
    // The object becomes a child of the panel, which holds it from then on; false (the caller keeps it) out of
    // range or when the slot is taken.
    bool SetDialog(int32_t type, QuillmarshUIBase_cl* dialog);
    bool SetHudWidget(int32_t index, QuillmarshUIBase_cl* widget);

    // Opens (show true) or closes a dialog; false when the dialog is missing.
    bool Toggle(int32_t type, bool show);

    bool IsUIMode() const { return m_uiMode; }
    void ToggleUIMode(bool on);
    // The panel's global input state; the UI input handler takes no keys while it is kInputStateClosed.
    static constexpr int32_t kInputStateClosed = 2;
    int32_t GetInputState() const { return m_inputState; }
    void SetInputState(int32_t state) { m_inputState = state; }
    // Set by a context menu that a gamepad opened.
    bool IsMenuOpen() const { return m_menuOpen; }
    void SetMenuOpen(bool open) { m_menuOpen = open; }
    bool IsDraggingIcon() const { return m_draggingIcon; }
    void SetDraggingIcon(bool dragging) { m_draggingIcon = dragging; }
    void SetClearIcon(bool clear);

    int32_t GetWaitMessage() const { return m_waitMessage; }
    void SetWaitMessage(int32_t value) { m_waitMessage = value; }
    void SetWaitMessageVisible(bool visible);

    float GetCasualRaidNoticeTime() const { return m_casualRaidNoticeTime; }
    void SetCasualRaidNoticeTime(float seconds) { m_casualRaidNoticeTime = seconds; }
    void DeleteCasualraidNotics();

    void ShowTutorialEndButton(bool show);
    bool IsTutorialEndButtonShown() const { return m_tutorialEndButton; }
    void ResetCutSceneDisplay(bool playing);
    void SetApocalypseMode(bool on);
    bool IsApocalypseMode() const { return m_apocalypseMode; }
    // A notice line on the panel movie.
    void SetNotics(const std::u16string& text, const std::vector<std::u16string>& extras = {});

    bool AreDialogsUnloaded() const { return m_dialogsUnloaded; }
    void SetDialogsUnloaded(bool unloaded) { m_dialogsUnloaded = unloaded; }
    bool IsNoHud() const { return m_noHud; }
    void SetNoHud(bool noHud) { m_noHud = noHud; }
    bool IsContextMenuShown() const { return m_contextMenuShown; }
    void SetContextMenuShown(bool shown) { m_contextMenuShown = shown; }
    bool IsDivideBoxShown() const { return m_divideBoxShown; }
    void SetDivideBoxShown(bool shown) { m_divideBoxShown = shown; }
    bool IsRoomSetupMode() const { return m_roomSetupMode; }
    void SetRoomSetupMode(bool on) { m_roomSetupMode = on; }
    bool IsRoomMenuShown() const { return m_roomMenu; }
    void SetRoomMenuShown(bool shown) { m_roomMenu = shown; }
    // Screen origins of the context menu and of the divide box, as their movies last placed them.
    void GetContextMenuOrigin(float& x, float& y) const;
    void SetContextMenuOrigin(float x, float y);
    void GetDivideBoxOrigin(float& x, float& y) const;
    void SetDivideBoxOrigin(float x, float y);

private:
    std::array<QuillmarshUIBase_cl*, kDialogTypeCount> m_dialogs{};
    std::array<QuillmarshUIBase_cl*, kHudWidgetCount> m_hudWidgets{};
    bool m_uiMode = false;
    int32_t m_inputState = 0;
    bool m_menuOpen = false;
    bool m_draggingIcon = false;
    int32_t m_waitMessage = 0;
    float m_casualRaidNoticeTime = 0.0f;
    bool m_tutorialEndButton = false;
    bool m_apocalypseMode = false;
    bool m_dialogsUnloaded = false;
    bool m_noHud = false;
    bool m_contextMenuShown = false;
    bool m_divideBoxShown = false;
    bool m_roomSetupMode = false;
    bool m_roomMenu = false;
    float m_contextMenuOrigin[2] = {0.0f, 0.0f};
    float m_divideBoxOrigin[2] = {0.0f, 0.0f};
};

// The registered in-game panel, or null.
InGamePanel_cl* GetInGamePanel();
