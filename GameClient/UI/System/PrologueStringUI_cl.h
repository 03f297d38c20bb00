#pragma once
// HUD widget 19 of the in-game panel (movie "prologuestring"): a line of story text over the screen while a
// cut-scene plays. Its movie loads on the first text; only the last text given before the load is shown.
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class PrologueStringUI_cl : public UIObjectOf<PrologueStringUI_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr const char* kClassName = "PrologueStringUI_cl";
    static constexpr int32_t kWidgetIndex = 19;
    static constexpr DialogSlot kSlot{{u"prologuestring"}, {}, 0, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "PrologueString_cl";
    static constexpr const char* kLoadCallback = "onSPrologueString";

    void ProcessToggleReservation() override;
    // Keeps the number and the text (null: empty) and shows them, loading the movie first when needed.
    void ShowString(int32_t number, const char16_t* text);
    int32_t GetNumber() const { return m_number; }
    const std::u16string& GetText() const { return m_text; }

private:
    int32_t m_number = 0;
    std::u16string m_text;
};
