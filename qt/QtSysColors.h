#pragma once

#include "platform/SysColors.h"

// The system colours from the application's palette, so that buttons follow the desktop's
// scheme; read at every lookup, so a palette change shows at the next paint. Indices without a
// palette counterpart answer the classic scheme.
class QtSysColors : public platform::SysColors
{
public:
    std::int32_t GetSysColor(std::int32_t index) const override;
};
