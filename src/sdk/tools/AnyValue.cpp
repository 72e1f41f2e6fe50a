#include "sdk/tools/AnyValue.h"

namespace Velmo::Ostrel::Tools {

bool AnyValue::operator==(const AnyValue& other) const {
    if (_handler != other._handler) return false;
    return _handler == nullptr || _value == other._value || _handler->equals(_value.get(), other._value.get());
}

void AnyValue::ConvertInPlace(UnsafeConverter& converter, const JsonObject& value) {
    if (_handler == nullptr) return;
    if (_value.use_count() > 1) _value = _handler->clone(_value.get());
    _handler->convert(converter, value, _value.get());
}

}  // namespace Velmo::Ostrel::Tools
