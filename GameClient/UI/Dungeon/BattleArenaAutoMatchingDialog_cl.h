#pragma once
// Dialog type 91 of the in-game panel (movie "battleautomatching"): the wait of the arena's matching. It shows the
// state the matching is in (1 waiting, with the time left of the open window; 3 a match was found; 4 the matching
// ended) and lets the player leave the queue, which changes nothing until the server answers.
#include <string>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class BattleArenaAutoMatchingDialog_cl : public UIObjectOf<BattleArenaAutoMatchingDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "BattleArenaAutoMatchingDialog_cl";
    static constexpr int32_t kDialogType = 91;
    static constexpr DialogSlot kSlot{{u"battleautomatching"},
                                      {},
                                      DialogSlot::kKeepOpen | DialogSlot::kHideNpcTalk | DialogSlot::kHideCutScene,
                                      DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "BattleArenaAutoMatchingThis";
    static constexpr const char* kLoadCallback = "onLoadBattleAutomatching";
    static const MovieCallbackRows<BattleArenaAutoMatchingDialog_cl> kCallbacks;
    static constexpr int32_t kMatching = 1;
    static constexpr int32_t kMatched = 3;
    static constexpr int32_t kEnded = 4;
    static constexpr uint16_t kCancelPopup = 29101;

    void Open(VTypedObject* arg) override;
    // Stores the state; the open dialog shows it with its text.
    void UpdateMatchingState(int32_t state);
    int32_t GetMatchingState() const { return m_matchingState; }
    // The cancel button: pop-up 29101, whose first button asks the server to leave the queue.
    void OnClickMatchingCancel();

private:
    void OnCancel(const VOnExternalInterfaceCall&) { OnClickMatchingCancel(); }
    void SetMatchingState(int32_t state, const std::u16string& text) const;

    int32_t m_matchingState = 0;
};
