#pragma once
// The ranking lists the ranking window shows (battle operations, raid time attacks, the infinite tower, the
// district's weekly ranking). A process-wide manager; its lists grow with the rankings.
class CRankingManager
{
public:
    virtual ~CRankingManager() = default;

    static CRankingManager& GetInstance();
};
