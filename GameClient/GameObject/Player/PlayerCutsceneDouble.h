#pragma once
// A player's cut-scene double: the engine entity that stands in for the player while a cut-scene places and
// turns a "player" actor, so that the real character (its movement, equipment and server state) stays
// untouched. Made on first showing with the cut-scene model of the player's class row; each call does nothing
// without a double.
#include <cstdint>

#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/hkvVec3.h"

class VisBaseEntity_cl;

class PlayerCutsceneDouble
{
public:
    // Out of line: the entity is only declared here.
    ~PlayerCutsceneDouble();

    // Creates the double of the class on first use and shows it.
    void ShowCutsceneDouble(uint8_t classId);
    void HideCutsceneDouble();
    void RemoveCutsceneDouble();
    void SetCutsceneDoublePosition(const hkvVec3& position);
    void SetCutsceneDoubleYaw(float degrees);
    void PlayCutsceneDoubleAnimation(const char* name, bool loop);
    VisBaseEntity_cl* GetCutsceneDouble() const { return m_spCutsceneDouble.GetPtr(); }

private:
    void CreateCutsceneDouble(uint8_t classId);

    VSmartPtr<VisBaseEntity_cl> m_spCutsceneDouble;
};
