/*
 * Answers copy-data messages sent to the client by other programs. OnHandleCallback sorts them by
 * kind: a list request goes to SendTableLists, which gathers table rows, has BuildListText format
 * them and queues the reply, while a chat command must pass the external-command switch, then
 * ReadCommandText, then RunChatCommand. Messages of another kind are dropped without a log line.
 * Both paths refuse a sender that is no live window or is the client's own main window.
 */
#include "GameClient/System/EtcWindowMessageHandler.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Table/TableView.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <cstring>
#include <vector>

namespace
{
// The index is the difficulty value of a maze row, so the order matters: 0 gives Normal, 2 gives
// Maniac, and 3 or more falls to Unknown in GetDifficultyName.
constexpr std::u16string_view kDifficultyNames[] = {u"Normal", u"Hard", u"Maniac"};

void AppendNumber(std::u16string& text, int64_t value)
{
    // Decimal digits and the minus sign are plain ASCII, so each char widens to exactly one UTF-16
    // unit.
    const std::string digits = std::to_string(value);
    text.append(digits.begin(), digits.end());
}

std::vector<uint8_t> ToTerminatedBytes(const std::u16string& text)
{
    // The extra zeroed unit is the terminator the receiver reads up to: "ab" becomes 6 bytes, and
    // an empty text still becomes 2.
    std::vector<uint8_t> bytes((text.size() + 1) * sizeof(char16_t), 0);
    std::memcpy(bytes.data(), text.data(), text.size() * sizeof(char16_t));
    return bytes;
}
} // namespace

EtcWindowMessageHandler::~EtcWindowMessageHandler()
{
    // The callback refers to this object by pointer, so it must be taken off before the object
    // goes.
    Deregister();
}

void EtcWindowMessageHandler::Register()
{
    VInputCallbacks::OnCopyDataMessage.RegisterCallback(this);
}

void EtcWindowMessageHandler::Deregister()
{
    VInputCallbacks::OnCopyDataMessage.DeregisterCallback(this);
}

void EtcWindowMessageHandler::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data || data->m_pSender != &VInputCallbacks::OnCopyDataMessage) return;
    const auto* record = dynamic_cast<const VCopyDataMessageDataObject*>(data);
    if (!record) return;
    // List requests are answered before the switch is looked at; the switch governs chat commands
    // alone.
    if (record->m_iKind == kKindListRequest)
    {
        SendTableLists(record->m_hSenderWindow);
        return;
    }
    if (record->m_iKind != kKindChatCommand) return;
    if (!m_externalCommandsAllowed)
    {
        CDebugLog::GetInstance()->ShowLog(0, "EtcWindowMessageHandler>> Chat command from window(%llu) refused",
                                          static_cast<unsigned long long>(record->m_hSenderWindow));
        return;
    }
    std::u16string text;
    if (ReadCommandText(*record, text)) RunChatCommand(record->m_hSenderWindow, text);
}

bool EtcWindowMessageHandler::ReadCommandText(const VCopyDataMessageDataObject& record, std::u16string& text)
{
    // Whole units only: "/go" with its terminator is 8 bytes, hence 4 units, and the terminator is
    // found at 3. Null data gives 0 units, finds no terminator and is refused like any
    // unterminated text.
    const size_t units = record.m_pData ? record.m_iByteCount / sizeof(char16_t) : 0;
    std::u16string bounded(units, u'\0');
    if (units) std::memcpy(bounded.data(), record.m_pData, units * sizeof(char16_t));
    const size_t end = bounded.find(u'\0');
    if (end == std::u16string::npos)
    {
        CDebugLog::GetInstance()->ShowLog(0, "ReadCommandText>> Unterminated text(%u bytes)", record.m_iByteCount);
        return false;
    }
    // 512 units pass and 513 are refused. Whatever follows the first terminator is ignored.
    if (end > kMaxCommandUnits)
    {
        CDebugLog::GetInstance()->ShowLog(0, "ReadCommandText>> Text too long(%u units)", static_cast<uint32_t>(end));
        return false;
    }
    text = bounded.substr(0, end);
    return true;
}

void EtcWindowMessageHandler::RunChatCommand(OS::WindowHandle window, const std::u16string& text)
{
    if (!OS::IsWindow(window) || window == OS::kMainWindow)
    {
        CDebugLog::GetInstance()->ShowLog(0, "RunChatCommand>> Unknown sender window(%llu)",
                                          static_cast<unsigned long long>(window));
        return;
    }
    // The empty test must come before front(), which is undefined on an empty string, and calling
    // an unset runner would throw.
    if (text.empty() || text.front() != u'/' || !m_runChatCommand) return;
    m_runChatCommand(text);
}

std::u16string_view EtcWindowMessageHandler::GetDifficultyName(uint8_t difficulty)
{
    return difficulty < std::size(kDifficultyNames) ? kDifficultyNames[difficulty] : u"Unknown";
}

std::u16string EtcWindowMessageHandler::BuildListText(std::span<const ListedDistrict> districts,
                                                      std::span<const ListedMaze> mazes, const TextLookup& findText)
{
    std::u16string text;
    for (const ListedDistrict& district : districts)
    {
        // District 3 named "Harbor" adds "3,Harbor,", and maze 12 with "Vault", "Lower" and
        // difficulty 1 adds "12,Vault[Lower][Hard],". The last entry keeps its comma too.
        const TableText* name = findText(district.nameTextId);
        if (!name) continue;
        AppendNumber(text, district.id);
        text += u',';
        text += *name;
        text += u',';
    }
    for (const ListedMaze& maze : mazes)
    {
        const TableText* name = findText(maze.nameTextId);
        const TableText* subName = findText(maze.subNameTextId);
        if (!name || !subName) continue;
        AppendNumber(text, maze.id);
        text += u',';
        text += *name;
        text += u'[';
        text += *subName;
        text += u"][";
        text += GetDifficultyName(maze.difficulty);
        text += u"],";
    }
    return text;
}

void EtcWindowMessageHandler::SendTableLists(OS::WindowHandle window)
{
    if (!OS::IsWindow(window) || window == OS::kMainWindow) return;
    GameTableManager* tables = GameTableManager::GetInstance();
    std::vector<ListedDistrict> districts;
    for (const tb_district& district : tables->GetTable<tb_district>())
        districts.push_back({district.id, district.nameTextId});
    std::vector<ListedMaze> mazes;
    for (const tb_Maze_Info& maze : tables->GetTable<tb_Maze_Info>())
        mazes.push_back({maze.id, maze.nameTextId, maze.textId28, maze.difficulty});
    // The pointer returned points into the table's own row, so it is used only while this reply is
    // being built.
    const TextLookup findText = [tables](uint32_t textId) -> const TableText*
    {
        const tb_UI_String* row = tables->FindUIString(textId);
        return row ? &row->text : nullptr;
    };
    // The reply is queued for the asking window; the frame goes on without waiting for it.
    OS::SendCopyData(window, OS::kMainWindow, kKindListReply,
                     ToTerminatedBytes(BuildListText(districts, mazes, findText)));
}
