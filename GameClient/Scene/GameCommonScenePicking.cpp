/*
 * Finds what is under the cursor each frame and turns mouse button events on it into actions.
 * UpdateObjectPicking sends the picked object by its type to a hover step, which sets or takes
 * back the highlight, the hovered kind and id, and for some kinds the cross-hair; several steps
 * first compare the object's id with the one hovered before. OnPickResult handles the buttons:
 * interactive objects react to a press, movers to a release, and the main script hears of the
 * picked mover.
 */
#include "GameClient/Scene/GameCommonScene.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/World/CDefensiveWeaponObject.h"
#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CPersonalShopObject.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/GamePlugin/VInterActionBox.h"

namespace
{
constexpr uint8_t kVacuumClickInteraction = 2;
constexpr uint16_t kInteractionRefusedPopup = 52264;

void SetCrossHair(int32_t type)
{
    HeadUpDisplay_cl::SetPanelCrossHairType(type);
}

// Without a local player the range tests pass and nothing counts as a running interaction.
float DistanceToMyPlayer(const hkvVec3& position)
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    return me ? me->GetDistanceTo(position) : 0.0f;
}

bool IsMyPlayerInteracting()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    return me && me->Status().WorldState().IsInteracting();
}

bool IsCursorOverInGameUI()
{
    InGamePanel_cl* panel = GetInGamePanel();
    return panel && panel->IsUIMode() && panel->IsInRect();
}

// A null object, or one that is neither a game object nor an event object, gives -1, the same
// value the scene uses for nothing hovered or pressed.
int32_t IdOf(const VTypedObject* object)
{
    if (const auto* gameObject = dynamic_cast<const CGameObject*>(object))
        return static_cast<int32_t>(gameObject->GetID());
    if (const auto* eventObject = dynamic_cast<const VEventObject*>(object)) return eventObject->GetID();
    return -1;
}

int32_t IdOf(const CGameObject& object)
{
    return static_cast<int32_t>(object.GetID());
}

} // namespace

void GameCommonScene::SetHoveredObject(int32_t kind, int32_t id)
{
    m_hoveredKind = kind;
    m_hoveredId = id;
    // The local player is told as well, so that its picking state follows the scene's; an id of -1
    // is what counts as nothing hovered.
    if (CMyPlayer* me = CObjectMng::FindMyPlayer()) me->Picking().SetNothingHovered(id == -1);
}

// Only NPCs and players keep a highlight the hover has to take back; interaction objects have none.
void GameCommonScene::ClearHover()
{
    if (m_hoveredId == -1) return;
    if (CObjectMng* objects = CObjectMng::GetInstance())
    {
        CMoverEx* hovered = nullptr;
        // The hover is kept as an id, so the object is looked up again here and may be gone by
        // now.
        if (m_hoveredKind == kHoverNpc) hovered = objects->GetNpc(m_hoveredId);
        if (m_hoveredKind == kHoverPlayer) hovered = objects->GetPlayer(m_hoveredId);
        if (hovered) hovered->SetHighlightStatus(false);
    }
    SetHoveredObject(kHoverNone, -1);
    SetCrossHair(HeadUpDisplay_cl::kCrossHairNormal);
}

// Leaves the cross-hair as it is; a caller whose hover had changed it has to reset it, as
// HoverPlayer does.
void GameCommonScene::Unhover(CMoverEx& object)
{
    object.SetHighlightStatus(false);
    SetHoveredObject(kHoverNone, -1);
}

void GameCommonScene::UpdateObjectPicking()
{
    if (!m_pickingListener.PickAtMouse())
    {
        ClearHover();
        return;
    }
    VTypedObject* picked = m_pickingListener.TakePickedObject();
    const int32_t previous = m_hoveredId;
    if (auto* npc = dynamic_cast<CNpc*>(picked))
        HoverNpc(*npc, previous);
    else if (auto* player = dynamic_cast<CPlayer*>(picked))
        HoverPlayer(*player, previous);
    else if (auto* box = dynamic_cast<VInterActionBox*>(picked))
        HoverInteraction(box->GetID());
    else if (auto* object = dynamic_cast<CInteractiveObject*>(picked))
        HoverInteraction(IdOf(*object));
    else if (auto* stall = dynamic_cast<CPersonalShopObject*>(picked))
        HoverStall(*stall, previous);
    else if (auto* weapon = dynamic_cast<CDefensiveWeaponObject*>(picked))
        HoverDefensiveWeapon(*weapon, previous);
    else
        ClearHover();
}

