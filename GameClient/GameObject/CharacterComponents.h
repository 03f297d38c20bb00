#pragma once
// What every creation of a character-like object adds to it: the particle component of its effect file and
// the trigger detector of its action-data file, and the particles' start once the object stands filed.
#include <string>

class CMover;
struct tb_Item;

// The effect file and the action-data file of a character-like object.
struct CharacterFiles
{
    std::string effects;
    std::string actionData;
};

void AddCharacterComponents(CMover& mover, const CharacterFiles& files);
void InitParticles(CMover& mover);
// The display name of an item from its script row; empty without one.
std::string ItemDisplayName(const tb_Item& item);
