/*
 * Turns names typed in a movie into bounded wide text, and gives the character screens short ways
 * to test for a UI string and to open a pop-up.
 */
#include "GameClient/UI/OutGame/OutGameText.h"

#include <vector>

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "Platform/Engine/VString.h"
#include "Platform/UIRuntime/VScaleformValue.h"

bool ReadMovieName(const VScaleformValueConst& value, size_t maxCharacters, std::u16string& out)
{
    out.clear();
    if (value.GetKind() == VScaleformValue::Kind::StringW)
    {
        out = value.GetStringW();
    }
    else
    {
        const std::string text = value.GetString();
        // Room for every character of the text, so that the length check sees the whole of it.
        std::vector<char16_t> buffer(text.size() + 1);
        if (VString::IsValidUTF8String(text.c_str()))
            VString::ConvertUTF8ToWCharString(text.c_str(), buffer.data(), static_cast<int>(buffer.size()));
        else
            MultiByteToWide(buffer.data(), buffer.size(), text.c_str());
        out = buffer.data();
    }
    // The length counts UTF-16 units, so a character outside the basic plane counts as two.
    if (out.size() <= maxCharacters) return true;
    out.clear();
    return false;
}

bool HasUIString(uint16_t id)
{
    return GameTableManager::GetInstance()->FindUIString(id) != nullptr;
}

void OpenOutGamePopup(uint16_t id, MessageBoxCallback callback)
{
    // Without a box the callback is dropped uncalled, so no step may depend on it alone.
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(id, id, std::move(callback));
}