void GameCommonScene::HoverNpc(CNpc& npc, int32_t previous)
{
    const bool busy = npc.GetMotionClass() == CNpc::kBusyMotionClass;
    // Makes a busy NPC count as not hovered before, so that it does not leave at the same-id test
    // below. With id 7 hovered, 7 is compared with -1, and the busy branch takes the highlight
    // off.
    if (busy) previous = -1;
    const bool outOfRange = DistanceToMyPlayer(npc.GetPosition()) > kPickRange;
    if (IdOf(npc) == previous)
    {
        // An NPC already hovered needs work only once it is out of range; a distance of exactly
        // 300 still counts as in range.
        if (outOfRange && npc.Display().GetHighlightStatus()) Unhover(npc);
        return;
    }
    if (outOfRange || busy || IsMyPlayerInteracting())
    {
        Unhover(npc);
        return;
    }
    if (npc.GetNpcKind() == CNpc::kInteractionNpcKind)
    {
        if (npc.GetSwitchEnable() == 0) return;
        npc.SetHighlightStatus(true);
        SetHoveredObject(kHoverNpc, IdOf(npc));
        return;
    }
    // An NPC goes on from here only with kind 0, a service value other than 0 and no talk dialog
    // opened; otherwise the hover is left untouched.
    if (npc.GetNpcKind() != 0 || npc.GetServiceValue() == 0 || npc.HasServiceFlag(CNpc::kTalkDialogOpened)) return;
    // Over the game's own UI the NPC still becomes the hovered one, but without a highlight.
    if (!IsCursorOverInGameUI()) npc.SetHighlightStatus(true);
    SetHoveredObject(kHoverNpc, IdOf(npc));
}

void GameCommonScene::HoverPlayer(CPlayer& player, int32_t previous)
{
    // A player who is using a room item is passed over, with the hover left as it was.
    if (player.FurnitureUse().GetUsedRoomItemId() != PlayerFurnitureUse::kNoRoomItem) return;
    const bool hovered = IdOf(player) == previous;
    const bool outOfRange = DistanceToMyPlayer(player.GetPosition()) > kPickRange;
    const bool refused = !player.CanBePicked() || IsMyPlayerInteracting();
    if (refused || outOfRange)
    {
        // A player who could be picked but is out of range loses the hover in any case. A refused
        // one loses it only if it was the hovered one, so passing over a player who cannot be
        // picked changes nothing.
        if (hovered || !refused)
        {
            Unhover(player);
            SetCrossHair(HeadUpDisplay_cl::kCrossHairNormal);
        }
        return;
    }
    if (hovered) return;
    player.SetHighlightStatus(true);
    SetHoveredObject(kHoverPlayer, IdOf(player));
    SetCrossHair(HeadUpDisplay_cl::kCrossHairPlayer);
}

void GameCommonScene::HoverInteraction(int32_t id)
{
    SetHoveredObject(kHoverInteraction, id);
    SetCrossHair(HeadUpDisplay_cl::kCrossHairInteraction);
}

void GameCommonScene::HoverStall(CPersonalShopObject& stall, int32_t previous)
{
    // A stall with the local player's own id is never hovered, whatever its distance.
    if (static_cast<uint32_t>(IdOf(stall)) == CObjectMng::GetInstance()->GetMyPlayerID())
        Unhover(stall);
    else
        HoverShopInRange(stall, previous);
}

