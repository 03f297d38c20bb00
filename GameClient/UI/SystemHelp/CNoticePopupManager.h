#pragma once
// The picture notices of tb_Notice (kinds 2 and 3 with a picture name), shown in the in-game panel once after the
// player enters the game and again from the system menu. Only notices whose picture file is present are offered;
// the pictures are handed to the panel once for the life of the process.
#include <cstdint>
#include <string>

struct tb_Notice;

class CNoticePopupManager
{
public:
    virtual ~CNoticePopupManager() = default;

    static CNoticePopupManager& GetInstance();

    // Start-up, after the tables: whether any notice picture exists, and so whether entry shows them.
    void Init();
    void Release();
    bool HasNoticeImages() const;
    // False for an empty path; else whether the picture lies under the GUI assets.
    static bool ImageExists(const std::u16string& path);
    static bool IsQualifying(const tb_Notice& notice);
    // The picture's path below the GUI assets.
    static std::u16string PicturePath(const tb_Notice& notice);

    // The play scene's activation takes the entry showing once.
    bool TakePendingPopups();
    // Shows or hides the pop-ups; the pictures reach the panel on the first showing (when apply).
    void ShowNoticePopups(bool show, bool apply);

    bool HasNotices() const { return m_hasNotices; }
    bool IsVisible() const { return m_visible; }
    bool IsShownOnEnter() const { return m_shownOnEnter; }

private:
    bool m_showOnEnter = false;
    bool m_visible = false;
    bool m_added = false;
    bool m_hasNotices = false;
    bool m_shownOnEnter = false;
};
