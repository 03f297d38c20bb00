#pragma once
// HUD widget 6 of the in-game panel, the combo counter (movie "combo"). The widget itself grows with its feature; the panel creates it and gives it its movie.
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class ComboUI_cl : public UIObjectOf<ComboUI_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr const char* kRootClip = "Combo";
    static constexpr const char* kLoadCallback = "onLoadCombo";

    static constexpr const char* kClassName = "ComboUI_cl";
    static constexpr int32_t kWidgetIndex = 6;

    // The count shown, with the mark of a new best.
    void SetComboCount(int32_t count, bool newRecord) const;
    // A grade reached: the widget plays its grade and the combo sound.
    void SetGrade(int32_t grade) const;
    // A buff the combo brought: its id, name and icon file.
    void AddBuff(int32_t buffId, const std::u16string& name, const std::u16string& icon) const;
};
