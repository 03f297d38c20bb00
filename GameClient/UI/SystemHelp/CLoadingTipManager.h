#pragma once
// Loading-screen tips by place: each key (a zone id, 0 for the login road) holds a group of tips, each with
// its loading image. Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CLoadingTipManager
{
public:
    virtual ~CLoadingTipManager() = default;

    static CLoadingTipManager& GetInstance();

    void Build();
    void Release();

    void AddTip(int32_t key, std::u16string tip, std::string imageName);
    void SetCurrentKey(int32_t key) { m_currentKey = key; }
    int32_t GetCurrentKey() const { return m_currentKey; }
    // A random tip and image of the current key's group; both outputs untouched when the group is empty.
    void PickTip(std::u16string& tip, std::string& imageName) const;
    void PickTipFor(int32_t key, std::u16string& tip, std::string& imageName) const;

private:
    struct Tip
    {
        std::u16string text;
        std::string imageName;
    };

    std::map<int32_t, std::vector<Tip>> m_groups;
    int32_t m_currentKey = 0;
};
