/*
 * Drives the player's own state frame, the cross-hair and the per-frame refresh of the plates.
 * Initialize hooks the object into the engine's scene callbacks; after each scene update
 * OnHandleCallback reads the local player, pushes HP, SP and EXP towards the movies, then moves
 * the monster and overhead plates. Cached values filter out calls that would change nothing.
 * Changes to the state frame and the cross-hair's visibility go through the panel's updater while
 * it holds orders, so they arrive in the order they were made. Deinitialize undoes the hooks and
 * empties the lists.
 */
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/EntityHeadUpDisplayMgr.h"
#include "GameClient/UI/InGame/HudOptionSwitches.h"
#include "GameClient/UI/InGame/IHudSoundHost.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Party/ForceDialog_cl.h"
#include "GameClient/UI/Party/PartyDialog_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceScaleformPanelManager.h"
#include "GameClient/UI/Widgets/VUserInterfaceUpdater.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValue.h"

#include <algorithm>
#include <memory>

namespace
{
// The pop-up of the state frame (the broken-equipment warning).
constexpr uint16_t kPopUpText = 465;
// At or below this share of the maximum HP the screen warns.
constexpr float kLowHpPercent = 35.0f;
// The local player's current and maximum SP among its stat values.
constexpr int32_t kOwnStatSp = 2;
constexpr int32_t kOwnStatMaxSp = 12;

// Shared by the whole program and not owned here; null is a normal state, so test it before each
// use.
IHudSoundHost* g_soundHost = nullptr;
} // namespace

const char* const HeadUpDisplay_cl::kGaugeStartSound = "Interaction_Gage_Start";

void HeadUpDisplay_cl::SetSoundHost(IHudSoundHost* host)
{
    g_soundHost = host;
}

IHudSoundHost* HeadUpDisplay_cl::GetSoundHost()
{
    return g_soundHost;
}

// The middle value of a row is its argument count. OnSpeechBubbleRemove and
// OnLoadLeagueIconComplete read m_pArgs[0] without a check of their own, so their rows must keep
// asking for one argument.
const MovieCallbackRows<HeadUpDisplay_cl> HeadUpDisplay_cl::kCallbacks = {
    MovieCallback<HeadUpDisplay_cl>::Load("onLoadHpState", kHpStateClip),
    MovieCallback<HeadUpDisplay_cl>::Load("onLoadCrossHair", kCrossHairClip),
    {"onSpeechBubbleRemove", 1, &HeadUpDisplay_cl::OnSpeechBubbleRemove},
    {"onOverBuffIcon", 1, &HeadUpDisplay_cl::OnOverBuffIcon},
    {"onOutBuffIcon", 1, &HeadUpDisplay_cl::OnOutBuffIcon},
    {"onLoadLeagueIconComplete", 1, &HeadUpDisplay_cl::OnLoadLeagueIconComplete},
    {"onClickHpStatePartyLeave", MovieCallback<HeadUpDisplay_cl>::kAnyArgs, &HeadUpDisplay_cl::OnClickHpStatePartyLeave},
};

// Covers an object destroyed without Deinitialize, which clears the flag; otherwise the engine
// would keep calling a handler that no longer exists.
HeadUpDisplay_cl::~HeadUpDisplay_cl()
{
    if (m_sceneCallbackRegistered) Vision::Callbacks.OnUpdateSceneFinished.DeregisterCallback(this);
}

void HeadUpDisplay_cl::RegisterCallbacks()
{
    UIObjectOf::RegisterCallbacks();
    m_movieReady = true;
}

void HeadUpDisplay_cl::OnMovieReady()
{
    QuillmarshUIBase_cl::OnMovieReady();
    GetInGamePanelRoot().GetMember("m_mcMonsterTargetDisplayLayer", m_monsterTargetLayer);
}

void HeadUpDisplay_cl::UnregisterCallbacks()
{
    UIObjectOf::UnregisterCallbacks();
    // Lets go of the clip handle along with the callbacks; OnMovieReady fetches it again.
    m_monsterTargetLayer = VScaleformValue();
}

void HeadUpDisplay_cl::Initialize()
{
    UIObjectOf::Initialize();
    ResetCrossHairTypes();
    // The cached values start at -1 so that the first frame differs from them and is sent. The EXP
    // cache is 64 bits wide, so its -1 can't equal any unsigned 32-bit amount.
    m_cachedHp = -1;
    m_cachedSp = static_cast<uint32_t>(-1);
    m_classGaugeActive = false;
    m_cachedExp = -1;
    SetRootClipName("HUDThis");
    // The world-space panels (plates and gauges drawn over characters) follow every frame from now on.
    Vision::Callbacks.OnUpdateSceneBegin.RegisterCallback(&VUserInterfaceScaleformPanelManager::GetInstance());
    Vision::Callbacks.OnUpdateSceneFinished.RegisterCallback(this);
    m_sceneCallbackRegistered = true;
}

