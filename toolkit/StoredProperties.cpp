#include "toolkit/StoredProperties.h"

namespace rewrix {
namespace {

// The form the bag keeps a value in when it is written as it is.
PropertyBag::Value BagValue(bool value) {
    return static_cast<std::int16_t>(value ? -1 : 0);
}
PropertyBag::Value BagValue(std::uint32_t value) {
    return static_cast<std::int32_t>(value);
}
template <class T> PropertyBag::Value BagValue(const T& value) {
    return value;
}

} // namespace

std::optional<StoredValue> ReadStored(const PropertyBag& bag, const QString& key,
                                      const StoredValue& defaultValue) {
    return std::visit(
        [&](const auto& fallback) -> std::optional<StoredValue> {
            if (auto value = bag.ReadProperty(key, fallback)) {
                return StoredValue(*value);
            }
            return std::nullopt;
        },
        defaultValue);
}

void WriteStored(PropertyBag& bag, const QString& key, const StoredValue& value,
                 const StoredValue* defaultValue) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if (defaultValue) {
                // A table pairs each value with a default of its own type.
                bag.WriteProperty(key, v, std::get<T>(*defaultValue));
            } else {
                bag.SetRaw(key, BagValue(v));
            }
        },
        value);
}

} // namespace rewrix
