#pragma once
// The in-game panel: the one panel that is current while the player is in the world, over the game container
// movie. It creates and owns every in-game dialog (types 0 to 96) and every HUD widget (97 plus the widget
// index) in one array of 122 slots, loads their movies into the container, opens and closes dialogs under the
// game's rules, keeps the cursor UI mode and the close stack, and counts the scripts' timers.
#include <array>
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Character/CharacterEventSignals.h"
#include "GameClient/UI/Community/PlayerContextMenu.h"
#include "GameClient/UI/Dungeon/CasualRaidNoticeTimer.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/InGame/BoosterBuffIcons.h"
#include "GameClient/UI/InGame/TargetingMarks.h"
#include "GameClient/UI/Inventory/ItemCursorActions.h"
#include "GameClient/UI/MyRoom/MyRoomHud.h"
#include "GameClient/UI/Shop/TradeBoxes.h"
#include "GameClient/UI/SystemHelp/InfoMovieFrame.h"
#include "Platform/GamePlugin/LogicTimer.h"

class HeadUpDisplay_cl;

struct StagePoint
{
    float x = 0.0f;
    float y = 0.0f;
};
class QuillmarshDialogBase_cl;
class VUserInterfaceItem;
struct tb_Item_Classify;
class CPlayer;
class VUserInterfaceSlot;
class VUserInterfaceUpdater;
class VGameVideoDataObject_cl;

class InGamePanel_cl : public UIObjectOf<InGamePanel_cl, QuillmarshPanelBase_cl>
{
public:
    static constexpr const char* kClassName = "InGamePanel_cl";
    static constexpr const char* kRootClip = "InGamePanel";
    static constexpr const char* kIconManagerClip = "IconManager";
    static constexpr int32_t kDialogTypeCount = 97;
    static constexpr int32_t kHudWidgetCount = 25;
    static constexpr int32_t kSlotCount = kDialogTypeCount + kHudWidgetCount;
    static_assert(kDialogTypeCount == InGameSlots::kFirstWidgetSlot);

    // Dialog flags, as the dialogs state them (DialogSlot).
    static constexpr uint32_t DIALOGFLAG_CURSOR = DialogSlot::kCursor;
    static constexpr uint32_t DIALOGFLAG_ESCAPE = DialogSlot::kEscape;
    static constexpr uint32_t DIALOGFLAG_ALIVE_ONLY = DialogSlot::kAliveOnly;
    static constexpr uint32_t DIALOGFLAG_HOLD_CURSOR = DialogSlot::kHoldCursor;
    static constexpr uint32_t DIALOGFLAG_KEEP_OPEN = DialogSlot::kKeepOpen;
    static constexpr uint32_t DIALOGFLAG_HIDE_NPCTALK = DialogSlot::kHideNpcTalk;
    static constexpr uint32_t DIALOGFLAG_REOPEN_UI = DialogSlot::kReopenUI;
    static constexpr uint32_t DIALOGFLAG_HIDE_CUTSCENE = DialogSlot::kHideCutScene;
    static constexpr uint32_t DIALOGFLAG_REOPEN = DialogSlot::kReopen;
    // Load types.
    static constexpr uint32_t kLoadOnDistrict = DialogSlot::kOnDistrict;
    static constexpr uint32_t kLoadOnMaze = DialogSlot::kOnMaze;
    static constexpr uint32_t kLoadOnDemand = DialogSlot::kOnDemand;
    static constexpr uint32_t kLoadWithContainer = DialogSlot::kWithContainer;
    // In-game UI load modes of the configuration.
    static constexpr int32_t kLoadModeAll = 0;
    static constexpr int32_t kLoadModeByType = 1;
    static constexpr int32_t kLoadModeSettingFile = 2;
    static constexpr const char* kLoadSettingFile = "TEST_UI_LoadUnloadInfo.ini";
    // Timer parameter flags.
    static constexpr uint32_t kTimerHelperAction = 0x2;
    static constexpr uint32_t kTimerPlayerMessage = 0x4;
    // The UI texts of the wait message while the party waits for a member's cut-scene.
    static constexpr uint16_t kWaitMessageTitle = 49629;
    static constexpr uint16_t kWaitMessageText = 49628;

    explicit InGamePanel_cl(const std::string& movieFileName);
    ~InGamePanel_cl() override;

