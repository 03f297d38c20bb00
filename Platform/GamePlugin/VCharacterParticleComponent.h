#pragma once
// The plug-in's component that plays a character's effects from its effect file ("FXs\<name>.XML"). The
// stand-in keeps the file name and whether the component was initialised; the effects themselves are effects.
#include "Platform/Engine/IVObjectComponent.h"

#include <string>

class VCharacterParticleComponent : public IVObjectComponent
{
    V_DECLARE_DYNAMIC(VCharacterParticleComponent)

public:
    explicit VCharacterParticleComponent(const char* fileName) : m_fileName(fileName ? fileName : "") {}

    const std::string& GetFileName() const { return m_fileName; }
    void Initialize() { m_initialized = true; }
    bool IsInitialized() const { return m_initialized; }

private:
    std::string m_fileName;
    bool m_initialized = false;
};
