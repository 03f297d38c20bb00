#pragma once
// The help state of a test: help topics and pop-up rows written as tables into a temp folder and loaded, a data
// root of its own whose "UserData" folder takes the state files, and the two help managers emptied around each
// test. Derive with the dialog the test is about; the minimap is loaded as well, as its alarm shows the topics.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/SystemHelp/CHelpDataManager.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "Platform/OS/ProfileIni.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace Testing
{
inline tb_Help HelpTopicRow(uint32_t id, uint32_t kind, uint32_t slot, uint32_t dialog = 0, uint16_t title = 0)
{
    tb_Help row;
    row.id = id;
    row.kind = kind;
    row.alarmSlot = slot;
    row.dialog = dialog;
    row.titleTextId = title;
    return row;
}

inline tb_Help_PopUp HelpPopupRow(uint32_t id, uint32_t tooltip, uint32_t milliseconds, const std::u16string& picture,
                                  const std::u16string& clip)
{
    tb_Help_PopUp row;
    row.id = id;
    row.f2_4 = {tooltip, 0, milliseconds};
    row.f5_6[0] = picture;
    row.f5_6[1] = clip;
    return row;
}

template <class T> class HelpStateFixture : public DialogFixture<T>
{
protected:
    void SetUp() override
    {
        DialogFixture<T>::SetUp();
        CGeneral* general = CGeneral::GetInstance();
        std::memcpy(m_oldRoot, general->m_szDataRoot, sizeof(m_oldRoot));
        std::memcpy(m_oldAccount, general->m_szAccountID, sizeof(m_oldAccount));
        std::snprintf(general->m_szDataRoot, sizeof(general->m_szDataRoot), "%s", dataRoot.Path().c_str());
        std::snprintf(general->m_szAccountID, sizeof(general->m_szAccountID), "%s", "acct");
        dataRoot.Write("UserData/.keep", "");
        help.Reset();
        popups.Clear();
    }

    void RegisterMoreMovies() override
    {
        this->movies.RegisterMovieScript("minimap.gfx", SampleMovie("minimap"));
        this->movies.RegisterMovieScript("tutorialbigpopup.gfx", SampleMovie("tutorialbigpopup"));
        this->movies.RegisterMovieScript("helppopup.gfx", SampleMovie("helppopup"));
    }

    void TearDown() override
    {
        help.Reset();
        popups.Clear();
        CGeneral* general = CGeneral::GetInstance();
        std::memcpy(general->m_szDataRoot, m_oldRoot, sizeof(m_oldRoot));
        std::memcpy(general->m_szAccountID, m_oldAccount, sizeof(m_oldAccount));
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        TempDir empty;
        WriteEmptyTables(empty);
        GameTableManager::GetInstance()->LoadAll(TableRoot(empty));
        DialogFixture<T>::TearDown();
    }

    // The topics, pop-ups and tooltips as the game's tables; the UI texts are loaded again after them.
    void LoadHelpTables(const std::vector<tb_Help>& topics, const std::vector<tb_Help_PopUp>& popupRows = {},
                        const std::vector<tb_Tooltip_String>& tooltips = {})
    {
        WriteEmptyTables(tables);
        WriteTable(tables, "tb_Help", topics);
        WriteTable(tables, "tb_Help_PopUp", popupRows);
        WriteTable(tables, "tb_Tooltip_String", tooltips);
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(TableRoot(tables)));
        this->uiText.Load();
    }

    CMyPlayer& EnterAs(const char* name, float hitPoints = 100.0f)
    {
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        CMyPlayer& me = MakeLocalPlayer(objects, 1, name);
        me.SetHP(hitPoints);
        help.Reset();
        help.Load();
        popups.Reload();
        return me;
    }

    std::string UserFile(const std::string& name) const { return dataRoot.File("UserData/" + name); }
    std::string Stored(const std::string& file, const std::string& section, int32_t key) const
    {
        return OS::GetPrivateProfileString(section, std::to_string(key), "none", UserFile(file));
    }

    CHelpDataManager& help = CHelpDataManager::GetInstance();
    CHelpPopupManager& popups = CHelpPopupManager::GetInstance();
    TempDir tables;
    TempDir dataRoot;
    CObjectMng objects;
    char m_oldRoot[260] = {};
    char m_oldAccount[41] = {};
};
} // namespace Testing