    // Makes the object of a slot with what its row gives it; null for an empty slot.
    using SlotBuilder = QuillmarshUIBase_cl* (*)(size_t index);
    // Start-up gives the panel its slot table (the table knows every dialog, which the panel must not): how
    // each slot is made and the order in which the dialogs are made. Given before the first panel is made.
    static void SetSlots(SlotBuilder build, std::span<const uint8_t> dialogBuildOrder);
    // Creates every dialog and widget of the slot table and gives each to the child list; loads no movie.
    void Initialize() override;
    // Undoes creation; from then on no dialog type reaches a dialog.
    void Deinitialize() override;
    // The message box's names and the load requests go with the container.
    void UnregisterCallbacks() override;
    void OnMovieReady() override;
    void OnActivate() override;
    void OnDeactivate() override;
    // The panel's frame: the updater, every dialog and widget, the casual-raid notice and the timers.
    void OnPanelUpdate() override;
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;
    // Every dialog and HUD widget drops the game data it shows, as when the client enters a game server.
    void ClearAll() override;

    // The object of a slot (0 to 121); null outside the range, for an empty slot, for a dialog (below 97) while
    // the dialogs are released, and for everything in the no-HUD state.
    QuillmarshUIBase_cl* GetDialog(int32_t index) const;
    // HUD widget by its widget index (0 to 24), as GetDialog(97 + index).
    QuillmarshUIBase_cl* GetHudWidget(int32_t index) const;
    // The dialog or widget of class T at the slot its class names, as GetDialog reads it; code outside the
    // panel asks FindDialog<T>().
    template <class T> T* Find() const { return TypedCast<T>(GetDialog(InGameSlots::SlotOf<T>())); }
    // The dialog of a type known only at run time (0 to 96, not while released), or null.
    QuillmarshDialogBase_cl* DialogOfType(int32_t type) const;
    // The UI object of an index over both lists; unlike GetDialog it also reads the widgets as missing while
    // the dialogs are released.
    QuillmarshUIBase_cl* GetUIObject(int32_t index) const;
    // The marks over characters.
    const TargetingMarks& Targeting() const { return m_targeting; }
    // The character events on the container: a new title, the grade-up and the class-up effects.
    const CharacterEventSignals& CharacterEvents() const { return m_characterEvents; }
    // The boosters' buff icons on the container's buff area.
    const BoosterBuffIcons& BoosterBuffs() const { return m_boosterBuffs; }
    // The deferred clip changes; null once the panel is released.
    VUserInterfaceUpdater* GetUpdater() const { return m_updater.get(); }
    // Puts an object into an empty slot; it becomes a child of the panel, which holds it from then on. False
    // (the caller keeps it) out of range or when the slot is taken.
    bool SetDialog(int32_t type, QuillmarshUIBase_cl* dialog);
    bool SetHudWidget(int32_t index, QuillmarshUIBase_cl* widget);

    // Opens a closed dialog and closes an open one under the game's rules; loads an on-demand dialog's movie
    // first (the dialog then opens once its movie is there). True when the request reached the dialog.
    bool Toggle(int32_t type, VTypedObject* data);
    // Whether the player may change the worn item of the classification now: not a weapon (equip key 1) or a
    // costume (tab 2) while a directed scene draws the player with its rim light or motion blur; false for none.
    static bool CanEquipDuringDirecting(const CPlayer* player, const tb_Item_Classify* classify);
    // The dialog that shows items of an inventory kind, or null.
    QuillmarshDialogBase_cl* SearchDialog(int32_t inventoryKind) const;
    void SetVisibleDialog(int32_t type, bool visible);
    // Hides the in-game UI (the HUD, the dialogs of the situation, the hidden-quest effect, the hot-key
    // toggle, the tutorial end button) and gives it back: for full-screen windows, around a cut-scene or a
    // video (also the overhead displays and the wait message), and around the maze result (no dialog closed).
    // The HUD stays hidden while a cut-scene plays.
    void HideInGameUI(bool hide);
    void HideInGameUIForCutScene(bool hide);
    void HideInGameUIForResult(bool hide);
    // The HUD: the target frame, the container's HUD and the head-up display's own frame.
    void ShowHudUI(bool visible);
    bool IsHiddenForCutScene() const { return m_bHiddenForCutScene; }
    // The subtitle a cut-scene left on the panel movie.
    void DeleteSubtitle() const { InvokeRoot("DeleteSubtitle"); }
    // The panel's effect that announces a hidden quest.
    void OpenHiddenQuestEffect() const;
    // The collection signal leaves the container.
    void HideGetSoulmetrySignal() const { InvokeRoot("HideGetSoulmetrySignal"); }
    // The panel with its overhead displays.
    void SetVisible(bool visible) override;

