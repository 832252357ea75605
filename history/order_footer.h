// What the order detail and the order balances windows show under their lines: the order's
// information and messages from its footer record, and the totals of the lines.
#pragma once

#include "basket/line_totals.h"
#include "controls/controls.h"
#include "protocol/records.h"

namespace zorvat {

class OrderFooterControls {
 public:
  // The totals, each "#,###,##0.00", the grand total with at least two digits before the
  // separator (5 shows as 05,00).
  void WriteTotals(const LineTotals& t);
  // The footer record `asagi` into the five labels and the two messages.
  void WriteInformation();

  TSiparisDipAyrinti asagi;
  LabelState _sipdurun{"_sipdurun"};
  LabelState _teslimcinsi{"_teslimcinsi"};
  LabelState _kargocinsi{"_kargocinsi"};
  LabelState _kargo{"_kargo"};
  LabelState _veren{"_veren"};
  MemoState _sizin{"_sizin"};
  MemoState _bizim{"_bizim"};
  LabelState aratoplaml{"aratoplaml"};
  LabelState indiriml{"indiriml"};
  LabelState nettutarl{"nettutarl"};
  LabelState vergil{"vergil"};
  LabelState geneltoplaml{"geneltoplaml"};
};

}  // namespace zorvat
