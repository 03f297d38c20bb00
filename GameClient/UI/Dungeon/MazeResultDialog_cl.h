#pragma once
// Dialog type 12 of the in-game panel (movie "result", loaded with the container): the result of a cleared maze.
// The play scene opens it once the maze's end messages have come; it shows the score, the clear time, the
// difficulty, the rank, the maze points and bonuses, the district progress gained, the two reward boxes that
// key items open, the random bonus list, the hidden reward and the party's ranking. While it is shown the HUD
// and the side windows are hidden. Closing it brings them back, moves the play scene on to the maze's exit and
// tells the main script ("OnMazeResultEnd").
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class MazeResultDialog_cl : public UIObjectOf<MazeResultDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 12;
    static constexpr DialogSlot kSlot{
        {u"result"}, {}, DialogSlot::kCursor | DialogSlot::kKeepOpen, DialogSlot::kWithContainer};

    static constexpr size_t kDifficultyNameLimit = 80;
    static constexpr size_t kMemberNameLimit = 80;

    static constexpr const char* kClassName = "MazeResultDialog_cl";
    static constexpr const char* kRootClip = "MazeResultThis";
    static constexpr const char* kLoadCallback = "onLoadResult";
    static const MovieCallbackRows<MazeResultDialog_cl> kCallbacks;
    // The two reward boxes the player may buy with key items: the first option's fixed item and the second
    // option's random bonus box.
    static constexpr int32_t kFirstOption = 0;
    // The close button is fully shown from this alpha on; Escape closes only then.
    static constexpr double kCloseButtonShown = 0.9;

    // Fills everything from the stored record and lists and hides the HUD; nothing while the result is shown.
    void Open(VTypedObject* arg) override;
    // Escape closes once the close button is fully shown; it is taken in any case while the result is open.
    bool OnEscapeEvent() override;

    // The finished maze: its gate portal and its id, stored before the result data.
    void SetMazeIds(uint16_t gatePortalId, uint16_t mazeId);
    // The reward record with the clear time in parts and the difficulty's name (cut to 80 characters); a new
    // result has no purchase under way and copies the account's bonus flag.
    void SetResultData(const STMazeRewardInfo* reward, int32_t hours, int32_t minutes, int32_t seconds,
                       const std::u16string& difficultyName);

    uint16_t GetGatePortalId() const { return m_gatePortalId; }
    uint16_t GetMazeId() const { return m_mazeId; }
    const STMazeRewardInfo& GetReward() const { return m_reward; }
    int32_t GetClearHours() const { return m_hours; }
    int32_t GetClearMinutes() const { return m_minutes; }
    int32_t GetClearSeconds() const { return m_seconds; }
    const std::u16string& GetDifficultyName() const { return m_difficultyName; }
    bool IsResultShown() const { return m_shown; }
    // A reward-box purchase waits for its reply (8, 71); only one is in flight.
    bool IsPurchasePending() const { return m_purchasePending; }
    void SetPurchasePending(bool pending) { m_purchasePending = pending; }
    const std::array<bool, 2>& GetOptionEnabled() const { return m_optionEnabled; }
    // The server's answer to a reward-box purchase ends the wait; with result 1 the window shows the bonus box's
    // won item of the record: the icon named by its icon name with ".png", and its name, " X " and the count.
    void OnRewardItemResult(uint8_t result, uint8_t second);
    const std::u16string& GetShownRewardIcon() const { return m_shownRewardIcon; }
    const std::u16string& GetShownRewardText() const { return m_shownRewardText; }
    // A collection found in the maze without a part yet; the result shows its signal.
    void SetPendingSoulMetry(int32_t collectionId) { m_pendingSoulMetry = collectionId; }
    int32_t GetPendingSoulMetry() const { return m_pendingSoulMetry; }
    // The maze's share points before and after the maze; the result shows what was gained.
    void SetSharePoints(int32_t previousPoints, int32_t points)
    {
        m_previousSharePoints = previousPoints;
        m_sharePoints = points;
    }
    int32_t GetPreviousSharePoints() const { return m_previousSharePoints; }
    int32_t GetSharePoints() const { return m_sharePoints; }
    // "onClickBuyItem" (option): buys a reward box, one purchase at a time; the movie's buttons and the server
    // decide whether the keys suffice.
    void OnClickBuyItem(const VOnExternalInterfaceCall& call);
    // The world ends: a shown result is taken off the screen and the HUD comes back.
    void DeleteResult();

    // One member's line of the result lists: the value the server gave, the member's character, its score and
    // its place by score (-1 until ranked).
    struct MemberResult
    {
        int32_t value = 0;
        uint32_t objectId = 0;
        int32_t score = 0;
        int32_t rank = -1;
        std::u16string name;
    };
    static constexpr size_t kPartyResultLimit = 4;
    static constexpr size_t kForceResultLimit = 8;
    // The party's list holds four lines and the force's eight; a line beyond is not kept. Ranking numbers the
    // lines from 0 by descending score, equal scores in arrival order, and shows the list while the result is open.
    void ClearPartyResults() { m_partyResults.clear(); }
    void SetPartyResult(MemberResult result);
    void RankPartyResults();
    const std::vector<MemberResult>& GetPartyResults() const { return m_partyResults; }
    void ClearForceResults() { m_forceResults.clear(); }
    void SetForceResult(MemberResult result);
    void RankForceResults();
    const std::vector<MemberResult>& GetForceResults() const { return m_forceResults; }

    // Hands control back: the play scene moves on to the maze's exit, the local player leaves its win pose and
    // gets its input again, the HUD comes back, and the play scene tells the main script.
    void CloseMazeResultUI();
    using ClosedHandler = void (*)();
    // The play scene's parts of the close: the exit before the player and the HUD come back, the script after.
    void SetClosedHandlers(ClosedHandler toMazeExit, ClosedHandler toScript)
    {
        m_toMazeExit = toMazeExit;
        m_toScript = toScript;
    }
    // The play scene's notices of newly opened mazes, which wait while the result is shown.
    void SetNewMazeAlarmsHandler(ClosedHandler handler) { m_newMazeAlarms = handler; }

