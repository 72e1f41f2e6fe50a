#pragma once
// A polygon collider of one or more paths, each a closed outline. Paths together enclose by the
// even-odd rule, so a path inside another cuts a hole. Added to an object whose sprite renderer
// shows a sprite, it starts with the sprite's physics shape, unless paths were set before it woke;
// otherwise it starts with no path and is hit by nothing.

#include <span>
#include <vector>

#include "platform/physics2d/Collider2D.h"

namespace Platform {

struct Sprite;

class PolygonCollider2D : public Collider2D {
public:
    int PathCount() const { return static_cast<int>(_paths.size()); }
    // New paths are empty; paths past the count are dropped. Throws ArgumentException when negative.
    void SetPathCount(int count);
    // Throw ArgumentException unless 0 <= index < PathCount().
    std::vector<Vector2> GetPath(int index) const;
    // Replaces points with the path and returns its point count.
    int GetPath(int index, std::vector<Vector2>& points) const;
    void SetPath(int index, std::span<const Vector2> points);
    int GetTotalPointCount() const;

protected:
    void Awake() override;
    void BuildWorldShape(const Detail::Affine2D& toWorld, Detail::WorldShape& shape) const override;

private:
    const std::vector<Vector2>& PathAt(int index) const;
    void CreateFromSprite(const Sprite& sprite);

    std::vector<std::vector<Vector2>> _paths;
    bool _pathsSet = false;
};

}  // namespace Platform
