#pragma once
// What every creation of a character-like object adds to it: the particle component of its effect file and
// the trigger detector of its action-data file, and the particles' start once the object stands filed.
#include <string>

class CMover;
struct tb_Item;

// The jump action data every player's trigger component loads beside its own.
inline constexpr const char* kPlayerJumpData = "Character\\ActionData\\PC_Jump.jdf";

// The effect file and the action-data file of a character-like object.
struct CharacterFiles
{
    std::string effects;
    std::string actionData;
};

void AddCharacterComponents(CMover& mover, const CharacterFiles& files);
void InitParticles(CMover& mover);
// The character's particle component, respectively its trigger component, made anew from another file (the
// old one removed); the new trigger component's actions become the character's sequences.
void ReplaceParticleComponent(CMover& mover, const std::string& effects);
void ReplaceTriggerComponent(CMover& mover, const std::string& actionData);
// The display name of an item from its script row; empty without one.
std::string ItemDisplayName(const tb_Item& item);
