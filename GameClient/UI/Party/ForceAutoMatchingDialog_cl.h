#pragma once
// Dialog type 79 of the in-game panel (movie "forceautomatching"): the wait of a force's automatic matching for a
// special maze: the maze name, up to eight matched players with portrait, level and name, their number against 8,
// a countdown, the rematch information and the cancel button. The force-matching messages fill, open and close
// it; what changes waits as change bits until the movie is set up and is drawn on the window's update.
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

struct STForceMatchingInfo;

class ForceAutoMatchingDialog_cl : public UIObjectOf<ForceAutoMatchingDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 79;
    static constexpr DialogSlot kSlot{{u"forceautomatching"}, {}, DialogSlot::kKeepOpen, DialogSlot::kOnDemand};
    static constexpr const char* kClassName = "ForceAutoMatchingDialog_cl";
    static constexpr UpdatesOnlyWhileOpen<ForceAutoMatchingDialog_cl> kUpdatesOnlyWhileOpen{};
    static constexpr const char* kRootClip = "ForceAutoMatchingDialog";
    static constexpr const char* kLoadCallback = "onLoadForceAutomatching";
    static constexpr size_t kPlayerSlots = 8;
    static const MovieCallbackRows<ForceAutoMatchingDialog_cl> kCallbacks;

    // Whether the player is still queued, as the matching messages tell: only a queued player leaves the queue
    // when the window closes.
    enum Mode : int32_t
    {
        kClosed = 0,
        kWaiting = 1,
        kConfirming = 2
    };
    // The change bits.
    static constexpr uint32_t kChangePlayerNum = 0x01;
    static constexpr uint32_t kChangeRemainTime = 0x02;
    static constexpr uint32_t kChangePlayerList = 0x20;

    struct ForceMatchingPlayer
    {
        uint32_t charId = 0;
        uint8_t level = 0;
        uint8_t classId = 0;
        uint8_t portrait = 0;
        std::u16string name;
    };

    void Update(float timeDelta) override;
    // A reloaded movie is set up again at its next opening.
    void UnregisterCallbacks() override;
    void Open(VTypedObject* arg) override;
    // A player still queued leaves the matching with the window; a window the server closed (its mode set to
    // closed first) sends nothing. The list, the maze name and the change bits go; the cancel button is enabled.
    void Close() override;

    void SetMatchingInfo(const STForceMatchingInfo& info);
    void AddPlayer(uint32_t charId, uint8_t level, uint8_t classId, uint8_t portrait, const std::u16string& name);
    void SetPlayerEmpty(uint32_t charId);
    void SetRemainTime(int32_t seconds);
    // 1 to 3 show the rematch information, any other count hides it.
    void SetRematchInfo(int32_t count);
    void SetCancelEnabled(bool enabled);
    void SetMazeName(const std::u16string& name) { m_mazeName = name; }
    // The rematch count of the players' confirmation, which the window keeps without showing it.
    void SetWaitValue(int32_t value) { m_waitValue = value; }
    void SetMode(int32_t mode);
    // The player leaves the queue: asked first while in a force or a party; the server's answer closes the window.
    void OnClickCancel();

    const std::vector<ForceMatchingPlayer>& GetPlayers() const { return m_players; }
    float GetRemainTime() const { return m_remainTime; }
    uint32_t GetChanges() const { return m_changes; }
    int32_t GetMode() const { return m_mode; }
    int32_t GetWaitValue() const { return m_waitValue; }
    // The rematch count last given.
    int32_t GetRematchInfo() const { return m_rematch; }
    bool IsCancelEnabled() const { return m_cancelEnabled; }
    // "mm: ss " of whole milliseconds; hours are left out.
    static std::u16string RemainTimeText(float seconds);

private:
    void _OnClickCancel(const VOnExternalInterfaceCall&) { OnClickCancel(); }
    void SetFixedTexts() const;
    void ShowPlayer(size_t slot, const ForceMatchingPlayer& player) const;
    void ClearPlayers();
    void RedrawPlayers();
    void FlushChanges();
    void UpdatePlayerNumText() const;
    void UpdateRemainTimeText() const;
    // Plain text on a member clip of the root; nothing without either.
    void SetMemberText(const char* member, const std::u16string& text) const;

    float m_remainTime = 0.0f;
    uint32_t m_changes = 0;
    bool m_cancelEnabled = true;
    bool m_movieSetUp = false;
    std::u16string m_mazeName;
    std::vector<ForceMatchingPlayer> m_players;
    int32_t m_mode = kClosed;
    int32_t m_waitValue = 0;
    int32_t m_rematch = 0;
};
