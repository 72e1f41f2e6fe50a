/*
 * Turns drawn frames into PNG files or textures. CaptureScreenshot only queues a path;
 * ServeRequests later copies the finished frame once and posts one job per path to the thread
 * pool, where Write encodes and saves it. The queue has no lock and belongs to the requesting
 * side, while an atomic count follows the jobs on the pool. CaptureScreenshotAsTexture skips the
 * queue and renders at once, reading the result back through ReadPixels.
 */
#include "platform/render/ScreenCapture.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/app/Engine.h"
#include "platform/io/File.h"
#include "platform/io/IOError.h"
#include "platform/object/Exceptions.h"
#include "platform/render/PngCodec.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Screen.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/task/ThreadPool.h"

namespace Platform {

namespace {

std::vector<std::filesystem::path>& Pending() {
    static std::vector<std::filesystem::path> requests;
    return requests;
}

// Captures handed to the pool whose file is not written yet.
std::atomic<int> writing{0};

struct Picture {
    // Row after row without gaps, the bottom row first.
    std::vector<Color32> pixels;
    int width;
    int height;
};

// A name beside the file no other capture uses, and that a listing of "*.png" does not find.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& path) {
    // Atomic because Write runs on pool threads, several perhaps at once. Only uniqueness counts,
    // so relaxed order is enough: "shot.png" may become "shot.png.0.tmp", and the next capture
    // gets 1.
    static std::atomic<unsigned> next{0};
    std::filesystem::path temporary = path;
    temporary += fmt::format(".{0}.tmp", next.fetch_add(1, std::memory_order_relaxed));
    return temporary;
}

// Catches standard exceptions and logs them, so a failed capture still returns to its job, which
// then lowers the writing count.
void Write(const std::filesystem::path& path, const Picture& picture) {
    const std::filesystem::path temporary = TemporaryNameFor(path);
    try {
        std::vector<std::uint8_t> png = PngCodec::Encode(picture.pixels, picture.width, picture.height);
        // The length is passed explicitly because PNG data contains zero bytes, at which a plain C
        // string would end.
        IO::File::WriteAllBytes(temporary,
                                std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
        IO::CheckFault(IO::FileOperation::Move, "move", temporary);
        std::error_code error;
        // The temporary name lies in the same folder, so the rename need not copy between file
        // systems.
        std::filesystem::rename(temporary, path, error);
        if (error) IO::ThrowIOError("move", temporary, error.value(), fmt::format(" to '{0}'", path.string()));
    } catch (const std::exception& e) {
        std::error_code ignored;
        // The overload with an error code does not throw for a file that cannot be removed or was
        // never created, so the original error still gets logged.
        std::filesystem::remove(temporary, ignored);
        Debug::LogError(fmt::format("Could not write the screenshot '{0}': {1}", path.string(), e.what()));
    }
}

// Whether the rectangle lies within width x height; in 64 bits, so no sum of sides overflows.
bool Within(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, int width, int height) {
    // An empty rectangle is refused as well. With x = 2147483647 and w = 1 the sum is 2147483648
    // and fails the test instead of wrapping to a negative number.
    return x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= width && y + h <= height;
}

}  // namespace

void ScreenCapture::CaptureScreenshot(const std::string& filename) {
    Engine& engine = Engine::Instance();
    if (!engine.IsMainThread()) throw InvalidOperationException("Screenshots are asked for on the main thread.");
    if (filename.empty()) throw ArgumentException("A screenshot needs a file name.");
    std::filesystem::path path(filename);
    // Resolved at the time of the request, so the pool job gets a complete path and need not ask
    // the application for its folder.
    if (path.is_relative()) path = std::filesystem::path(Application::PersistentDataPath()) / path;
    Pending().push_back(std::move(path));
}

std::unique_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
    if (!Engine::Instance().IsMainThread()) throw InvalidOperationException("Screenshots are asked for on the main thread.");
    RenderTarget frame(Screen::Width(), Screen::Height());
    try {
        SceneRenderer::Current().Render(frame);
    } catch (...) {
        // What was drawn before the failure is still the picture.
        Debug::LogException(std::current_exception());
    }
    auto texture = std::make_unique<Texture2D>(frame.Width(), frame.Height());
    ReadPixels(frame, RectInt{0, 0, frame.Width(), frame.Height()}, *texture);
    // Comes after ReadPixels, which fills the pixel data but does not apply it.
    texture->Apply();
    return texture;
}

bool ScreenCapture::HasPendingRequests() { return !Pending().empty(); }

bool ScreenCapture::HasCapturesInProgress() {
    // The acquire pairs with the release in the job: whoever sees the count at 0 also sees what
    // the finished jobs did.
    return HasPendingRequests() || writing.load(std::memory_order_acquire) > 0;
}

void ScreenCapture::ServeRequests(const RenderTarget& frame) {
    auto& pending = Pending();
    if (pending.empty()) return;
    // One copy of the frame for all of this frame's captures, bottom row first; the next frame
    // draws over the target.
    Picture copy{{}, frame.Width(), frame.Height()};
    copy.pixels.reserve(frame.Pixels().size());
    for (int y = 0; y < frame.Height(); ++y)
        copy.pixels.insert(copy.pixels.end(), frame.Row(y), frame.Row(y) + frame.Width());
    // Shared and constant, so all jobs can read it at once without a lock; the last one to finish
    // frees it.
    auto picture = std::make_shared<const Picture>(std::move(copy));
    for (std::filesystem::path& path : pending) {
        // Raised before the job is posted and before the queue is cleared. Counting inside the job
        // would leave a gap in which HasCapturesInProgress reports nothing although a file is
        // still due.
        writing.fetch_add(1, std::memory_order_relaxed);
        ThreadPool::Shared().Post([path = std::move(path), picture] {
            Write(path, *picture);
            writing.fetch_sub(1, std::memory_order_release);
        });
    }
    pending.clear();
}

// Leaves the writing count alone, because jobs already posted carry on and lower it themselves.
void ScreenCapture::Reset() { Pending().clear(); }

void ScreenCapture::ReadPixels(const RenderTarget& source, const RectInt& rect, Texture2D& destination, int destX,
                               int destY) {
    // Both rectangles are checked before the first pixel is written, so a refused call leaves the
    // destination unchanged.
    if (!Within(rect.x, rect.y, rect.width, rect.height, source.Width(), source.Height()) ||
        !Within(destX, destY, rect.width, rect.height, destination.Width(), destination.Height()))
        throw ArgumentException(fmt::format(
            "Cannot read ({0}, {1}, {2} x {3}) of a {4} x {5} target into ({6}, {7}) of a {8} x {9} texture.", rect.x,
            rect.y, rect.width, rect.height, source.Width(), source.Height(), destX, destY, destination.Width(),
            destination.Height()));
    std::span<Color32> to = destination.PixelData();
    for (int row = 0; row < rect.height; ++row) {
        const Color32* begin = source.Row(rect.y + row) + rect.x;
        // The target offset counts whole destination rows. In a texture 8 wide, with destX 2 and
        // destY 3, row 1 starts at (3 + 1) * 8 + 2 = 34.
        std::copy(begin, begin + rect.width,
                  to.begin() + static_cast<std::ptrdiff_t>(destY + row) * destination.Width() + destX);
    }
}

}  // namespace Platform
