/*
 * Takes a PNG screenshot of the running level into one folder, keeps only the newest of them, and
 * turns them into smaller JPGs on request. A capture cleans the level name into a file name, asks
 * the engine for the picture, waits for the file to appear or a timeout, and then prunes. The
 * conversion clears earlier JPGs, then reads the PNGs from oldest to newest, scales down those
 * that are too large and writes each JPG beside its source. The folder is the only state these
 * steps share, so JPG paths handed out earlier go stale at the next successful capture or
 * conversion.
 */
#include "game/ingame/session/GameplayScreenshotCapture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string_view>
#include <utility>

#include "platform/app/Application.h"
#include "platform/io/Directory.h"
#include "platform/io/File.h"
#include "platform/io/Path.h"
#include "platform/lang/DateTime.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Graphics.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Texture2D.h"
#include "platform/task/WaitUntilAwaiter.h"

namespace ZuvodoRazidav::InGame::Session {

namespace {
namespace IO = Platform::IO;
using Platform::DateTime;

// Beyond what the device refuses: what the computers a report reaches refuse.
constexpr std::string_view PortablyInvalid = "\\:*?\"<>|";

// The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there, pass
// the < 0x20 test and be replaced, spoiling accented names.
bool IsInvalidFileNameChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F || IO::Path::GetInvalidFileNameChars().find(c) != std::string_view::npos ||
           PortablyInvalid.find(c) != std::string_view::npos;
}

// Negative when to lies before from. The cast to double keeps fractions, so half of TicksPerSecond
// gives 0.5 and not 0.
double SecondsBetween(const DateTime& from, const DateTime& to) {
    return static_cast<double>(to.Ticks() - from.Ticks()) / DateTime::TicksPerSecond;
}

// The file name stays a name of the folder: no separator, no step out of it.
void RequireInsideFolder(const std::filesystem::path& folder, const std::filesystem::path& file) {
    // Works on the text of the path alone, so the file need not exist yet. A name like "../x.png"
    // folds to a path whose parent is no longer the folder and is refused.
    const std::filesystem::path normal = file.lexically_normal();
    if (normal.parent_path() != folder.lexically_normal() || normal.filename() != file.filename())
        throw Platform::ArgumentException(fmt::format("The screenshot path '{0}' leaves its folder.", file.string()));
}

// One new side of the scaled picture: in single precision, halves to even, at least one pixel.
int ScaledSide(int side, float scale) {
    // A side of 5 at scale 0.5 is 2.5 and becomes 2; a side of 1 at 0.3 rounds to 0 and is raised
    // to 1, since a texture needs a pixel each way.
    return std::max(1, static_cast<int>(std::nearbyint(static_cast<float>(side) * scale)));
}

// Puts the active render texture back and releases the temporary, however the scope is left.
class TemporaryTarget {
public:
    TemporaryTarget(int width, int height)
        : _previous(Platform::RenderTexture::Active()),
          _texture(Platform::RenderTexture::GetTemporary(width, height, 0, Platform::RenderTextureFormat::ARGB32,
                                                         Platform::RenderTextureReadWrite::sRGB)) {}
    ~TemporaryTarget() {
        // The previous target goes back first, so the temporary is no longer the active one when
        // it is released.
        Platform::RenderTexture::SetActive(_previous);
        Platform::RenderTexture::ReleaseTemporary(_texture);
    }
    // A copy would release the same temporary a second time.
    TemporaryTarget(const TemporaryTarget&) = delete;
    TemporaryTarget& operator=(const TemporaryTarget&) = delete;

    Platform::RenderTexture& Texture() { return *_texture; }

private:
    Platform::RenderTexture* _previous;
    Platform::RenderTexture* _texture;
};
}  // namespace

const Kivo::Core::Logging::DomainLogger& GameplayScreenshotCapture::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("GameplayScreenshot", Platform::Color{0.4f, 0.8f, 0.6f, 1.0f});
    return logger;
}

std::string GameplayScreenshotCapture::DirectoryPath() {
    return Platform::Application::PersistentDataPath() + "/" + std::string(DirectoryName);
}

