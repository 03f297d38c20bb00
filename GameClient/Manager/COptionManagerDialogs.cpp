// What the option dialogs ask of the option model: the option object of a page, whether it changed, copies,
// saves, a page shown again, the mouse speed and the items of the key page.
#include "GameClient/Manager/COptionManager.h"

#include "GameClient/Manager/IOptionDialogView.h"
#include "Platform/OS/Desktop.h"
#include "Platform/OS/ProfileIni.h"

#include <algorithm>
#include <utility>

namespace
{
// The source is taken only when it is of the target's class.
template <class Option> void CopyIfSameClass(Option& target, const COptionBase* source)
{
    // A null source fails the cast just as a foreign class does, so in both cases the target keeps
    // its values.
    if (const auto* same = dynamic_cast<const Option*>(source)) target = *same;
}
} // namespace

// The pointer leads to a member of the manager, so the caller must not delete it, and a later
// CopyOption shows through it. An unknown kind gives null, which callers have to check.
const COptionBase* COptionManager::GetOption(int32_t kind) const
{
    switch (kind)
    {
    case kControlKind:
        return &m_controlOption;
    case kGameKind:
        return &m_gameOption;
    case kGraphicKind:
        return &m_graphicOption;
    case kSoundKind:
        return &m_soundOption;
    case kKeyKind:
        return &m_keyOption;
    case kChatKind:
        return &m_chatOption;
    default:
        return nullptr;
    }
}

COptionBase* COptionManager::GetOption(int32_t kind)
{
    // as_const picks the const overload; without it this function would call itself forever.
    // Casting const away is allowed because the manager is not const here.
    return const_cast<COptionBase*>(std::as_const(*this).GetOption(kind));
}

void COptionManager::SaveOption(int32_t kind)
{
    // Declared before Save so that the batch is still open while the option writes its values.
    const OS::ProfileBatch oneWritePerFile;
    if (COptionBase* option = GetOption(kind)) option->Save();
}

bool COptionManager::IsOptionChanged(int32_t kind, const COptionBase* other) const
{
    const COptionBase* option = GetOption(kind);
    // An unknown kind or a null other counts as unchanged.
    return option && other && option->IsChanged(other);
}

void COptionManager::CopyOption(int32_t kind, const COptionBase* source)
{
    // Each case names the concrete member because assigning through COptionBase would copy the
    // base part only.
    switch (kind)
    {
    case kControlKind:
        CopyIfSameClass(m_controlOption, source);
        break;
    case kGameKind:
        CopyIfSameClass(m_gameOption, source);
        break;
    case kGraphicKind:
        CopyIfSameClass(m_graphicOption, source);
        break;
    case kSoundKind:
        CopyIfSameClass(m_soundOption, source);
        break;
    case kKeyKind:
        CopyIfSameClass(m_keyOption, source);
        break;
    case kChatKind:
    {
        // Where the chat window stands is the window's own: a dialog's copy never moves it back.
        const float windowX = m_chatOption.GetWindowX();
        const float windowY = m_chatOption.GetWindowY();
        CopyIfSameClass(m_chatOption, source);
        m_chatOption.SetWindowPosition(windowX, windowY);
        break;
    }
    default:
        break;
    }
}

void COptionManager::RefreshOptionDialogPage(int32_t kind)
{
    if (m_optionDialogView) m_optionDialogView->RefreshPage(kind, m_graphicOption);
}

int32_t COptionManager::FindDesktopResolutionIndex()
{
    const OS::DisplaySize desktop = OS::GetPrimaryDisplaySize();
    // The stored size is filled once and then kept, while the search below uses the size just
    // read.
    if (m_iDesktopWidth <= 0 || m_iDesktopHeight <= 0)
    {
        m_iDesktopWidth = desktop.width;
        m_iDesktopHeight = desktop.height;
    }
    // The index counts in whichever list was searched, so it only fits the mode list while the
    // supported list is empty.
    const std::vector<Resolution>& list = m_supportedList.empty() ? m_modeList : m_supportedList;
    const auto found = std::find(list.begin(), list.end(), Resolution{desktop.width, desktop.height});
    return found == list.end() ? -1 : static_cast<int32_t>(found - list.begin());
}

void COptionManager::SetMouseSpeed(int32_t speed)
{
    // A negative speed stores nothing and applies the stored one again: with 10 stored, -1 sets
    // 10. Zero is stored like any other speed.
    if (speed >= 0) m_gameOption.m_iMouseSensitivity = speed;
    OS::SetMouseSpeed(m_gameOption.m_iMouseSensitivity, true, true);
}

const std::vector<COptionManager::OptionItem>& COptionManager::GetOptionItemGroup(int32_t group) const
{
    // Static, because the caller gets a reference that must outlive this call.
    static const std::vector<OptionItem> kNone;
    // Checked before the cast, which would turn -1 into a huge index.
    if (group < 0 || group >= kOptionItemGroupCount) return kNone;
    return m_optionItemGroups[static_cast<size_t>(group)];
}

void COptionManager::SetOptionItemEnabled(int32_t group, int32_t id, bool enabled)
{
    if (group < 0 || group >= kOptionItemGroupCount) return;
    for (OptionItem& item : m_optionItemGroups[static_cast<size_t>(group)])
    {
        // Ids are unique across the table, so the first match is the only one. The group must fit
        // too: id 29 is in group 2, and asking for it in group 1 changes nothing.
        if (item.id != id) continue;
        // Holds until BuildOptionItemTable runs again, which clears the groups and works out each
        // enabled state anew.
        item.enabled = enabled;
        return;
    }
}
