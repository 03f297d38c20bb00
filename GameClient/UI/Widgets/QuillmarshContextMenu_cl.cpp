/*
 * Sends a list of entries to the movie as flat arguments and keeps a copy, so that a key reported
 * later can be matched to its callback. The copy is stored only after the movie has accepted the
 * menu. A choice is checked against that copy and against a separate list of pending keys, which
 * opening and closing leave untouched. The target is kept as an id and looked up on each request,
 * so no player pointer is held between calls.
 */
#include "GameClient/UI/Widgets/QuillmarshContextMenu_cl.h"

#include <algorithm>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

void QuillmarshContextMenu_cl::Initialize()
{
    QuillmarshUIBase_cl::Initialize();
    m_targetId = kNoTarget;
    SetRootClipName("none");
}

bool QuillmarshContextMenu_cl::Open(const std::vector<ContextMenuEntry>& entries)
{
    const VScaleformValue iconManager = GetIconManagerValue();
    if (iconManager.IsUndefined())
    {
        m_entries.clear();
        return false;
    }
    const uint32_t count = static_cast<uint32_t>(entries.size());
    // The arguments lie in three blocks of count values: labels, keys, enabled flags. With two
    // entries the labels take 0 and 1, the keys 2 and 3, the flags 4 and 5.
    VScaleformValueArg args(count * 3);
    for (uint32_t i = 0; i < count; ++i)
    {
        std::u16string label = GetUIString(entries[i].labelTextId);
        if (label.size() > kMaxLabelLength) label.resize(kMaxLabelLength);
        args.Set(i, VScaleformValue(std::move(label)));
        args.Set(count + i, VScaleformValue(entries[i].key));
        args.Set(2 * count + i, VScaleformValue(entries[i].enabled != 0));
    }
    if (!iconManager.Apply("RightMenuOpen", args))
    {
        m_entries.clear();
        return false;
    }
    InGamePanel_cl* panel = GetInGamePanel();
    // With a game pad in use the panel is left as it is; the menu still opens and its entries are
    // still stored.
    if (COptionManager::GetInstance().GetUseGamePad() == 0 && panel)
    {
        if (!panel->IsUIMode()) panel->ToggleUIMode(true);
        panel->SetMenuOpen(true);
    }
    m_entries = entries;
    iconManager.Apply("RightMenuType", VScaleformValueArg{kMenuType});
    return true;
}

bool QuillmarshContextMenu_cl::Select(int32_t key)
{
    if (m_entries.empty())
    {
        CDebugLog::GetInstance()->ShowLog(0, "Context Menu is empty! why?");
        return false;
    }
    const auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                                    [key](const ContextMenuEntry& candidate) { return candidate.key == key; });
    // The end test must come first, because the entry is read right after it. An unknown key
    // counts as handled, like a disabled or pending one.
    if (entry == m_entries.end() || !entry->enabled || IsPending(key) != 0) return true;
    // A copy: the callback may open another menu, which replaces the entry list.
    const auto callback = entry->callback;
    if (callback) callback(*this);
    return true;
}

uint8_t QuillmarshContextMenu_cl::IsPending(int32_t key) const
{
    // The first record with the key decides, and a record stored with 0 reads as not pending.
    const auto it = std::find_if(m_pending.begin(), m_pending.end(),
                                 [key](const PendingKey& candidate) { return candidate.key == key; });
    return it == m_pending.end() ? 0 : it->pending;
}

void QuillmarshContextMenu_cl::AddPending(int32_t key, uint8_t pending)
{
    // Repeated keys are not merged: a key added twice needs two removals before its records are
    // gone.
    m_pending.push_back({key, pending});
}

void QuillmarshContextMenu_cl::RemovePending(int32_t key)
{
    const auto it = std::find_if(m_pending.begin(), m_pending.end(),
                                 [key](const PendingKey& candidate) { return candidate.key == key; });
    if (it != m_pending.end()) m_pending.erase(it);
}

void QuillmarshContextMenu_cl::RemoveEntry(int32_t key)
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [key](const ContextMenuEntry& candidate) { return candidate.key == key; });
    if (it != m_entries.end()) m_entries.erase(it);
}

void QuillmarshContextMenu_cl::SetTarget(int32_t id)
{
    if (id != 0)
    {
        m_targetId = id;
        return;
    }
    Close();
}

CPlayer* QuillmarshContextMenu_cl::GetTarget() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (m_targetId == kNoTarget || !objects) return nullptr;
    return objects->GetPlayer(m_targetId);
}

void QuillmarshContextMenu_cl::Close()
{
    // Forgotten before the clip is looked up, so GetTarget returns null afterwards even when there
    // is no clip to close.
    m_targetId = kNoTarget;
    const VScaleformValue iconManager = GetIconManagerValue();
    if (!iconManager.IsUndefined()) iconManager.Apply("RightMenuClose");
}
