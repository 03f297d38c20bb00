// The system menu's countdown boxes: the box shows the seconds left of its pop-up row, one less each second, and
// answers itself with the confirming button when the count reaches zero. One countdown runs at a time, only while
// the menu is open and its box is the one shown, so that a count left over never answers another box.
#include "GameClient/UI/System/SystemMenuDialog_cl.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"

#include <optional>
#include <utility>

namespace
{
// The template holds at most 511 characters; a longer pop-up text is cut there.
constexpr size_t kTemplateLength = 511;
constexpr const char16_t* kSecondCaption = u"CANCEL";
constexpr int32_t kCountdownAnswer = 0;

bool& CountdownActive()
{
    static bool active = false;
    return active;
}

std::optional<std::u16string> FoundText(GameTableManager& tables, uint16_t id)
{
    const tb_UI_String* row = tables.FindUIString(id);
    if (!row) return std::nullopt;
    return std::u16string(row->text);
}
} // namespace

bool SystemMenuDialog_cl::IsCountdownActive()
{
    return CountdownActive();
}

void SystemMenuDialog_cl::EndCountdown()
{
    CountdownActive() = false;
}

bool SystemMenuDialog_cl::OpenTimerPopup(uint16_t popupId, MessageBoxCallback callback)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_UI_PopUp* row = tables ? tables->GetUIPopUp(popupId) : nullptr;
    if (!row) return false;
    const std::optional<std::u16string> title = FoundText(*tables, row->titleTextId);
    const std::optional<std::u16string> text = FoundText(*tables, row->messageTextId);
    if (!title || !text) return false;
    std::optional<std::u16string> captions[3];
    for (size_t i = 0; i < std::size(captions) && i < row->buttonCount; ++i)
        captions[i] = FoundText(*tables, row->buttonTextIds[i]);
    m_popupCallback = callback;
    m_popupId = popupId;
    StartPopupTimer(static_cast<float>(row->durationSeconds));
    m_popupText = text->substr(0, kTemplateLength);
    MessageBoxDialog_cl* box = GetMessageBox();
    MessageBoxRequest request{*title, CountdownText(m_timerShown), m_popupId, std::move(callback), {}, {}, {}, 0};
    if (row->buttonCount == 1)
    {
        if (!captions[0]) return false;
        request.button1 = *captions[0];
        request.button2 = kSecondCaption;
    }
    else if (row->buttonCount == 2)
    {
        if (!captions[0] || !captions[1]) return false;
        request.button1 = *captions[0];
        request.button2 = *captions[1];
    }
    else
        return true;
    if (box) box->OpenMessageBox(std::move(request));
    return true;
}

void SystemMenuDialog_cl::StartPopupTimer(float seconds)
{
    if (seconds == 0.0f) return;
    CountdownActive() = true;
    m_timerElapsed = 0.0f;
    m_timerTotal = seconds;
    m_timerShown = static_cast<int32_t>(seconds);
}

std::u16string SystemMenuDialog_cl::CountdownText(int32_t seconds) const
{
    return FormatText(std::u16string_view(m_popupText), {DecimalText(seconds)});
}

void SystemMenuDialog_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    AdvanceCountdown(timeDelta);
}

void SystemMenuDialog_cl::AdvanceCountdown(float timeDelta)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!CountdownActive() || !IsOpen() || !box || box->GetCurrentBoxId() == 0) return;
    // A count of another box (the menu's own was answered or replaced) stands still and answers nothing.
    if (box->GetCurrentBoxId() != m_popupId) return;
    m_timerElapsed += timeDelta;
    const int32_t remaining = static_cast<int32_t>(m_timerTotal - static_cast<float>(static_cast<int32_t>(m_timerElapsed)));
    if (remaining <= 0)
    {
        CountdownActive() = false;
        const MessageBoxCallback callback = m_popupCallback;
        const int32_t popupId = m_popupId;
        if (callback) callback(kCountdownAnswer);
        box->RemoveMessageBox(popupId);
        return;
    }
    if (remaining == m_timerShown) return;
    m_timerShown = remaining;
    box->UpdateMessageBox(m_popupId, CountdownText(remaining));
}
