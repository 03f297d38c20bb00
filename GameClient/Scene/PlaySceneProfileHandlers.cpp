// The play scene's messages of what a character carries beyond its stats: its special options, its FP values, its
// community profile, and the refusal to show another character's information.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/Character/AnotherInfoDialog_cl.h"
#include "GameClient/UI/Character/StatusDialog_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/League/LeagueApplicantDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

// Each entry sets the option at its index; the character's own status window shows the new values.
void PlayScene::receive_eSUB_CMD_CHARACTER_UPDATE_SPECIAL_OPTION_LIST(XPacket& packet)
{
    STSpecialOptionList list;
    if (!ReadRecord(packet, list)) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    CPlayer* character = objects ? objects->GetPlayer(static_cast<uint32_t>(list.characterId)) : nullptr;
    if (!character)
    {
        CDebugLog::GetInstance()->ShowLog(2, "Wrong Stat User[CHARACTER_UPDATE_SPECIAL_OPTION_LIST] >> %d ",
                                          list.characterId);
        return;
    }
    // Indexes outside the option array are ignored by the setter.
    for (const STSpecialOptionEntry& entry : list.entries)
        character->Abilities().SetAbilityValue(entry.index, entry.value);
    StatusDialog_cl* status = FindDialog<StatusDialog_cl>();
    if (!status || !IsOpenDialog(status) || !character->IsLocalPlayer()) return;
    status->ReflashStatus();
    status->SetSubStatus();
}

void PlayScene::receive_eSUB_CMD_CHARACTER_FP_UPDATE(XPacket& packet)
{
    STFPUpdateInfo fp;
    if (!ReadRecord(packet, fp)) return;
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_CHARACTER_FP_UPDATE");
    if (CMyPlayer* me = CObjectMng::FindMyPlayer())
        me->Status().Fp().SetFPInfo(fp.base, fp.bonus, fp.booster, fp.marker);
}

// The other character does not show its information: the server's pop-up names it, and the league applicants'
// window stops waiting for it.
void PlayScene::receive_eSUB_CMD_OTHER_CHARACTER_INFO_REFUSE(XPacket& packet)
{
    STNameResult refusal;
    if (!ReadRecord(packet, refusal)) return;
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_OTHER_CHARACTER_INFO_REFUSE");
    OpenServerPopup(refusal.value, refusal.name.c_str());
    if (LeagueApplicantDialog_cl* applicants = FindDialog<LeagueApplicantDialog_cl>()) applicants->TakeWaiting();
}

// Another character's sheet opens with what the server tells of her; the league applicants' window stops waiting.
void PlayScene::receive_eSUB_CMD_OTHER_CHARACTER_INFO(XPacket& packet)
{
    STOtherCharInfoReply reply;
    if (!ReadRecord(packet, reply)) return;
    AnotherInfoDialog_cl* sheet = FindDialog<AnotherInfoDialog_cl>();
    if (sheet)
    {
        if (!sheet->IsOpen() && m_inGamePanel) m_inGamePanel->Toggle(AnotherInfoDialog_cl::kDialogType, nullptr);
        sheet->SetTargetFromRecord(reply.detail);
        AnotherInfoDialog_cl::ProgressCounts counts{};
        for (size_t i = 0; i < counts.size(); ++i) counts[i] = static_cast<uint16_t>(reply.values[i]);
        sheet->SetProfileGameProgressIcon(counts);
        sheet->SetCharacterInfo(reply.detail);
    }
    if (LeagueApplicantDialog_cl* applicants = FindDialog<LeagueApplicantDialog_cl>()) applicants->TakeWaiting();
}

void PlayScene::receive_eSUB_CMD_CHARACTER_COMMUNITY(XPacket& packet)
{
    STCharCommunityInfo profile;
    if (!ReadRecord(packet, profile)) return;
    StatusDialog_cl* status = FindDialog<StatusDialog_cl>();
    if (!status) return;
    status->SelectedProfileDropdownMenu(profile.kind);
    status->SetProfileNoticeText(profile.text1);
    status->SetProfileMemoText(profile.text2);
}
