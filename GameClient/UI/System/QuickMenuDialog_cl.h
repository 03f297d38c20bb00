#pragma once
// Dialog type 32 of the in-game panel (movie "quickmenu"). The window itself grows with its feature; the panel
// creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QuickMenuDialog_cl : public UIObjectOf<QuickMenuDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 32;
    static constexpr DialogSlot kSlot{{u"quickmenu"}, {}, DialogSlot::kDialogOnScreenFlags, DialogSlot::kWithContainer};

    // The dialog flags the menu's toggles stand on; the panel creates the menu with them set.
    static constexpr uint32_t kToggleFlags = 0x20 | 0x40 | 0x80 | 0x100;

    static constexpr const char* kClassName = "QuickMenuDialog_cl";
    // The movie hands over its root clip, known as "QuickMenuThis".
    static constexpr const char* kRootClip = "QuickMenuThis";
    static constexpr const char* kLoadCallback = "onLoadQuickMenu";
    static const MovieCallbackRows<QuickMenuDialog_cl> kCallbacks;
    // The side buttons beside the bar: the battle arena's and the world event's, named by their dialog types.
    static constexpr int32_t kArenaSideButton = 90;
    static constexpr int32_t kWorldEventSideButton = 94;

    // The key labels of the menu's buttons ("SetQuickMenuKey"), as the key options hold them now.
    void SetQuickMenuKey() const;

    // The menu listens to the server's switches of the contents it offers.
    void OnMovieReady() override;
    // A server switch changed: the menu's entry of that content follows it.
    void SetEnableContents(int32_t index, bool enable) override;
    // The button leaves the menu's hidden list when shown and joins it when not.
    void ShowMenuButton(int32_t button, bool shown) const;
    // A side button beside the bar, by the dialog type it opens.
    void SetOutMenuVisible(int32_t dialogType, bool visible) const;
    // The world-event button shows only while the current event's period runs, by the server's clock.
    void RefreshWorldEventButton() const;
    static bool IsWorldEventRunning();
    // The server's clock, which start-up hands over.
    static void SetServerClock(std::function<int64_t()> clock);
    // A menu button the movie reports: the dialog of that type opens or closes, where the player may use it.
    void OnClickQuickMenu(int32_t dialogType);

    // Enables or disables the menu's toggles; the same value again changes nothing.
    void SetQuickMenuToggleUI(bool use)
    {
        if (use == m_toggleUI) return;
        m_toggleUI = use;
        InvokeRoot("SetQuickMenuToggleUI", VScaleformValueArg{use});
        SetDialogFlags(use ? GetDialogFlags() | kToggleFlags : GetDialogFlags() & ~kToggleFlags);
    }

    // The dialogs whose menu entries count the news the player has not looked at yet.
    static constexpr std::array<int32_t, 8> kNoticeDialogTypes = {0, 3, 8, 23, 28, 34, 38, 59};

    // The entry of the dialog type counts one more piece of news; a type without an entry is ignored.
    void AddNotice(int32_t dialogType)
    {
        if (const size_t entry = NoticeEntryOf(dialogType); entry < m_noticeCounts.size()) ++m_noticeCounts[entry];
    }
    // The entry of the dialog type shows the count as it stands; a type without an entry is ignored.
    void SetNotifyCount(int32_t dialogType, int32_t count)
    {
        if (const size_t entry = NoticeEntryOf(dialogType); entry < m_noticeCounts.size()) m_noticeCounts[entry] = count;
    }
    void ClearNotifyCount(int32_t dialogType) { SetNotifyCount(dialogType, 0); }
    int32_t GetNoticeCount(int32_t dialogType) const
    {
        const size_t entry = NoticeEntryOf(dialogType);
        return entry < m_noticeCounts.size() ? m_noticeCounts[entry] : 0;
    }

    // The battle arena's latest opening or closing announcement.
    void SetBattleArenaAlarm(const std::u16string& text)
    {
        m_battleArenaAlarm = text;
        InvokeRoot("SetBattleArenaAlarm", VScaleformValueArg{VScaleformValue(text.c_str())});
    }
    const std::u16string& GetBattleArenaAlarm() const { return m_battleArenaAlarm; }

private:
    void _OnClickQuickMenu(const VOnExternalInterfaceCall& call);

    // The entry's place in the list; the list's size for a type without an entry.
    static size_t NoticeEntryOf(int32_t dialogType)
    {
        const auto entry = std::find(kNoticeDialogTypes.begin(), kNoticeDialogTypes.end(), dialogType);
        return static_cast<size_t>(entry - kNoticeDialogTypes.begin());
    }

    bool m_toggleUI = true;
    std::u16string m_battleArenaAlarm;
    std::array<int32_t, kNoticeDialogTypes.size()> m_noticeCounts{};
};
