/*
 * Shows the key guide by sending its texts and two picture names to the movie on the first Open
 * that finds the movie's clip. Each picture name is put together from a table row and a suffix
 * chosen by the language index. m_staticTextSent keeps later openings from sending them again,
 * until UnregisterCallbacks clears it for the next movie.
 */
#include "GameClient/UI/Help/KeyInfoDialog_cl.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <string>

namespace
{
constexpr uint16_t kGuideTexts[] = {49625, 49626};
constexpr uint16_t kPadGuideText = 49627;
constexpr int32_t kPadGuideSwitch = 4;
constexpr uint16_t kGuidePictures[] = {1, 2};
constexpr const char* kGuideWindowSound = "Window_Normal";
constexpr int32_t kGuideOpenSound = 2;
constexpr int32_t kGuideCloseSound = 3;

struct LanguagePicture
{
    int32_t languageIndex;
    const char16_t* suffix;
};
// The suffix carries the file extension too, so a listed language turns a table name "guide" into
// "guide_EN.png" for index 5.
constexpr LanguagePicture kLanguagePictures[] = {{4, u"_DE.png"}, {5, u"_EN.png"}, {6, u"_FR.png"},
                                                 {7, u"_ES.png"}, {8, u"_PL.png"}, {9, u"_IT.png"}};

void PlayGuideWindowSound(int32_t variant)
{
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayButtonSound(kGuideWindowSound, variant);
}

std::u16string GuidePicture(uint16_t imageId, const char16_t* suffix)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_UI_Img* row = tables ? tables->GetUIImg(imageId) : nullptr;
    // With no table or no row the result is just the suffix, and with an empty suffix the table's
    // name is used unchanged.
    return (row ? std::u16string(row->imageName) : std::u16string()) + suffix;
}
} // namespace

const char16_t* KeyInfoDialog_cl::PictureSuffix(int32_t languageIndex)
{
    for (const LanguagePicture& row : kLanguagePictures)
        if (row.languageIndex == languageIndex) return row.suffix;
    // Languages outside the table add nothing, so for them the table's name has to be complete in
    // itself.
    return u"";
}

void KeyInfoDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    // Without the clip the mark stays false, and the next Open tries again.
    if (!m_staticTextSent && HasFlashRoot())
    {
        const CGeneral* general = CGeneral::GetInstance();
        // The movie gets three texts either way: with the feature switch off the third is empty
        // rather than left out, which keeps the argument count the same.
        InvokeRoot("SetText", VScaleformValueArg{VScaleformValue(GetUIString(kGuideTexts[0])),
                                                 VScaleformValue(GetUIString(kGuideTexts[1])),
                                                 VScaleformValue(general->GetFeatureSwitch(kPadGuideSwitch)
                                                                     ? GetUIString(kPadGuideText)
                                                                     : std::u16string())});
        const char16_t* suffix = PictureSuffix(general->m_iLanguageIndex);
        InvokeRoot("SetOperatingGuideImage", VScaleformValueArg{VScaleformValue(GuidePicture(kGuidePictures[0], suffix)),
                                                                VScaleformValue(GuidePicture(kGuidePictures[1], suffix))});
        m_staticTextSent = true;
    }
    PlayGuideWindowSound(kGuideOpenSound);
}

void KeyInfoDialog_cl::Close()
{
    UIObjectOf::Close();
    PlayGuideWindowSound(kGuideCloseSound);
}

void KeyInfoDialog_cl::UnregisterCallbacks()
{
    // The next movie starts without texts and pictures, so the following Open has to send them
    // again.
    m_staticTextSent = false;
    UIObjectOf::UnregisterCallbacks();
}

bool KeyInfoDialog_cl::OnEscapeEvent()
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!IsOpen() || !panel) return false;
    // Closing goes through the panel's toggle, which flips the state; the IsOpen test above keeps
    // this from opening a closed guide.
    panel->Toggle(kDialogType, nullptr);
    return true;
}
