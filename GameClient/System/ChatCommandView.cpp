/*
 * Carries out chat commands by passing each one to the window, manager or scene that owns the
 * matter. Nothing is kept here: the target is looked up anew on each call, so a window that opened
 * or closed between two commands is noticed. When a looked-up target is missing, a query gives
 * false, 0 or null and a setter does nothing. The setters that return bool report that case to the
 * caller.
 */
#include "GameClient/System/ChatCommandView.h"

#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/StatusDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Community/CommunityDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"

namespace
{
// The one maze type in which gestures stay allowed.
constexpr int32_t kGestureMazeType = 6;
} // namespace

bool ChatCommandView::HasChatWindow() const
{
    return FindDialog<ChattingDialog_cl>() != nullptr;
}

void ChatCommandView::SetDropdownSelected(int32_t channel, const std::u16string& targetName)
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->SetDropdownSelected(channel, targetName);
}

int32_t ChatCommandView::GetDropdownMode() const
{
    const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    // 0 also stands for a missing chat window, so a caller that must tell the two apart asks
    // HasChatWindow first.
    return chat ? chat->GetDropdownMode() : 0;
}

void ChatCommandView::FilterSlang(std::u16string& text) const
{
    if (const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->FilterSlang(text);
}

void ChatCommandView::AddSystemMessage(uint16_t textId)
{
    AddChatSystemMessage(textId);
}

void ChatCommandView::AddUITextLine(uint16_t textId, int32_t channel, int32_t colour)
{
    AddChatLine(GetUIString(textId), channel, colour);
}

void ChatCommandView::OpenPopup(uint16_t popupId)
{
    // Without a message box the request is dropped and the caller is not told; HasMessageBox
    // answers that beforehand.
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, nullptr);
}

bool ChatCommandView::HasMessageBox() const
{
    return GetMessageBox() != nullptr;
}

bool ChatCommandView::ConfirmDeleteFriend(uint32_t characterId)
{
    const CommunityDialog_cl* community = FindDialog<CommunityDialog_cl>();
    // False covers both a missing community window and a refusal by the window itself.
    return community && community->ConfirmDeleteFriend(characterId);
}

bool ChatCommandView::SetProfileNoticeText(const std::u16string& text)
{
    StatusDialog_cl* status = FindDialog<StatusDialog_cl>();
    if (!status) return false;
    // The forbidden-word test of the window's own apply holds for the command too.
    status->ApplyProfile(text, status->GetProfileMemo());
    // True says that the window was there, not that the text passed its test.
    return true;
}

bool ChatCommandView::SetProfileMemoText(const std::u16string& text)
{
    StatusDialog_cl* status = FindDialog<StatusDialog_cl>();
    if (!status) return false;
    // ApplyProfile takes notice and memo together, so the window's present notice is handed back
    // to keep it while the memo changes.
    status->ApplyProfile(status->GetProfileNotice(), text);
    return true;
}

bool ChatCommandView::SelectProfileDropdownMenu(int32_t kind)
{
    StatusDialog_cl* status = FindDialog<StatusDialog_cl>();
    if (!status) return false;
    status->SelectedProfileDropdownMenu(kind);
    // SendProfile takes no arguments, so the selection must already be in the window when it runs.
    status->SendProfile();
    return true;
}

void ChatCommandView::SetInGameUIVisible(bool visible)
{
    InGamePanel_cl* panel = GetInGamePanel();
    // Acts on a real change only, so repeating the command does not call SetVisible again.
    if (panel && panel->GetVisible() != visible) panel->SetVisible(visible);
}

void ChatCommandView::SetShowHpText(bool show)
{
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->SetShowHpText(show);
}

bool ChatCommandView::IsCutScenePlaying() const
{
    const CutSceneManager_cl* cutScenes = g_Process.cutSceneManager.get();
    return cutScenes && cutScenes->IsPlay();
}

bool ChatCommandView::AreGesturesAllowedHere() const
{
    // The maze type is asked for in maze worlds only; in every other kind of world gestures are
    // allowed.
    if (GameWorldManager::s_currentWorldKind != GameWorldManager::kMaze) return true;
    return GameWorldManager::GetInstance().GetCurrentMazeType() == kGestureMazeType;
}

PreviewObjectHolder* ChatCommandView::GetPreviewObjectHolder() const
{
    const PlayScene* scene = PlayScene::FindCurrent();
    return scene ? scene->GetPreviewObjectHolder() : nullptr;
}
