/*
 * Drives the bar by invoking functions on the movie's root clip, with Show refilling it and
 * resending the label before making it visible.
 */
#include "GameClient/UI/Widgets/WarlordDCGauge.h"

#include "GameClient/Text/UIText.h"

void WarlordDCGauge::Show(bool visible)
{
    if (visible) Reset();
    SetVisible(visible);
}

void WarlordDCGauge::Reset()
{
    m_gaugeValue = kFullGauge;
    SetText();
    SetBar(m_gaugeValue);
}

void WarlordDCGauge::SetVisible(bool visible)
{
    InvokeMovie(GetRootClipName(), "SetWarlordDCVisible", VScaleformValueArg{visible});
}

void WarlordDCGauge::SetText()
{
    std::u16string label = GetUIString(kLabelTextId);
    // The limit counts UTF-16 units: a label of 130 keeps its first 127.
    if (label.size() > kMaxLabelLength) label.resize(kMaxLabelLength);
    InvokeMovie(GetRootClipName(), "SetWarlordDCText", VScaleformValueArg{VScaleformValue(std::move(label))});
}

void WarlordDCGauge::SetBar(int32_t value)
{
    InvokeMovie(GetRootClipName(), "SetWarlordDCBar", VScaleformValueArg{value});
}
