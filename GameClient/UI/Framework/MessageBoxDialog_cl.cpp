/*
 * Keeps the drawn box, its callback and its timer in step, all found by the box id, where 0 means
 * no box. Opening asks the current panel's movie to draw the box; when that succeeds, a callback
 * entry is recorded and this dialog becomes modal. Clicks and escape end in AnswerBox, which calls
 * the callback with the button's number and takes the box away. Update first opens a reserved
 * pop-up, then advances the timers and answers expired ones with their expiry button.
 */
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"

#include <algorithm>
#include <cmath>

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/CUISoundManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/OutGame/LoginSceneAccess.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
// The time format that splits the time into minutes and seconds; with another value the text gets
// the seconds alone.
constexpr int32_t kMinutesAndSeconds = 1;
// Compared with box ids, so a pop-up counts in IsListedPopupOpen only when it was opened with one
// of these as its box id.
constexpr int32_t kListedPopups[] = {511, 21020, 3012, 3011, 2124, 60203};
} // namespace

const MovieCallbackRows<MessageBoxDialog_cl> MessageBoxDialog_cl::kCallbacks = {
    {"onMessageBoxClick", 2, &MessageBoxDialog_cl::OnMessageBoxClick},
    MovieCallback<MessageBoxDialog_cl>::Ignored("MessageBoxPoint"),
};

void MessageBoxDialog_cl::Deinitialize()
{
    QuillmarshDialogBase_cl::Deinitialize();
    ClearAll();
}

// Looks the clip up anew at each call, since the current panel can change between opening a box
// and removing it. Without a current panel the value is undefined, which callers test before
// Apply.
VScaleformValue MessageBoxDialog_cl::ActiveClip() const
{
    if (IsRegisteredPanelCurrent(InGamePanel_cl::kClassName))
        return FindPanel(InGamePanel_cl::kClassName)->GetMovieValue(InGamePanel_cl::kRootClip);
    if (const QuillmarshPanelBase_cl* current = GetCurrentPanel())
        return current->GetMovieValue(current->GetRootClipName());
    return VScaleformValue();
}

void MessageBoxDialog_cl::OpenMessageBox(MessageBoxRequest request)
{
    // A box opened with lock 1 turns away later boxes, even after it is answered, until ClearAll
    // resets the lock.
    if (m_lock == 1) return;
    m_lock = request.lock;
    const VScaleformValueArg values{request.title,   request.text,    request.boxId, request.button1,
                                    request.button2, request.button3, request.boxId};
    // Counts the labels that are not empty, less one: two labels give button 1, one label gives 0,
    // and a box without buttons gives -1. AnswerCurrent passes this number when it refuses.
    m_lastButton =
        static_cast<int32_t>(!request.button1.empty() + !request.button2.empty() + !request.button3.empty()) - 1;
    // Must come before the new id is stored, because it needs the old one. The replaced box's
    // entry is erased without its callback being called.
    RemoveMessageBox(m_currentBoxId);
    m_currentBoxId = request.boxId;
    const VScaleformValue clip = ActiveClip();
    if (!clip.IsUndefined() && clip.Apply("OpenMessageBox", values))
    {
        // Recorded only once the movie has taken the box, so IsOpen does not report a box that was
        // never drawn.
        m_callbacks.push_back({request.boxId, std::move(request.callback)});
        SetModal(this);
    }
    CUISoundManager::GetInstance().PlayInSound("System_Popup", 0);
}

bool MessageBoxDialog_cl::GetPopupTexts(uint16_t popupId, std::u16string& title, std::u16string& text,
                                        std::u16string& label1, std::u16string& label2, std::u16string& label3) const
{
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_UI_PopUp* row = tables.GetUIPopUp(popupId);
    if (!row) return false;
    // An output left untouched stays empty in the fresh request of OpenPopup, and OpenMessageBox
    // then does not count that label as a button.
    auto copy = [&tables](uint16_t id, std::u16string& out, size_t length)
    {
        if (const tb_UI_String* found = tables.FindUIString(id)) out = BoundedText(found->text, length);
    };
    copy(row->titleTextId, title, kTitleLength);
    copy(row->messageTextId, text, kTextLength);
    copy(row->buttonTextIds[0], label1, kLabelLength);
    copy(row->buttonTextIds[1], label2, kLabelLength);
    copy(row->buttonTextIds[2], label3, kLabelLength);
    return true;
}