void HeadUpDisplay_cl::Deinitialize()
{
    UIObjectOf::Deinitialize();
    ClearMonsterTargets(false);
    m_overheadDisplays.clear();
    for (auto& icons : m_buffIcons) icons.clear();
    Vision::Callbacks.OnUpdateSceneBegin.DeregisterCallback(&VUserInterfaceScaleformPanelManager::GetInstance());
    Vision::Callbacks.OnUpdateSceneFinished.DeregisterCallback(this);
    m_sceneCallbackRegistered = false;
}

void HeadUpDisplay_cl::OnValueRegistered(const char*)
{
    // Runs for either clip, so the cross-hair may arrive first; the text is then set on the later
    // call, once the state frame exists.
    if (HasMovieValue(kHpStateClip))
        InvokeMovie(kHpStateClip, "SetPopUpText", VScaleformValueArg{VScaleformValue(GetUIString(kPopUpText))});
    ShowPopUp(false);
}

void HeadUpDisplay_cl::SetOwnDisplayVisible(bool visible) const
{
    if (const VScaleformValue frame = GetMovieValue(kHpStateClip); frame.IsDisplayObject())
        frame.SetDisplayVisible(visible);
}

void HeadUpDisplay_cl::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    // The in-game panel is current exactly while the play scene runs.
    if (!data || data->m_pSender != &Vision::Callbacks.OnUpdateSceneFinished || !IsInGamePanelCurrent()) return;
    UpdateOwnCharacterState(Vision::GetTimer()->GetTimeDifference());
    UpdateMonsterTargets();
    UpdateOverheadDisplays();
}

const CMyPlayer* HeadUpDisplay_cl::FindLocalPlayer()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetMyPlayer() : nullptr;
}

// Runs every frame. Without a local player nothing is sent and the buff times don't count down
// either.
void HeadUpDisplay_cl::UpdateOwnCharacterState(float timeDelta)
{
    const CMyPlayer* player = FindLocalPlayer();
    if (!player) return;
    SetHp(static_cast<uint32_t>(player->GetHP()), static_cast<uint32_t>(player->GetMaxHP()));
    SetSp(player->GetClassId(), static_cast<uint32_t>(player->Stats().Get(kOwnStatSp)),
          static_cast<uint32_t>(player->Stats().Get(kOwnStatMaxSp)));
    SetExpGauge(player->ScriptValues().GetExp());
    TickBuffTimers(0, timeDelta, true);
    TickBuffTimers(1, timeDelta, true);
}

// Sending at once while orders wait would let an older queued value overwrite a newer one: with
// SetHp 500 queued, a direct SetHp 400 would be followed by the 500. The arguments are copied into
// shared storage because the order outlives this call. With neither an updater nor a clip, the
// call is dropped.
void HeadUpDisplay_cl::InvokeHpStateInOrder(const char* function, const VScaleformValueArg& args)
{
    const InGamePanel_cl* panel = GetInGamePanel();
    VUserInterfaceUpdater* updater = panel ? panel->GetUpdater() : nullptr;
    if ((!updater || !updater->HasOrders()) && HasMovieValue(kHpStateClip))
        InvokeMovie(kHpStateClip, function, args);
    else if (updater)
        updater->AddInvokeOrder(kHpStateClip, this, function, std::make_shared<const VScaleformValueArg>(args));
}

void HeadUpDisplay_cl::SetMyCharacter(int32_t classId, int32_t promotion, int32_t level, const char16_t* name)
{
    if (!name) return;
    // Class 2 at promotion 0 gives picture 2, at promotion 1 picture 8; with classes 1 to 6 the
    // step of 6 keeps the pictures from overlapping.
    InvokeMovie(kHpStateClip, "SetMyCharacter",
                VScaleformValueArg{VScaleformValue(classId + promotion * 6), VScaleformValue(level),
                                   VScaleformValue(name)});
}

void HeadUpDisplay_cl::SetHp(uint32_t hp, uint32_t maxHp)
{
    if (static_cast<int32_t>(hp) == m_cachedHp && maxHp == m_cachedMaxHp) return;
    // Both caches are written before UpdateLowHpEffect, which works from them and not from the
    // arguments.
    m_cachedHp = static_cast<int32_t>(hp);
    m_cachedMaxHp = maxHp;
    InvokeHpStateInOrder("SetHp", VScaleformValueArg{VScaleformValue(hp), VScaleformValue(maxHp)});
    UpdateLowHpEffect();
}

