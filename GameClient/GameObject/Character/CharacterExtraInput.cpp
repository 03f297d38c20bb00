// The extra input's state changes as the character's action asks, and the press it picks plays on the character.
#include "GameClient/GameObject/Character/CharacterExtraInput.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/Table/TableRecords.h"

#include <string_view>

namespace
{
// The usable length of one list of a block: the first entry whose name is at most one character long ends it; a
// list without one offers nothing (-1).
int32_t CountListEntries(const SubordinationComboTrigger& block, size_t first)
{
    // Names "A1", "A2" and "" give 2, and an empty first name gives 0. A name such as "0" ends the
    // list too, being one character long.
    for (size_t i = 0; i < CharacterExtraInput::kListLength; ++i)
        if (std::string_view(block.m_aCombo[first + i].szAction.c_str()).size() <= 1) return static_cast<int32_t>(i);
    return -1;
}

// Over the legs while the character plays upper-body animations, else as the whole body's motion.
void PlayActionAnimation(CMoverEx& mover, int32_t key)
{
    if (mover.m_bUpperBodyBlend)
    {
        mover.BlendInUpperBodyAnimation(mover.GetAnimLength(key), key, 0, mover.Stats().GetAttackSpeedRate(), 0.0f);
        mover.ClearActionBuffer();
        mover.SetStatus(OBJ_STATUS_ATTACK);
        // The trigger follows the new animation only if the blend has really started, so a refused
        // blend leaves the current trigger in place.
        if (mover.IsUpperBodyAnimationPlaying()) mover.ActionData().ChangeActionTrigger(mover.GetAnimName(key));
    }
    else
        mover.ChangeMotion(mover.AnimKeyToMotion(key), 1, 1);
}
} // namespace

void CharacterExtraInput::SetExtraInputData(const SubordinationComboTrigger* block)
{
    // The same block again changes nothing, so the place reached in its lists survives repeated
    // calls.
    if (block == m_block) return;
    m_countA = -1;
    m_countB = -1;
    if (block)
    {
        m_countA = CountListEntries(*block, 0);
        // Both lists lie in one array: list B begins right after the kListLength entries of list
        // A.
        m_countB = CountListEntries(*block, kListLength);
        if (m_countA > 0 || m_countB > 0)
        {
            m_block = block;
            m_open = true;
        }
    }
    // With -1 as the last entry, the first advancing pick starts at entry 0.
    m_indexA = -1;
    m_indexB = -1;
}

int32_t CharacterExtraInput::PickEntry(bool listA, bool advance, int32_t rank)
{
    if (!m_block) return -1;
    const bool oneWay = m_block->m_aByte[1] != 0;
    int32_t& ownIndex = listA ? m_indexA : m_indexB;
    int32_t& otherIndex = listA ? m_indexB : m_indexA;
    const int32_t count = listA ? m_countA : m_countB;
    const size_t first = listA ? 0 : kListLength;
    // In a one-way block the first list used locks out the other until the indices are reset.
    if (oneWay && otherIndex != -1) return -1;
    // With a count of 3 and entry 1 used last, advancing tries 2, 0, 1. Without it the search
    // starts at 0, except in a one-way block, which tries 2 and then stops.
    int32_t index = oneWay || advance ? ownIndex + 1 : 0;
    int32_t found = -1;
    // Counting the steps bounds the wrapped search to one round, and a count of 0 or -1 finds
    // nothing.
    for (int32_t step = 0; step < count; ++step, ++index)
    {
        if (index >= count)
        {
            if (oneWay) break;
            index = 0;
        }
        // An entry's nValue is the lowest action rank that may play it; entries above the rank are
        // passed over.
        if (m_block->m_aCombo[first + static_cast<size_t>(index)].nValue <= rank)
        {
            found = index;
            break;
        }
    }
    // A failed search also forgets the place in both lists, so the next pick starts over.
    if (found < 0)
    {
        m_indexA = -1;
        m_indexB = -1;
        return -1;
    }
    ownIndex = found;
    // Using one list sends the other back to its start.
    otherIndex = -1;
    // The result indexes the whole array: entry 1 of list B is kListLength + 1.
    return static_cast<int32_t>(first) + found;
}

