/*
 * Keeps an item's record apart from the engine entities made of it for a wearer. The attach
 * methods build entities through MakeEntity and note the wearer in m_parent, which is not owned;
 * ReleaseResource drops both, while the record stays ready for the next attach. Copies and
 * assignments go through CopyRecord.
 */
#include "Platform/GamePlugin/CItem.h"

#include "Platform/Engine/VActionManager.h"
#include "Platform/GamePlugin/CAttachItem.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/GamePlugInCallbacks.h"
#include "Platform/GamePlugin/WeaponTrajectoryComponent.h"

V_IMPLEMENT_DYNCREATE(CAttachItem, VisBaseEntity_cl, &Vision::GetEngineModule())

CAttachItem::CAttachItem(const std::string& modelPath, const std::string& bone) : m_bone(bone)
{
    SetMesh(modelPath.c_str());
}

// Announces the entity's end to the entity-removed callbacks, unless its filed kind is negative.
// Handlers see an object already being destroyed, so they must not keep the pointer.
CAttachItem::~CAttachItem()
{
    if (m_filedKind < 0) return;
    VisCallback_cl& list = VGamePlugInCallbackManager::GetInstance().GetCallback(GamePlugInCallback::kEntityRemoved);
    VGamePlugInEntityRemovedDataObject removed(&list);
    removed.m_pEntity = this;
    removed.m_iKind = m_filedKind;
    list.TriggerCallbacks(&removed);
}

namespace
{
VSmartPtr<CAttachItem> MakeEntity(const std::string& modelPath, const char* bone, CMover& owner)
{
    VSmartPtr<CAttachItem> entity = new CAttachItem(modelPath, bone ? bone : "");
    entity->SetPosition(owner.GetPosition());
    entity->SetRotationMatrix(owner.GetRotationMatrix());
    entity->SetParent(&owner);
    return entity;
}
} // namespace

CItem::CItem() = default;

CItem::CItem(uint8_t type, uint32_t id, uint8_t upgrade, uint64_t serverId)
    : m_type(type), m_id(id), m_upgrade(upgrade), m_serverId(serverId)
{
}

CItem::CItem(const CItem& other)
{
    CopyRecord(other);
}

CItem& CItem::operator=(const CItem& other)
{
    // Without this test, assigning an item to itself would drop its own entities. Visibility,
    // health and the animation names are no part of the record, so the target keeps its own.
    if (this != &other)
    {
        ReleaseResource();
        CopyRecord(other);
    }
    return *this;
}

// Defined where CAttachItem is a complete type, which releasing the smart pointers needs.
CItem::~CItem() = default;

void CItem::CopyRecord(const CItem& other)
{
    m_type = other.m_type;
    m_id = other.m_id;
    m_upgrade = other.m_upgrade;
    m_serverId = other.m_serverId;
    m_fakeId = other.m_fakeId;
    m_modelPath = other.m_modelPath;
    m_originAnimPath = other.m_originAnimPath;
    m_animPath = other.m_animPath;
    m_animSetType = other.m_animSetType;
    m_setItem = other.m_setItem;
    m_options = other.m_options;
    // The row pointers are shared, not cloned, so the tables must outlive each copy.
    m_tblItem = other.m_tblItem;
    m_tblScript = other.m_tblScript;
}

void CItem::SetAnimPath(const std::string& path, int32_t animSetType)
{
    m_animPath = path;
    m_animSetType = animSetType;
}

void CItem::ReleaseResource()
{
    m_spEntity = nullptr;
    m_spSecondEntity = nullptr;
    m_promoSubItem.reset();
    m_subItem.reset();
    m_parent = nullptr;
    m_itemEffect = kNoEffect;
    m_effectAttachment.clear();
}

void CItem::WeaponAttach(CMover& owner, const char* bone, const std::string& animPath, bool twoHanded, bool,
                         const CItem* promotion)
{
    const char* hand = bone && *bone ? bone : kWeaponBone;
    m_animPath = animPath;
    m_spEntity = MakeEntity(m_modelPath, hand, owner);
    // Only the main entity gets trails. GetWeaponTrajectory numbers them in the order they are
    // added here.
    for (int32_t trail = 0; trail < WeaponTrajectoryComponent::kTrailCount; ++trail)
        m_spEntity->AddComponent(new WeaponTrajectoryComponent());
    m_spSecondEntity = twoHanded ? MakeEntity(m_modelPath, hand, owner) : nullptr;
    m_parent = &owner;
    if (promotion) SubWeaponAttach(owner, *promotion);
}

