/*
 * Draws an immediate-mode window and runs the bundle work its buttons ask for. DrawContent runs
 * once per GUI pass: the layout pass copies the changing state into _shown, and the section
 * methods then choose their controls and rows from that copy while filling them with live data.
 * Presses call StartDownload, DeleteBundleFolder, ClearAllBundles or ToggleForcePatches, which
 * change the disk, the stored switch or the fields that the next layout pass reads.
 * RefreshDownloadedBundles turns the disk state back into the two folder lists. Create must run
 * before Toggle, and the single instance pointer is dropped again in OnDestroy.
 */
#include "game/development/devpanel/LevelBundleTestWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iterator>
#include <span>
#include <system_error>

#include "game/assetbundles/BundleDownloader.h"
#include "game/assetbundles/BundleLoader.h"
#include "game/assetbundles/BundlePaths.h"
#include "game/assetbundles/manifest/BundleManifest.h"
#include "game/assetbundles/manifest/BundleManifestManager.h"
#include "kivo/core/devpanel/DevPanelLogger.h"
#include "kivo/core/devpanel/imgui/DevImguiDrawers.h"
#include "kivo/core/environment/KivoEnvironment.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/persistentdata/containers/PrefContainer.h"
#include "platform/imgui/Gui.h"
#include "platform/imgui/GuiEvent.h"
#include "platform/imgui/GuiLayout.h"
#include "platform/object/Ref.h"

namespace ZuvodoRazidav::Development::DevPanel {

namespace {

namespace fs = std::filesystem;
using AssetBundles::BundleDownloader;
using AssetBundles::BundlePaths;
using AssetBundles::Manifest::BundleManifestManager;
using Kivo::Core::DevPanel::Imgui::DevImguiDrawers;
using Kivo::Core::DevPanel::Imgui::DevImguiTheme;
using Kivo::Core::Logging::KivoLogger;
using Platform::Imgui::Gui;
using Platform::Imgui::GuiLayout;

const Kivo::Core::Logging::DomainLogger& Logger() { return Kivo::Core::DevPanel::DevPanelLogger::Logger(); }

using ForcePatchesContainer = Kivo::Core::Tools::PersistentData::Containers::PrefContainer<bool>;

// Made at the first use; a test's reset drops the cached value with it.
std::optional<ForcePatchesContainer>& ForcePatchesSlot() {
    static std::optional<ForcePatchesContainer> pref;
    return pref;
}

ForcePatchesContainer& ForcePatchesPref() {
    std::optional<ForcePatchesContainer>& pref = ForcePatchesSlot();
    if (!pref) pref.emplace(std::string(LevelBundleTestWindow::PREF_KEY_FORCE_PATCHES), false);
    return *pref;
}

// The result is a view into the caller's text, so it must not outlive it. Text of blanks alone
// gives an empty view. Once a first non-blank is found, the search for the last one cannot fail:
// for " ab " first is 1, last is 2, and the length is 2 - 1 + 1 = 2.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Accepts a number only when it fills the whole text: "12" and " +12 " give 12, while "12a" stops
// before the end and gives nothing. An empty text or a value too large for int gives nothing as
// well. The trim and the plus sign are handled by hand because from_chars skips no leading blanks
// and takes no plus.
std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The sub-folder names of root, except the skipped ones; none when root is missing or unreadable.
std::vector<std::string> SubFolders(const std::string& root, std::initializer_list<std::string_view> skipped) {
    std::vector<std::string> names;
    // The filesystem calls here throw on failure. A scan that breaks off halfway drops the names
    // gathered so far, so callers get either the full list or an empty one.
    try {
        if (!fs::is_directory(root)) return names;
        for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
            if (!entry.is_directory()) continue;
            std::string name = entry.path().filename().string();
            if (std::find(skipped.begin(), skipped.end(), name) == skipped.end()) names.push_back(std::move(name));
        }
        // Directory iteration has no fixed order; sorting keeps each folder at a steady place in
        // the paged list from one refresh to the next.
        std::sort(names.begin(), names.end());
    } catch (const std::exception& e) {
        Logger().Error(fmt::format("Error scanning directory '{}': {}", root, e.what()));
        names.clear();
    }
    return names;
}

const char* ResultName(BundleDownloader::DownloadResultType type) {
    switch (type) {
        case BundleDownloader::DownloadResultType::Success: return "Success";
        case BundleDownloader::DownloadResultType::Failed_NoInternet: return "Failed_NoInternet";
        case BundleDownloader::DownloadResultType::Failed_Other: return "Failed_Other";
    }
    // Reached only by a value outside the named ones. The switch has no default, so a compiler can
    // still warn when a new result type is left out above.
    return "Failed_Other";
}

// A button that does nothing while disabled.
bool ButtonIf(bool enabled, std::string_view text, const Platform::Imgui::GuiStyle& style,
              Platform::Imgui::GuiLayoutOption option = {}) {
    const bool wasEnabled = Gui::Enabled();
    // Combining with the previous state keeps a button disabled inside an area that is already
    // disabled. The old state is put back right after the button so that later controls are not
    // affected.
    Gui::SetEnabled(wasEnabled && enabled);
    const bool pressed = GuiLayout::Button(text, style, option);
    Gui::SetEnabled(wasEnabled);
    return pressed && enabled;
}

// A button drawn over a tinted background.
bool TintedButton(const Platform::Color& tint, std::string_view text, const Platform::Imgui::GuiStyle& style,
                  Platform::Imgui::GuiLayoutOption option = {}) {
    // The scope needs a name: it then lives until the button has been drawn, whereas an unnamed
    // temporary would end with its own statement.
    DevImguiDrawers::TintScope scope(tint);
    return GuiLayout::Button(text, style, option);
}

}  // namespace

