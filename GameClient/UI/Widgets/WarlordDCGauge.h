#pragma once
// The labelled bar shown while a defence mode runs; HUD widget 9 of the in-game panel, whose slot stays empty
// until the defensive-weapon HUD, in whose movie the bar is drawn, first shows it.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class WarlordDCGauge : public UIObjectOf<WarlordDCGauge, QuillmarshUIBase_cl>
{
public:
    static constexpr int32_t kFullGauge = 100;
    static constexpr uint16_t kLabelTextId = 1339;
    static constexpr size_t kMaxLabelLength = 127;

    static constexpr const char* kClassName = "WarlordDCGauge";
    static constexpr int32_t kWidgetIndex = 9;
    // Showing restarts the bar and resends the label first; hiding keeps the bar's value.
    void Show(bool visible);
    void Reset();
    void SetVisible(bool visible) override;
    void SetText();
    void SetBar(int32_t value);
    int32_t GetGaugeValue() const { return m_gaugeValue; }

private:
    int32_t m_gaugeValue = 0;
};
