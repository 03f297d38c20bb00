/*
 * Carries out what scripts ask of the game: delayed effects on named entities, messages, skill
 * deck changes, map moves and static mesh collision. A delayed effect is kept as a record in
 * m_behaviors while a panel timer carries its address; ExecuteObjectBehavior takes that address
 * back, plays the effect and drops the record. The other calls act at once, through the dialogs,
 * the skill list or the socket. The constructor publishes the helper through g_helper and as the
 * screen fade host, and the destructor withdraws both.
 */
#include "GameClient/Script/VGameHelper.h"

#include <algorithm>

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/SkillIdText.h"
#include "GameClient/Core/ParticleEffects.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Scene/GameCommonScene.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VHashString.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisStaticMeshInstance_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VDirectingOfEntityComponent.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/Physics/vHavokRigidBody.h"
#include "Platform/Sound/VFmodSoundObject.h"

namespace
{
// Refers to the helper without owning it. It is null until a helper has been constructed, so
// GetGameHelper can return null, whereas Instance builds one on demand.
VGameHelper* g_helper = nullptr;

constexpr uint32_t kLayerDefault = 20;
constexpr uint32_t kLayerKind2 = 24;
constexpr uint32_t kLayerKind3 = 25;
constexpr uint32_t kSubSystemShift = 5;
constexpr uint32_t kNoCollideSubSystemShift = 10;
constexpr float kExitCoverSeconds = 10.0f;
// A scheduled sound file plays at full volume, whatever the effect option says.
constexpr float kBehaviorWaveVolume = 1.0f;

std::u16string WideCut(const char* text, size_t length)
{
    std::u16string wide = OS::Utf8ToUtf16(text ? text : "");
    // The length counts UTF-16 units after the conversion, not bytes of the incoming UTF-8 text.
    if (wide.size() > length) wide.resize(length);
    return wide;
}

// The entity plays the named directing; an entity without a directing component is given one.
void PlayEntityDirecting(VisBaseEntity_cl& entity, const std::string& name)
{
    auto* directing = entity.GetComponentOfType<VDirectingOfEntityComponent>();
    if (!directing)
    {
        directing = new VDirectingOfEntityComponent;
        entity.AddComponent(directing);
    }
    directing->PlayDirect(name, -1);
}
} // namespace

// While it lives, the helper is also the characters' way to the screen fades.
VGameHelper::VGameHelper()
{
    g_helper = this;
    IScreenFadeHost::Install(this);
}

VGameHelper::~VGameHelper()
{
    // Each registration is cleared only if it still points to this helper, so one made later by
    // another object stays in place.
    if (g_helper == this) g_helper = nullptr;
    if (IScreenFadeHost::Get() == this) IScreenFadeHost::Install(nullptr);
}

VGameHelper& VGameHelper::Instance()
{
    static VGameHelper helper;
    return helper;
}

VGameHelper* GetGameHelper()
{
    return g_helper;
}

void VGameHelper::CoverPlaySceneScreen()
{
    if (GameCommonScene* play = CurrentPlayScene()) play->ShowBlackScreen(kExitCoverSeconds, VColorRef(0, 0, 0, 255));
}

void VGameHelper::SetObjectBehavior(int32_t type, const char* objectKey, const char* parameter, float delaySeconds)
{
    InGamePanel_cl* panel = GetInGamePanel();
    // Without a current in-game panel the request is dropped: no record is stored and nothing is
    // retried later.
    if (!IsInGamePanelCurrent() || !panel) return;
    const char* key = objectKey ? objectKey : "";
    LogicTimer* timer = panel->AddTimer(static_cast<int32_t>(VHashString::GetHash(key)), delaySeconds);
    timer->SetParameterFlag(InGamePanel_cl::kTimerHelperAction);
    // The record must be in the container before its address is taken. The timer keeps that
    // address, so the container must not move its elements when others are added or removed.
    m_behaviors.push_back({type, key, parameter ? parameter : ""});
    timer->SetCustomData(&m_behaviors.back());
}

void VGameHelper::ExecuteObjectBehavior(ObjectBehavior* record)
{
    if (!record) return;
    // The pointer is compared by address and not read until a match is found, so a record that was
    // already forgotten is simply ignored.
    const auto held = std::find_if(m_behaviors.begin(), m_behaviors.end(),
                                   [record](const ObjectBehavior& behavior) { return &behavior == record; });
    if (held == m_behaviors.end()) return;
    // The entity is searched for when the timer fires, not when the effect was scheduled. If it is
    // gone by then, nothing plays, but the record is still erased.
    if (VisBaseEntity_cl* entity = Vision::Game.SearchEntity(held->objectKey.c_str()))
        PlayObjectBehavior(*held, *entity);
    m_behaviors.erase(held);
}

