#pragma once
// Shaders are the renderer's named draw kinds: Find gives the one of a name, or none for a name
// the renderer does not draw (an asset the art never supplied). Their objects live for the
// process, so a found shader may be kept.
//
// Property names as numbers: PropertyToID gives every name one id for the life of the process
// (the same id on every call, from any thread), so code that writes a property every frame
// resolves its name once. PropertyName gives the name back; an id never handed out throws
// ArgumentException.
//
// Global floats are shader inputs every draw sees (the soft mask's on/off switch); one never set
// reads 0. Main thread.

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Shader {
public:
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& Name() const { return _name; }
    // Whether its draws fade by the soft-mask buffer ("_SoftMaskTex") while "_SoftMaskActive" is 1.
    bool SoftMaskable() const { return _softMaskable; }

    static const Shader* Find(std::string_view name);
    // The shaders are the art's assets: a build may ship without one, which Find then does not
    // find. Reset ships them all again.
    static void SetShipped(std::string_view name, bool shipped);

    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);

    static void SetGlobalFloat(int propertyId, float value);
    static void SetGlobalFloat(std::string_view property, float value) { SetGlobalFloat(PropertyToID(property), value); }
    static float GetGlobalFloat(int propertyId);
    static float GetGlobalFloat(std::string_view property) { return GetGlobalFloat(PropertyToID(property)); }

    // A new engine's start: every global back to 0, every shader shipped.
    static void Reset();

private:
    Shader(std::string name, bool softMaskable) : _name(std::move(name)), _softMaskable(softMaskable) {}
    friend struct ShaderTable;

    std::string _name;
    bool _softMaskable;
    bool _shipped = true;
};

}  // namespace Platform
