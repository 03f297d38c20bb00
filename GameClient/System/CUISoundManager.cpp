#include "GameClient/System/CUISoundManager.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/System/GameSoundSystem.h"
#include "Platform/Sound/VFmodEvent.h"
#include "Platform/Sound/VFmodManager.h"

namespace
{
constexpr const char* kProject = "Sounds/QM_Project";
constexpr float kOptionVolume = -1.0f;
constexpr const char* kItemWithoutSound = "0";
constexpr const char* kVariantParameter = "Mat_Act";

// The UI is silent once the object manager has begun to go at shutdown.
bool IsSilenced()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects && !objects->IsAlive();
}

// The event folder of a kind; null for a kind without one.
const char* FolderOf(int32_t kind)
{
    switch (kind)
    {
    case CUISoundManager::kKindButton: return "UI/Button/";
    case CUISoundManager::kKindAct: return "UI/Act/";
    case CUISoundManager::kKindIn: return "UI/in/";
    case CUISoundManager::kKindItem: return "Common/item/";
    case CUISoundManager::kKindMaze: return "UI/Maze/";
    default: return nullptr;
    }
}
} // namespace

CUISoundManager& CUISoundManager::GetInstance()
{
    static CUISoundManager instance;
    return instance;
}

void CUISoundManager::PlayItemSound(const std::string& name, int32_t variant)
{
    if (name != kItemWithoutSound) PlayOfKind(kKindItem, name, variant);
}

bool CUISoundManager::PlaySound(const std::string& path, int32_t variant)
{
    if (path.empty() || IsSilenced()) return false;
    if (variant == kVariantRestart) VFmodManager::GlobalManager().StopEvent(path);
    return PlayPath(path, variant);
}

void CUISoundManager::StopSound(const std::string& name, int32_t kind)
{
    const char* folder = FolderOf(kind);
    if (!name.empty() && folder && !IsSilenced()) VFmodManager::GlobalManager().StopEvent(folder + name);
}

void CUISoundManager::PlayOfKind(int32_t kind, const std::string& name, int32_t variant)
{
    if (name.empty() || IsSilenced()) return;
    if (variant == kVariantRestart) StopSound(name, kind);
    PlayPath(FolderOf(kind) + name, variant);
}

// The variant is the event's "Mat_Act" parameter.
bool CUISoundManager::PlayPath(const std::string& path, int32_t variant)
{
    return GameSoundSystem::GetInstance().PlayEvent2D(kProject, path.c_str(), kVariantParameter,
                                                      static_cast<float>(variant), kOptionVolume, true) != nullptr;
}
