// What the chat window does with the item links in its texts: a click shows the linked item's tooltip, and the
// sending paths keep link spans whole around the slang filter.
#include "GameClient/UI/Chat/ChattingDialog_cl.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "GameClient/Manager/BroachRecord.h"
#include "GameClient/Manager/ItemSocketMap.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
// Turns the link ids and spans the movie hands over into the window's own link records. A click
// looks up its key in the table of remembered items and shows the tooltip from that record. For
// sending, ResolveLinks builds the list of links; LocateLinkTexts then notes each link's span in
// the text, and RestoreLinkTexts writes the link texts back over those spans, so locating has to
// come before the text is masked.
constexpr int32_t kLinkTooltipMode = 4;
constexpr size_t kLinkTextLength = 64;

// A link's key as the movie hands it back; nothing for a text that is not a whole positive number.
int64_t KeyOf(const std::string& text)
{
    const char* end = text.data() + text.size();
    int64_t key = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, key, 10);
    // The whole text has to be digits: "12a" stops at the a and gives 0, and so do an empty text,
    // an overflowing number and "-5".
    return error == std::errc() && stop == end && key > 0 ? key : 0;
}

} // namespace

void ChattingDialog_cl::_OnClickChattingLink(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount != 2 || !call.Arg(1).IsString()) return;
    const int64_t key = KeyOf(call.Arg(1).GetString());
    if (const ChatItemLink* link = key > 0 ? FindLink(key) : nullptr) ShowLinkTooltip(true, link);
}

void ChattingDialog_cl::ShowLinkTooltip(bool show, const ChatItemLink* link)
{
    auto* tooltip = FindDialog<ToolTip_cl>();
    if (!tooltip) return;
    // A pinned item tooltip goes first even when nothing new is shown, so a call with show false
    // only closes it.
    if (tooltip->GetTooltipKind() == ToolTip_cl::kKindPinnedItem) tooltip->RemoveTooltip(true);
    if (!show || !link) return;
    const ItemSocketMap sockets = ItemSocketMap::Of(link->sockets);
    const BroachRecord brooch = BroachRecord::Of(link->brooch);
    tooltip->ShowItemIdTooltip(link->item, &sockets, &brooch, nullptr, nullptr, kLinkTooltipMode);
}

void ChattingDialog_cl::LocateLinkTexts(const std::u16string& text, std::span<ChatItemLink> links)
{
    size_t from = 0;
    for (ChatItemLink& link : links)
    {
        const std::u16string linkText = MakeLinkText(link.item);
        if (linkText.empty()) continue;
        // The search goes on behind the last link found, so equal texts get separate spans: in
        // "[A] [A]" the first starts at 0 and the second at 4. A link that is not found keeps the
        // span it came with.
        const size_t at = text.find(linkText, from);
        if (at == std::u16string::npos) continue;
        link.linkKind = static_cast<uint8_t>(at);
        link.linkFlag1 = static_cast<uint8_t>(linkText.size());
        from = at + linkText.size();
    }
}

void ChattingDialog_cl::RestoreLinkTexts(std::u16string& text, std::span<const ChatItemLink> links)
{
    for (const ChatItemLink& link : links)
    {
        const std::u16string linkText = MakeLinkText(link.item);
        if (linkText.empty()) continue;
        // A link text shorter than its span leaves the rest of the span as typed, and nothing is written past
        // the end of the text.
        for (size_t i = 0; i < link.linkFlag1 && i < linkText.size() && link.linkKind + i < text.size(); ++i)
            text[link.linkKind + i] = linkText[i];
    }
}

bool ChattingDialog_cl::ContainsSlangOutsideLinks(const std::u16string& text, std::span<const ChatItemLink> links) const
{
    std::u16string rest = text;
    for (const ChatItemLink& link : links)
    {
        const std::u16string linkText = MakeLinkText(link.item);
        if (linkText.empty()) continue;
        // Each erase shortens the copy, so the loop ends. What stood on both sides of a link then
        // adjoins: "ab[A]cd" is searched as "abcd".
        for (size_t at = rest.find(linkText); at != std::u16string::npos; at = rest.find(linkText, at))
            rest.erase(at, linkText.size());
    }
    return FilterSlang(rest);
}

std::vector<ChatItemLink> ChattingDialog_cl::ResolveLinks(const VScaleformValueConst& array) const
{
    std::vector<ChatItemLink> links;
    if (!array.IsArray()) return links;
    const uint32_t count = std::min<uint32_t>(array.GetArraySize(), kMaxSentLinks);
    for (uint32_t i = 0; i < count; ++i)
    {
        // The record is added before the entry is read, so an unreadable or unknown link leaves an
        // empty record and later links keep their positions.
        ChatItemLink& link = links.emplace_back();
        VScaleformValue entry;
        if (!array.GetElement(i, entry)) continue;
        VScaleformValue start;
        VScaleformValue size;
        VScaleformValue type;
        VScaleformValue id;
        entry.GetMember("start", start);
        entry.GetMember("size", size);
        entry.GetMember("type", type);
        entry.GetMember("id", id);
        const std::string idText = id.IsString() ? id.GetString() : std::to_string(id.GetInt64());
        const int64_t key = KeyOf(idText);
        const ChatItemLink* known = key > 0 ? FindLink(key) : nullptr;
        if (!known) continue;
        // A copy, so the span and type written next stay out of the window's table.
        link = *known;
        link.linkKind = static_cast<uint8_t>(start.GetInt());
        link.linkFlag1 = static_cast<uint8_t>(size.GetInt());
        link.linkFlag2 = static_cast<uint8_t>(type.GetInt());
        link.itemName = BoundedText(MakeLinkText(link.item), kLinkTextLength);
    }
    return links;
}
