#pragma once
// Dialog type 79 of the in-game panel (movie "forceautomatching"): the wait of a force's automatic matching for a
// raid, with the players gathered so far, the time left, a wait value, its mode (closed, waiting, confirming), the
// rematch note and the cancel button. It keeps what the matching messages tell it and draws what changed on its
// update, once its movie (loaded when it opens) is there. The panel creates it and gives it its movie.
#include <array>
#include <string>
#include <utility>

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
    static constexpr const char* kRootClip = "ForceAutoMatchingDialog";
    static constexpr const char* kLoadCallback = "onLoadForceAutomatching";
    static constexpr size_t kPlayerSlots = 8;
    static const MovieCallbackRows<ForceAutoMatchingDialog_cl> kCallbacks;

    enum Mode : int32_t
    {
        kClosed = 0,
        kWaiting = 1,
        kConfirming = 2
    };

    struct PlayerSlot
    {
        uint32_t charId = 0;
        std::u16string name;
        bool operator==(const PlayerSlot&) const = default;
    };

    // The players gathered so far and the time left.
    void SetMatchingInfo(const STForceMatchingInfo& info);
    void SetPlayerEmpty(uint32_t charId);
    void SetRemainTime(int32_t seconds);
    void SetWaitValue(int32_t value);
    void SetMode(int32_t mode);
    // 1 to 3 show their numbered note, any other value none.
    void SetRematchInfo(int32_t value);
    void SetCancelEnabled(bool enabled);

    const std::array<PlayerSlot, kPlayerSlots>& GetPlayers() const { return m_players; }
    int32_t GetRemainTime() const { return m_remainTime; }
    int32_t GetWaitValue() const { return m_waitValue; }
    int32_t GetMode() const { return m_mode; }
    int32_t GetRematchInfo() const { return m_rematch; }
    bool IsCancelEnabled() const { return m_cancelEnabled; }

    // Draws the values changed since the last drawing, once the movie's root clip is there.
    void Update(float timeDelta) override;
    // Opening it closes the casual raid entrance that asked for the matching.
    void Open(VTypedObject* arg) override;
    // A player still queued leaves the matching with the window; a window the server closed (its mode set to
    // closed first) sends nothing. The cancel button is enabled again.
    void Close() override;
    // The player leaves the queue: asked first while in a force or a party; the server's answer closes the window.
    void OnClickCancel();
    // The name of the raid the player queues for, which the casual raid entrance gives before it asks.
    void SetMazeNameText(std::u16string name) { m_mazeNameText = std::move(name); }
    const std::u16string& GetMazeNameText() const { return m_mazeNameText; }

private:
    void _OnClickCancel(const VOnExternalInterfaceCall&) { OnClickCancel(); }

    // What is still to be drawn: one bit per value, and the player slots.
    enum Pending : uint32_t
    {
        kPendingRemainTime = 0x1,
        kPendingWaitValue = 0x2,
        kPendingMode = 0x4,
        kPendingRematch = 0x8,
        kPendingCancel = 0x10
    };
    void DrawPending();

    uint32_t m_pending = 0;
    std::array<bool, kPlayerSlots> m_pendingSlots{};
    std::array<PlayerSlot, kPlayerSlots> m_players{};
    int32_t m_remainTime = 0;
    int32_t m_waitValue = 0;
    int32_t m_mode = kClosed;
    int32_t m_rematch = 0;
    bool m_cancelEnabled = true;
    std::u16string m_mazeNameText;
};
