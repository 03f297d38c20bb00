#include "Platform/Engine/TiXmlDocument.h"

#include "Platform/Engine/TiXmlElement.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/XMLHelper.h"

#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
class TiXmlDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override { files.AddDataDirectory(root.Path() + "\\Data"); }

    Testing::TempDir root;
    VisFile_cl files;
    TiXmlDocument doc;
};

const char kHitCollision[] = R"(<?xml version="1.0" encoding="utf-8"?>
<HitCollision>
    <HitCollisionCylinder CylinderRadius="35.5" CylinderHeight="180" />
    <!-- spheres follow -->
    <Note>ignored</Note>
    <HitCollisionData BoneName="Bip01 Head" Radius="12px" HitParts="1" />
    <HitCollisionData BoneName="Bip01 Spine" Radius="20" HitParts="abc" />
</HitCollision>
)";

TEST_F(TiXmlDocumentTest, NavigatesElementsAndReadsAttributesOfAFileFoundThroughTheDataDirectories)
{
    root.Write("Data/character/actiondata/warrior.xml", kHitCollision);
    ASSERT_TRUE(doc.LoadFile("Character\\ActionData\\Warrior.xml", &files)) << doc.ErrorDesc();
    TiXmlElement* rootElement = doc.RootElement();
    ASSERT_NE(rootElement, nullptr);
    EXPECT_STREQ(rootElement->Value(), "HitCollision");

    TiXmlElement* cylinder = rootElement->FirstChildElement();
    ASSERT_NE(cylinder, nullptr);
    EXPECT_STREQ(cylinder->Value(), "HitCollisionCylinder");
    float radius = 0, height = 0;
    EXPECT_EQ(cylinder->QueryFloatAttribute("CylinderRadius", &radius), TIXML_SUCCESS);
    EXPECT_EQ(cylinder->QueryFloatAttribute("CylinderHeight", &height), TIXML_SUCCESS);
    EXPECT_FLOAT_EQ(radius, 35.5f);
    EXPECT_FLOAT_EQ(height, 180.0f);

    std::vector<std::string> bones;
    for (TiXmlElement* e = cylinder->NextSiblingElement("HitCollisionData"); e;
         e = e->NextSiblingElement("HitCollisionData"))
        bones.emplace_back(e->Attribute("BoneName"));
    EXPECT_EQ(bones, (std::vector<std::string>{"Bip01 Head", "Bip01 Spine"}));

    TiXmlElement* head = rootElement->FirstChildElement("HitCollisionData");
    TiXmlElement* spine = head->NextSiblingElement();
    EXPECT_EQ(rootElement->FirstChildElement("HitCollisionData"), head); // one object per element
    EXPECT_STREQ(rootElement->FirstChildElement("Note")->GetText(), "ignored");
    EXPECT_EQ(head->GetText(), nullptr);
    EXPECT_EQ(spine->NextSiblingElement(), nullptr);

    int value = -7;
    struct Case
    {
        TiXmlElement* element;
        const char* name;
        int result;
        int value;
    };
    const Case cases[] = {
        {head, "Radius", TIXML_SUCCESS, 12},
        {head, "HitParts", TIXML_SUCCESS, 1},
        {spine, "HitParts", TIXML_WRONG_TYPE, -7},
        {spine, "Missing", TIXML_NO_ATTRIBUTE, -7},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        value = -7;
        EXPECT_EQ(c.element->QueryIntAttribute(c.name, &value), c.result);
        EXPECT_EQ(value, c.value);
    }
    EXPECT_EQ(spine->Attribute("Missing"), nullptr);
}

TEST_F(TiXmlDocumentTest, SubNodeFindsOrCreatesOnlyWhenAsked)
{
    ASSERT_TRUE(doc.Parse("<Config><damagebehavior><particle type='DS_NORMAL' path='a.xml'/></damagebehavior>"
                          "<damagebehavior/></Config>"));
    TiXmlElement* config = doc.RootElement();
    TiXmlElement* behaviour = XMLHelper::SubNode(config, "damagebehavior", false);
    ASSERT_NE(behaviour, nullptr);
    EXPECT_STREQ(behaviour->FirstChildElement("particle")->Attribute("path"), "a.xml");
    EXPECT_EQ(XMLHelper::SubNode(config, "damagetextures", false), nullptr);
    TiXmlElement* textures = XMLHelper::SubNode(config, "damagetextures", true);
    ASSERT_NE(textures, nullptr);
    EXPECT_EQ(XMLHelper::SubNode(config, "damagetextures", false), textures);
    EXPECT_EQ(XMLHelper::SubNode(nullptr, "damagetextures", true), nullptr);
}

