// The head-up display's overhead plates: made, found, shown and removed by key and list kind, and moved every
// frame. The list owns its plates; a plate tells the overhead renderer to forget its queued draws as it goes.
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/CharacterHeadUpDisplay.h"
#include "GameClient/UI/InGame/EntityHeadUpDisplayMgr.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/MonsterHeadUpDisplay.h"
#include "GameClient/UI/InGame/PortalHeadUpDisplay.h"
#include "GameClient/UI/InGame/SpeechBubbleHeadUpDisplay.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VEventBox.h"

#include <algorithm>

// Builds a plate, sets its kind, creates it and only then hands it to the list. Returns null while
// the movie is not ready or when Create fails. It does not look for an existing plate with the
// same key, so a caller that needs uniqueness must check first.
template <class Plate>
Plate* HeadUpDisplay_cl::CreatePlate(uint32_t key, VisObject3D_cl* entity, float height, uint8_t kind, int32_t listKind)
{
    if (!m_movieReady) return nullptr;
    auto plate = std::make_unique<Plate>(static_cast<int32_t>(key), entity, height);
    plate->SetKind(kind);
    // On failure the unique_ptr destroys the plate on return, and nothing has been listed yet.
    if (!plate->Create())
    {
        CDebugLog::GetInstance()->ShowLog(0, "HeadUpDisplay_cl::CreatePlate>> no plate for %u (list %d)", key,
                                          listKind);
        return nullptr;
    }
    // Lookups and removals match on this list kind together with the key, so it is set before the
    // plate enters the list.
    plate->SetListKind(listKind);
    // The cast holds because AddHeadUpDisplay returns the very pointer it was given.
    return static_cast<Plate*>(AddHeadUpDisplay(std::move(plate)));
}

// The cast is unchecked: the caller must name the class that is created under that list kind.
// Character plates and linked character plates share one class, while the other list kinds each
// have their own.
template <class Plate> Plate* HeadUpDisplay_cl::FindPlate(uint32_t key, int32_t listKind) const
{
    return static_cast<Plate*>(FindHeadUpDisplay(key, listKind));
}

CharacterHeadUpDisplay* HeadUpDisplay_cl::CreateCharacterHeadUpDisplay(uint32_t key, VisObject3D_cl* entity,
                                                                       float height)
{
    // An existing plate gives null, not the plate itself; use FindCharacterHeadUpDisplay to get
    // that one.
    if (FindHeadUpDisplay(key, kCharacterPlateList)) return nullptr;
    CharacterHeadUpDisplay* plate = CreatePlate<CharacterHeadUpDisplay>(
        key, entity, height, EntityHeadUpDisplayMgr::kCharacter, kCharacterPlateList);
    if (plate) CDebugLog::GetInstance()->ShowLog(2, "HeadUpDisplay_cl>> character plate(%u) at %.1f", key, height);
    return plate;
}

// A second bubble for the same key is appended behind the first, and lookups by key return the
// first until it is removed.
SpeechBubbleHeadUpDisplay* HeadUpDisplay_cl::CreateSpeechBubbleHeadUpDisplay(uint32_t key, VisObject3D_cl* entity,
                                                                             float height)
{
    return CreatePlate<SpeechBubbleHeadUpDisplay>(key, entity, height, EntityHeadUpDisplayMgr::kSpeechBubble,
                                                  kSpeechBubbleList);
}

MonsterHeadUpDisplay* HeadUpDisplay_cl::CreateMonsterHeadUpDisplay(uint32_t key, VisObject3D_cl* entity, float height)
{
    return CreatePlate<MonsterHeadUpDisplay>(key, entity, height, EntityHeadUpDisplayMgr::kMonsterMarker,
                                             kMonsterMarkerList);
}