void GameCommonScene::HoverShopInRange(CMoverEx& object, int32_t previous)
{
    const bool outOfRange = DistanceToMyPlayer(object.GetPosition()) > kPickRange;
    if (IdOf(object) == previous)
    {
        if (outOfRange && object.Display().GetHighlightStatus()) Unhover(object);
        return;
    }
    if (outOfRange)
    {
        Unhover(object);
        return;
    }
    object.SetHighlightStatus(true);
    SetHoveredObject(kHoverShop, IdOf(object));
}

void GameCommonScene::HoverDefensiveWeapon(CDefensiveWeaponObject& weapon, int32_t previous)
{
    if (weapon.GetDisabledValue() != 0)
    {
        // The highlight is taken back only from the weapon that was hovered, while the hover
        // itself is dropped in either case.
        if (IdOf(weapon) == previous) weapon.SetHighlightStatus(false);
        SetHoveredObject(kHoverNone, -1);
        return;
    }
    HoverShopInRange(weapon, previous);
}

bool GameCommonScene::OnPickResult(VTypedObject* picked, bool pressed)
{
    if (!picked) return false;
    if (pressed) m_pressedObjectId = IdOf(picked);
    const int32_t button = m_pickingListener.GetLastButton();
    // Other buttons count as taken but do nothing more than store the pressed id.
    if (button != VMouseControl::kLeftButton && button != VMouseControl::kRightButton) return true;
    if (auto* object = dynamic_cast<CInteractiveObject*>(picked))
        return pressed && m_pressedObjectId == IdOf(*object) && InteractWithObject(*object);
    auto* mover = dynamic_cast<CMover*>(picked);
    return mover ? OnMoverPicked(*mover, pressed) : true;
}

bool GameCommonScene::OnMoverPicked(CMover& mover, bool pressed)
{
    // A mover reacts to the release; its press is reported as not taken.
    if (pressed) return false;
    mover.OnPicked(m_pickingListener.GetLastButton());
    if (CMyPlayer* me = CObjectMng::FindMyPlayer())
    {
        me->Picking().SetPickedMover(&mover);
        m_scriptHandler.OnPick(&mover);
    }
    return true;
}

// Returns false when the local player is attacking or the object has no event. Otherwise the click
// counts as dealt with, even if the server has yet to decide or a popup refuses it.
bool GameCommonScene::InteractWithObject(CInteractiveObject& object)
{
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (me && me->IsStatus(OBJ_STATUS_ATTACK)) return false;
    VInterActionBox* event = object.GetEventObject();
    if (!event) return false;
    if (!object.GetInteractionRecord()) return true;
    const uint32_t durationMs = object.GetInteractionTimeMs();
    // Milliseconds become seconds for StartInteraction: 1500 gives 1.5.
    const float seconds = static_cast<float>(durationMs) * 0.001f;
    const int32_t eventId = event->GetID();
    if (object.GetInteractionKind() == kVacuumClickInteraction)
    {
        // With m_iTestClient at 0 the server is asked and nothing starts here; otherwise the
        // interaction runs locally without a packet, provided it has a duration and there is a
        // local player.
        if (CGeneral::GetInstance()->m_iTestClient == 0)
            CPacketParser::ClientSocket().send_eSUB_CMD_VACCUM_CLICK_START(eventId);
        else if (durationMs > 0 && me)
            me->StartInteraction(seconds, event, object.GetInteractionMotion());
        return true;
    }
    if (durationMs > 0)
    {
        // A timed interaction starts its motion at once and then reports it, without waiting for
        // an answer.
        if (me) me->StartInteraction(seconds, event, object.GetInteractionMotion());
        CPacketParser::ClientSocket().send_eSUB_CMD_MAZE_INTERACTION_MOTION(0, eventId);
        return true;
    }
    if (InterActionManager::GetInstance().CanInteract(eventId))
        CPacketParser::ClientSocket().send_eSUB_CMD_MAZE_INTERACTION_CLICK_REQ(eventId);
    else if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenPopup(kInteractionRefusedPopup, kInteractionRefusedPopup, [](int32_t) { return true; });
    return true;
}
