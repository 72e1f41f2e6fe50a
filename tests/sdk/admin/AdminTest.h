#pragma once
// A fixture for admin mode and its panel: the SDK started on the simulated device (a release
// build), the remote admin key given as an override (which every lookup reads first), and the
// gesture's taps and strokes on the screen's keypad.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/InputInjection.h"
#include "platform/render/Screen.h"
#include "platform/vendors/remoteconfig/RemoteConfigVendor.h"
#include "sdk/SdkTest.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/PersistentData.h"
#include "support/VendorCalls.h"

namespace SdkTests {

class AdminTest : public SdkTest {
protected:
    using SuperUser = Velmo::Ostrel::Admin::SuperUser;
    using PersistentData = Velmo::Ostrel::Core::PersistentData;

    // The SDK started and its first fetch answered (each successful fetch restarts the gesture),
    // unless a test asks to start before it.
    void SetUp() override {
        SdkTest::SetUp();
        Platform::Vendors::RemoteConfigVendor::Instance().SetValue("KIVO_sound", "{\"on\":true}");
        StartEngine();
        if (settle) RunFrames(240);
    }

    // The remote key as this run reads it, then admin mode's start-up step.
    void UseKey(const std::string& key) {
        Velmo::Ostrel::Admin::RemoteConfigPanel::ModifiedParametersDict[SuperUser::ADMIN_KEY_RC] = key;
        SuperUser::Init();
    }
    static std::string Stored(const char* key) { return PersistentData::Get<std::string>(key, "<none>", SuperUser::PD_DOMAIN); }

    // The screen point at fractions of its width and height.
    static Platform::Vector2 At(float x, float y) {
        return {x * static_cast<float>(Platform::Screen::Width()), y * static_cast<float>(Platform::Screen::Height())};
    }
    // The centre of a digit's keypad cell: 1 2 3 on top, 7 8 9 at the bottom.
    static Platform::Vector2 Cell(int digit) {
        const int k = digit - 1;
        return At((static_cast<float>(k % 3) + 0.5f) / 3, (static_cast<float>(2 - k / 3) + 0.5f) / 3);
    }
    void Tap(Platform::Vector2 at) {
        Platform::InputInjection::ScheduleTap(at);
        RunFrames(4);
    }
    void Stroke(Platform::Vector2 from, Platform::Vector2 to) {
        Platform::InputInjection::ScheduleDrag(from, to, 0.1);
        RunFrames(12);
    }
    void TapDigits(const std::string& digits) {
        for (char d : digits) Tap(Cell(d - '0'));
    }
    void DrawCross() {
        Stroke(At(0.25f, 0.75f), At(0.75f, 0.25f));
        Stroke(At(0.75f, 0.75f), At(0.25f, 0.25f));
    }

    bool settle = true;

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& record : Testing::OrderedVendorCalls("analytics"))
            if (record.value("call", "") == "event") names.push_back(record["name"]);
        return names;
    }
    int Count(const std::string& event) const {
        int count = 0;
        for (const std::string& name : EventNames()) count += name == event;
        return count;
    }
};

}  // namespace SdkTests
