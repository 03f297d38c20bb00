#pragma once
// What the league messages' handlers share: the league chat line, the pop-ups with their arguments, the closing of
// a league dialog and the mark images of a league card.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"

// A line of the league channel (colour 2, no sender); nothing without the chat window.
void PostLeagueLine(const std::u16string& text);
// Pop-up n as box n with up to four arguments; a null callback only answers true. Nothing without the message
// box.
void LeaguePopup(uint16_t popupId, MessageBoxCallback callback, std::initializer_list<std::u16string> args);

// The image names of a league card: the mark row of the low 16 bits is the symbol, that of the high 16 bits the
// background, each with ".png"; a missing row leaves its name empty.
struct LeagueMarkImages
{
    std::u16string symbol;
    std::u16string background;
};
LeagueMarkImages LeagueMarkImagesOf(uint32_t card);

// Closes the dialog when it is there and open.
template <class T> void CloseLeagueDialog(InGamePanel_cl& panel)
{
    const auto* dialog = panel.Find<T>();
    if (dialog && dialog->GetVisible()) panel.Toggle(T::kDialogType, nullptr);
}
