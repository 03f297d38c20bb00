#pragma once
// The director: it stages the local player's death (a blur while it lies dead), its revival and the death of a
// boss (a brief hold, the in-game UI hidden, slow motion, the boss's camera flight and its drops appearing) as
// queued steps run one at a time on the engine's scene update. Start-up creates the one instance; the play scene
// registers it while it is active. Character code reaches it through ReviveDeathCallback.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Engine/VisCallback.h"
#include "Platform/Engine/hkvVec3.h"
#include "Platform/GamePlugin/LogicTimer.h"

class VTypedObject;

enum eDirectingState : int32_t
{
    DIRECTING_NONE = 0,
    DIRECTING_PC_DEATH = 100,
    DIRECTING_BOSS_DEATH = 200
};

class GameDirector : public IVisCallbackHandler_cl
{
public:
    // A step without a time limit in practice: it ends through its own callables.
    static constexpr float kNoTimeLimit = 3.4028235e38f;
    static constexpr float kBossHoldTime = 0.1f;
    static constexpr float kBossSlowMotion = 0.3f;

    struct StatusOfDirect_t
    {
        using Callable = std::function<bool(StatusOfDirect_t&)>;
        StatusOfDirect_t(int32_t order, float duration, Callable start, Callable end, Callable update);

        int32_t m_iOrder;
        LogicTimer m_Timer;
        Callable m_fnStart;
        Callable m_fnEnd;
        Callable m_fnUpdate;
        int32_t m_iParam = 0;
        std::string m_sCameraFile;
        bool m_bFirstRun = true;
        bool m_bFinished = false;
    };

    ~GameDirector() override;

    void RegisterCallbacks();
    void DeregisterCallbacks();
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;
    // Runs the front step once.
    virtual void UpdateSteps();
    // Marks every queued step done, so that each ends on its next frame.
    void StopAllDirecting();
    // Ends every queued step now, in order: each is marked done, runs its end and goes.
    void ClearSteps();
    // The director whose callbacks are registered (the play scene's while it is active); null for none.
    static GameDirector* GetListening() { return s_listening; }

    int32_t GetState() const { return m_iState; }
    const std::vector<StatusOfDirect_t>& GetSteps() const { return m_vecSteps; }

private:
    void OnReviveOrDeath(IVisCallbackDataObject_cl* data);
    void StartPCDeathDirecting();
    void StartBossDeathDirecting(uint32_t bossId, const hkvVec3& position, float yaw);
    void OnPCRevive();
    void AddStep(float duration, StatusOfDirect_t::Callable start, StatusOfDirect_t::Callable end,
                 StatusOfDirect_t::Callable update);
    void EndFrontStep();

    static inline GameDirector* s_listening = nullptr;
    int32_t m_iState = DIRECTING_NONE;
    int32_t m_iStepCounter = 0;
    std::vector<StatusOfDirect_t> m_vecSteps;
};
