/*
 * Equips a mover with a particle component and a trigger detector, each built from a file name,
 * and can later swap either for one built from another file. Creation leaves the particles
 * unstarted until InitParticles is called, whereas a swap of the particle component starts them
 * itself. Both paths that add a trigger detector end by registering the action data's sequences,
 * which must come after the component is attached.
 */
#include "GameClient/GameObject/Character/CharacterComponents.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"

void AddCharacterComponents(CMover& mover, const CharacterFiles& files)
{
    mover.AddComponent(new VCharacterParticleComponent(files.effects.c_str()));
    mover.AddComponent(new AnimationTriggerDetectorComponent(files.actionData.c_str()));
    // The animation set was built when the character entered the game, before it knew its action data: the
    // actions of that data become its sequences now.
    if (auto* character = dynamic_cast<CMoverEx*>(&mover)) character->ActionData().RegisterActionSequences(*character);
}

void InitParticles(CMover& mover)
{
    // A mover without the particle component is passed over, so the call needs no check
    // beforehand.
    if (auto* particles = mover.GetComponentOfType<VCharacterParticleComponent>()) particles->Initialize();
}

void ReplaceParticleComponent(CMover& mover, const std::string& effects)
{
    // The old component goes first, so that the type lookup in InitParticles finds the new one.
    if (auto* old = mover.GetComponentOfType<VCharacterParticleComponent>()) mover.RemoveComponent(old);
    mover.AddComponent(new VCharacterParticleComponent(effects.c_str()));
    InitParticles(mover);
}

void ReplaceTriggerComponent(CMover& mover, const std::string& actionData)
{
    if (auto* old = mover.GetComponentOfType<AnimationTriggerDetectorComponent>()) mover.RemoveComponent(old);
    mover.AddComponent(new AnimationTriggerDetectorComponent(actionData.c_str()));
    // Only a CMoverEx has action data to register; a plain CMover just gets the component.
    if (auto* character = dynamic_cast<CMoverEx*>(&mover)) character->ActionData().RegisterActionSequences(*character);
}

std::string ItemDisplayName(const tb_Item& item)
{
    const tb_item_script* script = GameTableManager::GetInstance()->FindItemScript(item.Item_Script_ID);
    return script ? WideToStdString(script->itemName.c_str()) : std::string();
}
