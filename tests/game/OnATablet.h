#pragma once
// A game fixture on the tablet (the program's "--device tablet"), with the app framework's bridge to
// the SDK in the build as the program has it: the game's tablet check asks the framework, which
// asks the SDK's side through the bridge.

#include "framework/core/ostrel/NativeData.h"
#include "framework/sdk-bridge/BridgeTypes.h"
#include "platform/app/DeviceProfileReader.h"

namespace GameTests {

template <typename Fixture>
class OnATablet : public Fixture {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = Fixture::MakeOptions();
        Platform::DeviceProfileReader::Apply(Platform::DeviceProfileReader::Tablet, options);
        return options;
    }
    void SetUp() override {
        Velmo::Tamber::Ostrel::RegisterBridgeTypes();
        Velmo::Tamber::Ostrel::NativeData::ResetForTests();
        Fixture::SetUp();
    }
    void TearDown() override {
        Fixture::TearDown();
        Velmo::Tamber::Ostrel::UnregisterBridgeTypes();
        Velmo::Tamber::Ostrel::NativeData::ResetForTests();
    }
};

}  // namespace GameTests
