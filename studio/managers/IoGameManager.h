#pragma once
/// Names and countries for the simulated opponents. Loads the shipped name and country lists once, draws names so
/// that a listed name is not reused until its whole list has been drawn (the used indices survive runs in the
/// preference store), draws countries with a bias towards the device's country and a preferred list, and maps an
/// English country name to its flag sprite. The lists and the used-name state are static; the flag map belongs to the
/// live instance (the first one; a later one makes its own object inactive).

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

namespace engine::render {
class Sprite;
class SpriteAtlas;
}

namespace Ardentix::Standard {

class IoGameManager : public engine::Component {
public:
    static constexpr const char* CountryNamesFileName = "country_names";
    static constexpr const char* CountryNamesHighFileName = "country_names_high";
    static constexpr const char* EnglishNamesMakeFileName = "english_names_make";
    static constexpr const char* EnglishNamesGeneratedFileName = "english_names_generated";

    /// Set in the scene: one flag sprite per country, named with the country's English name.
    engine::Ref<engine::render::SpriteAtlas> flagAtlas;
    /// Set in the scene: all countries, the preferred ones (one per line), hand-made and further player names (one
    /// per row, first tab-separated column).
    engine::Ref<engine::TextAsset> CountryNamesFile;
    engine::Ref<engine::TextAsset> CountryNamesHighFile;
    engine::Ref<engine::TextAsset> EnglishNamesMakeFile;
    engine::Ref<engine::TextAsset> EnglishNamesGeneratedFile;

    /// The live service; set by the first one at its creation and never cleared.
    inline static engine::Ref<IoGameManager> Instance;
    inline static std::vector<std::string> CountryNames;
    inline static std::vector<std::string> CountryNamesHigh;
    inline static std::vector<std::string> EnglishNamesMake;
    inline static std::vector<std::string> EnglishNamesGenerated;

    /// All sprites of `flagAtlas`, and the map from sprite name ("(Clone)" removed) to sprite.
    std::vector<engine::render::Sprite*> flags;
    std::map<std::string, engine::render::Sprite*, std::less<>> flagList;

    /// A new opponent name: half the time a generated "Player" name, otherwise an unused listed name, sometimes with
    /// a digit suffix; at most 11 characters.
    static std::string GetRandomName();
    /// "Player" followed by five random lowercase letters or digits 0 to 8: always 11 characters.
    static std::string GenerateRandomName();
    /// A country for an opponent: 30 % the device's stored country, 60 % a preferred one, 10 % one of the others.
    static std::string GetRandomCountryName();
    /// The flag of an English country name (marks ignored for "Reunion" and "Cote d’Ivoire"); nullptr when there is
    /// none or no live instance.
    static engine::render::Sprite* GetCountryFlag(std::string_view name);

    /// The indices of the made names not used yet: built from "UsedNameMake" on the first request of a run, refilled
    /// with every index (and the key emptied) when a later request finds it empty.
    static std::vector<int>& UnusedNameMake();
    /// The same for the further names and "UsedNameGenerated".
    static std::vector<int>& UnusedNameGenerated();
    /// Takes the index out of the unused list and appends it to "UsedNameMake".
    static void AddUsedNameMake(int index);
    /// Takes the index out of the unused list and appends it to "UsedNameGenerated".
    static void AddUsedNameGenerated(int index);
    /// Stored "UsedNameMake": used indices in order of use, comma-separated; "" when absent.
    static std::string UsedNameMake();
    static void SetUsedNameMake(const std::string& text);
    /// Stored "UsedNameGenerated", as above.
    static std::string UsedNameGenerated();
    static void SetUsedNameGenerated(const std::string& text);

    /// Fills the four lists from the four texts.
    void LoadDataFromLocal();
    /// Every line one entry, unchanged; empty lines (and the piece after a final line break) too.
    static std::vector<std::string> LoadCountryNames(std::string_view text);
    /// The first tab-separated column of each line, up to the first line whose first column is empty; "<" and ">"
    /// are taken out of each name.
    static std::vector<std::string> LoadEnglishNamesInRow(std::string_view text);

    /// Forgets the unused-index lists of this run, as a new run would (tests).
    static void ResetUnusedNames();

    /// The creation step: the singleton rule, then the lists and the flag map.
    void Awake() override;

private:
    struct UnusedList {
        std::vector<int> indices;
        bool built = false;
    };
    static UnusedList s_unusedMake;
    static UnusedList s_unusedGenerated;

    static std::vector<int>& Unused(UnusedList& list, const char* key, std::size_t count);
    static void AddUsed(UnusedList& list, const char* key, int index);
    static std::string DrawListedName(UnusedList& list, const char* key, const std::vector<std::string>& names);
};

} // namespace Ardentix::Standard
