#pragma once
// Pictures of the screen as the renderer draws it.
//
// CaptureScreenshot asks for a PNG of the frame. The frame is drawn and read in the engine's
// RenderFrame step of the frame of the request (SceneRenderer.h; a request made after that step,
// at the end of the frame, is served by the next frame's), then encoded and written on the thread
// pool, so the file appears a frame or more after the request. It is written under a temporary
// name beside the file and renamed into place, so whoever waits for the file never finds it half
// written; a file already there is replaced. A capture that cannot be written leaves no file and
// logs an error on the console.
//
// CaptureScreenshotAsTexture draws the screen as it stands into a new texture of the screen's
// size, alpha as drawn, for code that waited for the end of the frame.
//
// ReadPixels copies a rectangle of a render target into a texture, as the game does to read back
// a picture it scaled through a render target.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/RectInt.h"

namespace Platform {

class RenderTarget;
class Texture2D;

class ScreenCapture {
public:
    // A relative path is in the persistent-data folder. Main thread, with an engine running (else
    // InvalidOperationException); an empty path throws ArgumentException.
    static void CaptureScreenshot(const std::string& filename);
    // Main thread, with an engine running (else InvalidOperationException).
    static std::unique_ptr<Texture2D> CaptureScreenshotAsTexture();

    // The pixels of rect in source to (destX, destY) of destination, both lower-left origin.
    // Throws ArgumentException unless rect lies within source and fits there in destination.
    static void ReadPixels(const RenderTarget& source, const RectInt& rect, Texture2D& destination, int destX = 0,
                           int destY = 0);

    // Renderer side: whether captures wait for a frame, and handing them the drawn one.
    static bool HasPendingRequests();
    // Whether a capture waits for its frame or is still being encoded and written.
    static bool HasCapturesInProgress();
    static void ServeRequests(const RenderTarget& frame);
    // Drops the waiting requests (a new engine's start).
    static void Reset();
};

}  // namespace Platform
