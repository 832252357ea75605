// The program's own pictures, drawn at any size: the stock status icons of the legend and
// the lists, the flags of the lists, the pages' and the buttons' pictures.
#pragma once

#include <QIcon>
#include <QPixmap>

#include "controls/symbols.h"

namespace zorvat {

QPixmap SymbolPicture(Icon icon, int extent = 20);
QIcon IconOfSymbol(Icon icon);

}  // namespace zorvat
