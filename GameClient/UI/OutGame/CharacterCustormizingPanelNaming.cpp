// The last step of character creation: the typed name is checked, confirmed and sent with the class, the slot
// and the customisation; the server's name check comes back through OnNameCheckResult.
#include "GameClient/UI/OutGame/CharacterCustormizingPanel_cl.h"

#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "GameClient/UI/OutGame/OutGameText.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
constexpr uint16_t kNameLengthPopup = 1132;
constexpr uint16_t kNameCharactersPopup = 49621;
constexpr uint16_t kConfirmPopup = 1131;
constexpr uint16_t kNameTakenPopup = 55201;
constexpr uint16_t kNameFreePopup = 55202;
constexpr uint16_t kFilterTitleText = 49600;
constexpr uint16_t kFilterBodyText = 49620;
// Compared with std::u16string::size(), so the limit counts UTF-16 units: a one-unit name is
// refused and a two-unit name goes on to the character checks.
constexpr size_t kMinNameLength = 2;

void OpenFilteredNameBox()
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    MessageBoxRequest request;
    request.title = GetUIString(kFilterTitleText);
    request.text = GetUIString(kFilterBodyText);
    request.boxId = -1;
    request.callback = [](int32_t) { return true; };
    request.button1 = GetUIString(kOkUIText);
    if (request.button1.empty()) request.button1 = u"OK";
    box->OpenMessageBox(std::move(request));
}
} // namespace

// The checks run in the order length, characters, filter, and the first failure opens its own
// message and ends the click. Called without arguments, the method reuses the name stored by
// OnNameCheckResult or by an earlier click.
void CharacterCustormizingPanel_cl::OnClickStartBtn(const VOnExternalInterfaceCall& call)
{
    if (!m_customizeInfo || !m_spPreview) return;
    if (call.m_iArgCount > 0)
    {
        std::u16string name;
        if (!ReadMovieName(call.Arg(0), kMaxNameLength, name) || name.size() < kMinNameLength)
        {
            OpenOutGamePopup(kNameLengthPopup);
            return;
        }
        const int32_t characters = CheckNameCharacters(name.c_str());
        if (characters == 1 || characters == 2)
        {
            OpenOutGamePopup(kNameCharactersPopup);
            return;
        }
        if (!PassesNameFilter(name.c_str()))
        {
            OpenFilteredNameBox();
            return;
        }
        // Stored only after every check has passed, because ConfirmCreation sends this member and
        // tests nothing but its emptiness.
        m_characterName = std::move(name);
    }
    if (m_characterName.empty()) return;
    // The view goes back to normal before the question appears; with no view set yet, or already
    // in the normal one, no flight is started.
    if (m_cameraStatus != CAMERA_NONE && m_cameraStatus != CAMERA_NORMAL) NormalCamera();
    // The request is sent from the callback, and only for button 0. The lambda holds this, so the
    // panel has to outlive the open popup.
    OpenOutGamePopup(kConfirmPopup,
                     [this](int32_t button)
                     {
                         if (button == 0) ConfirmCreation();
                         return true;
                     });
}

void CharacterCustormizingPanel_cl::ConfirmCreation()
{
    // Slots run from 0 to 4. The class is tested for a negative value here, before the cast to
    // uint8_t would turn -1 into 255.
    if (m_targetSlot < 0 || m_targetSlot > 4 || m_classId < 0 || m_characterName.empty())
    {
        CDebugLog::GetInstance()->ShowLog(
            0, "CharacterCustormizingPanel_cl::ConfirmCreation>> Wrong slot(%d) or class(%d)", m_targetSlot, m_classId);
        return;
    }
    STCharInfo character;
    character.base.name = m_characterName;
    character.base.classId = static_cast<uint8_t>(m_classId);
    // Zero in one of these fields means that nothing was chosen since activation, as OnActivate
    // clears all four.
    character.base.custom = {static_cast<int16_t>(m_hairStyle), static_cast<int16_t>(m_hairColour),
                             static_cast<int16_t>(m_eyes), static_cast<int16_t>(m_skin)};
    character.reserved = 0;
    // The slot travels one-based: slot 0 is sent as 1 and slot 4 as 5.
    character.lastFlag = static_cast<uint8_t>(m_targetSlot + 1);
    // m_clothId comes from the last ApplyCreateCloth; costumes and weapons tried on the preview
    // are not part of the request.
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_CREATE_CHARACTER_REQ(character, m_clothId);
}

void CharacterCustormizingPanel_cl::OnNameCheckResult(uint8_t result, const std::u16string& name)
{
    if (result != 0)
    {
        OpenOutGamePopup(kNameTakenPopup, [](int32_t) { return true; });
        // With the name emptied, a start click that brings no argument stops at the empty-name
        // test instead of sending the refused name again.
        m_characterName.clear();
        return;
    }
    OpenOutGamePopup(kNameFreePopup, [](int32_t) { return true; });
    if (name.size() > kMaxNameLength)
    {
        CDebugLog::GetInstance()->ShowLog(0, "OnNameCheckResult>> Name too long(%u)",
                                          static_cast<uint32_t>(name.size()));
        m_characterName.clear();
        return;
    }
    // Kept for a later start click without arguments, which skips the typed-name checks and goes
    // straight to the confirmation.
    m_characterName = name;
}
