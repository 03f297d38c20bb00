#include "GameClient/UI/Party/ForceView.h"

#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Party/ForceDialog_cl.h"

namespace
{
// The map layer of the party's and the force's members.
constexpr int32_t kMemberIconLayer = 1;
} // namespace

void ForceView::OnForceJoined()
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->SetForceMenuTexts();
}

void ForceView::OnForceLeft()
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->SetPartyMenuTexts();
    if (const ForceDialog_cl* window = FindDialog<ForceDialog_cl>()) window->ResetFrame();
}

void ForceView::ShowPartyLeaveButton()
{
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->ShowPartyLeaveButton();
}

bool ForceView::HasForceWindow() const
{
    return FindDialog<ForceDialog_cl>() != nullptr;
}

void ForceView::AddForceMember(uint32_t charId)
{
    if (const ForceDialog_cl* window = FindDialog<ForceDialog_cl>()) window->AddMemberFrame(charId);
}

void ForceView::AddMemberBuff(uint32_t charId, int32_t buffId, int32_t kind)
{
    if (ForceDialog_cl* window = FindDialog<ForceDialog_cl>())
    {
        window->AddForceMemberBuff(charId, buffId);
        window->SetAddEff(charId, buffId, kind);
    }
}

void ForceView::SetBuffCount(uint32_t charId, int32_t buffId, int32_t overlap, int32_t kind)
{
    if (ForceDialog_cl* window = FindDialog<ForceDialog_cl>()) window->SetBuffCount(charId, buffId, overlap, kind);
}

void ForceView::BuffCoolStart(uint32_t charId, int32_t buffId, int32_t totalMs, int32_t remainingMs, int32_t kind)
{
    if (ForceDialog_cl* window = FindDialog<ForceDialog_cl>())
        window->BuffCoolStart(charId, buffId, totalMs, remainingMs, kind);
}

void ForceView::RemoveMemberBuff(uint32_t charId, int32_t buffId)
{
    if (ForceDialog_cl* window = FindDialog<ForceDialog_cl>()) window->RemoveForceMemberBuff(charId, buffId);
}

void ForceView::ClearMemberBuffs(uint32_t charId)
{
    if (ForceDialog_cl* window = FindDialog<ForceDialog_cl>())
    {
        window->ClearMemberBuff(charId, ForceDialog_cl::kBuffRow);
        window->ClearMemberBuff(charId, ForceDialog_cl::kDebuffRow);
    }
}

void ForceView::AddMapIcon(const CPlayer& player)
{
    CMapDataManager::GetInstance().AddMapIcon(player);
}

void ForceView::RemoveMapIcon(uint32_t charId)
{
    CMapDataManager::GetInstance().RemoveMapIconById(kMemberIconLayer, charId);
}

void ForceView::ClearMapIcons()
{
    CMapDataManager::GetInstance().ClearMapIcons(kMemberIconLayer);
}
