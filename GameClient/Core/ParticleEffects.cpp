/*
 * Creates particle effects in two stages. CreateParticleEffect loads the file by name, sets its
 * flags and hands it to CreateCheckedParticleEffect, which picks a detail level, applies the count
 * and distance tests and tunes the fading of the new instance's groups. Distances are measured
 * from the main view's camera, and the cull distance comes from the system options at the moment
 * of creation, so a later option change does not retune effects made here.
 */
#include "GameClient/Core/ParticleEffects.h"

#include "Platform/GamePlugin/DecalParticleComponent.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/VString.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/GamePlugin/SystemOption.h"

#include <algorithm>
#include <string>

namespace
{
// Distances below nearLimit get detail 0, those below farLimit detail 1, the rest detail 2. The
// first row's nearLimit of 0 means that level never yields detail 0, since a distance is not
// negative.
struct DetailLimits
{
    float nearLimit;
    float farLimit;
};
constexpr DetailLimits kDetailLimits[] = {{0.0f, 1500.0f}, {1500.0f, 2500.0f}, {2000.0f, 4000.0f}};
constexpr uint16_t kEffectFileFlags = 0x0F00;

hkvVec3 MainViewCameraPosition()
{
    const VisContextCamera_cl* camera = VisRenderContext_cl::GetMainRenderContext()->GetCamera();
    return camera ? camera->GetPosition() : hkvVec3();
}

float CullDistance()
{
    const SystemOption& options = SystemOption::GetInstance();
    // The stricter of the two options wins, so particles are not kept beyond the range set for
    // objects.
    return std::min(options.GetParticleVisibilityValue(), options.GetObjectVisibilityValue());
}

// Whether the lower-cased descriptor name holds the whole word "decal" after its first character.
bool NamesADecal(const std::string& descriptorName)
{
    VString name(descriptorName.c_str());
    name.ToLower();
    return name.FindWholeWord("decal") > 0;
}

// Fades the group out towards the cull distance; true when the effect needs a decal component.
bool TuneGroup(VisParticleGroup_cl& group, float cullDistance)
{
    group.SetFadeMode(2);
    if (VisParticleVisibility* visibility = group.GetVisibility())
    {
        group.SetCustomFadeRange(visibility->fadeStart, cullDistance);
        // A preset distance other than 0 takes precedence over the cull distance, even when it is
        // larger.
        visibility->farDistance = visibility->presetDistance != 0.0f ? visibility->presetDistance : cullDistance;
        // Clears the three bits of 0xE0 and sets just 0x40 among them; the other flags keep their
        // values.
        visibility->flags = (visibility->flags & ~0xE0u) | 0x40u;
    }
    return !group.GetDescriptorName().empty() && NamesADecal(group.GetDescriptorName());
}
} // namespace

int32_t GetParticleDetailIndex(float distance, int32_t particleVisibility)
{
    // The clamp keeps the index inside the table: -1 uses the first row, 7 the last. At level 1, a
    // distance of 2000 gives 1 and 2500 already gives 2.
    const DetailLimits& limits = kDetailLimits[std::clamp(particleVisibility, 0, 2)];
    if (distance < limits.nearLimit)
        return 0;
    return distance < limits.farLimit ? 1 : 2;
}

VisParticleEffect_cl* CreateCheckedParticleEffect(VisParticleEffectFile_cl* file, const hkvVec3& position,
                                                  const hkvVec3& orientation, uint32_t seed, bool testVisibility,
                                                  bool testGroupCount)
{
    const hkvVec3 camera = MainViewCameraPosition();
    const int32_t detail =
        GetParticleDetailIndex(camera.getDistanceTo(position), SystemOption::GetInstance().GetParticleVisibility());
    if (!file)
        return nullptr;
    VisParticleGroupManager_cl& particles = VisParticleGroupManager_cl::GlobalManager();
    // Exactly 1000 living groups still pass; refusal starts at 1001.
    if (testGroupCount && particles.GetCurrentParticleGroupCount() > ParticleEffectLimits::kMaxParticleGroups)
        return nullptr;
    const float cullDistance = CullDistance();
    // Comparing squares spares a square root. An effect exactly at the cull distance is still
    // created.
    if (testVisibility && (position - camera).getLengthSquared() > cullDistance * cullDistance)
        return nullptr;
    VisParticleEffect_cl* effect = file->CreateParticleEffectInstance(position, orientation, seed, detail);
    if (!effect)
        return nullptr;
    for (size_t i = 0; i < effect->GetParticleGroupCount(); ++i)
    {
        VisParticleGroup_cl* group = effect->GetParticleGroup(i);
        if (!group || group->IsSkipped())
            continue;
        if (TuneGroup(*group, cullDistance))
        {
            effect->AddComponent(std::make_unique<DecalParticleComponent>());
            break;
        }
    }
    return effect;
}

VisParticleEffect_cl* CreateParticleEffect(const char* fileName, const hkvVec3& position, const hkvVec3& orientation,
                                           const char* objectKey)
{
    // The name "0" stands for no effect, just like a null or empty name, and is turned away before
    // any file is loaded.
    if (!fileName || !*fileName || std::string_view(fileName) == "0")
        return nullptr;
    VisParticleEffectFile_cl* file = VisParticleGroupManager_cl::GlobalManager().LoadFromFile(fileName);
    if (!file)
        return nullptr;
    // The bits are added to those the file already has, so none that were set before are lost.
    file->SetFlags(file->GetFlags() | kEffectFileFlags);
    VisParticleEffect_cl* effect = CreateCheckedParticleEffect(file, position, orientation, 0, true, true);
    if (!effect)
        return nullptr;
    if (objectKey)
        effect->SetObjectKey(objectKey);
    // The engine removes the effect once it has finished, so a caller must not count on the
    // returned pointer after that. CreateCheckedParticleEffect does not set this itself.
    effect->SetRemoveWhenFinished(true);
    return effect;
}

void PurgeParticleEffects()
{
    VisParticleEffectCollection_cl& instances = VisParticleGroupManager_cl::GlobalManager().Instances();
    if (instances.Count() > 0)
        instances.Purge();
}
