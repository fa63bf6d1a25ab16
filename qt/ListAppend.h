#pragma once

#include <QStringList>

class ListBox;

// Appends items to a list of one-line items of one height and lays it out at once. A press that
// adds to a full list shows nothing new but its scroll bars: the items in view keep their place,
// and repainting them would cost more than making the new ones, so the view is repainted only
// when what it shows has changed.
void AppendItems(ListBox& list, const QStringList& items);
