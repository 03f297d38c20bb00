#pragma once
// A monster of the world: a character made from its tb_Monster row. It answers its kind and grade from the
// row, keeps what its creation and the object manager set on it (summon kind and summoner, waypoint, the
// motion to start, the timer display value, the target display time) and loads its AI script. The kinds of
// monster (the defensive weapons among them) are engine classes of their own.
#include "GameClient/GameObject/CMoverEx.h"
#include "GameClient/GameObject/MonsterRowFields.h"
#include "Platform/Engine/VRefCounter.h"

#include <string>

struct tb_Monster;
class VScriptInstance;

class CMonster : public CMoverEx
{
    V_DECLARE_DYNCREATE(CMonster)

public:
    static constexpr uint8_t kObjectTypeMonster = 2;
    static constexpr uint8_t kGradeBoss = 4;
    // A monster that no summon trigger made.
    static constexpr int32_t kNoSummonKind = -1;

    CMonster();
    ~CMonster() override;

    // The monster reads its row (the fields it answers from are taken once); null forgets it.
    void InitFromTable(const tb_Monster* row);
    const tb_Monster* GetRow() const { return m_pRow; }
    // 0 without a row.
    uint8_t GetMonsterKind() const;
    // -1 without a row.
    int32_t GetGrade() const;
    uint8_t GetDisplayFlags() const;
    bool IsBossMonster() const override { return GetGrade() == kGradeBoss; }

    // Loads "Scripts/AI/<name>.lua" as the monster's own script instance and runs its "Initial_Normal" with
    // the monster; false when the file does not load or the call fails.
    bool LoadAiScript(const char* fileName);
    bool HasAi() const { return static_cast<bool>(m_spAi); }
    int32_t GetAiMode() const { return m_iAiMode; }
    void SetAiMode(int32_t mode) { m_iAiMode = mode; }

    // Whether the monster is still fading out: the break-apart's fade for kind 1, else the body fade.
    bool IsFading() const;

    int32_t m_iSummonKind = kNoSummonKind;
    // Seconds the target display stays; above 0 while it shows.
    float m_fTargetDisplayTime = 0.0f;
    int32_t m_iWaypointID = 0;
    int32_t m_iStartMotion = -1;
    float m_fTimerValue = 0.0f;
    int32_t m_iStat1 = 0;

    // What a summon takes over from the trigger that made it: whether and where it follows its owner (in the
    // owner's frame), whether it fades away, two values handed on and a setting byte.
    struct SummonValues
    {
        uint8_t follow = 0;
        hkvVec3 followOffset;
        uint8_t fadeAway = 0;
        float handedFloat = -1.0f;
        int32_t handedInt = 0;
        uint8_t setting = 0;
        // Seconds the summon has left; 0 for no end.
        float life = 0.0f;
    };
    SummonValues m_summon;
    void SetSummonSetting(uint8_t setting) { m_summon.setting = setting; }
    // A summon that fades out with its owner.
    bool IsFadeWithOwner() const override { return m_summon.fadeAway != 0; }

private:
    const tb_Monster* m_pRow = nullptr;
    MonsterRowFields m_fields;
    VSmartPtr<VScriptInstance> m_spAi;
    int32_t m_iAiMode = 0;
};
