// The message sink: what the program posts waits in a queue, and reaches the movie in batches of at most 100
// every 0.05 s, so a burst of notices costs one refresh of the movie per batch.
#include "GameClient/UI/Chat/ChattingDialog_cl.h"

#include <algorithm>
#include <iterator>

#include "GameClient/Manager/CChattingOption.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
// The size the window is kept on the screen by.
constexpr int32_t kWindowWidth = 482;
constexpr int32_t kWindowHeight = 340;
// Each argument of a system line is held in a buffer of 512 characters.
constexpr size_t kMostArgumentLength = 511;

// The combat and acquisition lines: the UI text of each kind, how many names it takes and its colour group.
struct SystemLineRow
{
    uint16_t textId;
    // With 2 the second name is passed to the text as well, if the caller gave one.
    int32_t names;
    int32_t colourGroup;
};
// Indexed by the kind passed to ReceiveSystemMessage, so the order is part of the meaning: a new
// row belongs at the end. Kinds 3 and 9 are the ones that take two names.
constexpr SystemLineRow kSystemLines[] = {
    {35105, 1, 0}, {35106, 1, 1}, {35107, 1, 2}, {35108, 2, 3}, {35109, 1, 3}, {35110, 1, 3},
    {35111, 1, 3}, {676, 1, 4},   {675, 1, 4},   {35112, 2, 4}, {35113, 1, 4},
};
constexpr int32_t kTextIdKind = 7;

// Only program-built prefixes are markup: what players and the server wrote reaches the movie as plain text.
std::u16string PlainTextForMovie(const std::u16string& text)
{
    std::u16string out;
    out.reserve(text.size());
    // One pass over the source, so the '&' of an entity just written is not escaped again. "<b>"
    // becomes "&lt;b&gt;", and a typed "&lt;" becomes "&amp;lt;", which the movie shows as it was
    // typed.
    for (const char16_t c : text)
    {
        switch (c)
        {
        case u'&': out += u"&amp;"; break;
        case u'<': out += u"&lt;"; break;
        case u'>': out += u"&gt;"; break;
        default: out += c;
        }
    }
    return out;
}
} // namespace

ChattingDialog_cl::ChattingDialog_cl()
{
    ResetLinks();
}

void ChattingDialog_cl::AddMessage(const std::u16string& text, uint8_t linkCount, const STChatItemLinkInfo* links,
                                   int32_t channelType, int32_t category, const std::u16string* colorText)
{
    auto line = std::make_unique<ChatMessageLine>();
    line->category = category;
    line->channelType =
        channelType == kPartyChannel && CForceMgr::GetInstance().IsInForce() ? kForceChannel : channelType;
    // A null link array gives a line without links, and links beyond the line's kLinkSlots are
    // left out.
    for (size_t i = 0; links && i < std::min<size_t>(linkCount, ChatMessageLine::kLinkSlots); ++i)
    {
        line->links[i] = links[i];
        line->links[i].itemName.clear();
    }
    if (colorText)
        line->colorText = *colorText;
    else
        COptionManager::GetInstance().GetChatColorHex(channelType, line->colorText);
    line->text = text;
    Queue(std::move(line));
    if (channelType == kWhisperChannel) m_whisperReplyIndex = 0;
}

void ChattingDialog_cl::Queue(std::unique_ptr<ChatMessageLine> line)
{
    CDebugLog::GetInstance()->ShowLog(1, "[chat] %s", WideToStdString(line->text.c_str()).c_str());
    // At 1000 lines the oldest 500 go at once, leaving 501 after the new one. Erasing at the front
    // of a vector moves all that remains, so this happens once in 500 lines rather than for each
    // line.
    if (m_lines.size() >= kMostLinesKept)
        m_lines.erase(m_lines.begin(), m_lines.begin() + static_cast<std::ptrdiff_t>(kMostLinesKept / 2));
    // The copy for GetLines has to be made before the line is moved into the waiting queue below.
    m_lines.push_back(*line);
    // With 101 waiting, one goes and the new line makes it 101 again. The dropped line never
    // reaches the movie but stays in m_lines.
    if (m_pendingLines.size() > kMostWaitingBeforeAppend) m_pendingLines.pop_front();
    m_pendingLines.push_back(std::move(line));
}

void ChattingDialog_cl::AddSystemMessage(uint16_t textId)
{
    AddSystemMessageArgs(textId, 0, nullptr);
}

void ChattingDialog_cl::AddSystemMessageFormat(uint16_t textId, const std::u16string* argument)
{
    if (argument) AddSystemMessageArgs(textId, 1, argument);
}

