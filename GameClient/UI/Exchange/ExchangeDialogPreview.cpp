// The player market's preview: while the window is open, a model of the player's class that looks like the player
// and wears what the player wears, in the scene the cash shop draws too (each window builds its own). The player
// turns it by dragging or holding the arrows and tries search results on it: equipment by its slot, a hair, eye
// or skin piece by its look; a second click takes the item off again. The model stays with the object manager
// under its class's id when the window closes, hidden, and the next opening finds it again.
#include "GameClient/UI/Exchange/ExchangeDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CItemExchangeManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Widgets/MoverPreviewComponent.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
constexpr uint8_t kPreviewEquipmentUse = 1;
constexpr uint8_t kPreviewAppearanceUse = 111;
constexpr int32_t kPreviewLeftButton = 0;
// The preview's turn buttons of the shared scene: 1 holds the left turn, 2 the right turn.
constexpr int32_t kPreviewTurnLeft = 1;
constexpr int32_t kPreviewTurnRight = 2;

bool PreviewFlag(const VScaleformValue& value)
{
    return value.IsBool() ? value.GetBool() : value.GetNumber() != 0.0;
}
} // namespace

// The mouse is heard from the window's set-up to its release: a window that is gone is never called.
void ExchangeDialog_cl::ListenToMouse(bool listen)
{
    if (listen == m_bMouseHeard) return;
    m_bMouseHeard = listen;
    for (VisCallback_cl* callback : {&VInputCallbacks::OnMouseButtonDown, &VInputCallbacks::OnMouseButtonUp})
    {
        if (listen)
            callback->RegisterCallback(this);
        else
            callback->DeregisterCallback(this);
    }
}

void ExchangeDialog_cl::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data || !IsOpen()) return;
    if (data->m_pSender == &VInputCallbacks::OnMouseButtonUp)
    {
        if (static_cast<VInputMouseButtonDataObject*>(data)->m_iButton == kPreviewLeftButton)
            m_Preview.ReleaseButton(kPreviewLeftButton);
        return;
    }
    if (data->m_pSender != &VInputCallbacks::OnMouseButtonDown || !m_Preview.IsPointerOver()) return;
    const VMousePC& mouse = VInputManagerPC::GetMouse();
    const float x = static_cast<float>(mouse.GetX());
    const float y = static_cast<float>(mouse.GetY());
    // Only the left button turns the model; any press marks where the drag goes on from.
    if (static_cast<VInputMouseButtonDataObject*>(data)->m_iButton == kPreviewLeftButton)
        m_Preview.PressButton(kPreviewLeftButton, x, y);
    else
        m_Preview.MarkPointer(x, y);
}

std::array<int16_t, 4> ExchangeDialog_cl::OwnLooks()
{
    std::array<int16_t, 4> looks{};
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me) return looks;
    for (size_t kind = 0; kind < looks.size(); ++kind)
    {
        const int16_t applied = me->Customize().GetAppearanceOverride()[kind];
        looks[kind] = applied != 0 ? applied : me->Customize().GetAppearance()[kind];
    }
    return looks;
}

void ExchangeDialog_cl::ShowPreview()
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    m_Preview.Build(panel->GetMovieInstance(),
                    {kPreviewTexture, kPreviewWidth, kPreviewHeight,
                     hkvVec3(FittingPreview::kFarAway, FittingPreview::kFarAway, FittingPreview::kFarAway)});
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (me) m_iPreviewClass = me->GetClassId();
    CPlayer* model = CreatePreviewPlayer(m_iPreviewClass);
    m_previewPlayerId = model ? model->GetID() : 0;
    if (model)
    {
        model->SetOrientationYaw(0.0f);
        m_Preview.SetModel(model, -1.0f);
        model->LoadDefaultItems();
        model->SetVisiblePlayer(true);
        m_Preview.GetComponent()->BeginRender();
        model->ChangeMotion(eMotion_Stand, 1, 1);
    }
    CopyPlayerEquipment();
    ApplyPreviewEquipment();
    if (me)
    {
        me->SetEnableInputProcess(false);
        me->StopMoving();
    }
    panel->ForgetKeyInput();
}

CPlayer* ExchangeDialog_cl::CreatePreviewPlayer(int32_t classId)
{
    const auto id = m_mapPreviewPlayerId.find(classId);
    if (id == m_mapPreviewPlayerId.end())
    {
        CDebugLog::GetInstance()->ShowLog(0, "ExchangeDialog_cl::CreatePreviewPlayer no class(%d)", classId);
        return nullptr;
    }
    return FittingPreview::CreateLookalike(static_cast<uint8_t>(classId), id->second);
}

void ExchangeDialog_cl::CopyPlayerEquipment()
{
    m_mapPreviewEquip = FittingPreview::CollectWornItems();
}

