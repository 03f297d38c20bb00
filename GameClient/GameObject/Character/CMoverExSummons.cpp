// The monsters a character summons through its action data, which stay with it (they fade and go with it), and the
// record-card objects a character calls up.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/GameObject/World/CAkashicObject.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/EntityVisibility.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Manager/SummonMonsterManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"

namespace
{
constexpr float kSummonGroundProbe = 2000.0f;
constexpr float kSummonGroundProbeSecond = 200.0f;
constexpr int32_t kInteractionSummonKind = 2;

// The fields of a summon trigger by their meaning.
struct SummonFields
{
    // Only a reference is held, so the trigger must outlive this view of it.
    const SummonMonsterTrigger& t;
    // The alpha the summon fades to; 0 means it is to disappear, and PrepareSummon then does not
    // reveal it first.
    float TargetAlpha() const { return t.m_fScale[0]; }
    float FadeTime() const { return t.m_fScale[1]; }
    int32_t MonsterId() const { return t.m_nMonsterId; }
    const char* ActionName() const { return t.m_aText[0].c_str(); }
    // Relative to the owner's facing; SummonByTrigger turns it by a yaw before adding it to the
    // owner's position.
    hkvVec3 Offset() const { return {t.m_fValue[0], t.m_fValue[1], t.m_fValue[2]}; }
    int32_t SummonKey() const { return t.m_aValue[2]; }
    uint8_t Setting() const { return t.m_aByte[2]; }
    uint8_t Follow() const { return t.m_aByte[4]; }
    float HandedFloat() const { return t.m_fValue[5]; }
    int32_t HandedInt() const { return t.m_nRepeatCount; }
    int32_t SkillId() const { return t.m_aValue[4]; }
};

// Runs on a newly created summon as well as on one found again by its key, so it overwrites what
// an earlier trigger left behind.
void PrepareSummon(CMoverEx& owner, CMoverEx& summon, const SummonMonsterTrigger& trigger, int32_t flags)
{
    const SummonFields fields{trigger};
    const bool ownerVisible = owner.GetVisibleBitmask() != 0;
    // Actions still queued from the summon's previous sequence must not fire into the new one.
    summon.ClearActionBuffer();
    if (!ownerVisible)
        summon.SetVisiblePlayer(0);
    else if (fields.TargetAlpha() != 0.0f)
    {
        summon.SetVisibleBitmask(EntityVisibility::kAllContexts);
        // Starting from 0 lets the fade at the end run from nothing up to the target alpha. With a
        // target of 0 this branch is skipped and the fade starts from the alpha the summon has
        // now.
        summon.SetAlpha(0.0f);
        if (auto* particles = summon.GetComponentOfType<VCharacterParticleComponent>()) particles->SetVisible(true);
    }
    // If the owner has no action, the summon keeps the one it had.
    if (owner.CurrentAction().GetCurAction()) summon.CurrentAction().SetCurAction(owner.CurrentAction().GetCurAction());
    summon.Stance().SetWeaponSetIndex(owner.GetWeaponSetIndex());
    summon.Summons().SetTurnWithOwner((flags & CharacterSummons::kSummonTurnWithOwner) != 0);
    // A skill takes precedence over a named sequence: with both set, the name is ignored.
    if (fields.SkillId() > 0)
        summon.SendMoverMessage(1, 1.0f);
    else if (fields.ActionName()[0] != '\0')
    {
        summon.PlaySequenceByName(fields.ActionName(), 1);
        summon.SetCurrentSequenceFlags(0);
        summon.SetAnimSpeed(owner.GetAnimSpeed());
        summon.SendMoverMessage(1, 1.0f);
    }
    // Written on each pass: a trigger without a monster id, or without the flag, clears an owner
    // remembered earlier.
    summon.Summons().SetOwnerID(
        fields.MonsterId() > 0 && (flags & CharacterSummons::kSummonRememberOwner) ? owner.GetID() : kNoObjectID);
    if (auto* monster = dynamic_cast<CMonster*>(&summon))
    {
        monster->m_summon.handedInt = 0;
        monster->m_summon.handedFloat = fields.HandedFloat();
        monster->m_summon.handedInt = fields.HandedInt();
        monster->SetSummonSetting(fields.Setting());
        monster->m_summon.follow = fields.Follow();
        monster->m_summon.followOffset = fields.Offset();
        // Only the exact values 1 and 0 decide; a target such as 0.5 leaves the flag as it was.
        if (fields.TargetAlpha() == 1.0f)
            monster->m_summon.fadeAway = 0;
        else if (fields.TargetAlpha() == 0.0f)
            monster->m_summon.fadeAway = 1;
    }
    // The skill is started here only in the local simulation; otherwise only the message above has
    // been sent for it.
    if (fields.SkillId() > 0 && IsLocalSimulation())
    {
        summon.SetCurSkillTableIdx(fields.SkillId());
        summon.StartSkillAction(fields.SkillId(), 0);
    }
    if (auto* monster = dynamic_cast<CMonster*>(&summon)) monster->RemoveTargetPlate();
    if (ownerVisible)
        summon.Fade().SetAlphaFade(summon.GetAlpha(), fields.TargetAlpha(), fields.FadeTime(),
                                   CharacterSummons::kSummonFadeKind);
    // Comes last so that it overrides the visibility set above while a cut-scene plays.
    if (g_Process.IsCutScenePlaying()) summon.SetVisiblePlayer(0);
}
} // namespace

