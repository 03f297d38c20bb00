#pragma once
// The base of the scenes in which the player's character is in a world (the play scene and the test scene):
// per activation the main script, the sound listener, the input map and the game pad; per frame the input,
// the hover under the cursor, the screen fades and the keyboard history. Its screen services drive the logic
// camera's fade modifier: a timed fade with an action at its end, a dark screen held while the zone of a
// warp target streams in, and a plain black screen with the player's input locked.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "GameClient/Manager/GameScriptHandler.h"
#include "GameClient/Scene/AbstractScene.h"
#include "GameClient/Scene/ScreenFadeRequest.h"
#include "Platform/GamePlugin/LogicTimer.h"
#include "GameClient/System/VGamePlugInListener_cl.h"
#include "GameClient/System/VObjectPickingTestListener_cl.h"
#include "Platform/Engine/hkvVec3.h"

class CDefensiveWeaponObject;
class CInteractiveObject;
class CMover;
class CMoverEx;
class CNpc;
class CPersonalShopObject;
class CPlayer;
class DeveloperHotkeyHandler;
class PreviewObjectHolder;
class ScreenFadeInOut;
class VColorRef;
class VTypedObject;

class GameCommonScene : public AbstractScene
{
public:
    GameCommonScene(const char* name, int32_t key);
    ~GameCommonScene() override;

    int32_t ActivateScene() override;
    int32_t DeactivateScene() override;
    void DoUpdateScene(float dt) override;

    // ---- picking (the object under the cursor) ----
    static constexpr float kPickRange = 300.0f;
    enum HoveredKind : int32_t
    {
        kHoverNone = 0,
        kHoverNpc = 1,
        kHoverPlayer = 2,
        kHoverInteraction = 4,
        kHoverShop = 5
    };
    // Every frame: finds the object under the cursor, highlights it when the player may act on it and shows
    // it through the HUD's cross-hair.
    virtual void UpdateObjectPicking();
    // A picked object at a mouse button event (pressed: a press, else a release); true when the pick was
    // taken.
    virtual bool OnPickResult(VTypedObject* picked, bool pressed);
    // Starts the use of an interactive object, locally or by asking the server; false when the player cannot.
    bool InteractWithObject(CInteractiveObject& object);

    // Screen services; without a main camera they do nothing and store nothing.
    void DoScreenFadeInOut(const ScreenFadeRequest& request);
    void DoZoneLoadingScreenDelay(const ZoneLoadingDelayRequest& request);
    // Ends a zone-loading delay whose target zone has loaded; otherwise streams the zone again if needed.
    void DoZoneLoadingScreenDelayFinish();
    // Forgets the warp that waits for a fade or a zone-loading delay, and its timer: a world entry leaves the
    // world it was meant for.
    void CancelPendingWarp();
    void ShowBlackScreen(float time, const VColorRef& color);
    void HideBlackScreen();
    void StopScreenFade();
    int32_t GetScreenFadeMode() const;
    bool IsScreenFadeKept() const;
    uint8_t GetScreenFadeState() const;
    void SetScreenFadeMask(const VColorRef& color);

    static constexpr int32_t kFadeInTimerId = 1001;
    static constexpr int32_t kFadeOutTimerId = 1002;
    static constexpr float kZoneDelayFadeTime = 0.5f;

    float GetFadeTime() const { return m_fadeTime; }
    bool IsWarpPending() const { return m_warpPending; }
    bool IsBlackScreenShown() const { return m_blackScreenShown; }
    bool IsZoneLoadingDelayed() const { return m_zoneLoadingDelay; }
    const LogicTimer& GetFadeTimer() const { return m_fadeTimer; }

    void SetHoveredObject(int32_t kind, int32_t id);
    int32_t GetHoveredId() const { return m_hoveredId; }
    int32_t GetHoveredKind() const { return m_hoveredKind; }
    int32_t GetPressedObjectId() const { return m_pressedObjectId; }
    VObjectPickingTestListener_cl& GetPickingListener() { return m_pickingListener; }
    VGamePlugInListener_cl& GetGamePlugInListener() { return m_gamePlugInListener; }
    // Whether pad 0 was connected when a game scene last set the pad up.
    static uint8_t IsGamePadConnected() { return s_byGamePadConnected; }

    // ---- per-activation services ----
    // Hands picks to the main script; active while the scene is.
    GameScriptHandler& GetScriptHandler() { return m_scriptHandler; }
    // The developer hot keys over this scene's input map; null while the scene is not active.
    DeveloperHotkeyHandler* GetHotkeyHandler() const { return m_hotkeyHandler.get(); }
    // The furniture preview of the target screenshot command; null while the scene is not active.
    PreviewObjectHolder* GetPreviewObjectHolder() const { return m_previewHolder.get(); }
    // ---- end per-activation services ----

protected:
    void UpdateScreenFadeInOut(float dt);

private:
    // Picking steps, by kind of the object under the cursor; `previous` is the id hovered before this frame.
    void ClearHover();
    void Unhover(CMoverEx& object);
    void HoverNpc(CNpc& npc, int32_t previous);
    void HoverPlayer(CPlayer& player, int32_t previous);
    void HoverStall(CPersonalShopObject& stall, int32_t previous);
    // Stalls and defensive weapons: hovered (kind 5) with a highlight within the pick range.
    void HoverShopInRange(CMoverEx& object, int32_t previous);
    void HoverDefensiveWeapon(CDefensiveWeaponObject& weapon, int32_t previous);
    void HoverInteraction(int32_t id);
    bool OnMoverPicked(CMover& mover, bool pressed);

    void SetUpGamePad();
    // Stops the main camera's animation; the files it cached are let go with it.
    static void StopCameraAnimations();

    struct FadeStep
    {
        float fromClear;
        float toClear;
        float duration;
        int32_t kind;
        int32_t timerId;
    };
    static ScreenFadeInOut* FindScreenFade();
    // The step a fade request of its kind starts with; none for a kind that names no fade.
    static std::optional<FadeStep> FadeStepFor(const ScreenFadeRequest& request);
    void SetUpFade(ScreenFadeInOut& fade, const FadeStep& step);
    void ArmFade(ScreenFadeInOut& fade, const VColorRef* color, bool keep, float time);
    void StartFade(ScreenFadeInOut& fade, const FadeStep& step, const VColorRef* color, bool keep);
    void StoreWarpFunction(std::function<void()> action);
    void RunWarpFunction(const char* ranLine, const char* missingLine);
    void EndZoneLoadingDelay(const char* zoneFile);
    // Every other player is placed at the local player's position and facing, still, its zone state read again.
    static void GatherOtherPlayersAtLocalPlayer();

    // Picks under the mouse only while the scene is active.
    VObjectPickingTestListener_cl m_pickingListener;
    VGamePlugInListener_cl m_gamePlugInListener;
    static uint8_t s_byGamePadConnected;
    int32_t m_hoveredId = -1;
    int32_t m_hoveredKind = 0;
    int32_t m_pressedObjectId = -1;
    float m_fadeTime = 0.0f;
    bool m_warpPending = false;
    LogicTimer m_fadeTimer;
    std::function<void()> m_warpFunction;
    bool m_blackScreenShown = false;
    bool m_zoneLoadingDelay = false;
    hkvVec3 m_warpTarget;
    // ---- per-activation services ----
    GameScriptHandler m_scriptHandler;
    std::unique_ptr<DeveloperHotkeyHandler> m_hotkeyHandler;
    std::unique_ptr<PreviewObjectHolder> m_previewHolder;
    // ---- end per-activation services ----
};
