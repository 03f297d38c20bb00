#pragma once
// Loading-screen tips by place: each key (the id of the zone being loaded, 0 for the login road) has a group of
// tip texts and a group of images, read once from tb_Loading, tb_Loading_String and tb_Loading_Img; a loading
// screen shows one of each, drawn at random.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CLoadingTipManager
{
public:
    // One key's tips: tb_UI_String ids and tb_Loading_Img ids, in table order.
    struct LoadingTipGroup
    {
        std::vector<int32_t> texts;
        std::vector<int32_t> images;
    };

    virtual ~CLoadingTipManager() = default;

    static CLoadingTipManager& GetInstance();

    // The groups from the tables; the first tb_Loading row of a key defines its group.
    void Build();
    void Release();

    void SetCurrentKey(int32_t key) { m_currentKey = key; }
    int32_t GetCurrentKey() const { return m_currentKey; }
    const LoadingTipGroup* FindGroup(int32_t key) const;
    // A random tip and image of the current key's group (text first); both empty without a group.
    void PickTip(std::u16string& tip, std::string& imageName) const;
    void PickTipFor(int32_t key, std::u16string& tip, std::string& imageName) const;
    // An image name without a "." is a ".png".
    static std::string ImageFileName(const std::u16string& name);

private:
    std::map<uint16_t, std::unique_ptr<LoadingTipGroup>> m_groups;
    int32_t m_currentKey = 0;
};