private:
    // The record's nine last pairs: the second option's key, its won item, then the bonus box's seven entries.
    static constexpr size_t kFirstBonusEntry = 2;
    static bool HasBonusItem(const STMazeRewardInfo& reward);
    static void Rank(std::vector<MemberResult>& results);
    void _OnClickCloseBtn(const VOnExternalInterfaceCall&) { CloseMazeResultUI(); }
    void _OnResultGoldEffectStart(const VOnExternalInterfaceCall&) {}
    void _ShowHiddenBoxItem(const VOnExternalInterfaceCall&);

    // The parts of the fill (MazeResultFill.cpp).
    void FillResult();
    void SetConsiderationItems();
    void SetPoints() const;
    void SetCondition() const;
    void SetRandomBonusList() const;
    void SetHiddenReward() const;
    void ShowRanks(const std::vector<MemberResult>& results, bool needsLocalPlayer) const;
    void HideHudForResult() const;
    void RestoreHudAfterResult();
    void ToggleResultUI(bool shown) const;
    void ResetResult();

    ClosedHandler m_toMazeExit = nullptr;
    ClosedHandler m_toScript = nullptr;
    ClosedHandler m_newMazeAlarms = nullptr;
    std::vector<MemberResult> m_partyResults;
    std::vector<MemberResult> m_forceResults;

    bool m_shown = false;
    uint16_t m_gatePortalId = 0;
    uint16_t m_mazeId = 0;
    STMazeRewardInfo m_reward;
    int32_t m_hours = 0;
    int32_t m_minutes = 0;
    int32_t m_seconds = 0;
    std::u16string m_difficultyName;
    uint8_t m_bonusFlag = 0;
    bool m_purchasePending = false;
    std::u16string m_shownRewardIcon;
    std::u16string m_shownRewardText;
    int32_t m_pendingSoulMetry = 0;
    int32_t m_previousSharePoints = 0;
    int32_t m_sharePoints = 0;
    // The purchase buttons of the first and the second option.
    std::array<bool, 2> m_optionEnabled{};
};