    // Movie loading into the game container. `container` is the container clip its load notice handed over;
    // undefined means the panel's registered root clip.
    bool UILoad(int32_t type, const VScaleformValue& container = VScaleformValue());
    bool UILoadHUD(int32_t index, const VScaleformValue& container = VScaleformValue());
    // A HUD widget that loads on first use: reserves its toggle and loads its movie unless the movie is there or
    // a load is already pending.
    void LoadHUDOnce(QuillmarshUIBase_cl& widget, int32_t index);
    void UILoadByType(uint32_t mask, const VScaleformValue& container = VScaleformValue());
    void UILoadFromSettingFile(const VScaleformValue& container);
    void UIUnLoad(QuillmarshDialogBase_cl* dialog);
    // The container's load notice: its texts, then its movies by the configured load mode.
    void OnGameContainerLoaded(const VScaleformValue& container);
    // A child movie the container could not load; the object waiting for it may ask again.
    void OnChildMovieLoadError(const std::u16string& movieName);
    // Whether a load of the object's movies was asked for and its root clip has not arrived yet.
    bool IsLoadRequested(int32_t index) const;

    // The cursor UI mode: enters it when it is off, else tries to leave it; `closeCursorDialogs` also closes
    // the open cursor dialogs that do not keep open.
    void ToggleUIMode(bool closeCursorDialogs);
    // The keyboard buffer forgets its key history and the last click, so that nothing pressed before a window
    // took the input acts after it.
    void ForgetKeyInput() const;
    bool IsUIMode() const { return m_uiMode; }
    // The keyboard buffer's key history and recorded click are forgotten.
    void ForgetKeyPresses() const;
    bool IsCursorDialogOpen() const;
    void CloseTopDialog();
    void CloseStackedDialogs();
    void RemoveFromDialogStack(const QuillmarshDialogBase_cl* dialog);
    const std::deque<QuillmarshDialogBase_cl*>& GetCloseStack() const { return m_closeStack; }
    void CloseTradeWindows();
    // A world left behind: its NPC talk ends and the portraits it loaded go with it.
    void EndNpcTalk();
    void SetItemProcessLock(bool locked);
    bool IsItemProcessLocked() const { return m_itemProcessLock; }
    // What an open enhancement window takes (0 none; 1 upgrade, 2 evolution, 3 restore, 6 unseal, 9 option and
    // 10 rank change, ...) and its argument: the inventory draws every slot it refreshes by them.
    void SetSlotMode(int32_t mode, int32_t argument = 0)
    {
        m_slotMode = mode;
        m_slotModeArgument = argument;
    }
    int32_t GetSlotMode() const { return m_slotMode; }
    int32_t GetSlotModeArgument() const { return m_slotModeArgument; }
    // What a click on an inventory item does while another window uses the inventory: 0 the normal use,
    // 7 into the trade, 8 a sale to the NPC shop.
    static constexpr int32_t kInventoryClickNormal = 0;
    static constexpr int32_t kInventoryClickTrade = 7;
    static constexpr int32_t kInventoryClickSpecialMerchant = 8;
    void SetInventoryClickMode(int32_t mode) { m_inventoryClickMode = mode; }
    // The icon manager's effect on a slot ("SetSlotIconEffect" with the three numbers).
    void SetSlotIconEffect(int32_t group, int32_t movieIndex, int32_t effect)
    {
        InvokeMovie(kIconManagerClip, "SetSlotIconEffect", VScaleformValueArg{group, movieIndex, effect});
    }
    // A movie function of a HUD element of the game container, a member of the panel's root clip: skipped, as
    // every call of the panel, while the root clip is not registered or has no such element.
    bool InvokeHudElement(std::string_view element, std::string_view function, const VScaleformValueArg& args) const
    {
        VScaleformValue clip;
        return GetMovieValue(kRootClip).GetMember(element, clip) && clip.Apply(function, args);
    }
    int32_t GetInventoryClickMode() const { return m_inventoryClickMode; }
    int32_t GetGripDragDialog() const { return m_gripDragDialog; }
    void SetGripDragDialog(int32_t type) { m_gripDragDialog = type; }

