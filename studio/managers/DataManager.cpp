/*
 * Loads shipped texts and fetches web content through a file cache, and adds small parsers and
 * colour helpers. The plain loading calls look up the live manager through Host and start the
 * matching routine on it; without a manager they log a warning and do nothing. The cached routines
 * look for the local file first and go to the web only when it does not serve, then store the
 * result for the next call. Work spreads over many frames, so results arrive through a shared
 * buffer or an action, not a return value.
 */
#include "studio/managers/DataManager.h"

#include <charconv>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "studio/extensions/TimeExtensions.h"

namespace Ardentix::Standard {

namespace plat = engine::platform;

namespace {

using Request = std::shared_ptr<plat::WebRequest>;

bool Failed(const Request& request) { return request->Result() != plat::WebRequest::Outcome::Success; }

// For "a\tb\r\nc" the line is cut to "a\tb" and the result is "a". Without a line break or a tab,
// the search finds nothing and the whole text is kept.
std::string FirstColumnOfFirstLine(const std::string& text) {
    // CR LF counts as LF, so a lone CR before the break is dropped with it.
    std::string line = text.substr(0, text.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line.substr(0, line.find('\t'));
}

} // namespace

std::string DataManager::Lower(std::string_view text) {
    std::string out(text);
    // The cast matters: tolower is undefined for negative values, which a plain char can hold for
    // bytes above 127. Folding goes byte by byte, so letters of several bytes are not handled as
    // units.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Callers must test the result, since it is null until the first manager has run Awake.
DataManager* DataManager::Host(const char* operation) {
    DataManager* live = Instance.Get();
    if (!live) engine::Log::Warning(std::string("DataManager.") + operation + ": no live data manager");
    return live;
}

std::string DataManager::GetStringFromLocalText(const std::string& fileName) {
    // The empty test has to come first, because front() on an empty string is undefined. Two dots
    // in a row are refused anywhere in the name, so "a..b" is rejected too.
    if (fileName.empty() || fileName.find("..") != std::string::npos || fileName.front() == '/' ||
        fileName.front() == '\\') {
        engine::Log::Error(fileName + " : 파일 없음.");
        return "";
    }
    const engine::TextAsset* asset = engine::Resources::Load<engine::TextAsset>("Data/" + fileName);
    if (!asset) {
        engine::Log::Error(fileName + " : 파일 없음.");
        return "";
    }
    if (asset->Text().empty()) {
        engine::Log::Error(fileName + " : 내용 없음.");
        return "";
    }
    return asset->Text();
}

std::vector<int> DataManager::StringToIntList(std::string_view text) {
    std::vector<int> list;
    if (text.empty()) return list;
    std::size_t start = 0;
    // The bound is inclusive so that the empty piece after a trailing comma ends the loop
    // normally. When no comma is left, comma becomes the text size and start then passes it. For
    // "3, +7,x,12" the list becomes 3, 7, 12.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::string_view piece = text.substr(start, comma - start);
        const std::size_t first = piece.find_first_not_of(" \t");
        const std::size_t last = piece.find_last_not_of(" \t");
        if (first != std::string_view::npos) {
            piece = piece.substr(first, last - first + 1);
            // from_chars does not accept a leading plus sign, so it is taken off here.
            if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
            int value = 0;
            // A number too large for int reports an error, and "12a" stops before the end of the
            // piece; both are therefore skipped by the test below.
            const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
            // A stored list is user-editable: a piece that is not a whole integer is skipped, not fatal.
            if (error == std::errc() && end == piece.data() + piece.size() && !piece.empty()) list.push_back(value);
        }
        start = comma + 1;
    }
    return list;
}

std::string DataManager::GetFileNameFromUrl(const std::string& url) {
    const std::size_t slash = url.rfind('/');
    // "a/b/c.png" gives "c.png", and a text ending in '/' gives an empty name.
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

void DataManager::FindAndCreateFolder(const std::string& localPath) {
    // The folder is the text up to the last '/': removing the file name's text wherever it occurs would also cut it
    // out of a folder name that contains it.
    const std::size_t slash = localPath.rfind('/');
    // A bare file name has no folder part, so there is nothing to create.
    if (slash == std::string::npos) return;
    const std::string folder = localPath.substr(0, slash + 1);
    if (!plat::Folders::Exists(folder)) plat::Folders::Create(folder);
}

plat::DateTime DataManager::GetDateTime(const std::string& text) {
    const std::string column = FirstColumnOfFirstLine(text);
    // Two dots make three parts, the form without an hour. Any other count is tried with the hour
    // form and fails there unless it fits.
    const auto parts = std::count(column.begin(), column.end(), '.') + 1;
    plat::DateTime when;
    // Deliberate: two-digit years, read as 2000 + yy.
    if (plat::DateTime::ParseExact(column, parts == 3 ? "yy.MM.dd" : "yy.MM.dd.HH", when)) return when;
    engine::Log::Warning("DataManager.GetDateTime: unreadable date \"" + column + "\"");
    return plat::DateTime::MinValue();
}

void DataManager::LoadCachedWebText(const TextBuffer& buffer, const std::string& localPath, const std::string& url) {
    if (DataManager* host = Host("LoadCachedWebText")) host->StartRoutine(LoadCachedWebTextRoutine(buffer, localPath, url));
}

// The parameters are taken by value because the routine outlives the call that started it;
// references to the caller's strings could dangle after the first wait.
engine::Routine DataManager::LoadCachedWebTextRoutine(TextBuffer buffer, std::string localPath, std::string url) {
    if (!buffer) co_return;
    // Emptiness is the sign that no text has arrived yet, so old content must go first. A caller
    // must fill the buffer after this point, not before the start.
    buffer->clear();
    if (plat::Files::Exists(localPath)) {
        if (auto text = plat::Files::ReadAllText(localPath)) buffer->append(*text);
        // An existing file ends the routine even if reading it gave nothing; the buffer then stays
        // empty.
        co_return;
    }
    if (DataManager* host = Host("LoadCachedWebTextRoutine")) host->StartRoutine(LoadWebTextRoutine(buffer, url));
    // Deliberate: the web fetch brings nothing, so this waits until a caller fills the buffer itself.
    while (buffer->empty()) co_await TimeExtensions::WaitForNextFrame();
    // The first non-empty content seen is what gets cached, so a caller should fill the buffer in
    // one go: text added in later frames would not reach the file.
    FindAndCreateFolder(localPath);
    plat::Files::WriteAllText(localPath, *buffer);
}

engine::Routine DataManager::LoadWebTextRoutine(TextBuffer /*buffer*/, std::string /*url*/) {
    co_await TimeExtensions::WaitForNextFrame();
}

engine::Routine DataManager::LoadWebTextAndParseRoutine(std::string url, engine::Action<const std::string&> parse) {
    int attempts = 0;
    Request request = plat::WebRequest::Get(url);
    // Connectivity is awaited only before the first attempt; losing it later counts as ordinary
    // failures.
    while (plat::Reachability::Current() == plat::NetworkReachability::NotReachable)
        co_await TimeExtensions::WaitForSecondsRealtime(1.0f);
    while (true) {
        co_await request->Send();
        co_await TimeExtensions::WaitForNextFrame();
        while (!request->IsDone()) co_await TimeExtensions::WaitForNextFrame();
        if (!Failed(request)) {
            // Parsing happens at most once, on success. After giving up, parse is not called, so
            // the caller gets no signal beyond the log.
            parse(request->Text());
            co_return;
        }
        ++attempts;
        engine::Log::Error(request->Error());
        request->Dispose();
        // After the tenth failure 10 > 10 is false and another request goes out; the eleventh
        // failure makes the count 11 and ends the routine.
        if (attempts > 10) co_return;
        request = plat::WebRequest::Get(url);
    }
}

void DataManager::LoadCachedWebImage(const std::string& localPath, const std::string& url,
                                     engine::ui::RawImage* rawImage, engine::Action<> finishAction) {
    if (DataManager* host = Host("LoadCachedWebImage"))
        host->StartRoutine(LoadCachedWebImageRoutine(localPath, url, rawImage, std::move(finishAction)));
}

engine::Routine DataManager::LoadCachedWebImageRoutine(std::string localPath, std::string url,
                                                       engine::Ref<engine::ui::RawImage> rawImage,
                                                       engine::Action<> finishAction) {
    engine::Ref<engine::render::Texture2D> texture = engine::render::Texture2D::Create(512, 512, false);
    // Stays false for a missing, unreadable or undecodable cache file, so a damaged picture is
    // downloaded again and overwritten.
    bool loaded = false;
    if (plat::Files::Exists(localPath)) {
        const auto bytes = plat::Files::ReadAllBytes(localPath);
        // The engine reads the image header first and refuses oversized or undecodable pictures.
        loaded = bytes && CheckPngFile(*bytes) && texture && texture->LoadImage(*bytes);
    }
    if (!loaded) {
        Request request = plat::WebRequest::Get(url);
        co_await request->Send();
        co_await TimeExtensions::WaitForNextFrame();
        while (true) {
            while (!request->IsDone()) co_await TimeExtensions::WaitForNextFrame();
            // Only a picture that decodes is kept: a file that merely starts with a signature is not cached.
            if (!Failed(request) && CheckPngFile(request->Bytes()) && texture && texture->LoadImage(request->Bytes())) {
                plat::Files::WriteAllBytes(localPath, request->Bytes());
                break;
            }
            // The error text can be empty when the download itself succeeded but its bytes were
            // refused as a picture.
            if (!request->Error().empty()) engine::Log::Error(request->Error());
            request->Dispose();
            // Deliberate: retried without limit, on scaled game time.
            request = plat::WebRequest::Get(url);
            co_await request->Send();
            co_await TimeExtensions::WaitForSeconds(1.0f);
            co_await TimeExtensions::WaitForNextFrame();
        }
    }
    // The target is tested only now, because it may have gone during the download; the finish
    // action runs in either case.
    if (rawImage) rawImage->SetTexture(texture.Get());
    finishAction();
}

bool DataManager::CheckPngFile(const std::vector<std::uint8_t>& bytes) {
    static const std::uint8_t kPng[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    static const std::uint8_t kJfif[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46};
    const auto startsWith = [&](const std::uint8_t* signature, std::size_t length) {
        // The length is compared first so that a short buffer is never read past its end.
        return bytes.size() >= length && std::equal(signature, signature + length, bytes.begin());
    };
    // Deliberate: only the JFIF form of JPEG passes; other JPEG headers are refused.
    if (startsWith(kPng, sizeof kPng) || startsWith(kJfif, sizeof kJfif)) return true;
    engine::Log::Error("Texture cannot be loaded");
    return false;
}

void DataManager::LoadCachedWebVideo(const std::string& localPath, const std::string& url,
                                     plat::VideoPlayer* videoPlayer, engine::Action<> finishAction) {
    if (DataManager* host = Host("LoadCachedWebVideo"))
        host->StartRoutine(LoadCachedWebVideoRoutine(localPath, url, videoPlayer, std::move(finishAction)));
}

engine::Routine DataManager::LoadCachedWebVideoRoutine(std::string localPath, std::string url,
                                                       engine::Ref<plat::VideoPlayer> videoPlayer,
                                                       engine::Action<> finishAction) {
    // Unlike the image cache, an existing file is accepted without looking at its content.
    if (!plat::Files::Exists(localPath)) {
        Request request = plat::WebRequest::Get(url);
        co_await request->Send();
        co_await TimeExtensions::WaitForNextFrame();
        while (true) {
            while (!request->IsDone()) co_await TimeExtensions::WaitForNextFrame();
            if (!Failed(request)) {
                // The bytes go to disk first because the player is given the local path, not the
                // data.
                plat::Files::WriteAllBytes(localPath, request->Bytes());
                break;
            }
            engine::Log::Error(request->Error());
            request->Dispose();
            request = plat::WebRequest::Get(url);
            co_await request->Send();
            co_await TimeExtensions::WaitForSeconds(1.0f);
            co_await TimeExtensions::WaitForNextFrame();
        }
    }
    // Tested after the download, so the file is cached even without a player, but then the finish
    // action does not run.
    if (!videoPlayer) {
        engine::Log::Warning("DataManager.LoadCachedWebVideoRoutine: no video player");
        co_return;
    }
    videoPlayer->SetUrl(localPath);
    // Deliberate: one frame's wait, then the finish action without checking again.
    if (!videoPlayer->IsPrepared()) co_await TimeExtensions::WaitForNextFrame();
    finishAction();
}

engine::Color DataManager::ConvertColorValueInHalf(const engine::Color& color) {
    return ReduceColorValueByRatio(color, 0.5f);
}

engine::Color DataManager::ReduceColorValueByRatio(const engine::Color& color, float ratio) {
    float h = 0, s = 0, v = 0;
    engine::Color::ToHsv(color, h, s, v);
    // A ratio of 0 keeps the brightness and 1 gives black; a value of 0.8 with ratio 0.25 becomes
    // 0.8 * 0.75 = 0.6. Hue and saturation are passed on unchanged.
    engine::Color out = engine::Color::FromHsv(h, s, v * (1.0f - ratio));
    // The input's alpha is not carried over, so a translucent colour comes back opaque.
    out.a = 1.0f;
    return out;
}

void DataManager::Awake() {
    // A second manager switches itself off and leaves Instance alone, so Host keeps returning the
    // first one.
    if (Instance && Instance.Get() != this) {
        GameObject()->SetActive(false);
        return;
    }
    Instance = this;
}

SCOPESHOT_COMPONENT(DataManager, engine::Component) {}

} // namespace Ardentix::Standard