// Takes the name by value, so the coroutine owns its text. Standard exceptions from any step are
// logged here and do not reach the awaiting caller; a timeout is only a warning.
Platform::Task<> GameplayScreenshotCapture::Capture(std::string levelName) {
    try {
        EnsureDirectory();
        const std::string fileName = SanitizeFileName(levelName) + "_" +
                                     DateTime::UtcNow().ToString(TimestampFormat) + std::string(PngExtension);
        const std::filesystem::path fullPath = std::filesystem::path(DirectoryPath()) / fileName;
        RequireInsideFolder(DirectoryPath(), fullPath);
        // The engine gets this relative path while the wait below looks at fullPath, so both must
        // lead to the same file.
        const std::string relativePath = fmt::format("{0}/{1}", DirectoryName, fileName);
        Logger().Info("Capturing gameplay screenshot: " + relativePath);
        Platform::ScreenCapture::CaptureScreenshot(relativePath);

        const DateTime start = DateTime::UtcNow();
        // The reference to fullPath stays good across the wait because it lives in the coroutine's
        // frame.
        co_await Platform::WaitUntil([&fullPath, start] {
            return IO::File::Exists(fullPath) || SecondsBetween(start, DateTime::UtcNow()) > TimeoutSeconds;
        });
        // The wait ends for either reason, so the file itself decides. Pruning follows only a
        // saved picture; a timeout deletes nothing.
        if (IO::File::Exists(fullPath)) {
            Logger().Info("Screenshot saved: " + relativePath);
            PruneOldFiles();
        } else {
            Logger().Warning("Screenshot timed out: " + relativePath);
        }
    } catch (const std::exception& e) {
        Logger().Error(fmt::format("Failed to capture gameplay screenshot: {0}", e.what()), &e);
    }
}

std::vector<std::filesystem::path> GameplayScreenshotCapture::FilesByAge(std::string_view pattern) {
    std::vector<std::pair<DateTime, std::filesystem::path>> dated;
    // Each time is read once, before sorting, so comparisons touch no disk. The path is moved only
    // when the pair is built, after its time has been read.
    for (std::filesystem::path& file : IO::Directory::GetFiles(DirectoryPath(), pattern))
        dated.emplace_back(IO::File::GetLastWriteTimeUtc(file), std::move(file));
    // Oldest first; files with equal times keep the order GetFiles gave them.
    std::stable_sort(dated.begin(), dated.end(),
                     [](const auto& a, const auto& b) { return a.first.Ticks() < b.first.Ticks(); });
    std::vector<std::filesystem::path> files;
    files.reserve(dated.size());
    for (auto& entry : dated) files.push_back(std::move(entry.second));
    return files;
}

void GameplayScreenshotCapture::PruneOldFiles() {
    DeleteAllJpgs(DirectoryPath());
    std::vector<std::filesystem::path> files = FilesByAge("*" + std::string(PngExtension));
    // Counts the files to delete from the old end: 12 files with a MaxFiles of 10 give 2, so
    // indexes 0 and 1 go. The comparison guards the unsigned subtraction, which would wrap to a
    // huge count with fewer files than the limit.
    const auto keepFrom = files.size() > static_cast<std::size_t>(MaxFiles) ? files.size() - MaxFiles : 0;
    for (std::size_t i = 0; i < keepFrom; ++i) {
        Logger().Info("Pruning old screenshot: " + files[i].filename().string());
        IO::File::Delete(files[i]);
    }
}

// Oldest first. A PNG that fails to convert is left out, so the result can be shorter than the
// number of screenshots; the PNGs themselves stay.
std::vector<std::string> GameplayScreenshotCapture::GetScreenshotPathsAsJpg() {
    if (!IO::Directory::Exists(DirectoryPath())) return {};
    DeleteAllJpgs(DirectoryPath());
    std::vector<std::string> converted;
    for (const std::filesystem::path& png : FilesByAge("*" + std::string(PngExtension)))
        if (std::optional<std::string> jpg = ConvertPngToJpg(png.string())) converted.push_back(std::move(*jpg));
    return converted;
}

