#pragma once
// A shader technique made from a shader effect of a loaded library, with the parameter text it was made with
// and the named constants set on it since.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VString.h"

#include <array>
#include <map>
#include <string>

class VCompiledTechnique : public VRefCounter
{
public:
    VCompiledTechnique(const char* effectName, const char* parameters)
        : m_effectName(effectName), m_parameters(parameters)
    {
    }

    const char* GetEffectName() const { return m_effectName.AsChar(); }
    const char* GetParameters() const { return m_parameters.AsChar(); }

    // A shader constant's register; -1 for a name the technique does not have (the stand-in has them all).
    int32_t GetRegisterByName(const char* name) const { return name && *name ? 0 : -1; }
    void SetConstant(const char* name, const std::array<float, 4>& value) { m_constants[name] = value; }
    const std::array<float, 4>* GetConstant(const char* name) const
    {
        const auto found = m_constants.find(name);
        return found == m_constants.end() ? nullptr : &found->second;
    }

private:
    VString m_effectName;
    VString m_parameters;
    std::map<std::string, std::array<float, 4>> m_constants;
};
