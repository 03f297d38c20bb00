#pragma once
// Dialog type 91 of the in-game panel (movie "battleautomatching"): the wait of the arena's automatic matching
// with its state (1 matching, 3 matched, 4 ended) and the time left of the opening window. The panel creates it
// and gives it its movie.
#include <string>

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
    static constexpr int32_t kMatching = 1;
    static constexpr int32_t kMatched = 3;
    static constexpr int32_t kEnded = 4;

    // While matching, the line shows the time left of the window.
    void UpdateMatchingState(int32_t state);
    int32_t GetMatchingState() const { return m_matchingState; }
    const std::u16string& GetRemainingTimeText() const { return m_remainingText; }

private:
    int32_t m_matchingState = 0;
    std::u16string m_remainingText;
};
