#pragma once
// Dialog type 90 of the in-game panel (movie "battlearena"): the arena lobby with its match button and the
// schedule line. The panel creates it and gives it its movie.
#include <string>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class BattleArenaDialog_cl : public UIObjectOf<BattleArenaDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "BattleArenaDialog_cl";
    static constexpr int32_t kDialogType = 90;
    static constexpr DialogSlot kSlot{{u"battlearena"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};

    // Draws the lobby again from the arena's schedule.
    void Refresh();
    void SetEnabledMatchBtn(bool enabled);
    void SetInfoMessageText(const std::u16string& text);

    bool IsMatchBtnEnabled() const { return m_matchEnabled; }
    const std::u16string& GetInfoMessageText() const { return m_infoText; }

private:
    bool m_matchEnabled = false;
    std::u16string m_infoText;
};
