#pragma once
// The process-wide owner of the UI: the ten full-screen panels and the message box, the callback listener,
// the UI input handler, the binding to the movie plug-in's notifications and the window's messages, the
// mouse cursor, and the accessors through which the program reaches panels by class name.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "GameClient/UI/Framework/ScaleformListener_cl.h"
#include "GameClient/UI/Framework/UIObjectList.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisCallback.h"
#include "Platform/UIRuntime/VScaleformValue.h"

class VGamePluginScaleformReceiverManager;

class UIManager : public IVisCallbackHandler_cl
{
public:
    using PanelFactory = QuillmarshPanelBase_cl* (*)(const std::string& movieFileName);
    struct PanelRow
    {
        const char* className;
        const char* movieName; // without extension
        PanelFactory create;   // null until the panel's class exists
    };
    static const PanelRow kPanels[];

    static UIManager& GetInstance();
    ~UIManager() override;

    void CreateUI();
    void CreatePanels();
    void CreateMessageBox();
    void Init();
    void Deinit();
    bool IsInitialized() const { return m_initialized; }

    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    void ShowMouseCursor(bool show);
    void UpdateCursorClip();
    bool IsCursorVisible() const { return m_cursorVisible; }
    void OnResolutionChanged(const char* sceneName);
    void ReadStageSize();
    int32_t GetStageWidth() const { return m_stageWidth; }
    int32_t GetStageHeight() const { return m_stageHeight; }
    void SetRenderLoopLock(int32_t value);
    // Closes the scene-change panel when its movie is loaded, then the credit panel when its movie is loaded.
    void CloseOutGameOverlayPanels();
    void CloseOutGameOptionPanel();
    // Opens the registered out-game option panel; true also without one, as the option button expects.
    bool OpenOutGameOption();

    // Out-game overlays: the scene-change effect between two out-game screens and the credits. Each does
    // nothing, or answers false, while its panel is not registered.
    void StartSceneChangeEffect();
    void EndSceneChangeEffect();
    bool IsSceneChangeStartFinished() const;
    bool IsSceneChangeEndFinished() const;
    void ShowCredit(bool show);
    bool IsCreditShown() const;

    ScaleformListener_cl& GetListener() { return m_listener; }
    UIObjectList& GetPanels() { return m_panels; }
    MessageBoxDialog_cl* GetMessageBox() const { return m_messageBox.GetPtr(); }
    VUserInterfaceHandler& GetInputHandler() { return *m_inputHandler; }
    // The receivers of in-world Flash displays, from Init to Deinit (null outside); the play scene empties it
    // when it is left.
    VGamePluginScaleformReceiverManager* GetMovieReceiverManager() const { return m_movieReceivers.get(); }


private:
    friend class KeptInstance<UIManager>;
    UIManager();
    // A world left behind leaves the in-game movie's objects unreachable: once per change of the game's
    // entities the movie collects them fully.
    void RefreshInGameMovieOnEngineChange();

    ScaleformListener_cl m_listener;
    UIObjectList m_panels;
    VSmartPtr<MessageBoxDialog_cl> m_messageBox;
    std::unique_ptr<VUserInterfaceHandler> m_inputHandler;
    std::unique_ptr<VGamePluginScaleformReceiverManager> m_movieReceivers;
    bool m_initialized = false;
    bool m_cursorVisible = true;
    // The cursor-visible value the clip was last applied for; none yet, so the first change always applies.
    std::optional<bool> m_cursorClipApplied;
    uint32_t m_seenEngineChange = 0;
    int32_t m_stageWidth = 1920;
    int32_t m_stageHeight = 1080;
};

// Panel accessors; null or false when the panel is not registered.
bool IsInGamePanelCurrent();
bool IsLoadingPanelCurrent();
bool IsLoginPanelCurrent();
bool IsCharacterSelectPanelCurrent();
// New values of the current panel's root clip, the in-game panel's "InGamePanel" and "IconManager" clips;
// undefined when missing.
VScaleformValue GetCurrentPanelRoot();
VScaleformValue GetInGamePanelRoot();
VScaleformValue GetIconManagerValue();
// Creates a new array in the movie of the in-game panel (inGame) or of the current panel, for the drop-down
// lists dialogs build; false when that panel or its movie is missing.
bool SendEventToPanelMovie(VScaleformValue& out, bool inGame);
// The process-wide render-loop lock switches read by the previews and the overhead displays.
int32_t GetRenderLoopLock();
