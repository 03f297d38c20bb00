/*
 * Keeps one CBatchObject, built on the first placement and used again for later ones, with its old
 * content released before each new Create. Hiding only switches its visibility, and the armed shot
 * is stored beside it for the caller to read back.
 */
#include "GameClient/Manager/PreviewObjectHolder.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Text/UIText.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <utility>

// Defined here, where CBatchObject is a complete type, as the unique_ptr member needs that to
// delete it.
PreviewObjectHolder::PreviewObjectHolder() = default;

PreviewObjectHolder::~PreviewObjectHolder()
{
    if (m_object) m_object->Release();
}

bool PreviewObjectHolder::PlaceFurniture(int32_t modelNumber, const std::u16string& fileName)
{
    // The old preview is released before the player is looked up, so a failed call does not leave
    // the earlier furniture standing.
    if (m_object) m_object->Release();
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!player) return false;
    if (!m_object) m_object = std::make_unique<CBatchObject>();
    m_object->Create(modelNumber, WideToStdString(fileName.c_str()).c_str());
    if (!m_object->HasVisual())
    {
        CDebugLog::GetInstance()->ShowLog(0, "PreviewObjectHolder::PlaceFurniture>> no model (%d, %s)", modelNumber,
                                          WideToStdString(fileName.c_str()).c_str());
        return false;
    }
    m_object->SetPosition(player->GetPosition());
    m_object->SetVisible(true);
    const hkvVec3 at = m_object->GetPosition();
    CDebugLog::GetInstance()->ShowLog(1, "PreviewObjectHolder::PlaceFurniture>> %s (%d) at (%.2f, %.2f, %.2f)",
                                      WideToStdString(fileName.c_str()).c_str(), modelNumber, at.x, at.y, at.z);
    return true;
}

void PreviewObjectHolder::HidePreview()
{
    if (m_object) m_object->SetVisible(false);
}

void PreviewObjectHolder::ArmShot(uint32_t stamp, std::string fileName, int32_t itemId)
{
    // Overwrites a shot armed earlier; one is held at a time.
    m_shot = {stamp, std::move(fileName), itemId};
}
