// The skill window's social tab: the gestures of the player's class and those its worn item sets grant, which
// take a free gesture place of the hot-key bar by themselves; a right click asks the server for a place too.
#include "GameClient/UI/Character/SkillDialog_cl.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>

namespace
{
// These kinds must differ from -1, which GetSocialGestureId reads as an unused entry.
constexpr int32_t kSocialClassGesture = 1;
constexpr int32_t kSocialItemGesture = 2;

// The gesture places as the window wants them, one of them replaced when asked.
STGestureSlotInfo SocialGesturePlaces(int32_t replaced = -1, uint16_t gestureId = 0)
{
    // Builds the full set of places for the message without changing CMySkillList. The default -1
    // matches no index, so the places are copied as they are; with replaced = 2 and id 57, place 2
    // carries 57 and the rest keep their gestures.
    STGestureSlotInfo places;
    const auto& gestures = CMySkillList::GetInstance().m_aGestureSlot;
    for (size_t i = 0; i < gestures.size(); ++i)
        places.gestureIds[i] = static_cast<int32_t>(i) == replaced ? gestureId : gestures[i];
    return places;
}

// An id of 0 marks a free place, so places holding 12, 0, 9, 0 give 1. The result is -1 when the
// bar is full, and callers must test for it before indexing.
int32_t SocialFirstEmptyGesturePlace()
{
    const auto& gestures = CMySkillList::GetInstance().m_aGestureSlot;
    const auto empty = std::find(gestures.begin(), gestures.end(), 0);
    return empty == gestures.end() ? -1 : static_cast<int32_t>(empty - gestures.begin());
}

void SocialRedrawBarGestures()
{
    if (QuickSlotDialog_cl* bar = FindDialog<QuickSlotDialog_cl>()) bar->RefreshGestureSlots();
}
} // namespace

// More than a redraw: filling the list can also put item gestures on the bar and send the new
// places.
void SkillDialog_cl::InitSocialTab()
{
    InvokeMovie(kSocialClip, "SetText", VScaleformValueArg{VScaleformValue(std::u16string())});
    FillSocialList(LocalPlayerView::ClassId());
}

void SkillDialog_cl::OnLocalPlayerGesturesChanged()
{
    if (SkillDialog_cl* skills = FindDialog<SkillDialog_cl>()) skills->InitSocialTab();
}

void SkillDialog_cl::FillSocialList(int32_t classId)
{
    // Taken before the entries are reset: building the list tells this tab again, which then fills it whole.
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    const std::vector<uint32_t> itemGestures = me ? me->GetSetItemEffectList() : std::vector<uint32_t>{};
    m_socialCount = 0;
    m_social.fill(SocialEntry{});
    GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return;
    // Class gestures are listed first and item gestures follow, so the entry index the movie
    // reports depends on this order.
    for (const tb_Gesture& row : tables->GetTable<tb_Gesture>())
    {
        if (m_socialCount >= kSocialEntryCount) break;
        if (row.classId == classId && row.endsWithSetSkills == 0)
            m_social[static_cast<size_t>(m_socialCount++)] = {kSocialClassGesture, row.id};
    }
    bool placed = false;
    if (me)
    {
        auto& places = CMySkillList::GetInstance().m_aGestureSlot;
        for (const uint32_t effect : itemGestures)
        {
            // The gesture id is the low 16 bits of the effect: 0x00030012 gives 0x0012, which is
            // 18. Effects whose id has no gesture row are passed over.
            const auto gestureId = static_cast<uint16_t>(effect & 0xFFFF);
            if (!tables->FindGesture(gestureId)) continue;
            // Past the 40 entries a gesture is not listed, yet still takes a free place.
            if (m_socialCount < kSocialEntryCount)
                m_social[static_cast<size_t>(m_socialCount++)] = {kSocialItemGesture, gestureId};
            // Since this runs on each refill, a gesture already on the bar must be skipped, or it
            // would take another place every time the tab is filled.
            if (std::find(places.begin(), places.end(), gestureId) != places.end()) continue;
            const int32_t empty = SocialFirstEmptyGesturePlace();
            // Goes on instead of stopping, because later gestures still have to be listed when the
            // bar is full.
            if (empty < 0) continue;
            places[static_cast<size_t>(empty)] = gestureId;
            placed = true;
        }
    }
    // One redraw and one message cover all the gestures placed above. The places are already
    // written to CMySkillList, where SocialGesturePlaces reads them.
    if (placed)
    {
        SocialRedrawBarGestures();
        CPacketParser::ClientSocket().send_eSUB_CMD_GESTURE_SLOT_UPDATE(SocialGesturePlaces());
    }
    InvokeMovie(kSocialClip, "SetSocialNumber", VScaleformValueArg{m_socialCount});
    InvokeMovie(kSocialClip, "ResetSocial", VScaleformValueArg());
    for (int32_t entry = 0; entry < m_socialCount; ++entry)
    {
        // An entry without a row is still sent, with empty texts, so that the movie's entry
        // numbers stay in step with m_social.
        const tb_Gesture* row = tables->FindGesture(m_social[static_cast<size_t>(entry)].gestureId);
        InvokeMovie(
            kSocialClip, "SocialInit",
            VScaleformValueArg{VScaleformValue(entry),
                               VScaleformValue(row ? OS::Utf16ToUtf8(std::u16string(row->iconName)) : std::string()),
                               VScaleformValue(row ? GetUIString(row->nameTextId) : std::u16string()),
                               VScaleformValue(std::u16string()), VScaleformValue(true)});
    }
    InvokeMovie(kSocialClip, "ApplySocialSkillDataList", VScaleformValueArg());
}