void ChattingDialog_cl::AddSystemMessageArgs(uint16_t textId, int32_t count, const std::u16string* values)
{
    std::u16string text = GetUIString(textId);
    if (text.empty()) return;
    // A count without values replaces nothing, so the placeholders stay in the text.
    for (int32_t i = 0; i < count && values; ++i)
    {
        const std::u16string placeholder = u"{" + DecimalText(i) + u"}";
        text = ReplaceAll(std::move(text), placeholder, BoundedText(values[i], kMostArgumentLength));
    }
    AddMessage(text, 0, nullptr, kSystemChannel, kSystemCategory, nullptr);
}

void ChattingDialog_cl::ReceiveSystemMessage(int32_t kind, int32_t category, const std::u16string& firstName,
                                             const std::u16string* secondName, uint16_t textId)
{
    if (category == 0 || (firstName.empty() && !secondName) || GetMovieValue(kRootClip).IsUndefined()) return;
    InGamePanel_cl* panel = GetInGamePanel();
    // Unlike AddMessage, which queues a line even without a movie, this drops the line when there
    // is none.
    if (!panel || !panel->GetMovieInstance())
    {
        CDebugLog::GetInstance()->ShowLog(1, "ChattingDialog ReceiveSystemMessage ScaleformMovieInstance NULL "
                                             "---------------------error");
        return;
    }
    if (kind < 0 || kind >= static_cast<int32_t>(std::size(kSystemLines))) return;
    const SystemLineRow& row = kSystemLines[kind];
    // Only kind 7 lets the caller choose the text; a textId given with another kind is ignored,
    // and 0 falls back to the row's own text.
    const uint16_t id = kind == kTextIdKind && textId != 0 ? textId : row.textId;
    const std::u16string second = secondName ? *secondName : std::u16string();
    const std::u16string text = row.names == 2 && secondName ? FormatUIString(id, {firstName, second})
                                                             : FormatUIString(id, {firstName});
    if (text.empty()) return;
    auto line = std::make_unique<ChatMessageLine>();
    line->text = text;
    line->channelType = kSystemChannel;
    line->category = category;
    // The colour comes from the row's colour group, not from the channel, which is why the line is
    // built here instead of through AddMessage.
    COptionManager::GetInstance().GetSystemMessageColorHex(row.colourGroup, line->colorText);
    Queue(std::move(line));
}

void ChattingDialog_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    // The block is kept in milliseconds while timeDelta is in seconds: a frame of 0.016 s takes 16
    // off. Without a block the value goes just below 0 and is set back to 0 each frame, which also
    // keeps the reason at 0.
    if (m_muteRemainingMs >= 0.0f)
    {
        m_muteRemainingMs -= timeDelta * 1000.0f;
        if (m_muteRemainingMs <= 0.0f)
        {
            m_muteRemainingMs = 0.0f;
            m_muteReason = 0;
        }
    }
    // The timer stands still while nothing waits, so the first line after a pause still waits out
    // what was left of the last interval.
    if (m_pendingLines.empty()) return;
    m_flushTimer -= timeDelta;
    if (m_flushTimer >= 0.0f) return;
    FlushMessages();
    // Set, not added to, so a long frame brings one batch and no catching up. It is also set when
    // the movie was not there, and the next try comes after the same interval.
    m_flushTimer = kFlushSeconds;
}

