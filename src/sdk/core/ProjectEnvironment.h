#pragma once
// The environment a build is made for.

namespace Velmo::Ostrel::Core {

enum class ProjectEnvironment { Dev = 0, PreProd = 1, Prod = 2 };

}  // namespace Velmo::Ostrel::Core
