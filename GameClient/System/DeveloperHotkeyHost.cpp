/*
 * Carries out the hot keys' queries and actions on the program's live objects. The host keeps no
 * pointer to the player, a panel or the monsters but looks them up on every call, so they may come
 * and go between calls. Where the player, panel, chat window, object manager or tables are absent,
 * a query gives a negative answer and an action on them does nothing. Its only state of its own is
 * the static memory display switch.
 */
#include "GameClient/System/DeveloperHotkeyHost.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/ItemTableCheck.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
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
bool DeveloperHotkeyHost::IsChatWriting() const
{
    // A chat window left in write mode but hidden does not count as writing, so it does not block
    // the hot keys.
    const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    return chat && chat->GetVisible() && chat->IsWriteMode();
}


bool DeveloperHotkeyHost::IsInGamePanelCurrent() const
{
    // The leading :: selects the free function; without it the method would call itself.
    return ::IsInGamePanelCurrent();
}

int32_t DeveloperHotkeyHost::GetPermissionLevel() const
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    // Without a player the level is -1, which fails the hot keys' "above 0" test just as level 0
    // does.
    return player ? player->Permission().GetLevel() : -1;
}

bool DeveloperHotkeyHost::IsTestClient() const
{
    return CGeneral::GetInstance()->m_iTestClient != 0;
}
void DeveloperHotkeyHost::DestroyAllMonsters()
{
    if (CObjectMng* objects = CObjectMng::GetInstance()) objects->DestroyAllMonster();
}

void DeveloperHotkeyHost::DestroyAllMonsterAi()
{
    // Takes the AI from each monster but leaves the monsters themselves in the object manager;
    // null entries in the map are skipped.
    if (const CObjectMng* objects = CObjectMng::GetInstance())
        for (const auto& [id, monster] : objects->GetMonsters())
            if (monster) monster->DestroyAi();
}

// A character under the fast-move bit moves at the fast speed; the speed is taken again either way.
void DeveloperHotkeyHost::ToggleFastMove()
{
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!player) return;
    if (player->IsStatus(OBJ_STATUS_FAST_MOVE))
        player->ClearStatus(OBJ_STATUS_FAST_MOVE);
    else
        player->SetStatus(OBJ_STATUS_FAST_MOVE);
    // Comes after the bit has changed, so that the speed is calculated from the new status.
    player->SetMoveSpeed(player->CalcMoveSpeed());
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
    // The switch flips even when there is no player. The player's display is then set from it
    // rather than toggled itself, so the two agree after every press with a player present.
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
    // Any nonzero value counts as on and becomes 0; the result is the state after the flip, which
    // the caller reports in chat.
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
