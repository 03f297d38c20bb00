// The play scene's handlers of the collection command (main 33): the player's collections, the completion
// bitmap, a collection added, a part collected, a collection completed with its reward, and the reset.
#include "GameClient/Manager/CSoulMetryMgr.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Quest/SoulMetryDialog_cl.h"
#include "GameClient/UI/System/RewardPopupDialog_cl.h"
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// The general message alarm of a collection whose parts are all collected.
constexpr int32_t kSoulMetryReadyAlarm = 8;

// Records carry a wider id than the manager and the tables are asked with. The cast keeps the low
// 16 bits, so 65537 would become 1; ids are expected to stay below 65536.
uint16_t SoulMetryMessageId(int32_t id)
{
    return static_cast<uint16_t>(id);
}

void ShowSoulMetrySignal(const SoulMetryInfo& collection)
{
    // Without an in-game panel the signal is dropped and not kept for later.
    if (const InGamePanel_cl* panel = GetInGamePanel()) InGameNotices::ShowGetSoulmetrySignal(*panel, collection, 0, 0);
}

// The result points into the table's own row, so the caller must not free it. It is null when the
// collection's row or its name text is missing.
const TableText* SoulMetryName16(uint16_t collectionId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_soul_metry* row = tables->GetSoulMetry(collectionId);
    const tb_soul_metry_string* name = row ? tables->FindSoulMetryString(row->nameTextId) : nullptr;
    return name ? &name->text : nullptr;
}

void ShowSoulMetryReward(const STSoulMetryComplete& record)
{
    RewardPopupDialog_cl* window = FindDialog<RewardPopupDialog_cl>();
    const TableText* name = SoulMetryName16(SoulMetryMessageId(record.soulMetryId));
    // All three conditions are tested before ResetReward, so a record that cannot be shown leaves
    // the window's present content untouched. A completion without rewards opens no popup.
    if (record.rewards.empty() || !window || !name) return;
    window->ResetReward();
    window->SetRewardTitle(name->c_str(), 0);
    for (const STRewardItemInfo& item : record.rewards)
        window->AddItem(item.itemId, item.itemCount);
    window->ShowReward(RewardPopupDialog_cl::kSoulMetryReward);
}
} // namespace

void PlayScene::receive_eSUB_CMD_SOULMETRY_LIST(XPacket& packet)
{
    STSoulMetryList record;
    // A record that fails to read leaves the manager as it was. The log line comes last in these
    // handlers, so it also tells that the record was read and applied.
    if (!ReadRecord(packet, record)) return;
    CSoulMetryMgr::GetInstance().ReceiveList(record.entries);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SOULMETRY_LIST");
}

void PlayScene::receive_eSUB_CMD_SOULMETRY_COMPLETE_LIST(XPacket& packet)
{
    STSoulMetryCompleteList record;
    if (!ReadRecord(packet, record)) return;
    // The manager gets a pointer into the local record, which is gone when this handler returns;
    // the bits are valid for the length of the call.
    CSoulMetryMgr::GetInstance().ReceiveCompleteList(record.bits.data(), record.bits.size());
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SOULMETRY_COMPLETE_LIST");
}

// A collection found without a part yet waits for the maze result; one found with a part shows its signal.
void PlayScene::receive_eSUB_CMD_SOULMETRY_ADD(XPacket& packet)
{
    STSoulMetryInfo record;
    if (!ReadRecord(packet, record)) return;
    CSoulMetryMgr& collections = CSoulMetryMgr::GetInstance();
    // Added before the lookup below, so that FindSoulMetry can return the new entry. If it still
    // finds none, there is no signal, no pending result and no alarm.
    collections.AddSoulMetry(record, 1);
    const uint16_t id = SoulMetryMessageId(record.soulMetryId);
    if (const SoulMetryInfo* collection = collections.FindSoulMetry(id))
    {
        if (!collections.HasNoPartCollected(id))
            ShowSoulMetrySignal(*collection);
        else if (MazeResultDialog_cl* result = FindDialog<MazeResultDialog_cl>())
            result->SetPendingSoulMetry(record.soulMetryId);
        // The alarm names the collection by the UI text its row gives.
        const tb_soul_metry* row = GameTableManager::GetInstance()->GetSoulMetry(id);
        // This test stands apart from the choice above, so a collection that arrives with all its
        // parts gives both its signal and the alarm. The row is needed because the alarm carries
        // the row's text id.
        if (collection->state == SoulMetryInfo::kAllPartsCollected && row)
            CGeneralMessageAlarmManager::GetInstance().AddAlarm(kSoulMetryReadyAlarm, row->nameTextId, false);
    }
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SOULMETRY_ADD");
}

void PlayScene::receive_eSUB_CMD_SOULMETRY_UPDATE(XPacket& packet)
{
    STSoulMetryInfo record;
    if (!ReadRecord(packet, record)) return;
    CSoulMetryMgr& collections = CSoulMetryMgr::GetInstance();
    // The update comes before the lookup, so the signal is built from the entry as it stands after
    // the new part. An id the manager does not hold shows nothing.
    collections.UpdateSoulMetry(record);
    if (const SoulMetryInfo* collection = collections.FindSoulMetry(SoulMetryMessageId(record.soulMetryId)))
        ShowSoulMetrySignal(*collection);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SOULMETRY_UPDATE");
}

void PlayScene::receive_eSUB_CMD_SOULMETRY_COMPLETE(XPacket& packet)
{
    STSoulMetryComplete record;
    if (!ReadRecord(packet, record)) return;
    // The manager takes the completion before the dialog refreshes its list, so a list drawn from
    // the manager shows the finished state. The popup follows on its own and does not need the
    // collection dialog to exist.
    CSoulMetryMgr::GetInstance().ReceiveComplete(SoulMetryMessageId(record.soulMetryId));
    if (SoulMetryDialog_cl* dialog = FindDialog<SoulMetryDialog_cl>()) dialog->RefreshSoulmetryList();
    ShowSoulMetryReward(record);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SOULMETRY_COMPLETE");
}

void PlayScene::receive_eSUB_CMD_SOULMETRY_RESET(XPacket&)
{
    // The command alone is the message, so its packet is not read. The data is reset before the
    // dialog is cleared.
    CSoulMetryMgr::GetInstance().ResetSoulMetry();
    if (const SoulMetryDialog_cl* dialog = FindDialog<SoulMetryDialog_cl>()) dialog->ClearDialog();
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SOULMETRY_RESET");
}
