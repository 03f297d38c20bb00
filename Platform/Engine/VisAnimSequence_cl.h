#pragma once
// One animation sequence of an animation set: its name, its length in seconds and whether it loops.
#include "Platform/Engine/VRefCounter.h"

#include <string>
#include <utility>

class VisAnimSequence_cl : public VRefCounter
{
public:
    VisAnimSequence_cl(std::string name, float length, bool looping)
        : m_name(std::move(name)), m_length(length), m_looping(looping)
    {
    }
    const char* GetName() const { return m_name.c_str(); }
    float GetLength() const { return m_length; }
    bool IsLooping() const { return m_looping; }

private:
    std::string m_name;
    float m_length = 0.0f;
    bool m_looping = false;
};
