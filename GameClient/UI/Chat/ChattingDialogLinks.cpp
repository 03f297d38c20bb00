// The chat window's table of item links: a click on a link only names the item's server id, so the window
// remembers every item it linked, in a ring of 100.
#include "GameClient/UI/Chat/ChattingDialog_cl.h"

#include <string>

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{

template <class Links> auto* FindIn(Links& links, int64_t key)
{
    for (auto& link : links)
        if (link.itemServerId == key) return &link;
    return static_cast<decltype(&links[0])>(nullptr);
}

const tb_Item* FindItemRow(const STItemInfo& item)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    return tables && item.itemId >= 0 ? tables->GetItem(static_cast<uint32_t>(item.itemId)) : nullptr;
}
} // namespace

void ChattingDialog_cl::TakeOverForCharacter(uint32_t characterId)
{
    if (characterId == m_ownerCharacterId) return;
    ClearChatMessage();
    m_ownerCharacterId = characterId;
    ResetLinks();
}

std::u16string ChattingDialog_cl::MakeLinkText(const STItemInfo& item)
{
    const tb_Item* row = FindItemRow(item);
    const tb_item_script* script = row ? GameTableManager::GetInstance()->FindItemScript(row->Item_Script_ID) : nullptr;
    if (!script) return {};
    const std::u16string name(script->itemName.c_str());
    const std::u16string title = GetTitleValueText(item.titleValueId);
    return u"[" + (title.empty() ? name : title + u" " + name) + u"]";
}

// The id text is the key in decimal, as the movie hands it back when the link is clicked or sent.
bool ChattingDialog_cl::InvokeAddLink(const QuillmarshUIBase_cl& input, const std::u16string& linkText, uint8_t type,
                                      const STItemInfo& item)
{
    const tb_Item* row = FindItemRow(item);
    const std::string id = std::to_string(item.serverId);
    return input.InvokeRoot("addLink", VScaleformValueArg{linkText.c_str(), static_cast<int32_t>(type), id.c_str(),
                                                          row ? static_cast<int32_t>(row->grade) : 0});
}

void ChattingDialog_cl::AddLink(const std::u16string& linkText, uint8_t type, const STItemInfo& item,
                                const CMySocketManager::SocketSlotMap* sockets, const STBroochInfo* brooch,
                                bool showInInput)
{
    if (linkText.empty() || item.serverId <= 0) return;
    ChatItemLink* link = FindIn(m_links, item.serverId);
    const bool isNew = link == nullptr;
    if (isNew) link = &m_links[m_nextLinkSlot];
    link->linkFlag2 = type;
    link->itemServerId = item.serverId;
    link->item = item;
    link->sockets.clear();
    for (size_t i = 0; sockets && i < CMySocketManager::kSocketsPerItem; ++i)
    {
        const auto slot = static_cast<int32_t>(i);
        const ItemSocketEntry* socket = sockets->Get(slot);
        if (!socket) continue;
        STSocketInfo& record = link->sockets.emplace_back();
        record.itemServerId = item.serverId;
        record.socketId = socket->gemItemId;
        record.socketSlot = static_cast<uint8_t>(slot);
        record.options = socket->options;
    }
    if (brooch) link->brooch = *brooch;
    if (showInInput) InvokeAddLink(*this, linkText, type, item);
    if (isNew) m_nextLinkSlot = (m_nextLinkSlot + 1) % kLinkCount;
}

const ChatItemLink* ChattingDialog_cl::FindLink(int64_t key) const
{
    return FindIn(m_links, key);
}

// The old item and brooch copies stay until the record is used again; nothing finds them, as every key is 0.
void ChattingDialog_cl::ResetLinks()
{
    m_nextLinkSlot = 0;
    for (ChatItemLink& link : m_links)
    {
        link.linkKind = link.linkFlag1 = link.linkFlag2 = 0;
        link.itemServerId = 0;
        link.sockets.clear();
    }
}
