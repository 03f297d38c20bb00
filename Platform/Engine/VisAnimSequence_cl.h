#pragma once
// One animation sequence of an animation set: its name, its length in seconds, whether it loops, and whether it
// moves the skeleton or the vertices of the model.
#include "Platform/Engine/VRefCounter.h"

#include <string>
#include <utility>

class VisAnimSequence_cl : public VRefCounter
{
public:
    enum class Kind
    {
        Skeletal,
        Vertex
    };

    VisAnimSequence_cl(std::string name, float length, bool looping, Kind kind = Kind::Skeletal)
        : m_name(std::move(name)), m_length(length), m_looping(looping), m_kind(kind)
    {
    }
    const char* GetName() const { return m_name.c_str(); }
    float GetLength() const { return m_length; }
    bool IsLooping() const { return m_looping; }
    Kind GetKind() const { return m_kind; }

private:
    std::string m_name;
    float m_length = 0.0f;
    bool m_looping = false;
    Kind m_kind = Kind::Skeletal;
};