PortalHeadUpDisplay* HeadUpDisplay_cl::CreatePortalHeadUpDisplay(const tb_UI_String& name, uint32_t key,
                                                                 VEventBox& eventBox, float height)
{
    // CreatePlate tests this too, but here it must come before the move, so that a call made too
    // early leaves the event box where it is.
    if (!m_movieReady) return nullptr;
    // The name stands beside the portal, not in its middle.
    constexpr float kPortalNameShift = 50.0f;
    // Moves the box itself against its right direction, and each call that gets this far moves it
    // again: two calls shift it by 100.
    eventBox.SetPosition(eventBox.GetPosition() - eventBox.GetObjDir_Right() * kPortalNameShift);
    // The plate is given no entity, only the key and the height.
    PortalHeadUpDisplay* plate =
        CreatePlate<PortalHeadUpDisplay>(key, nullptr, height, EntityHeadUpDisplayMgr::kPortal, kPortalNameList);
    if (plate) plate->SetPortalName(name.text.c_str());
    return plate;
}

// Same class and kind as a character plate; the list kind alone tells them apart, so one key can
// have both at once.
CharacterHeadUpDisplay* HeadUpDisplay_cl::CreateLinkedCharacterHeadUpDisplay(uint32_t key, VisObject3D_cl* entity,
                                                                             float height)
{
    return CreatePlate<CharacterHeadUpDisplay>(key, entity, height, EntityHeadUpDisplayMgr::kCharacter,
                                               kLinkedCharacterList);
}

EntityHeadUpDisplay* HeadUpDisplay_cl::AddHeadUpDisplay(std::unique_ptr<EntityHeadUpDisplay> display)
{
    // Taken before the move below, after which the unique_ptr is empty.
    EntityHeadUpDisplay* plate = display.get();
    // Compares addresses, not keys: it catches the same plate object being added twice, not two
    // plates for one key. If it is already listed, the second unique_ptr must let go without
    // deleting, or the listed plate would be destroyed under its owner.
    const bool listed = std::any_of(m_overheadDisplays.begin(), m_overheadDisplays.end(),
                                    [plate](const auto& listedPlate) { return listedPlate.get() == plate; });
    if (!listed)
        m_overheadDisplays.push_back(std::move(display));
    else
        display.release();
    return plate;
}

EntityHeadUpDisplay* HeadUpDisplay_cl::FindHeadUpDisplay(uint32_t key, int32_t kind) const
{
    // Plates hold a signed key, so it is cast back to unsigned to compare. If several match, the
    // one added earliest is returned.
    for (const auto& plate : m_overheadDisplays)
        if (static_cast<uint32_t>(plate->GetKey()) == key && plate->GetListKind() == kind) return plate.get();
    return nullptr;
}

CharacterHeadUpDisplay* HeadUpDisplay_cl::FindCharacterHeadUpDisplay(uint32_t key) const
{
    return FindPlate<CharacterHeadUpDisplay>(key, kCharacterPlateList);
}

SpeechBubbleHeadUpDisplay* HeadUpDisplay_cl::FindSpeechBubbleHeadUpDisplay(uint32_t key) const
{
    return FindPlate<SpeechBubbleHeadUpDisplay>(key, kSpeechBubbleList);
}

MonsterHeadUpDisplay* HeadUpDisplay_cl::FindMonsterHeadUpDisplay(uint32_t key) const
{
    return FindPlate<MonsterHeadUpDisplay>(key, kMonsterMarkerList);
}

CharacterHeadUpDisplay* HeadUpDisplay_cl::FindLinkedCharacterHeadUpDisplay(uint32_t key) const
{
    return FindPlate<CharacterHeadUpDisplay>(key, kLinkedCharacterList);
}

// Ignores the list kind, so a key with both a character plate and a bubble yields whichever was
// added first. Where the class matters, use the lookups that take a kind.
EntityHeadUpDisplay* HeadUpDisplay_cl::FindHeadUpDisplayByKey(uint32_t key) const
{
    for (const auto& plate : m_overheadDisplays)
        if (static_cast<uint32_t>(plate->GetKey()) == key) return plate.get();
    return nullptr;
}

void HeadUpDisplay_cl::SetCharacterGaugeVisible(uint32_t key, bool visible)
{
    // Without a plate the value is dropped, not kept for later, so the plate has to be created
    // first. The same goes for the other setters by key below.
    if (CharacterHeadUpDisplay* plate = FindCharacterHeadUpDisplay(key)) plate->SetGaugeVisible(visible);
}

