/*
 * Recomputes the player's active level order from the remote, manifest and stored orders, and
 * prints a comparison of orders for developers. ApplyRemoteConfigLevelOrder gathers its inputs
 * through the small readers below, picks one candidate order, lets LevelOrderResolver choose
 * between it and the stored order, and writes the result back to the persistent data. The readers
 * turn a missing manager, handler or config into an empty result, so the steps after them need no
 * further checks for it.
 */
#include "game/remoteconfig/levelorder/LevelOrderRcHandler.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "game/assetbundles/manifest/BundleManifestManager.h"
#include "game/config/GameConfig.h"
#include "game/config/LevelReference.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/remoteconfig/RemoteConfigManager.h"
#include "game/remoteconfig/RemoteConfigUtilities.h"
#include "game/remoteconfig/levelorder/LevelOrderResolver.h"
#include "kivo/core/devpanel/DevPanelAdmin.h"

namespace ZuvodoRazidav::RemoteConfig::LevelOrder {

using AssetBundles::Manifest::BundleManifestManager;
using Order = LevelOrderResolver::Order;

const Kivo::Core::Logging::DomainLogger& LevelOrderRcHandler::Logger() {
    // Made at the first call and shared from then on; LevelOrderResolver logs through it too.
    static const Kivo::Core::Logging::DomainLogger logger("LevelOrderRcHandler", Platform::Color{0.8f, 0.6f, 1.0f, 1.0f});
    return logger;
}

std::optional<std::vector<std::string>> LevelOrderRcHandler::ParseLevelIds(const std::optional<std::string>& commaSeparated) {
    if (!commaSeparated || RemoteConfigUtilities::IsBlank(*commaSeparated)) return std::nullopt;
    std::vector<std::string> ids;
    RemoteConfigUtilities::ForEachCommaPiece(*commaSeparated, [&ids](std::string_view piece) {
        piece = RemoteConfigUtilities::Trim(piece);
        // " a ,,b" gives two ids. A text of commas only gives an empty list rather than none,
        // which Resolve treats alike when it comes as the candidate.
        if (!piece.empty()) ids.push_back(Config::LevelReference::NormalizeLevelId(std::string(piece)));
        return true;
    });
    return ids;
}

bool LevelOrderRcHandler::ValidateAllLevelsExistInManifest(const std::vector<std::string>& levelIds,
                                                           std::vector<std::string>& invalidLevels) {
    // Cleared first so that the answer depends on this call alone, whatever the caller's list
    // held. An empty levelIds counts as valid.
    invalidLevels.clear();
    for (const std::string& id : levelIds)
        if (!BundleManifestManager::GetBundleEntry(id)) invalidLevels.push_back(id);
    return invalidLevels.empty();
}

namespace {

std::vector<std::string> KnownLevelIds() {
    const auto& config = Main::Game::Config();
    return config && config->LevelConfig() ? config->LevelConfig()->GetEmbeddedLevelIds() : std::vector<std::string>{};
}

Order StoredOrder() {
    PersistentData::PersistentDataHandler* handler = Main::Game::PersistentDataHandler();
    const auto& stored = handler ? handler->ActiveLevelOrder.Value() : nullptr;
    // The list is copied, so storing a new order later doesn't change what the caller holds.
    return stored ? Order(*stored) : std::nullopt;
}

Order RemoteOrder() {
    RemoteConfigManager* manager = Main::Game::RemoteConfigManager();
    if (!manager || !manager->LevelOrder) return std::nullopt;
    return manager->LevelOrder->ResolvedLevelIdOrder();
}

std::string Joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) text += (text.empty() ? "" : ", ") + id;
    return text;
}

}  // namespace