void HeadUpDisplay_cl::UpdateLowHpEffect()
{
    bool wanted = false;
    const CMyPlayer* player = FindLocalPlayer();
    // A maximum of 0 never warns (and gives no division by it).
    if (player && !player->IsStatus(kStatusDead) && m_cachedMaxHp != 0)
    {
        // 350 of 1000 HP gives 35 and warns, 351 gives 35.1 and doesn't. The division is done in
        // float, since an integer one would give 0 below full HP.
        const float percent = static_cast<float>(m_cachedHp) / static_cast<float>(m_cachedMaxHp) * 100.0f;
        if (percent <= kLowHpPercent) wanted = GetHudOptionSwitches().lowHpWarning != 0;
    }
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    // The scene itself remembers whether the warning is on, as blur type 0. A blur of another type
    // counts as not shown, so it is left alone while no warning is wanted. Blur and sound switch
    // together, and only on a change.
    const bool shown = scene.GetCriticalShotedBlurType() == 0;
    if (wanted == shown) return;
    scene.ShowCriticalShotedBlur(wanted, 0);
    if (g_soundHost) g_soundHost->SetExhaustionSound(wanted);
}

// Only notes the key; the bubble is not removed inside the movie's own call.
void HeadUpDisplay_cl::OnSpeechBubbleRemove(const VOnExternalInterfaceCall& call)
{
    m_speechBubbleRemovals.push_back(call.m_pArgs[0].GetInt());
}

void HeadUpDisplay_cl::OnLoadLeagueIconComplete(const VOnExternalInterfaceCall& call)
{
    // The stat movie has the league icon of the plate it waited for: the renderer goes on and draws that plate.
    EntityHeadUpDisplayMgr& renderer = EntityHeadUpDisplayMgr::GetInstance();
    renderer.SetState(EntityHeadUpDisplayMgr::kReady);
    renderer.OnLeagueIconLoaded(call.m_pArgs[0].GetUInt());
}

// The state frame's leave button leaves the party, asking first as the party frame's own menu does.
void HeadUpDisplay_cl::OnClickHpStatePartyLeave(const VOnExternalInterfaceCall&)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    // The party comes before the force: a player in both leaves the party, and the force is not
    // tried even if the party frame isn't found.
    if (CParty::GetInstance().IsParty())
    {
        if (PartyDialog_cl* frame = panel->Find<PartyDialog_cl>()) frame->OnRightMenuSelect(PartyDialog_cl::kChoiceLeave);
        return;
    }
    if (!CForceMgr::GetInstance().IsInForce()) return;
    if (ForceDialog_cl* frame = panel->Find<ForceDialog_cl>()) frame->OnContextMenuClick(ForceDialog_cl::kChoiceLeave);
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
    // Say override 6 is on and type 2 is asked for: 2 is stored as the default and the movie hears
    // nothing. Clearing the override later calls back with 2, which is then drawn. Types above
    // kLastDefaultType skip this block and reach the movie even during an override.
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
    // Must be stored before the call below: when clearing, SetCrossHairType would still see the
    // old override and hold the default back.
    m_crossHairOverrideType = type;
    SetCrossHairType(type != 0 ? type : m_crossHairDefaultType);
}

void HeadUpDisplay_cl::StartInteractionGauge(uint32_t durationMs)
{
    InvokeMovie(kCrossHairClip, "SetProgressCircle", VScaleformValueArg{VScaleformValue(durationMs)});
    // This variant starts the sound again when it still plays.
    if (g_soundHost) g_soundHost->PlayActSound(kGaugeStartSound, kGaugeStartVariant);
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
    // Waits behind queued orders so that an older show or hide can't win over this one. Without an
    // updater or a clip, the request is lost.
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
        // Idle plates are left as they are, so showing the rest doesn't bring unused ones onto the
        // screen. A missing or non-boolean flag counts as idle.
        if (!plate.GetMember("bIsIdle", idle) || !idle.IsBool() || idle.GetBool()) continue;
        plate.SetDisplayVisible(visible);
    }
}

void HeadUpDisplay_cl::SetLeader(bool isLeader)
{
    InvokeHpStateInOrder("SetLeader", VScaleformValueArg{isLeader ? 1 : 0});
}

// Helpers and the player's own entry don't count: a party of the player and one helper gives no
// button by itself. The answer then rests on the force, which needs at least two members.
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

// The answer is taken at the moment of the call, so call this again whenever the party or force
// changes.
void HeadUpDisplay_cl::ShowPartyLeaveButton()
{
    InvokeMovie(kHpStateClip, "ShowPartyLeaveButton", VScaleformValueArg{HasPartyToLeave()});
}

// Built on the first call and shared from then on. The reference is writable, and
// UpdateLowHpEffect reads the switches through it each time it decides on the warning.
HudOptionSwitches& GetHudOptionSwitches()
{
    static HudOptionSwitches switches;
    return switches;
}
