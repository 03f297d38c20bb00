/*
 * Destroying a cell finishes its particle effects before dropping the references to them.
 */
#include "GameClient/Manager/CBatchCell.h"

CBatchCell::~CBatchCell()
{
    for (VSmartPtr<VisParticleEffect_cl>* effect : {&m_normalEffect, &m_redEffect, &m_greenEffect})
    {
        if (*effect) (*effect)->SetFinished();
        *effect = nullptr;
    }
}