void LevelBundleTestWindow::Create() {
    // A second call keeps the existing window and does not reread its folders.
    if (_instance) return;
    _instance = DevImguiWindow::Create<LevelBundleTestWindow>("LevelBundleTestWindow");
    _instance->RefreshDownloadedBundles();
}

void LevelBundleTestWindow::Toggle() {
    if (!_instance) {
        Logger().Error("Trying to toggle LevelBundleTestWindow before it is created!");
        return;
    }
    Platform::GameObject* object = _instance->GetGameObject();
    // The close button in the header hides the same object, so a toggle after it shows the window
    // again with its fields as they were.
    object->SetActive(!object->ActiveSelf());
}

bool LevelBundleTestWindow::ForceAlwaysUsePatches() { return ForcePatchesPref().Value(); }

void LevelBundleTestWindow::ResetForTests() {
    // Only forgets the window; it does not destroy it. OnDestroy compares pointers for this
    // reason, among others.
    _instance = nullptr;
    ForcePatchesSlot().reset();
}

// Looks for the marks in the listed order, takes the last place of the first mark that occurs, and
// reads what follows as the version. "atlantis v2" has " v" at 8, so the text from 10 on gives 2
// and the id is "atlantis". In "ice_volcano" the mark "_v" is found, but "olcano" is no number, so
// the whole text stays the id and the version is left to the manifest. The offset of 2 relies on
// each mark being two characters long.
LevelBundleTestWindow::DownloadInput LevelBundleTestWindow::ParseDownloadInput(std::string_view input) {
    std::size_t at = std::string_view::npos;
    for (std::string_view suffix : {" v", " V", "_v", "_V"}) {
        at = input.rfind(suffix);
        if (at != std::string_view::npos) break;
    }
    if (at != std::string_view::npos)
        if (const std::optional<int> version = ParseInt(input.substr(at + 2)))
            return {std::string(Trim(input.substr(0, at))), version};
    return {std::string(Trim(input)), std::nullopt};
}

// Rounds up: 11 entries give (11 + 4) / 5 = 3 pages. An empty list still counts as one page, which
// Page needs, since clamping to an upper bound of -1 would be undefined.
int LevelBundleTestWindow::PageCount(int count) { return std::max(1, (count + ITEMS_PER_PAGE - 1) / ITEMS_PER_PAGE); }

