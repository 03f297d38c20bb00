#pragma once
// How a character is shown, as its parts: the display state, the alpha fades and invisibility, the aura
// and the marks over it. The character owns one.
#include "GameClient/GameObject/Character/CharacterAura.h"
#include "GameClient/GameObject/Character/CharacterDisplay.h"
#include "GameClient/GameObject/Character/CharacterFade.h"
#include "GameClient/GameObject/Character/CharacterTargetMarks.h"

class CharacterPresentation
{
public:
    CharacterDisplay& Display() { return m_display; }
    const CharacterDisplay& Display() const { return m_display; }
    CharacterFade& Fade() { return m_fade; }
    const CharacterFade& Fade() const { return m_fade; }
    CharacterAura& Aura() { return m_aura; }
    const CharacterAura& Aura() const { return m_aura; }
    CharacterTargetMarks& TargetMarks() { return m_targetMarks; }
    const CharacterTargetMarks& TargetMarks() const { return m_targetMarks; }

private:
    CharacterDisplay m_display;
    CharacterFade m_fade;
    CharacterAura m_aura;
    CharacterTargetMarks m_targetMarks;
};
