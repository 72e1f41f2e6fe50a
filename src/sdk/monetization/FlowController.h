#pragma once
// The eCPM flow of one ad controller: the ceiling and floor it attaches to its requests. The
// ceiling follows the best fill seen in the current visit (factor x eCPM, never below the
// minimum), restarting from 1000 after the in-session time or a failure without a floor step; the
// floor is the best loaded fill's eCPM times the factor of the current failure step. Each visit (a
// stretch of play without a gap longer than the out-of-session limit) keeps one entry in a history
// of at most 11 best fills, stored across runs, whose average starts a new visit.
//
// Stored (preferences, text): "OST.FlowECPM." + type (the ceiling reference), "OST.FlowTime." +
// type (the last fill, seconds since 1970 UTC) and "OST.FlowFillData." + type (the history, joined
// by ","), written when the app pauses and read at construction and at resume. A stored text that
// does not read as a number is taken as absent. Log lines under "ADS_FLOW_" + type. Main thread.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/tools/internal/Listener.h"
#include "sdk/monetization/AdType.h"
#include "sdk/monetization/FlowConfig.h"
#include "sdk/monetization/FlowFillData.h"

namespace Velmo::Ostrel::Monetization {

class FlowController {
public:
    using ValueSetter = Tools::Internal::Listener<double>;
    using FlowSetter = Tools::Internal::Listener<bool>;

    static constexpr std::int32_t CEILING_ECPM_RESET_VALUE = 1000;
    static constexpr std::size_t MaxHistory = 11;

    FlowController(AdType adType, ValueSetter ceilingSetter, ValueSetter floorSetter, FlowSetter manualFlowSetter = {});
    ~FlowController();
    FlowController(const FlowController&) = delete;
    FlowController& operator=(const FlowController&) = delete;

    // revenue: of one impression, in US dollars.
    void OnAdLoaded(const std::string& adId, const std::string& network, double revenue);
    // failCount: consecutive failed loads, this one included.
    void OnAdFailedToLoad(std::int32_t failCount);
    void OnAdShown(const std::string& adId);

    double GetCeilingReferenceECPM() const { return _ceilingReferenceECPM; }
    bool FloorStepIsActive() const { return _flowConfig.GetMinimumFloorFactorForIndex(0) > 0; }

    void SetFlowConfig(AdType adType);
    // Reads what the last pause stored and starts or continues the visit.
    void SetLatestData();
    void SaveLatestData() const;
    void OnPause(bool paused);

    const FlowConfig& Config() const { return _flowConfig; }
    const std::vector<double>& MaxFillData() const { return _maxFillData; }
    double FloorReferenceECPM() const { return _floorReferenceECPM; }
    double FloorECPMFactor() const { return _floorECPMFactor; }

    static std::int64_t SecondsSinceEpoch();

private:
    void SetCeilingECPM(double ecpm);
    void SetFloorECPM(double ecpm, std::int32_t index);
    void RegisterFill(FlowFillData data);
    void CheckLoadData();
    void RegisterMaxFill(double ecpm);
    const FlowFillData* GetFillDataWithBestECPM() const;
    std::string FilledAdDataJson() const;
    double HistoryMean() const;

    AdType _adType;
    FlowConfig _flowConfig;
    std::int64_t _timeStamp = 0;
    std::int64_t _initTime = 0;
    double _averageMaxFillECPM = CEILING_ECPM_RESET_VALUE;
    double _ceilingReferenceECPM = CEILING_ECPM_RESET_VALUE;
    double _floorReferenceECPM = 0;
    double _floorECPMFactor = 0;
    bool _firstFillRegistered = false;
    std::vector<double> _maxFillData;
    // In the order loaded.
    std::vector<std::pair<std::string, FlowFillData>> _filledAdData;
    std::string _logTag;
    std::string _ecpmPrefKey;
    std::string _timePrefKey;
    std::string _maxFillDataPrefKey;
    ValueSetter _ceilingSetter;
    ValueSetter _floorSetter;
    FlowSetter _manualFlowSetter;
    Tools::Internal::Listener<bool> _fetchListener;
    Tools::Internal::Action _periodicFetchListener;
    Tools::Internal::Listener<bool> _pauseListener;
};

}  // namespace Velmo::Ostrel::Monetization
