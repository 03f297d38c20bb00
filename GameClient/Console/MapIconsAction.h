#pragma once
// The developer console command "MapIcons": logs which objects have an icon on the minimap and on the world map,
// layer by layer, one line "MapIcons>> <view> party(..) portal(..) npc(..) monster(..) protect(..) spawn(..)
// social(..) league(..)" each, every icon as its object id, ":frame" when it shows another frame than its kind's
// default and "=label" when it has a label; a view that is missing logs "MapIcons>> <view> none". The minimap adds
// a line "MapIcons>> minimap scale(<map scale>) off(<layers its check boxes switched off>) compass(<locked|turning>)"
// and the clips that draw its icons, layer by layer as above: "MapIcons>> minimap clips party(party_icon0:1) ..."
// (each clip's instance name and the frame it shows). The teleport list adds "MapIcons>> teleport open(<0|1>)
// item(<item id>) slot(<inventory slot>) pending(<0|1>)".
#include <memory>

#include "Platform/Engine/VAction.h"

class MapIconsAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<MapIconsAction>(); }
    bool Do(const VArgList&) override;
};