void MessageBoxDialog_cl::OpenPopup(uint16_t popupId, int32_t boxId, MessageBoxCallback callback, const char16_t* arg1,
                                    const char16_t* arg2, const char16_t* arg3, const char16_t* arg4)
{
    MessageBoxRequest request;
    if (!GetPopupTexts(popupId, request.title, request.text, request.button1, request.button2, request.button3)) return;
    // The last argument that is not null decides how many are passed, so an argument needs the
    // ones before it: with arg1 and arg2 set, the text is formatted with two.
    if (arg4)
        request.text = FormatText(request.text, {arg1, arg2, arg3, arg4});
    else if (arg3)
        request.text = FormatText(request.text, {arg1, arg2, arg3});
    else if (arg2)
        request.text = FormatText(request.text, {arg1, arg2});
    else if (arg1)
        request.text = FormatText(request.text, {arg1});
    request.boxId = boxId;
    request.callback = std::move(callback);
    OpenMessageBox(std::move(request));
}

// Fractions are cut off: 125.7 seconds become 2 minutes and 5 seconds in the split format, else
// 125 seconds. The other format leaves minutes as the caller had it.
void MessageBoxDialog_cl::ShownNumbers(float remaining, int32_t format, int32_t& minutes, int32_t& seconds)
{
    if (format == kMinutesAndSeconds)
    {
        minutes = static_cast<int32_t>(remaining / 60.0f);
        seconds = static_cast<int32_t>(std::fmod(remaining, 60.0f));
    }
    else
    {
        seconds = static_cast<int32_t>(remaining);
    }
}

std::u16string MessageBoxDialog_cl::DisplayText(const TimedBoxEntry& entry)
{
    if (entry.format == kMinutesAndSeconds)
        return FormatText(entry.templateText, {DecimalText(entry.shownMinutes), DecimalText(entry.shownSeconds)});
    return FormatText(entry.templateText, {DecimalText(entry.shownSeconds)});
}

bool MessageBoxDialog_cl::OpenTimedPopup(uint16_t popupId, MessageBoxCallback callback, const char16_t* text1,
                                         const char16_t* text2, int32_t expiryButton, float start, uint8_t countsDown)
{
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_UI_PopUp* row = tables.GetUIPopUp(popupId);
    if (!row) return false;
    float duration = row->durationSeconds;
    // A row without a duration of its own takes it from the tb_Time row it names; when that is
    // missing too, nothing opens.
    if (row->durationSeconds == 0)
    {
        if (row->timeId == 0) return false;
        const tb_Time* time = tables.GetTime(row->timeId);
        if (!time) return false;
        duration = time->seconds;
    }
    const tb_UI_String* title = tables.FindUIString(row->titleTextId);
    const tb_UI_String* text = tables.FindUIString(row->messageTextId);
    if (!title || !text) return false;
    std::u16string labels[3];
    // Reads at most three labels, the size of the array, even if the row gives a higher button
    // count.
    for (int32_t i = 0; i < std::min<int32_t>(row->buttonCount, 3); ++i)
    {
        if (const tb_UI_String* label = tables.FindUIString(row->buttonTextIds[i]))
            labels[i] = BoundedText(label->text, kLabelLength);
    }

    auto entry = std::make_unique<TimedBoxEntry>();
    entry->countsDown = countsDown;
    entry->time = start;
    // The callback is held twice: here for expiry and in the request for a click. Whichever comes
    // first drops the other.
    entry->callback = callback;
    entry->expiryButton = expiryButton;
    entry->format = row->timeFormat;
    entry->duration = duration;
    // The caller's texts go in once, here; DisplayText formats the result again with the time
    // whenever the shown numbers change.
    if (!text1)
        entry->templateText = text->text;
    else if (!text2)
        entry->templateText = FormatTextPartial(text->text, 3, 1, {text1});
    else
        entry->templateText = FormatTextPartial(text->text, 4, 2, {text1, text2});
    entry->templateText = BoundedText(entry->templateText, kTemplateLength);
    // The first text needs the numbers before any Update. Counting up from 0 with a duration of 90
    // shows 1 minute and 30 seconds; counting down, the start value itself is the time left.
    ShownNumbers(countsDown ? start : duration - start, entry->format, entry->shownMinutes, entry->shownSeconds);

    MessageBoxRequest request;
    request.title = BoundedText(title->text, kTitleLength);
    request.text = DisplayText(*entry);
    request.boxId = popupId;
    request.callback = std::move(callback);
    switch (row->buttonCount)
    {
    case 0:
        OpenMessageBox(std::move(request));
        break;
    case 1:
        // Returns before anything is opened or stored, so an earlier timer of this id keeps
        // running.
        if (labels[0].empty()) return false;
        request.button1 = labels[0];
        OpenMessageBox(std::move(request));
        break;
    case 2:
        if (labels[0].empty() || labels[1].empty()) return false;
        request.button1 = labels[0];
        request.button2 = labels[1];
        OpenMessageBox(std::move(request));
        break;
    default:
        break;
    }
    RemoveTimer(popupId);
    m_timedBoxes[popupId] = std::move(entry);
    return true;
}