    // Timers for scripts and game handlers; the returned timer is the stored one, valid until it is removed.
    LogicTimer* AddTimer(int32_t id, float seconds);
    // Null while the timers are being counted (the timer then starts with the next frame).
    LogicTimer* AddTimerEx(const char* name, float seconds);
    void RemoveTimer(int32_t id);
    void ClearAllTimers();
    void UpdateTimers();
    size_t GetTimerCount() const { return m_timers.size(); }

    // The panel's global input state; the UI input handler takes no keys while it is kInputStateClosed.
    static constexpr int32_t kInputStateClosed = 2;
    int32_t GetInputState() const { return m_inputState; }
    void SetInputState(int32_t state) { m_inputState = state; }
    // Set by a context menu that a gamepad opened.
    bool IsMenuOpen() const { return m_menuOpen; }
    void SetMenuOpen(bool open) { m_menuOpen = open; }

    // The icon gestures of the container's icon manager and what is being dragged; the item-action cursors.
    IconDrag& Icons() { return m_icons; }
    const IconDrag& Icons() const { return m_icons; }
    ItemCursorActions& CursorActions() { return m_cursorActions; }
    const ItemCursorActions& CursorActions() const { return m_cursorActions; }
    // Whether a context menu is shown, and the menu over another player.
    PlayerContextMenu& ContextMenu() { return m_contextMenu; }
    const PlayerContextMenu& ContextMenu() const { return m_contextMenu; }
    // The item divide box and the shop's buy and sell box.
    TradeBoxes& CountBoxes() { return m_countBoxes; }
    const TradeBoxes& CountBoxes() const { return m_countBoxes; }
    // The my-room HUD and its arrangement marker.
    MyRoomHud& RoomHud() { return m_roomHud; }
    const MyRoomHud& RoomHud() const { return m_roomHud; }
    // The container's information-movie frame.
    InfoMovieFrame& InfoMovie() { return m_infoMovie; }
    const InfoMovieFrame& InfoMovie() const { return m_infoMovie; }
    // The item slot of a dialog (below 97) by the index the movie shows or by the dialog's own slot index.
    VUserInterfaceItem* FindSlotItem(int32_t type, int32_t index, bool shownIndex) const;
    void SetFocusOut();

    // While an arena match is being entered a pop-up says so, and what was asked of the panel is refused: true.
    bool RefuseWhileEnteringArena();

    // The in-game keys, each offered to its consumers in a fixed order; true when one consumed it.
    bool HandleEscapeKey();
    bool EscapeToVisibleObjects();
    // The in-game rules that hold Enter back before the panel's consumers are offered it.
    bool IsEnterAllowed() const;
    bool HandleEnterKey();
    bool HandleSpaceKey();
    bool HandleTabKey();
    // The player's summon key: the companion window summons the next companion while the party has room.
    void SummonNextHelper();
    // True while the play scene's global state is 2: key releases are then ignored.
    static bool IsKeyInputBlocked();

    // The wait message during a cut-scene on the server; while a cut-scene plays here it only becomes due and
    // shows when the UI comes back.
    void StartWaitMessage(const std::u16string& title, const std::u16string& text);
    void EndWaitMessage();
    int32_t GetWaitMessage() const { return m_waitMessage; }
    void SetWaitMessage(int32_t value) { m_waitMessage = value; }
    void SetWaitMessageVisible(bool visible);

    // The casual-raid notice's time, which the panel's frame counts down.
    CasualRaidNoticeTimer& CasualRaidNotice() { return m_casualRaidNotice; }
    const CasualRaidNoticeTimer& CasualRaidNotice() const { return m_casualRaidNotice; }
    void DeleteUnityPointNotics() const { InvokeRoot("DeleteUnityPointNotics"); }

    // The option's UI scale, 30 to 220 percent, on the panel movie.
    void SetUIScale() const;

    // Keeps the chat window's position in the chat options (the UI manager's shutdown).
    void SaveChattingPosition() const;

