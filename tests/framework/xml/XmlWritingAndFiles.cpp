// The XML writers and file helpers: elements written and read back, a document saved only over an existing file
// (and then through a temporary file, so a failed write keeps the old content), whole-file reads, and the
// scrambled-text reader whose unscrambling undoes itself.

#include <gtest/gtest.h>

#include "engine/core/Box.h"
#include "engine/platform/Files.h"
#include "framework/xml/XmlUtility.h"
#include "support/EngineTest.h"

namespace {

// Writes elements, documents and whole files into a temporary directory and reads them back
// through the matching helpers. Elements go into a pugi document, SaveXml puts it over a file that
// must already exist, and ReadText with LoadXml brings it back. The scrambled form takes the same
// route, with Unscramble used for both directions because applying it twice restores the bytes.
// Readers with nothing to read return none instead of empty text.
class XmlWritingAndFiles : public testsupport::EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so no test sees files left by another.
    testsupport::TempDir dir;
};

TEST_F(XmlWritingAndFiles, WrittenElementsReadBack) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Save");
    // The ampersand and angle brackets have to be escaped on saving and restored on loading for
    // the name to come back unchanged. A plain literal would convert to bool ahead of string_view
    // where overloads offer both, so the type is spelled out.
    XmlUtility::WriteElement(root, "name", std::string_view("Scout & <Co>"));
    XmlUtility::WriteElement(root, "gold", engine::Box::Of(1250));
    XmlUtility::WriteElement(root, "ratio", engine::Box::Of(0.25f));
    XmlUtility::WriteElement(root, "sound", true);
    XmlUtility::WriteElement(root, "vibrate", false);
    // Nothing for a missing writer, an empty name or no value.
    XmlUtility::WriteElement(pugi::xml_node(), "lost", std::string_view("x"));
    XmlUtility::WriteElement(root, "", std::string_view("x"));
    XmlUtility::WriteElement(root, "none", engine::BoxPtr());

    // SaveXml refuses a path without a file, so one is put there first; its old content is
    // replaced.
    const std::string path = dir.Write("save.xml", "old");
    ASSERT_TRUE(XmlUtility::SaveXml(path, &document));
    auto back = XmlUtility::LoadXml(*XmlUtility::ReadText(path));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(XmlUtility::GetText(*back, "Save/name"), std::optional<std::string>("Scout & <Co>"));
    EXPECT_EQ(XmlUtility::GetInt(*back, "Save/gold"), 1250);
    EXPECT_EQ(XmlUtility::GetText(*back, "Save/ratio"), std::optional<std::string>("0.25"));
    // Booleans are written with a capital letter, so a reader that compares with "true" would not
    // match.
    EXPECT_EQ(XmlUtility::GetText(*back, "Save/sound"), std::optional<std::string>("True"));
    EXPECT_EQ(XmlUtility::GetText(*back, "Save/vibrate"), std::optional<std::string>("False"));
    // Name, gold, ratio, sound and vibrate make five; the calls with an empty name or an empty box
    // added no element.
    EXPECT_EQ(back->child("Save").select_nodes("*").size(), 5u);
}

TEST_F(XmlWritingAndFiles, SavingNeedsAnExistingFileAndAFailureKeepsTheOldContent) {
    pugi::xml_document document;
    document.append_child("New");
    const std::string absent = dir.Str() + "/absent.xml";
    EXPECT_FALSE(XmlUtility::SaveXml(absent, &document));
    // A refused save must not leave a new file behind either.
    EXPECT_FALSE(engine::platform::Files::Exists(absent));
    EXPECT_FALSE(XmlUtility::SaveXml("", &document));
    const std::string path = dir.Write("keep.xml", "<Old/>");
    EXPECT_FALSE(XmlUtility::SaveXml(path, nullptr));

    // The prepared failure is used up by the next save, so the same call succeeds right after it.
    // In between, the file still holds the old document, not a partly written one.
    engine::platform::Files::FailNextWriteAfter(3);
    EXPECT_FALSE(XmlUtility::SaveXml(path, &document)) << "the failure is handed back";
    EXPECT_EQ(dir.Read("keep.xml"), "<Old/>");
    EXPECT_TRUE(XmlUtility::SaveXml(path, &document));
    EXPECT_NE(dir.Read("keep.xml").find("<New"), std::string::npos);
}

TEST_F(XmlWritingAndFiles, WholeFilesAndBytes) {
    EXPECT_EQ(XmlUtility::ReadText(""), std::nullopt);
    EXPECT_EQ(XmlUtility::ReadText(dir.Str() + "/none.txt"), std::nullopt);
    // The three leading bytes are the UTF-8 byte order mark, which ReadText removes. The hex
    // escape ends at "h" because that is no hex digit; a word starting with a to f would be drawn
    // into it.
    const std::string path = dir.Write("bom.txt", "\xEF\xBB\xBFhello");
    EXPECT_EQ(XmlUtility::ReadText(path), std::optional<std::string>("hello"));
    EXPECT_EQ(XmlUtility::BytesToText({}), std::nullopt);
    EXPECT_EQ(XmlUtility::BytesToText({'o', 'k'}), std::optional<std::string>("ok"));
}

TEST_F(XmlWritingAndFiles, UnscramblingTouchesEveryStrideThByteAndUndoesItself) {
    const std::vector<std::uint8_t> original = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
    std::vector<std::uint8_t> bytes = original;
    EXPECT_EQ(XmlUtility::Unscramble(&bytes, 2), &bytes) << "the same array, changed in place";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        SCOPED_TRACE(i);
        // The walk starts at index 0, so with stride 2 the bytes at 0, 2, 4 and 6 are XORed with
        // the key and those at 1, 3 and 5 stay as they were.
        if (i % 2 == 0) EXPECT_EQ(bytes[i], original[i] ^ XmlUtility::ScrambleKey);
        else EXPECT_EQ(bytes[i], original[i]);
    }
    XmlUtility::Unscramble(&bytes, 2);
    EXPECT_EQ(bytes, original);
    // A stride of zero or less would never move forward through the array, so such a call leaves
    // the bytes alone.
    for (const int stride : {0, -3}) {
        XmlUtility::Unscramble(&bytes, stride);
        EXPECT_EQ(bytes, original);
    }
    EXPECT_EQ(XmlUtility::Unscramble(nullptr, 1), nullptr);
}

TEST_F(XmlWritingAndFiles, AScrambledFileReadsBackAsItsText) {
    const std::string text = "<Assets><asset type=\"Rifle\"><id>r09</id></asset></Assets>";
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    // ReadScrambledText undoes a stride of 1, so every byte has to be scrambled here; another
    // stride would not read back as the text.
    XmlUtility::Unscramble(&bytes, 1);
    const std::string path = dir.Str() + "/assets.bin";
    ASSERT_TRUE(engine::platform::Files::WriteAllBytes(path, bytes));
    EXPECT_EQ(XmlUtility::ReadScrambledText(path), std::optional<std::string>(text));
    EXPECT_EQ(XmlUtility::ReadScrambledText(""), std::nullopt);
    EXPECT_EQ(XmlUtility::ReadScrambledText(dir.Str() + "/none.bin"), std::nullopt);
    EXPECT_EQ(XmlUtility::ScrambledBytesToText({}), std::nullopt);
}

} // namespace
