// The cut-scene double: the engine entity that stands in for the player while a cut-scene places and turns a
// "player" actor, so that the real character (its movement, equipment and server state) stays untouched.
#include "GameClient/GameObject/Player/PlayerCutsceneDouble.h"

#include "GameClient/GameObject/EntityAnimation.h"
#include "GameClient/GameObject/EntityVisibility.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/Engine/VisAnimConfig_cl.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

PlayerCutsceneDouble::~PlayerCutsceneDouble() = default;

// The double is made once, with the cut-scene model that the class row names; without the row there is none.
void PlayerCutsceneDouble::ShowCutsceneDouble(uint8_t classId)
{
    if (!m_spCutsceneDouble) CreateCutsceneDouble(classId);
    if (m_spCutsceneDouble) m_spCutsceneDouble->SetVisibleBitmask(EntityVisibility::kAllContexts);
}

void PlayerCutsceneDouble::CreateCutsceneDouble(uint8_t classId)
{
    const tb_Character_Info* row = GameTableManager::GetInstance()->FindCharacterInfo(
        static_cast<uint16_t>(classId * tb_Character_Info::kClassRowStep));
    if (!row) return;
    m_spCutsceneDouble = Vision::Game.CreateEntity("CMover", hkvVec3());
    const std::string model = WideToStdString(row->cutsceneModel.c_str());
    if (m_spCutsceneDouble && !model.empty()) m_spCutsceneDouble->SetMesh((model + ".model").c_str());
}

void PlayerCutsceneDouble::HideCutsceneDouble()
{
    if (m_spCutsceneDouble) m_spCutsceneDouble->SetVisibleBitmask(0);
}

void PlayerCutsceneDouble::RemoveCutsceneDouble()
{
    if (!m_spCutsceneDouble) return;
    Vision::Game.RemoveEntity(m_spCutsceneDouble.GetPtr());
    m_spCutsceneDouble = nullptr;
}

// Each does nothing without a double.
void PlayerCutsceneDouble::SetCutsceneDoublePosition(const hkvVec3& position)
{
    if (m_spCutsceneDouble) m_spCutsceneDouble->SetPosition(position);
}

void PlayerCutsceneDouble::SetCutsceneDoubleYaw(float degrees)
{
    if (!m_spCutsceneDouble) return;
    const hkvVec3& current = m_spCutsceneDouble->GetOrientation();
    m_spCutsceneDouble->SetOrientation(degrees, current.y, current.z);
}

void PlayerCutsceneDouble::PlayCutsceneDoubleAnimation(const char* name, bool loop)
{
    if (!m_spCutsceneDouble) return;
    const VisAnimControl_cl* control = PlayEntityAnimation(m_spCutsceneDouble.GetPtr(), name, loop);
    if (control)
        CDebugLog::GetInstance()->ShowLog(1, "PlayCutsceneDoubleAnimation>> %s(%s)", name,
                                          control->GetSequence()->GetName());
    else
        CDebugLog::GetInstance()->ShowLog(1, "PlayCutsceneDoubleAnimation>> Not found animation(%s)",
                                          name ? name : "");
}
