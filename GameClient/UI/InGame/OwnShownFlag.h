#pragma once
// A UI object that answers whether it is shown from its own flag, not from its movie: the movie of these
// widgets can be hidden by the container while the widget still counts as open.
template <class Base> class OwnShownFlag : public Base
{
public:
    void SetVisible(bool show) override
    {
        m_shown = show;
        Base::SetVisible(show);
    }
    bool GetVisible() const override { return m_shown; }

private:
    bool m_shown = false;
};
