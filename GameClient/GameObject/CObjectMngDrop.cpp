// The object manager's drops: the entity of each item on the ground, with its model, name, effects and drop
// directing, filed under the server's 64-bit drop serial.
#include "GameClient/GameObject/CObjectMng.h"

#include "GameClient/GameObject/World/CDropObject.h"
#include "GameClient/GameObject/Character/CharacterComponents.h"
#include "GameClient/GameObject/World/IVDropUnit.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VDirectingOfDropMeshComponent.h"
#include "Platform/OS/TextConvert.h"

#include <string>

namespace
{
// Turns the server's drop records into engine entities and keeps them findable by serial.
// CreateDropObject puts the entity in the world, checks the item and classify rows, then takes the
// look from fixed currency settings, from a symbol row through ApplySymbol, or from a common
// fallback. The mesh, effects and directing component follow, and the drop enters m_mapDropObject
// last. That map and the engine both hold a drop, so DestroyDropObject and ClearDropObjects have
// to release it from both.
constexpr uint32_t kGoldId = 800000001;
constexpr uint32_t kThirdCurrencyId = 800000002;
constexpr uint32_t kEtherId = 800000004;
constexpr uint16_t kGoldText = 391;
constexpr uint16_t kEtherText = 392;
constexpr uint16_t kThirdCurrencyText = 393;
const char* const kGoldModel = "Item/DropMesh/Gold/Drop_Gold_01/Drop_Gold_Ani01.model";
const char* const kGoldAnimation = "Item/DropMesh/Gold/Drop_Gold_01/Drop_Gold_Ani01.anim";
const char* const kCommonModel = "Item/DropCommon/DropItem_Test.model";

// A column of the symbol row counts when it holds more than one character.
std::string Present(const std::u16string& text)
{
    // A column with one character or none becomes the empty string, which CreateDropObject tests
    // before it passes an effect on to the unit.
    return text.size() > 1 ? WideToStdString(text.c_str()) : std::string();
}

std::string CountText(uint16_t textId, int16_t count)
{
    // The count goes through UTF-16 because FormatUIString takes wide arguments: 250 becomes
    // "250", is put into the text, and the result is converted back for SetName.
    const std::u16string number = OS::Utf8ToUtf16(std::to_string(count));
    return WideToStdString(FormatUIString(textId, {number}).c_str());
}

void ApplySymbol(CDropObject& drop, const Tb_Drop_Symbol& symbol, const tb_Item& item)
{
    drop.SetName(ItemDisplayName(item).c_str());
    // The column holds the path without its extension, so "Item/A" becomes "Item/A.model".
    drop.m_modelFile = WideToStdString(symbol.modelName.c_str()) + ".model";
    drop.m_appearEffect = Present(symbol.f4);
    drop.m_loopEffect = Present(symbol.loopEffect);
    // The f7_11 columns are not used in order: 0 is the ground effect, 1 and 2 are these sounds,
    // and 3 is the pickup sound, which CreateDropObject reads itself.
    drop.m_sound1 = Present(symbol.f7_11[1]);
    drop.m_sound2 = Present(symbol.f7_11[2]);
    drop.m_gainEffect = Present(symbol.gainEffect);
    drop.m_groundEffect = Present(symbol.f7_11[0]);
    drop.SetMesh(drop.m_modelFile.c_str());
    const std::string animation = Present(symbol.animationName);
    // This has to follow SetMesh, because an animation is kept only for a model that loaded;
    // otherwise the directing component gets an empty file name.
    drop.m_animationFile = drop.HasMesh() && !animation.empty() ? animation + ".anim" : std::string();
}
} // namespace