TEST_F(TiXmlDocumentTest, LoadFailuresLeaveAnEmptyDocumentWithAReason)
{
    root.Write("Data/empty.xml", "");
    root.Write("Data/broken.xml", "<a><b></a>");
    root.Write("Data/comment.xml", "<!-- only a comment -->");
    doc.Parse("<Old/>");
    const char* paths[] = {"missing.xml", "empty.xml", "broken.xml", "comment.xml", "", nullptr};
    for (const char* path : paths)
    {
        SCOPED_TRACE(path ? path : "null");
        EXPECT_FALSE(doc.LoadFile(path, &files));
        EXPECT_TRUE(doc.Error());
        EXPECT_STRNE(doc.ErrorDesc(), "");
        EXPECT_EQ(doc.RootElement(), nullptr);
    }
}

TEST_F(TiXmlDocumentTest, SavedDocumentsReloadWithTheirChangesAndKeepOtherElements)
{
    const std::string path = root.File("UserData/chattingTabFilter.xml");
    root.Write("UserData/.keep", "");
    TiXmlElement* setting = doc.SetRootElement("ChattingSetting_1.3");
    for (const char* account : {"User_7", "User_9"})
    {
        TiXmlElement* user = setting->InsertEndChild(account);
        for (int tab = 0; tab < 2; ++tab)
        {
            TiXmlElement* row = user->InsertEndChild(("chattingTabFilter" + std::to_string(tab)).c_str());
            row->SetAttribute("Type0", 1);
            row->SetAttribute("Type1", 0);
        }
    }
    ASSERT_TRUE(doc.SaveFile(path.c_str(), &files)) << doc.ErrorDesc();
    EXPECT_EQ(root.Read("UserData/chattingTabFilter.xml").find("<?xml"), std::string::npos);

    TiXmlDocument again;
    ASSERT_TRUE(again.LoadFile(path.c_str(), &files)) << again.ErrorDesc();
    TiXmlElement* user7 = again.RootElement()->FirstChildElement("User_7");
    TiXmlElement* user9 = user7->NextSiblingElement();
    user7->Clear();
    EXPECT_EQ(user7->FirstChildElement(), nullptr);
    TiXmlElement* row = user7->InsertEndChild("chattingTabFilter0");
    row->SetAttribute("Type5", "2");
    row->SetAttribute("Type5", 0);                                     // replaced in place, not doubled
    EXPECT_STREQ(user9->FirstChildElement()->Attribute("Type0"), "1"); // still good after its sibling changed
    EXPECT_FALSE(user9->RemoveChild(row));
    ASSERT_TRUE(again.SaveFile(path.c_str(), &files));

    ASSERT_TRUE(doc.LoadFile(path.c_str(), &files));
    const std::string text = root.Read("UserData/chattingTabFilter.xml");
    EXPECT_EQ(text, "<ChattingSetting_1.3>\n"
                    "    <User_7>\n"
                    "        <chattingTabFilter0 Type5=\"0\" />\n"
                    "    </User_7>\n"
                    "    <User_9>\n"
                    "        <chattingTabFilter0 Type0=\"1\" Type1=\"0\" />\n"
                    "        <chattingTabFilter1 Type0=\"1\" Type1=\"0\" />\n"
                    "    </User_9>\n"
                    "</ChattingSetting_1.3>\n");
    TiXmlElement* user9Again = doc.RootElement()->FirstChildElement("User_9");
    EXPECT_TRUE(user9Again->RemoveChild(user9Again->FirstChildElement()));
    EXPECT_STREQ(user9Again->FirstChildElement()->Value(), "chattingTabFilter1");
}

TEST_F(TiXmlDocumentTest, LoadsThroughTheEngineFileSystemByDefault)
{
    root.Write("Data/gui/gamepad/gamepaddata.xml", "<Pad><ScaleformPanel PanelName='Bank'/></Pad>");
    Vision::File.AddDataDirectory(root.Path() + "/Data");
    const bool loaded = doc.LoadFile("GUI/GamePad/GamePadData.xml");
    Vision::File.RemoveDataDirectory(root.Path() + "/Data");
    ASSERT_TRUE(loaded) << doc.ErrorDesc();
    EXPECT_STREQ(doc.FirstChildElement("Pad")->FirstChildElement("ScaleformPanel")->Attribute("PanelName"), "Bank");
    EXPECT_EQ(doc.FirstChildElement("Other"), nullptr);
}
} // namespace
