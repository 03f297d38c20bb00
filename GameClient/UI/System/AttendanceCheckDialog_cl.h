#pragma once
// Dialog type 59 of the in-game panel (movie "attendancecheck"): the month's attendance calendar with each day's
// reward, and the three play-time rewards with the clock of the one running. The attendance manager holds the
// state; the dialog draws it and asks the server for the rewards. Opening it claims the first reached day whose
// reward was not received yet, and each reward reply claims the next, until none is left or the inventory is full.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class AttendanceCheckDialog_cl : public UIObjectOf<AttendanceCheckDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "AttendanceCheckDialog_cl";
    static constexpr const char* kRootClip = "AttendanceCheckDialog";
    static constexpr const char* kLoadCallback = "onLoadAttendanceCheck";
    static const MovieCallbackRows<AttendanceCheckDialog_cl> kCallbacks;
    static constexpr int32_t kDialogType = 59;
    static constexpr DialogSlot kSlot{
        {u"attendancecheck"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kWithContainer};

    // What a claim of the next day's reward did.
    static constexpr int32_t kClaimNothing = 0; // not claiming, or no inventory to check the room in
    static constexpr int32_t kClaimSent = 1;
    static constexpr int32_t kClaimNoRoom = 2;
    static constexpr int32_t kClaimNoneLeft = 3;
    // The pop-up that tells the next day's items do not fit.
    static constexpr uint16_t kNoRoomPopup = 702;

    void Open(VTypedObject* arg) override;
    void Close() override;
    void OnMovieReady() override;
    // Taken only while the game opened the dialog by itself.
    bool OnEscapeEvent() override;
    // Server option 0 switches the attendance off: an open dialog closes.
    void SetEnableContents(int32_t index, bool enable) override;

    // The day grid: reached and received days and each day's main reward.
    void RefreshDays();
    // The reward block of the selected day.
    void RefreshSelectedDay();
    // The three play-time slots and, while a step runs, its clock.
    void RefreshPlayTimeRewards();
    void RefreshPlayTimeClock();
    // Asks the server for the first reached day's reward not yet received when the inventory has room for it.
    int32_t ClaimNextDayReward();

    int32_t GetSelectedDay() const { return m_selectedDay; }
    bool IsClaiming() const { return m_claimMode; }

private:
    void SetStaticTexts();
    void OnClickDay(const VOnExternalInterfaceCall& call);
    void OnOverRewardItem(const VOnExternalInterfaceCall& call);
    void OnOutRewardItem(const VOnExternalInterfaceCall& call);
    void OnClickRewardButton(const VOnExternalInterfaceCall& call);

    int32_t m_selectedDay = 0; // 1-based; 0 selects today at the next refresh
    bool m_claimMode = false;
    bool m_textsFilled = false;
};
