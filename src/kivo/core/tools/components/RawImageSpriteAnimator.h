#pragma once
// Plays the cells of a sprite sheet on the raw image of its object, forwards and then backwards
// in turn: 0, 1, ..., last, last, last - 1, ..., 1, 0, 1, ... (the last cell shows twice at the
// turn, the first once). Cells are numbered left to right and top to bottom; the image's uv rect
// shows one cell at a time. It steps by the frame's scaled time.
//
// A sheet without columns or cells cannot be stepped through: showing a frame then throws
// InvalidOperationException, as SetSize does without rows.

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/RawImage.h"

namespace Kivo::Core::Tools {

class RawImageSpriteAnimator : public Platform::Component {
public:
    int Columns() const { return Columns_; }
    void SetColumns(int columns) { Columns_ = columns; }
    int Rows() const { return Rows_; }
    void SetRows(int rows) { Rows_ = rows; }
    int CellCount() const { return CellCount_; }
    void SetCellCount(int count) { CellCount_ = count; }
    float FramesPerSecond() const { return FramesPerSecond_; }
    void SetFramesPerSecond(float framesPerSecond) { FramesPerSecond_ = framesPerSecond; }
    Platform::UI::RawImage* RawImage() const { return RawImage_.GetOrNull(); }

    int CurrentFrame() const { return _currentFrame; }
    float Timer() const { return _timer; }

    // Shows the frame's cell: uv (cell width × column, 1 − cell height × (row + 1), cell width,
    // cell height).
    void SetUV(int frame);
    // The image's size becomes one cell of its texture, in whole pixels.
    void SetSize();
    // Takes the sheet's layout anew and shows the current frame.
    void Preview();
    // The editor's check when the component is loaded or changed: the raw image of the object
    // when none is set.
    void OnValidate();

protected:
    void Awake() override;
    void Update() override;

private:
    void Step(float deltaTime);

    int Columns_ = 4;
    int Rows_ = 4;
    int CellCount_ = 64;
    float FramesPerSecond_ = 10;
    Platform::Ref<Platform::UI::RawImage> RawImage_;

    float _frameDuration = 0;
    float _cellW = 0;
    float _cellH = 0;
    float _timer = 0;
    int _currentFrame = 0;
    int _direction = 1;
};

}  // namespace Kivo::Core::Tools