// The sub item is a copy with an entity of its own, so the promotion passed in may go away
// afterwards. It hangs on kWeaponBone, whichever bone the main weapon uses.
void CItem::SubWeaponAttach(CMover& owner, const CItem& promotion)
{
    m_promoSubItem = std::make_unique<CItem>(promotion);
    m_promoSubItem->m_spEntity = MakeEntity(promotion.GetModelPath(), kWeaponBone, owner);
    m_promoSubItem->m_parent = &owner;
}

void CItem::GenerateRenderingEntity(CMover& owner)
{
    m_spEntity = MakeEntity(m_modelPath, nullptr, owner);
    m_parent = &owner;
}

void CItem::AttachItem(CMover& owner, const char* bone, const char*, const char*, int32_t)
{
    m_spEntity = MakeEntity(m_modelPath, bone, owner);
    m_parent = &owner;
}

// The sub item takes this item's identity but its own model and animation. It is stored even when
// the model gave no mesh; the 0 returned is then the sign of it.
int32_t CItem::GenerateSubItem(const std::string& modelPath, const std::string& animPath, CMover& owner,
                               int32_t animSetType)
{
    auto sub = std::make_unique<CItem>(m_type, m_id, m_upgrade, m_serverId);
    sub->m_modelPath = modelPath;
    sub->m_originAnimPath = animPath;
    sub->SetAnimPath(animPath, animSetType);
    sub->m_spEntity = MakeEntity(modelPath, nullptr, owner);
    sub->m_parent = &owner;
    // Read before the move below, which leaves sub null.
    const bool made = sub->m_spEntity->HasMesh();
    m_subItem = std::move(sub);
    return made ? 1 : 0;
}

VisBaseEntity_cl* CItem::GetEntity() const
{
    return m_spEntity.GetPtr();
}

// Counts trajectory components and skips the others: with another component at index 0 and trails
// at 1 and 2, trail 1 is found at index 2.
WeaponTrajectoryComponent* CItem::GetWeaponTrajectory(int32_t trail) const
{
    if (!m_spEntity || trail < 0) return nullptr;
    int32_t seen = 0;
    for (int index = 0; index < m_spEntity->GetComponentCount(); ++index)
        if (auto* component = dynamic_cast<WeaponTrajectoryComponent*>(m_spEntity->GetComponent(index)))
            if (seen++ == trail) return component;
    return nullptr;
}

VisBaseEntity_cl* CItem::GetSecondEntity() const
{
    return m_spSecondEntity.GetPtr();
}

bool CItem::HasTransitionMachine() const
{
    return m_spEntity && !m_animPath.empty();
}

// The wish is recorded even without an entity; the promotion and sub items are not touched.
void CItem::ShowEntity(bool show, bool)
{
    m_visible = show;
    const uint32_t mask = show ? 0xFFFFFFFFu : 0u;
    if (m_spEntity) m_spEntity->SetVisibleBitmask(mask);
    if (m_spSecondEntity) m_spSecondEntity->SetVisibleBitmask(mask);
}

void CItem::ReloadRenderingEntity()
{
    ++m_reloads;
    // The mesh is changed on the existing entity, so its trails and parent stay.
    if (m_spEntity) m_spEntity->SetMesh(m_modelPath.c_str());
}

void CItem::AttachItemEffect(VCharacterParticleComponent*, int32_t handle, const std::string& attachment)
{
    m_itemEffect = handle;
    m_effectAttachment = attachment;
}

// An index out of range gives 0, which a stored option may also hold; GetOptionCount tells the two
// apart.
int32_t CItem::GetOptionValue(int32_t index) const
{
    if (index < 0 || index >= GetOptionCount()) return 0;
    return m_options[static_cast<size_t>(index)];
}
