// The collision mesh's name and file.
#include "GameClient/GameObject/Character/CharacterCollision.h"

#include "Platform/Engine/VString.h"

namespace
{
constexpr const char* kCollisionMeshExtension = ".vmesh";
} // namespace

bool CharacterCollision::NamesMesh() const
{
    return !m_meshName.empty() && VString(m_meshName.c_str()).CompareNoCase("0") != 0;
}

std::string CharacterCollision::GetMeshFile() const
{
    const size_t dot = m_meshName.find_last_of('.');
    const size_t slash = m_meshName.find_last_of("/\\");
    // A dot counts as an extension only behind the last slash: "a.b/body" has its dot at 1 and its
    // slash at 3, so ".vmesh" is still added, while "a/body.vmesh" stays as it is.
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return hasExtension ? m_meshName : m_meshName + kCollisionMeshExtension;
}
