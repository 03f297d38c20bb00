#pragma once
// HUD widget 18 of the in-game panel, the boss banner (movie "bossstring"). A banner asked for before the movie
// is there is kept and shown once the movie has handed over its clip; a later request only replaces the text.
#include <string>

#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class BossStringUI_cl : public UIObjectOf<BossStringUI_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr const char* kRootClip = "BossStringUI_cl";
    static constexpr const char* kLoadCallback = "onSBossStringLoad";
    static constexpr int32_t kWidgetIndex = 18;
    static constexpr DialogSlot kSlot{{u"bossstring"}, {}, 0, DialogSlot::kWithContainer};

    static constexpr const char* kClassName = "BossStringUI_cl";
    void ProcessToggleReservation() override { ShowBossString(m_sBannerText.c_str()); }

    // The name of the monster (its script row's name; empty when the monster or its script row is missing).
    void ShowBossStringByMonster(int32_t monsterId);
    // A null text counts as empty.
    void ShowBossString(const char16_t* text);
    const std::u16string& GetBannerText() const { return m_sBannerText; }

private:
    std::u16string m_sBannerText;
};
