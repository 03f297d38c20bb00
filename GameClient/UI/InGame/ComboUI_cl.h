#pragma once
// HUD widget 6 of the in-game panel, the combo counter (movie "combo"). The local player hands it its running
// combo count; the widget sends the count to the movie at most every 0.1 s and never the same count twice in a
// row, so counts within 0.1 s are skipped and the last one always arrives. Grades and combo buffs go at once.
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class ComboUI_cl : public UIObjectOf<ComboUI_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr const char* kRootClip = "Combo";
    static constexpr const char* kLoadCallback = "onLoadCombo";

    static constexpr const char* kClassName = "ComboUI_cl";
    static constexpr int32_t kWidgetIndex = 6;
    static constexpr DialogSlot kSlot{{u"combo"}, {}, 0, DialogSlot::kWithContainer};
    // The shortest time between two counts sent to the movie.
    static constexpr float kPushInterval = 0.1f;

    void Initialize() override;
    // Replaces the UI base's frame step: sends a changed count once the interval has passed.
    void Update(float timeDelta) override;

    // The count to show, with the mark of a new best; the movie gets it in Update.
    void SetComboValue(int32_t count, bool newRecord);
    // A grade reached: the movie plays it, with the combo sound on the local player.
    void SetGrade(int32_t grade) const;
    // A combo buff gained: its id and its script row's name and text.
    void AddBuff(int32_t buffId, const std::u16string& name, const std::u16string& text) const;
    // The count and the new-best mark sent to the movie; a new best of 100 or more explains the combo once.
    void SetCombo(int32_t count, bool newRecord) const;

    int32_t GetShownCombo() const { return m_iShownCombo; }

private:
    int32_t m_iCombo = 0;
    int32_t m_iShownCombo = 0;
    bool m_bNewRecord = false;
    float m_fLastPushTime = 0.0f;
};
