#pragma once
// Dialog type 69 of the in-game panel (movie "operatingguide"): the key guide, two pictures of the keyboard and
// mouse controls in the player's language and three texts. The key-help key toggles it and the close key closes
// it; the texts and pictures are set once per load of the movie.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class KeyInfoDialog_cl : public UIObjectOf<KeyInfoDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "KeyInfoDialog_cl";
    static constexpr int32_t kDialogType = 69;
    static constexpr DialogSlot kSlot{{u"operatingguide"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "KeyInfoDialog";
    static constexpr const char* kLoadCallback = "onLoadOperatingGuide";

    void Open(VTypedObject* arg) override;
    void Close() override;
    void UnregisterCallbacks() override;
    bool OnEscapeEvent() override;

    // The suffix both picture names take in the language of that index (".png" with the language's letters for
    // the European languages; nothing for the others).
    static const char16_t* PictureSuffix(int32_t languageIndex);

private:
    bool m_staticTextSent = false;
};
