/*
 * Builds a two-bone skinned figure inside a UI canvas and swings its second bone on a sine. The
 * picture and a JSON rig come from resources, are checked, and are joined into one sprite that is
 * loaded once and shared by the figures. Create builds the object tree around that sprite and
 * hands the arm bone and its rest angle to the component, after which Update turns just that bone.
 * If the picture or rig cannot be used, Create logs a warning and returns null, so a caller has to
 * cope with having no figure.
 */
#include "game/ui/viewcontrollers/levelsuccess/WavingFigure.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "game/skinnedgraphic/lib/SkinnedSpriteGraphic.h"
#include "platform/app/Debug.h"
#include "platform/loop/Time.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteSkin.h"
#include "platform/resources/Resources.h"
#include "platform/scene/RectTransform.h"

namespace ZuvodoRazidav::UI::ViewControllers::LevelSuccess {

namespace {

using Json = nlohmann::json;
using Platform::Vector2;

// Throws a Json::exception when the pair is too short or not numeric, so it is called inside
// ReadRig's try block.
Vector2 PointOf(const Json& pair) { return {pair.at(0).get<float>(), pair.at(1).get<float>()}; }

// The sprite's mesh and rig from the rig's JSON; false when it does not describe one.
bool ReadRig(const std::string& text, Platform::Sprite& sprite) {
    // With exceptions turned off, malformed text gives a discarded value; this call sits outside
    // the try below.
    const Json rig = Json::parse(text, nullptr, false);
    if (rig.is_discarded() || !rig.is_object()) return false;
    // The sprite is filled while reading, so a false result can leave it half filled; Loaded then
    // drops it.
    try {
        sprite.pixelsPerUnit = rig.at("pixelsPerUnit").get<float>();
        for (const Json& v : rig.at("vertices")) sprite.meshVertices.push_back(PointOf(v));
        for (const Json& uv : rig.at("uv")) sprite.meshUv.push_back(PointOf(uv));
        for (const Json& index : rig.at("triangles")) sprite.meshTriangles.push_back(index.get<std::uint16_t>());
        for (const Json& bone : rig.at("bones"))
            sprite.bones.push_back({bone.at("name").get<std::string>(), PointOf(bone.at("position")),
                                    bone.at("rotation").get<float>()});
        for (const Json& w : rig.at("weights"))
            sprite.boneWeights.push_back({w.at(0).get<int>(), w.at(1).get<int>(), w.at(2).get<float>(), w.at(3).get<float>()});
    } catch (const Json::exception&) {
        return false;
    }
    // UVs and weights run parallel to the vertices, and Create indexes exactly two bones. With 4
    // vertices the rig needs 4 UVs and 4 weights, and 6 indices make two triangles.
    const std::size_t count = sprite.meshVertices.size();
    if (count == 0 || sprite.meshUv.size() != count || sprite.boneWeights.size() != count || sprite.bones.size() != 2 ||
        sprite.meshTriangles.size() % 3 != 0)
        return false;
    // With 4 vertices, index 3 passes and index 4 rejects the rig.
    for (std::uint16_t index : sprite.meshTriangles)
        if (index >= count) return false;
    return true;
}

std::shared_ptr<const Platform::Sprite> Loaded() {
    const std::optional<std::string> picture = Platform::Resources::LoadText(WavingFigure::PictureResource);
    const std::optional<std::string> rig = Platform::Resources::LoadText(WavingFigure::RigResource);
    if (!picture || !rig) return nullptr;
    auto texture = std::make_shared<Platform::Texture2D>(1, 1);
    // The string carries the encoded picture's raw bytes. The span only views them, so the string
    // must outlive the decoding.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(picture->data()), picture->size());
    if (!Platform::ImageConversion::LoadImage(*texture, bytes)) return nullptr;
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->name = "WavingFigure";
    // Measured after decoding, and before the texture pointer is moved away on the next line.
    sprite->rect = {0, 0, float(texture->Width()), float(texture->Height())};
    sprite->texture = std::move(texture);
    if (!ReadRig(*rig, *sprite)) return nullptr;
    return sprite;
}

}  // namespace

std::shared_ptr<const Platform::Sprite> WavingFigure::LoadSprite() {
    // Loaded runs on the first call only. A null result is kept as well, so a failed load is not
    // tried again.
    static const std::shared_ptr<const Platform::Sprite> sprite = Loaded();
    return sprite;
}

WavingFigure* WavingFigure::Create(Platform::GameObject& parent, Vector2 anchor, Vector2 position) {
    const std::shared_ptr<const Platform::Sprite> sprite = LoadSprite();
    if (!sprite) {
        Platform::Debug::LogWarning("The waving figure's picture or rig is missing: no figure is shown.");
        return nullptr;
    }
    Platform::GameObject* figure = Platform::GameObject::CreateUI("WavingFigure");
    auto* rect = static_cast<Platform::RectTransform*>(figure->GetTransform());
    rect->SetParent(parent.GetTransform(), false);
    // Equal anchors and zero size pin the figure to one point of the parent. Anchor (1, 0) with
    // position (-100, 20) puts it 100 units left of and 20 above the lower right corner.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition(position);
    // The deformed sprite, its renderer only the rig's holder: the graphic draws it in the canvas.
    Platform::GameObject* skinObject = Platform::GameObject::Create("Skin");
    skinObject->GetTransform()->SetParent(figure->GetTransform(), false);
    auto* renderer = skinObject->AddComponent<Platform::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetEnabled(false);
    Platform::Transform* bones[2] = {};
    // Both bones hang directly under the skin object, so the rig's positions and angles are
    // relative to it, and turning one bone leaves the other still.
    for (std::size_t i = 0; i < 2; ++i) {
        Platform::GameObject* bone = Platform::GameObject::Create(sprite->bones[i].name);
        bone->GetTransform()->SetParent(skinObject->GetTransform(), false);
        bone->GetTransform()->SetLocalPosition({sprite->bones[i].position.x, sprite->bones[i].position.y, 0});
        bone->GetTransform()->SetLocalEulerAngles({0, 0, sprite->bones[i].rotation});
        bones[i] = bone->GetTransform();
    }
    auto* skin = skinObject->AddComponent<Platform::SpriteSkin>();
    skin->SetBoneTransforms(bones);
    auto* graphic = figure->AddComponent<SkinnedGraphic::Lib::SkinnedSpriteGraphic>();
    graphic->SetRaycastTarget(false);
    graphic->SetSpriteSkin(skin);
    // Enabled again now that it has its deformation component, so it builds its mesh.
    graphic->SetEnabled(false);
    graphic->SetEnabled(true);
    auto* waving = figure->AddComponent<WavingFigure>();
    // The arm is chosen by its place in the rig's list, not by name; reordering the bones would
    // swing the other one.
    waving->_arm = bones[1];
    waving->_restDegrees = sprite->bones[1].rotation;
    return waving;
}

void WavingFigure::Update() {
    Platform::Transform* arm = _arm.GetOrNull();
    if (!arm) return;
    // One full swing takes SwingSeconds. A quarter of the way through, the sine is 1 and the arm
    // stands at rest plus SwingDegrees; at three quarters it stands at rest minus SwingDegrees.
    // Working from the clock and the rest angle, not the current angle, keeps errors from adding
    // up.
    const double phase = Platform::Time::CurrentTime() / SwingSeconds * 2 * std::numbers::pi;
    arm->SetLocalEulerAngles({0, 0, _restDegrees + SwingDegrees * float(std::sin(phase))});
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::LevelSuccess
