/*
 * Turns messages into toasts through one queue and one draining task, all working on the single
 * State that S() returns. Enqueue starts the service on first use, appends the message and
 * launches ProcessQueueAsync unless it is already running. That task waits out the configured
 * gaps, takes a view from the pool or makes one, and shows it. Dismissed views come back through
 * ReturnToPool.
 */
#include "kivo/systems/devfloatingtoast/ToastAdmin.h"

#include "kivo/systems/devfloatingtoast/ToastItem.h"
#include "platform/loop/Time.h"
#include "platform/object/Ref.h"
#include "platform/render/SortingLayer.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SettingsAssets.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"

namespace Kivo::Systems::DevFloatingToast {

namespace {

// The resource "ToastConfig", as a JSON file.
constexpr const char* ConfigName = "ToastConfig.json";

// Both times are readings of Now(). lastShowTime starts at 0, the origin of that clock, so the
// first toast waits for MinInterval only when the application has run for less than that.
struct State {
    std::shared_ptr<const ToastConfig> config;
    Platform::Ref<Platform::UI::Canvas> canvas;
    Platform::Ref<Platform::RectTransform> container;
    std::deque<Platform::Ref<ToastItem>> pool;
    std::deque<std::pair<std::string, Core::Logging::ToastType>> pendingMessages;
    bool initialized = false;
    double initTime = 0;
    double lastShowTime = 0;
    bool isProcessing = false;
};

State& S() {
    static State state;
    return state;
}

double Now() { return Platform::Time::RealtimeSinceStartup(); }

// Waits the rest of `seconds` since `since`, in scaled time on the update phase.
Platform::Task<> WaitRemainder(double since, double seconds) {
    // Only the part still missing is awaited: with an interval of 1 s and the last toast 0.4 s
    // ago, it waits 0.6 s. Once the interval has passed, the method does not suspend at all.
    const double passed = Now() - since;
    if (passed < seconds) co_await Platform::Delay(seconds - passed, Platform::DelayType::DeltaTime);
}

}  // namespace

void ToastAdmin::Enqueue(std::string_view message, Core::Logging::ToastType type) {
    State& s = S();
    if (!s.initialized) Initialize();
    if (!s.initialized) return;
    // Copied into a string, since the message may wait in the queue longer than the caller's
    // buffer lives.
    s.pendingMessages.emplace_back(std::string(message), type);
    // A single draining task keeps the messages in order and spaced. One that is already running
    // picks up the new message in its loop.
    if (!s.isProcessing) ProcessQueueAsync().Forget();
}

void ToastAdmin::Initialize() {
    State& s = S();
    if (s.initialized) return;
    // Loaded before the canvas is made, because CreateCanvas reads the bottom margin from it.
    s.config = LoadConfig();
    CreateCanvas();
    s.initTime = Now();
    s.initialized = true;
}

std::shared_ptr<const ToastConfig> ToastAdmin::LoadConfig() {
    // An absent asset is the ordinary case: only one that is there is read (and its faults told).
    if (Platform::Resources::LoadText(ConfigName))
        if (std::shared_ptr<ToastConfig> loaded = Platform::SettingsAssets::Load<ToastConfig>(ConfigName)) return loaded;
    return std::make_shared<ToastConfig>();
}

void ToastAdmin::CreateCanvas() {
    State& s = S();
    Platform::GameObject* object = Platform::GameObject::CreateUI("ToastCanvas");
    Platform::DontDestroyOnLoad(object);
    auto* canvas = object->AddComponent<Platform::UI::Canvas>();
    canvas->SetRenderMode(Platform::UI::RenderMode::ScreenSpaceOverlay);
    ConfigureCanvasToBeOnTop(*canvas);
    auto* scaler = object->AddComponent<Platform::UI::CanvasScaler>();
    scaler->SetUiScaleMode(Platform::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);
    object->AddComponent<Platform::UI::GraphicRaycaster>();
    s.canvas = canvas;

    Platform::GameObject* container = Platform::GameObject::CreateUI("Container");
    container->GetTransform()->SetParent(object->GetTransform(), false);
    auto* rect = static_cast<Platform::RectTransform*>(container->GetTransform());
    // Anchors and pivot at the bottom centre together with a zero size make the container a point,
    // from which the toasts are placed.
    rect->SetAnchorMin({0.5f, 0});
    rect->SetAnchorMax({0.5f, 0});
    rect->SetPivot({0.5f, 0});
    // CreateCanvas can be called before Initialize has loaded a config; the margin then comes from
    // a default ToastConfig.
    rect->SetAnchoredPosition({0, s.config ? s.config->BottomMargin() : ToastConfig().BottomMargin()});
    rect->SetSizeDelta({0, 0});
    s.container = rect;
}

void ToastAdmin::ConfigureCanvasToBeOnTop(Platform::UI::Canvas& canvas) {
    const std::vector<Platform::SortingLayer> layers = Platform::SortingLayer::Layers();
    // Without sorting layers the canvas keeps the layer it has, and only the order below is set.
    if (!layers.empty()) canvas.SetSortingLayerID(layers.back().Id());
    canvas.SetSortingOrder(SortingOrder);
}

ToastItem* ToastAdmin::GetOrCreateToast() {
    State& s = S();
    // A pooled view may have been destroyed in the meantime. Dead entries are dropped until a live
    // one turns up or the pool is empty.
    while (!s.pool.empty()) {
        Platform::Ref<ToastItem> idle = s.pool.front();
        s.pool.pop_front();
        if (ToastItem* live = idle.GetOrNull()) return live;
    }
    ToastItem* made = ToastItem::Create(s.container.Get());
    // Subscribed once, when the view is made. A reused view still has this subscription; adding it
    // again on reuse would put the same view into the pool twice per dismissal.
    made->OnDismissed.Add(&ToastAdmin::ReturnToPool);
    return made;
}

void ToastAdmin::ReturnToPool(ToastItem* toast) {
    if (!Platform::Object::IsValid(toast)) return;
    toast->GetGameObject()->SetActive(false);
    S().pool.emplace_back(toast);
}

Platform::Task<> ToastAdmin::ProcessQueueAsync() {
    State& s = S();
    // Set before the first wait, so messages that arrive during it join the queue without starting
    // a second task.
    s.isProcessing = true;
    co_await WaitRemainder(s.initTime, s.config->InitialDelay());
    while (s.initialized && !s.pendingMessages.empty()) {
        co_await WaitRemainder(s.lastShowTime, s.config->MinInterval());
        // ResetForTests may have run during the wait. The queue is then empty, and taking its
        // front would be invalid.
        if (!s.initialized) break;
        // The pair is moved into a local one, so the message outlives the removal of its queue
        // entry.
        auto [message, type] = std::move(s.pendingMessages.front());
        s.pendingMessages.pop_front();
        GetOrCreateToast()->Show(std::move(message), type, s.config);
        s.lastShowTime = Now();
    }
    s.isProcessing = false;
}

bool ToastAdmin::IsInitialized() { return S().initialized; }
Platform::UI::Canvas* ToastAdmin::Canvas() { return S().canvas.GetOrNull(); }
Platform::RectTransform* ToastAdmin::Container() { return S().container.GetOrNull(); }
std::shared_ptr<const ToastConfig> ToastAdmin::Config() { return S().config; }
std::size_t ToastAdmin::PendingCount() { return S().pendingMessages.size(); }
std::size_t ToastAdmin::PoolCount() { return S().pool.size(); }

void ToastAdmin::ResetForTests() {
    // Done first, since the reference to the canvas is lost with the old state. The static State
    // is assigned over and stays at its address, so a waiting ProcessQueueAsync can still read it
    // and finds initialized false.
    if (Platform::UI::Canvas* canvas = S().canvas.GetOrNull()) Platform::DestroyImmediate(canvas->GetGameObject());
    S() = State{};
}

}  // namespace Kivo::Systems::DevFloatingToast
