/*
 * Turns drop announcements and pick-up answers into work for the drop handler and the UI host.
 * SpawnDrops wraps each announced item in its own block, lets the handler create the objects, then
 * finds each a landing spot and starts its creation; held boss announcements take the same path on
 * release. The landing search draws directions from a fan kept between calls and tests spots
 * against the drops the handler lists. Both pick-up answers find their drop by serial, do nothing
 * when it is gone, and can put it in the handler's removal queue, which a later tick works off.
 */
#include "GameClient/Manager/ContentsSnapshot.h"

#include "GameClient/GameObject/World/CDropObject.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/DropObjectHandler.h"
#include "GameClient/Manager/IContentsUiHost.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/Physics/vHavokAiModule.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace
{
constexpr float kScatter = 30.0f;
constexpr float kQuickDelayStep = 0.03f;
constexpr float kOrdinaryDelayStep = 0.1f;
constexpr float kFirstDelay = 0.1f;
constexpr int32_t kLandingAttempts = 32;
constexpr int32_t kNearAttempts = 15;
constexpr float kNearRadius = 180.0f;
constexpr float kFarRadius = 300.0f;
constexpr float kNavigationRange = 400.0f;
constexpr float kGroundRange = 100000.0f;
constexpr int32_t kFanSize = 16;
// Sixteen steps of 0.3926991 radians add up to about 6.283, one full turn, so this value and
// kFanSize change together.
constexpr float kFanStep = 0.3926991f;
constexpr int32_t kPortalFace = 2;
constexpr float kEtherNoticeRaise = 55.0f;
constexpr int32_t kEtherNoticeDrop = 30;
constexpr float kItemPopRaise = 50.0f;
constexpr int32_t kItemPopShowTime = 100;
constexpr size_t kItemPopTextLength = 64;
constexpr const char* kSoundProject = "Sounds/QM_Project";

bool IsCurrency(uint32_t itemId)
{
    return itemId == CDropObject::kGoldId || itemId == CDropObject::kSoulVapourId || itemId == CDropObject::kEtherId;
}

// A missing table, item row or classification row reads as false, so an unknown item spawns as an
// ordinary drop.
bool IsAutoPickupItem(uint32_t itemId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables ? tables->GetItem(itemId) : nullptr;
    const tb_Item_Classify* classify = item ? tables->FindItemClassify(item->Item_Classify) : nullptr;
    return classify && classify->autoPickup == 1;
}

// "name x count", or the name alone.
std::u16string CountedName(const std::u16string& name, int32_t count, bool alone)
{
    return alone ? name : name + u" x " + OS::Utf8ToUtf16(std::to_string(count));
}

// The local player's position raised by its capsule height and more, on the screen.
bool ProjectAbovePlayer(float raise, float& x, float& y)
{
    const CPlayer* player = LocalPlayerView::Player();
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    if (!player || !context) return false;
    float depth = 0.0f;
    const float height = player->GetHavokCapsuleHeight() + raise;
    return context->Project2D(player->GetPosition() + hkvVec3(0.0f, 0.0f, height), x, y, depth);
}

void ShowItemPop(IContentsUiHost& host, const CDropObject& drop)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = drop.GetItemRow();
    const tb_item_script* script = tables && item ? tables->FindItemScript(item->Item_Script_ID) : nullptr;
    // From here on item is non-null too, because a script is only looked up through it; the grade
    // read below relies on that.
    if (!script) return;
    std::u16string text = CountedName(script->itemName, drop.m_count, drop.m_count < 2);
    if (text.size() > kItemPopTextLength) text.resize(kItemPopTextLength);
    float x = 0.0f;
    float y = 0.0f;
    if (!ProjectAbovePlayer(kItemPopRaise, x, y)) return;
    host.SetDropItemInfo(script->iconName + u".png", text, x, y, kItemPopShowTime, item->grade, 0);
}
} // namespace

IContentsUiHost* ContentsSnapshot::GetUiHost() const
{
    static bool s_reported = false;
    // Logged once per run, however often the missing host is asked for. The null still goes to the
    // caller, which has to test it.
    if (!m_uiHost && !s_reported)
    {
        s_reported = true;
        CDebugLog::GetInstance()->ShowLog(1, "ContentsSnapshot>> no dialogs bound: the drops show nothing there");
    }
    return m_uiHost;
}

void ContentsSnapshot::Init()
{
    m_dropObjectHandler.Init();
}

void ContentsSnapshot::DeInit()
{
    m_dropObjectHandler.DeInit();
}

