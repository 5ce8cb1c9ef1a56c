// The preference file: any bytes as prefs.json open without a crash (a damaged file is set aside), and whatever
// the store read survives a save and a second load unchanged.

#include <bit>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/core/Preferences.h"

namespace {

constexpr const char* kMarker = "fuzz.saved";
constexpr int kIntProbe = -918273645;
constexpr float kFloatProbe = -9.1827e-21f;
constexpr const char* kStringProbe = "\x01no value\x01";

struct Value {
    bool has = false;
    int i = 0;
    std::uint32_t f = 0;  // the float's bits: NaN and -0 compare as themselves
    std::string s;
    bool operator==(const Value&) const = default;
};

Value Read(const std::string& key) {
    Value v;
    v.has = engine::Preferences::HasKey(key);
    v.i = engine::Preferences::GetInt(key, kIntProbe);
    v.f = std::bit_cast<std::uint32_t>(engine::Preferences::GetFloat(key, kFloatProbe));
    v.s = engine::Preferences::GetString(key, kStringProbe);
    return v;
}

// The keys the file names, as far as a lenient reading finds them; the store decides what it keeps of them.
std::vector<std::string> KeysOf(std::string_view text) {
    std::vector<std::string> keys;
    const nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!doc.is_object()) return keys;
    const auto entries = doc.find("entries");
    if (entries == doc.end() || !entries->is_object()) return keys;
    for (auto it = entries->begin(); it != entries->end() && keys.size() < 4096; ++it)
        if (it.key() != kMarker) keys.push_back(it.key());
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Init();
    const std::string& folder = fuzzsupport::ScratchFolder();
    fuzzsupport::EmptyFolder(folder);
    const std::string_view text = fuzzsupport::Text(data, size);
    std::ofstream(folder + "/prefs.json", std::ios::binary).write(text.data(), static_cast<std::streamsize>(size));

    engine::Preferences::Open(folder);
    const std::vector<std::string> keys = KeysOf(text);
    std::vector<Value> first;
    for (const std::string& key : keys) first.push_back(Read(key));

    // A change of its own makes the store write the whole file, whatever it held.
    engine::Preferences::SetInt(kMarker, 1);
    FUZZ_CHECK(engine::Preferences::Flush());
    engine::Preferences::Close();

    engine::Preferences::Open(folder);
    FUZZ_CHECK(engine::Preferences::GetInt(kMarker, 0) == 1);
    for (std::size_t i = 0; i < keys.size(); ++i) FUZZ_CHECK(Read(keys[i]) == first[i]);
    FUZZ_CHECK(!engine::Preferences::IsDirty());
    engine::Preferences::Close();
    return 0;
}
