#pragma once
// The icons one map view keeps: for each icon layer it shows, the ids of the objects that have an icon there,
// each at most once, with the frame its icon clip shows and the label it sends (where the view sends labels). Layers the view does not show take nothing.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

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
    explicit MapIconLists(std::initializer_list<int32_t> shownLayers);

    // False when the layer is not shown or already holds the id. A new icon shows frame 0.
    bool Add(int32_t layer, uint32_t objectId);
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

private:
    struct Icon
    {
        uint32_t objectId = 0;
        int32_t frame = 0;
        std::u16string label;
    };
    template <typename Self>
    static auto* Find(Self& self, int32_t layer, uint32_t objectId);

    std::map<int32_t, std::vector<Icon>> m_layers;
};
