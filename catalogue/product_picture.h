// Product pictures: the server's JPEG of a stock item for the add-to-basket dialog.
#pragma once

#include <cstdint>

#include "controls/controls.h"

namespace zorvat {

class Connection;

// Asks the server for the stock item's picture (ResimVer5) over the main connection and
// shows it in the picture. No picture, or one that did not arrive whole, leaves the picture
// as it was without a word; a server error or bytes that are not a JPEG are reported in a
// plain message box as the error's kind, ": " and its text. A connection that cannot be
// opened shows the connection test's messages. The connection is closed afterwards.
void ResimYukle(Connection& bagc, std::int32_t stokno, PictureState& picture);

}  // namespace zorvat
