/*
 * Fills the record that a name plate's texture shows and places the plate's quad in the world. The
 * setters change their part of m_Stat and then request a draw, while Update requests none and only
 * moves or hides the quad. The two sides meet in the relation, which is drawn with the record and
 * also selects the visibility rule in Update.
 */
#include "GameClient/UI/InGame/CharacterHeadUpDisplay.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/UI/InGame/EntityHeadUpDisplayMgr.h"
#include "Platform/Engine/VisBaseEntity_cl.h"

namespace
{
CharacterHeadUpDisplay::SizeRecord g_characterPlateSize = {100.0f, 100.0f, 1000.0f, 5000.0f};
} // namespace

bool CharacterHeadUpDisplay::Create()
{
    return CreateRenderResources(g_characterPlateSize);
}

void CharacterHeadUpDisplay::RequestStatDraw()
{
    // Key and kind together name the plate to the renderer; the base destructor cancels its draws
    // by the same pair, so both must stay as they were when the draw was requested.
    EntityHeadUpDisplayMgr::GetInstance().RequestStatDraw(static_cast<uint32_t>(m_iKey), m_byKind, &m_Stat);
}

void CharacterHeadUpDisplay::SetStatInfo(const std::u16string& text1, const std::u16string& text2,
                                         const std::u16string& text3, const std::u16string& text4,
                                         const std::u16string& text5, const std::u16string& text6, int32_t relation,
                                         const std::u16string& text7)
{
    m_Stat.text1 = text1;
    m_Stat.text2 = text2;
    m_Stat.text3 = text3;
    m_Stat.text4 = text4;
    m_Stat.text5 = text5;
    m_Stat.text6 = text6;
    m_Stat.relation = relation;
    m_Stat.text7 = text7;
    // One request follows all eight values, so the texture is not asked for with half of them
    // replaced. The gauge, point and enemy-mark fields keep what their own setters last wrote.
    RequestStatDraw();
    m_iRelation = relation;
}

void CharacterHeadUpDisplay::SetGaugeVisible(bool visible)
{
    m_Stat.gaugeVisible = visible;
    RequestStatDraw();
}

void CharacterHeadUpDisplay::SetGaugeInfo(double value1, double value2)
{
    m_Stat.gaugeValue1 = value1;
    m_Stat.gaugeValue2 = value2;
    RequestStatDraw();
}

void CharacterHeadUpDisplay::SetPointInfo(bool visible, int32_t value)
{
    m_Stat.pointVisible = visible;
    m_Stat.pointValue = value;
    RequestStatDraw();
}

void CharacterHeadUpDisplay::SetEnemyMark(int32_t mark)
{
    m_Stat.enemyMark = mark;
    RequestStatDraw();
}

bool CharacterHeadUpDisplay::Update()
{
    if (!m_spMeshObject || !m_pEntity) return true;
    hkvVec3 eye;
    // Without a camera there is no distance to judge, so the quad stays as the last frame left it.
    if (!CameraPosition(eye)) return true;
    if (!m_bVisible)
    {
        Hide();
        return true;
    }
    const CMoverEx* character = EntityAsCharacter();
    // A character's plate stands at its overhead position, anything else's at the plate's own height.
    const hkvVec3 at = character ? character->GetOverheadPosition() : m_pEntity->GetPosition() + hkvVec3(0.0f, 0.0f, m_fHeight);
    const VisBaseEntity_cl* entity = EntityAsBaseEntity();
    // Squares are compared, which saves a root: 3000 units give 9,000,000 and pass, 5000 give
    // 25,000,000 and hide, and exactly 4000 still passes. An entity that is no VisBaseEntity_cl
    // has no bitmask to test and is judged by distance alone.
    if ((at - eye).getLengthSquared() > kShowDistanceSquared || (entity && entity->GetVisibleBitmask() == 0))
    {
        Hide();
        return true;
    }
    bool shown = true;
    const uint32_t key = static_cast<uint32_t>(m_iKey);
    COptionManager& options = COptionManager::GetInstance();
    switch (m_iRelation)
    {
    case 0:
        // The null test must stand before GetHP: an entity that is not a character ends here as
        // hidden.
        shown = options.IsCharacterNameVisible(key) && character && character->GetHP() > 0.0f;
        break;
    case 1:
    case 2: shown = options.IsCharacterNameVisible(key); break;
    case 3: shown = options.GetGameOption().m_byNPCNameShow != 0; break;
    // A relation without a rule of its own leaves the plate shown.
    default: break;
    }
    if (shown) Show(at);
    else Hide();
    return true;
}