CDropObject* CObjectMng::CreateDropObject(DropObjectInfo r)
{
    // A serial that is already filed gives back its entity unchanged, and the rest of the new
    // record is ignored.
    if (CDropObject* existing = GetDropObject(r.serial)) return existing;
    // A failed ground search is only logged; the drop is still created at r.position.
    if (!GameWorldManager::GetInstance().GetGroundHeight(r.position, kGroundSearchRange))
        CDebugLog::GetInstance()->ShowLog(1, "Create DropItem >> Invalid drop position!! (%5.5f, %5.5f, %5.5f)",
                                          r.position.x, r.position.y, r.position.z);
    auto* drop = dynamic_cast<CDropObject*>(Vision::Game.CreateEntity("CDropObject", r.position));
    if (!drop) return nullptr;
    drop->SetID(r.itemId);
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables->GetItem(r.itemId);
    const tb_Item_Classify* classify = item ? tables->FindItemClassify(item->Item_Classify) : nullptr;
    if (!item || !classify)
    {
        // The engine already has the entity at this point, so it must be taken out again before
        // returning null. Nothing has been filed yet, so the map needs no undoing.
        Vision::Game.RemoveEntity(drop);
        return nullptr;
    }
    drop->SetItemRow(item);
    drop->SetClassifyRow(classify);
    drop->m_serial = r.serial;
    drop->m_count = r.count;
    drop->m_value = r.value;
    // The grade picks the row within the classify's block: base 200 with grade 3 gives symbol 203.
    const auto symbolId = static_cast<uint16_t>(classify->dropSymbolBase + item->grade);
    const Tb_Drop_Symbol* symbol = tables->Find<Tb_Drop_Symbol>(symbolId);
    // Read ahead of the switch so that the currencies, which skip ApplySymbol, get their pickup
    // sound too.
    drop->m_pickupSound = symbol ? Present(symbol->f7_11[3]) : std::string();
    switch (r.itemId)
    {
    case kGoldId:
        drop->m_modelFile = kGoldModel;
        drop->SetName(CountText(kGoldText, r.count).c_str());
        drop->m_animationFile = kGoldAnimation;
        break;
    case kThirdCurrencyId:
        drop->m_modelFile = kCommonModel;
        drop->SetName(CountText(kThirdCurrencyText, r.count).c_str());
        break;
    case kEtherId:
        drop->m_modelFile = kCommonModel;
        drop->SetName(CountText(kEtherText, r.count).c_str());
        drop->m_loopEffect = r.big ? "FXs/Common/Drop_Big_Ether_Loop.vpfx" : "FXs/Common/Drop_Small_Ether_Loop.vpfx";
        drop->m_gainEffect = r.big ? "FXs/Common/Drop_Big_Ether_Gain.vpfx" : "FXs/Common/Drop_Small_Ether_Gain.vpfx";
        break;
    default:
        // Without a symbol row the item still appears, with the common model, its own name and the
        // default-animation flag set.
        if (symbol)
            ApplySymbol(*drop, *symbol, *item);
        else
        {
            drop->SetName(ItemDisplayName(*item).c_str());
            drop->m_modelFile = kCommonModel;
            drop->m_bDefaultAnimation = true;
        }
        break;
    }
    // The currencies and the fallback have only named their model so far, while ApplySymbol has
    // normally set the mesh already.
    if (!drop->HasMesh()) drop->SetMesh(drop->m_modelFile.c_str());
    drop->SetItemCount(r.count);
    drop->SetAutoPickup(classify->autoPickup == 1);
    drop->m_soundEvent = drop->m_pickupSound;
    if (IVDropUnit* unit = drop->GetUnit())
    {
        if (!drop->m_appearEffect.empty()) unit->SetDropEffectFile(drop->m_appearEffect.c_str());
        if (!drop->m_loopEffect.empty()) unit->SetLoopEffectFile(drop->m_loopEffect.c_str());
        if (!drop->m_groundEffect.empty()) unit->SetGroundEffectFile(drop->m_groundEffect.c_str());
        if (!drop->m_gainEffect.empty()) unit->SetGainEffectFile(drop->m_gainEffect.c_str());
    }
    // Built after the switch, since its constructor takes the animation file chosen there.
    drop->AddComponent(new VDirectingOfDropMeshComponent(drop->m_animationFile));
    // Filing comes last, so a creation that fails leaves no entry behind.
    m_mapDropObject[r.serial] = drop;
    return drop;
}

CDropObject* CObjectMng::GetDropObject(uint64_t serial) const
{
    const auto found = m_mapDropObject.find(serial);
    return found == m_mapDropObject.end() ? nullptr : found->second.GetPtr();
}

bool CObjectMng::DestroyDropObject(uint64_t serial)
{
    const auto found = m_mapDropObject.find(serial);
    if (found == m_mapDropObject.end()) return false;
    // This copy keeps the drop alive past the erase, which may release the last other reference
    // before IsRemoved is asked.
    VSmartPtr<CDropObject> drop = found->second;
    m_mapDropObject.erase(found);
    if (!drop->IsRemoved()) Vision::Game.RemoveEntity(drop.GetPtr());
    return true;
}

void CObjectMng::ClearDropObjects()
{
    ContentsSnapshot::GetInstance().GetDropObjectHandler().Clear();
    // The engine holds its own reference to every drop: without this the drops of a torn-down world would stay
    // in the game with their think functions running.
    for (const auto& [serial, drop] : m_mapDropObject)
        if (!drop->IsRemoved()) Vision::Game.RemoveEntity(drop.GetPtr());
    // Cleared only after the loop, because erasing entries during the iteration would invalidate
    // it.
    m_mapDropObject.clear();
}
