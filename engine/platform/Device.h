#pragma once
/// What the game may show or send about the machine: its model and operating system.

#include <string>
#include <string_view>

namespace engine::platform {

class Device {
public:
    /// The firmware's product name (`/sys/class/dmi/id/product_name`, surrounding blanks dropped); "Linux PC" when
    /// it is missing or blank.
    static std::string Model();
    /// "<NAME of os-release>, Linux <kernel x.y.z>" with every '-' made ' ', so no part of it reads as a version
    /// suffix: "Debian GNU/Linux, Linux 6.1.0" for kernel "6.1.0-18-amd64". The name is "Linux" when os-release
    /// (`/etc/os-release`, else `/usr/lib/os-release`) gives none.
    static std::string OperatingSystem();
    /// The text of `OperatingSystem()` for a given os-release NAME and kernel release.
    static std::string OperatingSystemText(std::string_view osName, std::string_view kernelRelease);

    /// Test hook: reads the system files below `root` instead of "/" (the kernel release from
    /// `<root>/proc/sys/kernel/osrelease`). "" restores the real system.
    static void SetSystemRoot(std::string_view root);
};

} // namespace engine::platform
