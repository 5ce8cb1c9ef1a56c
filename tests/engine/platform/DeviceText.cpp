// The device model and operating-system texts. The operating-system text must hold no '-', so nothing after the
// kernel version can be read as an API level.

#include <gtest/gtest.h>

#include <filesystem>

#include "PlatformTestSupport.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"

using engine::platform::Device;
using engine::platform::Files;

namespace {

// Checks the texts Device builds for the operating system and the model, first from plain strings
// and then from files. SetSystemRoot points Device at a fake system tree under m_root, which
// WriteSystemFile fills at the same relative paths a Linux system uses. Device keeps that root
// between calls, so TearDown clears it; the last test depends on this, as it reads the machine it
// runs on.
class DeviceText : public ::testing::Test {
protected:
    void TearDown() override { Device::SetSystemRoot(""); }

    // ASSERT_TRUE returns from this helper only, so after a failed write the calling test still
    // goes on to its own expectations.
    void WriteSystemFile(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(m_root / path).parent_path());
        ASSERT_TRUE(Files::WriteAllText(m_root / path, text));
    }

    platform_test::TempFolder m_root;
};

TEST_F(DeviceText, OperatingSystemTextHasNoDash) {
    struct Case {
        const char* osName;
        const char* kernel;
        const char* text;
    };
    // The kernel text keeps its leading digits and dots and loses a final dot, so 6.1.0-18-amd64
    // and "6.1.0." both give 6.1.0. With no leading version, as in -rc1, the text stays and its
    // dash becomes a blank, which leaves two blanks in a row. Dashes in the name become blanks
    // too, and an empty name becomes Linux.
    const Case cases[] = {
        {"Debian GNU/Linux", "6.1.0-18-amd64", "Debian GNU/Linux, Linux 6.1.0"},
        {"Fedora Linux", "6.8.9-300.fc40.x86_64", "Fedora Linux, Linux 6.8.9"},
        {"Arch-Linux", "6.9.1-arch1-1", "Arch Linux, Linux 6.9.1"},
        {"Ubuntu", "5.15.0", "Ubuntu, Linux 5.15.0"},
        {"Gentoo", "6.6.30-gentoo\n", "Gentoo, Linux 6.6.30"},
        {"", "6.1", "Linux, Linux 6.1"},
        {"  Void  ", "6.1.0.", "Void, Linux 6.1.0"},
        {"Odd", "", "Odd, Linux"},
        {"Odd", "-rc1", "Odd, Linux  rc1"},
    };
    for (const Case& c : cases) {
        const std::string text = Device::OperatingSystemText(c.osName, c.kernel);
        EXPECT_EQ(text, c.text) << c.osName << " / " << c.kernel;
        EXPECT_EQ(text.find('-'), std::string::npos);
    }
}

TEST_F(DeviceText, OperatingSystemComesFromOsReleaseAndTheKernel) {
    Device::SetSystemRoot(m_root.Path());
    // PRETTY_NAME comes first and also ends in NAME, so the key has to match as a whole for the
    // plain name to be found.
    WriteSystemFile("etc/os-release", "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n"
                                      "VERSION_ID=\"12\"\n");
    WriteSystemFile("proc/sys/kernel/osrelease", "6.1.0-18-amd64\n");
    EXPECT_EQ(Device::OperatingSystem(), "Debian GNU/Linux, Linux 6.1.0");

    // With the file in etc gone, the one in usr/lib is read. Single quotes around the value leave
    // the double quotes inside it untouched.
    std::filesystem::remove(m_root / "etc/os-release");
    WriteSystemFile("usr/lib/os-release", "ID=x\nNAME='Some \"Quoted\" OS'\n");
    EXPECT_EQ(Device::OperatingSystem(), "Some \"Quoted\" OS, Linux 6.1.0");

    // The file holds backslashes before the inner quotes; they must be gone from the result.
    WriteSystemFile("usr/lib/os-release", "NAME=\"Escaped \\\"One\\\"\"\n");
    EXPECT_EQ(Device::OperatingSystem(), "Escaped \"One\", Linux 6.1.0");

    std::filesystem::remove(m_root / "usr/lib/os-release");
    EXPECT_EQ(Device::OperatingSystem(), "Linux, Linux 6.1.0");
}

TEST_F(DeviceText, ModelIsTheFirmwareProductNameElseLinuxPc) {
    Device::SetSystemRoot(m_root.Path());
    EXPECT_EQ(Device::Model(), "Linux PC");
    // A product name made of blanks counts as missing.
    WriteSystemFile("sys/class/dmi/id/product_name", "  \n");
    EXPECT_EQ(Device::Model(), "Linux PC");
    WriteSystemFile("sys/class/dmi/id/product_name", "ThinkPad X1 Carbon Gen 11\n");
    EXPECT_EQ(Device::Model(), "ThinkPad X1 Carbon Gen 11");
}

TEST_F(DeviceText, TheRealSystemGivesUsableTexts) {
    // The real machine's values are unknown here, so only their shape is checked.
    EXPECT_FALSE(Device::Model().empty());
    const std::string os = Device::OperatingSystem();
    EXPECT_EQ(os.find('-'), std::string::npos) << os;
    EXPECT_NE(os.find(", Linux"), std::string::npos) << os;
}

} // namespace