// The summon key decides between creating and reusing. A first trigger with a key and a monster id
// creates the monster, a later one with the same key and an id moves it, and one with the key and
// id 0 only prepares it again where it stands.
void CMoverEx::SummonByTrigger(const SummonMonsterTrigger& trigger, int32_t flags)
{
    const SummonFields fields{trigger};
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    const uint32_t known = m_summons.FindSummon(static_cast<uint32_t>(fields.SummonKey()));
    // If the remembered id no longer leads to a monster, this is null and a new one is summoned
    // under the same key.
    CMoverEx* summon = known != kNoObjectID ? objects->GetMonster(known) : nullptr;
    if (!summon)
    {
        // Nothing to reuse and no monster named, so the trigger does nothing.
        if (fields.MonsterId() == 0) return;
        hkvVec3 position = GetPosition() + RotatedAboutUp(fields.Offset(), GetOrientationYaw());
        CMonster* created = SummonMonsterManager::GetInstance().Summon(
            fields.SummonKey(), GetCharacterKind(), static_cast<uint32_t>(fields.MonsterId()), position, *this);
        if (!created) return;
        // The new position is applied only if ground was found; otherwise the monster stays where
        // it was created.
        if ((flags & CharacterSummons::kSummonDropToGround) &&
            CheckLandZPos(position, kSummonGroundProbe, kSummonGroundProbeSecond))
            created->SetPosition_ForLua(position);
        created->Display().SetPreviewModel(m_display.IsPreviewModel());
        created->Identity().SetLocalControl(0);
        created->SetDestYawMode(m_turn.GetDestYaw(), 0);
        created->SetCollisionEnable(0);
        created->SendMoverMessage(1, 0.0f);
        created->SetLocationState(LOCATION_LOCKED);
        // Recorded under the key so that the next trigger with it finds this monster instead of
        // summoning another.
        m_summons.AddSummon(static_cast<uint32_t>(fields.SummonKey()), created->GetID());
        InterActionManager::GetInstance().RemoveEntity(created, kInteractionSummonKind);
        summon = created;
    }
    else if (fields.MonsterId() > 0)
    {
        // A summon being moved is placed by the yaw the owner is turning to, while a new one is
        // placed by the owner's present orientation.
        hkvVec3 position = GetPosition() + RotatedAboutUp(fields.Offset(), m_turn.GetDestYaw());
        if (flags & CharacterSummons::kSummonDropToGround)
            CheckLandZPos(position, kSummonGroundProbe, kSummonGroundProbeSecond);
        summon->SetPosition_ForLua(position);
        summon->SetDestYawMode(m_turn.GetDestYaw(), 2);
    }
    PrepareSummon(*this, *summon, trigger, flags);
}

// A character that goes: the summon pool lets go of what it summoned (keeping the first of each id hidden for the next
// summoner), and the summons the pool does not keep are destroyed with it.
void CMoverEx::ReleaseSummonsOfDestroyed()
{
    SummonMonsterManager& pool = SummonMonsterManager::GetInstance();
    // Must come before the loop, which asks the pool what it still holds after letting go.
    pool.Release(GetCharacterKind(), *this);
    // What the pool still holds is hidden for the next summoner, or was handed to another summoner already.
    if (CObjectMng* objects = CObjectMng::GetInstance())
        for (const auto& [key, id] : m_summons.GetSummons())
            if (!pool.HoldsMonster(id)) objects->DestroyMonster(id);
    // The list holds only ids, which mean nothing to this character once the monsters are released
    // or destroyed.
    m_summons.ClearSummons();
}

// ---- record cards ----

// Calls up the record-card object of the character's card data beside it; the offset is turned by the yaw in place, and
// id 0 takes the next client-side id.
void CMoverEx::SummonAkashicObject(float alpha, float fadeTime, hkvVec3& offset, float yaw, int32_t, int32_t id)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!m_summons.GetRecordCard() || !objects) return;
    // Writes back into the caller's vector: passing the same variable twice with a yaw of 90
    // leaves it turned by 180, so fill it anew for each call.
    offset = RotatedAboutUp(offset, yaw);
    // Takes the counter's present value and moves it on by one; an id given by the caller leaves
    // the counter alone.
    if (id == 0) id = CMover::m_sCreateMonsterID++;
    CAkashicObject* card = objects->CreateAkashicObject(GetPosition() + offset, static_cast<uint32_t>(id),
                                                        m_summons.GetRecordCard()->id, nullptr);
    if (!card) return;
    card->Identity().SetLocalControl(0);
    card->SetCollisionEnable(0);
    card->SetNation(GetNation());
    card->SetDestYawMode(yaw, 1);
    // Set along with the destination yaw, so the card already faces its way when its skill starts.
    card->SetYaw(yaw);
    card->StartSkillAction(static_cast<int32_t>(m_summons.GetRecordCard()->skillId), 0);
    // The link goes both ways: the card knows its holder, and the character keeps the card's id
    // below, where a later card replaces it.
    card->Summons().SetRecordCardHolderID(GetID());
    card->Fade().SetAlphaFade(0.0f, alpha, fadeTime, 1);
    m_summons.SetRecordCardObjectID(card->GetID());
    card->SendMoverMessage(1, 0.0f);
    if (g_Process.IsCutScenePlaying()) card->SetVisiblePlayer(0);
}
