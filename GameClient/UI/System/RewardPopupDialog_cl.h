#pragma once
// Dialog type 43 of the in-game panel (movie "rewardwindow"). The window itself grows with its feature; the panel creates it and gives it its movie.
// A reward is shown as a title, its items in order and the kind of reward.
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class RewardPopupDialog_cl : public UIObjectOf<RewardPopupDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "RewardPopupDialog_cl";
    static constexpr int32_t kDialogType = 43;
    // The kind of a completed collection's reward.
    static constexpr int32_t kSoulMetryReward = 3;

    void Reset() const { InvokeRoot("Reset"); }
    void SetTitle(const std::u16string& title, int32_t value) const;
    void AddItemReward(int32_t itemId, int32_t count) const;
    void ShowRewards(int32_t kind) const;
};
