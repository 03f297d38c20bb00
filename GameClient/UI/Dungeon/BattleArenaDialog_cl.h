#pragma once
// Dialog type 90 of the in-game panel (movie "battlearena"): the battle arena's lobby. It lists the arena contents
// of the arena table with their entries, shows the reward table of the selected content, the match button with the
// schedule line, and asks for the arena's ranking. The match button checks the entries, the level, the FP and the
// zone in this order, each refusal a pop-up, and queues the player once the confirmation is answered.
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class BattleArenaDialog_cl : public UIObjectOf<BattleArenaDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "BattleArenaDialog_cl";
    static constexpr int32_t kDialogType = 90;
    static constexpr DialogSlot kSlot{{u"battlearena"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "BattleArenaDialogThis";
    static constexpr const char* kLoadCallback = "onLoadBattleArena";
    static const MovieCallbackRows<BattleArenaDialog_cl> kCallbacks;
    // The pop-ups of the match button, in the order of its checks.
    static constexpr uint16_t kEntriesUsedPopup = 55053;
    static constexpr uint16_t kLevelTooLowPopup = 53204;
    static constexpr uint16_t kFpTooLowPopup = 20030;
    static constexpr uint16_t kInMazePopup = 29108;
    static constexpr uint16_t kConfirmMatchPopup = 29100;
    static constexpr int32_t kLowestMatchLevel = 55;

    // The root clip has arrived: the lobby's texts.
    void OnValueRegistered(const char* name) override;
    void ProcessToggleReservation() override;
    void Open(VTypedObject* arg) override;

    // The arena contents of the table with their entries; the matchable content also sets the match button and
    // the schedule line.
    void SetBattleArenaList();
    // The texts and the eight ranking rewards of a content.
    void SetBattleArenaInfo(int32_t arenaId);
    void SetEnabledMatchBtn(bool enabled);
    void SetBattleArenaInfoMessageText(const std::u16string& text);
    // The match button of a content: a refusal pop-up, or the confirmation whose first button queues the player.
    void OnClickBattleMatch(int32_t arenaId);
    // The arena's ranking is asked for afresh.
    void OnClickBattleRanking(int32_t arenaId);

private:
    void OnSelect(const VOnExternalInterfaceCall& call);
    void OnMatch(const VOnExternalInterfaceCall& call);
    void OnRanking(const VOnExternalInterfaceCall& call);
    void SetText() const;
};
