// XML written to break the helpers: elements nested a million deep, cut documents. Texts are gathered without
// recursion, and a malformed file is one log line with the file's name and the line and column of the fault.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/xml/XmlUtility.h"

namespace {

TEST(XmlHostileFiles, TextsUnderElementsNestedAMillionDeepAreGatheredInOrder) {
    constexpr int kLevels = 1000000;
    std::string text = "<Assets><asset><id>r";
    for (int i = 0; i < kLevels; ++i) text += "<b>";
    text += "0";
    for (int i = 0; i < kLevels; ++i) text += "</b>";
    text += "1<![CDATA[!]]></id></asset></Assets>";
    const auto document = XmlUtility::LoadXml(text);
    ASSERT_NE(document, nullptr);
    const pugi::xml_node asset = document->child("Assets").child("asset");
    EXPECT_EQ(XmlUtility::GetText(asset, "id"), "r01!");
    EXPECT_EQ(XmlUtility::GetInnerText(asset), "r01!");
}

TEST(XmlHostileFiles, AMalformedFileIsNamedWithLineAndColumn) {
    engine::Log::Capture log;
    EXPECT_EQ(XmlUtility::LoadXml(std::string("<Assets>\n  <asset type=\"Rifle\">\n  </Assets>"), "Assets.xml"),
              nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text.rfind("Assets.xml: malformed XML at line 3, column ", 0), 0u) << log.Lines()[0].text;
}

} // namespace
