#pragma once
// The entities one map view keeps: for each icon layer it shows, one entity list (ids each at most once), each
// entity with the frame its icon clip shows and the label it sends (where the view sends labels). The view names
// the adapter each layer's entities are made with. Layers the view does not show take nothing.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameClient/UI/Map/MapEntityList.h"

enum MapIconLayer : int32_t
{
    MapIconLayer_Party = 1,
    MapIconLayer_League = 2,
    MapIconLayer_Portal = 4,
    MapIconLayer_Npc = 5,
    MapIconLayer_Monster = 6,
    MapIconLayer_NpcProtect = 8,
    MapIconLayer_Arrow = 10,
    MapIconLayer_QuestMain = 11,
    MapIconLayer_QuestSub = 12,
    MapIconLayer_QuestObject = 13,
    MapIconLayer_QuestLink = 14,
    MapIconLayer_Spawn = 15,
    MapIconLayer_EnemyPlayer = 16,
    MapIconLayer_QuestHelper = 17,
    MapIconLayer_Social = 18,
    MapIconLayer_QuestRepeat = 21
};

class MapIconLists
{
public:
    // Makes the entity of an id in a layer, through the view's adapter for that layer.
    using EntityMaker = std::unique_ptr<VUserInterfaceMapEntity> (*)(int32_t layer, uint32_t objectId);

    MapIconLists(std::initializer_list<int32_t> shownLayers, EntityMaker maker);

    // False when the layer is not shown or already holds the id. A new icon shows frame 0.
    bool Add(int32_t layer, uint32_t objectId);
    // Appends a made entity, also beside one of the same id (the world map lists an NPC each time it is added);
    // false, the entity dropped, when the layer is not shown.
    bool Append(int32_t layer, std::unique_ptr<VUserInterfaceMapEntity> entity);
    // Nothing when the layer does not hold the id.
    void SetFrame(int32_t layer, uint32_t objectId, int32_t frame);
    // -1 when the layer does not hold the id.
    int32_t GetFrame(int32_t layer, uint32_t objectId) const;
    // Nothing when the layer does not hold the id; empty for an icon without a label.
    void SetLabel(int32_t layer, uint32_t objectId, std::u16string label);
    std::u16string GetLabel(int32_t layer, uint32_t objectId) const;
    void Remove(int32_t layer, uint32_t objectId);
    void Clear(int32_t layer);
    bool Contains(int32_t layer, uint32_t objectId) const;
    // Empty for a layer that is not shown.
    std::vector<uint32_t> GetIds(int32_t layer) const;
    // The layer's entity list; null for a layer that is not shown.
    const MapEntityList* GetEntities(int32_t layer) const;
    VUserInterfaceMapEntity* Find(int32_t layer, uint32_t objectId) const;
    // A count of the layer's changes through these lists (an icon added or gone, a frame or a label set), so that a
    // view can tell that a layer is as it left it; 0 for a layer that is not shown.
    uint32_t GetChangeCount(int32_t layer) const;
    // The same over every layer.
    uint32_t GetTotalChangeCount() const { return m_changes; }

private:
    struct Layer
    {
        MapEntityList entities;
        uint32_t changes = 0;
    };
    // The shown layer's entry; null for another layer.
    Layer* FindLayer(int32_t layer);
    const Layer* FindLayer(int32_t layer) const;
    void NoteChange(Layer& layer);

    std::map<int32_t, Layer> m_layers;
    uint32_t m_changes = 0;
    EntityMaker m_maker;
};
