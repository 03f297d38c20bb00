/*
 * Shows a stored ranking in the movie, one call per line, and drops it on closing. The list has to
 * be set before the dialog opens, because SetRankingList only stores it and opening draws it. The
 * static texts are sent at the first opening only. Escape and the engine's two world callbacks
 * both close through the panel's toggle, and only while the dialog is open.
 */
#include "GameClient/UI/Dungeon/RaidRankingResultDialog_cl.h"

#include <array>
#include <string>

#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VScaleformValue.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
// The window's static texts, in the order its movie takes them.
constexpr std::array<uint16_t, 7> kRankingTexts = {28275, 28270, 28271, 28272, 28273, 28274, 55078};
} // namespace

RaidRankingResultDialog_cl::RaidRankingResultDialog_cl()
{
    Vision::Callbacks.OnWorldDeInit += this;
    Vision::Callbacks.OnBeforeSceneLoaded += this;
}

// Takes back both registrations from the constructor; otherwise the engine's callbacks would keep
// a pointer to a destroyed handler.
RaidRankingResultDialog_cl::~RaidRankingResultDialog_cl()
{
    Vision::Callbacks.OnWorldDeInit -= this;
    Vision::Callbacks.OnBeforeSceneLoaded -= this;
}

// The base opens first, then the texts go out once per object, then the rows on every opening.
void RaidRankingResultDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    if (!m_textsSet) SetTexts();
    DrawRankingList();
}

void RaidRankingResultDialog_cl::Close()
{
    UIObjectOf::Close();
    m_rankingList.clear();
}

// Draws the rows again after the base has handled the reservation, from the same stored list.
void RaidRankingResultDialog_cl::ProcessToggleReservation()
{
    UIObjectOf::ProcessToggleReservation();
    DrawRankingList();
}

bool RaidRankingResultDialog_cl::OnEscapeEvent()
{
    if (!IsOpen()) return false;
    CloseThroughPanel();
    return true;
}

void RaidRankingResultDialog_cl::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    // The handler stays registered while the dialog is closed, so this test keeps a world change
    // from toggling a closed dialog.
    if (!data || !IsOpen()) return;
    if (data->m_pSender == &Vision::Callbacks.OnWorldDeInit ||
        data->m_pSender == &Vision::Callbacks.OnBeforeSceneLoaded)
        CloseThroughPanel();
}

void RaidRankingResultDialog_cl::SetRankingList(const std::vector<District6RankerInfo>& list)
{
    m_rankingList = list;
}

void RaidRankingResultDialog_cl::SetTexts()
{
    if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
    std::array<std::u16string, kRankingTexts.size()> texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = GetUIString(kRankingTexts[i]);
    InvokeRoot("SetText", VScaleformValueArg{texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]});
    m_textsSet = true;
}

void RaidRankingResultDialog_cl::DrawRankingList() const
{
    // Rows are numbered from 0 in the list's order, with no sorting here; an empty list sends
    // nothing.
    for (size_t i = 0; i < m_rankingList.size(); ++i)
    {
        const District6RankerInfo& ranker = m_rankingList[i];
        InvokeRoot("SetDisctict6Ranking",
                   VScaleformValueArg{static_cast<int32_t>(i), static_cast<int32_t>(ranker.bytes[0]),
                                      static_cast<int32_t>(ranker.bytes[2]), ranker.name,
                                      OS::Utf8ToUtf16(std::to_string(ranker.score))});
    }
}

// This is a toggle, not a plain close, so callers check IsOpen first. Without a panel nothing
// happens.
void RaidRankingResultDialog_cl::CloseThroughPanel()
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(kDialogType, nullptr);
}
