/*
 * Hands out player names, countries and country flags from the text assets and the sprite atlas
 * that `Awake` loads. Listed names are drawn without repetition: the free indices of each list are
 * held in memory and the used ones in the preferences, and a draw moves an index from the first to
 * the second until the list runs out and starts over. `GetRandomName` mixes such names with
 * generated ones, and while a name list is empty it falls back to generated ones alone.
 * `GetRandomCountryName` weighs the stored device country, a preferred list and the remaining
 * countries.
 */
#include "studio/managers/IoGameManager.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/platform/TextCompare.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "studio/managers/DataManager.h"
#include "studio/managers/DeviceManager.h"

namespace Ardentix::Standard {

namespace {

// The texts under these two keys hold list positions, not names, so reordering or inserting rows
// in a name file changes which names count as used.
constexpr const char* kUsedNameMake = "UsedNameMake";
constexpr const char* kUsedNameGenerated = "UsedNameGenerated";
// Counted in characters, not bytes; "Player" plus the five characters of a generated name fills it
// exactly.
constexpr std::size_t kMaxNameLength = 11;
constexpr int kMaxCountryDraws = 1000;

// Every CR LF becomes LF, then the text is cut at each LF; the piece after a final break is kept (empty).
std::vector<std::string> Lines(std::string_view text) {
    std::string unified;
    unified.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR is dropped only in front of an LF; a lone one stays in the line. "a\r\nb\n" yields
        // "a", "b" and "", and an empty text yields one empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        unified += text[i];
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = unified.find('\n', start);
        lines.push_back(unified.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// The first `count` characters (UTF-8 code points), so that a cut never splits a letter.
std::string FirstCharacters(const std::string& text, std::size_t count) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the top bits 10 and are not counted, so a two-byte letter
        // such as "é" counts once and the cut falls on the first byte of a character.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (chars == count) return text.substr(0, i);
        ++chars;
    }
    return text;
}

std::string Digit() { return std::to_string(engine::Random::RangeInclusive(0, 9)); }

// The result is used directly as an index, so callers check that the list is not empty first.
int DrawIndex(std::size_t size) { return engine::Random::Range(0, static_cast<int>(size)); }

std::string StripClone(std::string name) {
    static constexpr std::string_view kClone = "(Clone)";
    // Each search resumes where the last erase happened, so "France(Clone)(Clone)" becomes
    // "France", the form `GetCountryFlag` looks up.
    for (std::size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone, at)) name.erase(at, kClone.size());
    return name;
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

IoGameManager::UnusedList IoGameManager::s_unusedMake;
IoGameManager::UnusedList IoGameManager::s_unusedGenerated;

// The first call builds the free list from the stored text: with "0,2" stored and a count of 4 it
// holds 1 and 3, and stored positions beyond the count are ignored. A later call that finds the
// list empty clears the store and frees every index again. A list that is empty right after
// building is returned empty, and the refill waits for the next call. `count` matters only when
// building or refilling.
std::vector<int>& IoGameManager::Unused(UnusedList& list, const char* key, std::size_t count) {
    if (!list.built) {
        list.built = true;
        std::vector<int> used = DataManager::StringToIntList(engine::Preferences::GetString(key, ""));
        list.indices.clear();
        for (int i = 0; i < static_cast<int>(count); ++i) {
            const auto it = std::find(used.begin(), used.end(), i);
            if (it != used.end()) used.erase(it);
            else list.indices.push_back(i);
        }
    } else if (list.indices.empty()) {
        engine::Preferences::SetString(key, "");
        for (int i = 0; i < static_cast<int>(count); ++i) list.indices.push_back(i);
    }
    return list.indices;
}

// Takes the index out of memory and appends it to the store, so "0,2" and 5 give "0,2,5". If the
// list has not been built yet, the erase finds nothing, but the later build reads the index from
// the store.
void IoGameManager::AddUsed(UnusedList& list, const char* key, int index) {
    const auto it = std::find(list.indices.begin(), list.indices.end(), index);
    if (it != list.indices.end()) list.indices.erase(it);
    const std::string stored = engine::Preferences::GetString(key, "");
    engine::Preferences::SetString(key, stored.empty() ? std::to_string(index) : stored + "," + std::to_string(index));
}

std::vector<int>& IoGameManager::UnusedNameMake() { return Unused(s_unusedMake, kUsedNameMake, EnglishNamesMake.size()); }

std::vector<int>& IoGameManager::UnusedNameGenerated() {
    return Unused(s_unusedGenerated, kUsedNameGenerated, EnglishNamesGenerated.size());
}

void IoGameManager::AddUsedNameMake(int index) { AddUsed(s_unusedMake, kUsedNameMake, index); }
void IoGameManager::AddUsedNameGenerated(int index) { AddUsed(s_unusedGenerated, kUsedNameGenerated, index); }
std::string IoGameManager::UsedNameMake() { return engine::Preferences::GetString(kUsedNameMake, ""); }
// Changes the stored text only; a free list already built keeps its indices until
// `ResetUnusedNames`.
void IoGameManager::SetUsedNameMake(const std::string& text) { engine::Preferences::SetString(kUsedNameMake, text); }
std::string IoGameManager::UsedNameGenerated() { return engine::Preferences::GetString(kUsedNameGenerated, ""); }
void IoGameManager::SetUsedNameGenerated(const std::string& text) {
    engine::Preferences::SetString(kUsedNameGenerated, text);
}

// Forgets the lists in memory but not the stored texts, so the next draw rebuilds them from the
// preferences.
void IoGameManager::ResetUnusedNames() {
    s_unusedMake = UnusedList();
    s_unusedGenerated = UnusedList();
}

std::string IoGameManager::DrawListedName(UnusedList& list, const char* key, const std::vector<std::string>& names) {
    if (names.empty()) {
        engine::Log::Warning(std::string("IoGameManager: the name list of ") + key + " is empty; a generated name is used");
        return GenerateRandomName();
    }
    const std::vector<int>& first = Unused(list, key, names.size());
    // With three names and "0,1,2" stored, the first build is empty and position 0 is chosen; the
    // second call clears the store and refills 0 to 2, and the draw leaves "0" stored.
    const int position = first.empty() ? 0 : DrawIndex(first.size());
    // Deliberate: asked again, so that a list found empty right after it was built is refilled and index 0 taken.
    const std::vector<int>& second = Unused(list, key, names.size());
    if (position >= static_cast<int>(second.size())) return GenerateRandomName();
    // Copied by value, because `AddUsed` erases from the very vector that `second` refers to.
    const int index = second[static_cast<std::size_t>(position)];
    AddUsed(list, key, index);
    return names[static_cast<std::size_t>(index)];
}

// Rolls 0 to 49 generate a name, 50 to 59 draw from the first list and 60 to 99 from the second.
// Drawn names then get "_" and two digits in 10 of 100 cases, four digits in 30 and nothing in 60.
// "Alexander" with "_42" has 12 characters and is cut to "Alexander_4".
std::string IoGameManager::GetRandomName() {
    const int r = engine::Random::RangeInclusive(0, 99);
    if (r < 50) return GenerateRandomName();
    std::string name = r < 60 ? DrawListedName(s_unusedMake, kUsedNameMake, EnglishNamesMake)
                              : DrawListedName(s_unusedGenerated, kUsedNameGenerated, EnglishNamesGenerated);
    const int s = engine::Random::RangeInclusive(0, 99);
    if (s < 10) {
        name += "_";
        name += Digit();
        name += Digit();
    } else if (s < 40) {
        for (int i = 0; i < 4; ++i) name += Digit();
    }
    // Deliberate: the cut may leave a trailing "_" or drop suffix digits.
    return FirstCharacters(name, kMaxNameLength);
}

// Each of the five places is a letter or a digit with equal chance. Nothing checks for repeats,
// and no index is marked as used.
std::string IoGameManager::GenerateRandomName() {
    std::string name = "Player";
    for (int i = 0; i < 5; ++i) {
        // Deliberate: the digits run from 0 to 8 only.
        if (engine::Random::RangeInclusive(0, 1) == 1) name += static_cast<char>(engine::Random::RangeInclusive('a', 'z'));
        else name += static_cast<char>(engine::Random::RangeInclusive('0', '8'));
    }
    return name;
}

// Rolls 0 to 29 give the country `DeviceManager` stored, which may be "", 30 to 89 a preferred one
// and 90 to 99 one outside the preferred list. An empty preferred list sends 30 to 89 to the last
// case too.
std::string IoGameManager::GetRandomCountryName() {
    const int r = engine::Random::RangeInclusive(0, 99);
    if (r < 30) return DeviceManager::CountryName();
    if (r < 90 && !CountryNamesHigh.empty()) return CountryNamesHigh[static_cast<std::size_t>(DrawIndex(CountryNamesHigh.size()))];
    if (!CountryNames.empty()) {
        for (int draw = 0; draw < kMaxCountryDraws; ++draw) {
            const std::string& candidate = CountryNames[static_cast<std::size_t>(DrawIndex(CountryNames.size()))];
            // Rejecting and drawing again keeps the chances equal among the countries that are not
            // preferred.
            if (!Contains(CountryNamesHigh, candidate)) return candidate;
        }
    }
    // Bounded: a list whose every country is preferred (or an empty list) must not hang the game.
    engine::Log::Warning("IoGameManager: no country outside the preferred list was drawn; a preferred one is used");
    if (!CountryNamesHigh.empty()) return CountryNamesHigh[static_cast<std::size_t>(DrawIndex(CountryNamesHigh.size()))];
    return "";
}

engine::render::Sprite* IoGameManager::GetCountryFlag(std::string_view name) {
    IoGameManager* live = Instance.Get();
    if (!live) {
        engine::Log::Warning("IoGameManager.GetCountryFlag: no live service");
        return nullptr;
    }
    static constexpr std::string_view kReunion = "Reunion";
    static constexpr std::string_view kIvoryCoast = "Cote d\u2019Ivoire";
    std::string_view key = name;
    // Spellings that differ only in marks, such as "Réunion", are mapped to one fixed key. The
    // sprite in the atlas must carry exactly that spelling, which for the second name includes the
    // curly apostrophe.
    if (engine::platform::TextCompare::CompareIgnoringMarks(key, kReunion) == 0) key = kReunion;
    if (engine::platform::TextCompare::CompareIgnoringMarks(key, kIvoryCoast) == 0) key = kIvoryCoast;
    const auto it = live->flagList.find(key);
    return it == live->flagList.end() ? nullptr : it->second;
}

std::vector<std::string> IoGameManager::LoadCountryNames(std::string_view text) {
    // Deliberate: empty lines are entries too (a country without a flag).
    return Lines(text);
}

std::vector<std::string> IoGameManager::LoadEnglishNamesInRow(std::string_view text) {
    std::vector<std::string> names;
    for (const std::string& line : Lines(text)) {
        std::string first = line.substr(0, line.find('\t'));
        // Ends the list at the first row whose first column is empty, such as the piece after a
        // final line break; rows below it are not read.
        if (first.empty()) break;
        // Names end up in rich text (name tags, ranking rows, the death alert): data must not carry markup.
        std::erase_if(first, [](char c) { return c == '<' || c == '>'; });
        names.push_back(std::move(first));
    }
    return names;
}

void IoGameManager::LoadDataFromLocal() {
    // A missing asset is logged and read as empty text, so the other lists still load. It leaves a
    // name list empty but gives a country list one empty entry.
    const auto text = [](const engine::Ref<engine::TextAsset>& asset, const char* field) -> std::string {
        if (asset) return asset->Text();
        engine::Log::Warning(std::string("IoGameManager: no text set for ") + field);
        return "";
    };
    CountryNames = LoadCountryNames(text(CountryNamesFile, "CountryNamesFile"));
    CountryNamesHigh = LoadCountryNames(text(CountryNamesHighFile, "CountryNamesHighFile"));
    EnglishNamesMake = LoadEnglishNamesInRow(text(EnglishNamesMakeFile, "EnglishNamesMakeFile"));
    EnglishNamesGenerated = LoadEnglishNamesInRow(text(EnglishNamesGeneratedFile, "EnglishNamesGeneratedFile"));
}

void IoGameManager::Awake() {
    if (Instance && Instance.Get() != this) {
        GameObject()->SetActive(false);
        return;
    }
    Instance = this;
    // Loaded before the atlas check, so names and countries work even when the early return below
    // leaves the flags out.
    LoadDataFromLocal();
    flags.clear();
    flagList.clear();
    if (!flagAtlas) {
        engine::Log::Warning("IoGameManager: no flag atlas set; no flags are shown");
        return;
    }
    flags = flagAtlas->Sprites();
    // Null sprites are skipped, and of two sprites with the same stripped name the later one wins.
    for (engine::render::Sprite* sprite : flags)
        if (sprite) flagList[StripClone(sprite->Name())] = sprite;
}

// Registers the assets that `Awake` reads; the name lists and the flag map are not listed, as
// `Awake` fills them.
SCOPESHOT_COMPONENT(IoGameManager, engine::Component) {
    type.Field("flagAtlas", &IoGameManager::flagAtlas);
    type.Field("CountryNamesFile", &IoGameManager::CountryNamesFile);
    type.Field("CountryNamesHighFile", &IoGameManager::CountryNamesHighFile);
    type.Field("EnglishNamesMakeFile", &IoGameManager::EnglishNamesMakeFile);
    type.Field("EnglishNamesGeneratedFile", &IoGameManager::EnglishNamesGeneratedFile);
}

} // namespace Ardentix::Standard
