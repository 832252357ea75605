// The money of a line, computed as the add-to-basket dialog computes it: a basket line
// shows the amounts the dialog showed when it was added.
#pragma once

#include <array>
#include <string>

namespace zorvat::server {

// The four chained discount rates of an account or a line, in percent, in their order.
using Rates = std::array<double, 4>;

// The gross amount after the chained rates, not rounded; rates of 0 or below are skipped.
double ApplyDiscounts(double brut, const Rates& rates);

// The VAT-inclusive unit price of a net unit price at a VAT rate in percent.
double WithVat(double netUnitPrice, double kdv);

// The rates above 0 joined with "+" in the general number form with a decimal comma
// ("10+5", "7,5"); empty when there is no discount.
std::string DiscountText(const Rates& rates);

struct LineAmounts {
  double amount = 0;          // quantity x unit price
  double discountAmount = 0;  // tutar - netAmount
  double netAmount = 0;       // after the discounts
  double netUnitPrice = 0;    // netAmount / quantity
  double amountWithVat = 0;   // VAT-inclusive unit price x quantity
  double taxAmount = 0;       // amountWithVat - netAmount
};

// Every amount rounded to two decimals, halves away from zero. The VAT-inclusive total is
// the rounded VAT-inclusive unit price times the quantity, and the VAT is what that adds
// to the net amount, so the basket's totals add up to the sum of the lines' totals.
LineAmounts ComputeLine(double miktar, double unitPrice, const Rates& rates, double kdv);

}  // namespace zorvat::server
