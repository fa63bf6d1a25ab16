#pragma once

#include "platform/PropertyBag.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A property set held in memory: the design data of a window hands one to each button, and a
// host that saves a design writes into one. Keys match without regard to ASCII letter case.
// A write whose value is exactly equal to its default (same kind, same value) leaves the key
// out, so it reads back as that default; anything else, such as a boolean -1 against the
// integer default 1, is stored.
class MemoryPropertyBag : public PropertyBag
{
public:
    using Entry = std::pair<std::u16string, PropertyValue>;

    MemoryPropertyBag() = default;
    MemoryPropertyBag(std::initializer_list<Entry> entries);

    PropertyValue ReadProperty(std::u16string_view key, const PropertyValue& defaultValue) override;
    void WriteProperty(std::u16string_view key, const PropertyValue& value,
        const PropertyValue& defaultValue) override;

    // Stores a value unconditionally (building a stored set).
    void Set(std::u16string_view key, const PropertyValue& value);
    // The stored value, or nullptr when the key is left out.
    const PropertyValue* Find(std::u16string_view key) const;
    std::size_t Size() const { return entries_.size(); }
    // The stored entries in the order their keys were first stored.
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry>::iterator Lookup(std::u16string_view key);

    std::vector<Entry> entries_;
};

} // namespace platform
