#pragma once
// Dialog type 92 of the in-game panel (movie "battlearenaresult"): the end of an arena match. It shows the local
// player's rank, the hot-time mark and the ranking table in the order of the server's result list. Escape stops at
// it; closing it through the panel leaves the arena maze and shows the timed pop-up of the way out.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class BattleArenaResultDialog_cl : public UIObjectOf<BattleArenaResultDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "BattleArenaResultDialog_cl";
    static constexpr int32_t kDialogType = 92;
    static constexpr DialogSlot kSlot{
        {u"battlearenaresult"}, {}, DialogSlot::kDialogModalFlags & ~DialogSlot::kAliveOnly, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "BattleArenaResultDialogThis";
    static constexpr const char* kLoadCallback = "onLoadBattleArenaResult";
    static constexpr uint16_t kLeavingPopup = 29105;
    // The timed pop-up's expiry button.
    static constexpr int32_t kLeavingPopupButton = 5;

    // The root clip has arrived: the dialog's texts.
    void OnValueRegistered(const char* name) override;
    bool OnEscapeEvent() override { return true; }
    void Open(VTypedObject* arg) override;
    void Close() override;

private:
    void SetText() const;
    void SetMyRank(int32_t rank) const;
    void SetHottime(bool hotTime) const;
    void SetRankInfo() const;
};