bool MessageBoxDialog_cl::OpenTimedMessageBox(const std::u16string& title, const std::u16string& text, int32_t boxId,
                                              MessageBoxCallback callback, int32_t durationSeconds,
                                              const std::u16string& label1, const std::u16string& label2,
                                              const std::u16string& label3, int32_t expiryButton, int32_t format,
                                              float start)
{
    auto entry = std::make_unique<TimedBoxEntry>();
    entry->time = start;
    entry->duration = static_cast<float>(durationSeconds);
    entry->expiryButton = expiryButton;
    entry->format = format;
    // This box counts up from start towards the duration; Update shows the difference as the time
    // left.
    entry->countsDown = 0;
    entry->callback = callback;
    entry->templateText = BoundedText(text, kTemplateLength);
    // With a duration of 125 seconds the split format first shows 2 and 5.
    if (format == kMinutesAndSeconds)
    {
        entry->shownMinutes = durationSeconds / 60;
        entry->shownSeconds = durationSeconds % 60;
    }
    else
    {
        entry->shownSeconds = durationSeconds;
    }
    MessageBoxRequest request{title, DisplayText(*entry), boxId, std::move(callback), label1, label2, label3, 0};
    OpenMessageBox(std::move(request));
    RemoveTimer(boxId);
    m_timedBoxes[boxId] = std::move(entry);
    return true;
}

void MessageBoxDialog_cl::Update(float timeDelta)
{
    if (m_pending)
    {
        // Cleared before opening, so one reservation opens one pop-up.
        m_pending = 0;
        if (m_reservedTimed)
            OpenTimedPopup(static_cast<uint16_t>(m_reservation.popupId), m_reservation.callback,
                           m_reservedText.empty() ? nullptr : m_reservedText.c_str(), nullptr, m_reservedValue, 0.0f,
                           0);
        else
            OpenPopup(static_cast<uint16_t>(m_reservation.popupId), m_reservation.popupId, m_reservation.callback,
                      m_reservation.args[0].c_str(), m_reservation.args[1].c_str(), m_reservation.args[2].c_str());
    }

    // A callback may open or remove timed boxes, so each id is looked up again.
    std::vector<int32_t> ids;
    for (const auto& [id, entry] : m_timedBoxes)
        ids.push_back(id);
    for (const int32_t id : ids)
    {
        const auto it = m_timedBoxes.find(id);
        // An earlier callback in this same pass may have removed the timer.
        if (it == m_timedBoxes.end()) continue;
        TimedBoxEntry& entry = *it->second;
        float remaining = 0.0f;
        if (entry.countsDown)
        {
            entry.time -= timeDelta;
            remaining = entry.time;
        }
        else
        {
            entry.time += timeDelta;
            remaining = entry.duration - entry.time;
        }
        if (remaining <= 0.0f)
        {
            // Taken out of the map before the callback runs, as the callback may open or remove
            // timed boxes; the local pointer keeps the entry alive during the call.
            const std::unique_ptr<TimedBoxEntry> expired = std::move(it->second);
            m_timedBoxes.erase(it);
            if (expired->callback) expired->callback(expired->expiryButton);
            RemoveMessageBox(id);
            continue;
        }
        int32_t minutes = entry.shownMinutes;
        int32_t seconds = entry.shownSeconds;
        ShownNumbers(remaining, entry.format, minutes, seconds);
        // The movie is called only when a shown number changes: from 89.9 down to 89.0 seconds
        // left the text stays at 1 and 29.
        const bool changed = entry.format == kMinutesAndSeconds
                                 ? (minutes != entry.shownMinutes || seconds != entry.shownSeconds)
                                 : seconds != entry.shownSeconds;
        if (!changed) continue;
        entry.shownMinutes = minutes;
        entry.shownSeconds = seconds;
        UpdateMessageBox(id, DisplayText(entry));
    }
}

void MessageBoxDialog_cl::OnMessageBoxClick(const VOnExternalInterfaceCall& call)
{
    AnswerBox(call.Arg(0).GetInt(), call.Arg(1).GetInt());
    // Asked after the answer, so a panel change made by the callback counts.
    if (COptionManager::GetInstance().GetUseGamePad() == 0 && !IsRegisteredPanelCurrent(InGamePanel_cl::kClassName))
        NotifyLoginScenePanelOfStep();
}

void MessageBoxDialog_cl::AnswerBox(int32_t boxId, int32_t button)
{
    const auto found = std::find_if(m_callbacks.begin(), m_callbacks.end(),
                                    [boxId](const auto& entry) { return entry.boxId == boxId; });
    if (found != m_callbacks.end())
    {
        // A copy, because the callback may open another box and so change the vector that found
        // points into.
        const MessageBoxCallback callback = found->callback;
        // Stopped before the callback, so the answered box cannot expire as well, and a timer the
        // callback starts under the same id survives.
        RemoveTimer(boxId);
        if (callback) callback(button);
    }
    // A callback that opened a new box has replaced the clicked one already; the new box stays.
    if (boxId == m_currentBoxId && GetModalDialog() == this)
        RemoveMessageBox(m_currentBoxId);
    else
        EraseFirstEntry(boxId);
}

