#pragma once
// Marks a field to be drawn as a graph in the editor's property panel.

namespace Kivo::Core::EditorRuntime::Tools::GraphDrawing {

class GraphAttribute {
public:
    explicit GraphAttribute(bool reversed = false, float height = 200) : _reversed(reversed), _height(height) {}

    bool Reversed() const { return _reversed; }
    float Height() const { return _height; }

private:
    bool _reversed;
    float _height;
};

}  // namespace Kivo::Core::EditorRuntime::Tools::GraphDrawing
