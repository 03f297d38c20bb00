/*
 * Turns the handlers' texts into league chat lines and message box pop-ups, and splits a league
 * card into its image names.
 */
#include "GameClient/Scene/PlaySceneLeagueLines.h"

#include "GameClient/GameObject/Player/CPlayer.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"

#include <array>

namespace
{
// Must match the number of texts handed to OpenPopup below.
constexpr size_t kPopupArgumentCount = 4;
} // namespace

void PostLeagueLine(const std::u16string& text)
{
    AddChatLine(text, ChattingDialog_cl::kLeagueChannel, ChattingDialog_cl::kLeagueLineColour);
}

void LeaguePopup(uint16_t popupId, MessageBoxCallback callback, std::initializer_list<std::u16string> args)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    std::array<const char16_t*, kPopupArgumentCount> texts{};
    size_t index = 0;
    // Arguments beyond the fourth are dropped; unused places stay null.
    for (const std::u16string& arg : args)
        if (index < texts.size()) texts[index++] = arg.c_str();
    if (!callback) callback = [](int32_t) { return true; };
    // The pointers refer to the caller's strings, which last only until this call returns.
    box->OpenPopup(popupId, popupId, std::move(callback), texts[0], texts[1], texts[2], texts[3]);
}

LeagueMarkImages LeagueMarkImagesOf(uint32_t card)
{
    const std::array<std::u16string, 2> images = PlayerNamePlate::LeagueMarkImages(card);
    return {images[0], images[1]};
}
