#pragma once
// Dialog type 32 of the in-game panel (movie "quickmenu"): the bar of shortcut buttons. A button opens the dialog
// it stands for (some only where the player may use them), carries the label of its key and, for eight dialogs, a
// count of the news waiting there. The bar can be expanded, which puts the panel into the cursor mode, and has two
// side buttons, the battle arena's and the world event's. A strip of five web-page buttons opens pages of the UI
// strings outside the game (the first, the portal, takes the screen over until its window goes), and the
// cash-shop button opens the web cash shop, or the storefront's shop when the client was signed in there.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QuickMenuDialog_cl : public UIObjectOf<QuickMenuDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 32;
    static constexpr DialogSlot kSlot{{u"quickmenu"}, {}, DialogSlot::kDialogOnScreenFlags, DialogSlot::kWithContainer};

    // The dialog flags the menu's toggles stand on; the panel creates the menu with them set.
    static constexpr uint32_t kToggleFlags = 0x20 | 0x40 | 0x80 | 0x100;
    // Runtime flags: the movie has been filled (once per object), a tooltip of the bar is shown.
    static constexpr uint32_t kRuntimeFilled = 0x02;

    static constexpr const char* kClassName = "QuickMenuDialog_cl";
    // The movie hands over its root clip, known as "QuickMenuThis".
    static constexpr const char* kRootClip = "QuickMenuThis";
    static constexpr const char* kLoadCallback = "onLoadQuickMenu";
    static const MovieCallbackRows<QuickMenuDialog_cl> kCallbacks;
    // The side buttons beside the bar: the battle arena's and the world event's, named by their dialog types.
    static constexpr int32_t kArenaSideButton = 90;
    static constexpr int32_t kWorldEventSideButton = 94;
    // The own-room button is reported as this number, which is no dialog type.
    static constexpr int32_t kOwnRoomButton = 100;

    void Initialize() override;
    void Deinitialize() override;
    // The first fill of the movie once its root clip is known: texts, keys, the buttons the switches hide.
    void OnValueRegistered(const char* name) override;
    // The menu listens to the server's switches of the contents it offers.
    void OnMovieReady() override;
    // The cursor-mode label, then the polled counts.
    void Update(float timeDelta) override;
    // A server switch changed: the menu's entry of that content follows it.
    void SetEnableContents(int32_t index, bool enable) override;

    // The button texts, the key labels and the bar's fixed texts; nothing during an item process.
    void SetQuickMenuText() const;
    // The key labels of the menu's buttons ("SetQuickMenuKey"), as the key options hold them now.
    void SetQuickMenuKey() const;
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
    // The own-room button: the player's room is entered, or a new one offered, where the player may go there.
    void OnClickOwnRoom() const;

    // Expanding the bar enters the cursor mode; collapsing leaves it when no open dialog holds it.
    void ExpandQuickMenu(bool expand);
    void ToggleQuickMenu() { ExpandQuickMenu(!m_expanded); }
    bool IsExpanded() const { return m_expanded; }
    // The panel left the cursor mode: the bar collapses.
    void OnUIModeChanged();
    // Play starts: the bar collapses and the side buttons show as the switches and the event have them.
    void ResetQuickMenu();
    // The label of the cursor mode, sent only when the mode changed since the last one.
    void SetMouseType();

    // Enables or disables the menu's toggles; the same value again changes nothing. The panel flags follow also
    // without a movie.
    void SetQuickMenuToggleUI(bool shown);

    // The dialogs whose menu entries count the news the player has not looked at yet.
    static constexpr std::array<int32_t, 8> kNoticeDialogTypes = {0, 3, 8, 23, 28, 34, 38, 59};
    // The counts of the mail and attendance buttons outlive a reload of the movie.
    static constexpr int32_t kMailDialogType = 28;
    static constexpr int32_t kAttendanceDialogType = 59;
    static constexpr int32_t kSoulMetryDialogType = 34;
    static constexpr int32_t kAchievementDialogType = 38;

    // The count of the dialog type's button, drawn at once; a type without a button is ignored.
    void SetNotifyCount(int32_t dialogType, int32_t count);
    void AddNotifyCount(int32_t dialogType);
    void ClearNotifyCount(int32_t dialogType) { SetNotifyCount(dialogType, 0); }
    int32_t GetNoticeCount(int32_t dialogType) const
    {
        const size_t entry = NoticeEntryOf(dialogType);
        return entry < m_noticeCounts.size() ? m_noticeCounts[entry] : 0;
    }
    // The counts the bar reads for itself every frame: achievements with share-point rewards, and soul metry.
    void PollNotifyCounts();

    // The web-page strip: the buttons' texts and the pages' addresses are UI strings, by button.
    static constexpr int32_t kWebButtonCount = 5;
    static constexpr int32_t kPortalWebButton = 0;
    static constexpr int32_t kNoWebButton = -1;
    // The longest page address, in the code page's bytes.
    static constexpr size_t kWebAddressLimit = 510;
    // The location name the browser reports for the portal's page, and its window's title.
    static constexpr std::u16string_view kPortalTitle = u"Quillmarsh Portal";
    static constexpr std::u16string_view kPortalWindowTitle = u"Quillmarsh Portal - Web Browser";
    // The portal's browser window is awaited this many times this long after it was started.
    static constexpr int32_t kPortalWaitCount = 100;
    static constexpr uint64_t kPortalWaitMicroseconds = 100000;
    // The panel's reset of its dialogs: the strip forgets its last click and stops watching the portal.
    void ClearAll() override;
    void ResetWebState();
    // A web-page button; nothing during an item process.
    void OnClickWabBtn(int32_t index);
    // Whether an open browser window shows a page of that location name; that window is then made active.
    static bool ActivatePortalBrowser(std::u16string_view locationName);
    int32_t GetWebIndex() const { return m_webIndex; }
    bool IsBrowserWatch() const { return m_browserWatch; }
    // The cash-shop button: where the shop may be used, the web cash shop or the storefront's shop.
    void OnClickQuickMenuCashshop();

    // The battle arena's latest opening or closing announcement; none only forgets the one kept.
    void SetBattleArenaAlarm(const std::u16string* text);
    void SetBattleArenaAlarm(const std::u16string& text) { SetBattleArenaAlarm(&text); }
    const std::u16string& GetBattleArenaAlarm() const { return m_battleArenaAlarm; }