void CharacterExtraInput::OpenWindow(float length, int32_t maxPresses, float now)
{
    m_window = length;
    m_maxPresses = maxPresses;
    // A length of 2 opened at time 10 ends at 12; a length of 0 or less sets no end time.
    m_endTime = length > 0.0f ? now + length : 0.0f;
}

void CharacterExtraInput::StartPress(int32_t animationKey)
{
    m_animation = animationKey;
    m_endTime = 0.0f;
}

void CharacterExtraInput::CloseWindow(float now)
{
    m_animation = -1;
    m_window = 0.0f;
    // The end is set to the present moment, unlike Finish, which sets it to 0. Whether the input
    // is open is not changed here, so PlayExtraInput calls Close as well.
    m_endTime = now;
    m_maxPresses = -1;
    m_pressCount = 0;
}

void CharacterExtraInput::Finish()
{
    m_endTime = 0.0f;
    m_pressCount = 0;
    m_maxPresses = -1;
    m_open = false;
}

void CharacterExtraInput::Cancel()
{
    // Finish leaves the window length and the animation as they are; cancelling drops those too.
    // The block and the list indices outlast both.
    Finish();
    m_window = 0.0f;
    m_animation = -1;
}

// ---- the presses on the character ----

// Whether the animation playing is in the action's extra-input block: two lists of animations a further press chains
// into the action.
bool CharacterExtraInput::IsExtraInputAnimation() const
{
    const SubordinationComboTrigger* block = m_block;
    if (!block) return false;
    // An upper-body animation plays over the legs' motion, so its key is the one compared while it
    // runs.
    const int32_t key = m_owner.IsUpperBodyAnimationPlaying() ? m_owner.m_iUpperBodyAnim : m_owner.GetCurrentAnimKey();
    const auto listHolds = [&](bool listA)
    {
        const size_t first = listA ? 0 : kListLength;
        for (int32_t i = 0; i < GetListCount(listA); ++i)
            if (m_owner.GetAnimIndex(block->m_aCombo[first + static_cast<size_t>(i)].szAction.c_str()) == key)
                return true;
        return false;
    };
    return listHolds(true) || listHolds(false);
}

bool CharacterExtraInput::PlayExtraInput(bool advance, bool listA)
{
    const SubordinationComboTrigger* block = m_block;
    if (!m_owner.CurrentAction().GetCurAction() || !block) return false;
    // With this byte set, a press of list B ends the action instead of playing an entry. It
    // returns true like a played press, because the input has been used.
    const bool listBEnds = block->m_aByte[0] != 0;
    if ((!listA && listBEnds) || IsSpent())
    {
        CloseWindow(FrameClock::GameTime());
        Close();
        m_owner.ClearMotion();
        return true;
    }
    // The rank of the current action limits the entries, and the index returned already includes
    // the offset of list B.
    const int32_t entry = PickEntry(listA, advance, m_owner.CurrentAction().GetCurAction()->rank);
    if (entry < 0) return false;
    const int32_t key = m_owner.GetAnimIndex(block->m_aCombo[static_cast<size_t>(entry)].szAction.c_str());
    StartPress(key);
    PlayActionAnimation(m_owner, key);
    CountPress();
    return true;
}

bool CharacterExtraInput::PlayExtraInputAnimation(int32_t key)
{
    if (!m_owner.CurrentAction().GetCurAction()) return false;
    // Unlike PlayExtraInput, this returns false when the input ends and leaves the motion playing,
    // so stopping it is up to the caller.
    if (key == CMoverEx::kNoAnimation || IsSpent())
    {
        CloseWindow(FrameClock::GameTime());
        return false;
    }
    StartPress(key);
    PlayActionAnimation(m_owner, key);
    CountPress();
    // The key was given by the caller and PickEntry was not asked, so list A is stepped on
    // separately.
    StepListA();
    return true;
}