    void ShowTutorialEndButton(bool show);
    // Shows the tutorial end button when the log-in result allowed the tutorial's end, else hides it.
    void CheckShowTutorialEndButton();
    bool IsTutorialEndButtonShown() const { return m_tutorialEndButton; }
    void ResetCutSceneDisplay(bool playing);
    void SetApocalypseMode(bool on);
    bool IsApocalypseMode() const { return m_apocalypseMode; }
    // A screen pixel position on the movie's 1920 x 1080 design stage, by the current screen and stage sizes.
    static StagePoint ScreenToStage(float x, float y, float screenWidth, float screenHeight, float stageWidth,
                                    float stageHeight);
    static StagePoint ScreenToStage(float x, float y);

    bool AreDialogsUnloaded() const { return m_dialogsUnloaded; }
    void SetDialogsUnloaded(bool unloaded) { m_dialogsUnloaded = unloaded; }
    bool IsNoHud() const { return m_noHud; }
    void SetNoHud(bool noHud) { m_noHud = noHud; }
    // The maze entry by a click in the world is off while the automatic-matching wait window is open.
    void SetMazeHitDisable(bool disabled) const { InvokeRoot("SetMazeHitDisable", VScaleformValueArg{disabled}); }
    // Set while a gamepad drives the panel: the item dialogs then rebuild their gamepad buttons as they change.
    void SetGamePadNavigation(bool on) { m_gamePadNavigation = on; }
    bool IsGamePadNavigationActive() const { return m_gamePadNavigation; }

    // The game container's callbacks, in the order they are bound.
    static const MovieCallbackRows<InGamePanel_cl> kCallbacks;

private:
    struct TimerRemoval
    {
        int32_t id = 0;
        const LogicTimer* expired = nullptr; // removes exactly this timer, whatever its id
    };

    ScaleformListenerResult_t _OnLoadGameContainer(const VOnExternalInterfaceCall& call);
    void _OnClickCloseUI(const VOnExternalInterfaceCall& call);
    void _OnItemDurabilityMouseOver(const VOnExternalInterfaceCall& call);
    void _OnItemDurabilityMouseOut(const VOnExternalInterfaceCall& call);
    void _OnSWFLoadError(const VOnExternalInterfaceCall& call);
    void _DragIcon(const VOnExternalInterfaceCall& call);
    void _MoveIcon(const VOnExternalInterfaceCall& call);
    void _DivideIcon(const VOnExternalInterfaceCall& call);
    void _DeleteIcon(const VOnExternalInterfaceCall& call);
    void _RClickIcon(const VOnExternalInterfaceCall& call);
    void _OnSlotShiftClick(const VOnExternalInterfaceCall& call);
    void _OnDoubleClick(const VOnExternalInterfaceCall& call);
    void _OnOverSlot(const VOnExternalInterfaceCall& call);
    void _OnOutSlot(const VOnExternalInterfaceCall& call);
    void _OnRightMenuClick(const VOnExternalInterfaceCall& call);
    void _OnClickRightPartyMenu(const VOnExternalInterfaceCall& call);
    void _OnClickMyRightPartyMenu(const VOnExternalInterfaceCall& call);
    void _OnGripDragUI(const VOnExternalInterfaceCall& call);
    void _OnCursorActionEnd(const VOnExternalInterfaceCall& call);
    void _OnHelpClick(const VOnExternalInterfaceCall& call);
    void _OnOverButtonToolTip(const VOnExternalInterfaceCall& call);
    void _OnTooltipOut(const VOnExternalInterfaceCall& call);
    void _OnClickBuffIconOver(const VOnExternalInterfaceCall& call);
    void _OnClickDropItem(const VOnExternalInterfaceCall& call);
    void _OnDeleteEtherInfo(const VOnExternalInterfaceCall& call);
    void _SetFocusInputText(const VOnExternalInterfaceCall& call);
    void _GameContainerUISoundCall(const VOnExternalInterfaceCall& call);
    void _GameContainerUIActSoundCall(const VOnExternalInterfaceCall& call);
    void _GameContainerUIEtcSoundCall(const VOnExternalInterfaceCall& call);

    bool OfferKeyToVisibleObjects(bool (QuillmarshUIBase_cl::*event)()) const;
    bool EscapeToWindowsBeforeFocus() const;
    bool CloseWindowsOnEscape();
    bool ToggleChatInputOnEnter() const;