// Returns 0 for an index out of range or an unused entry, and PutGestureOnBar takes 0 as nothing
// to place.
uint16_t SkillDialog_cl::GetSocialGestureId(int32_t entry) const
{
    if (entry < 0 || entry >= kSocialEntryCount) return 0;
    const SocialEntry& social = m_social[static_cast<size_t>(entry)];
    return social.kind == -1 ? 0 : social.gestureId;
}

// The server places the gesture; the offline client places it itself. The other places are not compared:
// a gesture may be asked for a second place.
bool SkillDialog_cl::PutGestureOnBar(int32_t entry)
{
    const uint16_t gestureId = GetSocialGestureId(entry);
    // Needs the mouse-over flag that ShowSlotToolTip sets even on this tab, where no tooltip is
    // shown.
    if (!(GetRuntimeFlags() & kMouseOverBit) || gestureId == 0) return false;
    const int32_t place = SocialFirstEmptyGesturePlace();
    if (place < 0) return false;
    if (IsLocalSimulation())
    {
        CMySkillList::GetInstance().m_aGestureSlot[static_cast<size_t>(place)] = gestureId;
        SocialRedrawBarGestures();
    }
    // Online, the wanted place exists just in this message, and the client's own list is left
    // alone. That is why the place and id are passed in instead of being read back from
    // CMySkillList.
    CPacketParser::ClientSocket().send_eSUB_CMD_GESTURE_SLOT_UPDATE(SocialGesturePlaces(place, gestureId));
    return true;
}

// Draws place i at hot key kFirstGestureHotKey + i, the same offset SearchSocialFromScaleformIndex
// uses, so both must change together. A place whose id has no gesture row has its icon removed,
// which also wipes a gesture taken off the bar.
void SkillDialog_cl::DrawGestureIcons() const
{
    InGamePanel_cl* panel = GetInGamePanel();
    GameTableManager* tables = GameTableManager::GetInstance();
    if (!panel || !tables) return;
    const auto& gestures = CMySkillList::GetInstance().m_aGestureSlot;
    for (int32_t i = 0; i < kGesturePlaceCount; ++i)
    {
        const int32_t hotKey = kFirstGestureHotKey + i;
        if (const tb_Gesture* row = tables->FindGesture(gestures[static_cast<size_t>(i)]))
            panel->InvokeMovie(InGamePanel_cl::kIconManagerClip, "InsertIcon",
                               VScaleformValueArg{VScaleformValue(kHotKeyBarType), VScaleformValue(hotKey),
                                                  VScaleformValue(std::u16string(row->iconName)), VScaleformValue(1)});
        else
            panel->InvokeMovie(InGamePanel_cl::kIconManagerClip, "DeleteIcon",
                               VScaleformValueArg{kHotKeyBarType, hotKey});
    }
}