LevelBundleTestWindow::PageSpan LevelBundleTestWindow::Page(int& page, int count) {
    // Writes the corrected page back to the caller, so a page left over from a longer list falls
    // to the last one. With page 2 and 6 entries there are 2 pages, so page becomes 1 and the span
    // is [5, 6). With no entries the result is [0, 0).
    page = std::clamp(page, 0, PageCount(count) - 1);
    return {page * ITEMS_PER_PAGE, std::min(page * ITEMS_PER_PAGE + ITEMS_PER_PAGE, std::max(count, 0))};
}

// The input is taken by value because the coroutine can outlast the text it was called with, and
// the user may edit the field meanwhile. This method does not test _isDownloading itself; the
// Download button is disabled while the flag is set, and other callers must check IsDownloading
// first.
Platform::Task<> LevelBundleTestWindow::StartDownload(std::string input) {
    _isDownloading = true;
    _downloadProgress = 0;
    _downloadStatus = "Downloading '" + input + "'...";
    DownloadInput target = ParseDownloadInput(input);
    // Taken before the first suspension, while the window exists. After the await, members may be
    // touched only once self has been tested; the progress callback holds its own copy for the
    // same test.
    const Platform::Ref<LevelBundleTestWindow> self(this);
    try {
        if (!target.Version) {
            // The entry pointer is used only before the co_await, so a manifest replaced during
            // the transfer does not matter here.
            const AssetBundles::Manifest::BundleEntry* entry = BundleManifestManager::GetBundleEntry(target.LevelId);
            if (!entry) {
                const std::string status = "No manifest entry for '" + target.LevelId + "'";
                FailDownload(status, status);
                co_return;
            }
            target.Version = entry->Version();
        }
        // A version already on the device needs no transfer and no reread of the folders; this
        // path goes straight to clearing the flag at the end.
        if (BundleDownloader::IsBundleDownloaded(target.LevelId, *target.Version)) {
            _downloadStatus = fmt::format("Already downloaded: '{0}' v{1}", target.LevelId, *target.Version);
            KivoLogger::ToastInfo(_downloadStatus);
        } else {
            // The call with its lambda stands outside the co_await: g++ 12 at -O2 releases a lambda
            // temporary's captures there once too often, which would release the window's Ref twice.
            const Platform::Task<BundleDownloader::DownloadResult> download =
                BundleDownloader::EnsureLevelDownloaded(target.LevelId, *target.Version, [self](float progress) {
                    if (self) self->_downloadProgress = progress;
                });
            const BundleDownloader::DownloadResult result = co_await download;
            // The window may have gone while the transfer ran.
            if (!self) co_return;
            if (!result.IsSuccess()) {
                const std::string status = fmt::format("Download failed: {0}", ResultName(result.Type));
                FailDownload(status, status);
                co_return;
            }
            _downloadStatus = fmt::format("Downloaded '{0}' v{1}", target.LevelId, result.Version);
            KivoLogger::ToastInfo(_downloadStatus);
            RefreshDownloadedBundles();
        }
    } catch (const std::exception& e) {
        // The exception may arrive after the window has gone, so this test comes before any member
        // is used. The target is a local of the coroutine and stays valid either way.
        if (!self) co_return;
        Logger().Error(fmt::format("Download error for '{0}': {1}", target.LevelId, e.what()));
        FailDownload(std::string("Error: ") + e.what(), std::string("Download error: ") + e.what());
        co_return;
    }
    // Reached by a finished download and by one that was already there. The failure paths return
    // earlier, after FailDownload has cleared the flag.
    _isDownloading = false;
}

void LevelBundleTestWindow::FailDownload(std::string status, std::string_view toast) {
    // Moving is fine even when a caller passes one string for both arguments: status is a copy by
    // then, and toast views the caller's own string.
    _downloadStatus = std::move(status);
    KivoLogger::ToastError(toast);
    _isDownloading = false;
}

void LevelBundleTestWindow::RefreshDownloadedBundles() {
    // The patches and manifests folders are left out here, so they are never listed, or offered
    // for deletion, as if they were level bundles.
    _downloadedBundles = SubFolders(BundlePaths::PersistentBundlesRoot(), {BundlePaths::PATCHES_FOLDER, BundlePaths::MANIFESTS_FOLDER});
    _downloadedPatches = SubFolders(BundlePaths::PersistentPatchesRoot(), {BundlePaths::MANIFESTS_FOLDER});
    // The old page may not exist in the new lists, so the view starts again at the first one.
    _downloadedPage = 0;
}