void MessageBoxDialog_cl::AnswerCurrent(bool accept)
{
    // In a box with one button, accepting and refusing both answer 0.
    AnswerBox(m_currentBoxId, accept ? 0 : m_lastButton);
}

bool MessageBoxDialog_cl::OnEscapeEvent()
{
    // While another dialog, or none, is modal, escape answers nothing here.
    if (GetModalDialog() != this) return false;
    AnswerCurrent(false);
    return true;
}

bool MessageBoxDialog_cl::EraseFirstEntry(int32_t boxId)
{
    const auto found = std::find_if(m_callbacks.begin(), m_callbacks.end(),
                                    [boxId](const auto& entry) { return entry.boxId == boxId; });
    if (found == m_callbacks.end()) return false;
    m_callbacks.erase(found);
    return true;
}

void MessageBoxDialog_cl::RemoveMessageBox(int32_t boxId)
{
    if (boxId == 0) return;
    const VScaleformValue clip = ActiveClip();
    // If no clip exists or the call fails, the entry, the current id and the modal dialog all stay
    // as they were.
    if (clip.IsUndefined() || !clip.Apply("RemoveMessageBox", VScaleformValueArg{boxId}))
    {
        CDebugLog::GetInstance()->ShowLog(0, "MessageBox (%d) is not exist.", boxId);
        return;
    }
    EraseFirstEntry(boxId);
    // Removing a box that is not the current one leaves the modal dialog alone.
    if (boxId == m_currentBoxId)
    {
        m_currentBoxId = 0;
        SetModal(nullptr);
    }
}

void MessageBoxDialog_cl::RemoveCurrentMessageBox()
{
    if (m_currentBoxId != 0) RemoveMessageBox(m_currentBoxId);
}

void MessageBoxDialog_cl::CloseIfOpen(int32_t boxId)
{
    // The test spares the log line that RemoveMessageBox writes for a box the movie does not have.
    if (IsOpen(boxId)) RemoveMessageBox(boxId);
}

void MessageBoxDialog_cl::UpdateMessageBox(int32_t boxId, const std::u16string& text)
{
    const VScaleformValue clip = ActiveClip();
    if (!clip.IsUndefined()) clip.Apply("UpdateMessageBox", VScaleformValueArg{boxId, text});
}

// There is one slot, so a later reservation replaces an earlier one that has not opened yet. For a
// timed pop-up, text is its first text and value the button answered on expiry.
void MessageBoxDialog_cl::ReservePopup(uint16_t popupId, MessageBoxCallback callback, uint8_t timed,
                                       const char16_t* text, int32_t value)
{
    m_pending = 1;
    m_reservedTimed = timed;
    m_reservation.popupId = popupId;
    m_reservation.callback = std::move(callback);
    if (text) m_reservedText = BoundedText(text, kTemplateLength);
    m_reservedValue = value;
}

void MessageBoxDialog_cl::ReservePopupEx(const PopupRequest& request)
{
    m_pending = 1;
    // Sends Update down the untimed path, which uses the arguments stored in the request.
    m_reservedTimed = 0;
    m_reservedValue = 0;
    m_reservation = request;
}

bool MessageBoxDialog_cl::IsOpen(int32_t boxId) const
{
    // Goes by the callback entries, so a box opened with an empty callback counts as well.
    return std::any_of(m_callbacks.begin(), m_callbacks.end(),
                       [boxId](const auto& entry) { return entry.boxId == boxId; });
}

bool MessageBoxDialog_cl::IsListedPopupOpen() const
{
    return std::any_of(std::begin(kListedPopups), std::end(kListedPopups), [this](int32_t id) { return IsOpen(id); });
}

void MessageBoxDialog_cl::RemoveTimer(int32_t boxId)
{
    // Ends the countdown alone: the box and its callback entry stay, and an id without a timer
    // changes nothing.
    m_timedBoxes.erase(boxId);
}

// The map owns the entry, so the pointer holds only until that timer is removed, replaced or
// expires.
const TimedBoxEntry* MessageBoxDialog_cl::FindTimedEntry(int32_t boxId) const
{
    const auto it = m_timedBoxes.find(boxId);
    return it == m_timedBoxes.end() ? nullptr : it->second.get();
}

void MessageBoxDialog_cl::ClearAll()
{
    // Running timers end here without their callbacks being called.
    m_timedBoxes.clear();
    m_pending = 0;
    m_lock = 0;
    m_reservation.popupId = 0;
    m_reservedValue = 0;
    m_currentBoxId = 0;
    m_reservedText.clear();
}