void ContentsSnapshot::SpawnDrops(const STDropListInfo& record)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    // Without a local player the announcement is discarded, not kept for later. firsts.front()
    // further down needs at least one entry.
    if (!objects || !objects->GetMyPlayer() || record.drops.empty()) return;
    std::vector<std::unique_ptr<DropGroup>> blocks;
    int32_t burst = 0;
    for (const STDropInfo& entry : record.drops)
    {
        const auto itemId = static_cast<uint32_t>(entry.itemId);
        const bool quick = IsCurrency(itemId) || IsAutoPickupItem(itemId);
        hkvVec3 position(entry.position[0], entry.position[1], entry.position[2]);
        if (quick)
        {
            // rand() % 61 gives 0 to 60, so each axis shifts by a whole number from -30 to 30. The
            // height stays as announced.
            position.x += static_cast<float>(std::rand() % 61) - kScatter;
            position.y += static_cast<float>(std::rand() % 61) - kScatter;
        }
        auto block = std::make_unique<DropGroup>();
        // burst counts items of both kinds, but the step depends on the item's own kind. The third
        // item (burst 2) waits 2 * 0.03 + 0.1 = 0.16 as a currency or automatic item and 2 * 0.1 +
        // 0.1 = 0.3 as an ordinary one.
        block->entries[0] = DropGroupEntry{.itemId = itemId,
                                           .amount = static_cast<uint16_t>(entry.itemCount),
                                           .serial = static_cast<uint64_t>(entry.dropSerial),
                                           .position = position,
                                           .appearDelay = static_cast<float>(burst) *
                                                              (quick ? kQuickDelayStep : kOrdinaryDelayStep) +
                                                          kFirstDelay};
        blocks.push_back(std::move(block));
        ++burst;
    }
    // The blocks move into their drops: keep what the landing step needs.
    std::vector<DropGroupEntry> firsts;
    for (const auto& block : blocks)
        firsts.push_back(block->entries[0]);
    // The objects have to exist before the landing step, which finds them by serial.
    m_dropObjectHandler.CreateDrops(std::move(blocks), record.bossDrop != 0);

    const hkvVec3& jackpotAt = firsts.front().position;
    IContentsUiHost* host = GetUiHost();
    // Null unless the in-game panel is current: the jackpot's effect and sound need only a host,
    // its notice needs the panel as well.
    IContentsUiHost* panel = host && host->IsInGamePanelCurrent() ? host : nullptr;
    if (record.jackpotItemId == static_cast<int32_t>(CDropObject::kGoldId))
    {
        if (host)
        {
            host->CreateParticleEffect("FXs/Common/Drop_Gold_Start02.vpfx", jackpotAt);
            host->PlaySoundEventAt(kSoundProject, "/Common/Item_Act/Item_Jackpot_Gold", jackpotAt);
        }
        if (panel) panel->SetJackPotInfo(0, record.jackpotValue);
    }
    else if (record.jackpotItemId == static_cast<int32_t>(CDropObject::kEtherId))
    {
        if (host) host->PlaySoundEventAt(kSoundProject, "/Common/Item_Act/Item_Jackpot_Ether", jackpotAt);
        if (panel) panel->SetJackPotInfo(1, record.jackpotValue);
    }

    for (const DropGroupEntry& first : firsts)
    {
        // Spots are searched one drop at a time: the m_vLandingPos written below is what
        // IsDropNear measures, so the next search takes this spot into account.
        const hkvVec3 landing = FindLandingPosition(first.position);
        CDropObject* drop = objects->GetDropObject(first.serial);
        // No object exists when its creation was turned down, for instance for item id 0; the rest
        // of the burst goes on.
        if (!drop) continue;
        drop->SetPosition(landing);
        drop->m_vLandingPos = landing;
        // RemoveDropsOfOwner later compares this key with its owner id.
        drop->m_uSourceKey = static_cast<uint32_t>(record.sourceId);
        m_dropObjectHandler.StartCreation(first.serial);
        CDebugLog::GetInstance()->ShowLog(1, "SpawnDrops>> drop(%llu) item(%u) x %d at (%.2f, %.2f, %.2f)",
                                          static_cast<unsigned long long>(first.serial), first.itemId,
                                          static_cast<int32_t>(drop->m_count), landing.x, landing.y, landing.z);
    }
}

void ContentsSnapshot::HoldBossDrops(const STDropListInfo& record)
{
    m_heldBossDrops.push_back(record);
    m_bossDropsHeld = true;
}

void ContentsSnapshot::ReleaseBossDrops()
{
    if (!m_bossDropsHeld) return;
    // The list is moved out and the flag lowered before spawning, so a record held in the meantime
    // would start a new list instead of changing the one being walked.
    const std::vector<STDropListInfo> held = std::move(m_heldBossDrops);
    m_heldBossDrops.clear();
    m_bossDropsHeld = false;
    for (const STDropListInfo& record : held)
        SpawnDrops(record);
}

