#include "kivo/core/tools/components/RawImageSpriteAnimator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "kivo/core/development/SerializationValidationUtilities.h"
#include "platform/loop/Time.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace Kivo::Core::Tools {

namespace {

// Steps beyond this in one frame are not told apart: the sheet folds them all the same.
constexpr double MaxStepsPerFrame = 1e9;

void RequireAbove0(int value, const char* what) {
    if (value <= 0) throw Platform::InvalidOperationException(std::string("The sprite sheet has no ") + what + ".");
}

}  // namespace

void RawImageSpriteAnimator::Awake() {
    RawImage_ = GetGameObject()->GetComponent<Platform::UI::RawImage>();
    _frameDuration = 1 / FramesPerSecond_;
    _cellW = 1.0f / static_cast<float>(Columns_);
    _cellH = 1.0f / static_cast<float>(Rows_);
    SetUV(0);
}

void RawImageSpriteAnimator::Update() { Step(static_cast<float>(Platform::Time::DeltaTime())); }

void RawImageSpriteAnimator::Step(float deltaTime) {
    _timer += deltaTime;
    if (!(_frameDuration > 0) || !(_timer >= _frameDuration)) return;
    RequireAbove0(CellCount_, "cells");
    const double steps = std::min(std::floor(double(_timer) / _frameDuration), MaxStepsPerFrame);
    _timer -= static_cast<float>(steps * _frameDuration);
    const std::int64_t cells = CellCount_;
    std::int64_t frame = _currentFrame + static_cast<std::int64_t>(steps) * _direction;
    if (frame >= cells) {
        _direction = -_direction;
        frame = cells - 1 - frame % cells;
    } else if (frame < 0) {
        // Folded as the forward turn is: a step longer than the sheet stays on it.
        _direction = -_direction;
        frame = -frame % cells;
    }
    _currentFrame = static_cast<int>(frame);
    SetUV(_currentFrame);
}

void RawImageSpriteAnimator::SetUV(int frame) {
    RequireAbove0(Columns_, "columns");
    const int column = frame % Columns_;
    const int row = frame / Columns_;
    RawImage_->SetUvRect({_cellW * static_cast<float>(column), 1 - _cellH * static_cast<float>(row + 1), _cellW, _cellH});
}

void RawImageSpriteAnimator::SetSize() {
    RequireAbove0(Columns_, "columns");
    RequireAbove0(Rows_, "rows");
    const Platform::Texture2D* texture = RawImage_->GetTexture();
    if (!texture) throw Platform::NullReferenceException("The raw image has no texture.");
    auto* rect = RawImage_->GetRectTransform();
    rect->SetSizeDelta({static_cast<float>(texture->Width() / Columns_), static_cast<float>(texture->Height() / Rows_)});
}

void RawImageSpriteAnimator::Preview() {
    _cellW = 1.0f / static_cast<float>(Columns_);
    _cellH = 1.0f / static_cast<float>(Rows_);
    SetUV(_currentFrame);
}

void RawImageSpriteAnimator::OnValidate() {
    Development::SerializationValidationUtilities::EnsureComponent(*this, RawImage_,
                                                                   Development::ValidationSearchTarget::Self);
}

}  // namespace Kivo::Core::Tools