void LevelOrderRcHandler::ApplyRemoteConfigLevelOrder() {
    Logger().Method();
    const Order remote = RemoteOrder();
    const Order active = StoredOrder();
    std::vector<std::string> known = KnownLevelIds();
    PersistentData::PersistentDataHandler* handler = Main::Game::PersistentDataHandler();
    // Without a handler the player counts as being at index 0, and without a config the margin is
    // 3. Index 12 with margin 3 makes 15, so Resolve compares the first 16 entries of the active
    // order.
    const int index = handler ? handler->CurrentLevelIndex() : 0;
    const int margin = Main::Game::Config() ? Main::Game::Config()->RcLevelOrderApplyMargin() : 3;
    const AssetBundles::Manifest::BundleManifest* manifest = BundleManifestManager::Manifest();
    const Order manifestOrder = manifest ? ParseLevelIds(manifest->LevelOrder()) : std::nullopt;
    // Must come before Resolve, which fills up orders from this list: the embedded ids go in as
    // the order and the manifest's as the known ids.
    if (manifestOrder) known = LevelOrderResolver::Populate(Order(known), *manifestOrder);

    Logger().Info("Active Level Order: " + LevelOrderResolver::Describe(active));
    Logger().Info("RC Level Order: " + LevelOrderResolver::Describe(remote));
    Logger().Info("Manifest Level Order: " + LevelOrderResolver::Describe(manifestOrder));
    Logger().Info("All Known Levels: " + LevelOrderResolver::Describe(known));
    Logger().Info(fmt::format("Reached Level Index with margin ({0}): {1}", margin, index + margin));

    Order candidate;
    std::vector<std::string> invalid;
    // One id without a manifest entry is enough to turn down the whole remote order. Validation
    // runs only when there is a remote order, so invalid stays empty otherwise.
    if (remote && ValidateAllLevelsExistInManifest(*remote, invalid)) {
        candidate = remote;
    } else {
        if (remote)
            Logger().Error("RC Level Order contains invalid levels not in manifest: " + Joined(invalid) + ". Rejecting RC order.");
        if (manifestOrder) Logger().Info("RC Level Order is null. Using manifest default level order as fallback.");
        // This may be none as well, and Resolve then keeps the active order.
        candidate = manifestOrder;
    }
    std::vector<std::string> resolved = LevelOrderResolver::Resolve(active, candidate, known, index + margin);
    Logger().Info("Resolved Level Order: " + LevelOrderResolver::Describe(resolved));
    // The list is moved away here, so it has to be logged before. Without a handler the result is
    // only logged.
    if (handler) handler->ActiveLevelOrder.SetValue(std::make_shared<std::vector<std::string>>(std::move(resolved)));
}

// Only reads and changes no order. The first column holds the embedded ids without the manifest's
// additions, and the second shows the remote order even when ApplyRemoteConfigLevelOrder would
// reject it.
std::string LevelOrderRcHandler::Dev_LogLevelOrder() {
    const std::vector<std::string> embedded = KnownLevelIds();
    const std::vector<std::string> remote = RemoteOrder().value_or(std::vector<std::string>{});
    const std::vector<std::string> active = StoredOrder().value_or(std::vector<std::string>{});
    std::size_t longest = 0;
    for (const auto* list : {&embedded, &remote, &active})
        for (const std::string& id : *list) longest = std::max(longest, id.size());
    if (longest == 0) longest = 10;
    // At least four blanks follow the longest id, and 12 is the least width: a longest id of 6
    // gives 12, one of 9 gives 13. With no ids at all, the 10 above gives 14.
    const std::size_t width = std::max<std::size_t>(longest + 4, 12);
    const std::size_t rows = std::max({embedded.size(), remote.size(), active.size()});
    // Room for the digits, the dot and one blank: 120 rows give 5, enough for "120. ".
    const std::size_t numberWidth = std::to_string(rows).size() + 2;
    const auto pad = [](std::string text, std::size_t w) {
        if (text.size() < w) text.append(w - text.size(), ' ');
        return text;
    };
    // Shorter lists show "-" in the rows past their end, since the longest list sets the row
    // count.
    const auto cell = [](const std::vector<std::string>& list, std::size_t i) { return i < list.size() ? list[i] : "-"; };
    const std::string header = pad("#", numberWidth) + pad("EMBED", width) + pad("RC", width) + pad("ACTIVE", width);
    const std::string rule(header.size(), '-');
    std::string text = "=== LEVEL ORDER COMPARISON ===\n" + header + "\n" + rule + "\n";
    for (std::size_t i = 0; i < rows; ++i)
        text += pad(fmt::format("{0}.", i + 1), numberWidth) + pad(cell(embedded, i), width) + pad(cell(remote, i), width) +
                pad(cell(active, i), width) + "\n";
    text += rule + "\n" + fmt::format("Total: EMBED={0}, RC={1}, ACTIVE={2}", embedded.size(), remote.size(), active.size());
    Kivo::Core::DevPanel::DevPanelAdmin::ShowMessage(text, false);
    return text;
}

}  // namespace ZuvodoRazidav::RemoteConfig::LevelOrder
