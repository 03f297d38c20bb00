/*
 * Collects maze data from the play scene, the quest manager, two dialogs and the local player, and
 * logs it as one line. Small helpers turn each list into text first. The scene, the dialogs and
 * the player may be absent, and each then shows as an empty list or -1 while the rest of the line
 * is still logged.
 */
#include "GameClient/Console/MazeStateAction.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Scene/MazeClearInfo.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/RevivalDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/TextConvert.h"

#include <string>
#include <vector>

namespace
{
// Ids are parted by spaces because Joined puts commas between whole entries: groups 2 and 3 can
// read "2:11 12, 3:20" without being mixed up.
std::string SpacedIds(const std::vector<int32_t>& ids)
{
    std::string text;
    for (const int32_t id : ids)
        text += (text.empty() ? "" : " ") + std::to_string(id);
    return text;
}

std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

// A null scene leaves the list empty, so the result is "" and not an error.
std::string ClearRecords(const PlayScene* scene)
{
    std::vector<std::string> parts;
    if (scene)
        for (const auto& [group, record] : scene->GetMazeClearRecords())
            parts.push_back(std::to_string(group) + ":" + SpacedIds(record.GetMazeIds()));
    return Joined(parts);
}

// Lists only the notices whose announced flag is not set; one that has been told drops out of the
// text even while the scene still holds it.
std::string WaitingNotices(const PlayScene* scene)
{
    std::vector<std::string> parts;
    if (scene)
        for (const PlayScene::STMazeClearInfo* notice : scene->GetMazeClearInfos())
            if (!notice->announced) parts.push_back(std::to_string(notice->kind) + ":" + SpacedIds(notice->mazeIds));
    return Joined(parts);
}

// Keeps the order of the given list and does not sort by rank, so the order of arrival stays
// visible.
std::string Results(const std::vector<MazeResultDialog_cl::MemberResult>& results)
{
    std::vector<std::string> parts;
    for (const MazeResultDialog_cl::MemberResult& result : results)
        parts.push_back(OS::Utf16ToUtf8(result.name) + " " + std::to_string(result.score) + " " +
                        std::to_string(result.rank));
    return Joined(parts);
}

// Looks only at boxes of the quest-move type and keeps those with the disabled state set; their
// order is that of the manager's sorted list.
std::string DisabledBoxes()
{
    std::vector<int32_t> ids;
    for (const VEventBox* box : VGamePlugInSceneManager::GetInstance().GetSortedEventBoxes(VEventBox::kQuestMove))
        if (box->CheckState(VEventBox::kStateDisabled)) ids.push_back(box->GetID());
    return SpacedIds(ids);
}
} // namespace

bool MazeStateAction::Do(const VArgList&)
{
    const PlayScene* scene = PlayScene::FindCurrent();
    const HiddenQuestInfo& hidden = CQuestMgr::GetInstance().GetHiddenQuest();
    const MazeResultDialog_cl* result = FindDialog<MazeResultDialog_cl>();
    const RevivalDialog_cl* revival = FindDialog<RevivalDialog_cl>();
    // Stands in for both result lists when there is no result dialog, which makes Results return
    // "".
    const std::vector<MazeResultDialog_cl::MemberResult> none;
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    // The temporary strings behind the c_str() calls live until this whole call ends, so they must
    // stay inside it. For revivals, -1 means that there is no revival dialog, while 0 means that
    // none has been used.
    CDebugLog::GetInstance()->ShowLog(
        0,
        "MazeState>> clears(%s) notices(%s) hidden(%d/%d \"%s\") party(%s) force(%s) revivals(%d) disabled(%s) "
        "moveReport(%d)",
        ClearRecords(scene).c_str(), WaitingNotices(scene).c_str(), hidden.eventConditionId, hidden.value,
        OS::Utf16ToUtf8(hidden.text).c_str(), Results(result ? result->GetPartyResults() : none).c_str(),
        Results(result ? result->GetForceResults() : none).c_str(), revival ? revival->GetUsedRevivals() : -1,
        DisabledBoxes().c_str(), me ? me->MoveReport().GetMode() : -1);
    return true;
}

