// The XML helpers' typed readers: a path that selects nothing gives none (not empty text), integers that are not
// integers log one line and read 0, vectors and rotations parse from loose text, and malformed documents or bad
// paths give none with a log line instead of ending the program. No document can make the parser read a file.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/xml/XmlUtility.h"
#include "support/EngineTest.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Parses short XML texts and checks what each typed reader returns and logs. Text goes through
// LoadXml into a pugi document, and the readers then select from one of its nodes by path or
// attribute name. Text and attribute readers return an optional, so a missing value differs from
// an empty one, while number, vector and rotation readers fall back to a default. Log captures are
// opened just before the calls under test so that their line counts cover those calls alone.
class XmlReading : public testsupport::EngineTest {
protected:
    // The returned pointer owns the tree, and pugi nodes are only handles into it. Callers keep
    // the document in a local for as long as they use a node from it.
    std::shared_ptr<pugi::xml_document> Doc(const std::string& text) {
        auto document = XmlUtility::LoadXml(text);
        EXPECT_NE(document, nullptr) << text;
        return document;
    }
};

// The whole inner text must be an integer: "1.5" is not cut to 1, " 3" is refused for its leading
// blank, and 99999999999 does not fit a 32-bit int. Empty text also reads 0 but counts as no
// value, so it logs nothing.
TEST_F(XmlReading, GetIntReadsAChildsInnerTextAndLogsWhatIsNoInteger) {
    struct Case {
        const char* inner;
        int value;
        bool logged;
    };
    const Case cases[] = {{"12", 12, false}, {"-7", -7, false}, {"abc", 0, true}, {"1.5", 0, true},
                          {"", 0, false},    {" 3", 0, true},   {"99999999999", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inner);
        engine::Log::Capture log;
        auto document = Doc(std::string("<asset><unlock>") + c.inner + "</unlock></asset>");
        EXPECT_EQ(XmlUtility::GetInt(document->child("asset"), "unlock"), c.value);
        // The Korean message says that the text is not an integer and ends with the offending
        // text. The second check makes sure that no other line was logged.
        EXPECT_EQ(log.Count(std::string("정수가 아닙니다. : ") + c.inner), c.logged ? 1u : 0u);
        EXPECT_EQ(log.Lines().size(), c.logged ? 1u : 0u);
    }
}

TEST_F(XmlReading, MissingNodesPathsAndNamesGiveTheirDefaults) {
    auto document = Doc(R"(<asset type="Rifle"><id>r01</id><empty/><pos>1 2 3</pos></asset>)");
    const pugi::xml_node asset = document->child("asset");
    // A default-built pugi node is the null node, which stands for an element that was not found.
    // The readers accept it and give their defaults.
    const pugi::xml_node none;

    EXPECT_EQ(XmlUtility::GetText(asset, "id"), std::optional<std::string>("r01"));
    // An element that exists without content gives empty text, whereas the absent "price" below
    // gives none.
    EXPECT_EQ(XmlUtility::GetText(asset, "empty"), std::optional<std::string>(""));
    EXPECT_EQ(XmlUtility::GetText(asset, "price"), std::nullopt) << "nothing selected is none, not empty";
    EXPECT_EQ(XmlUtility::GetText(asset, ""), std::nullopt);
    EXPECT_EQ(XmlUtility::GetText(none, "id"), std::nullopt);
    // GetInt returns a plain int, so a caller cannot tell a missing element from unreadable text
    // by the value alone.
    EXPECT_EQ(XmlUtility::GetInt(asset, "price"), 0);
    EXPECT_EQ(XmlUtility::GetInt(none, "id"), 0);

    EXPECT_EQ(XmlUtility::GetAttribute(asset, "type"), std::optional<std::string>("Rifle"));
    EXPECT_EQ(XmlUtility::GetAttribute(asset, "kind"), std::nullopt);
    EXPECT_EQ(XmlUtility::GetAttribute(asset.child("id"), "type"), std::nullopt) << "a node without attributes";
    EXPECT_EQ(XmlUtility::GetAttribute(none, "type"), std::nullopt);
    // GetAttribute looks at the node it is given, while GetChildAttribute first selects a child;
    // here it starts at the document itself.
    EXPECT_EQ(XmlUtility::GetChildAttribute(*document, "asset", "type"), std::optional<std::string>("Rifle"));
    EXPECT_EQ(XmlUtility::GetChildAttribute(*document, "nothing", "type"), std::nullopt);

    EXPECT_EQ(XmlUtility::GetVector3(asset, "pos"), Vector3(1, 2, 3));
    EXPECT_EQ(XmlUtility::GetVector3(none, "pos"), Vector3());
    EXPECT_EQ(XmlUtility::GetQuaternion(asset, ""), Quaternion::Identity());
    // A rotation that selects nothing is the identity, not four zeros, so a missing element leaves
    // an object unturned.
    EXPECT_EQ(XmlUtility::GetQuaternion(asset, "rot"), Quaternion::Identity()) << "nothing selected";
    EXPECT_EQ(XmlUtility::GetInnerText(none), std::nullopt);
}

