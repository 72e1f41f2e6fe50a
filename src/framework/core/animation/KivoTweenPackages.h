#pragma once
// Enters the engine layer's tween system in the wrapper's prefix table as both packages: tween
// objects held as std::shared_ptr<ITween> (driven by TweenObjectOperations) and TweenHandle
// values (driven by their own members). The one file of the framework that knows the tween system.

namespace Velmo::Tamber::Animation {

class KivoTweenPackages {
public:
    KivoTweenPackages() = delete;

    static void Register();
};

}  // namespace Velmo::Tamber::Animation
