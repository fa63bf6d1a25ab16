#pragma once

#include <cstdint>
#include <string>

// The main window's info label: "Генерировать паролей: 1   Длина пароля: 6".
std::u16string InfoLine(std::int32_t NPass, std::int32_t LenPass);
