/*
 * Goes through the object manager's NPCs and logs one line for each, combining the NPC's own
 * values with its equipment models and the plate that the head-up display keeps for it. Model and
 * plate may be missing separately, and each then prints "none" while the rest of the line stays.
 */
#include "GameClient/Console/NpcStateAction.h"

#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/OS/TextConvert.h"

#include <string>

namespace
{
// No equipment, no item for the part and an item that is not valid all give "none", so the log
// does not tell them apart.
std::string PartModel(CNpc& npc, uint8_t basePart)
{
    CEquipItem* equip = npc.GetEquip();
    const CItem* part = equip ? equip->GetBaseEquipItem(basePart) : nullptr;
    return part && part->IsValid() ? part->GetModelPath() : "none";
}

// The plate belongs to the head-up display and is looked up by NPC id within kPlateList. It is
// missing when the dialog or the entry is missing; otherwise its two UTF-16 texts are joined with
// " / ".
std::string PlateText(const CNpc& npc)
{
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    const EntityHeadUpDisplay* plate = hud ? hud->FindHeadUpDisplay(npc.GetID(), CNpc::kPlateList) : nullptr;
    if (!plate) return "none";
    return OS::Utf16ToUtf8(plate->GetStat().text5) + " / " + OS::Utf16ToUtf8(plate->GetStat().text6);
}
} // namespace

bool NpcStateAction::Do(const VArgList&)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    // An absent manager and an empty NPC list share one answer, so the command always prints at
    // least one line.
    if (!objects || objects->GetNpcs().empty())
    {
        CDebugLog::GetInstance()->ShowLog(0, "NpcState>> none");
        return true;
    }
    for (const auto& [id, npc] : objects->GetNpcs())
    {
        const VDynamicMesh* mesh = npc->GetMesh();
        CDebugLog::GetInstance()->ShowLog(
            0,
            "NpcState>> id(%u) table(%d) name(%s) shown(%d) body(%s) part4(%s) part5(%s) plate(%s) quest(%d/%u) "
            "switch(%u/%u)",
            id, npc->GetTableID(), npc->GetName().c_str(), npc->IsShown() ? 1 : 0, mesh ? mesh->GetFilename() : "none",
            PartModel(*npc, CNpc::kFourthPart).c_str(), PartModel(*npc, CNpc::kFifthPart).c_str(),
            PlateText(*npc).c_str(), npc->GetQuestState(), npc->GetQuestEpisode(), npc->GetSwitchEnable(),
            npc->GetSwitchStatus());
    }
    return true;
}
