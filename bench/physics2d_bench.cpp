// 10 000 point overlap queries against 300 polygon colliders (12-point stars, turned and scaled,
// scattered over a 40 x 60 level, as a level's items are) beside a brute-force loop over the same
// 300 outlines in world space with a plain even-odd point-in-polygon test. Both count the hits of
// the same points. Alongside: what the first query of a frame adds when every collider takes up
// its transform, with and without a collider moving (which rebuilds the grid). Every case reports
// allocs_per_iter from a counting global operator new; the ratios at the end read the grid
// against the brute force.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/math/Quaternion.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/scene/GameObject.h"

#include "CountingNew.h"
#include "RatioReporter.h"

namespace {

using namespace Platform;

constexpr int PolygonCount = 300, QueryCount = 10000, StarPoints = 12;

using Outline = std::vector<Vector2>;

struct Level {
    std::unique_ptr<Engine> engine;
    std::vector<PolygonCollider2D*> colliders;
    std::vector<Outline> worldOutlines;  // for the brute force
    std::vector<Vector2> points;
};

Outline Star(std::mt19937& random) {
    std::uniform_real_distribution<float> size(0.5f, 2.0f);
    float outer = size(random), inner = outer * 0.45f;
    Outline star;
    for (int k = 0; k < StarPoints; ++k) {
        float angle = static_cast<float>(k) * 6.2831853f / StarPoints;
        float r = k % 2 ? inner : outer;
        star.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    return star;
}

Level& TheLevel() {
    static Level level = [] {
        Level made;
        made.engine = std::make_unique<Engine>(EngineOptions{});
        std::mt19937 random(2024);
        std::uniform_real_distribution<float> x(-20, 20), y(-30, 30), turn(0, 360), scale(0.6f, 1.6f);
        for (int i = 0; i < PolygonCount; ++i) {
            GameObject* item = GameObject::Create("Item");
            Transform* transform = item->GetTransform();
            transform->SetPosition({x(random), y(random), static_cast<float>(i % 10) * 0.1f});
            transform->SetRotation(Quaternion::Euler(0, 0, turn(random)));
            float s = scale(random);
            transform->SetLocalScale({s, s * scale(random), 1});
            Outline star = Star(random);
            auto* collider = item->AddComponent<PolygonCollider2D>();
            collider->SetPathCount(1);
            collider->SetPath(0, star);
            made.colliders.push_back(collider);
            Outline world;
            for (Vector2 p : star) {
                Vector3 w = transform->TransformPoint({p.x, p.y, 0});
                world.push_back({w.x, w.y});
            }
            made.worldOutlines.push_back(std::move(world));
        }
        std::uniform_real_distribution<float> qx(-22, 22), qy(-32, 32);
        for (int i = 0; i < QueryCount; ++i) made.points.push_back({qx(random), qy(random)});
        return made;
    }();
    return level;
}

bool PlainPointInPolygon(const Outline& polygon, Vector2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        Vector2 a = polygon[j], b = polygon[i];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

template <typename Body>
void Measure(benchmark::State& state, int itemsPerIteration, Body body) {
    body();
    long before = CountingNew::Count();
    for (auto _ : state) body();
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(CountingNew::Count() - before), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * itemsPerIteration);
}

long GridHits() {
    const Level& level = TheLevel();
    std::array<Collider2D*, 16> buffer{};
    long hits = 0;
    for (Vector2 p : level.points) hits += Physics2D::OverlapPointNonAlloc(p, buffer);
    return hits;
}

long BruteHits() {
    const Level& level = TheLevel();
    long hits = 0;
    for (Vector2 p : level.points)
        for (const Outline& polygon : level.worldOutlines) hits += PlainPointInPolygon(polygon, p);
    return hits;
}

void BM_Grid_10kPointQueries(benchmark::State& state) {
    Measure(state, QueryCount, [] { benchmark::DoNotOptimize(GridHits()); });
    state.counters["hits"] = static_cast<double>(GridHits());
}

void BM_BruteForce_10kPointQueries(benchmark::State& state) {
    Measure(state, QueryCount, [] { benchmark::DoNotOptimize(BruteHits()); });
    state.counters["hits"] = static_cast<double>(BruteHits());
}

// The first query of a frame: every collider takes up its transform; nothing moved.
void BM_Grid_FrameSyncStill(benchmark::State& state) {
    const Level& level = TheLevel();
    Measure(state, 1, [&] {
        Physics2D::SyncTransforms();
        benchmark::DoNotOptimize(Physics2D::OverlapPoint(level.points[0]));
    });
}

// The same with one collider moving each frame, so the grid is rebuilt too.
void BM_Grid_FrameSyncOneMoved(benchmark::State& state) {
    const Level& level = TheLevel();
    Transform* moving = level.colliders[0]->GetTransform();
    const Vector3 home = moving->Position();
    int step = 0;
    Measure(state, 1, [&] {
        moving->SetPosition(home + Vector3{static_cast<float>(++step % 2) * 0.5f, 0, 0});
        Physics2D::SyncTransforms();
        benchmark::DoNotOptimize(Physics2D::OverlapPoint(level.points[0]));
    });
    moving->SetPosition(home);
    Physics2D::SyncTransforms();
}

BENCHMARK(BM_Grid_10kPointQueries)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BruteForce_10kPointQueries)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Grid_FrameSyncStill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Grid_FrameSyncOneMoved)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv, {{"BM_Grid_10kPointQueries", "BM_BruteForce_10kPointQueries"}});
}
