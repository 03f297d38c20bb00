/*
 * Opens an enhancement window for an NPC: the first argument picks the service from a fixed table,
 * the second is a table row id matched against the NPCs the object manager holds, and the panel
 * toggles the service's dialog type with that NPC. A missing panel, service or NPC ends in one
 * shared refusal, which logs "none" and returns false. The log line reads the window's state after
 * the toggle.
 */
#include "GameClient/Console/ItemEnhanceAction.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/UI/Character/AkashicRecordDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/ItemEnhance/ProductionDialog_cl.h"
#include "GameClient/UI/ItemEnhance/RandomOptionChangeDlg_cl.h"
#include "GameClient/UI/ItemEnhance/SoulStoneManagementDialog_cl.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <cstdlib>
#include <string>

namespace
{
// The NPC services the command stands in for: the word that names one and the dialog type it opens.
struct EnhanceService
{
    const char* window;
    int32_t type;
};
constexpr EnhanceService kEnhanceServices[] = {
    {"option", RandomOptionChangeDlg_cl::kDialogType},
    {"soulstone", SoulStoneManagementDialog_cl::kDialogType},
    {"production", ProductionDialog_cl::kDialogType},
    {"recordcard", AkashicRecordDialog_cl::kDialogType},
};

const EnhanceService* FindEnhanceService(const std::string& window)
{
    for (const EnhanceService& service : kEnhanceServices)
        if (window == service.window) return &service;
    return nullptr;
}

// Several NPCs may stand for the same table row; the first one in the container's order is taken.
// Null entries and NPCs without a row are passed over.
CNpc* EnhanceNpcOfRow(uint32_t rowId)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return nullptr;
    for (const auto& [id, npc] : objects->GetNpcs())
        if (npc && npc->GetNpcRow() && npc->GetNpcRow()->id == rowId) return npc.GetPtr();
    return nullptr;
}

// Parsing stops at the first character that is no digit: "12x" gives 12, and a word without a
// leading number gives 0, which is then looked up like any other row id.
uint32_t EnhanceNumber(const VArgList& args, size_t index)
{
    return static_cast<uint32_t>(std::strtoul(args.GetText(index).c_str(), nullptr, 10));
}

bool RefuseEnhance()
{
    CDebugLog::GetInstance()->ShowLog(0, "ItemEnhance>> none");
    return false;
}

void LogEnhanceOpen(const char* window, const QuillmarshDialogBase_cl* dialog)
{
    // A dialog that does not exist is logged as open(0), the same as a closed one.
    CDebugLog::GetInstance()->ShowLog(0, "ItemEnhance>> %s open(%d)", window, dialog && dialog->IsOpen() ? 1 : 0);
}
} // namespace

bool ItemEnhanceAction::Do(const VArgList& args)
{
    InGamePanel_cl* panel = GetInGamePanel();
    // The count is checked before an argument is read, so a service word without an id is refused
    // and argument 1 is present further down.
    const EnhanceService* service = args.GetCount() >= 2 ? FindEnhanceService(args.GetText(0)) : nullptr;
    if (!panel || !service) return RefuseEnhance();
    CNpc* npc = EnhanceNpcOfRow(EnhanceNumber(args, 1));
    if (!npc) return RefuseEnhance();
    panel->Toggle(service->type, npc);
    LogEnhanceOpen(service->window, panel->DialogOfType(service->type));
    return true;
}