void LevelBundleTestWindow::DeleteBundleFolder(const std::string& path) {
    try {
        if (fs::exists(path)) {
            fs::remove_all(path);
            Logger().Info("Deleted: " + path);
            KivoLogger::ToastInfo("Deleted " + fs::path(path).filename().string());
        }
        // Also runs when the folder was already gone, so a stale row disappears. If the removal
        // throws, this is skipped and the lists stay as they were.
        RefreshDownloadedBundles();
    } catch (const std::exception& e) {
        Logger().Error(fmt::format("Error deleting '{}': {}", path, e.what()));
        KivoLogger::ToastError(std::string("Delete failed: ") + e.what());
    }
}

void LevelBundleTestWindow::ClearAllBundles() {
    // The steps run in order: folders from disk, bundles from memory, then the lists. An exception
    // in one skips the rest and ends in the error toast.
    try {
        const std::string& root = BundlePaths::PersistentBundlesRoot();
        if (fs::exists(root)) {
            fs::remove_all(root);
            Logger().Info("Deleted bundles directory: " + root);
        }
        // The paths first: unloading changes the map.
        std::vector<std::string> loaded;
        for (const auto& [path, bundle] : AssetBundles::BundleLoader::LoadedBundles()) loaded.push_back(path);
        for (const std::string& path : loaded) AssetBundles::BundleLoader::UnloadBundle(path);
        Logger().Info("Unloaded all asset bundles");
        RefreshDownloadedBundles();
        KivoLogger::ToastInfo("All bundles cleared");
    } catch (const std::exception& e) {
        const std::string message = std::string("Error clearing bundles: ") + e.what();
        Logger().Error(message);
        KivoLogger::ToastError(message);
    }
}

void LevelBundleTestWindow::ToggleForcePatches() {
    const bool on = !ForcePatchesPref().Value();
    ForcePatchesPref().SetValue(on);
    KivoLogger::ToastInfo(on ? "Force Patches: ON" : "Force Patches: OFF");
    Logger().Info(std::string("Force Always Use Patches toggled: ") + (on ? "ON" : "OFF"));
}

void LevelBundleTestWindow::OnDestroy() {
    // A window that is no longer the current one, such as one forgotten by ResetForTests and
    // followed by a new Create, must not clear the pointer to its successor.
    if (_instance == this) _instance = nullptr;
    DevImguiWindow::OnDestroy();
}

void LevelBundleTestWindow::DrawContent() {
    // What the layout pass saw decides what every pass of the frame draws, so a press that changes
    // the state mid-frame shows from the next frame on.
    if (Platform::Imgui::GuiEvent::Current().Type() == Platform::Imgui::EventType::Layout) {
        _shown.downloading = _isDownloading;
        _shown.status = !_downloadStatus.empty();
        _shown.confirm = _clearConfirmPending;
        _shown.manifest = BundleManifestManager::Manifest() != nullptr;
        // Page also corrects _manifestPage itself, so the page number and the rows agree before
        // anything is drawn. The folder list below works the same way.
        _shown.manifestRows = Page(_manifestPage, static_cast<int>(ManifestEntries().size()));
        _shown.folderRows = Page(_downloadedPage, FolderCount());
    }
    DevImguiDrawers::DrawHeader("Bundle Tester", *Theme(), [this] { GetGameObject()->SetActive(false); });
    GuiLayout::Space(19);
    DrawDownloadSection();
    GuiLayout::Space(26);
    DrawManifestSection();
    GuiLayout::Space(26);
    DrawDownloadedSection();
    GuiLayout::Space(26);
    DrawActionsSection();
}

// Gives an empty span both without a manifest and without a bundle list, so callers need no null
// checks. The span copies no entries, so it is fetched anew in each pass and not kept.
std::span<const AssetBundles::Manifest::BundleEntry> LevelBundleTestWindow::ManifestEntries() {
    const AssetBundles::Manifest::BundleManifest* manifest = BundleManifestManager::Manifest();
    if (!manifest || !manifest->Bundles()) return {};
    return *manifest->Bundles();
}

