#pragma once

#include "platform/SysColors.h"

namespace platform {

// The classic desktop scheme (button face RGB(212, 208, 200) ...), for surfaces that have no
// desktop to ask and for indices a desktop's palette has no counterpart for.
class ClassicSysColors : public SysColors
{
public:
    // 0 for an index outside the table, as the system lookup answers.
    std::int32_t GetSysColor(std::int32_t index) const override;

    // The shared instance; the table is constant.
    static const ClassicSysColors& Instance();
};

} // namespace platform