TEST_F(XmlReading, InnerTextGathersEveryTextBelowTheNode) {
    auto document = Doc("<a>one<b>two<![CDATA[<three>]]></b><c/>four</a>");
    // Texts are joined in document order with nothing between them: "one", then "two" and the
    // CDATA text from b, nothing from c, then "four". The angle brackets in the CDATA section are
    // plain characters.
    EXPECT_EQ(XmlUtility::GetInnerText(document->child("a")), std::optional<std::string>("onetwo<three>four"));
    EXPECT_EQ(XmlUtility::GetText(*document, "a/b"), std::optional<std::string>("two<three>"));
    EXPECT_EQ(XmlUtility::GetText(*document, "a/@missing"), std::nullopt);
}

// Takes an attribute name, unlike GetInt, which takes a path to an element. Exponent notation is
// not accepted, so "1e3" reads 0 just like "fast", an empty value or a missing attribute.
TEST_F(XmlReading, GetFloatReadsAnAttributeWhenItIsANumber) {
    auto document = Doc(R"(<v speed="2.5" neg="-1" bad="fast" exp="1e3" empty=""/>)");
    const pugi::xml_node v = document->child("v");
    struct Case {
        const char* name;
        float value;
    };
    for (const Case c : {Case{"speed", 2.5f}, Case{"neg", -1.0f}, Case{"bad", 0.0f}, Case{"exp", 0.0f},
                         Case{"empty", 0.0f}, Case{"missing", 0.0f}, Case{"", 0.0f}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(XmlUtility::GetFloat(v, c.name), c.value);
    }
}

// A text with blanks is split at the blanks, otherwise at the commas; the two are not combined.
// "1, 2, 3" therefore splits into "1,", "2," and "3", of which only the last is a number, giving
// (0, 0, 3).
TEST_F(XmlReading, VectorsSplitAtBlanksOrCommasAndReadUnreadablePartsAsZero) {
    struct Case {
        std::optional<std::string> text;
        Vector3 value;
        bool logged;
    };
    // Too few parts are treated differently by separator: "1,2" fills the missing z with 0
    // silently, but "1 2" gives a zero vector and a log line. An empty part, as in "1,,3", is a
    // silent 0, and a fourth part is dropped.
    const Case cases[] = {
        {"1 2 3", {1, 2, 3}, false},        {"1,2,3", {1, 2, 3}, false},     {"4", {4, 0, 0}, false},
        {"1 2", {0, 0, 0}, true},           {"1,2", {1, 2, 0}, false},       {"1,,3", {1, 0, 3}, false},
        {"1 2 3 4", {1, 2, 3}, false},      {"", {0, 0, 0}, false},          {std::nullopt, {0, 0, 0}, false},
        {"1, 2, 3", {0, 0, 3}, true},       {"(1,2,3)", {0, 2, 0}, true},    {"-0.5 2 x", {-0.5f, 2, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("(none)"));
        engine::Log::Capture log;
        EXPECT_EQ(XmlUtility::ParseVector3(c.text), c.value);
        // One line per vector, not per part: "(1,2,3)" has two unreadable parts, "(1" and "3)",
        // and still logs once.
        EXPECT_EQ(log.Lines().size(), c.logged ? 1u : 0u);
    }
}

// Brackets and blanks are removed before the split at commas, so "(0, 0, 0, 1)" reads cleanly here
// although a vector in that form would not. The result is not normalised: "1,2" stays (1, 2, 0,
// 0).
TEST_F(XmlReading, RotationsDropBracketsAndBlanksAndReadWhatIsNoNumberAsZero) {
    struct Case {
        std::optional<std::string> text;
        Quaternion value;
    };
    // Empty text and no text differ: "" gives four zeros, which is no rotation at all, while none
    // gives the identity.
    const Case cases[] = {
        {"(0, 0, 0, 1)", {0, 0, 0, 1}}, {"0.5,0.5,0.5,0.5", {0.5f, 0.5f, 0.5f, 0.5f}}, {"1,2", {1, 2, 0, 0}},
        {"", {0, 0, 0, 0}},             {"a, 1, b, 1", {0, 1, 0, 1}},                  {std::nullopt, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("(none)"));
        const Quaternion q = XmlUtility::ParseQuaternion(c.text);
        // The fields are compared one by one, which demands exact values and shows which component
        // is off.
        EXPECT_EQ(q.x, c.value.x);
        EXPECT_EQ(q.y, c.value.y);
        EXPECT_EQ(q.z, c.value.z);
        EXPECT_EQ(q.w, c.value.w);
    }
}

TEST_F(XmlReading, MalformedDocumentsAndBadPathsAreLoggedNotThrown) {
    for (const char* text : {"<Assets><asset></Assets>", "not xml at all", "<a attr=1/>"}) {
        SCOPED_TRACE(text);
        engine::Log::Capture log;
        EXPECT_EQ(XmlUtility::LoadXml(std::string(text)), nullptr);
        EXPECT_EQ(log.Count("malformed XML"), 1u);
    }
    // Empty text, empty bytes and a null asset give null as well, each through its own LoadXml
    // overload.
    EXPECT_EQ(XmlUtility::LoadXml(std::string()), nullptr);
    EXPECT_EQ(XmlUtility::LoadXml(std::vector<std::uint8_t>()), nullptr);
    EXPECT_EQ(XmlUtility::LoadXml(static_cast<const engine::TextAsset*>(nullptr)), nullptr);

    auto document = Doc("<a><b>1</b></a>");
    // Opened after the document is parsed, so the count of 2 belongs to the two paths below.
    // Neither is valid XPath, and each reader still returns its usual default.
    engine::Log::Capture log;
    EXPECT_EQ(XmlUtility::GetText(*document, "a/b[["), std::nullopt);
    EXPECT_EQ(XmlUtility::GetInt(*document, "///"), 0);
    EXPECT_EQ(log.Count("bad path"), 2u);
}

TEST_F(XmlReading, BytesAndTextAssetsParseLikeText) {
    const std::string text = "<a><b>5</b></a>";
    auto fromBytes = XmlUtility::LoadXml(std::vector<std::uint8_t>(text.begin(), text.end()));
    ASSERT_NE(fromBytes, nullptr);
    EXPECT_EQ(XmlUtility::GetInt(*fromBytes, "a/b"), 5);

    engine::TextAsset asset;
    // The asset has no text until SetText is called, so the same object first gives null and then
    // a document.
    EXPECT_EQ(XmlUtility::LoadXml(&asset), nullptr) << "an asset without bytes";
    asset.SetText(text);
    auto fromAsset = XmlUtility::LoadXml(&asset);
    ASSERT_NE(fromAsset, nullptr);
    EXPECT_EQ(XmlUtility::GetInt(*fromAsset, "a/b"), 5);
}

TEST_F(XmlReading, NoDocumentTypeDefinitionOrExternalEntityIsEverResolved) {
    testsupport::TempDir dir;
    // Write returns the path, not the content: this string goes into the file URL below, and
    // "TOP-SECRET" is what must not turn up in any result.
    const std::string secret = dir.Write("secret.txt", "TOP-SECRET");
    // Declares one external entity that points at the file and one internal entity with its own
    // text, then refers to each from a separate element. A parser that resolved either would put
    // that entity's text into id or category.
    const std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE Assets [\n  <!ENTITY leak SYSTEM \"file://" + secret +
                             "\">\n  <!ENTITY inner \"expanded\">\n]>\n<Assets><asset><id>&leak;</id>"
                             "<category>&inner;</category></asset></Assets>";
    engine::Log::Capture log;
    auto document = XmlUtility::LoadXml(text);
    if (document) {
        // A missing text becomes "", so the searches below also hold when the element has no
        // content.
        const std::string id = XmlUtility::GetText(*document, "Assets/asset/id").value_or("");
        const std::string category = XmlUtility::GetText(*document, "Assets/asset/category").value_or("");
        EXPECT_EQ(id.find("TOP-SECRET"), std::string::npos);
        EXPECT_EQ(category.find("expanded"), std::string::npos) << "not even internal entities are declared";
    }
    // Either outcome is safe: the document is refused, or its entity references stay unexpanded text.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("TOP-SECRET"), std::string::npos);
}

} // namespace