int LevelBundleTestWindow::FolderCount() const {
    return static_cast<int>(_downloadedBundles.size() + _downloadedPatches.size());
}

void LevelBundleTestWindow::DrawDownloadSection() {
    const DevImguiTheme& theme = *Theme();
    GuiLayout::BeginVertical(theme.SectionBox());
    GuiLayout::Label("Pre-Download Bundle", theme.Section());
    GuiLayout::Space(10);
    GuiLayout::Label("Level ID:", theme.Label());
    GuiLayout::TextField(_downloadLevelId, theme.TextField());
    GuiLayout::Label("e.g. 'atlantis' or 'atlantis v2' for a specific version", theme.SmallLabel());
    GuiLayout::Space(10);
    // The live flag can be read here because the button is drawn in both states and only its
    // enabled state differs. The progress bar and status line below come and go, so they follow
    // _shown instead.
    if (ButtonIf(!_isDownloading && !_downloadLevelId.empty(), "Download", theme.ActionButton()))
        StartDownload(_downloadLevelId).Forget();
    if (_shown.downloading) {
        GuiLayout::Space(6);
        Platform::Rect rect;
        if (GuiLayout::GetRect(GuiLayout::Height(64), rect)) DevImguiDrawers::DrawProgressBar(rect, _downloadProgress, theme);
    }
    if (_shown.status) {
        GuiLayout::Space(6);
        GuiLayout::Label(_downloadStatus, theme.Label());
    }
    GuiLayout::EndVertical();
}

void LevelBundleTestWindow::DrawManifestSection() {
    const DevImguiTheme& theme = *Theme();
    GuiLayout::Label("Manifest Inspector", theme.Section());
    GuiLayout::Space(10);
    if (!_shown.manifest) {
        GuiLayout::Label("No manifest loaded", theme.Label());
        return;
    }
    const AssetBundles::Manifest::BundleManifest* manifest = BundleManifestManager::Manifest();
    const std::span<const AssetBundles::Manifest::BundleEntry> entries = ManifestEntries();
    _text.clear();
    // The manifest is asked for again and may have gone since the layout pass. The label is still
    // drawn then, with empty text, so the set of controls stays the same.
    if (manifest)
        fmt::format_to(std::back_inserter(_text), "Version: {0}  |  Build: {1}  |  Bundles: {2}",
                       manifest->Version().value_or(""), manifest->BuildIndex(), entries.size());
    GuiLayout::Label(_text, theme.Label());
    GuiLayout::Space(6);
    for (int i = _shown.manifestRows.Begin; i < _shown.manifestRows.End; ++i) {
        _text.clear();
        // The row range dates from the layout pass while the entries are current. If the list
        // shrinks from 6 to 4 in between, row 5 is still drawn, as an empty box.
        if (static_cast<std::size_t>(i) < entries.size()) {
            const AssetBundles::Manifest::BundleEntry& entry = entries[static_cast<std::size_t>(i)];
            fmt::format_to(std::back_inserter(_text), "{0}   v{1}   (min: v{2})", entry.Name(), entry.Version(),
                           entry.MinVersion());
            // The patch leads to the entry's own version: an entry at version 5 with a patch from
            // 4 adds the line "Patch: v4 -> v5".
            if (entry.Patch())
                fmt::format_to(std::back_inserter(_text), "\nPatch: v{0} -> v{1}", entry.Patch()->FromVersion(),
                               entry.Version());
        }
        GuiLayout::Box(_text, theme.Box());
        GuiLayout::Space(3);
    }
    DevImguiDrawers::DrawPageControls(_manifestPage, PageCount(static_cast<int>(entries.size())), theme);
}

