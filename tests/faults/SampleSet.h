#pragma once

#include <cstddef>
#include <string>

// A character set as a user might keep one: lines of 98 Cyrillic and Latin letters, digits and
// punctuation joined by CR LF, about `size` code units in all, every one of them in Windows-1251.
// Variants start the alphabet at different places, so two of them differ almost everywhere.
inline std::u16string SampleSet(std::size_t size, unsigned variant)
{
    static const std::u16string alphabet
        = u"абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
          u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!#$%&*+-=?@№";
    constexpr std::size_t kLine = 98;
    std::u16string text;
    text.reserve(size + kLine + 2);
    std::size_t next = variant * 7;
    while (text.size() < size) {
        if (!text.empty())
            text += u"\r\n";
        for (std::size_t i = 0; i < kLine; ++i)
            text += alphabet[next++ % alphabet.size()];
        ++next; // each line starts one place further on
    }
    return text;
}
