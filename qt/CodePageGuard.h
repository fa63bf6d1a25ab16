#pragma once

#include "platform/CodePage.h"

class QWidget;

// Makes a set field (SetTextEdit or LongLineEdit) refuse, as they are typed, pasted or
// dropped, the characters that code page cannot hold, and say so in a tooltip at the field. The
// set files would otherwise store them as '?', and the user's set would change without a word.
// The code page must outlive the field.
void RefuseUnencodable(QWidget* field, const platform::CodePage& codePage);
