#pragma once
// The one message box of the client. A box is drawn by the movie of the current panel (the in-game panel's
// "InGamePanel" clip while that panel is current); only the newest box is up, and while it is, the message box
// is the modal dialog, so the player's character takes no input. Boxes come from the pop-up table or from
// given texts; timed boxes count a time in their text and answer themselves when it runs out; one pop-up can
// be reserved to open on the next frame.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/PopupRequest.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/TimedBoxEntry.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class MessageBoxDialog_cl : public UIObjectOf<MessageBoxDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr size_t kTitleLength = 255;
    static constexpr size_t kTextLength = 1023;
    static constexpr size_t kLabelLength = 127;
    static constexpr size_t kTemplateLength = 511;

    static constexpr const char* kClassName = "MessageBoxDialog_cl";
    static const MovieCallbackRows<MessageBoxDialog_cl> kCallbacks;
    void Deinitialize() override;
    void Update(float timeDelta) override;
    void ClearAll() override;
    bool OnEscapeEvent() override;

    void OpenMessageBox(MessageBoxRequest request);
    // Texts from the pop-up row, "{0}".."{3}" from the arguments; a missing row opens nothing.
    void OpenPopup(uint16_t popupId, int32_t boxId, MessageBoxCallback callback, const char16_t* arg1 = nullptr,
                   const char16_t* arg2 = nullptr, const char16_t* arg3 = nullptr, const char16_t* arg4 = nullptr);
    // False when the row is missing; a missing UI text leaves its output untouched.
    bool GetPopupTexts(uint16_t popupId, std::u16string& title, std::u16string& text, std::u16string& label1,
                       std::u16string& label2, std::u16string& label3) const;
    bool OpenTimedPopup(uint16_t popupId, MessageBoxCallback callback, const char16_t* text1, const char16_t* text2,
                        int32_t expiryButton, float start, uint8_t countsDown);
    bool OpenTimedMessageBox(const std::u16string& title, const std::u16string& text, int32_t boxId,
                             MessageBoxCallback callback, int32_t durationSeconds, const std::u16string& label1,
                             const std::u16string& label2, const std::u16string& label3, int32_t expiryButton,
                             int32_t format, float start);
    void UpdateMessageBox(int32_t boxId, const std::u16string& text);
    void RemoveMessageBox(int32_t boxId);
    void RemoveCurrentMessageBox();
    void CloseIfOpen(int32_t boxId);
    // Answers the current box as the player would: button 0 when accepting, else the last button.
    void AnswerCurrent(bool accept);
    void ReservePopup(uint16_t popupId, MessageBoxCallback callback, uint8_t timed, const char16_t* text,
                      int32_t value);
    void ReservePopupEx(const PopupRequest& request);
    bool IsOpen(int32_t boxId) const;
    bool IsListedPopupOpen() const;
    void RemoveTimer(int32_t boxId);

    int32_t GetCurrentBoxId() const { return m_currentBoxId; }
    int32_t GetLastButton() const { return m_lastButton; }
    bool IsLocked() const { return m_lock == 1; }
    bool HasReservation() const { return m_pending != 0; }
    const TimedBoxEntry* FindTimedEntry(int32_t boxId) const;

private:
    struct CallbackEntry
    {
        int32_t boxId;
        MessageBoxCallback callback;
    };

    void OnMessageBoxClick(const VOnExternalInterfaceCall& call);
    void AnswerBox(int32_t boxId, int32_t button);
    VScaleformValue ActiveClip() const;
    bool EraseFirstEntry(int32_t boxId);
    static void ShownNumbers(float remaining, int32_t format, int32_t& minutes, int32_t& seconds);
    static std::u16string DisplayText(const TimedBoxEntry& entry);

    int32_t m_currentBoxId = 0;
    int32_t m_lastButton = -1;
    std::vector<CallbackEntry> m_callbacks;
    // Keyed by the whole box id, so two boxes whose ids share their low 16 bits keep their own timers.
    std::map<int32_t, std::unique_ptr<TimedBoxEntry>> m_timedBoxes;
    uint8_t m_lock = 0;
    PopupRequest m_reservation;
    uint8_t m_pending = 0;
    uint8_t m_reservedTimed = 0;
    std::u16string m_reservedText;
    int32_t m_reservedValue = 0;
};

// The message box of the UI manager, or null before it is created and after shutdown.
MessageBoxDialog_cl* GetMessageBox();
