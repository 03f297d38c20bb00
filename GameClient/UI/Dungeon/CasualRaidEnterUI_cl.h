#pragma once
// HUD widget 20 of the in-game panel, the casual raid entrance (movie "specialmazeenterance", loaded on demand).
// It opens when the armed local player walks into the portal box of a casual raid (maze-portal types 3 to 5):
// it lists the raid mazes the portal offers on the game day (which starts at 09:00 local time) by element and
// difficulty, with the maze's information, its entry counts, its opening hours and its ticket. From it the
// player enters a maze at once or starts party or force matching. While it is open the local player's input is
// locked and the panel keeps its cursor mode; while a matching request from it waits, every key is swallowed.
#include <cstdint>
#include <string>

#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class ToolTip_cl;
struct tb_Maze_Info;

class CasualRaidEnterUI_cl : public UIObjectOf<CasualRaidEnterUI_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr int32_t kWidgetIndex = 20;
    static constexpr DialogSlot kSlot{{u"specialmazeenterance"}, {}, 0, DialogSlot::kOnDemand};

    static constexpr const char* kClassName = "CasualRaidEnterUI_cl";
    static constexpr const char* kRootClip = "CasualRaidEnterUI";
    static constexpr const char* kLoadCallback = "onLoadSpecialMazeEnterance";
    static const MovieCallbackRows<CasualRaidEnterUI_cl> kCallbacks;
    using DayEntry = tb_DailyMaze_Portal::DayEntry;
    static constexpr int32_t kPartyMatching = 0;
    static constexpr int32_t kForceMatching = 1;
    // The element key of the day every element is open.
    static constexpr uint16_t kAllOpenElement = 99;

    bool ReserveToggle(int32_t kind, int32_t dialogType, VTypedObject* data) override;
    // The movie has loaded after a reserved toggle: the window opens and is filled again.
    void ProcessToggleReservation() override;
    // Escape asks to cancel a party matching started here; otherwise the panel's chain closes the window.
    bool OnEscapeEvent() override;
    void ClearOpenFlag() { m_isOpen = false; }

    // ---- opening and closing ----
    // The world manager's opening of a portal: the contents, then the window, or its movie first.
    bool OpenPortal(int32_t kind, int32_t portalId, int32_t entranceObjectId);
    void SetOpenUI(bool open);
    bool IsOpen() const { return m_isOpen; }
    // The player steps back out of the gate, then the window closes.
    void CloseUI();
    void LeaveGate() const;
    // The navigation keys (Space, A, D, S, W as the key buffer gives them); true when the key is taken.
    bool ProcessKey(int32_t keyCode, int32_t keyState);
    void RefreshUIMode() const;

    // ---- the contents ----
    void SetMazeData(int32_t kind, int32_t portalId, int32_t entranceObjectId);
    // The portal's entry of the game day; all zero without the server's time or the portal's row.
    DayEntry GetTodayEntry(int32_t portalId) const;
    // Key 0 today's entry, else the first of Monday to Saturday with that element; zero for none.
    DayEntry GetElementEntry(int32_t elementKey) const;
    void SetMazeList(int32_t groupKey, int32_t portalId) const;
    void SetEntranceTime(int32_t mazeId) const;

    // ---- entering and matching ----
    void OnClickEnter(int32_t elementKey, int32_t difficultyIndex);
    void RequestEnter(int32_t elementKey, int32_t difficultyIndex);
    void OnClickAutoMatch(int32_t elementKey, int32_t difficultyIndex);
    // Whether a matching request from here waits; the wait window's closing clears it.
    bool IsMatchingRequested() const { return m_waitingForMatching; }
    void SetMatchingRequested(bool on) { m_waitingForMatching = on; }

    int32_t GetKind() const { return m_kind; }
    int32_t GetEntranceObjectId() const { return m_entranceObjectId; }
    const tb_DailyMaze_Portal* GetPortalRecord() const { return m_portalRecord; }
    int32_t GetSelectedMazeId() const { return m_selectedMazeId; }
    int32_t GetMatchingType() const { return m_matchingType; }
    const std::u16string& GetEntranceSound() const { return m_entranceSound; }

private:
    // A step's reward: the item (kept even without its rows), its icon, grade frame and count.
    struct StepReward
    {
        uint32_t itemId = 0;
        std::u16string iconPath;
        std::u16string gradeFrame;
        int32_t count = 0;
    };

    void _OnClickEnter(const VOnExternalInterfaceCall& call);
    void _OnClickCancel(const VOnExternalInterfaceCall&) { CloseUI(); }
    void _OnClickAutoMatch(const VOnExternalInterfaceCall& call);
    void _OnOverTicket(const VOnExternalInterfaceCall&);
    void _OnOutTooltip(const VOnExternalInterfaceCall&);
    void _OnOverRewardItem(const VOnExternalInterfaceCall& call);

    void SetTexts() const;
    void SetMazeInfo(const tb_Maze_Info& maze, const DayEntry& today, bool allOpen) const;
    std::u16string EntriesText(const tb_Maze_Info& maze, const DayEntry& today) const;
    static StepReward GetStepReward(int32_t mazeGroup, int32_t step);
    // The maze of a click: the element's entry's base maze for key 0, else its maze of the difficulty
    // (0 to 2); 0 for none.
    uint16_t ChooseMaze(int32_t elementKey, int32_t difficultyIndex) const;
    bool IsWaitWindowOpen(int32_t dialogType) const;
    void PlayEntranceSound() const;

    ToolTip_cl* m_toolTip = nullptr;
    int32_t m_kind = -1;
    int32_t m_entranceObjectId = 0;
    const tb_DailyMaze_Portal* m_portalRecord = nullptr;
    // No maze chosen yet: the ticket tooltip reads 0 and shows nothing.
    int32_t m_selectedMazeId = 0;
    std::u16string m_entranceSound;
    bool m_isOpen = false;
    int32_t m_matchingType = kPartyMatching;
    bool m_waitingForMatching = false;
};
