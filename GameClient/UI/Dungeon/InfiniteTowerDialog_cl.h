#pragma once
// HUD widget 17 of the in-game panel (movie "infinitemaze"): the tower panel inside the infinite tower. It shows
// the in-tower view while the player climbs a chapter, and after each stage the clear result (the stage's
// rewards, the clear-mission reward and the clear time, with the way on to the next stage) or the failed result
// (a ten-second countdown after which the player leaves the tower). Its movie loads on the first open or result;
// the call that asked for it is kept and replayed once the movie is there.
#include <cstdint>
#include <string>
#include <utility>

#include "GameClient/GameObject/Player/IInfiniteTowerHost.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

struct tb_Infinite_Tower;

class InfiniteTowerDialog_cl : public UIObjectOf<InfiniteTowerDialog_cl, QuillmarshUIBase_cl>, public IInfiniteTowerHost
{
public:
    static constexpr const char* kClassName = "InfiniteTowerDialog_cl";
    static constexpr const char* kRootClip = "SteelGraveResultUI";
    static constexpr const char* kLoadCallback = "onLoadInfiniteMaze";
    static const MovieCallbackRows<InfiniteTowerDialog_cl> kCallbacks;
    static constexpr int32_t kWidgetIndex = 17;
    static constexpr DialogSlot kSlot{{u"infinitemaze"}, {}, 0, DialogSlot::kOnDemand};
    static constexpr int16_t kStagesPerChapter = 5;
    static constexpr float kExitCountdownSeconds = 10.0f;

    // The view shown.
    static constexpr int32_t kViewNone = -1;
    static constexpr int32_t kViewList = 0;
    static constexpr int32_t kViewInTower = 1;
    static constexpr int32_t kViewCleared = 2;
    static constexpr int32_t kViewFailed = 3;

    // The reward-list kinds of SetRewardLists.
    static constexpr int32_t kStageRewards = 0;
    static constexpr int32_t kClearRewards = 1;

    static constexpr uint16_t kChapterCompletedPopup = 46300;
    static constexpr uint16_t kChapterLeftPopup = 46302;

    ~InfiniteTowerDialog_cl() override;
    // Set up, the panel is the one the local player's death in the tower reaches.
    void Initialize() override;
    void Deinitialize() override;
    void UnregisterCallbacks() override;
    void Update(float timeDelta) override;
    void ProcessToggleReservation() override;
    bool OnEscapeEvent() override;
    bool OnEnterEvent() override;

    // Opens or closes the panel; in the tower it shows the in-tower view, outside it the full list view with the
    // player's input held until it closes.
    void SetOpenUI(bool open, bool inTower);
    // The entrance has opened: the next climb starts at the first stage.
    void ResetForEntrance();
    // The record of the last stage reward, which the clear result shows, with its clear time as the text that
    // the program's remaining-time form gives it.
    void SetStageReward(const STInfiniteTowerRewardInfo& reward, std::u16string clearTimeText)
    {
        m_stageReward = reward;
        m_clearTimeText = std::move(clearTimeText);
    }
    // The end of a stage: cleared (the server's reward) or failed (the player's death).
    void ShowStageResult(bool cleared);
    void ShowStageFailed() override { ShowStageResult(false); }
    // The clear result's way on: the next stage is asked for.
    void RequestNextStage();
    // The failed result's way out: the tower is left.
    void ExitTower();
    void SetRewardLists(int32_t kind);
    // The monsters of the selected stage.
    void SetMonsterList();
    // The tower's chapters up to the first without share points, those past the progress locked.
    void SetChapterList();
    // The play scene's gamepad: the panel is the gamepad's panel while it is open, with the focus of its view.
    bool IsGamePadPanel() const { return m_isOpen; }
    void BuildGamePadPanel();

    // The pop-up that names the chapter played, for the district the player comes back to: 46300 when the
    // chapter was completed, 46302 when it was left before; 0 when no chapter was played. The name is given to one
    // pop-up only: it is forgotten once taken.
    uint16_t TakeChapterPopup(std::u16string& chapterName);
    const std::u16string& GetChapterName() const { return m_chapterName; }
    bool IsTowerCompleted() const { return m_towerCompleted; }
    const std::u16string& GetClearTimeText() const { return m_clearTimeText; }
    int32_t GetViewState() const { return m_viewState; }
    int16_t GetCurrentStage() const { return m_currentStage; }
    int16_t GetSelectedStage() const { return m_selectedStage; }
    int16_t GetProgressChapter() const { return m_progressChapter; }
    bool IsOpen() const { return m_isOpen; }
    bool IsInTower() const { return m_inTower; }
    bool IsExitCountdownRunning() const { return m_countdownRunning; }
    const STInfiniteTowerRewardInfo& GetStageReward() const { return m_stageReward; }

private:
    // The call to replay once the movie has loaded.
    enum class PendingKind : int32_t
    {
        kNone = 0,
        kOpen = 1,
        kResult = 2
    };
    struct PendingOpen
    {
        PendingKind kind = PendingKind::kNone;
        bool open = false;
        bool inTower = false;
        bool cleared = false;
    };

    // False when the movie is not there yet: the call is kept and the movie asked for.
    bool ReachesMovie(const PendingOpen& call);
    void OnClickSelectMaze(const VOnExternalInterfaceCall& call);
    void OnClickSelectMazeStage(const VOnExternalInterfaceCall& call);
    void OnClickClear(const VOnExternalInterfaceCall& call);
    void OnClickFailed(const VOnExternalInterfaceCall& call);

    void LoadChapterView();
    void ShowInGameView();
    void SetListVisible(bool visible);
    void ShowResultView(bool cleared);
    void HideResultViews();
    void SetText();
    void SetStageNames(const tb_Infinite_Tower& chapter);
    // Nothing is sent while either name is missing: no caption is better than a half one.
    void SetSelectionCaption(const std::u16string& stageName, const std::u16string& chapterName);
    void SetSelectedStage();
    void SetPadMode(int32_t mode);
    void SetPadStart(int32_t tab);
    // After a view is shown: in gamepad play with the cursor on, the focus goes to the view.
    void RefreshPadFocus();
    void SetClearText();
    void SetFailedText();
    void SetFailedMessage(int32_t seconds);
    void ToggleCursorMode();
    void PlayWindowSound(bool opening);
    void CloseForMaze();
    void AddRewardRow(const std::u16string& name, int32_t count, const std::string& icon, const char* function);

    void StartExitCountdown();
    // True when the countdown is not running or has run out.
    bool TickExitCountdown(float timeDelta);
    void StopExitCountdown() { m_countdownRunning = false; }
    void RunExitCountdown(float timeDelta);

    bool m_towerCompleted = false;
    int16_t m_progressChapter = 0;
    int16_t m_selectedStage = 1;
    int16_t m_currentStage = 1;
    float m_countdownRemaining = 0.0f;
    int32_t m_countdownShown = 0;
    bool m_countdownRunning = false;
    STInfiniteTowerRewardInfo m_stageReward;
    std::u16string m_clearTimeText;
    bool m_inTower = false;
    bool m_isOpen = false;
    int32_t m_viewState = kViewNone;
    PendingOpen m_pendingOpen;
    std::u16string m_chapterName;
};
