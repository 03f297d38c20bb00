/*
 * Creates, hands out and destroys the feature managers listed in FeatureManagers.inc. That list is
 * expanded into the slot enum, the table of create and destroy functions and each manager's
 * GetInstance, so a slot number is also its table row. GetInstance goes through Get, which returns
 * a live object without locking and otherwise enters CreateFor, where Create fills every empty
 * slot under the lock. The lock is recursive because constructors and destructors may ask for
 * other managers on the same thread.
 */
#include "GameClient/System/FeatureManagerRegistry.h"

#include "GameClient/Manager/AchievementProgressManager.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CAttendanceCheckManager.h"
#include "GameClient/Manager/CBattleOperationManager.h"
#include "GameClient/Manager/CBoosterEffectManager.h"
#include "GameClient/Manager/CChatCommandManager.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/CCustomerGradeMgr.h"
#include "GameClient/Manager/CDailyMissionMgr.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CGameItemUseInfoManager.h"
#include "GameClient/Manager/CGameNavigatorManager.h"
#include "GameClient/Manager/CItemExchangeManager.h"
#include "GameClient/Manager/CItemNameAutoCompleteManager.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/CMyRoomNoticeManager.h"
#include "GameClient/Manager/CMySocketManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/CRaidOpenTimeManager.h"
#include "GameClient/Manager/CRankingManager.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Manager/CSoulMetryMgr.h"
#include "GameClient/Manager/CTitleList.h"
#include "GameClient/Manager/CWeeklyMissionManager.h"
#include "GameClient/Manager/CWorldEventManager.h"
#include "GameClient/Manager/CWorldModeManager.h"
#include "GameClient/Manager/ContentsAdapter.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "Platform/Engine/KeptInstance.h"

#include <cstdio>
#include <cstdlib>

namespace
{
struct ManagerRow
{
    std::string_view name;
    void* (*create)();
    void (*destroy)(void*);
};

template <class Type> void* CreateManager()
{
    return new Type();
}

// The pointer must have come from CreateManager of the same Type, since a void pointer carries no
// type to check; each table row pairs the two.
template <class Type> void DestroyManager(void* object)
{
    delete static_cast<Type*>(object);
}

constexpr ManagerRow kManagerRows[] = {
#define QM_FEATURE_MANAGER(Type) {#Type, CreateManager<Type>, DestroyManager<Type>},
#include "GameClient/System/FeatureManagers.inc"
#undef QM_FEATURE_MANAGER
};
static_assert(std::size(kManagerRows) == FeatureManagerRegistry::kSlotCount);

// Does no range check: Slot::Count gives kSlotCount, one past the last row, which NameOf and
// IsAlive test for before indexing.
size_t IndexOf(FeatureManagerRegistry::Slot slot)
{
    return static_cast<size_t>(slot);
}
} // namespace

#define QM_FEATURE_MANAGER(Type)                                                                                       \
    Type& Type::GetInstance()                                                                                          \
    {                                                                                                                  \
        return *static_cast<Type*>(FeatureManagerRegistry::GetInstance().Get(FeatureManagerRegistry::Slot::Type));     \
    }
#include "GameClient/System/FeatureManagers.inc"
#undef QM_FEATURE_MANAGER

FeatureManagerRegistry& FeatureManagerRegistry::GetInstance()
{
    return KeptInstance<FeatureManagerRegistry>::Get();
}

std::string_view FeatureManagerRegistry::NameOf(Slot slot)
{
    return IndexOf(slot) < kSlotCount ? kManagerRows[IndexOf(slot)].name : std::string_view{};
}

FeatureManagerRegistry::~FeatureManagerRegistry()
{
    DestroyAll();
}

void FeatureManagerRegistry::CreateAll()
{
    for (size_t index = 0; index < kSlotCount; ++index)
        Get(static_cast<Slot>(index));
}

void FeatureManagerRegistry::DestroyAll()
{
    std::lock_guard guard(m_lock);
    // Clearing here makes DestructionOrder describe this run alone. A manager created again by
    // another's destructor is destroyed again and then appears in it twice.
    m_destroyed.clear();
    // A destructor that asks a manager destroyed before it would create it again: destroy from the back until
    // nothing is left alive.
    while (!m_created.empty())
    {
        const Slot slot = m_created.back();
        m_created.pop_back();
        // The slot is emptied before the destructor runs, so a lookup made meanwhile is not given
        // the object that is being destroyed.
        void* object = m_objects[IndexOf(slot)].exchange(nullptr);
        kManagerRows[IndexOf(slot)].destroy(object);
        m_destroyed.push_back(slot);
    }
}

bool FeatureManagerRegistry::IsAlive(Slot slot) const
{
    return IndexOf(slot) < kSlotCount && m_objects[IndexOf(slot)].load(std::memory_order_acquire) != nullptr;
}

std::vector<FeatureManagerRegistry::Slot> FeatureManagerRegistry::CreationOrder() const
{
    std::lock_guard guard(m_lock);
    return m_created;
}

void* FeatureManagerRegistry::CreateFor(Slot slot)
{
    std::lock_guard guard(m_lock);
    // The first manager asked for brings the others with it, so the order is the rows' whoever asks first. A
    // constructor that asks for a later manager has that one created first; the creation order records it.
    for (size_t index = 0; index < kSlotCount; ++index)
    {
        // Managers under construction are skipped, or a nested request would construct them a
        // second time. With three rows, if the constructor of row 0 asks for row 2, the nested
        // pass skips 0 and creates 1 and then 2; row 0 finishes last. The recorded order is 1, 2,
        // 0, and destruction runs 0, 2, 1.
        if (!m_constructing[index]) Create(static_cast<Slot>(index));
    }
    void* object = m_objects[IndexOf(slot)].load(std::memory_order_acquire);
    if (!object)
    {
        // Only a constructor that asks for its own manager gets here: a fault of the program, not of its data.
        std::fprintf(stderr, "FeatureManagerRegistry::Get>> %.*s asked for while it is constructed\n",
                     static_cast<int>(NameOf(slot).size()), NameOf(slot).data());
        std::abort();
    }
    return object;
}

void FeatureManagerRegistry::Create(Slot slot)
{
    const size_t index = IndexOf(slot);
    // A nested pass may already have filled this slot by the time the outer loop reaches it.
    if (m_objects[index].load(std::memory_order_acquire)) return;
    m_constructing[index] = true;
    void* created = kManagerRows[index].create();
    m_constructing[index] = false;
    // Published only after the constructor has returned. The release store pairs with the acquire
    // load in Get, so another thread that sees the pointer also sees the finished object.
    m_objects[index].store(created, std::memory_order_release);
    // Recorded after construction, so managers created during the constructor stand earlier in the
    // list and are destroyed later than this one.
    m_created.push_back(slot);
}
