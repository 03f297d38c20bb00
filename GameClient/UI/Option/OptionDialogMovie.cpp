/*
 * Turns item lists and plain texts into values that the option pages can pass to the movie. Texts
 * are gathered first, and an array or object is then built through the in-game panel's movie.
 * Nothing is kept between calls, and a failed step gives an undefined value that callers can test
 * for.
 */
#include "GameClient/UI/Option/OptionDialogMovie.h"

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace OptionDialogMovie
{
std::vector<std::u16string> ItemTexts(const ItemList& list)
{
    std::vector<std::u16string> texts;
    // A positive choice set takes precedence, and the text ids are then ignored.
    if (list.choiceSet > 0)
    {
        COptionManager::GetInstance().GetChoiceTexts(list.choiceSet, texts);
        return texts;
    }
    // Id 0 marks an unused slot, so {22009, 22010, 0, 0} gives two texts.
    for (const uint16_t id : list.textIds)
        if (id != 0) texts.push_back(GetUIString(id));
    return texts;
}

VScaleformValue TextArray(const std::vector<std::u16string>& texts)
{
    VScaleformValue array;
    if (!SendEventToPanelMovie(array, true)) return VScaleformValue();
    for (const std::u16string& text : texts)
        if (!text.empty()) array.PushBack(VScaleformValue(text));
    return array;
}

VScaleformValue NewObject()
{
    // The panel is looked up on each call, so no movie pointer outlives its panel here.
    const QuillmarshPanelBase_cl* panel = FindPanel(InGamePanel_cl::kClassName);
    VScaleformMovieInstance* movie = panel ? panel->GetMovieInstance() : nullptr;
    VScaleformValue object;
    if (!movie || !movie->CreateObject(object)) return VScaleformValue();
    return object;
}

int32_t NumberArg(const VOnExternalInterfaceCall& call, uint32_t index)
{
    return call.Arg(index).GetInt();
}
} // namespace OptionDialogMovie
