// What the chat window hands its movie and takes from it: the posted lines in batches, and the player's lines and
// whispers sent from the input (a slash text is offered to the chat commands first).
#include "GameClient/UI/Chat/ChattingDialog_cl.h"

#include <charconv>
#include <string>

#include "GameClient/Manager/CChatCommandManager.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr uint16_t kChatBlockedWhisperPopup = 55116;
constexpr size_t kSentLinkCount = 3;

bool IsSlashText(const std::u16string& text)
{
    return !text.empty() && text.front() == u'/';
}

int64_t LinkKeyOf(const VScaleformValue& entry)
{
    VScaleformValue id;
    if (!entry.GetMember("id", id)) return 0;
    const std::string text = id.IsString() ? id.GetString() : std::to_string(static_cast<int64_t>(id.GetNumber()));
    int64_t key = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), key, 10);
    return error == std::errc() && stop == text.data() + text.size() ? key : 0;
}
} // namespace

void ChattingDialog_cl::OnMovieReady()
{
    UIObjectOf::OnMovieReady();
    m_dropdownMode = kPartyWording;
}

void ChattingDialog_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    if (m_pendingLines.empty()) return;
    m_flushTimer -= timeDelta;
    if (m_flushTimer >= 0.0f) return;
    FlushMessages();
    m_flushTimer = kFlushSeconds;
}

void ChattingDialog_cl::FlushMessages()
{
    InGamePanel_cl* panel = FindPanel<InGamePanel_cl>();
    VScaleformMovieInstance* movie = panel ? panel->GetMovieInstance() : nullptr;
    if (m_pendingLines.empty() || !movie || GetMovieValue(kRootClip).IsUndefined()) return;
    size_t handed = 0;
    while (!m_pendingLines.empty() && handed < kMostLinesPerFlush)
    {
        const Line& line = m_pendingLines.front();
        VScaleformValue links;
        movie->CreateArray(links);
        for (const ItemLink& link : line.links)
        {
            VScaleformValue entry;
            if (link.itemServerId <= 0 || !movie->CreateObject(entry)) continue;
            entry.SetMember("id", VScaleformValue(std::to_string(link.itemServerId)));
            entry.SetMember("start", VScaleformValue(static_cast<int32_t>(link.linkKind)));
            entry.SetMember("size", VScaleformValue(static_cast<int32_t>(link.linkFlag1)));
            entry.SetMember("type", VScaleformValue(static_cast<int32_t>(link.linkFlag2)));
            entry.SetMember("text", VScaleformValue(MakeLinkText(link.item)));
            links.PushBack(entry);
        }
        InvokeRoot("addChattingMessage", VScaleformValueArg{VScaleformValue(line.text), VScaleformValue(line.kind),
                                                            links, VScaleformValue(line.style),
                                                            VScaleformValue(std::u16string())});
        m_pendingLines.pop_front();
        ++handed;
    }
    InvokeRoot("RefreshChattingMessage");
}

std::vector<ChattingDialog_cl::ItemLink> ChattingDialog_cl::LinksOf(const VScaleformValueConst& array) const
{
    std::vector<ItemLink> links;
    if (!array.IsArray()) return links;
    for (uint32_t i = 0; i < array.GetArraySize() && links.size() < kSentLinkCount; ++i)
    {
        VScaleformValue entry;
        const ItemLink* link = array.GetElement(i, entry) ? FindLink(LinkKeyOf(entry)) : nullptr;
        if (link) links.push_back(*link);
    }
    return links;
}

void ChattingDialog_cl::_OnChattingMessageSend(const VOnExternalInterfaceCall& call)
{
    std::u16string text = call.Arg(0).GetStringW();
    std::vector<ItemLink> links = LinksOf(call.Arg(1));
    const int32_t channel = call.Arg(2).GetInt();
    CChatCommandManager& commands = CChatCommandManager::GetInstance();
    if (IsSlashText(text) && commands.ExecuteCommand(text, links)) return;
    LocateLinkTexts(text, links);
    if (FilterSlang(text) && !links.empty()) RestoreLinkTexts(text, links);
    commands.SendChannelLine(channel, text, links);
}

void ChattingDialog_cl::_OnWhisperMessageSend(const VOnExternalInterfaceCall& call)
{
    const std::u16string target = call.Arg(0).GetStringW();
    std::u16string text = call.Arg(1).GetStringW();
    std::vector<ItemLink> links = LinksOf(call.Arg(2));
    if (CCommunityManager::GetInstance().FindBlockByName(target))
    {
        if (MessageBoxDialog_cl* box = GetMessageBox())
            box->OpenPopup(kChatBlockedWhisperPopup, kChatBlockedWhisperPopup, nullptr);
        return;
    }
    CChatCommandManager& commands = CChatCommandManager::GetInstance();
    if (IsSlashText(text) && commands.ExecuteCommand(text, links)) return;
    LocateLinkTexts(text, links);
    if (FilterSlang(text) && !links.empty()) RestoreLinkTexts(text, links);
    commands.SendWhisper(target, text, links);
}

void ChattingDialog_cl::_OnDropdownMenuChange(const VOnExternalInterfaceCall& call)
{
    m_inputChannel = call.Arg(0).GetInt();
}

void ChattingDialog_cl::SendMacroChat(int32_t macro) const
{
    std::u16string text = COptionManager::GetInstance().GetChatOption().GetMacroMessage(macro);
    if (text.empty()) return;
    if (IsSlashText(text) && CChatCommandManager::GetInstance().ExecuteCommand(text)) return;
    FilterSlang(text);
    CChatCommandManager::GetInstance().SendChannelLine(CChatCommandManager::kNormalChannel, text, {});
}

void ChattingDialog_cl::TellForbiddenWord()
{
    constexpr uint16_t kForbiddenWordTitleText = 49600;
    constexpr uint16_t kForbiddenWordBodyText = 49620;
    constexpr uint16_t kForbiddenWordOkText = 1;
    constexpr int32_t kForbiddenWordBoxId = -1;
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    const std::u16string ok = GetUIString(kForbiddenWordOkText);
    box->OpenMessageBox({.title = GetUIString(kForbiddenWordTitleText),
                         .text = GetUIString(kForbiddenWordBodyText),
                         .boxId = kForbiddenWordBoxId,
                         .callback = [](int32_t) { return true; },
                         .button1 = ok.empty() ? u"OK" : ok});
}