// Draws without putting back: 16 calls use up 16 different directions before a fan with a new
// random start is made. What is left carries over to the next drop, which spreads neighbouring
// drops around.
float ContentsSnapshot::TakeDropAngle()
{
    if (m_dropAngles.empty())
    {
        const auto start = static_cast<float>(std::rand() % 360 - 180);
        for (int32_t k = 1; k <= kFanSize; ++k)
            m_dropAngles.push_back(start + static_cast<float>(k) * kFanStep);
    }
    const size_t pick = static_cast<size_t>(std::rand()) % m_dropAngles.size();
    const float angle = m_dropAngles[pick];
    m_dropAngles.erase(m_dropAngles.begin() + static_cast<std::ptrdiff_t>(pick));
    return angle;
}

hkvVec3 ContentsSnapshot::FindLandingPosition(const hkvVec3& origin)
{
    const vHavokAiModule& navigation = vHavokAiModule::GetInstance();
    for (int32_t attempt = 1; attempt <= kLandingAttempts; ++attempt)
    {
        const float angle = TakeDropAngle();
        const float radius = attempt <= kNearAttempts ? kNearRadius : kFarRadius;
        hkvVec3 candidate = origin + hkvVec3(std::sin(angle) * radius, std::cos(angle) * radius, 0.0f);
        if (!navigation.GetHeight(candidate, kNavigationRange)) continue;
        // The push has to come first because it moves the candidate. A pushed point is taken as it
        // is; only a point outside the portal boxes goes on to the spacing test.
        if (PushOutOfEventBoxes(candidate) || !m_dropObjectHandler.IsDropNear(candidate, kLandingSpacing))
            return candidate;
    }
    // The query works on a copy, so the last fallback can return the origin unchanged.
    hkvVec3 grounded = origin;
    if (GameWorldManager::GetInstance().GetGroundHeight(grounded, kGroundRange)) return grounded;
    CDebugLog::GetInstance()->ShowLog(1, ">> Drop Position Search failed.");
    return origin;
}

bool ContentsSnapshot::PushOutOfEventBoxes(hkvVec3& point) const
{
    for (const VEventBox* box : VGamePlugInSceneManager::GetInstance().GetSortedEventBoxes(VEventBox::kPortal))
    {
        if (!box->IsInside(point)) continue;
        const VEventBox::FacePlane plane = box->GetFacePlane(kPortalFace);
        // Distance to the face plane; the normal is taken to have length one and to point out of
        // the box. A point 40 inside the face with rand() % 21 = 5 moves 40 + 15 = 55 and ends 15
        // beyond it.
        const float inside = std::fabs(plane.normal.dot(point) + plane.distance);
        point += plane.normal * (inside + static_cast<float>(std::rand() % 21 + 10));
        return true;
    }
    return false;
}

void ContentsSnapshot::OnPickupFailed(uint64_t dropSerial, uint32_t result)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    CDropObject* drop = objects ? objects->GetDropObject(dropSerial) : nullptr;
    if (!drop) return;
    drop->ClearPickupRequest();
    if (result != kPickupGoneResult) return;
    // RemoveFinishedDrops passes over drops without this flag, so queueing alone would leave the
    // drop on the ground.
    drop->SetObjectFlag(CDropObject::kFlagPickupDone);
    m_dropObjectHandler.QueueRemoval(dropSerial);
}

void ContentsSnapshot::ShowPickupPop(uint64_t dropSerial)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    CDropObject* drop = objects ? objects->GetDropObject(dropSerial) : nullptr;
    if (!drop) return;
    CDebugLog::GetInstance()->ShowLog(1, "ShowPickupPop>> %s x %d", drop->GetName().c_str(),
                                      static_cast<int32_t>(drop->m_count));
    if (IContentsUiHost* host = GetUiHost(); host && host->IsInGamePanelCurrent())
    {
        const std::u16string itemText = CountedName(OS::Utf8ToUtf16(drop->GetName()), drop->m_count,
                                                    drop->IsAutoPickup() || drop->m_count < 2);
        if (drop->GetID() != CDropObject::kGoldId) host->PostPickupLine(itemText);
        float x = 0.0f;
        float y = 0.0f;
        // Automatic items other than ether show no notice above the player, and a drop without an
        // item row shows neither kind.
        if (drop->GetItemRow() && drop->IsAutoPickup())
        {
            if (drop->GetID() == CDropObject::kEtherId)
            {
                // Added before the projection, so the amount is counted even when the notice
                // cannot be placed on the screen.
                const int32_t total = m_dropObjectHandler.AddEther(drop->m_count);
                if (ProjectAbovePlayer(kEtherNoticeRaise, x, y))
                    host->SetEtherInfo(total, x, static_cast<float>(static_cast<int32_t>(y) + kEtherNoticeDrop));
            }
        }
        else if (drop->GetItemRow())
            ShowItemPop(*host, *drop);
        host->PlayActSound("Item_Get_Pop", 4);
    }
    // Stands outside the panel check, so a granted drop is taken away also when nothing can be
    // shown. Its queue entry waits until the drop carries kFlagPickupDone.
    drop->SetPickup();
    m_dropObjectHandler.QueueRemoval(dropSerial);
}