// The model starts from the looks the player shows, also when it wears nothing of the player's: the try-on of a
// look compares with them.
void ExchangeDialog_cl::ApplyPreviewEquipment()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    CPlayer* model = PreviewPlayer();
    if (!me || !model) return;
    m_aPreviewAppearance = OwnLooks();
    if (!FittingPreview::DressModel(*model, m_mapPreviewEquip)) return;
    model->Customize().SetAppearance(me->Customize().GetAppearance(), me->Customize().GetAppearanceOverride());
    FittingPreview::ApplyLooks(*model, *me);
}

void ExchangeDialog_cl::SetPreviewPart(const tb_Item* row, uint8_t slot)
{
    if (CPlayer* model = PreviewPlayer()) FittingPreview::DressPart(*model, row, slot);
}

void ExchangeDialog_cl::ClosePreview()
{
    if (CPlayer* model = PreviewPlayer()) FittingPreview::HideModel(*model);
    m_Preview.Release();
    if (CMyPlayer* me = CObjectMng::FindMyPlayer()) me->SetEnableInputProcess(true);
    m_mapPreviewEquip.clear();
    m_previewPlayerId = 0;
}

void ExchangeDialog_cl::OnClickExchangeSearchIcon(const VOnExternalInterfaceCall& call)
{
    CPlayer* model = PreviewPlayer();
    if (!model) return;
    const ExchangeSearchEntry* entry = CItemExchangeManager::GetInstance().FindSearchResult(IntArg(call, 0));
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Item* row =
        entry && entry->item.itemId > 0 ? tables.GetItem(static_cast<uint32_t>(entry->item.itemId)) : nullptr;
    const tb_Item_Classify* classify = row ? tables.FindItemClassify(row->Item_Classify) : nullptr;
    if (!classify || !me || (row->classId != 0 && row->classId != me->GetClassId())) return;
    if (classify->useKind == kPreviewEquipmentUse)
        TryOnEquipment(*model, *row, *classify);
    else if (classify->useKind == kPreviewAppearanceUse)
        TryOnAppearancePiece(*model, *row, *classify);
}

// What the model wears in the item's slot comes off first; the item goes on unless it was that very item.
void ExchangeDialog_cl::TryOnEquipment(CPlayer& model, const tb_Item& row, const tb_Item_Classify& classify)
{
    const uint8_t slot = VGamePlugInSceneManager::GenerateCItemType(classify.SlotType);
    GameTableManager& tables = *GameTableManager::GetInstance();
    model.DetachRenderEffects();
    bool wasThisItem = false;
    if (const CItem* worn = FittingPreview::WornItem(model, slot))
    {
        const tb_Item* wornRow = tables.GetItem(worn->GetID());
        if (wornRow && tables.FindItemClassify(wornRow->Item_Classify))
        {
            wasThisItem = wornRow->id == row.id;
            FittingPreview::DressPart(model, nullptr, slot);
        }
    }
    FittingPreview::DressPart(model, wasThisItem ? nullptr : &row, slot);
    model.ReattachRenderEffects();
}

// A piece the model already shows in the item's look goes back to the player's own look.
void ExchangeDialog_cl::TryOnAppearancePiece(CPlayer& model, const tb_Item& row, const tb_Item_Classify& classify)
{
    const int32_t piece = classify.AppearanceSlot() - 1;
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me || piece < 0 || static_cast<size_t>(piece) >= m_aPreviewAppearance.size()) return;
    model.Customize().SetAppearance(me->Customize().GetAppearance(), me->Customize().GetAppearanceOverride());
    const auto look = static_cast<int16_t>(row.LookId());
    int16_t& shown = m_aPreviewAppearance[static_cast<size_t>(piece)];
    shown = shown == look ? OwnLooks()[static_cast<size_t>(piece)] : look;
    for (size_t kind = 0; kind < m_aPreviewAppearance.size(); ++kind)
        if (m_aPreviewAppearance[kind] != 0)
            model.ChangeCustomize(m_aPreviewAppearance[kind], static_cast<int32_t>(kind));
}

void ExchangeDialog_cl::OnMouseDownArrowRight(const VOnExternalInterfaceCall&)
{
    m_Preview.HoldTurnButton(kPreviewTurnRight, true);
}

void ExchangeDialog_cl::OnMouseUpArrowRight(const VOnExternalInterfaceCall&)
{
    m_Preview.HoldTurnButton(kPreviewTurnRight, false);
}

void ExchangeDialog_cl::OnMouseDownArrowLeft(const VOnExternalInterfaceCall&)
{
    m_Preview.HoldTurnButton(kPreviewTurnLeft, true);
}

void ExchangeDialog_cl::OnMouseUpArrowLeft(const VOnExternalInterfaceCall&)
{
    m_Preview.HoldTurnButton(kPreviewTurnLeft, false);
}

void ExchangeDialog_cl::OnOverExchangePreviewArea(const VOnExternalInterfaceCall& call)
{
    if (m_Preview.HasScene()) m_Preview.SetPointerOver(PreviewFlag(call.Arg(0)));
}
