// The shipped data texts (name and country lists, the house-ad table, the date of a data text) and the date
// parser: any bytes read without a crash, and a date that parses writes back as the same text.

#include <string>

#include "FuzzSupport.h"
#include "engine/platform/DateTime.h"
#include "studio/housead/HouseAdManager.h"
#include "studio/managers/DataManager.h"
#include "studio/managers/IoGameManager.h"

namespace plat = engine::platform;
using namespace Ardentix::Standard;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Init();
    const std::string text(fuzzsupport::Text(data, size));

    IoGameManager::LoadCountryNames(text);
    IoGameManager::LoadEnglishNamesInRow(text);
    HouseAdManager::LoadNativeDatas(text);
    DataManager::GetDateTime(text);
    DataManager::StringToIntList(text);

    plat::DateTime when;
    if (plat::DateTime::Parse(text, when)) FUZZ_CHECK(when.ToString() == text);
    // The first line as a layout, the rest as the text it lays out.
    const std::size_t newline = text.find('\n');
    if (newline != std::string::npos) {
        const std::string format = text.substr(0, newline), rest = text.substr(newline + 1);
        plat::DateTime exact;
        if (plat::DateTime::ParseExact(rest, format, exact) && format == "yyyy-MM-dd HH:mm:ss")
            FUZZ_CHECK(exact.ToString() == rest);
    }
    return 0;
}
