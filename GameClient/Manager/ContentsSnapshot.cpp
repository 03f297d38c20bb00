#include "GameClient/GameObject/CPlayer.h"
#include "GameClient/GameObject/LocalPlayerView.h"
#include "GameClient/Manager/ContentsSnapshot.h"

#include "GameClient/GameObject/CDropObject.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/RandomRange.h"
#include "GameClient/Manager/DropObjectHandler.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Physics/vHavokCharacterController.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <memory>

namespace
{
constexpr float kSpread = 30.0f;
constexpr float kGroundSearch = 200.0f;
constexpr float kEtherNoticeRaise = 55.0f;
constexpr int32_t kEtherNoticeDrop = 30;

bool AppearsQuickly(const CDropObject& drop)
{
    return drop.IsSpecialKind() || drop.IsAutoPickup();
}

// The running ether total shows a little above the local player's head, when that point is on the screen.
void ShowEtherTotal(int32_t total)
{
    const CPlayer* player = LocalPlayerView::Player();
    InGamePanel_cl* panel = GetInGamePanel();
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    if (!player || !panel || !context) return;
    const vHavokCharacterController* capsule = player->GetPhysicsControl();
    const float height = (capsule ? capsule->GetCapsuleHeight() : 0.0f) + kEtherNoticeRaise;
    float x = 0.0f;
    float y = 0.0f;
    float depth = 0.0f;
    if (!context->Project2D(player->GetPosition() + hkvVec3(0.0f, 0.0f, height), x, y, depth)) return;
    panel->SetEtherInfo(total, x, static_cast<float>(static_cast<int32_t>(y) + kEtherNoticeDrop));
}
} // namespace

ContentsSnapshot& ContentsSnapshot::GetInstance()
{
    static ContentsSnapshot instance;
    return instance;
}

void ContentsSnapshot::Init()
{
}

void ContentsSnapshot::DeInit()
{
}

void ContentsSnapshot::SpawnDrops(const STDropListInfo& record)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    int32_t n = 0;
    for (const STDropInfo& entry : record.drops)
    {
        const hkvVec3 announced(entry.position[0], entry.position[1], entry.position[2]);
        DropObjectInfo info{.itemId = static_cast<uint32_t>(entry.itemId),
                            .count = static_cast<int16_t>(entry.itemCount),
                            .serial = static_cast<uint64_t>(entry.dropSerial),
                            .position = announced,
                            .value = static_cast<float>(entry.dropValue)};
        CDropObject* drop = objects->CreateDropObject(info);
        if (!drop) continue;
        drop->m_fAppearDelay = 0.1f + (AppearsQuickly(*drop) ? 0.03f : 0.1f) * static_cast<float>(n++);
        hkvVec3 landing = announced + hkvVec3(RandomFloatRange(-kSpread, kSpread), RandomFloatRange(-kSpread, kSpread), 0);
        GameWorldManager::GetInstance().GetGroundHeight(landing, kGroundSearch);
        drop->SetPosition(landing);
        drop->m_vLandingPos = landing;
        drop->m_uSourceKey = static_cast<uint32_t>(record.sourceId);
        // Each announced item is the first of a group of its own; the rest of the group stays empty.
        auto group = std::make_unique<DropGroup>();
        group->entries[0] = DropGroupEntry{.itemId = info.itemId,
                                           .amount = static_cast<uint16_t>(info.count),
                                           .serial = info.serial,
                                           .position = announced,
                                           .appearDelay = drop->m_fAppearDelay};
        drop->SetGroup(std::move(group), 0);
        drop->SetCreation();
        m_dropObjectHandler.Add(info.serial);
        CDebugLog::GetInstance()->ShowLog(1, "SpawnDrops>> drop(%llu) item(%u) x %d at (%.2f, %.2f, %.2f)",
                                          static_cast<unsigned long long>(info.serial), info.itemId, entry.itemCount,
                                          landing.x, landing.y, landing.z);
    }
}

void ContentsSnapshot::ShowPickupPop(uint64_t dropSerial)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    CDropObject* drop = objects ? objects->GetDropObject(dropSerial) : nullptr;
    if (!drop) return;
    CDebugLog::GetInstance()->ShowLog(1, "ShowPickupPop>> %s x %d", drop->GetName().c_str(),
                                      static_cast<int32_t>(drop->m_count));
    if (IsInGamePanelCurrent() && drop->GetItemRow() && drop->IsAutoPickup() && drop->GetID() == CDropObject::kEtherId)
        ShowEtherTotal(m_dropObjectHandler.AddEther(drop->m_count));
    drop->SetPickup();
    m_dropObjectHandler.QueueRemoval(dropSerial);
}