void LevelBundleTestWindow::DrawDownloadedSection() {
    const DevImguiTheme& theme = *Theme();
    GuiLayout::BeginHorizontal();
    GuiLayout::Label("Downloaded Bundles", theme.Section());
    GuiLayout::FlexibleSpace();
    // The lists may change here in the middle of a frame. The rows below still follow _shown, and
    // their index tests keep a shorter list from being read past its end.
    if (GuiLayout::Button("Refresh", theme.SmallButton(), GuiLayout::Width(224))) RefreshDownloadedBundles();
    GuiLayout::EndHorizontal();
    GuiLayout::Space(10);
    // End is 0 only for an empty list: with one entry or more, the clamped page always ends at 1
    // or later.
    if (_shown.folderRows.End == 0) {
        GuiLayout::Label("No downloaded bundles found", theme.Label());
        DevImguiDrawers::DrawPageControls(_downloadedPage, 1, theme);
        return;
    }
    // Deleted only after every row is drawn: the lists change with it.
    std::optional<std::size_t> deleted;
    // Bundles and patches share one run of row numbers, bundles first. With 3 bundles, row 4 is
    // the patch at index 1.
    const std::size_t bundles = _downloadedBundles.size();
    for (int i = _shown.folderRows.Begin; i < _shown.folderRows.End; ++i) {
        const auto index = static_cast<std::size_t>(i);
        _text.clear();
        if (index < bundles)
            fmt::format_to(std::back_inserter(_text), "Bundle:  {}", _downloadedBundles[index]);
        else if (index - bundles < _downloadedPatches.size())
            fmt::format_to(std::back_inserter(_text), "Patch:  {}", _downloadedPatches[index - bundles]);
        GuiLayout::BeginHorizontal(theme.Box());
        GuiLayout::Label(_text, theme.Label());
        GuiLayout::FlexibleSpace();
        if (TintedButton(DevImguiTheme::RedAccent, "Del", theme.SmallButton(), GuiLayout::Width(128))) deleted = index;
        GuiLayout::EndHorizontal();
        GuiLayout::Space(3);
    }
    // The lists have not changed since the rows were drawn, so the index still means the row that
    // was pressed. The path is built as a string of its own before the call, because the refresh
    // inside DeleteBundleFolder replaces the list the name came from.
    if (deleted && *deleted < bundles)
        DeleteBundleFolder((fs::path(BundlePaths::PersistentBundlesRoot()) / _downloadedBundles[*deleted]).string());
    else if (deleted && *deleted - bundles < _downloadedPatches.size())
        DeleteBundleFolder((fs::path(BundlePaths::PersistentPatchesRoot()) / _downloadedPatches[*deleted - bundles]).string());
    // The count is taken after a possible deletion, so the controls already show the new number of
    // pages.
    DevImguiDrawers::DrawPageControls(_downloadedPage, PageCount(FolderCount()), theme);
}

void LevelBundleTestWindow::DrawActionsSection() {
    const DevImguiTheme& theme = *Theme();
    GuiLayout::BeginVertical(theme.SectionBox());
    GuiLayout::Label("Actions", theme.Section());
    GuiLayout::Space(10);
    // Read once so that the tint and the label agree within this pass, even when the press below
    // flips the switch.
    const bool on = ForceAlwaysUsePatches();
    if (TintedButton(on ? DevImguiTheme::GreenAccent : DevImguiTheme::MutedAccent,
                     on ? "Force Patches: ON" : "Force Patches: OFF", theme.ActionButton()))
        ToggleForcePatches();
    if (!Kivo::Core::Environment::KivoEnvironment::IsProd())
        GuiLayout::Label("Non-prod only - tries staging patch first, then manifest patch", theme.SmallLabel());
    GuiLayout::Space(16);
    // Clearing takes two presses. The first only sets the pending flag, and since the choice
    // follows _shown, the confirm and cancel buttons replace this one from the next layout pass
    // on.
    if (!_shown.confirm) {
        if (GuiLayout::Button("Clear All Bundles", theme.ActionButton())) _clearConfirmPending = true;
    } else {
        GuiLayout::BeginHorizontal();
        if (TintedButton(DevImguiTheme::RedAccent, "Confirm Clear", theme.ActionButton())) {
            ClearAllBundles();
            // ClearAllBundles handles its own standard exceptions, so the question is withdrawn
            // after a failed wipe too, and a new try starts again from the first button.
            _clearConfirmPending = false;
        }
        if (GuiLayout::Button("Cancel", theme.ActionButton())) _clearConfirmPending = false;
        GuiLayout::EndHorizontal();
    }
    GuiLayout::EndVertical();
}

}  // namespace ZuvodoRazidav::Development::DevPanel