void HeadUpDisplay_cl::SetCharacterGaugeInfo(uint32_t key, double value1, double value2)
{
    if (CharacterHeadUpDisplay* plate = FindCharacterHeadUpDisplay(key)) plate->SetGaugeInfo(value1, value2);
}

void HeadUpDisplay_cl::SetCharacterPointInfo(uint32_t key, bool visible, int32_t value)
{
    if (CharacterHeadUpDisplay* plate = FindCharacterHeadUpDisplay(key)) plate->SetPointInfo(visible, value);
}

void HeadUpDisplay_cl::SetCharacterStatInfo(uint32_t key, const std::u16string& text1, const std::u16string& text2,
                                            const std::u16string& text3, const std::u16string& text4,
                                            const std::u16string& text5, const std::u16string& text6, int32_t relation,
                                            const std::u16string& text7)
{
    if (CharacterHeadUpDisplay* plate = FindCharacterHeadUpDisplay(key))
        plate->SetStatInfo(text1, text2, text3, text4, text5, text6, relation, text7);
}

void HeadUpDisplay_cl::SetMonsterMarkerType(uint32_t key, int32_t markerType)
{
    // The key is passed on as a signed number as well, matching the way plates store it.
    if (MonsterHeadUpDisplay* marker = FindMonsterHeadUpDisplay(key))
        marker->SetMarkerType(markerType, static_cast<int32_t>(key));
}

void HeadUpDisplay_cl::RemoveHeadUpDisplay(uint32_t key, int32_t kind)
{
    const auto found =
        std::find_if(m_overheadDisplays.begin(), m_overheadDisplays.end(),
                     [key, kind](const auto& plate)
                     { return static_cast<uint32_t>(plate->GetKey()) == key && plate->GetListKind() == kind; });
    if (found == m_overheadDisplays.end()) return;
    // Has to run before the erase, which destroys the plate. The cast relies on this list kind
    // holding nothing but speech bubbles.
    if (kind == kSpeechBubbleList) static_cast<SpeechBubbleHeadUpDisplay&>(**found).ClearSpeech();
    // Pointers to this plate from the create and find methods are dead after this.
    m_overheadDisplays.erase(found);
}

void HeadUpDisplay_cl::RemoveDisplaysOfKind(int32_t kind)
{
    // Goes by list kind alone, whatever the key, and destroys each match; pointers to those plates
    // must not be used afterwards.
    std::erase_if(m_overheadDisplays, [kind](const auto& plate) { return plate->GetListKind() == kind; });
}

void HeadUpDisplay_cl::SetHeadUpDisplayVisible(uint32_t key, int32_t kind, bool visible)
{
    if (EntityHeadUpDisplay* plate = FindHeadUpDisplay(key, kind)) plate->SetVisible(visible);
}

void HeadUpDisplay_cl::SetOverheadDisplayItemsVisible(bool visible)
{
    // Hiding reaches every plate, but showing leaves speech bubbles out. After a hide and a show,
    // bubbles stay hidden until something shows them by itself, such as SetHeadUpDisplayVisible.
    for (const auto& plate : m_overheadDisplays)
        if (!visible || plate->GetListKind() != kSpeechBubbleList) plate->SetVisible(visible);
}

void HeadUpDisplay_cl::ShowOverheadDisplaysExceptKind(int32_t kind)
{
    // Shows and never hides: plates of the given kind, and speech bubbles, keep whatever
    // visibility they have.
    for (const auto& plate : m_overheadDisplays)
        if (plate->GetListKind() != kind && plate->GetListKind() != kSpeechBubbleList) plate->SetVisible(true);
}

void HeadUpDisplay_cl::RefreshHeadUpDisplays()
{
    for (const auto& plate : m_overheadDisplays)
        plate->RequestRedraw();
    // Runs once per refresh, even when no plate is listed.
    UIManager::GetInstance().ReadStageSize();
}

void HeadUpDisplay_cl::UpdateOverheadDisplays()
{
    // Update must not add or remove plates, since that would break the loop over the list. Bubbles
    // that are to go can be queued in m_speechBubbleRemovals, which RemoveQueuedSpeechBubbles
    // empties outside this loop.
    for (const auto& plate : m_overheadDisplays)
        plate->Update();
}
