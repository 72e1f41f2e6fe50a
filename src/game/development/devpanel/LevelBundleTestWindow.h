#pragma once
// The developer window for the level-bundle pipeline: pre-downloads a level bundle (the manifest's
// version, or one typed after the id), shows the manifest in use, lists and deletes the bundle and
// patch folders on the device, wipes every downloaded bundle, and holds the stored force-patches
// switch that the level loader honours outside production builds. One download at a time; a
// download outliving the window stops touching it. Main thread.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kivo/core/devpanel/imgui/DevImguiWindow.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::AssetBundles::Manifest {
class BundleEntry;
}

namespace ZuvodoRazidav::Development::DevPanel {

class LevelBundleTestWindow : public Kivo::Core::DevPanel::Imgui::DevImguiWindow {
public:
    static constexpr std::string_view PREF_KEY_FORCE_PATCHES = "LevelBundleTestWindow.ForcePatches";
    static constexpr int ITEMS_PER_PAGE = 5;

    // A typed download: the level id and, after " v", " V", "_v" or "_V", the version asked for.
    struct DownloadInput {
        std::string LevelId;
        std::optional<int> Version;
        bool operator==(const DownloadInput&) const = default;
    };
    // Entries [Begin, End) of one page.
    struct PageSpan {
        int Begin = 0;
        int End = 0;
        bool operator==(const PageSpan&) const = default;
    };

    // Developer-panel plug-in: the hidden window, once, with its folder lists read.
    static void Create();
    // Shows or hides the window; an error before Create.
    static void Toggle();
    static LevelBundleTestWindow* Instance() { return _instance; }
    // The stored switch (default false): prefer a patch over a full bundle when one exists.
    static bool ForceAlwaysUsePatches();

    static DownloadInput ParseDownloadInput(std::string_view input);
    static int PageCount(int count);
    // Clamps page into range, then gives its entries.
    static PageSpan Page(int& page, int count);

    // Every failure ends in the status line, a toast and the log; none escapes.
    Platform::Task<> StartDownload(std::string input);
    void RefreshDownloadedBundles();
    void DeleteBundleFolder(const std::string& path);
    void ClearAllBundles();
    void ToggleForcePatches();

    bool IsDownloading() const { return _isDownloading; }
    float DownloadProgress() const { return _downloadProgress; }
    const std::string& DownloadStatus() const { return _downloadStatus; }
    const std::vector<std::string>& DownloadedBundles() const { return _downloadedBundles; }
    const std::vector<std::string>& DownloadedPatches() const { return _downloadedPatches; }

    static void ResetForTests();

protected:
    void DrawContent() override;
    void OnDestroy() override;

private:
    void DrawDownloadSection();
    void DrawManifestSection();
    void DrawDownloadedSection();
    void DrawActionsSection();
    // Ends a download that went wrong: status, error toast, and the log line when given.
    void FailDownload(std::string status, std::string_view toast);
    static std::span<const AssetBundles::Manifest::BundleEntry> ManifestEntries();
    int FolderCount() const;

    // What the frame's layout pass saw; every later pass of the frame draws the same controls.
    struct Shown {
        bool downloading = false;
        bool status = false;
        bool confirm = false;
        bool manifest = false;
        PageSpan manifestRows;
        PageSpan folderRows;
    };

    static inline LevelBundleTestWindow* _instance = nullptr;

    std::string _downloadLevelId;
    bool _isDownloading = false;
    float _downloadProgress = 0;
    std::string _downloadStatus;
    int _manifestPage = 0;
    int _downloadedPage = 0;
    std::vector<std::string> _downloadedBundles;
    std::vector<std::string> _downloadedPatches;
    bool _clearConfirmPending = false;
    Shown _shown;
    // Reused for the texts drawn each pass.
    std::string _text;
};

}  // namespace ZuvodoRazidav::Development::DevPanel
