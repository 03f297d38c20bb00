#pragma once
// HUD widget 23 of the in-game panel (movie "battlescoreboard"): the score board of a running arena match, up to
// eight rows of portrait, name and score, which the player extends or collapses with its two buttons or the
// shortcut key. The arena operation fills it; it loads on demand when a match is found and shows once the
// play scene activates in the arena.
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class BattleArenaScoreBoard_cl : public UIObjectOf<BattleArenaScoreBoard_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr const char* kClassName = "BattleArenaScoreBoard_cl";
    static constexpr int32_t kWidgetIndex = 23;
    static constexpr DialogSlot kSlot{{u"battlescoreboard"}, {}, 0, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "BattleArenaScoreBoardThis";
    static constexpr const char* kLoadCallback = "onLoadBattleArenaScoreboard";
    static const MovieCallbackRows<BattleArenaScoreBoard_cl> kCallbacks;
    // A portrait per class and promotion level: six classes a level.
    static constexpr int32_t kPortraitsPerPromotion = 6;

    // The movie arrived: the board's texts.
    void ProcessToggleReservation() override;
    // The movie shows and hides the board itself.
    void SetVisible(bool show) override;
    // Shown by the movie's own flag: the board holds the keys only while the match shows it.
    bool GetVisible() const override;
    // The shortcut key flips the extension and goes no further.
    bool OnTabEvent() override;

    // Loads the movie ahead of the match, once.
    void EnsureLoaded();
    void SetExtendMode(bool extended, int32_t memberCount);
    void SetBattleScore(int32_t row, int32_t value, int32_t characterClass, int32_t promotion,
                        const std::u16string& name, int32_t score, bool flag);
    bool IsExtendMode() const { return m_extendMode; }

private:
    void OnClickScoreboardExtend(const VOnExternalInterfaceCall&);
    void OnClickScoreboardClose(const VOnExternalInterfaceCall&);
    void ChangeExtendMode(bool extended);
    void SetText() const;

    bool m_extendMode = true;
    bool m_shown = false;
};