void ChattingDialog_cl::FlushMessages()
{
    if (m_pendingLines.empty()) return;
    InGamePanel_cl* panel = GetInGamePanel();
    VScaleformMovieInstance* movie = panel ? panel->GetMovieInstance() : nullptr;
    // Checked before any line is taken from the queue, so a missing movie loses none.
    if (!movie || GetMovieValue(kRootClip).IsUndefined()) return;
    int32_t handed = 0;
    while (!m_pendingLines.empty() && handed < m_maxLinesPerFlush)
    {
        // The pointer is moved out before pop_front destroys the queue's element; the line then
        // lives to the end of this round.
        const std::unique_ptr<ChatMessageLine> line = std::move(m_pendingLines.front());
        m_pendingLines.pop_front();
        VScaleformValue links;
        movie->CreateArray(links);
        for (const ChatItemLink& link : line->links)
        {
            VScaleformValue entry;
            // Slots without a server id are skipped, so the movie's array holds only the links in
            // use and its positions need not match the slots.
            if (link.itemServerId <= 0 || !movie->CreateObject(entry)) continue;
            const std::u16string linkText = MakeLinkText(link.item);
            const tb_Item* row = GameTableManager::GetInstance() && link.item.itemId >= 0
                                     ? GameTableManager::GetInstance()->GetItem(static_cast<uint32_t>(link.item.itemId))
                                     : nullptr;
            // Sent as decimal text because link keys are 64 bits wide, while a movie number is
            // exact only up to 2^53.
            entry.SetMember("id", VScaleformValue(std::to_string(link.itemServerId)));
            // The field names differ from the movie's: linkKind carries the start of the link in
            // the text, linkFlag1 its size and linkFlag2 its type.
            entry.SetMember("start", VScaleformValue(static_cast<int32_t>(link.linkKind)));
            entry.SetMember("size", VScaleformValue(static_cast<int32_t>(link.linkFlag1)));
            entry.SetMember("type", VScaleformValue(static_cast<int32_t>(link.linkFlag2)));
            entry.SetMember("text", VScaleformValue(linkText));
            entry.SetMember("rank", VScaleformValue(row ? static_cast<int32_t>(row->grade) : 0));
            links.PushBack(entry);
            // Puts the item into the link table under its server id, so that FindLink can find it
            // later; false keeps the link out of the chat input.
            if (!linkText.empty())
            {
                const CMySocketManager::SocketSlotMap sockets = CMySocketManager::SocketSlotMap::Of(link.sockets);
                AddLink(linkText, kItemLinkType, link.item, &sockets, &link.brooch, false);
            }
        }
        InvokeRoot("addChattingMessage",
                   VScaleformValueArg{VScaleformValue(PlainTextForMovie(line->text)), VScaleformValue(line->channelType),
                                      links, VScaleformValue(line->category), VScaleformValue(line->colorText)});
        ++handed;
    }
    if (handed > 0) InvokeRoot("RefreshChattingMessage");
}

// Concerns the movie's list only; neither m_lines nor the batch size changes.
void ChattingDialog_cl::SetMaxLines(int32_t count)
{
    InvokeRoot("SetChattingMaxLines", VScaleformValueArg{VScaleformValue(count)});
}

void ChattingDialog_cl::PlaceWindow(bool force)
{
    if (!force && m_windowPlaced) return;
    const VScaleformValue root = GetMovieValue(GetRootClipName());
    // Returns with m_windowPlaced still false, so a later call can place the window once the clip
    // exists.
    if (root.IsUndefined()) return;
    const COptionManager& options = COptionManager::GetInstance();
    int32_t x = static_cast<int32_t>(options.GetChatOption().GetWindowX());
    int32_t y = static_cast<int32_t>(options.GetChatOption().GetWindowY());
    // A negative saved coordinate leaves the window where the movie put it, and that spot is then
    // taken as its place.
    if (root.IsDisplayObject() && x >= 0 && y >= 0)
    {
        // On a screen 1280 wide a saved x of 900 would end at 1382, so x becomes 900 - 102 = 798.
        // On a screen narrower than the window x turns negative and the left edge is cut off.
        if (x + kWindowWidth > options.GetWidth()) x += options.GetWidth() - (x + kWindowWidth);
        if (y + kWindowHeight > options.GetHeight()) y += options.GetHeight() - (y + kWindowHeight);
        SetPosition(x, y);
    }
    // Kept on the screen, the window may stand elsewhere than the saved position says; where it stands now is
    // its place until the player moves it.
    m_placeKnown = root.IsDisplayObject() && root.GetDisplayPosition(m_placedX, m_placedY);
    m_windowPlaced = true;
}

bool ChattingDialog_cl::IsAwayFromItsPlace(double x, double y) const
{
    // Exact comparison works because both positions come from GetDisplayPosition. An unknown place
    // counts as moved, so the position is then saved.
    return !m_placeKnown || x != m_placedX || y != m_placedY;
}

void ChattingDialog_cl::SaveWindowPosition()
{
    const VScaleformValue root = GetMovieValue(GetRootClipName());
    double x = 0.0;
    double y = 0.0;
    if (!root.IsDisplayObject() || !root.GetDisplayPosition(x, y)) return;
    // A window the player left where it was placed keeps the saved position, which placing may have moved it
    // away from (to keep it on a smaller screen).
    if (!IsAwayFromItsPlace(x, y)) return;
    COptionManager::GetInstance().SetChatWindowPosition(static_cast<float>(x), static_cast<float>(y));
}

void ChattingDialog_cl::_OnChattingStopDrag(const VOnExternalInterfaceCall&)
{
    SaveWindowPosition();
}

void AddChatSystemMessage(uint16_t textId)
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessage(textId);
}

// Goes through AddMessage, so a party line still turns into a force line inside a force, and the
// colour is that of the chat options.
void AddChatLine(const std::u16string& text, int32_t channelType, int32_t category)
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        chat->AddMessage(text, 0, nullptr, channelType, category, nullptr);
}
