/*
 * Keeps the properties as a plain list of key and value pairs, searched from the front. Reading,
 * writing and storing all find their entry through the same key comparison, so a key has at most
 * one entry. An absent entry stands for the default, which is the one the reader passes in, not
 * the one given at the write.
 */
#include "platform/MemoryPropertyBag.h"

#include <algorithm>

namespace platform {

namespace {

// Only A to Z are folded; keys that differ in the case of other letters, such as Cyrillic ones,
// stay distinct.
char16_t AsciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c;
}

bool SameKey(std::u16string_view a, std::u16string_view b)
{
    return std::ranges::equal(a, b, {}, AsciiLower, AsciiLower);
}

} // namespace

MemoryPropertyBag::MemoryPropertyBag(std::initializer_list<Entry> entries)
{
    // Going through Set lets a repeated key overwrite the earlier value instead of adding a second
    // entry.
    for (const auto& [key, value] : entries)
        Set(key, value);
}

PropertyValue MemoryPropertyBag::ReadProperty(
    std::u16string_view key, const PropertyValue& defaultValue)
{
    const PropertyValue* stored = Find(key);
    return stored ? *stored : defaultValue;
}

void MemoryPropertyBag::WriteProperty(
    std::u16string_view key, const PropertyValue& value, const PropertyValue& defaultValue)
{
    if (value == defaultValue) {
        // An older value under the key must not survive, or it would read back instead of the
        // default that was written.
        auto it = Lookup(key);
        // A key that was never stored leaves nothing to remove, and erase must not be given end().
        if (it != entries_.end())
            entries_.erase(it);
        return;
    }
    Set(key, value);
}

void MemoryPropertyBag::Set(std::u16string_view key, const PropertyValue& value)
{
    // A replaced entry keeps its place but takes the newest spelling of the key: "caption" stored
    // after "Caption" leaves one entry, "caption".
    auto it = Lookup(key);
    if (it == entries_.end())
        entries_.emplace_back(std::u16string(key), value);
    else
        *it = Entry(std::u16string(key), value);
}

// The pointer leads into the list itself, so a later store or removal can invalidate it.
const PropertyValue* MemoryPropertyBag::Find(std::u16string_view key) const
{
    auto it
        = std::ranges::find_if(entries_, [key](const Entry& e) { return SameKey(e.first, key); });
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<MemoryPropertyBag::Entry>::iterator MemoryPropertyBag::Lookup(std::u16string_view key)
{
    return std::ranges::find_if(entries_, [key](const Entry& e) { return SameKey(e.first, key); });
}

} // namespace platform