void GameplayScreenshotCapture::DeleteAllJpgs(const std::filesystem::path& directory) {
    for (const std::filesystem::path& file : IO::Directory::GetFiles(directory, "*" + std::string(JpgExtension)))
        IO::File::Delete(file);
}

// Removes the files whatever their extension but leaves the folder.
void GameplayScreenshotCapture::DeleteAll() {
    if (!IO::Directory::Exists(DirectoryPath())) return;
    for (const std::filesystem::path& file : IO::Directory::GetFiles(DirectoryPath())) IO::File::Delete(file);
}

void GameplayScreenshotCapture::EnsureDirectory() {
    if (!IO::Directory::Exists(DirectoryPath())) IO::Directory::CreateDirectory(DirectoryPath());
}

// Replaces byte by byte, so the length stays: "a:b?" becomes "a_b_". Different names can end up
// equal; Capture adds a timestamp after them.
std::string GameplayScreenshotCapture::SanitizeFileName(std::string_view name) {
    if (name.empty()) return "unknown";
    std::string sanitized(name);
    std::replace_if(sanitized.begin(), sanitized.end(), IsInvalidFileNameChar, '_');
    return sanitized;
}

std::optional<std::string> GameplayScreenshotCapture::ConvertPngToJpg(const std::string& pngPath) {
    const std::filesystem::path png(pngPath);
    try {
        const std::string bytes = IO::File::ReadAllBytes(png);
        // Owned here, so both pictures are freed however the conversion ends.
        const auto loaded = std::make_unique<Platform::Texture2D>(2, 2);
        // The throw lands in the catch below, so an unreadable picture is logged and skipped like
        // a failed read or write.
        if (!Platform::ImageConversion::LoadImage(
                *loaded, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())))
            throw Platform::FormatException("The file is not a picture that can be read.");
        // Null means the picture already fits, and the loaded one is encoded as it is.
        const std::unique_ptr<Platform::Texture2D> scaled = DownscaleIfNeeded(*loaded);
        const std::vector<std::uint8_t> jpg =
            Platform::ImageConversion::EncodeToJPG(scaled ? *scaled : *loaded, JpgQuality);
        std::filesystem::path jpgPath = png;
        jpgPath.replace_extension(JpgExtension);
        IO::File::WriteAllBytes(jpgPath, std::string_view(reinterpret_cast<const char*>(jpg.data()), jpg.size()));
        Logger().Info("Converted screenshot to JPG: " + jpgPath.filename().string());
        return jpgPath.string();
    } catch (const std::exception& e) {
        Logger().Error(fmt::format("Failed to convert PNG to JPG: {0} \u2014 {1}", png.filename().string(), e.what()), &e);
        return std::nullopt;
    }
}

// The longer side is brought to MaxLongEdge and the other follows: with a limit of 1000, 2000x1500
// has scale 0.5 and becomes 1000x750.
std::unique_ptr<Platform::Texture2D> GameplayScreenshotCapture::DownscaleIfNeeded(const Platform::Texture2D& source) {
    const int longEdge = std::max(source.Width(), source.Height());
    if (longEdge <= MaxLongEdge) return nullptr;
    const float scale = static_cast<float>(MaxLongEdge) / static_cast<float>(longEdge);
    const int width = ScaledSide(source.Width(), scale);
    const int height = ScaledSide(source.Height(), scale);
    TemporaryTarget target(width, height);
    Platform::Graphics::Blit(source, target.Texture());
    // ReadPixels copies from the active render texture, so the scaled picture must be made active
    // first; target puts the previous one back on return.
    Platform::RenderTexture::SetActive(&target.Texture());
    auto result = std::make_unique<Platform::Texture2D>(width, height, Platform::TextureFormat::RGB24, false);
    result->ReadPixels(Platform::RectInt{0, 0, width, height}, 0, 0);
    result->Apply();
    return result;
}

}  // namespace ZuvodoRazidav::InGame::Session
