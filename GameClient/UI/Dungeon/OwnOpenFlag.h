#pragma once
// An entrance widget whose being open is its own flag: opening shows its movie, closing hides it.
template <class Base> class OwnOpenFlag : public Base
{
public:
    bool IsOpen() const { return m_open; }
    void SetOpenUI(bool open)
    {
        m_open = open;
        this->SetVisible(open);
    }

private:
    bool m_open = false;
};
