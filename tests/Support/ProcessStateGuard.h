#pragma once
// The process-wide state a test of the UI or of a scene may change, saved when the test starts and put back when
// it ends, so that no test sees what an earlier one left: the server's content switches with their listeners and
// view, the engine's and the UI's timers (game time, frame time, freezing, slow motion), the option manager's
// options and its key page's items, the world the process stands in, and the main view's field of view and the
// renderer's entity order, which the lobby's camera sets. The quest book is emptied: a test's
// quests hold rows of that test's tables, which a later test's tables replace. The sound events a test started end
// with it, so that a later test counts only its own.
#include <array>
#include <cstdint>
#include <vector>

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/System/GameWorldManager.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisRenderContextManager_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Sound/VFmodManager.h"

namespace Testing
{
class ProcessStateGuard
{
public:
    void Save()
    {
        m_serverOptions = CServerOptionManager::GetInstance();
        m_gameTimer = TimerState::Of(Vision::GetTimer());
        m_uiTimer = TimerState::Of(Vision::GetUITimer());
        COptionManager& options = COptionManager::GetInstance();
        m_control = options.GetControlOption();
        m_game = options.GetGameOption();
        m_graphic = options.GetGraphicOption();
        m_key = options.GetKeyOption();
        m_chat = options.GetChatOption();
        m_sound = options.GetSoundOption();
        for (int32_t group = 0; group < COptionManager::kOptionItemGroupCount; ++group)
            m_optionItems[static_cast<size_t>(group)] = options.GetOptionItemGroup(group);
        m_world = {GameWorldManager::s_currentWorldId, GameWorldManager::s_currentWorldKind,
                   GameWorldManager::s_previousWorldKind, GameWorldManager::s_mazeType5};
        const VisRenderContext_cl* view = VisRenderContext_cl::GetMainRenderContext();
        m_view = {view->GetFOVX(), view->GetFOVY(), Vision::Contexts.GetEntitySortingCriterion()};
        m_saved = true;
    }

    void Restore() const
    {
        if (!m_saved) return;
        CServerOptionManager::GetInstance() = m_serverOptions;
        m_gameTimer.PutInto(Vision::GetTimer());
        m_uiTimer.PutInto(Vision::GetUITimer());
        COptionManager& options = COptionManager::GetInstance();
        options.GetControlOption() = m_control;
        options.GetGameOption() = m_game;
        options.GetGraphicOption() = m_graphic;
        options.GetKeyOption() = m_key;
        options.GetChatOption() = m_chat;
        options.GetSoundOption() = m_sound;
        RestoreOptionItems(options);
        GameWorldManager::s_currentWorldId = m_world.id;
        GameWorldManager::s_currentWorldKind = m_world.kind;
        GameWorldManager::s_previousWorldKind = m_world.previousKind;
        GameWorldManager::s_mazeType5 = m_world.mazeType5;
        VisRenderContext_cl::GetMainRenderContext()->SetFOV(m_view.fovX, m_view.fovY);
        Vision::Contexts.SetEntitySortingCriterion(m_view.sorting);
        CQuestMgr::GetInstance().Release();
        VFmodManager::GlobalManager().RemoveAllEvents();
    }

private:
    // The key page's items are rebuilt from the feature switches and then take the saved states; a table that
    // was never built before the test stays as built.
    void RestoreOptionItems(COptionManager& options) const
    {
        options.BuildOptionItemTable();
        for (int32_t group = 0; group < COptionManager::kOptionItemGroupCount; ++group)
            for (const COptionManager::OptionItem& item : m_optionItems[static_cast<size_t>(group)])
                options.SetOptionItemEnabled(group, item.id, item.enabled);
    }

    struct TimerState
    {
        float time = 0.0f;
        float difference = 0.0f;
        bool frozen = false;
        bool slowMotion = false;
        float slowMotionFactor = 0.5f;

        static TimerState Of(const IVTimer* timer)
        {
            if (!timer) return {};
            return {timer->GetTime(), timer->GetTimeDifference(), timer->GetFrozen(), timer->GetSlowMotion(),
                    timer->GetSlowMotionFactor()};
        }
        void PutInto(IVTimer* timer) const
        {
            if (!timer) return;
            timer->SetTime(time);
            timer->SetTimeDifference(difference);
            timer->SetFrozen(frozen);
            timer->SetSlowMotion(slowMotion);
            timer->SetSlowMotionFactor(slowMotionFactor);
        }
    };
    struct WorldState
    {
        int32_t id = 0;
        int32_t kind = 0;
        int32_t previousKind = 0;
        int32_t mazeType5 = 0;
    };

    bool m_saved = false;
    CServerOptionManager m_serverOptions;
    TimerState m_gameTimer;
    TimerState m_uiTimer;
    CControlOption m_control;
    CGameOption m_game;
    CGraphicOption m_graphic;
    CKeyOption m_key;
    CChattingOption m_chat;
    CSoundOption m_sound;
    std::array<std::vector<COptionManager::OptionItem>, COptionManager::kOptionItemGroupCount> m_optionItems;
    WorldState m_world;
    struct ViewState
    {
        float fovX = 0.0f;
        float fovY = 0.0f;
        int32_t sorting = 0;
    };
    ViewState m_view;
};
} // namespace Testing