    QuillmarshDialogBase_cl* OpenDialogWithFlags(uint32_t flags) const;
    bool IsDialogOpen(int32_t type) const;
    void ToggleDialogsWithFlag(uint32_t flag, bool open);
    void SetHudExtrasVisible(bool visible);
    void RestoreBasicHud();
    void ReopenArenaMatching();
    bool LoadSlot(int32_t index, const VScaleformValue& container);
    bool InvokeContainer(const VScaleformValue& container, const char* function, const VScaleformValueArg& args);
    void LoadContainerEffects(const VScaleformValue& container);
    // The container writes numbers with the configuration's thousands separator.
    void SetNumberFormat(const VScaleformValue& container);
    bool IsRefusedBySituation(const QuillmarshDialogBase_cl& dialog) const;
    void KeepUIModeInStep(int32_t toggledType);
    bool IsLeavingUIModeRefused() const;
    void LeaveUIMode();
    void EnterUIMode();
    void CloseCursorDialogs();
    void ClearMapIconsOnDeactivate() const;
    void StopCinemaTalks();
    static void SetCameraMouseLook(int32_t on);
    void OnWorldDeinitialized();
    void OnVideoEvent(const VGameVideoDataObject_cl& video);
    void SizeToScreen();
    void TickTimer(LogicTimer& timer, float dt);
    static void SendExpiryToLocalPlayer(int32_t id);
    void RemoveTimerNow(int32_t id);
    void EraseExpiredTimer(const LogicTimer* timer);
    void FinishTimerPass();
    void ClearTimerList();
    void NoteSlot(size_t slot);
    // Which slots have per-frame work of their own now, the dialogs whose work waits for them to open by whether
    // they are open; remembers the count of openings and closings it saw.
    void NoteFrameWork();

    std::array<QuillmarshUIBase_cl*, kSlotCount> m_objects{};
    // Slots whose object has per-frame work of its own; the others are updated only while IsFramePending.
    std::array<bool, kSlotCount> m_ownFrameWork{};
    // Of those, the dialogs whose work does nothing while they are closed.
    std::array<bool, kSlotCount> m_ownFrameWorkOnlyWhileOpen{};
    // The slots with per-frame work of their own as the dialogs stood at the last count of openings and closings.
    std::array<bool, kSlotCount> m_frameWorkNow{};
    // For each slot the first slot from it on with per-frame work of its own now (kSlotCount when none): while no
    // object waits for the base's work, the frame visits only those.
    std::array<uint16_t, kSlotCount> m_nextOwnFrameWork{};
    uint32_t m_openChangesSeen = 0;
    // Each slot's object as a dialog (null for one that is not), cast once when the slot is set: the dialogs are
    // looked up by type every frame, and the cast from the base is a full run-time search.
    std::array<QuillmarshDialogBase_cl*, kSlotCount> m_dialogs{};
    // Slots whose movies were asked of the container and whose root clip has not arrived yet.
    std::array<bool, kSlotCount> m_loadRequested{};
    std::unique_ptr<VUserInterfaceUpdater> m_updater;
    bool m_dialogsUnloaded = false;
    bool m_bHiddenForCutScene = false;
    bool m_uiMode = true;
    std::deque<QuillmarshDialogBase_cl*> m_closeStack;
    int32_t m_gripDragDialog = -1;
    bool m_itemProcessLock = false;
    int32_t m_inventoryClickMode = kInventoryClickNormal;
    int32_t m_slotMode = 0;
    int32_t m_slotModeArgument = 0;
    bool m_imeInUse = false;

    std::list<LogicTimer> m_timers;
    std::list<LogicTimer> m_pendingTimers;
    std::vector<TimerRemoval> m_pendingRemovals;
    bool m_updatingTimers = false;
    bool m_clearTimersAfterPass = false;

    int32_t m_inputState = 0;
    bool m_menuOpen = false;
    bool m_gamePadNavigation = false;
    int32_t m_waitMessage = 0;
    bool m_tutorialEndButton = false;
    bool m_apocalypseMode = false;
    bool m_noHud = false;
    IconDrag m_icons{*this};
    ItemCursorActions m_cursorActions{*this};
    TradeBoxes m_countBoxes{*this};
    PlayerContextMenu m_contextMenu{*this};
    TargetingMarks m_targeting{*this};
    CharacterEventSignals m_characterEvents{*this};
    BoosterBuffIcons m_boosterBuffs{*this};
    CasualRaidNoticeTimer m_casualRaidNotice{*this};
    MyRoomHud m_roomHud{*this};
    InfoMovieFrame m_infoMovie{*this};
};

// The registered in-game panel, or null.
InGamePanel_cl* GetInGamePanel();
