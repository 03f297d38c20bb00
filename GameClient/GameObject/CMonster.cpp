#include "GameClient/GameObject/CMonster.h"

#include "GameClient/Manager/InterActionManager.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/GamePlugin/VDestructionComponent.h"

V_IMPLEMENT_DYNCREATE(CMonster, CMoverEx, &Vision::GetEngineModule())

CMonster::CMonster()
{
    SetType(kObjectTypeMonster);
    SetInteractionKind(InterActionManager::kKindMonster);
}

CMonster::~CMonster() = default;

void CMonster::InitFromTable(const tb_Monster* row)
{
    m_pRow = row;
    m_fields = row ? MonsterFieldsOf(*row) : MonsterRowFields{};
    if (row) ApplyTestStats();
}

uint8_t CMonster::GetMonsterKind() const
{
    return m_pRow ? m_fields.kind : 0;
}

int32_t CMonster::GetGrade() const
{
    return m_pRow ? m_fields.grade : -1;
}

uint8_t CMonster::GetDisplayFlags() const
{
    return m_pRow ? m_fields.displayFlags : 0;
}

bool CMonster::LoadAiScript(const char* fileName)
{
    IVScriptManager* scripts = Vision::GetScriptManager();
    if (!scripts || !fileName) return false;
    VSmartPtr<VScriptInstance> instance = scripts->CreateScriptInstanceFromFile(fileName);
    if (!instance) return false;
    if (instance->HasFunction("Initial_Normal") && !instance->ExecuteFunctionArg("Initial_Normal", "o", {static_cast<VTypedObject*>(this)}))
        return false;
    m_spAi = instance;
    return true;
}

bool CMonster::IsFading() const
{
    if (GetMonsterKind() == kKindBreakable)
    {
        const auto* destruction = GetComponentOfType<VDestructionComponent>();
        return destruction && destruction->IsFadeOut();
    }
    return IsBodyFadeRunning();
}

void CMonster::SetAlwaysInForeground(bool value)
{
    m_bAlwaysInForeground = value ? 1 : 0;
    if (!value) m_bForegroundResetPending = 1;
}