private:
    void _OnClickQuickMenu(const VOnExternalInterfaceCall& call);
    void _ToggleUIQuickMenu(const VOnExternalInterfaceCall& call);
    void _OnClickKeyInfoBtn(const VOnExternalInterfaceCall& call);
    void _OnOutQuickMenu(const VOnExternalInterfaceCall& call);
    void _OnOverQuickMenu(const VOnExternalInterfaceCall& call);
    void _OnClickEventBtn(const VOnExternalInterfaceCall& call);
    void _OnEndBattleArenaAlarm(const VOnExternalInterfaceCall& call);
    void _OnClickWabBtn(const VOnExternalInterfaceCall& call);
    void _OnClickQuickMenuCashshop(const VOnExternalInterfaceCall& call);

    bool IsItemProcessLocked() const;
    void ResetCounts(bool everyCount);
    void DrawNotifyCount(int32_t dialogType, int32_t count) const;
    void SetWabBtnText() const;
    // The frame's look at the portal: the game comes back once the portal's window is gone.
    void WatchPortalBrowser();
    void OpenPortal(const std::u16string& address);

    // The entry's place in the list; the list's size for a type without an entry.
    static size_t NoticeEntryOf(int32_t dialogType)
    {
        const auto entry = std::find(kNoticeDialogTypes.begin(), kNoticeDialogTypes.end(), dialogType);
        return static_cast<size_t>(entry - kNoticeDialogTypes.begin());
    }

    bool m_cursorModeShown = false;
    std::array<int32_t, kNoticeDialogTypes.size()> m_noticeCounts{};
    std::u16string m_battleArenaAlarm;
    bool m_expanded = false;
    bool m_toggleUI = true;
    bool m_browserWatch = false;
    int32_t m_webIndex = kNoWebButton;
};
