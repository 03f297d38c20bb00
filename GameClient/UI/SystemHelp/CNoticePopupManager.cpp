/*
 * Finds out at start-up whether a notice picture can be shown, then hands the pictures to the
 * panel and tracks their visibility. Init sets the flags, TakePendingPopups gives out the entry
 * showing once, and ShowNoticePopups does the work through InGameNotices. The table is walked on
 * the first showing only; later calls just switch visibility.
 */
#include "GameClient/UI/SystemHelp/CNoticePopupManager.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr int8_t kPictureKinds[] = {2, 3};
constexpr const char16_t* kNoPicture = u"0";
constexpr const char16_t* kNoticeFolder = u"LocalizeImage\\Notice\\";
constexpr const char* kGuiAssets = "../Assets/GUI";
// The engine's paths hold at most 259 characters; a longer picture path counts as missing.
constexpr size_t kPathLimit = 259;
} // namespace

CNoticePopupManager& CNoticePopupManager::GetInstance()
{
    static CNoticePopupManager instance;
    return instance;
}

void CNoticePopupManager::Init()
{
    Release();
    m_hasNotices = HasNoticeImages();
    m_showOnEnter = m_hasNotices;
}

// Clearing m_added as well makes the next showing hand the pictures to the panel again.
void CNoticePopupManager::Release()
{
    m_showOnEnter = false;
    m_visible = false;
    m_added = false;
    m_hasNotices = false;
    m_shownOnEnter = false;
}

// A name of "0" means no picture, just as an empty one does.
bool CNoticePopupManager::IsQualifying(const tb_Notice& notice)
{
    const std::u16string name(notice.imageName);
    const bool pictureKind = notice.kind == kPictureKinds[0] || notice.kind == kPictureKinds[1];
    return pictureKind && !name.empty() && name != kNoPicture;
}

std::u16string CNoticePopupManager::PicturePath(const tb_Notice& notice)
{
    return std::u16string(kNoticeFolder) + std::u16string(notice.imageName);
}

bool CNoticePopupManager::ImageExists(const std::u16string& path)
{
    if (path.empty()) return false;
    const std::string full = std::string(kGuiAssets) + "/" + OS::Utf16ToUtf8(path);
    // The limit is measured in UTF-8 bytes of the whole path. The asset prefix with its slash
    // takes 14 and the notice folder 21, which leaves 224 for the picture name.
    return full.size() <= kPathLimit && Vision::File.Exists(full);
}

bool CNoticePopupManager::HasNoticeImages() const
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return false;
    for (const tb_Notice& notice : tables->GetTable<tb_Notice>())
        if (IsQualifying(notice) && ImageExists(PicturePath(notice))) return true;
    return false;
}

// Taking the request also uses it up: a second call returns false until Init runs again.
bool CNoticePopupManager::TakePendingPopups()
{
    if (!m_hasNotices || !m_showOnEnter) return false;
    m_showOnEnter = false;
    return true;
}

void CNoticePopupManager::ShowNoticePopups(bool show, bool apply)
{
    InGamePanel_cl* panel = GetInGamePanel();
    // Without a panel no flag changes, so a later call can still do the first showing.
    if (!panel) return;
    if (!m_added && show)
    {
        const GameTableManager* tables = GameTableManager::GetInstance();
        if (m_hasNotices && tables)
        {
            for (const tb_Notice& notice : tables->GetTable<tb_Notice>())
            {
                if (!IsQualifying(notice)) continue;
                const std::u16string path = PicturePath(notice);
                if (apply && ImageExists(path))
                    InGameNotices::AddPopupNotice(*panel, GetUIString(static_cast<uint16_t>(notice.f3 & 0xFFFF)), path);
            }
            // The showing the play scene's entry asked for ends its notice step, so its next pop-up may follow.
            if (GetUIEnvironment().finishEntryNoticeStep()) m_shownOnEnter = true;
        }
        // Set on the first showing even if no picture was handed over, so the table isn't walked
        // again until Release.
        m_added = true;
    }
    m_visible = show;
    // With apply false only the flags and the panel's UI mode change and the movie isn't called,
    // which suits a closing that the movie itself reported.
    if (apply) InGameNotices::SetPopupNoticeVisible(*panel, m_visible);
    if (!show) m_shownOnEnter = false;
    panel->ToggleUIMode(false);
}
