#pragma once
// HUD widget 12 of the in-game panel, the maze entrance (movie "maze", loaded with the panel's container). It
// opens when the armed local player walks into the portal box of a maze gate: it lists the gate's mazes (four
// slots in three difficulties) with whether each is cleared and may be entered, the quests that point at them,
// the district progress of the gate's maze group with the reward of the current step, and the running event
// boosts. From it the player enters a maze alone or with the party, or asks for automatic party matching.
// While it is open the local player's input is locked and the panel keeps its cursor mode; every close unlocks
// the input, and cancel or Escape steps the player back out of the gate.
#include <cstdint>
#include <map>
#include <unordered_map>

#include "GameClient/UI/Dungeon/EntranceRules.h"
#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

struct tb_Maze_Info;
struct tb_Maze_Portal;

class MazeEnterUI_cl : public UIObjectOf<MazeEnterUI_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr int32_t kWidgetIndex = 12;
    static constexpr DialogSlot kSlot{{u"maze"}, {}, 0, DialogSlot::kWithContainer};

    static constexpr const char* kClassName = "MazeEnterUI_cl";
    static constexpr const char* kRootClip = "MazeEnterUI";
    static constexpr const char* kLoadCallback = "onLoadMaze";
    static const MovieCallbackRows<MazeEnterUI_cl> kCallbacks;
    static constexpr int32_t kDifficulties = 3;
    static constexpr int32_t kSlots = 4;

    // The root clip has arrived: the key guide's texts.
    void OnValueRegistered(const char* name) override;
    // The widget loads with the container: a reservation is never made.
    bool ReserveToggle(int32_t kind, int32_t dialogType, VTypedObject* data) override;
    void ProcessToggleReservation() override;
    void ClearOpenFlag() { m_isOpen = false; }
    // While the party's wait window is open Escape asks to cancel the matching; otherwise the panel's chain
    // closes the window further down.
    bool OnEscapeEvent() override;

    // ---- the list ----
    // The gate's list: its mazes, the progress of its maze group and the boosts; nothing without the play
    // scene or the local player.
    void OpenMazeList(uint16_t portalId, int32_t eventBoxId);
    // The world manager's opening of a gate: the list, then the window when its movie is there. True when the
    // entrance counts as opened: whenever it was not shown, whether or not its movie is there.
    bool OpenGate(int32_t portalId, int32_t eventBoxId);
    // The running day-event boosts by maze id (the booster id of each), as the server last listed them.
    void SetEventBoostList(const std::map<int16_t, int16_t>& boosts);
    const std::map<int16_t, int16_t>& GetEventBoostList() const { return m_eventBoostList; }
    // The character goes back to the lobby: the difficulties chosen at the gates are forgotten.
    void ClearDifficultyMemory() { m_difficultyByBox.clear(); }
    // The automatic-matching wait window keeps the entrance's keys off while it is open.
    void MazeKeyDisable(bool disable) const { InvokeRoot("MazeKeyDisable", VScaleformValueArg{disable}); }
    void SetMazeOnOff(bool open, int32_t difficulty) const;
    // A tb_Maze_Info entry mode as the party sees it: 1 is 5 in a party, 2 is 6 alone; others unchanged.
    static int32_t GetPartyEntryType(int32_t entryMode);

    // ---- opening, entering and matching ----
    void SetOpenUI(bool open);
    bool IsOpen() const { return m_isOpen; }
    // The player steps back out of the gate, then the window closes.
    void OnCancel();
    void LeaveGate() const;
    // The play scene's entry trigger: the last clicked slot at the last chosen difficulty. False while the
    // window is closed or the party's wait window is open.
    bool EnterSelectedMaze();
    // The navigation keys (Space, A, D, S, W as the key buffer gives them); true when the key is taken.
    bool OnMazeKey(int32_t keyCode, int32_t keyState);
    void EnterMaze(int32_t slot, int32_t difficulty);
    void OnClickAutoMatchingBtn(int32_t slot, int32_t difficulty);
    // Whether the entrance has asked for automatic matching; the wait window's closing clears it.
    bool IsMatchingRequested() const { return m_matchingRequested; }
    void SetMatchingRequested(bool on) { m_matchingRequested = on; }

    int32_t GetEventBoxId() const { return m_eventBoxId; }
    const tb_Maze_Portal* GetPortalRow() const { return m_portalRow; }
    int32_t GetSelectedSlot() const { return m_selectedSlot; }
    int32_t GetSelectedDifficulty() const { return m_selectedDifficulty; }
    // The difficulty last used at a portal box, 0 when none was.
    int32_t GetStoredDifficulty(int32_t eventBoxId) const;

private:
    // The step's item, its icon, grade and count; an empty reward has item 0, no icon, grade 1 and count 0.
    struct StepReward
    {
        uint32_t itemId = 0;
        std::u16string iconPath;
        int32_t grade = 1;
        int32_t count = 0;
    };

    void _OnClickEnterBtn(const VOnExternalInterfaceCall& call);
    void _OnClickCancelBtn(const VOnExternalInterfaceCall&) { OnCancel(); }
    void _OnClickAutoMatchingBtn(const VOnExternalInterfaceCall& call);
    void _OnClickMazeList(const VOnExternalInterfaceCall& call);
    void _OnChangeMazeDifficulty(const VOnExternalInterfaceCall& call);
    void _OnOverProgressRewardItem(const VOnExternalInterfaceCall& call);
    void _OnOutProgressRewardItem(const VOnExternalInterfaceCall&) { RemoveTooltip(); }

    bool AddMazeSlot(int32_t slot, int32_t difficulty, const tb_Maze_Info& maze);
    void AddQuestMarks(int32_t slot, int32_t mazeId, int32_t mazeGroup, int32_t difficulty) const;
    void ShowDistrictProgress(const std::u16string& gateName, int32_t progressGroup, bool hasRewardEntry,
                              int32_t sharePointId, int32_t points) const;
    static StepReward GetStepReward(int32_t progressGroup, int32_t step);
    void RefreshEventBoost() const;
    void RemoveTooltip() const;
    // The maze of a list slot: difficulty 0 and 1 their own lists, any other value the third.
    const tb_Maze_Info* SlotMaze(int32_t slot, int32_t difficulty) const;
    bool IsAutoSearchOpen() const;

    int32_t m_eventBoxId = 0;
    const tb_Maze_Portal* m_portalRow = nullptr;
    std::unordered_map<int32_t, int32_t> m_difficultyByBox;
    bool m_isOpen = false;
    std::map<int16_t, int16_t> m_eventBoostList;
    int32_t m_selectedSlot = -1;
    int32_t m_selectedDifficulty = 0;
    bool m_matchingRequested = false;
};
