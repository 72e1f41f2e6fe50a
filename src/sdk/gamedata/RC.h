#pragma once
// The remote-configuration keys known to this build, one handle each, named exactly as its key: the
// SDK's "OST_" keys in the category "Ostrel", the game's and the engine's "KIVO_" keys in
// "Others", every one marked used. Fields() lists them in the table's order with their field
// names, for the log-upload listing and the admin panel. The handles are constant from the start of
// the program. Keys read only by their literal name are not listed here.

#include <span>
#include <string_view>

#include "sdk/gamedata/RCInternal.h"

// The table: X(key, category), in order.
#define OSTREL_RC_KEYS(X)                       \
    X(OST_active_mediations, Ostrel)            \
    X(OST_admin_key, Ostrel)                    \
    X(OST_af_event_sample_rate, Ostrel)         \
    X(OST_appsflyer_host, Ostrel)               \
    X(OST_asset_bundle, Ostrel)                 \
    X(OST_background_interstitial, Ostrel)      \
    X(OST_banner_config, Ostrel)                \
    X(OST_consent_manager, Ostrel)              \
    X(OST_device_classification_config, Ostrel) \
    X(OST_event_sample_rate, Ostrel)            \
    X(OST_flow_banner, Ostrel)                  \
    X(OST_flow_inter, Ostrel)                   \
    X(OST_flow_rewarded, Ostrel)                \
    X(OST_force_update, Ostrel)                 \
    X(OST_help_center_config, Ostrel)           \
    X(OST_inter_config, Ostrel)                 \
    X(OST_max_ads_muted, Ostrel)                \
    X(OST_network_connectivity, Ostrel)         \
    X(OST_notification, Ostrel)                 \
    X(OST_penalty, Ostrel)                      \
    X(OST_rc_fetch_interval, Ostrel)            \
    X(OST_rewardedinter_coefficient, Ostrel)    \
    X(OST_user_data_config, Ostrel)             \
    X(OST_user_property_configs, Ostrel)        \
    X(KIVO_asset_bundle, Others)                \
    X(KIVO_city_rush_feature, Others)           \
    X(KIVO_coin_feature, Others)                \
    X(KIVO_compass_feature, Others)             \
    X(KIVO_daily_task_feature, Others)          \
    X(KIVO_elite_rounds_feature, Others)        \
    X(KIVO_endpoints, Others)                   \
    X(KIVO_hint_feature, Others)                \
    X(KIVO_journey_feature, Others)             \
    X(KIVO_level_order, Others)                 \
    X(KIVO_level_settings, Others)              \
    X(KIVO_life_feature, Others)                \
    X(KIVO_mushroom_feature, Others)            \
    X(KIVO_rate_us, Others)                     \
    X(KIVO_remove_ads, Others)                  \
    X(KIVO_shop, Others)                        \
    X(KIVO_sound, Others)                       \
    X(KIVO_welcome_back_feature, Others)

namespace Velmo::Ostrel::GameData {

class RC : public RCInternal {
public:
    static constexpr std::string_view OstrelCategory = "Ostrel";
    static constexpr std::string_view OthersCategory = "Others";

    constexpr RC(std::string_view value, std::string_view category, bool isUsed)
        : RCInternal(value, category, isUsed) {}

#define OSTREL_RC_DECLARE(key, category) static const RC key;
    OSTREL_RC_KEYS(OSTREL_RC_DECLARE)
#undef OSTREL_RC_DECLARE

    struct Field {
        std::string_view Name;
        const RC* Handle;
    };
    static std::span<const Field> Fields();
};

}  // namespace Velmo::Ostrel::GameData
