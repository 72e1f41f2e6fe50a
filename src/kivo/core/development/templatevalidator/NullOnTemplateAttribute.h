#pragma once
// Marks a serialised field that a template must leave empty (it is set at run time); the
// editor's validator checks it. Kept in every build.

namespace Kivo::Core::Development::InspectorValidator {

struct NullOnTemplateAttribute {};

}  // namespace Kivo::Core::Development::InspectorValidator