void VGameHelper::PlayObjectBehavior(const ObjectBehavior& behavior, VisBaseEntity_cl& entity)
{
    // An unknown type does nothing, and neither does a rigid body type on an entity without that
    // component. Positions are read here, so an effect appears where the entity is now.
    switch (behavior.type)
    {
    case BT_Active_RigidBody:
    case BT_Deactive_RigidBody:
        if (auto* body = entity.GetComponentOfType<vHavokRigidBody>())
            body->SetActive(behavior.type == BT_Active_RigidBody);
        return;
    case BT_Play_VFX:
        CreateParticleEffect(behavior.parameter.c_str(), entity.GetPosition(), hkvVec3(0.0f, 0.0f, 0.0f));
        return;
    case BT_Play_EVENTFMOD:
        GameSoundSystem::GetInstance().PlayEventAt(GameSoundSystem::kProject, behavior.parameter.c_str(),
                                                   entity.GetPosition());
        return;
    case BT_Play_Object:
        PlayEntityDirecting(entity, behavior.parameter);
        return;
    case BT_Play_WAVEFMOD:
        if (VFmodSoundObject* sound =
                GameSoundSystem::GetInstance().PlayWave(behavior.parameter.c_str(), 0, kBehaviorWaveVolume))
        {
            // The position is set before Play, so the sound starts at the entity.
            sound->SetPosition(entity.GetPosition());
            sound->Play(0);
        }
        return;
    default:
        return;
    }
}

void VGameHelper::ForgetObjectBehavior(const ObjectBehavior* record)
{
    // Matches by address alone, so a null or already removed record changes nothing.
    m_behaviors.remove_if([record](const ObjectBehavior& behavior) { return &behavior == record; });
}

void VGameHelper::MessageBox(const char* text)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    MessageBoxRequest request;
    request.title = u"ScriptCall";
    request.text = WideCut(text, kMessageBoxLength);
    request.boxId = kMessageBoxId;
    // Both buttons end in this callback, which ignores its argument: the script is not told which
    // one was pressed.
    request.callback = [](int32_t) { return true; };
    request.button1 = u"OK";
    request.button2 = u"CANCEL";
    box->OpenMessageBox(std::move(request));
}

void VGameHelper::MessageToChat(const char* text)
{
    if (!GetInGamePanel()) return;
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        chat->AddMessage(WideCut(text, kChatLength), 0, nullptr, kChatChannel, kChatKind, nullptr);
}

// The entry goes into the skill list's decks, which the bar, the skill window and the deck request read: it is
// marked changed, so that the window's closing sends it.
void VGameHelper::SetSkillDect(int32_t set, int32_t key, const char* skillText)
{
    CMySkillList& skills = CMySkillList::GetInstance();
    const std::optional<int32_t> skillId = ParseDecimalSkillId(skillText);
    // Row 0 supplies the number of decks, the limit for set; key picks the row. With 2 decks, set
    // may be 0 or 1, and set 2 is refused and logged before anything is written.
    const auto decks = static_cast<int32_t>(skills.QuickRow(0).size());
    if (!skillId || set < 0 || set >= decks || key < 0 || key >= CMySkillList::kSkillSlotCount)
    {
        CDebugLog::GetInstance()->ShowLog(0, "VGameHelper::SetSkillDect>> refused set(%d) key(%d) skill(%s)", set, key,
                                          skillText ? skillText : "");
        return;
    }
    skills.QuickRow(key)[static_cast<size_t>(set)] = *skillId;
    skills.GetPendingSkillSlots()[static_cast<size_t>(key)].changed = true;
    CDebugLog::GetInstance()->ShowLog(1, "SetSkillDect : %d", *skillId);
    // The deck entry and its changed mark are already stored, so without a panel only the
    // redrawing is skipped.
    if (!GetInGamePanel()) return;
    if (auto* quick = FindDialog<QuickSlotDialog_cl>()) quick->RefreshSkillKey(key);
    if (auto* window = FindDialog<SkillDialog_cl>()) window->RefreshDeckIcons();
}

void VGameHelper::ExitMaze()
{
    // The screen is covered before the request is sent, so the black is up while the answer is
    // awaited; without a play scene the request still goes out.
    CoverPlaySceneScreen();
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_EXIT_MAZE_REQ(0, 0, 0, 1);
}

void VGameHelper::SkipInTutorial02()
{
    CPacketParser::GetInstance().GetSocket().SendSkipTutorial(GameWorldManager::s_currentWorldId);
}

void VGameHelper::EnterTutorial2()
{
    CoverPlaySceneScreen();
    CPacketParser::GetInstance().GetSocket().SendWorldMoveReq(kTutorial2Map, 0, 0);
}

uint32_t VGameHelper::StaticMeshCollisionFilter(int32_t kind, bool enable)
{
    // Disabling ignores the kind: layer 20 with 1 in the field at bit 5 and 1 in the field at bit
    // 10 gives 20 + 32 + 1024 = 1076. Enabled, kind 2 gives plain 24, and a kind outside 1 to 3
    // gives 0.
    if (!enable) return kLayerDefault | (1u << kSubSystemShift) | (1u << kNoCollideSubSystemShift);
    switch (kind)
    {
    case 1:
        return kLayerDefault;
    case 2:
        return kLayerKind2;
    case 3:
        return kLayerKind3;
    default:
        return 0;
    }
}

void VGameHelper::SetCollision_StaticMesh(VisStaticMeshInstance_cl* mesh, int32_t kind, bool enable)
{
    if (mesh) mesh->SetCollisionBitmask2(StaticMeshCollisionFilter(kind, enable));
}

int32_t VGameHelper::GetStaticSubMeshCount(const VisStaticMeshInstance_cl* mesh) const
{
    // A null mesh gives -1, which a script can tell from a mesh with 0 submeshes.
    return mesh ? mesh->GetSubmeshCount() : -1;
}

VisSurface_cl* VGameHelper::GetSurfaceByStaticMesh(VisStaticMeshInstance_cl* mesh, int32_t index) const
{
    return mesh ? mesh->GetSurface(index) : nullptr;
}
