#include "kivo/systems/tweensystem/helpers/TweenAssetJson.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/math/AnimationCurve.h"

namespace Kivo::Systems::TweenSystem::Helpers {

using nlohmann::json;

namespace {

std::shared_ptr<const Platform::AnimationCurve> ReadCurve(const json& keys) {
    if (!keys.is_array())
        throw json::type_error::create(302, std::string("a curve must be an array, but is ") + keys.type_name(),
                                       &keys);
    std::vector<Platform::Keyframe> keyframes;
    for (const json& key : keys) {
        TweenAssetJson::RequireObject(key);
        Platform::Keyframe keyframe;
        TweenAssetJson::ReadMember(key, "time", keyframe.time);
        TweenAssetJson::ReadMember(key, "value", keyframe.value);
        TweenAssetJson::ReadMember(key, "inTangent", keyframe.inTangent);
        TweenAssetJson::ReadMember(key, "outTangent", keyframe.outTangent);
        keyframes.push_back(keyframe);
    }
    return std::make_shared<const Platform::AnimationCurve>(std::move(keyframes));
}

// An enum member's number, refused outside first..last.
int ReadEnumNumber(const json& value, int first, int last, std::string_view what) {
    int number = value.get<int>();
    if (number < first || number > last)
        throw json::out_of_range::create(401, fmt::format("{0} is not a valid {1}", number, what), &value);
    return number;
}

}  // namespace

const json& TweenAssetJson::RequireObject(const json& value) {
    if (!value.is_object())
        throw json::type_error::create(302, std::string("type must be object, but is ") + value.type_name(), &value);
    return value;
}

void TweenAssetJson::Read(const json& value, float& field) { field = value.get<float>(); }

void TweenAssetJson::Read(const json& value, bool& field) { field = value.get<bool>(); }

void TweenAssetJson::Read(const json& value, Platform::Vector3& field) {
    RequireObject(value);
    ReadMember(value, "x", field.x);
    ReadMember(value, "y", field.y);
    ReadMember(value, "z", field.z);
}

void TweenAssetJson::Read(const json& value, Core::Types::AnimationCurveWrapper& field) {
    RequireObject(value);
    bool useCustomCurve = false;
    ReadMember(value, "_UseCustomCurve", useCustomCurve);
    if (useCustomCurve) {
        auto curve = value.find("_Curve");
        field = ReadCurve(curve == value.end() ? json::array() : *curve);
        return;
    }
    auto easing = value.find("_Easing");
    int number = easing == value.end() || easing->is_null()
                     ? 0
                     : ReadEnumNumber(*easing, 0, static_cast<int>(Core::Vendor::Ease::Default), "Ease");
    field = static_cast<Core::Vendor::Ease>(number);
}

void TweenAssetJson::Read(const json& value, TweenSettings& field) {
    RequireObject(value);
    float duration = field.Duration();
    Core::Types::AnimationCurveWrapper ease = field.Ease();
    float delay = field.Delay();
    ReadMember(value, "_Duration", duration);
    ReadMember(value, "_Ease", ease);
    ReadMember(value, "_Delay", delay);
    field = TweenSettings(duration, ease, delay);
}

void TweenAssetJson::Read(const json& value, Tweens::AxisMask& field) {
    field = static_cast<Tweens::AxisMask>(ReadEnumNumber(value, 1, 7, "AxisMask"));
}

void TweenAssetJson::Read(const json& value, Tweens::Custom::ValueCurve& field) { field = ReadCurve(value); }

void TweenAssetJson::Read(const json& value, Tweens::Custom::MultiPropertyTweenSettings& field) {
    RequireObject(value);
    ReadMember(value, "TweenSettings", field.TweenSettings);
    ReadMember(value, "Loop", field.Loop);
    ReadMember(value, "TweenOpacity", field.TweenOpacity);
    ReadMember(value, "OpacityIsRelative", field.OpacityIsRelative);
    ReadMember(value, "OpacityCurve", field.OpacityCurve);
    ReadMember(value, "PositionIsRelative", field.PositionIsRelative);
    ReadMember(value, "TweenPosX", field.TweenPosX);
    ReadMember(value, "PosXCurve", field.PosXCurve);
    ReadMember(value, "TweenPosY", field.TweenPosY);
    ReadMember(value, "PosYCurve", field.PosYCurve);
    ReadMember(value, "TweenRotZ", field.TweenRotZ);
    ReadMember(value, "RotationIsRelative", field.RotationIsRelative);
    ReadMember(value, "RotZCurve", field.RotZCurve);
    ReadMember(value, "ScaleIsRelative", field.ScaleIsRelative);
    ReadMember(value, "UniformScale", field.UniformScale);
    ReadMember(value, "UniformScaleCurve", field.UniformScaleCurve);
    ReadMember(value, "TweenScaleX", field.TweenScaleX);
    ReadMember(value, "ScaleXCurve", field.ScaleXCurve);
    ReadMember(value, "TweenScaleY", field.TweenScaleY);
    ReadMember(value, "ScaleYCurve", field.ScaleYCurve);
}

void TweenAssetJson::Read(const json& value, Tweens::Custom::ArcTweenSettings& field) {
    RequireObject(value);
    ReadMember(value, "Duration", field.Duration);
    ReadMember(value, "Delay", field.Delay);
    ReadMember(value, "PosEaseX", field.PosEaseX);
    ReadMember(value, "PosEaseY", field.PosEaseY);
    ReadMember(value, "HorizontalOvershootAmount", field.HorizontalOvershootAmount);
    ReadMember(value, "HorizontalOvershootEase", field.HorizontalOvershootEase);
    ReadMember(value, "VerticalOvershootAmount", field.VerticalOvershootAmount);
    ReadMember(value, "VerticalOvershootEase", field.VerticalOvershootEase);
    ReadMember(value, "VerticalOvershootAdjustToDirection", field.VerticalOvershootAdjustToDirection);
    ReadMember(value, "OffsetScaleAmount", field.OffsetScaleAmount);
    ReadMember(value, "ScaleEase", field.ScaleEase);
    ReadMember(value, "RotationAmount", field.RotationAmount);
    ReadMember(value, "RotationEase", field.RotationEase);
    ReadMember(value, "NonUniformScale", field.NonUniformScale);
    ReadMember(value, "NonUniformScaleEaseX", field.NonUniformScaleEaseX);
    ReadMember(value, "NonUniformScaleEaseY", field.NonUniformScaleEaseY);
}

void TweenAssetJson::Read(const json& value, Platform::Color& field) {
    RequireObject(value);
    ReadMember(value, "r", field.r);
    ReadMember(value, "g", field.g);
    ReadMember(value, "b", field.b);
    ReadMember(value, "a", field.a);
}

}  // namespace Kivo::Systems::TweenSystem::Helpers
