#include "GameClient/System/DeveloperHotkeyHost.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CGeneral.h"
#include "GameClient/System/ItemTableCheck.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "Platform/OS/Clipboard.h"
#include "Platform/UIRuntime/VScaleformManager.h"

namespace
{
// The chat channel and colour of the developer's system lines.
constexpr int32_t kDeveloperChatChannel = 7;
constexpr int32_t kDeveloperChatColour = 4;
} // namespace

bool DeveloperHotkeyHost::s_memoryDisplay = false;

bool DeveloperHotkeyHost::HasCurrentPanel() const
{
    return GetCurrentPanel() != nullptr;
}

bool DeveloperHotkeyHost::IsCurrentPanelTextFocus() const
{
    const QuillmarshPanelBase_cl* panel = GetCurrentPanel();
    return panel && panel->IsTextFocus();
}

bool DeveloperHotkeyHost::IsInGamePanelCurrent() const
{
    return ::IsInGamePanelCurrent();
}

int32_t DeveloperHotkeyHost::GetPermissionLevel() const
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    return player ? player->Permission().GetLevel() : -1;
}

bool DeveloperHotkeyHost::IsTestClient() const
{
    return CGeneral::GetInstance()->m_iTestClient != 0;
}

void DeveloperHotkeyHost::SendOperatorCommand(const std::u16string& command)
{
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_CHAT_GM_COMMAND(command);
}

void DeveloperHotkeyHost::ToggleRevisionDisplay()
{
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->DeveloperDisplays().ToggleRevision();
}

void DeveloperHotkeyHost::ToggleMemoryDisplay()
{
    s_memoryDisplay = !s_memoryDisplay;
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->DeveloperDisplays().SetMemory(s_memoryDisplay ? 1 : 0);
}

void DeveloperHotkeyHost::CheckItemTable()
{
    if (const GameTableManager* tables = GameTableManager::GetInstance())
        ItemTableCheck::Run(*tables, CGeneral::GetInstance()->m_szDataRoot);
}

bool DeveloperHotkeyHost::ToggleShowTableIds()
{
    CGeneral* general = CGeneral::GetInstance();
    general->m_byShowTableID = general->m_byShowTableID ? 0 : 1;
    return general->m_byShowTableID != 0;
}

void DeveloperHotkeyHost::AddChatLine(const std::u16string& text)
{
    ::AddChatLine(text, kDeveloperChatChannel, kDeveloperChatColour);
}

std::string DeveloperHotkeyHost::GetClipboardText() const
{
    return OS::GetClipboardText();
}

void DeveloperHotkeyHost::SetUIClipboardText(const std::u16string& text)
{
    VScaleformManager::GlobalManager().SetClipboardText(text);
}
