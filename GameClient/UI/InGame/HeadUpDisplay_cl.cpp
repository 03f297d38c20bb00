#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceUpdater.h"
#include "Platform/UIRuntime/VScaleformValue.h"

#include <algorithm>
#include <memory>

namespace
{
} // namespace

const MovieCallbackRows<HeadUpDisplay_cl> HeadUpDisplay_cl::kCallbacks = {
    MovieCallback<HeadUpDisplay_cl>::Load("onLoadHpState", kHpStateClip),
    MovieCallback<HeadUpDisplay_cl>::Load("onLoadCrossHair", kCrossHairClip),
};

void HeadUpDisplay_cl::Initialize()
{
    QuillmarshUIBase_cl::Initialize();
    ResetCrossHairTypes();
    SetRootClipName("HUDThis");
}

void HeadUpDisplay_cl::ResetCrossHairTypes()
{
    m_crossHairOverrideType = 0;
    m_crossHairDefaultType = 0;
    // The first request after a reset always reaches the movie.
    m_crossHairCurrentType = -1;
}

void HeadUpDisplay_cl::SetCrossHairType(int32_t type)
{
    if (type <= kLastDefaultType)
    {
        m_crossHairDefaultType = type;
        if (m_crossHairOverrideType != 0) return;
    }
    if (type == m_crossHairCurrentType) return;
    m_crossHairCurrentType = type;
    InvokeMovie(kCrossHairClip, "SetCrossHairType", VScaleformValueArg{VScaleformValue(type)});
}

void HeadUpDisplay_cl::SetCrossHairTypeOverride(int32_t type)
{
    if (type == m_crossHairOverrideType) return;
    m_crossHairOverrideType = type;
    SetCrossHairType(type != 0 ? type : m_crossHairDefaultType);
}

void HeadUpDisplay_cl::StartInteractionGauge(uint32_t durationMs)
{
    InvokeMovie(kCrossHairClip, "SetProgressCircle", VScaleformValueArg{VScaleformValue(durationMs)});
}

void HeadUpDisplay_cl::SetSkillKeepTime(float seconds)
{
    InvokeMovie(kCrossHairClip, "SetSkillKeepTime", VScaleformValueArg{VScaleformValue(seconds)});
}

void HeadUpDisplay_cl::SetPanelCrossHairType(int32_t type)
{
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->SetCrossHairType(type);
}

void HeadUpDisplay_cl::SetCrossHairVisible(bool visible)
{
    const InGamePanel_cl* panel = GetInGamePanel();
    VUserInterfaceUpdater* updater = panel ? panel->GetUpdater() : nullptr;
    const VScaleformValue clip = GetMovieValue(kCrossHairClip);
    if ((!updater || !updater->HasOrders()) && clip.IsDisplayObject())
        clip.SetDisplayVisible(visible);
    else if (updater)
        updater->AddVisibleOrder(kCrossHairClip, this, visible ? 1 : 0);
}

void HeadUpDisplay_cl::SetMonsterTargetsVisible(bool visible)
{
    const InGamePanel_cl* panel = GetInGamePanel();
    const VScaleformValue root = panel ? panel->GetMovieValue(InGamePanel_cl::kRootClip) : VScaleformValue();
    VScaleformValue targets;
    if (!root.GetMember("m_MonsterTargetArr", targets) || !targets.IsArray()) return;
    for (uint32_t i = 0; i < targets.GetArraySize(); ++i)
    {
        VScaleformValue plate;
        VScaleformValue idle;
        if (!targets.GetElement(i, plate) || !plate.IsDisplayObject()) continue;
        if (!plate.GetMember("bIsIdle", idle) || !idle.IsBool() || idle.GetBool()) continue;
        plate.SetDisplayVisible(visible);
    }
}

void HeadUpDisplay_cl::SetHeadUpDisplayVisible(uint32_t key, int32_t kind, bool visible)
{
    for (OverheadDisplay& display : m_overheadDisplays)
    {
        if (display.key != key || display.kind != kind) continue;
        display.visible = visible;
        return;
    }
}

void HeadUpDisplay_cl::SetOverheadDisplayItemsVisible(bool visible)
{
    for (OverheadDisplay& display : m_overheadDisplays)
        if (!visible || !display.hideOnly) display.visible = visible;
}

HeadUpDisplay_cl::OverheadDisplay* HeadUpDisplay_cl::FindHeadUpDisplay(uint32_t key, int32_t kind)
{
    for (OverheadDisplay& display : m_overheadDisplays)
        if (display.key == key && display.kind == kind) return &display;
    return nullptr;
}

void HeadUpDisplay_cl::RemoveHeadUpEntry(uint32_t key, int32_t kind)
{
    std::erase_if(m_overheadDisplays,
                  [key, kind](const OverheadDisplay& display) { return display.key == key && display.kind == kind; });
}

void HeadUpDisplay_cl::RemoveDisplaysOfKind(int32_t kind)
{
    std::erase_if(m_overheadDisplays, [kind](const OverheadDisplay& display) { return display.kind == kind; });
}

void HeadUpDisplay_cl::ShowOverheadDisplaysExceptKind(int32_t kind)
{
    for (OverheadDisplay& display : m_overheadDisplays)
        if (display.kind != kind && !display.hideOnly) display.visible = true;
}

HeadUpDisplay_cl::OverheadDisplay& HeadUpDisplay_cl::CreateMonsterHeadUpDisplay(uint32_t key, float height)
{
    OverheadDisplay marker;
    marker.key = key;
    marker.kind = kMonsterMarkerList;
    marker.height = height;
    return m_overheadDisplays.emplace_back(marker);
}

void HeadUpDisplay_cl::CreateMonsterTarget(uint32_t monsterId, int32_t, int32_t)
{
    if (!HasMonsterTarget(monsterId)) m_monsterTargets.push_back(monsterId);
}

void HeadUpDisplay_cl::DeleteMonsterTarget(uint32_t monsterId)
{
    std::erase(m_monsterTargets, monsterId);
}

bool HeadUpDisplay_cl::HasMonsterTarget(uint32_t monsterId) const
{
    return std::find(m_monsterTargets.begin(), m_monsterTargets.end(), monsterId) != m_monsterTargets.end();
}

void HeadUpDisplay_cl::SetLeader(bool isLeader)
{
    const InGamePanel_cl* panel = GetInGamePanel();
    VUserInterfaceUpdater* updater = panel ? panel->GetUpdater() : nullptr;
    VScaleformValueArg args{isLeader ? 1 : 0};
    if ((!updater || !updater->HasOrders()) && HasMovieValue(kHpStateClip))
        InvokeMovie(kHpStateClip, "SetLeader", args);
    else if (updater)
        updater->AddInvokeOrder(kHpStateClip, this, "SetLeader", std::make_shared<const VScaleformValueArg>(args));
}

bool HeadUpDisplay_cl::HasPartyToLeave()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const uint32_t myId = objects ? objects->GetMyPlayerID() : 0;
    const CParty& party = CParty::GetInstance();
    for (size_t i = 0; i < party.GetMemberCount(); ++i)
    {
        const SPartyInfo* member = party.GetMember(i);
        if (member->entry != SPartyInfo::kHelperEntry && member->memberId != myId) return true;
    }
    return CForceMgr::GetInstance().GetMemberCount() > 1;
}

void HeadUpDisplay_cl::ShowPartyLeaveButton()
{
    InvokeMovie(kHpStateClip, "ShowPartyLeaveButton", VScaleformValueArg{HasPartyToLeave()});
}
