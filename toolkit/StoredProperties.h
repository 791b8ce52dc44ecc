#pragma once

#include "toolkit/FontDesc.h"
#include "toolkit/PropertyBag.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace rewrix {

// A stored property's value in the type the property has; the bag converts on reading and
// writing (booleans are kept as 16-bit integers, colours as 32-bit ones).
using StoredValue =
    std::variant<std::int32_t, std::int16_t, bool, std::uint32_t, QString, FontDesc, Picture>;

// Reads `key` as the type of `defaultValue`: the default when the key is missing, nothing when
// the stored value cannot be read.
std::optional<StoredValue> ReadStored(const PropertyBag& bag, const QString& key,
                                      const StoredValue& defaultValue);
// Writes `value` unless it equals `defaultValue`; without a default it is always written.
void WriteStored(PropertyBag& bag, const QString& key, const StoredValue& value,
                 const StoredValue* defaultValue);

// A default: a fixed value, or one the control works out when asked (the host's display name
// and font, the desktop's colours).
template <class Control> class StoredDefault {
public:
    using Of = StoredValue (*)(const Control&);

    template <class T>
    requires std::is_constructible_v<StoredValue, T> StoredDefault(T value)
        : value_(StoredValue(std::move(value))) {}
    StoredDefault(Of of) : of_(of) {}

    StoredValue For(const Control& control) const { return of_ ? of_(control) : value_; }

private:
    StoredValue value_;
    Of of_ = nullptr;
};

// One row of a control's table of stored properties: each property the control stores or
// publishes is listed once, and loading, saving, the published list and the setters' redraw
// all read the same row.
template <class Control> struct StoredProperty {
    // The property's name as published; `key` is the name it is stored under.
    const char* name;
    const char* key;
    // Reads the control's value, and applies a loaded one.
    StoredValue (*get)(const Control&);
    void (*set)(Control&, const StoredValue&);
    StoredDefault<Control> readDefault;
    StoredDefault<Control> saveDefault;
    // Setting the property redraws the control.
    bool redraws;
    // Positions in the load and the save order; -1 for a property that is not stored.
    int loadOrder;
    int saveOrder;
    const char* description;
    const char* category = nullptr;
    // A key whose save default no value can equal is written every time.
    bool alwaysWritten = false;
};

template <class Control> using StoredTable = std::vector<StoredProperty<Control>>;

namespace stored_detail {

template <class Control, class Order>
std::vector<const StoredProperty<Control>*> InOrder(const StoredTable<Control>& table,
                                                    Order order) {
    std::vector<const StoredProperty<Control>*> rows;
    for (const StoredProperty<Control>& row : table) {
        if (row.*order >= 0) {
            rows.push_back(&row);
        }
    }
    std::sort(rows.begin(), rows.end(),
              [order](auto* a, auto* b) { return a->*order < b->*order; });
    return rows;
}

} // namespace stored_detail

namespace stored_detail {

template <class> struct SetterOf;
template <class C, class A> struct SetterOf<void (C::*)(A)> {
    using Control = C;
    using Arg = std::remove_cvref_t<A>;
};

} // namespace stored_detail

// A row's reading and applying through the control's own getter and setter.
template <auto Getter, class Control> StoredValue GetVia(const Control& control) {
    return StoredValue((control.*Getter)());
}
template <auto Setter>
void SetVia(typename stored_detail::SetterOf<decltype(Setter)>::Control& control,
            const StoredValue& value) {
    (control.*Setter)(std::get<typename stored_detail::SetterOf<decltype(Setter)>::Arg>(value));
}

// Each key on its own: a missing key takes its read default, a value that cannot be read
// leaves the property as it was.
template <class Control>
void LoadStored(Control& control, const PropertyBag& bag, const StoredTable<Control>& table) {
    for (const auto* row : stored_detail::InOrder(table, &StoredProperty<Control>::loadOrder)) {
        const StoredValue fallback = row->readDefault.For(control);
        if (auto value = ReadStored(bag, QString::fromLatin1(row->key), fallback)) {
            row->set(control, *value);
        }
    }
}

template <class Control>
void SaveStored(const Control& control, PropertyBag& bag, const StoredTable<Control>& table) {
    for (const auto* row : stored_detail::InOrder(table, &StoredProperty<Control>::saveOrder)) {
        const StoredValue fallback = row->saveDefault.For(control);
        WriteStored(bag, QString::fromLatin1(row->key), row->get(control),
                    row->alwaysWritten ? nullptr : &fallback);
    }
}

// The row of the property `name`, or null.
template <class Control>
const StoredProperty<Control>* FindStored(const StoredTable<Control>& table, const char* name) {
    const auto it = std::find_if(table.begin(), table.end(), [name](const auto& row) {
        return QLatin1String(row.name) == QLatin1String(name);
    });
    return it == table.end() ? nullptr : &*it;
}

} // namespace rewrix
