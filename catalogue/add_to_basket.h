// Putting a part into the basket: the add-to-basket dialog filled from a list's current
// record, and the new line sent to the server.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "catalogue/stock_detail.h"

namespace zorvat {

class Connection;
class MemTable;
class TSonucBilgisi;

// What the basket operations of the main window share: its connection, its session record
// and the reload of the whole basket.
struct BasketContext {
  Connection& bagc;
  const TSonucBilgisi& sbilgi;
  std::function<void()> SepetiYenile;
};

// Hands a part of a list to the basket (the add dialog, or the change dialog of its line).
using TakeToBasketFn = std::function<void(const MemTable& source, BasketSource kind, std::int32_t stokno)>;

// The dialog filled for the part that is the current record of the list, with its picture
// from the server; the list decides the captions (campaign prices, the rate boxes).
std::unique_ptr<Tstokayarinti> AddToBasketWindow(const BasketContext& context, const MemTable& source,
                                                 BasketSource kind, std::int32_t stokno);

// Counts the part's equivalents in stock on a worker; the dialog hears the count while
// `alive` still points to it. A server without equivalents, or a failure, counts none.
void CountEquivalentsInStock(const BasketContext& context, std::int32_t stokno,
                             const std::shared_ptr<Tstokayarinti*>& alive);

// Shows the filled dialog; on OK sends the line. While it is open the part's equivalents in
// stock are counted in the background: for a part out of stock, or with less than the
// quantity asked, the dialog offers them, and the offer taken shows them instead.
void SepeteEkleAc(const BasketContext& context, const MemTable& source, BasketSource kind, std::int32_t stokno);

// Sends the part (the current record of the list) as a new basket line; reloads the basket
// when the server added it.
void SatirEkleGonder(const BasketContext& context, const MemTable& source, double miktar, double fiyat,
                     const std::array<double, 4>& rates);

}  // namespace zorvat
